/*
 * Gathers each run of non-blank lines into one record, whether the lines come from a caller's
 * function or from a text in memory. A block goes to the sink at the blank line after it, or after
 * the last line when no blank one follows.
 */
#include "merge/PlainTextReader.h"

#include "merge/RecordSink.h"

void ReadPlainText(const std::function<bool(QString &line)> &nextLine, RecordSink &sink)
{
    const QStringList fieldNames = {QStringLiteral("Address")};
    sink.SetFieldNames(fieldNames);
    QString block;
    int blockLine = 0;
    auto endBlock = [&]() {
        // The second of two blank lines finds nothing gathered and adds no record.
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
    // Split by hand: a regular expression finds nothing at all in text holding a lone
    // surrogate, which UTF-16 lists may.
    qsizetype next = 0;
    bool done = false;
    MergeSource source;
    SourceSink sink(source);
    ReadPlainText(
        [&](QString &line) {
            if (done)
                return false;
            qsizetype end = next;
            while (end < text.size() && text[end] != u'\n' && text[end] != u'\r')
                ++end;
            line = text.sliced(next, end - next);
            if (end == text.size()) {
                done = true;
            } else {
                // "\r\n" is one break: taken as two, it would give a blank line after every line
                // and split the blocks.
                next = end + (text[end] == u'\r' && end + 1 < text.size() && text[end + 1] == u'\n' ? 2 : 1);
            }
            return true;
        },
        sink);
    return source;
}
