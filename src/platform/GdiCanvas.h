#pragma once

#include "platform/GdiStyles.h"

#include <QPoint>
#include <QRect>

class QPainter;

// Drawing with the rules the design objects were made for, over a QPainter in device
// pixels: right and bottom edges exclusive, a line's end point not drawn, pens centred on
// the figure's edge (inside it for psInsideFrame), pen modes as raster operations where
// the device supports them.
class GdiCanvas {
public:
    explicit GdiCanvas(QPainter &painter);

    void SetPen(const GdiPen &pen);
    void SetBrush(const GdiBrush &brush);
    const GdiPen &Pen() const { return pen_; }
    const GdiBrush &Brush() const { return brush_; }

    void Rectangle(int left, int top, int right, int bottom);
    void RoundRect(int left, int top, int right, int bottom, int cornerWidth, int cornerHeight);
    void Ellipse(int left, int top, int right, int bottom);
    void MoveTo(int x, int y);
    void LineTo(int x, int y);
    void FillRect(const QRect &rect, TColor color);

    QPainter &Painter() { return painter_; }

private:
    enum class Figure { Rectangle, RoundRect, Ellipse };
    void DrawFigure(Figure figure, int left, int top, int right, int bottom, int cornerWidth, int cornerHeight);
    void ApplyPen(bool insideFrameRect = false);
    void ApplyMode();

    QPainter &painter_;
    GdiPen pen_;
    GdiBrush brush_;
    QPoint position_;
};
