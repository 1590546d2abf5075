#include "FuzzApplication.h"

#include "platform/picture/Metafile.h"

#include <QImage>
#include <QPainter>
#include <QPicture>
#include <cstddef>
#include <cstdint>

// Plays each input twice: on an image, which has raster operations, and into a recorded
// picture, which takes the stand-ins printers get.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    EnsureGuiApplication();
    const QByteArrayView bytes(data, qsizetype(size));
    InspectMetafile(bytes);
    AddPlaceableHeader(bytes);
    QImage image(48, 48, QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        PlayMetafile(bytes, painter, QRectF(0, 0, 48, 48));
    }
    QPicture picture;
    {
        QPainter painter(&picture);
        PlayMetafile(bytes, painter, QRectF(0, 0, 48, 48));
    }
    return 0;
}
