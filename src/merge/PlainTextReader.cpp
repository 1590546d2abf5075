/*
 * Collects trimmed, non-blank lines in a block and turns the block into a record at each blank
 * line.
 */
#include "merge/PlainTextReader.h"

#include <QRegularExpression>

MergeSource ReadPlainText(const QString &text)
{
    MergeSource source;
    source.FieldNames = {QStringLiteral("Address")};
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\n|\r"));
    const QStringList lines = text.split(lineBreak);
    QStringList block;
    int blockLine = 0;
    auto endBlock = [&]() {
        if (!block.isEmpty())
            source.Records.append(MergeRecord(source.FieldNames, {block.join(u'\n')}, blockLine));
        block.clear();
    };
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        if (line.isEmpty()) {
            endBlock();
            continue;
        }
        // The first line of a block gives the record its line number.
        if (block.isEmpty())
            blockLine = int(i + 1);
        block.append(line);
    }
    // Text that does not end in a blank line still has its last block open here.
    endBlock();
    return source;
}
