#pragma once

#include "platform/gdi/GdiCanvas.h"

#include <QPointF>
#include <QRect>
#include <QSizeF>
#include <memory>

class QImage;
class QPainter;
class QPicture;

// The drawing calls a report offers its print handlers: lengths in inches from the sheet's
// top-left corner in, device pixels at the device's own resolution out. Works over any
// painter (a printer, a PDF writer, an image).
class TBaseReport {
public:
    // sheetOrigin: where the sheet's top-left corner lies in the painter's coordinates (a
    // printer painter usually starts at the printable area, so this is minus its margins).
    TBaseReport(QPainter &painter, QSizeF dotsPerInch, QPointF sheetOrigin = QPointF());
    virtual ~TBaseReport();

    // width >= 0: device pixels; below 0: hundredths of an inch, at least one pixel.
    void SelectPen(TColor color, TPenStyle style, int width, TPenMode mode);
    void SelectBrush(TColor color, TBrushStyle style, const QImage *pattern = nullptr);

    void DrawRectangle(double x1, double y1, double x2, double y2);
    void DrawEllipse(double x1, double y1, double x2, double y2);
    void DrawRoundRect(double x1, double y1, double x2, double y2, double cornerWidth, double cornerHeight);
    void MoveToPoint(double x, double y);
    void LineToPoint(double x, double y);
    void DrawBitmap(const QImage &bitmap, double x1, double y1, double x2, double y2);

    QRect InchRectToDevice(double x1, double y1, double x2, double y2) const;
    void StretchGraphic(const QRect &deviceRect, QPicture &picture);

    int XDevice(double inches) const;
    int YDevice(double inches) const;
    QSizeF DotsPerInch() const { return dotsPerInch_; }
    QPainter &Painter() { return painter_; }

private:
    QPainter &painter_;
    GdiCanvas canvas_;
    QSizeF dotsPerInch_;
    QPointF sheetOrigin_;
};
