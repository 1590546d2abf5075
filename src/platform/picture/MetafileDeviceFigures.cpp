/*
 * Turns drawing records into painter paths and paints them with the pen, brush, fill mode and
 * raster operation held in state_. Most figure methods build a path in logical coordinates and
 * pass it to Emit, which adds it to an open path bracket or else has Draw paint it at once. Draw
 * gets its settings from PlanRop2, CurrentPen and BrushFor. Methods that continue from
 * state_.position read it while building the path and then move it to the new end point. Region
 * fills, single pixels and pattern blits bypass the bracket and paint directly.
 */
#include "platform/picture/MetafileDevice.h"

#include <QPaintEngine>
#include <QPainterPathStroker>
#include <QtMath>
#include <cmath>

// Pens, brushes, raster operations and the figures drawn with them.

QPen MetafileDevice::CurrentPen(bool &visible) const
{
    const MetaPen &pen = state_.pen;
    const int style = pen.style & gdi::kPenStyleMask;
    visible = style != gdi::PenNull;
    const QTransform device = LogicalToTarget() * base_;
    // The square root of the determinant is the mean scale of both axes: scaling by 2 and 8 gives
    // 4, so a pen 0.25 wide comes to one device unit and counts as thinnest. Width 0 then makes a
    // Qt cosmetic pen, which stays one pixel wide under any transform.
    const double scale = std::sqrt(std::abs(device.determinant()));
    const bool thinnest = pen.width * scale <= 1.0;
    QPen qpen(pen.color);
    if (thinnest) {
        qpen.setWidth(0);
    } else {
        qpen.setWidthF(pen.width);
    }
    // Plain pens draw wide lines with round ends and joins; extended pens say what they want.
    Qt::PenCapStyle cap = Qt::RoundCap;
    Qt::PenJoinStyle join = Qt::RoundJoin;
    if (pen.geometric) {
        switch (pen.style & gdi::kPenEndCapMask) {
        case gdi::kPenEndCapSquare: cap = Qt::SquareCap; break;
        case gdi::kPenEndCapFlat: cap = Qt::FlatCap; break;
        default: break;
        }
        switch (pen.style & gdi::kPenJoinMask) {
        case gdi::kPenJoinBevel: join = Qt::BevelJoin; break;
        case gdi::kPenJoinMiter: join = Qt::MiterJoin; break;
        default: break;
        }
    }
    // Round or square caps would lengthen each dash into the gap after it, which shows most on a
    // line one pixel wide.
    if (thinnest)
        cap = Qt::FlatCap;
    qpen.setCapStyle(cap);
    qpen.setJoinStyle(join);
    qpen.setMiterLimit(state_.miterLimit);
    // Only the thinnest plain pens keep their dashes; wide ones draw solid.
    if (pen.geometric || thinnest) {
        QList<qreal> dashes;
        switch (style) {
        case gdi::PenDash: dashes = {18, 6}; break;
        case gdi::PenDot: dashes = {3, 3}; break;
        case gdi::PenDashDot: dashes = {9, 6, 3, 6}; break;
        case gdi::PenDashDotDot: dashes = {9, 3, 3, 3, 3, 3}; break;
        case gdi::PenAlternate: dashes = {1, 1}; break;
        case gdi::PenUserStyle:
            // Qt measures dashes in pen widths, so the lengths are divided by the width: 10 and 5
            // with a pen 5 wide become 2 and 1. The floor of 0.01 keeps zero or negative lengths
            // out of the pattern.
            for (qreal dash : pen.userDashes)
                dashes.append(pen.width > 0 ? std::max<qreal>(dash / pen.width, 0.01) : std::max<qreal>(dash, 0.01));
            // Qt expects dash and gap in pairs, so an odd list has its last entry repeated: 2, 1,
            // 2 becomes 2, 1, 2, 2.
            if (dashes.size() % 2)
                dashes.append(dashes.last());
            break;
        default: break;
        }
        // The table above is scaled down for geometric pens, so 18 and 6 become 6 and 2 pen
        // widths. User dashes are left out because they were already divided by the width.
        if (pen.geometric && style != gdi::PenUserStyle) {
            for (qreal &dash : dashes)
                dash /= 3;
        }
        if (!dashes.isEmpty())
            qpen.setDashPattern(dashes);
    }
    return qpen;
}

QBrush MetafileDevice::BrushFor(const MetaBrush &brush) const
{
    switch (brush.style) {
    case gdi::BrushNull: return Qt::NoBrush;
    case gdi::BrushHatched: {
        Qt::BrushStyle style = Qt::HorPattern;
        switch (brush.hatch) {
        case gdi::HatchVertical: style = Qt::VerPattern; break;
        case gdi::HatchFDiagonal: style = Qt::BDiagPattern; break;
        case gdi::HatchBDiagonal: style = Qt::FDiagPattern; break;
        case gdi::HatchCross: style = Qt::CrossPattern; break;
        case gdi::HatchDiagCross: style = Qt::DiagCrossPattern; break;
        default: break;
        }
        return QBrush(brush.color, style);
    }
    case gdi::BrushPattern:
    case gdi::BrushDibPattern:
    case gdi::BrushDibPatternPt:
        // A pattern brush without an image falls back to its plain colour, so the figure is still
        // filled.
        if (!brush.pattern.isNull())
            return QBrush(brush.pattern);
        return QBrush(brush.color);
    default: return QBrush(brush.color);
    }
}

MetafileDevice::RopPlan MetafileDevice::PlanRop2() const
{
    // Where the device has no raster operations, take each mode's result on white paper.
    enum Result { Pen, NotPen, Black, White, Nothing };
    // onWhite holds what the mode gives when the destination bits are all ones. For pen P, P AND 1
    // is P, P XOR 1 is NOT P, NOT (P OR 1) is black and P OR 1 is white. It is used only when
    // HasRasterOperations() is false, so a new mode needs both mode and onWhite set.
    Result onWhite = Pen;
    QPainter::CompositionMode mode = QPainter::CompositionMode_SourceOver;
    switch (state_.rop2) {
    // These four modes do not combine the pen with the destination, so they return early and work
    // the same with or without raster operations.
    case gdi::R2Black: return RopPlan{false, QColor(Qt::black), false, mode};
    case gdi::R2White: return RopPlan{false, QColor(Qt::white), false, mode};
    case gdi::R2Nop: return RopPlan{true, {}, false, mode};
    case gdi::R2NotCopyPen: return RopPlan{false, {}, true, mode};
    case gdi::R2NotMergePen: mode = QPainter::RasterOp_NotSourceAndNotDestination; onWhite = Black; break;
    case gdi::R2MaskNotPen: mode = QPainter::RasterOp_NotSourceAndDestination; onWhite = NotPen; break;
    case gdi::R2MaskPenNot: mode = QPainter::RasterOp_SourceAndNotDestination; onWhite = Black; break;
    case gdi::R2Not: mode = QPainter::RasterOp_NotDestination; onWhite = Nothing; break;
    case gdi::R2XorPen: mode = QPainter::RasterOp_SourceXorDestination; onWhite = NotPen; break;
    case gdi::R2NotMaskPen: mode = QPainter::RasterOp_NotSourceOrNotDestination; onWhite = NotPen; break;
    case gdi::R2MaskPen: mode = QPainter::RasterOp_SourceAndDestination; onWhite = Pen; break;
    case gdi::R2NotXorPen: mode = QPainter::RasterOp_NotSourceXorDestination; onWhite = Pen; break;
    case gdi::R2MergeNotPen: mode = QPainter::RasterOp_NotSourceOrDestination; onWhite = White; break;
    case gdi::R2MergePenNot: mode = QPainter::RasterOp_SourceOrNotDestination; onWhite = Pen; break;
    case gdi::R2MergePen: mode = QPainter::RasterOp_SourceOrDestination; onWhite = White; break;
    default: return RopPlan{false, {}, false, mode};
    }
    if (HasRasterOperations())
        return RopPlan{false, {}, false, mode};
    switch (onWhite) {
    case Pen: return RopPlan{false, {}, false, QPainter::CompositionMode_SourceOver};
    case NotPen: return RopPlan{false, {}, true, QPainter::CompositionMode_SourceOver};
    case Black: return RopPlan{false, QColor(Qt::black), false, QPainter::CompositionMode_SourceOver};
    // White on white paper would show nothing, so the figure is skipped rather than painted over
    // what is there.
    case White:
    case Nothing: break;
    }
    return RopPlan{true, {}, false, QPainter::CompositionMode_SourceOver};
}

QColor MetafileDevice::RopPlan::Apply(const QColor &color) const
{
    // A forced colour wins over inversion. Inverting takes each channel from 255, so (255, 0, 64)
    // becomes (0, 255, 191), and the result is opaque because alpha is not carried over.
    if (forced)
        return *forced;
    if (invert)
        return QColor(255 - color.red(), 255 - color.green(), 255 - color.blue());
    return color;
}

// While a bracket is open the figure is only collected, and closed has no effect, since the later
// fill or stroke call decides how the whole path is painted. Outside a bracket closed decides
// whether the brush is used.
void MetafileDevice::Emit(const QPainterPath &figure, bool closed)
{
    if (pathOpen_ && path_) {
        path_->addPath(figure);
        return;
    }
    Draw(figure, closed, true);
}

void MetafileDevice::Draw(const QPainterPath &figure, bool fill, bool stroke)
{
    FlushPendingMask();
    if (!ApplyTransform())
        return;
    const RopPlan rop = PlanRop2();
    if (rop.skip)
        return;
    bool penVisible = false;
    QPen pen = CurrentPen(penVisible);
    QBrush brush = BrushFor(state_.brush);
    if (rop.forced || rop.invert) {
        pen.setColor(rop.Apply(pen.color()));
        // A texture brush takes its colours from its image and a null brush paints nothing, so
        // neither is recoloured.
        if (brush.style() != Qt::NoBrush && brush.style() != Qt::TexturePattern)
            brush.setColor(rop.Apply(brush.color()));
    }
    const bool rasterOp = rop.mode != QPainter::CompositionMode_SourceOver;
    // With a raster operation, antialiasing is off so that edge pixels get the full bitwise result
    // instead of a partly covered one.
    painter_.setRenderHint(QPainter::Antialiasing, !rasterOp);
    painter_.setCompositionMode(rop.mode);
    painter_.setBackgroundMode(state_.bkMode == gdi::Opaque ? Qt::OpaqueMode : Qt::TransparentMode);
    painter_.setBackground(state_.bkColor);
    QPainterPath shape = figure;
    shape.setFillRule(state_.polyFillMode == gdi::Winding ? Qt::WindingFill : Qt::OddEvenFill);
    painter_.setPen((stroke && penVisible) ? pen : QPen(Qt::NoPen));
    painter_.setBrush(fill ? brush : QBrush(Qt::NoBrush));
    if ((stroke && penVisible) || (fill && brush.style() != Qt::NoBrush))
        painter_.drawPath(shape);
    // SetPixel and FillRegion do not set a composition mode themselves, so a raster mode left here
    // would carry over into them.
    painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void MetafileDevice::MoveTo(QPointF point)
{
    state_.position = point;
    if (pathOpen_ && path_)
        path_->moveTo(point);
}

void MetafileDevice::LineTo(QPointF point)
{
    QPainterPath line;
    line.moveTo(state_.position);
    line.lineTo(point);
    if (pathOpen_ && path_) {
        // A move is added only when the path is empty or ends elsewhere. An extra one would start
        // a new subpath, which breaks the join between lines and makes CloseFigure return to the
        // wrong point.
        if (path_->elementCount() == 0 || path_->currentPosition() != state_.position)
            path_->moveTo(state_.position);
        path_->lineTo(point);
    } else {
        Draw(line, false, true);
    }
    state_.position = point;
}

void MetafileDevice::Polyline(const QPolygonF &points)
{
    if (points.size() < 2)
        return;
    QPainterPath line;
    line.addPolygon(points);
    Emit(line, false);
}

void MetafileDevice::PolylineTo(const QPolygonF &points)
{
    // LineTo advances the current position each time, so every segment starts where the last one
    // ended; an empty list changes nothing.
    for (const QPointF &point : points)
        LineTo(point);
}

void MetafileDevice::Polygon(const QPolygonF &points)
{
    if (points.size() < 2)
        return;
    QPainterPath shape;
    shape.addPolygon(points);
    shape.closeSubpath();
    Emit(shape, true);
}

void MetafileDevice::PolyPolygon(const QList<QPolygonF> &polygons)
{
    QPainterPath shape;
    for (const QPolygonF &polygon : polygons) {
        // Usable polygons share one path so that the fill rule works across them: with odd-even
        // filling, a square inside another leaves a hole, which separate draws would fill.
        if (polygon.size() < 2)
            continue;
        shape.addPolygon(polygon);
        shape.closeSubpath();
    }
    if (!shape.isEmpty())
        Emit(shape, true);
}

void MetafileDevice::PolyPolyline(const QList<QPolygonF> &polylines)
{
    QPainterPath lines;
    for (const QPolygonF &polyline : polylines) {
        if (polyline.size() >= 2)
            lines.addPolygon(polyline);
    }
    if (!lines.isEmpty())
        Emit(lines, false);
}

void MetafileDevice::PolyBezier(const QPolygonF &points, bool fromCurrentPosition)
{
    QPainterPath curve;
    qsizetype i = 0;
    if (fromCurrentPosition) {
        curve.moveTo(state_.position);
    } else {
        if (points.isEmpty())
            return;
        curve.moveTo(points[0]);
        i = 1;
    }
    // Each curve takes two control points and an end point. With 7 points and a start at
    // points[0], i runs over 1 and 4 and gives two curves; leftover points that do not make a full
    // triple are dropped.
    for (; i + 2 < points.size(); i += 3)
        curve.cubicTo(points[i], points[i + 1], points[i + 2]);
    if (fromCurrentPosition) {
        state_.position = curve.currentPosition();
        if (pathOpen_ && path_) {
            // The path is first brought to the start of the curve, so that connectPath continues
            // the same subpath without drawing a stray joining line. addPath would start a new
            // subpath instead.
            if (path_->elementCount() == 0 || path_->currentPosition() != curve.elementAt(0))
                path_->moveTo(curve.elementAt(0));
            path_->connectPath(curve);
            return;
        }
    }
    Emit(curve, false);
}

void MetafileDevice::PolyDraw(const QPolygonF &points, const QByteArray &types)
{
    constexpr int kClose = 0x01;
    constexpr int kLineTo = 0x02;
    constexpr int kBezierTo = 0x04;
    constexpr int kMoveTo = 0x06;
    QPainterPath figure;
    figure.moveTo(state_.position);
    for (qsizetype i = 0; i < points.size() && i < types.size(); ++i) {
        const int type = uchar(types[i]);
        // kMoveTo has both the line and the Bezier bit, so it serves as the mask as well. The
        // close bit lies outside it and is tested separately: type 0x03 is a line that then closes
        // the figure.
        switch (type & kMoveTo) {
        case kMoveTo: figure.moveTo(points[i]); break;
        case kLineTo: figure.lineTo(points[i]); break;
        case kBezierTo:
            if (i + 2 < points.size()) {
                figure.cubicTo(points[i], points[i + 1], points[i + 2]);
                // This moves i to the end point of the curve, whose type byte carries the close
                // flag. For types 4, 4, 5 starting at 0, i becomes 2 and the 5 closes the figure.
                // Only points was checked for i + 2, hence the size test on types below.
                i += 2;
            }
            break;
        default: break;
        }
        if (i < types.size() && (uchar(types[i]) & kClose))
            figure.closeSubpath();
    }
    state_.position = figure.currentPosition();
    Emit(figure, false);
}

void MetafileDevice::Rectangle(const QRectF &rect)
{
    QPainterPath shape;
    shape.addRect(ArcBox(rect));
    Emit(shape, true);
}

void MetafileDevice::RoundRect(const QRectF &rect, QSizeF corner)
{
    const QRectF box = ArcBox(rect);
    QPainterPath shape;
    // The corner size is the full width and height of the corner ellipse, so 20 by 10 gives radii
    // 10 and 5. Each radius is held to half the box, where opposite corners meet.
    shape.addRoundedRect(box, std::min(std::abs(corner.width()) / 2, box.width() / 2),
                         std::min(std::abs(corner.height()) / 2, box.height() / 2));
    Emit(shape, true);
}

void MetafileDevice::Ellipse(const QRectF &rect)
{
    QPainterPath shape;
    shape.addEllipse(ArcBox(rect));
    Emit(shape, true);
}

QRectF MetafileDevice::ArcBox(const QRectF &rect) const
{
    // An inside-frame pen keeps the whole line within the figure's box.
    QRectF box = rect.normalized();
    // The line is centred on the outline, so the box shrinks by half the pen width on each side: a
    // pen 4 wide turns 100 by 50 into 96 by 46. A box no larger than the pen stays as it is, since
    // shrinking would empty or invert it.
    if ((state_.pen.style & gdi::kPenStyleMask) == gdi::PenInsideFrame && state_.pen.width > 1) {
        const double half = state_.pen.width / 2;
        if (box.width() > 2 * half && box.height() > 2 * half)
            box.adjust(half, half, -half, -half);
    }
    return box;
}

QPainterPath MetafileDevice::ArcPath(ArcKind kind, const QRectF &rect, QPointF start, QPointF end, QPointF *last) const
{
    const QRectF box = ArcBox(rect);
    const QPointF centre = box.center();
    // The floor keeps the angle calculation from dividing by zero when the box has no width or
    // height.
    const double rx = std::max(box.width() / 2, 1e-9);
    const double ry = std::max(box.height() / 2, 1e-9);
    // The radial points pick angles on the ellipse's own circle; Qt counts angles the same way.
    const auto angleOf = [&](QPointF p) {
        // Dividing by the radii turns the ellipse into a circle, and y is negated because it grows
        // downwards. In a box 200 by 100 centred on the origin, the point (100, -50) becomes (1,
        // 1), which is 45 degrees.
        return qRadiansToDegrees(std::atan2(-(p.y() - centre.y()) / ry, (p.x() - centre.x()) / rx));
    };
    const double from = angleOf(start);
    const double to = angleOf(end);
    // Arcs run counter-clockwise as seen on the device unless the records say otherwise.
    bool positive = !Flipped();
    if (state_.arcDirection == gdi::Clockwise)
        positive = !positive;
    // Adding 720 keeps the fmod argument positive, as fmod keeps the sign of its input. From 0 to
    // 90 degrees the sweep is 90 in the positive direction and -270 in the other.
    double sweep = positive ? std::fmod(to - from + 720.0, 360.0) : -std::fmod(from - to + 720.0, 360.0);
    // Start and end on the same radial mean the full ellipse, not an empty arc.
    if (sweep == 0)
        sweep = positive ? 360 : -360;
    QPainterPath figure;
    switch (kind) {
    case ArcKind::Pie:
        figure.moveTo(centre);
        figure.arcTo(box, from, sweep);
        figure.closeSubpath();
        break;
    case ArcKind::Chord:
        figure.arcMoveTo(box, from);
        figure.arcTo(box, from, sweep);
        figure.closeSubpath();
        break;
    case ArcKind::Arc:
        figure.arcMoveTo(box, from);
        figure.arcTo(box, from, sweep);
        break;
    case ArcKind::ArcTo: {
        // This helper path is never drawn; arcMoveTo on it yields the point on the ellipse where
        // the line from the current position has to end.
        QPainterPath arc;
        arc.arcMoveTo(box, from);
        figure.moveTo(state_.position);
        figure.lineTo(arc.currentPosition());
        figure.arcTo(box, from, sweep);
        break;
    }
    }
    if (last)
        *last = figure.currentPosition();
    return figure;
}

void MetafileDevice::ArcFigure(ArcKind kind, const QRectF &rect, QPointF start, QPointF end)
{
    QPointF last;
    const QPainterPath figure = ArcPath(kind, rect, start, end, &last);
    if (kind == ArcKind::ArcTo) {
        // Only ArcTo moves the current position. ArcPath reads the old position as its starting
        // point, so it has to run before this assignment.
        state_.position = last;
        if (pathOpen_ && path_) {
            if (path_->elementCount() == 0 || path_->currentPosition() != figure.elementAt(0))
                path_->moveTo(figure.elementAt(0));
            path_->connectPath(figure);
            return;
        }
    }
    Emit(figure, kind == ArcKind::Chord || kind == ArcKind::Pie);
}

void MetafileDevice::AngleArc(QPointF centre, double radius, double startDegrees, double sweepDegrees)
{
    // Infinite or NaN values are dropped before they can reach the path or the current position.
    if (!std::isfinite(radius) || !std::isfinite(startDegrees) || !std::isfinite(sweepDegrees))
        return;
    const QRectF box(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    const double sign = Flipped() ? -1 : 1;
    QPainterPath arc;
    arc.arcMoveTo(box, sign * startDegrees);
    QPainterPath figure;
    figure.moveTo(state_.position);
    figure.lineTo(arc.currentPosition());
    // The sweep is limited to ten turns either way, and the sign follows Flipped() for the start
    // angle and the sweep alike, so both are measured in the same direction.
    figure.arcTo(box, sign * startDegrees, sign * std::clamp(sweepDegrees, -3600.0, 3600.0));
    state_.position = figure.currentPosition();
    if (pathOpen_ && path_) {
        if (path_->elementCount() == 0 || path_->currentPosition() != figure.elementAt(0))
            path_->moveTo(figure.elementAt(0));
        path_->connectPath(figure);
        return;
    }
    Draw(figure, false, true);
}

void MetafileDevice::SetPixel(QPointF point, const QColor &color)
{
    FlushPendingMask();
    if (!ApplyTransform())
        return;
    // A pen of width 0 paints one device pixel at any scale. The pixel ignores the binary raster
    // mode and is painted even while a path bracket is open.
    painter_.setPen(QPen(color, 0));
    painter_.drawPoint(point);
}

void MetafileDevice::FillRegion(const QPainterPath &region, const MetaBrush &brush)
{
    FlushPendingMask();
    if (!ApplyTransform())
        return;
    painter_.setBackgroundMode(state_.bkMode == gdi::Opaque ? Qt::OpaqueMode : Qt::TransparentMode);
    painter_.setBackground(state_.bkColor);
    painter_.fillPath(region, BrushFor(brush));
}

void MetafileDevice::FrameRegion(const QPainterPath &region, const MetaBrush &brush, QSizeF frame)
{
    QPainterPathStroker stroker;
    // The stroke is centred on the outline and the intersection then cuts off its outer half, so
    // the width is doubled: a frame of 3 strokes 6 and keeps 3 inside. The larger of the two frame
    // sizes serves for both directions.
    stroker.setWidth(2 * std::max(std::abs(frame.width()), std::abs(frame.height())));
    stroker.setJoinStyle(Qt::MiterJoin);
    FillRegion(stroker.createStroke(region).intersected(region), brush);
}

void MetafileDevice::InvertRegion(const QPainterPath &region)
{
    FlushPendingMask();
    // Inverting needs the pixels already there, so a device without raster operations leaves the
    // region unchanged. The black passed below has no effect on the result, since the mode uses
    // only the destination.
    if (!HasRasterOperations() || !ApplyTransform())
        return;
    painter_.setCompositionMode(QPainter::RasterOp_NotDestination);
    painter_.fillPath(region, Qt::black);
    painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void MetafileDevice::PatBlt(const QRectF &rect, quint32 rop)
{
    QPainterPath area;
    area.addRect(rect.normalized());
    switch (rop) {
    case gdi::kBlackness: FillRegion(area, MetaBrush{gdi::BrushSolid, Qt::black, 0, {}}); break;
    case gdi::kWhiteness: FillRegion(area, MetaBrush{gdi::BrushSolid, Qt::white, 0, {}}); break;
    case gdi::kDstInvert: InvertRegion(area); break;
    // Without raster operations the brush is painted plainly over the area instead of being
    // combined with it.
    case gdi::kPatInvert:
        if (HasRasterOperations() && ApplyTransform()) {
            FlushPendingMask();
            painter_.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
            painter_.fillPath(area, BrushFor(state_.brush));
            painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
        } else {
            FillRegion(area, state_.brush);
        }
        break;
    case 0x00AA0029: break;  // leaves the destination as it is
    // Other operation codes are treated as a plain fill with the current brush.
    default: FillRegion(area, state_.brush); break;
    }
}
