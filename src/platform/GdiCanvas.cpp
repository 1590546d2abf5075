/*
 * Draws figures and lines through a QPainter with pixel-exact edge rules. SetPen and SetBrush
 * merely store the tools; they reach the painter when something is drawn. DrawFigure serves all
 * three closed shapes, filling first and then stroking through ApplyPen, which also sets the
 * composition mode for the pen's mode. The drawing methods put the mode back to SourceOver
 * afterwards, so a raster pen does not affect what is painted next.
 */
#include "platform/GdiCanvas.h"

#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace {

// Returns a solid line for any visible pen wider than 1, so a dash pen of width 2 loses its
// pattern. psInsideFrame is also solid; its inward shift is made in DrawFigure.
Qt::PenStyle QtPenStyle(TPenStyle style, int width)
{
    // Styled pens only keep their pattern at the thinnest widths, as on the devices the
    // documents were designed for.
    if (width > 1 && style != TPenStyle::psClear)
        return Qt::SolidLine;
    switch (style) {
    case TPenStyle::psDash: return Qt::DashLine;
    case TPenStyle::psDot: return Qt::DotLine;
    case TPenStyle::psDashDot: return Qt::DashDotLine;
    case TPenStyle::psDashDotDot: return Qt::DashDotDotLine;
    case TPenStyle::psClear: return Qt::NoPen;
    case TPenStyle::psSolid:
    case TPenStyle::psInsideFrame: break;
    }
    return Qt::SolidLine;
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

}  // namespace

// Holds a reference, so the painter must outlive the canvas. Antialiasing starts off and is
// switched on just for curved figures.
GdiCanvas::GdiCanvas(QPainter &painter) : painter_(painter)
{
    painter_.setRenderHint(QPainter::Antialiasing, false);
}

void GdiCanvas::SetPen(const GdiPen &pen)
{
    pen_ = pen;
}

void GdiCanvas::SetBrush(const GdiBrush &brush)
{
    brush_ = brush;
}

// Maps the pen mode to a bitwise operation between pen colour and destination. Black, white and
// copy stay with SourceOver because ApplyPen has already picked the colour they need.
void GdiCanvas::ApplyMode()
{
    QPainter::CompositionMode mode = QPainter::CompositionMode_SourceOver;
    switch (pen_.mode) {
    case TPenMode::pmXor: mode = QPainter::RasterOp_SourceXorDestination; break;
    case TPenMode::pmNotXor: mode = QPainter::RasterOp_NotSourceXorDestination; break;
    case TPenMode::pmNot: mode = QPainter::RasterOp_NotDestination; break;
    case TPenMode::pmNotCopy: mode = QPainter::RasterOp_NotSource; break;
    case TPenMode::pmMerge: mode = QPainter::RasterOp_SourceOrDestination; break;
    case TPenMode::pmMask: mode = QPainter::RasterOp_SourceAndDestination; break;
    case TPenMode::pmNotMerge: mode = QPainter::RasterOp_NotSourceAndNotDestination; break;
    case TPenMode::pmNotMask: mode = QPainter::RasterOp_NotSourceOrNotDestination; break;
    case TPenMode::pmMergePenNot: mode = QPainter::RasterOp_SourceOrNotDestination; break;
    case TPenMode::pmMaskPenNot: mode = QPainter::RasterOp_SourceAndNotDestination; break;
    case TPenMode::pmMergeNotPen: mode = QPainter::RasterOp_NotSourceOrDestination; break;
    case TPenMode::pmMaskNotPen: mode = QPainter::RasterOp_NotSourceAndDestination; break;
    case TPenMode::pmBlack: case TPenMode::pmWhite: case TPenMode::pmNop: case TPenMode::pmCopy: break;
    }
    // An engine without raster operations gets plain painting, so an xor pen appears there in its
    // own colour.
    if (painter_.paintEngine() && !painter_.paintEngine()->hasFeature(QPaintEngine::RasterOpModes))
        mode = QPainter::CompositionMode_SourceOver;
    painter_.setCompositionMode(mode);
}

void GdiCanvas::ApplyPen(bool insideFrameRect)
{
    Q_UNUSED(insideFrameRect);
    if (pen_.mode == TPenMode::pmNop) {
        painter_.setPen(Qt::NoPen);
        return;
    }
    QColor color = ToQColor(pen_.color);
    if (pen_.mode == TPenMode::pmBlack)
        color = Qt::black;
    else if (pen_.mode == TPenMode::pmWhite)
        color = Qt::white;
    // Width 0 makes a cosmetic pen, one pixel wide at any scale. Miter joins keep rectangle
    // corners square.
    QPen pen(color, std::max(pen_.width, 0), QtPenStyle(pen_.style, pen_.width), Qt::FlatCap, Qt::MiterJoin);
    painter_.setPen(pen);
    ApplyMode();
}

// Swaps reversed edges first, so the box may be given from any corner. For a box from 10 to 20 the
// edge path runs from 10 to 19.
void GdiCanvas::DrawFigure(Figure figure, int left, int top, int right, int bottom, int cornerWidth,
                           int cornerHeight)
{
    if (right < left)
        std::swap(left, right);
    if (bottom < top)
        std::swap(top, bottom);
    // The figure's edge runs through the last pixel inside (right - 1, bottom - 1); an
    // inside-frame pen is pulled in by half its width so that it stays within the box.
    QRectF edge(left, top, right - left - 1, bottom - top - 1);
    const bool penVisible = pen_.style != TPenStyle::psClear && pen_.mode != TPenMode::pmNop;
    const int width = std::max(pen_.width, 1);
    if (pen_.style == TPenStyle::psInsideFrame && width > 1) {
        const qreal half = width / 2.0;
        // The edge passes through pixel centres, hence the 0.5. A pen of width 5 on a box from 10
        // to 20 moves the edge to 12 and 17, so the ink covers pixels 10 to 19.
        edge.adjust(half - 0.5, half - 0.5, -(half - 0.5), -(half - 0.5));
    }
    // With a wide pen the edge is its centre line; the fill always covers the inside.
    QPainterPath path;
    switch (figure) {
    case Figure::Rectangle: path.addRect(edge); break;
    case Figure::RoundRect: path.addRoundedRect(edge, cornerWidth / 2.0, cornerHeight / 2.0); break;
    case Figure::Ellipse: path.addEllipse(edge); break;
    }
    // The fill comes before the outline so that the pen lies over its border. It ignores the pen's
    // mode, and a pattern wins over the brush style, even over bsClear.
    if (!brush_.pattern.isNull() || brush_.style != TBrushStyle::bsClear) {
        painter_.setPen(Qt::NoPen);
        painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
        QBrush brush = brush_.pattern.isNull() ? QBrush(ToQColor(brush_.color), QtBrushStyle(brush_.style))
                                               : QBrush(brush_.pattern);
        painter_.setRenderHint(QPainter::Antialiasing, figure != Figure::Rectangle);
        QPainterPath fill;
        // The fill uses the full box, one unit larger than the edge path, because it covers whole
        // pixels instead of running through their centres.
        switch (figure) {
        case Figure::Rectangle: fill.addRect(QRectF(left, top, right - left, bottom - top)); break;
        case Figure::RoundRect:
            fill.addRoundedRect(QRectF(left, top, right - left, bottom - top), cornerWidth / 2.0, cornerHeight / 2.0);
            break;
        case Figure::Ellipse: fill.addEllipse(QRectF(left, top, right - left, bottom - top)); break;
        }
        painter_.fillPath(fill, brush);
        painter_.setRenderHint(QPainter::Antialiasing, false);
    }
    if (penVisible) {
        // ApplyPen may set a raster mode, so it has to follow the fill; SourceOver is restored
        // once the outline is drawn.
        ApplyPen();
        painter_.setBrush(Qt::NoBrush);
        painter_.setRenderHint(QPainter::Antialiasing, figure != Figure::Rectangle);
        painter_.drawPath(path);
        painter_.setRenderHint(QPainter::Antialiasing, false);
        painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
    }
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

void GdiCanvas::MoveTo(int x, int y)
{
    position_ = QPoint(x, y);
}

// Draws from the stored position and makes the end point the next start. The position moves even
// when the pen is invisible, so a chain of calls stays connected.
void GdiCanvas::LineTo(int x, int y)
{
    const QPoint from = position_;
    const QPoint to(x, y);
    position_ = to;
    if (pen_.style == TPenStyle::psClear || pen_.mode == TPenMode::pmNop || from == to)
        return;
    ApplyPen();
    if (pen_.width <= 1) {
        // Leave out the end point: step back one pixel along the major axis.
        const int dx = to.x() - from.x();
        const int dy = to.y() - from.y();
        QPointF end(to);
        // From (0, 0) to (10, 5) the line stops at (9, 4.5). Equal points have already returned,
        // so the larger of the two distances is at least 1 and the division is defined.
        if (std::abs(dx) >= std::abs(dy))
            end -= QPointF(dx > 0 ? 1 : -1, dy * (1.0 / std::abs(dx)));
        else
            end -= QPointF(dx * (1.0 / std::abs(dy)), dy > 0 ? 1 : -1);
        painter_.drawLine(QPointF(from), end);
    } else {
        // Wide lines run to the full end point; the flat cap adds nothing beyond it.
        painter_.drawLine(from, to);
    }
    painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

// Uses the given colour alone; the stored pen, brush and pen mode play no part.
void GdiCanvas::FillRect(const QRect &rect, TColor color)
{
    painter_.fillRect(rect, ToQColor(color));
}
