// Any text read as a .txt list must end in records or a MergeError, never in a crash or a
// hang; read as pasted addresses, no record is blank and none holds a blank line. Read as
// --merge reads a .txt list, a few bytes at a time and through the list's file, the bytes
// give the same.

#include "StreamedList.h"
#include "merge/MergeSource.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    std::optional<MergeSource> source;
    QString error;
    try {
        source = ReadMergeSource(MergeSourceKind::PlainText, bytes, QStringLiteral("fuzz"));
    } catch (const MergeError &failure) {
        error = failure.Message();
    }
    if (source && source->FieldNames == QStringList{QStringLiteral("Address")})
        for (const MergeRecord &record : source->Records)
            for (const QString &line : record.Value(QStringLiteral("Address")).split(u'\n'))
                if (line.trimmed().isEmpty())
                    std::abort();
    ExpectStreamedAlike(MergeSourceKind::PlainText, bytes, size > 0 ? 1 + data[0] % 7 : 1, source, error);
    return 0;
}
