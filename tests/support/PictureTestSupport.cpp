/*
 * Gives picture tests their input and their measurements. Sample bytes or a stored graphic are
 * painted over a white image, and the ink functions then treat every pixel that is not exactly
 * white as drawn. The quadrant picture and its colour table belong together, so a test can ask for
 * the colour it expects in each corner.
 */
#include "PictureTestSupport.h"

#include "platform/picture/Metafile.h"
#include "platform/picture/StoredGraphic.h"

#include <QFile>
#include <QPainter>

QString PictureSample(const QString &name)
{
    return QStringLiteral(STAMPWELL_TEST_DATA "/pictures/") + name;
}

QByteArray ReadSample(const QString &name)
{
    QFile file(PictureSample(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QImage PlayOnImage(const QByteArray &metafile, QSize size)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    PlayMetafile(metafile, painter, QRectF(QPointF(0, 0), QSizeF(size)));
    // The painter has to let go of the image before it is returned.
    painter.end();
    return image;
}

QImage DrawOnImage(const StoredGraphic &graphic, QSize size)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    graphic.Draw(painter, QRectF(QPointF(0, 0), QSizeF(size)));
    painter.end();
    return image;
}

QRgb QuadrantColour(int quadrant)
{
    // Row by row from the top left; the index must be 0 to 3, as nothing checks it.
    static const QRgb colours[] = {qRgb(220, 20, 20), qRgb(20, 200, 40), qRgb(30, 40, 210), qRgb(240, 220, 30)};
    return colours[quadrant];
}

QImage Quadrants()
{
    QImage image(12, 8, QImage::Format_RGB32);
    for (int y = 0; y < 8; ++y) {
        // Pixel (7, 5) is in the lower half (2) and the right half (1), so it takes colour 3,
        // yellow.
        for (int x = 0; x < 12; ++x)
            image.setPixel(x, y, QuadrantColour((y < 4 ? 0 : 2) + (x < 6 ? 0 : 1)));
    }
    return image;
}

bool Near(QRgb actual, QRgb expected, int tolerance)
{
    // Alpha is not compared.
    return std::abs(qRed(actual) - qRed(expected)) <= tolerance && std::abs(qGreen(actual) - qGreen(expected)) <= tolerance
        && std::abs(qBlue(actual) - qBlue(expected)) <= tolerance;
}

double InkCoverage(const QImage &image, const QRect &area)
{
    // Only the part inside the image counts, in the divisor too: a 10 x 10 area with half its
    // width outside is measured over 50 pixels.
    const QRect inside = area & image.rect();
    if (inside.isEmpty())
        return 0;
    qint64 ink = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            // The mask drops alpha, leaving red, green and blue to compare with white.
            if ((image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF)
                ++ink;
        }
    }
    return double(ink) / (qint64(inside.width()) * inside.height());
}

QRect InkBounds(const QImage &image)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Uniting with the null starting rectangle gives the pixel itself, so an all-white
            // image ends with a null rectangle.
            if ((image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF)
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

::testing::AssertionResult PixelIs(const QImage &image, int x, int y, QRgb expected, int tolerance)
{
    const QRgb actual = image.pixel(x, y);
    if (Near(actual, expected, tolerance))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is " << qPrintable(QColor(actual).name())
                                         << ", expected " << qPrintable(QColor(expected).name());
}
