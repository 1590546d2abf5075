// Any bytes read as vCards must end in records, never in a crash or a hang; every record
// has a value for each field.

#include "merge/VCardReader.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const MergeSource source = ReadVCards(bytes, QStringLiteral("fuzz.vcf"), QLocale::Germany);
    for (const MergeRecord &record : source.Records)
        if (record.Values().size() != source.FieldNames.size())
            std::abort();
    return 0;
}
