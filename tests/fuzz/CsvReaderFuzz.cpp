// Any bytes read as CSV must end in records or a MergeError, never in a crash or a hang;
// every record has a value for each field of the header.

#include "merge/CsvReader.h"
#include "merge/MergeError.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    try {
        const MergeSource source = ReadCsv(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)), QStringLiteral("fuzz.csv"));
        for (const MergeRecord &record : source.Records)
            if (record.Values().size() != source.FieldNames.size() || record.Line() < 2)
                std::abort();
    } catch (const MergeError &) {
    }
    return 0;
}
