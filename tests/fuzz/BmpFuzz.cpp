/*
 * Hands each input whole to two bitmap decoders and, when longer than 8 bytes, in two halves to a
 * third.
 */
#include "platform/picture/BmpFile.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArrayView bytes(data, qsizetype(size));
    DecodeBmpFile(bytes);
    DecodePackedDib(bytes);
    if (size > 8)
        DecodeDibParts(bytes.first(size / 2), bytes.sliced(size / 2));
    return 0;
}
