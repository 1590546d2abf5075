/*
 * Paints the feed-method picture in code: a sheet with an arrow, and an envelope laid over the top
 * of it. DrawFeedDiagram turns the feed settings into one envelope picture and a left offset, then
 * draws that picture onto a new sheet. Each call paints from scratch, so no state is shared
 * between calls.
 */
#include "envelope/FeedDiagram.h"

#include <QPainter>
#include <QTransform>

namespace {

const QColor kPaper(255, 255, 255);
const QColor kOutline(0, 0, 0);
const QColor kArrow(0, 128, 0);
const QColor kEnvelope(250, 244, 222);
const QColor kInk(70, 70, 70);
const QColor kStamp(200, 40, 40);

QImage Blank(int width, int height, const QColor &fill)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(fill);
    return image;
}

// QPainter outlines a rectangle one pixel beyond the width and height it is given, so both are
// reduced by one to keep the right and bottom edges inside the image. The pen stays set for the
// caller, and FlapSide draws its flap with it.
void Frame(QPainter &painter, const QImage &image)
{
    painter.setPen(kOutline);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(0, 0, image.width() - 1, image.height() - 1);
}

QImage Sheet()
{
    QImage sheet = Blank(100, 127, kPaper);
    QPainter painter(&sheet);
    Frame(painter, sheet);
    painter.fillRect(49, 104, 3, 18, kArrow);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kArrow);
    painter.drawPolygon(QPolygon({QPoint(43, 105), QPoint(50, 96), QPoint(57, 105)}));
    return sheet;
}

QImage AddressSide()
{
    QImage envelope = Blank(60, 36, kEnvelope);
    QPainter painter(&envelope);
    Frame(painter, envelope);
    painter.fillRect(4, 4, 16, 2, kInk);
    painter.fillRect(4, 8, 11, 2, kInk);
    painter.fillRect(47, 3, 9, 10, kStamp);
    painter.fillRect(20, 16, 24, 2, kInk);
    painter.fillRect(20, 20, 24, 2, kInk);
    painter.fillRect(20, 24, 16, 2, kInk);
    return envelope;
}

QImage FlapSide()
{
    QImage envelope = Blank(60, 36, kEnvelope);
    QPainter painter(&envelope);
    Frame(painter, envelope);
    painter.drawPolyline(QPolygon({QPoint(0, 0), QPoint(30, 20), QPoint(59, 0)}));
    return envelope;
}

QImage Turned(const QImage &image, int degreesClockwise)
{
    return image.transformed(QTransform().rotate(degreesClockwise));
}

constexpr int kSheetTop = 3;

// The rotation counts only when orientation is not 0, and a facing other than 0 shows the back.
FeedPicture EnvelopePicture(int orientation, int facing, bool clockWise)
{
    const bool up = facing == 0;
    if (orientation == 0)
        return up ? FeedPicture::Front : FeedPicture::Back;
    if (clockWise)
        return up ? FeedPicture::Frontrl : FeedPicture::Backrl;
    return up ? FeedPicture::Frontrr : FeedPicture::Backrr;
}

// Pixels from the sheet's left edge. On the 100-pixel sheet an envelope 60 wide goes to 3, 32 or
// 20 for left, right and centre, and a turned one 36 wide to 3, 56 or 32. Other positions count as
// centre.
int EnvelopeLeft(int position, int envelopeWidth, int sheetWidth)
{
    switch (position) {
    case 0: return 3;
    case 1: return sheetWidth - envelopeWidth - 8;
    default: return sheetWidth / 2 - envelopeWidth / 2;
    }
}

}  // namespace

QImage DrawFeedPicture(FeedPicture picture)
{
    switch (picture) {
    case FeedPicture::PageOrig: return Sheet();
    case FeedPicture::Front: return AddressSide();
    case FeedPicture::Back: return FlapSide();
    case FeedPicture::Frontrr: return Turned(AddressSide(), 90);
    case FeedPicture::Frontrl: return Turned(AddressSide(), -90);
    case FeedPicture::Backrr: return Turned(FlapSide(), 90);
    case FeedPicture::Backrl: return Turned(FlapSide(), -90);
    }
    // Reached only by a value outside the enumerators; the result is a null image.
    return {};
}

QImage DrawFeedDiagram(int orientation, int facing, int position, bool clockWiseRotation)
{
    QImage diagram = DrawFeedPicture(FeedPicture::PageOrig);
    const QImage envelope = DrawFeedPicture(EnvelopePicture(orientation, facing, clockWiseRotation));
    QPainter painter(&diagram);
    painter.drawImage(EnvelopeLeft(position, envelope.width(), diagram.width()), kSheetTop, envelope);
    return diagram;
}
