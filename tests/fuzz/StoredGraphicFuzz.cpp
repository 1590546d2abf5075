/*
 * Reads each input as a picture block, traps if an accepted block does not come back byte for
 * byte, then measures and draws it.
 */
#include "FuzzApplication.h"

#include "platform/picture/StoredGraphic.h"

#include <QImage>
#include <QPainter>
#include <cstddef>
#include <cstdint>

// Whatever a document's picture block holds is written back unchanged.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    EnsureGuiApplication();
    const QByteArrayView block(data, qsizetype(size));
    const PictureDataRead read = StoredGraphic::FromPictureData(block);
    if (!read.graphic)
        return 0;
    if (read.graphic->PictureData() != block)
        __builtin_trap();
    const QSize natural = read.graphic->NaturalSize(96);
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    read.graphic->Draw(painter, QRectF(0, 0, 32, 32));
    painter.end();
    // ToPicture runs only when both sides are below 4096, so a block that merely claims a huge
    // size is not converted.
    if (natural.width() < 4096 && natural.height() < 4096)
        read.graphic->ToPicture();
    return 0;
}
