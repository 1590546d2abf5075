/*
 * Replays metafile drawing calls onto a QPainter, fitted into a target rectangle. Selected tools,
 * mapping, clip and current position live in state_, which SaveDc and RestoreDc stack together
 * with the recorded path. Figures are built in logical units; Emit appends them to an open path or
 * hands them to Draw, which sets up transform, raster operation, pen and brush at that moment. The
 * clip is kept in target units instead, so later mapping changes do not move it. UseWindowAsFrame
 * or UseReferenceDevice decides how logical units reach the target, so that choice belongs before
 * the drawing.
 */
#include "platform/MetafileDevice.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainterPathStroker>
#include <QtMath>
#include <cmath>

namespace {

// These two caps bound the memory that object indexes and repeated saves in a metafile can claim.
constexpr int kMaxObjects = 65536;
constexpr int kMaxSavedStates = 4096;
// Coordinates beyond this are hostile or broken; drawing them only costs time.
constexpr double kLargestScale = 1e9;

QRectF Normalised(const QRectF &rect)
{
    return rect.normalized();
}

}  // namespace

// Accepts a matrix when its six affine entries are finite and at most 1e9 in size and it does not
// collapse the plane. A zero scale gives determinant 0 and fails, as does an infinity from a
// division by zero.
bool MetafileDevice::IsUsableTransform(const QTransform &t)
{
    const double values[] = {t.m11(), t.m12(), t.m21(), t.m22(), t.dx(), t.dy()};
    for (double v : values) {
        if (!std::isfinite(v) || std::abs(v) > kLargestScale)
            return false;
    }
    return std::abs(t.determinant()) > 1e-18;
}

namespace {

// The area beyond every drawing, for clip operations that start from "everything".
QPainterPath Everything()
{
    // A finite square of 2e7 units centred on the origin, since a path cannot be infinite but
    // subtracting from "no clip" needs an outline to subtract from.
    QPainterPath all;
    all.addRect(QRectF(-1e7, -1e7, 2e7, 2e7));
    return all;
}

}  // namespace

// Takes the painter as it stands: its transform becomes base_, applied after the metafile's own
// mapping, and its clip becomes the outer limit that ApplyClip keeps. The painter must outlive
// this object, because the destructor restores it.
MetafileDevice::MetafileDevice(QPainter &painter, const QRectF &target) : painter_(painter), target_(target)
{
    painter_.save();
    base_ = painter_.worldTransform();
    if (painter_.hasClipping())
        initialClip_ = painter_.clipPath();
    painter_.setRenderHint(QPainter::Antialiasing, true);
    painter_.setRenderHint(QPainter::SmoothPixmapTransform, true);
    UseWindowAsFrame(QRectF(0, 0, 1, 1));
}

MetafileDevice::~MetafileDevice()
{
    // Flushing comes before restore, while the painter still has the state set up during playback.
    FlushPendingMask();
    painter_.restore();
}

// Maps the window straight onto the target. A window with a zero or negative side is replaced by 1
// by 1, which keeps the divisions in PageTransform defined.
void MetafileDevice::UseWindowAsFrame(const QRectF &window)
{
    windowIsFrame_ = true;
    deviceToTarget_ = QTransform();
    state_.windowOrg = window.topLeft();
    state_.windowExt = window.size().isEmpty() ? QSizeF(1, 1) : window.size();
}

// Prepares the step from reference-device pixels to the target. Qt applies the last added step
// first: with a frame starting at 100 and 400 wide, and a target starting at 50 and 200 wide,
// pixel 300 becomes (300 - 100) * 0.5 + 50 = 150.
void MetafileDevice::UseReferenceDevice(const QRectF &framePixels, QSizeF pixelsPerMillimetre)
{
    windowIsFrame_ = false;
    pixelsPerMillimetre_ = pixelsPerMillimetre;
    const QRectF frame = framePixels.isEmpty() ? QRectF(0, 0, 1, 1) : framePixels;
    deviceToTarget_ = QTransform();
    deviceToTarget_.translate(target_.x(), target_.y());
    deviceToTarget_.scale(target_.width() / frame.width(), target_.height() / frame.height());
    deviceToTarget_.translate(-frame.x(), -frame.y());
}

// Red is in the lowest byte: 0x00FF8000 gives red 0, green 128, blue 255. The top byte is ignored.
QColor MetafileDevice::ColorFromRef(quint32 colorRef)
{
    return QColor(int(colorRef & 0xFF), int((colorRef >> 8) & 0xFF), int((colorRef >> 16) & 0xFF));
}

bool MetafileDevice::HasRasterOperations() const
{
    // Only the raster engine really combines with what is already drawn: the PDF engine
    // (and so every printer) claims raster operations and ignores them, and a recorded
    // picture would keep them for whatever device it is played on later.
    const QPaintEngine *engine = painter_.paintEngine();
    return engine && engine->type() == QPaintEngine::Raster && painter_.device()
        && painter_.device()->devType() != QInternal::Picture;
}

// Discards whatever the table held and fills it with empty slots. A negative size gives an empty
// table.
void MetafileDevice::SetObjectTableSize(int size)
{
    objects_.assign(size_t(std::clamp(size, 0, kMaxObjects)), MetaObject());
}

// Takes the lowest empty slot, so an index freed by DeleteObject is the next to be handed out.
// Returns -1 once the table is at its cap and full.
int MetafileDevice::AddObject(const MetaObject &object)
{
    for (size_t i = 0; i < objects_.size(); ++i) {
        if (objects_[i].kind == MetaObject::Kind::Empty) {
            objects_[i] = object;
            return int(i);
        }
    }
    // Some writers count their objects short; the next free slot is still the next index.
    if (objects_.size() >= size_t(kMaxObjects))
        return -1;
    objects_.push_back(object);
    return int(objects_.size() - 1);
}

// For records that name their own index: the table grows with empty slots up to it, and an object
// already there is replaced. Indexes past the cap are ignored.
void MetafileDevice::PutObject(quint32 index, const MetaObject &object)
{
    if (index >= quint32(kMaxObjects))
        return;
    if (index >= objects_.size())
        objects_.resize(index + 1);
    objects_[index] = object;
}

// Null for an index outside the table or an empty slot. The pointer leads into the table, so it
// must not be kept across a call that changes the table.
const MetaObject *MetafileDevice::Object(quint32 index) const
{
    if (index >= objects_.size() || objects_[index].kind == MetaObject::Kind::Empty)
        return nullptr;
    return &objects_[index];
}

// Copies the tool into state_, so deleting or replacing the table entry later leaves the current
// pen, brush or font as it was. Indexes carrying the stock flag never touch the table.
void MetafileDevice::SelectObject(quint32 index)
{
    if (index & gdi::kStockObjectFlag) {
        switch (int(index & ~gdi::kStockObjectFlag)) {
        case gdi::WhiteBrush: state_.brush = MetaBrush{gdi::BrushSolid, Qt::white, 0, {}}; break;
        case gdi::LtGrayBrush: state_.brush = MetaBrush{gdi::BrushSolid, QColor(0xC0, 0xC0, 0xC0), 0, {}}; break;
        case gdi::GrayBrush: state_.brush = MetaBrush{gdi::BrushSolid, QColor(0x80, 0x80, 0x80), 0, {}}; break;
        case gdi::DkGrayBrush: state_.brush = MetaBrush{gdi::BrushSolid, QColor(0x40, 0x40, 0x40), 0, {}}; break;
        case gdi::BlackBrush: state_.brush = MetaBrush{gdi::BrushSolid, Qt::black, 0, {}}; break;
        case gdi::NullBrush: state_.brush = MetaBrush{gdi::BrushNull, Qt::white, 0, {}}; break;
        case gdi::DcBrush: state_.brush = MetaBrush(); break;
        case gdi::WhitePen: state_.pen = MetaPen{gdi::PenSolid, 0, Qt::white, false, {}}; break;
        case gdi::BlackPen:
        case gdi::DcPen: state_.pen = MetaPen(); break;
        case gdi::NullPen: state_.pen = MetaPen{gdi::PenNull, 0, Qt::black, false, {}}; break;
        case gdi::OemFixedFont:
        case gdi::AnsiFixedFont:
        case gdi::SystemFixedFont: state_.font = MetaFont{-13, 0, 0, 400, false, false, false, 0, QStringLiteral("Courier New")}; break;
        case gdi::AnsiVarFont:
        case gdi::SystemFont:
        case gdi::DeviceDefaultFont:
        case gdi::DefaultGuiFont: state_.font = MetaFont(); break;
        default: break;
        }
        return;
    }
    const MetaObject *object = Object(index);
    if (!object)
        return;
    switch (object->kind) {
    case MetaObject::Kind::Pen: state_.pen = object->pen; break;
    case MetaObject::Kind::Brush: state_.brush = object->brush; break;
    case MetaObject::Kind::Font: state_.font = object->font; break;
    // Selecting a region replaces the whole clip, and its outline is read in logical units under
    // the current mapping.
    case MetaObject::Kind::Region: SelectClipRegion(object->region, gdi::RegionCopy, false); break;
    default: break;
    }
}

void MetafileDevice::DeleteObject(quint32 index)
{
    // The slot is emptied, not removed, so the other objects keep their indexes.
    if (index < objects_.size())
        objects_[index] = MetaObject();
}

// The recorded path is stored beside the state. At the cap nothing more is pushed.
void MetafileDevice::SaveDc()
{
    if (saved_.size() < size_t(kMaxSavedStates))
        saved_.push_back(SavedState{state_, path_});
}

// The restored state and everything saved after it leave the stack. With three saved, -1 restores
// the third and keeps two, while 1 restores the first and keeps none. Zero or a number outside the
// stack changes nothing.
void MetafileDevice::RestoreDc(int which)
{
    // Negative counts back from the newest state, positive names a state by its number.
    size_t keep;
    if (which < 0) {
        // Widening to 64 bits first lets even the smallest int be negated without overflow.
        if (size_t(-qint64(which)) > saved_.size())
            return;
        keep = saved_.size() - size_t(-qint64(which));
    } else if (which > 0 && size_t(which) <= saved_.size()) {
        keep = size_t(which) - 1;
    } else {
        return;
    }
    state_ = saved_[keep].state;
    path_ = saved_[keep].path;
    pathOpen_ = false;
    saved_.resize(keep);
    // The painter still has the clip of the abandoned state, so it is set again from the restored
    // one.
    ApplyClip();
}

void MetafileDevice::SetMapMode(int mode)
{
    if (mode >= gdi::MapText && mode <= gdi::MapAnisotropic)
        state_.mapMode = mode;
}

void MetafileDevice::SetWindowOrg(QPointF origin)
{
    state_.windowOrg = origin;
}

void MetafileDevice::SetWindowExt(QSizeF extent)
{
    // A zero extent would be divided by in PageTransform, so the previous extent is kept.
    if (extent.width() != 0 && extent.height() != 0)
        state_.windowExt = extent;
}

void MetafileDevice::SetViewportOrg(QPointF origin)
{
    state_.viewportOrg = origin;
}

void MetafileDevice::SetViewportExt(QSizeF extent)
{
    if (extent.width() != 0 && extent.height() != 0)
        state_.viewportExt = extent;
}

// An unusable matrix leaves the previous world transform in force.
void MetafileDevice::SetWorldTransform(const QTransform &transform)
{
    if (IsUsableTransform(transform))
        state_.world = transform;
}

// Mode 1 resets and ignores the matrix. In Qt the left factor acts first, so mode 2 applies the
// new matrix before the existing one and mode 3 after it. Mode 4 replaces.
void MetafileDevice::ModifyWorldTransform(const QTransform &transform, int mode)
{
    switch (mode) {
    case 1: state_.world = QTransform(); break;
    case 2: SetWorldTransform(transform * state_.world); break;
    case 3: SetWorldTransform(state_.world * transform); break;
    case 4: SetWorldTransform(transform); break;
    default: break;
    }
}

QTransform MetafileDevice::PageTransform() const
{
    QTransform page;
    // In this mode the map mode, viewport and world transform are not consulted. A window 1000
    // wide from 0, on a target 100 wide at x 20, puts logical 500 at 70.
    if (windowIsFrame_) {
        page.translate(target_.x(), target_.y());
        page.scale(target_.width() / state_.windowExt.width(), target_.height() / state_.windowExt.height());
        page.translate(-state_.windowOrg.x(), -state_.windowOrg.y());
        return page;
    }
    const double mmX = pixelsPerMillimetre_.width();
    const double mmY = pixelsPerMillimetre_.height();
    double sx = 1;
    double sy = 1;
    switch (state_.mapMode) {
    // The metric and English modes have fixed unit sizes and y pointing up, hence the minus. At 4
    // pixels per millimetre, 100 units of MapLoMetric are 10 mm, or 40 pixels. Any mode without a
    // case here stays at one pixel per unit.
    case gdi::MapLoMetric: sx = mmX / 10; sy = -mmY / 10; break;
    case gdi::MapHiMetric: sx = mmX / 100; sy = -mmY / 100; break;
    case gdi::MapLoEnglish: sx = mmX * 0.254; sy = -mmY * 0.254; break;
    case gdi::MapHiEnglish: sx = mmX * 0.0254; sy = -mmY * 0.0254; break;
    case gdi::MapTwips: sx = mmX * 25.4 / 1440; sy = -mmY * 25.4 / 1440; break;
    case gdi::MapIsotropic:
    case gdi::MapAnisotropic:
        sx = state_.viewportExt.width() / state_.windowExt.width();
        sy = state_.viewportExt.height() / state_.windowExt.height();
        // Equal scaling takes the smaller factor for both axes but keeps each sign: 2 and -0.5
        // become 0.5 and -0.5.
        if (state_.mapMode == gdi::MapIsotropic) {
            const double scale = std::min(std::abs(sx), std::abs(sy));
            sx = std::copysign(scale, sx);
            sy = std::copysign(scale, sy);
        }
        break;
    default: break;
    }
    page.translate(state_.viewportOrg.x(), state_.viewportOrg.y());
    page.scale(sx, sy);
    page.translate(-state_.windowOrg.x(), -state_.windowOrg.y());
    // Points pass through the world transform, then window to viewport, then device pixels to
    // target.
    return state_.world * page * deviceToTarget_;
}

QTransform MetafileDevice::LogicalToTarget() const
{
    return PageTransform();
}

// Sets the full mapping on the painter, with base_ applied last. On false the painter is untouched
// and the caller has to skip its drawing.
bool MetafileDevice::ApplyTransform()
{
    const QTransform transform = LogicalToTarget() * base_;
    if (!IsUsableTransform(transform))
        return false;
    painter_.setWorldTransform(transform);
    return true;
}

// A negative determinant means the mapping mirrors the page, as with y pointing up; arcs need this
// to keep their direction as seen.
bool MetafileDevice::Flipped() const
{
    return LogicalToTarget().determinant() < 0;
}

// Clip paths are stored in target units, so they are set under base_ alone. This leaves the
// painter without the logical mapping; whatever draws next calls ApplyTransform again. The stored
// clip can only narrow the one the painter came with.
void MetafileDevice::ApplyClip()
{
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

// The area must already be in target units. An unset clip means unlimited, so "or" leaves it
// unset, "and" simply takes the area, and the xor and difference modes start from Everything. An
// unknown mode changes nothing.
void MetafileDevice::CombineClip(const QPainterPath &area, int mode)
{
    const std::optional<QPainterPath> &current = state_.clip;
    switch (mode) {
    case gdi::RegionAnd: state_.clip = current ? current->intersected(area) : area; break;
    case gdi::RegionOr:
        if (current)
            state_.clip = current->united(area);
        break;
    case gdi::RegionXor: {
        const QPainterPath from = current ? *current : Everything();
        // Exclusive-or built as the union less the part both share.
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
    area.addRect(Normalised(logical));
    if (IsUsableTransform(LogicalToTarget()))
        CombineClip(LogicalToTarget().map(area), gdi::RegionAnd);
}

void MetafileDevice::ExcludeClipRect(const QRectF &logical)
{
    QPainterPath area;
    area.addRect(Normalised(logical));
    if (IsUsableTransform(LogicalToTarget()))
        CombineClip(LogicalToTarget().map(area), gdi::RegionDiff);
}

void MetafileDevice::OffsetClip(QPointF logical)
{
    if (!state_.clip || !IsUsableTransform(LogicalToTarget()))
        return;
    const QTransform t = LogicalToTarget();
    // Subtracting the mapped origin leaves the pure shift without the mapping's translation: at
    // scale 0.5, an offset of 10 moves the clip by 5.
    const QPointF shift = t.map(logical) - t.map(QPointF(0, 0));
    state_.clip->translate(shift);
    ApplyClip();
}

// No region with RegionCopy removes the clip; with any other mode it is ignored. deviceUnits says
// whether the outline is in reference-device pixels or in logical units.
void MetafileDevice::SelectClipRegion(const std::optional<QPainterPath> &region, int mode, bool deviceUnits)
{
    if (!region) {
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

// Starts a fresh recording and drops any earlier path. While it is open, figures sent through Emit
// are collected instead of drawn.
void MetafileDevice::BeginPath()
{
    path_ = QPainterPath();
    pathOpen_ = true;
}

// Keeps the finished path in path_ until a fill, stroke or clip call uses it.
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

// Paints a path that EndPath has finished; one still open is not painted. Either way the path is
// used up, as with the stroke and clip variants below.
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
        // The fill rule decides which overlapping parts count as inside, so it is set before the
        // path turns into a clip area.
        area.setFillRule(state_.polyFillMode == gdi::Winding ? Qt::WindingFill : Qt::OddEvenFill);
        CombineClip(LogicalToTarget().map(area), mode);
    }
    path_.reset();
}

QPen MetafileDevice::CurrentPen(bool &visible) const
{
    const MetaPen &pen = state_.pen;
    const int style = pen.style & gdi::kPenStyleMask;
    visible = style != gdi::PenNull;
    const QTransform device = LogicalToTarget() * base_;
    // The square root of the area scale gives one average factor even when x and y scale
    // differently. A pen of width 5 at scale 0.1 comes to 0.5 pixels and is drawn as the thinnest
    // line.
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
    // Other caps would lengthen each dash and eat into the gaps of a thin line.
    if (thinnest)
        cap = Qt::FlatCap;
    qpen.setCapStyle(cap);
    qpen.setJoinStyle(join);
    qpen.setMiterLimit(state_.miterLimit);
    // Only the thinnest plain pens keep their dashes; wide ones draw solid.
    if (pen.geometric || thinnest) {
        // Qt counts dash lengths in pen widths, or in pixels for a width of 0. {18, 6} is
        // therefore 18 pixels on and 6 off for the thinnest pen.
        QList<qreal> dashes;
        switch (style) {
        case gdi::PenDash: dashes = {18, 6}; break;
        case gdi::PenDot: dashes = {3, 3}; break;
        case gdi::PenDashDot: dashes = {9, 6, 3, 6}; break;
        case gdi::PenDashDotDot: dashes = {9, 3, 3, 3, 3, 3}; break;
        case gdi::PenAlternate: dashes = {1, 1}; break;
        case gdi::PenUserStyle:
            // Lengths are divided by the pen width to suit Qt: 10 with a width of 5 becomes 2. The
            // floor of 0.01 keeps every entry above zero, and an odd list repeats its last entry
            // because Qt wants pairs.
            for (qreal dash : pen.userDashes)
                dashes.append(pen.width > 0 ? std::max<qreal>(dash / pen.width, 0.01) : std::max<qreal>(dash, 0.01));
            if (dashes.size() % 2)
                dashes.append(dashes.last());
            break;
        default: break;
        }
        // Geometric pens use a third of the standard pattern, so {18, 6} becomes 6 and 2 pen
        // widths.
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
        // A pattern brush without an image falls back to its plain colour, as unknown styles do.
        if (!brush.pattern.isNull())
            return QBrush(brush.pattern);
        return QBrush(brush.color);
    default: return QBrush(brush.color);
    }
}

// Decides how the current raster mode is drawn: skipped, in a forced colour, with inverted
// colours, or by a composition mode. Modes that do not depend on the destination return early,
// since they need no raster support.
MetafileDevice::RopPlan MetafileDevice::PlanRop2() const
{
    // Where the device has no raster operations, take each mode's result on white paper.
    enum Result { Pen, NotPen, Black, White, Nothing };
    Result onWhite = Pen;
    QPainter::CompositionMode mode = QPainter::CompositionMode_SourceOver;
    switch (state_.rop2) {
    case gdi::R2Black: return RopPlan{false, QColor(Qt::black), false, mode};
    case gdi::R2White: return RopPlan{false, QColor(Qt::white), false, mode};
    case gdi::R2Nop: return RopPlan{true, {}, false, mode};
    case gdi::R2NotCopyPen: return RopPlan{false, {}, true, mode};
    case gdi::R2NotMergePen: mode = QPainter::RasterOp_NotSourceAndNotDestination; onWhite = Black; break;
    case gdi::R2MaskNotPen: mode = QPainter::RasterOp_NotSourceAndDestination; onWhite = NotPen; break;
    case gdi::R2MaskPenNot: mode = QPainter::RasterOp_SourceAndNotDestination; onWhite = Black; break;
    case gdi::R2Not: mode = QPainter::RasterOp_NotDestination; onWhite = Nothing; break;
    // Xor with white paper gives the inverted pen: red 255 against 255 leaves 0. Without raster
    // operations the pen is therefore drawn inverted.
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
    // White on white paper would not show, so nothing is drawn.
    case White:
    case Nothing: break;
    }
    return RopPlan{true, {}, false, QPainter::CompositionMode_SourceOver};
}

// A forced colour wins over inversion. Inverting (255, 0, 64) gives (0, 255, 191).
QColor MetafileDevice::RopPlan::Apply(const QColor &color) const
{
    if (forced)
        return *forced;
    if (invert)
        return QColor(255 - color.red(), 255 - color.green(), 255 - color.blue());
    return color;
}

// closed says whether the figure has an inside to fill. It matters only for direct drawing; a
// recorded path gets its fill or stroke from the call that uses it.
void MetafileDevice::Emit(const QPainterPath &figure, bool closed)
{
    if (pathOpen_ && path_) {
        path_->addPath(figure);
        return;
    }
    Draw(figure, closed, true);
}

// Draws in logical units with the state as it is now, and ignores pathOpen_, so callers that
// record must do so first. An unusable mapping or a skipped raster mode draws nothing.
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
        // Textured brushes keep their image; the colour change applies to pens and to solid or
        // hatched brushes.
        if (brush.style() != Qt::NoBrush && brush.style() != Qt::TexturePattern)
            brush.setColor(rop.Apply(brush.color()));
    }
    const bool rasterOp = rop.mode != QPainter::CompositionMode_SourceOver;
    // Bitwise operations cannot blend partly covered edge pixels, so smoothing is off for them.
    painter_.setRenderHint(QPainter::Antialiasing, !rasterOp);
    painter_.setCompositionMode(rop.mode);
    // In opaque mode the background colour shows in the gaps of hatches and dashed lines.
    painter_.setBackgroundMode(state_.bkMode == gdi::Opaque ? Qt::OpaqueMode : Qt::TransparentMode);
    painter_.setBackground(state_.bkColor);
    QPainterPath shape = figure;
    shape.setFillRule(state_.polyFillMode == gdi::Winding ? Qt::WindingFill : Qt::OddEvenFill);
    painter_.setPen((stroke && penVisible) ? pen : QPen(Qt::NoPen));
    painter_.setBrush(fill ? brush : QBrush(Qt::NoBrush));
    if ((stroke && penVisible) || (fill && brush.style() != Qt::NoBrush))
        painter_.drawPath(shape);
    painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void MetafileDevice::MoveTo(QPointF point)
{
    state_.position = point;
    if (pathOpen_ && path_)
        path_->moveTo(point);
}

// Draws at once or extends the open path, and moves the current position in both cases.
void MetafileDevice::LineTo(QPointF point)
{
    QPainterPath line;
    line.moveTo(state_.position);
    line.lineTo(point);
    if (pathOpen_ && path_) {
        // A new subpath begins only when the path does not already end at the current position. An
        // extra moveTo would split the figure, and CloseFigure would then close just its last
        // part.
        if (path_->elementCount() == 0 || path_->currentPosition() != state_.position)
            path_->moveTo(state_.position);
        path_->lineTo(point);
    } else {
        Draw(line, false, true);
    }
    state_.position = point;
}

// Leaves the current position where it was, unlike PolylineTo, which advances it point by point.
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

// Collects all polygons into one path so that the fill mode sees them together; an inner ring can
// then cut a hole. Rings with fewer than two points are dropped.
void MetafileDevice::PolyPolygon(const QList<QPolygonF> &polygons)
{
    QPainterPath shape;
    for (const QPolygonF &polygon : polygons) {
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
    // Each curve takes two control points and an end point. Seven points make a start and two
    // curves; with the current position as start, six do. Leftover points are ignored.
    for (; i + 2 < points.size(); i += 3)
        curve.cubicTo(points[i], points[i + 1], points[i + 2]);
    if (fromCurrentPosition) {
        state_.position = curve.currentPosition();
        if (pathOpen_ && path_) {
            // The recorded path must end where the curve starts, or connectPath would add a
            // joining line from elsewhere.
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
        // Masking with 0x06 strips the close bit, leaving move, line or curve.
        switch (type & kMoveTo) {
        case kMoveTo: figure.moveTo(points[i]); break;
        case kLineTo: figure.lineTo(points[i]); break;
        case kBezierTo:
            if (i + 2 < points.size()) {
                figure.cubicTo(points[i], points[i + 1], points[i + 2]);
                // A curve uses three points, so the index moves on to its last one, whose close
                // flag is the one tested below. Hence the index is checked against types once
                // more.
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
    // The radius is half the corner size, limited to half the box: a corner of 40 on a box 30 wide
    // gives 15.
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

// Also puts reversed corners in order. With an inside-frame pen of width 4, a box 20 wide shrinks
// to 16. A box too small for the pen stays as it is, since shrinking would turn it inside out.
QRectF MetafileDevice::ArcBox(const QRectF &rect) const
{
    // An inside-frame pen keeps the whole line within the figure's box.
    QRectF box = Normalised(rect);
    if ((state_.pen.style & gdi::kPenStyleMask) == gdi::PenInsideFrame && state_.pen.width > 1) {
        const double half = state_.pen.width / 2;
        if (box.width() > 2 * half && box.height() > 2 * half)
            box.adjust(half, half, -half, -half);
    }
    return box;
}

// Builds the arc in logical units from two points that give directions only; they need not lie on
// the ellipse. last, when given, receives the end of the figure.
QPainterPath MetafileDevice::ArcPath(ArcKind kind, const QRectF &rect, QPointF start, QPointF end, QPointF *last) const
{
    const QRectF box = ArcBox(rect);
    const QPointF centre = box.center();
    // The tiny minimum keeps the divisions in angleOf defined for a flat box.
    const double rx = std::max(box.width() / 2, 1e-9);
    const double ry = std::max(box.height() / 2, 1e-9);
    // The radial points pick angles on the ellipse's own circle; Qt counts angles the same way.
    const auto angleOf = [&](QPointF p) {
        return qRadiansToDegrees(std::atan2(-(p.y() - centre.y()) / ry, (p.x() - centre.x()) / rx));
    };
    const double from = angleOf(start);
    const double to = angleOf(end);
    // Arcs run counter-clockwise as seen on the device unless the records say otherwise.
    bool positive = !Flipped();
    if (state_.arcDirection == gdi::Clockwise)
        positive = !positive;
    // Adding 720 makes the remainder positive. From 0 to 90 degrees the sweep is 90 one way and
    // -270 the other.
    double sweep = positive ? std::fmod(to - from + 720.0, 360.0) : -std::fmod(from - to + 720.0, 360.0);
    // Equal directions mean the whole ellipse, not an empty arc.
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
        // This helper path just finds where the arc begins, so that a line can lead there from the
        // current position.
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

// ArcTo alone moves the current position and continues an open path. Chords and pies are closed
// and can be filled; arcs are stroked only.
void MetafileDevice::ArcFigure(ArcKind kind, const QRectF &rect, QPointF start, QPointF end)
{
    QPointF last;
    const QPainterPath figure = ArcPath(kind, rect, start, end, &last);
    if (kind == ArcKind::ArcTo) {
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

// Draws a line from the current position to the start of the arc, then the arc, and ends at its
// end. Non-finite values are dropped, and the sweep is limited to ten full turns.
void MetafileDevice::AngleArc(QPointF centre, double radius, double startDegrees, double sweepDegrees)
{
    if (!std::isfinite(radius) || !std::isfinite(startDegrees) || !std::isfinite(sweepDegrees))
        return;
    const QRectF box(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    // On a mirrored mapping both angles change sign, so the arc runs the same way round on the
    // page.
    const double sign = Flipped() ? -1 : 1;
    QPainterPath arc;
    arc.arcMoveTo(box, sign * startDegrees);
    QPainterPath figure;
    figure.moveTo(state_.position);
    figure.lineTo(arc.currentPosition());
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

// Takes its own colour and is drawn at once, even while a path is being recorded. The pen of width
// 0 keeps the dot at one pixel under any scale.
void MetafileDevice::SetPixel(QPointF point, const QColor &color)
{
    FlushPendingMask();
    if (!ApplyTransform())
        return;
    painter_.setPen(QPen(color, 0));
    painter_.drawPoint(point);
}

// The region is in logical units and the brush is the caller's, not the selected one. The raster
// mode is not applied.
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
    // The stroke is centred on the outline, so it is made twice as wide and cut back to the
    // region: a frame of 3 strokes 6 and keeps the inner 3. The larger of the two frame sizes
    // serves for both directions.
    stroker.setWidth(2 * std::max(std::abs(frame.width()), std::abs(frame.height())));
    stroker.setJoinStyle(Qt::MiterJoin);
    FillRegion(stroker.createStroke(region).intersected(region), brush);
}

// Does nothing where the device cannot combine with what is already drawn.
void MetafileDevice::InvertRegion(const QPainterPath &region)
{
    FlushPendingMask();
    if (!HasRasterOperations() || !ApplyTransform())
        return;
    painter_.setCompositionMode(QPainter::RasterOp_NotDestination);
    // The colour is a formality, because the operation looks at the destination alone.
    painter_.fillPath(region, Qt::black);
    painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

// Fills a rectangle by raster code, putting reversed corners in order first. Codes without a case
// of their own fill with the current brush.
void MetafileDevice::PatBlt(const QRectF &rect, quint32 rop)
{
    QPainterPath area;
    area.addRect(Normalised(rect));
    switch (rop) {
    case gdi::kBlackness: FillRegion(area, MetaBrush{gdi::BrushSolid, Qt::black, 0, {}}); break;
    case gdi::kWhiteness: FillRegion(area, MetaBrush{gdi::BrushSolid, Qt::white, 0, {}}); break;
    case gdi::kDstInvert: InvertRegion(area); break;
    case gdi::kPatInvert:
        if (HasRasterOperations() && ApplyTransform()) {
            FlushPendingMask();
            painter_.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
            painter_.fillPath(area, BrushFor(state_.brush));
            painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
        } else {
            // Without raster operations the brush is painted plainly instead of being combined.
            FillRegion(area, state_.brush);
        }
        break;
    case 0x00AA0029: break;  // leaves the destination as it is
    default: FillRegion(area, state_.brush); break;
    }
}
