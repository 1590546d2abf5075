#pragma once

#include "platform/gdi/GdiStyles.h"

#include <QColor>
#include <QPoint>
#include <QRect>

class QPainter;
class QPainterPath;
class QRectF;

// Drawing with the rules the design objects were made for, over a QPainter in device
// pixels: right and bottom edges exclusive, a line's end point not drawn, a pen of width w
// covering the pixels x - w div 2 .. x - w div 2 + w - 1 about each point of the figure's
// edge (inside the box for psInsideFrame), styled pens dashed at widths up to 1 and solid
// above. Pen width 0 is the device's thinnest line, one device pixel. The pen mode mixes
// outline and fill with what is already there as a raster operation where the device
// supports it; elsewhere (PDF, printers) it is worked out against white paper. The
// painter's own state is left as it was. Drawn into a recording, every stroke also carries
// a line one device pixel wide along its middle, so that played at a coarser resolution it
// is never thinner than a pixel, as a device draws its thinnest line.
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
    // Sets the painter up to mix `color` by the pen mode; false when nothing would change.
    bool BeginMix(TColor color, QColor &paint);
    static QPainterPath FigurePath(Figure figure, const QRectF &box, int cornerWidth, int cornerHeight);
    QPainterPath Stroke(const QPainterPath &centreLine, int width, Qt::PenCapStyle cap) const;
    // Into a recording, for the stroke just filled along centreLine.
    void DrawThinnestLine(const QPainterPath &centreLine, const QColor &paint);

    QPainter &painter_;
    GdiPen pen_;
    GdiBrush brush_;
    QPoint position_;
};
