// Any bytes read as vCards must end in records, never in a crash or a hang; every record
// has a value for each field. Read as --merge reads them, a few bytes at a time and through
// the list's file, they give the same.

#include "StreamedList.h"
#include "merge/VCardReader.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    // The system's country, as --merge reads with it.
    const MergeSource source = ReadVCards(bytes, QStringLiteral("fuzz"));
    for (const MergeRecord &record : source.Records)
        if (record.Values().size() != source.FieldNames.size())
            std::abort();
    ExpectStreamedAlike(MergeSourceKind::VCard, bytes, size > 0 ? 1 + data[0] % 7 : 1, source, QString());
    return 0;
}
