/*
 * Holds the state of a GDI device context, with its object table and stack of saved states, and
 * turns its mapping into a painter transform. The mapping setters change only state_;
 * PageTransform computes the result afresh from it, and ApplyTransform puts that on the painter.
 * With a reference device, a point passes through the world transform, the page mapping,
 * deviceToTarget_ and finally base_, the transform the painter had at the start. Out-of-range
 * indexes, modes and extents are dropped, leaving the earlier state in force.
 */
#include "platform/picture/MetafileDevice.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <cmath>

namespace {

constexpr int kMaxObjects = 65536;
constexpr int kMaxSavedStates = 4096;
// Coordinates beyond this are hostile or broken; drawing them only costs time.
constexpr double kLargestScale = 1e9;

}  // namespace

bool MetafileDevice::IsUsableTransform(const QTransform &t)
{
    // The determinant test below refuses mappings that collapse the plane: a scale of 1e-8 on both
    // axes gives 1e-16 and passes, 1e-10 gives 1e-20 and fails. NaN and infinity are caught first.
    const double values[] = {t.m11(), t.m12(), t.m21(), t.m22(), t.dx(), t.dy()};
    for (double v : values) {
        if (!std::isfinite(v) || std::abs(v) > kLargestScale)
            return false;
    }
    return std::abs(t.determinant()) > 1e-18;
}

// The painter's transform and clip are captured before anything changes them, because later
// mapping builds on them. The unit window gives a valid mapping even before a caller chooses a
// frame.
MetafileDevice::MetafileDevice(QPainter &painter, const QRectF &target) : painter_(painter), target_(target)
{
    painter_.save();
    base_ = painter_.worldTransform();
    if (painter_.hasClipping())
        initialClip_ = painter_.clipPath();
    painter_.setRenderHint(QPainter::Antialiasing, true);
    // Pattern brushes repeat their pixels as GDI does; bitmaps decide for themselves.
    painter_.setRenderHint(QPainter::SmoothPixmapTransform, false);
    UseWindowAsFrame(QRectF(0, 0, 1, 1));
}

MetafileDevice::~MetafileDevice()
{
    // A mask still waiting for its picture must be drawn before the painter's state is given back.
    FlushPendingMask();
    painter_.restore();
}

void MetafileDevice::UseWindowAsFrame(const QRectF &window)
{
    windowIsFrame_ = true;
    deviceToTarget_ = QTransform();
    state_.windowOrg = window.topLeft();
    // PageTransform divides by this extent, so an empty one becomes 1 by 1. The records may still
    // replace both origin and extent later.
    state_.windowExt = window.size().isEmpty() ? QSizeF(1, 1) : window.size();
}

void MetafileDevice::UseReferenceDevice(const QRectF &framePixels, QSizeF pixelsPerMillimetre)
{
    windowIsFrame_ = false;
    pixelsPerMillimetre_ = pixelsPerMillimetre;
    const QRectF frame = framePixels.isEmpty() ? QRectF(0, 0, 1, 1) : framePixels;
    deviceToTarget_ = QTransform();
    // Qt applies the last of these steps first: subtract the frame's corner, scale, then move to
    // the target. With a frame 200 wide at 0 and a target 100 wide at 10, pixel 50 lands at 35.
    deviceToTarget_.translate(target_.x(), target_.y());
    deviceToTarget_.scale(target_.width() / frame.width(), target_.height() / frame.height());
    deviceToTarget_.translate(-frame.x(), -frame.y());
}

QColor MetafileDevice::ColorFromRef(quint32 colorRef)
{
    // Red sits in the lowest byte, so 0x0000FF is red; the top byte is ignored.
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

// Takes the lowest free slot, since later records name the object by that index. With slots 0 to 2
// in use, deleting 1 makes the next object number 1. Returns -1 when the table is full.
int MetafileDevice::AddObject(const MetaObject &object)
{
    for (size_t i = 0; i < objects_.size(); ++i) {
        if (objects_[i].kind == MetaObject::Kind::Empty) {
            objects_[i] = object;
            return int(i);
        }
    }
    // The table grows as objects arrive: past the used slots every slot is free, so the
    // next one is still the lowest free index however many objects the header announced.
    if (objects_.size() >= size_t(kMaxObjects))
        return -1;
    objects_.push_back(object);
    return int(objects_.size() - 1);
}

// Here the caller names the slot: an object already there is replaced, and slots skipped while
// growing stay empty.
void MetafileDevice::PutObject(quint32 index, const MetaObject &object)
{
    if (index >= quint32(kMaxObjects))
        return;
    if (index >= objects_.size())
        objects_.resize(index + 1);
    objects_[index] = object;
}

// The pointer goes into the table, so it holds only until AddObject or PutObject next grows it.
const MetaObject *MetafileDevice::Object(quint32 index) const
{
    if (index >= objects_.size() || objects_[index].kind == MetaObject::Kind::Empty)
        return nullptr;
    return &objects_[index];
}

// Selecting copies the object into the state, so deleting or replacing it afterwards leaves the
// current pen, brush or font as it was. An index with the stock flag never touches the table; an
// unknown or empty one changes nothing.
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
    // A region is not kept as a selected object: it replaces the clip at once, read in logical
    // units.
    case MetaObject::Kind::Region: SelectClipRegion(object->region, gdi::RegionCopy, false); break;
    default: break;
    }
}

void MetafileDevice::DeleteObject(quint32 index)
{
    // The slot is emptied, not erased, so the other objects keep their indexes.
    if (index < objects_.size())
        objects_[index] = MetaObject();
}

void MetafileDevice::SaveDc()
{
    if (saved_.size() < size_t(kMaxSavedStates))
        saved_.push_back(SavedState{state_, path_});
}

// The chosen state and those saved after it leave the stack. With three saved, -1 restores the
// third and keeps two, while 2 restores the second and keeps one. A number that names no state is
// ignored.
void MetafileDevice::RestoreDc(int which)
{
    // Negative counts back from the newest state, positive names a state by its number.
    size_t keep;
    if (which < 0) {
        // Widening before negating keeps the smallest int from overflowing.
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
    // The painter holds its own clip, so restoring state_ alone would leave the old one in force.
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
    // Zero is refused because PageTransform divides by the extent; a negative one is kept and
    // mirrors the axis.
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

void MetafileDevice::SetWorldTransform(const QTransform &transform)
{
    if (IsUsableTransform(transform))
        state_.world = transform;
}

void MetafileDevice::ModifyWorldTransform(const QTransform &transform, int mode)
{
    // Qt applies the left factor first. With a world scale of 2 and a shift of 10, mode 2 takes 1
    // to 22 (shift, then scale) and mode 3 takes it to 12. Products pass the check in
    // SetWorldTransform, so a bad one leaves the world as it was.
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
    // In this mode world transform, map mode and viewport play no part. With a window 200 wide at
    // 100 and a target 50 wide at 0, logical 150 lands at 12.5.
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
    // Fixed modes scale by real size and negate y, because their y axis points up. At 96 pixels
    // per inch, 1440 twips come to 96 pixels.
    switch (state_.mapMode) {
    case gdi::MapLoMetric: sx = mmX / 10; sy = -mmY / 10; break;
    case gdi::MapHiMetric: sx = mmX / 100; sy = -mmY / 100; break;
    case gdi::MapLoEnglish: sx = mmX * 0.254; sy = -mmY * 0.254; break;
    case gdi::MapHiEnglish: sx = mmX * 0.0254; sy = -mmY * 0.0254; break;
    case gdi::MapTwips: sx = mmX * 25.4 / 1440; sy = -mmY * 25.4 / 1440; break;
    case gdi::MapIsotropic:
    case gdi::MapAnisotropic:
        sx = state_.viewportExt.width() / state_.windowExt.width();
        sy = state_.viewportExt.height() / state_.windowExt.height();
        if (state_.mapMode == gdi::MapIsotropic) {
            // Both axes take the smaller scale but keep their own direction: 2 and -3 become 2 and
            // -2.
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
    return state_.world * page * deviceToTarget_;
}

QTransform MetafileDevice::LogicalToTarget() const
{
    return PageTransform();
}

// On false the painter keeps its earlier transform, so a caller must not draw.
bool MetafileDevice::ApplyTransform()
{
    const QTransform transform = LogicalToTarget() * base_;
    if (!IsUsableTransform(transform))
        return false;
    painter_.setWorldTransform(transform);
    return true;
}

bool MetafileDevice::Flipped() const
{
    // Mirroring one axis makes the determinant negative; mirroring both is a half turn and does
    // not count. The painter's own transform is left out.
    return LogicalToTarget().determinant() < 0;
}
