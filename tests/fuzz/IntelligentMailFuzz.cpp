// A barcode object's caption comes from documents and address lists: any text must give a
// barcode of its digits or a reason, never a crash.

#include "barcode/IntelligentMail.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString caption = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const IntelligentMail::Encoding encoding = IntelligentMail::Encode(caption);
    if (encoding.Valid()) {
        const qsizetype routing = encoding.digits.size() - IntelligentMail::kTrackingDigits;
        if (routing != 0 && routing != 5 && routing != 9 && routing != 11)
            std::abort();
        for (const IntelligentMail::Bar bar : encoding.bars) {
            if (bar != IntelligentMail::Bar::Full && bar != IntelligentMail::Bar::Ascender &&
                bar != IntelligentMail::Bar::Descender && bar != IntelligentMail::Bar::Tracker)
                std::abort();
        }
    } else if (encoding.error.isEmpty()) {
        std::abort();
    }
    return 0;
}
