// Any text read as pasted addresses must end in records, never in a crash or a hang; no
// record is blank and none holds a blank line. Read as --merge reads a .txt list, a few
// bytes at a time and through the list's file, the bytes give the same.

#include "StreamedList.h"
#include "merge/PlainTextReader.h"
#include "merge/SourceText.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const MergeSource source = ReadPlainText(DecodeSourceText(bytes));
    for (const MergeRecord &record : source.Records)
        for (const QString &line : record.Value(QStringLiteral("Address")).split(u'\n'))
            if (line.trimmed().isEmpty())
                std::abort();
    ExpectStreamedAlike(MergeSourceKind::PlainText, bytes, size > 0 ? 1 + data[0] % 7 : 1, source, QString());
    return 0;
}
