/*
 * Runs each input through the PCX decoder and ignores the result.
 */
#include "platform/picture/PcxDecoder.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    DecodePcx(QByteArrayView(data, qsizetype(size)));
    return 0;
}
