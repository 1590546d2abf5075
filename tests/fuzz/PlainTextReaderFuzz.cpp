// Any text read as pasted addresses must end in records, never in a crash or a hang; no
// record is blank and none holds a blank line.

#include "merge/PlainTextReader.h"
#include "merge/SourceText.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString text = DecodeSourceText(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    for (const MergeRecord &record : ReadPlainText(text).Records)
        for (const QString &line : record.Value(QStringLiteral("Address")).split(u'\n'))
            if (line.trimmed().isEmpty())
                std::abort();
    return 0;
}
