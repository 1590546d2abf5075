#include "platform/gdi/GdiCanvas.h"

#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QRegion>
#include <algorithm>
#include <cmath>

namespace {

// Solid, clear and inside-frame pens count as undashed, so callers never ask for a pattern that
// would be empty.
bool IsDashed(TPenStyle style)
{
    return style == TPenStyle::psDash || style == TPenStyle::psDot || style == TPenStyle::psDashDot
        || style == TPenStyle::psDashDotDot;
}

// On and off runs in pixels, as thin styled pens have always looked on screen.
QList<qreal> DashPattern(TPenStyle style)
{
    switch (style) {
    case TPenStyle::psDash: return {18, 6};
    case TPenStyle::psDot: return {3, 3};
    case TPenStyle::psDashDot: return {9, 6, 3, 6};
    case TPenStyle::psDashDotDot: return {9, 3, 3, 3, 3, 3};
    case TPenStyle::psSolid:
    case TPenStyle::psClear:
    case TPenStyle::psInsideFrame: break;
    }
    return {};
}

Qt::BrushStyle QtBrushStyle(TBrushStyle style)
{
    switch (style) {
    case TBrushStyle::bsSolid: return Qt::SolidPattern;
    case TBrushStyle::bsClear: return Qt::NoBrush;
    case TBrushStyle::bsHorizontal: return Qt::HorPattern;
    case TBrushStyle::bsVertical: return Qt::VerPattern;
    case TBrushStyle::bsFDiagonal: return Qt::FDiagPattern;
    case TBrushStyle::bsBDiagonal: return Qt::BDiagPattern;
    case TBrushStyle::bsCross: return Qt::CrossPattern;
    case TBrushStyle::bsDiagCross: return Qt::DiagCrossPattern;
    }
    return Qt::SolidPattern;
}

// The four modes at the end need no raster operation: BeginMix settles them itself, through the
// colour or by not painting.
QPainter::CompositionMode RasterOp(TPenMode mode)
{
    switch (mode) {
    case TPenMode::pmNot: return QPainter::RasterOp_NotDestination;
    case TPenMode::pmNotCopy: return QPainter::RasterOp_NotSource;
    case TPenMode::pmMergePenNot: return QPainter::RasterOp_SourceOrNotDestination;
    case TPenMode::pmMaskPenNot: return QPainter::RasterOp_SourceAndNotDestination;
    case TPenMode::pmMergeNotPen: return QPainter::RasterOp_NotSourceOrDestination;
    case TPenMode::pmMaskNotPen: return QPainter::RasterOp_NotSourceAndDestination;
    case TPenMode::pmMerge: return QPainter::RasterOp_SourceOrDestination;
    case TPenMode::pmNotMerge: return QPainter::RasterOp_NotSourceAndNotDestination;
    case TPenMode::pmMask: return QPainter::RasterOp_SourceAndDestination;
    case TPenMode::pmNotMask: return QPainter::RasterOp_NotSourceOrNotDestination;
    case TPenMode::pmXor: return QPainter::RasterOp_SourceXorDestination;
    case TPenMode::pmNotXor: return QPainter::RasterOp_NotSourceXorDestination;
    case TPenMode::pmBlack:
    case TPenMode::pmWhite:
    case TPenMode::pmNop:
    case TPenMode::pmCopy: break;
    }
    return QPainter::CompositionMode_SourceOver;
}

// What the pen mode leaves on white paper: the colour to use where the device cannot mix.
TColor MixedOnWhite(TPenMode mode, TColor pen)
{
    constexpr TColor white = 0xFFFFFF;
    // Keeps the 24 colour bits only; the inverted results are masked again because ~ also sets the
    // high byte. For example, pmXor with 0x0000FF gives 0xFFFF00, the same as XOR against white.
    const TColor p = pen & white;
    switch (mode) {
    case TPenMode::pmNot:
    case TPenMode::pmMaskPenNot:
    case TPenMode::pmNotMerge: return clBlack;
    case TPenMode::pmMergeNotPen:
    case TPenMode::pmMerge: return white;
    case TPenMode::pmNotCopy:
    case TPenMode::pmMaskNotPen:
    case TPenMode::pmNotMask:
    case TPenMode::pmXor: return ~p & white;
    case TPenMode::pmMergePenNot:
    case TPenMode::pmMask:
    case TPenMode::pmNotXor:
    case TPenMode::pmCopy: return p;
    case TPenMode::pmBlack: return clBlack;
    case TPenMode::pmWhite: return white;
    case TPenMode::pmNop: break;
    }
    return p;
}

// Only Qt's own rasteriser really mixes; the PDF engine claims raster operations but paints
// the source as it is.
bool DeviceMixes(QPainter &painter)
{
    // The engine is null while the painter is not active, which counts as a device that cannot
    // mix.
    const QPaintEngine *engine = painter.paintEngine();
    return engine && engine->type() == QPaintEngine::Raster && engine->hasFeature(QPaintEngine::RasterOpModes);
}

// pmNotCopy counts as mixing although its result ignores the destination, because it still needs a
// raster operation or the inverted colour from MixedOnWhite.
bool MixesWithDestination(TPenMode mode)
{
    return mode != TPenMode::pmCopy && mode != TPenMode::pmBlack && mode != TPenMode::pmWhite
        && mode != TPenMode::pmNop;
}

// A pen of width w covers x - w div 2 .. x - w div 2 + w - 1 about pixel x, so its centre
// line lies half a pixel to the right of x for odd widths and on x's left edge for even ones.
qreal CentreShift(int width)
{
    // The second division is an integer one, so width 3 gives 1.5 - 1 = 0.5 and width 4 gives 2 -
    // 2 = 0.
    return width / 2.0 - width / 2;
}

// A recording is played at other resolutions, where a pen's stroke may come out narrower
// than a pixel and fall between the pixels' centres.
bool PlayedAtOtherResolutions(QPainter &painter)
{
    const QPaintDevice *device = painter.device();
    return device && device->devType() == QInternal::Picture;
}

}  // namespace

QPainterPath GdiCanvas::FigurePath(Figure figure, const QRectF &box, int cornerWidth, int cornerHeight)
{
    QPainterPath path;
    switch (figure) {
    case Figure::Rectangle: path.addRect(box); break;
    // Corner sizes are full ellipse diameters while Qt wants radii, so a corner width of 12
    // becomes 6; the sign is ignored.
    case Figure::RoundRect: path.addRoundedRect(box, std::abs(cornerWidth) / 2.0, std::abs(cornerHeight) / 2.0); break;
    case Figure::Ellipse: path.addEllipse(box); break;
    }
    return path;
}

// Holds a reference to the painter, which must outlive the canvas.
GdiCanvas::GdiCanvas(QPainter &painter) : painter_(painter) {}

void GdiCanvas::SetPen(const GdiPen &pen)
{
    pen_ = pen;
}

void GdiCanvas::SetBrush(const GdiBrush &brush)
{
    brush_ = brush;
}

// Prepares the painter for one fill or stroke and hands back the colour to use. False means
// nothing may be painted, and the composition mode is then untouched. The mode set here stays on
// the painter, so callers must save before and restore after. The pen's mode also governs brush
// fills.
bool GdiCanvas::BeginMix(TColor color, QColor &paint)
{
    QPainter::CompositionMode composition = QPainter::CompositionMode_SourceOver;
    paint = ToQColor(color);
    switch (pen_.mode) {
    case TPenMode::pmNop: return false;
    case TPenMode::pmBlack: paint = Qt::black; break;
    case TPenMode::pmWhite: paint = Qt::white; break;
    default:
        if (!MixesWithDestination(pen_.mode))
            break;
        if (DeviceMixes(painter_))
            composition = RasterOp(pen_.mode);
        else
            paint = ToQColor(MixedOnWhite(pen_.mode, FromQColor(paint)));
        break;
    }
    painter_.setCompositionMode(composition);
    return true;
}

// Turns the line into an area to be filled, so that DrawFigure can subtract it from the inside.
// Dash lengths are multiples of the stroke width, which is 1 for the only pens that get dashes;
// wider styled pens come out solid.
QPainterPath GdiCanvas::Stroke(const QPainterPath &centreLine, int width, Qt::PenCapStyle cap) const
{
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setJoinStyle(Qt::MiterJoin);
    stroker.setCapStyle(cap);
    if (pen_.width <= 1 && IsDashed(pen_.style))
        stroker.setDashPattern(DashPattern(pen_.style));
    return stroker.createStroke(centreLine);
}

void GdiCanvas::DrawThinnestLine(const QPainterPath &centreLine, const QColor &paint)
{
    if (!PlayedAtOtherResolutions(painter_))
        return;
    // One device pixel wide wherever the recording is played, as a device draws a pen that
    // would be thinner than its pixels (dashed when styled); at any finer resolution it lies
    // inside the stroke and adds nothing.
    QPen thinnest(paint, 1, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    thinnest.setCosmetic(true);
    if (IsDashed(pen_.style))
        thinnest.setDashPattern(DashPattern(pen_.style));
    painter_.strokePath(centreLine, thinnest);
}

void GdiCanvas::DrawFigure(Figure figure, int left, int top, int right, int bottom, int cornerWidth,
                           int cornerHeight)
{
    if (right < left)
        std::swap(left, right);
    if (bottom < top)
        std::swap(top, bottom);
    const bool outlined = pen_.style != TPenStyle::psClear;
    const bool filled = !brush_.pattern.isNull() || brush_.style != TBrushStyle::bsClear;
    if ((!outlined && !filled) || pen_.mode == TPenMode::pmNop)
        return;
    const int width = std::max(pen_.width, 1);
    QRectF edge;
    if (pen_.style == TPenStyle::psInsideFrame) {
        const qreal half = width / 2.0;
        edge = QRectF(left + half, top + half, std::max(right - left - width, 0), std::max(bottom - top - width, 0));
    } else {
        const qreal shift = CentreShift(width);
        edge = QRectF(left + shift, top + shift, std::max(right - left - 1, 0), std::max(bottom - top - 1, 0));
    }
    const QPainterPath centreLine = FigurePath(figure, edge, cornerWidth, cornerHeight);
    const QPainterPath outline = outlined ? Stroke(centreLine, width, Qt::SquareCap) : QPainterPath();
    // Curves look better smoothed; mixing modes need every pixel either in or out.
    const bool smooth = figure != Figure::Rectangle && !(MixesWithDestination(pen_.mode) && DeviceMixes(painter_));

    painter_.save();
    painter_.setRenderHint(QPainter::Antialiasing, smooth);
    painter_.setPen(Qt::NoPen);
    QColor paint;
    if (filled && BeginMix(brush_.color, paint)) {
        // Without an outline the fill stops one pixel short of the right and bottom edges.
        QPainterPath inside = outlined ? centreLine
                                       : FigurePath(figure, QRectF(left, top, std::max(right - left - 1, 0),
                                                                 std::max(bottom - top - 1, 0)),
                                                    cornerWidth, cornerHeight);
        // Fill and outline share no pixel, so a mixing mode touches each pixel once.
        if (outlined && !smooth)
            inside = inside.subtracted(outline);
        const QBrush brush = brush_.pattern.isNull() ? QBrush(paint, QtBrushStyle(brush_.style)) : QBrush(brush_.pattern);
        painter_.fillPath(inside, brush);
    }
    if (outlined && BeginMix(pen_.color, paint)) {
        painter_.fillPath(outline, paint);
        DrawThinnestLine(centreLine, paint);
    }
    painter_.restore();
}

void GdiCanvas::Rectangle(int left, int top, int right, int bottom)
{
    DrawFigure(Figure::Rectangle, left, top, right, bottom, 0, 0);
}

void GdiCanvas::RoundRect(int left, int top, int right, int bottom, int cornerWidth, int cornerHeight)
{
    DrawFigure(Figure::RoundRect, left, top, right, bottom, cornerWidth, cornerHeight);
}

void GdiCanvas::Ellipse(int left, int top, int right, int bottom)
{
    DrawFigure(Figure::Ellipse, left, top, right, bottom, 0, 0);
}

// Paints nothing; the position is only the start of the next LineTo.
void GdiCanvas::MoveTo(int x, int y)
{
    position_ = QPoint(x, y);
}

void GdiCanvas::LineTo(int x, int y)
{
    const QPoint from = position_;
    const QPoint to(x, y);
    position_ = to;
    if (pen_.style == TPenStyle::psClear || from == to)
        return;
    painter_.save();
    QColor paint;
    if (!BeginMix(pen_.color, paint)) {
        painter_.restore();
        return;
    }
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.setBrush(Qt::NoBrush);
    if (pen_.width <= 1) {
        // Qt leaves out whichever end pixel comes last in its own drawing order, so the line is
        // drawn with both ends and the end point is clipped away.
        QPen pen(paint, 0, Qt::SolidLine, Qt::SquareCap);
        if (IsDashed(pen_.style))
            pen.setDashPattern(DashPattern(pen_.style));
        painter_.setPen(pen);
        const QRegion span = QRegion(QRect(from, to).normalized().adjusted(-1, -1, 1, 1)).subtracted(QRect(to, QSize(1, 1)));
        painter_.setClipRegion(span, Qt::IntersectClip);
        painter_.drawLine(from, to);
    } else {
        // The last pixel drawn is one step short of the end point along the longer axis; the
        // pen's square footprint then covers whole pixels about both ends.
        const int dx = to.x() - from.x();
        const int dy = to.y() - from.y();
        const int steps = std::max(std::abs(dx), std::abs(dy));
        const QPointF last = QPointF(to) - QPointF(dx, dy) / steps;
        const qreal length = std::hypot(dx, dy);
        const QPointF direction(dx / length, dy / length);
        const qreal shift = CentreShift(pen_.width);
        const QPointF half = direction * (pen_.width / 2.0);
        QPainterPath centreLine;
        centreLine.moveTo(QPointF(from) + QPointF(shift, shift) - half);
        centreLine.lineTo(last + QPointF(shift, shift) + half);
        painter_.setPen(Qt::NoPen);
        painter_.fillPath(Stroke(centreLine, pen_.width, Qt::FlatCap), paint);
        QPainterPath middle;
        middle.moveTo(QPointF(from) + QPointF(shift, shift));
        middle.lineTo(last + QPointF(shift, shift));
        DrawThinnestLine(middle, paint);
    }
    painter_.restore();
}

// Ignores the canvas pen, brush and pen mode, and covers the full rectangle, including its right
// and bottom pixels.
void GdiCanvas::FillRect(const QRect &rect, TColor color)
{
    painter_.fillRect(rect, ToQColor(color));
}
