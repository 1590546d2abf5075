/*
 * Decodes each input as TGA and traps when the image has more pixels than its bytes could encode.
 */
#include "platform/picture/TgaDecoder.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QImage image = DecodeTga(QByteArrayView(data, qsizetype(size)));
    // Multiplied in 64 bits; 10 input bytes allow up to 1280 pixels.
    if (!image.isNull() && image.width() * qint64(image.height()) > qint64(size) * 128)
        __builtin_trap();  // a run packet covers at most 128 pixels
    return 0;
}
