/*
 * Keeps the clip of the emulated device context as one optional path in target coordinates, where
 * no path means unclipped. The rectangle, region and path calls map their shape to target
 * coordinates and pass it to CombineClip, which updates state_.clip and has ApplyClip push it to
 * the painter. The path bracket shares path_ and pathOpen_: BeginPath starts an empty path,
 * EndPath closes the bracket but keeps the path, and the fill, stroke and clip calls use it only
 * once closed, then discard it.
 */
#include "platform/picture/MetafileDevice.h"

// Clip regions and path brackets of the emulated device context.

namespace {

// The area beyond every drawing, for clip operations that start from "everything".
QPainterPath Everything()
{
    QPainterPath all;
    all.addRect(QRectF(-1e7, -1e7, 2e7, 2e7));
    return all;
}

}  // namespace

void MetafileDevice::ApplyClip()
{
    // The painter reads a clip path through its current transform, so base_ must be set first. It
    // stays set afterwards, so drawing code has to set its own transform again.
    painter_.setWorldTransform(base_);
    if (initialClip_) {
        painter_.setClipPath(*initialClip_);
        if (state_.clip)
            painter_.setClipPath(*state_.clip, Qt::IntersectClip);
    } else if (state_.clip) {
        painter_.setClipPath(*state_.clip);
    } else {
        painter_.setClipping(false);
    }
}

void MetafileDevice::CombineClip(const QPainterPath &area, int mode)
{
    const std::optional<QPainterPath> &current = state_.clip;
    switch (mode) {
    case gdi::RegionAnd: state_.clip = current ? current->intersected(area) : area; break;
    // Without a clip everything is already visible, so a union has nothing to add and the clip
    // stays unset.
    case gdi::RegionOr:
        if (current)
            state_.clip = current->united(area);
        break;
    case gdi::RegionXor: {
        const QPainterPath from = current ? *current : Everything();
        // Union minus overlap gives the exclusive part; with no clip before, that is everything
        // outside the area.
        state_.clip = from.united(area).subtracted(from.intersected(area));
        break;
    }
    case gdi::RegionDiff: state_.clip = (current ? *current : Everything()).subtracted(area); break;
    case gdi::RegionCopy: state_.clip = area; break;
    default: return;
    }
    ApplyClip();
}

void MetafileDevice::IntersectClipRect(const QRectF &logical)
{
    QPainterPath area;
    area.addRect(logical.normalized());
    if (IsUsableTransform(LogicalToTarget()))
        CombineClip(LogicalToTarget().map(area), gdi::RegionAnd);
}

void MetafileDevice::ExcludeClipRect(const QRectF &logical)
{
    QPainterPath area;
    area.addRect(logical.normalized());
    if (IsUsableTransform(LogicalToTarget()))
        CombineClip(LogicalToTarget().map(area), gdi::RegionDiff);
}

void MetafileDevice::OffsetClip(QPointF logical)
{
    if (!state_.clip || !IsUsableTransform(LogicalToTarget()))
        return;
    const QTransform t = LogicalToTarget();
    // Subtracting the mapped origin removes the translation, which must not count in a distance.
    // With scale 2 and translation 50, a logical 10 maps to 70, less 50, so the clip moves by 20.
    const QPointF shift = t.map(logical) - t.map(QPointF(0, 0));
    state_.clip->translate(shift);
    ApplyClip();
}

void MetafileDevice::SelectClipRegion(const std::optional<QPainterPath> &region, int mode, bool deviceUnits)
{
    if (!region) {
        // A missing region removes the clip in copy mode and is ignored in the other modes.
        if (mode == gdi::RegionCopy) {
            state_.clip.reset();
            ApplyClip();
        }
        return;
    }
    const QTransform t = deviceUnits ? deviceToTarget_ : LogicalToTarget();
    if (IsUsableTransform(t))
        CombineClip(t.map(*region), mode);
}

void MetafileDevice::BeginPath()
{
    path_ = QPainterPath();
    pathOpen_ = true;
}

void MetafileDevice::EndPath()
{
    pathOpen_ = false;
}

void MetafileDevice::AbortPath()
{
    path_.reset();
    pathOpen_ = false;
}

void MetafileDevice::CloseFigure()
{
    if (pathOpen_ && path_)
        path_->closeSubpath();
}

void MetafileDevice::FillPath()
{
    if (path_ && !pathOpen_)
        Draw(*path_, true, false);
    path_.reset();
}

void MetafileDevice::StrokePath()
{
    if (path_ && !pathOpen_)
        Draw(*path_, false, true);
    path_.reset();
}

void MetafileDevice::StrokeAndFillPath()
{
    if (path_ && !pathOpen_)
        Draw(*path_, true, true);
    path_.reset();
}

void MetafileDevice::SelectClipPath(int mode)
{
    if (path_ && !pathOpen_ && IsUsableTransform(LogicalToTarget())) {
        QPainterPath area = *path_;
        // The fill rule decides which parts count as inside, so it has to be set before the path
        // is combined with the clip.
        area.setFillRule(state_.polyFillMode == gdi::Winding ? Qt::WindingFill : Qt::OddEvenFill);
        CombineClip(LogicalToTarget().map(area), mode);
    }
    path_.reset();
}
