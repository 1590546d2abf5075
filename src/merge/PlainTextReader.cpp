#include "merge/PlainTextReader.h"

#include "merge/RecordSink.h"

#include <QRegularExpression>

void ReadPlainText(const std::function<bool(QString &line)> &nextLine, RecordSink &sink)
{
    const QStringList fieldNames = {QStringLiteral("Address")};
    sink.SetFieldNames(fieldNames);
    QString block;
    int blockLine = 0;
    auto endBlock = [&]() {
        if (!block.isEmpty())
            sink.Add({block}, blockLine);
        block.clear();
    };
    QString read;
    for (int number = 1; nextLine(read); ++number) {
        const QString line = read.trimmed();
        if (line.isEmpty()) {
            endBlock();
            continue;
        }
        if (block.isEmpty())
            blockLine = number;
        else
            block.append(u'\n');
        block.append(line);
    }
    endBlock();
}

MergeSource ReadPlainText(const QString &text)
{
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\n|\r"));
    const QStringList lines = text.split(lineBreak);
    qsizetype next = 0;
    MergeSource source;
    SourceSink sink(source);
    ReadPlainText(
        [&](QString &line) {
            if (next >= lines.size())
                return false;
            line = lines[next++];
            return true;
        },
        sink);
    return source;
}
