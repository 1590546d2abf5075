/*
 * Converts a report's inch coordinates to whole device pixels and draws with them. Shapes, lines,
 * pens and brushes go through the GDI-style canvas, while bitmaps and pictures go straight to the
 * painter beneath it. Both work on the same painter, which the caller owns and must keep alive as
 * long as the report.
 */
#include "report/TBaseReport.h"

#include <QImage>
#include <QPainter>
#include <QPicture>
#include <algorithm>
#include <cmath>

TBaseReport::TBaseReport(QPainter &painter, QSizeF dotsPerInch, QPointF sheetOrigin)
    : painter_(painter), canvas_(painter), dotsPerInch_(dotsPerInch), sheetOrigin_(sheetOrigin)
{
}

TBaseReport::~TBaseReport() = default;

int TBaseReport::XDevice(double inches) const
{
    // The origin is added before rounding: half an inch at 1200 dots per inch with an origin of
    // -50 gives 550.
    return int(std::lround(inches * dotsPerInch_.width() + sheetOrigin_.x()));
}

int TBaseReport::YDevice(double inches) const
{
    return int(std::lround(inches * dotsPerInch_.height() + sheetOrigin_.y()));
}

void TBaseReport::SelectPen(TColor color, TPenStyle style, int width, TPenMode mode)
{
    int deviceWidth = width;
    // A width of -1 is a hundredth of an inch: 12 pixels at 1200 dots per inch, and 1 at 96. The
    // horizontal resolution decides for lines in every direction.
    if (width < 0)
        deviceWidth = std::max(1, int(std::lround(-width / 100.0 * dotsPerInch_.width())));
    canvas_.SetPen({color, style, deviceWidth, mode});
}

void TBaseReport::SelectBrush(TColor color, TBrushStyle style, const QImage *pattern)
{
    canvas_.SetBrush({color, style, pattern ? *pattern : QImage()});
}

void TBaseReport::DrawRectangle(double x1, double y1, double x2, double y2)
{
    canvas_.Rectangle(XDevice(x1), YDevice(y1), XDevice(x2), YDevice(y2));
}

void TBaseReport::DrawEllipse(double x1, double y1, double x2, double y2)
{
    canvas_.Ellipse(XDevice(x1), YDevice(y1), XDevice(x2), YDevice(y2));
}

void TBaseReport::DrawRoundRect(double x1, double y1, double x2, double y2, double cornerWidth, double cornerHeight)
{
    // Corner sizes are lengths, not positions, so they are scaled without the sheet's origin.
    canvas_.RoundRect(XDevice(x1), YDevice(y1), XDevice(x2), YDevice(y2),
                      int(std::lround(cornerWidth * dotsPerInch_.width())),
                      int(std::lround(cornerHeight * dotsPerInch_.height())));
}

void TBaseReport::MoveToPoint(double x, double y)
{
    canvas_.MoveTo(XDevice(x), YDevice(y));
}

void TBaseReport::LineToPoint(double x, double y)
{
    canvas_.LineTo(XDevice(x), YDevice(y));
}

void TBaseReport::DrawBitmap(const QImage &bitmap, double x1, double y1, double x2, double y2)
{
    painter_.drawImage(InchRectToDevice(x1, y1, x2, y2), bitmap);
}

QRect TBaseReport::InchRectToDevice(double x1, double y1, double x2, double y2) const
{
    const int left = XDevice(x1);
    const int top = YDevice(y1);
    // The size comes from the rounded edges, so rectangles sharing an edge in inches meet without
    // a gap. From 0.1 to 0.2 inches at 96 dots per inch runs from 10 to 19, a width of 9.
    return QRect(left, top, XDevice(x2) - left, YDevice(y2) - top);
}

void TBaseReport::StretchGraphic(const QRect &deviceRect, QPicture &picture)
{
    const QRect natural = picture.boundingRect();
    // An empty picture would divide by zero below. A target with swapped corners has a negative
    // size, counts as empty and draws nothing.
    if (natural.isEmpty() || deviceRect.isEmpty())
        return;
    // Playing a picture scales it by the device's resolution over the recording's; the
    // stretch below already covers that.
    const QPaintDevice *device = painter_.device();
    const double xResolution = device ? double(device->logicalDpiX()) / picture.logicalDpiX() : 1.0;
    const double yResolution = device ? double(device->logicalDpiY()) / picture.logicalDpiY() : 1.0;
    painter_.save();
    painter_.translate(deviceRect.topLeft());
    painter_.scale(double(deviceRect.width()) / natural.width() / xResolution,
                   double(deviceRect.height()) / natural.height() / yResolution);
    painter_.translate(-natural.topLeft());
    picture.play(&painter_);
    painter_.restore();
}
