// Any --records text must choose records the source has, each once and in order, or be
// refused; never a crash, a hang or a record out of range.

#include "merge/MergeError.h"
#include "merge/RecordRanges.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 1)
        return 0;
    // The first byte is the source's record count.
    const int count = data[0];
    const QString ranges = QString::fromUtf8(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    try {
        int previous = -1;
        for (const int index : ChosenRecords(ranges, count)) {
            if (index <= previous || index >= count)
                std::abort();
            previous = index;
        }
    } catch (const MergeError &) {
    }
    return 0;
}
