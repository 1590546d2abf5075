// Any bytes read as CSV must end in records or a MergeError, never in a crash or a hang;
// every record has a value for each field of the header. Read as --merge reads them, a few
// bytes at a time and through the list's file, they give the same.

#include "StreamedList.h"
#include "merge/CsvReader.h"
#include "merge/MergeError.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    std::optional<MergeSource> source;
    QString error;
    try {
        source = ReadCsv(bytes, QStringLiteral("fuzz"));
        for (const MergeRecord &record : source->Records)
            if (record.Values().size() != source->FieldNames.size() || record.Line() < 2)
                std::abort();
    } catch (const MergeError &failure) {
        error = failure.Message();
    }
    ExpectStreamedAlike(MergeSourceKind::Csv, bytes, size > 0 ? 1 + data[0] % 7 : 1, source, error);
    return 0;
}
