/*
 * Gives each object on the design surface its bounds, zoom, context menu, selection squares and
 * mouse forwarding. Bounds exist twice: as widget pixels at the current zoom and as stored values
 * at zoom 1.0, with storedFrom_ holding the pixels that the stored values answer to. Pixels that
 * differ from storedFrom_ count as a user's or program's change and are converted back, while
 * changes made under rescaling_ leave the stored values alone. Bounds changes then pass through
 * BoundsChanged, which derived kinds extend, to the surface as a change notice. Mouse events go to
 * hook_, which decides what they mean.
 */
#include "objects/TGGraphicControl.h"

#include "objects/DesignSurface.h"
#include "objects/ObjectMouseHook.h"
#include "platform/system/RoundHalfEven.h"
#include "platform/system/ScreenMetrics.h"
#include "platform/widgets/Cursors.h"
#include "platform/widgets/Messages.h"

#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>
#include <utility>

TGGraphicControl::TGGraphicControl(QWidget *parent) : QWidget(parent)
{
    // Mouse events stop at the object instead of also reaching the parent widget. Tracking lets
    // the hook see moves with no button held.
    setAttribute(Qt::WA_NoMousePropagation);
    setMouseTracking(true);
}

TGGraphicControl::~TGGraphicControl()
{
    // Leave no dangling entry in the selection.
    if (DesignSurface *surface = Surface(); surface && surface->IndexOfSelected(this) >= 0)
        surface->RemoveFromSelection(this);
}

DesignSurface *TGGraphicControl::Surface() const
{
    return SurfaceOf(this);
}

ObjectDialogs *TGGraphicControl::Dialogs() const
{
    DesignSurface *surface = Surface();
    return surface ? surface->Dialogs() : nullptr;
}

namespace {

QRect Scaled(const QRect &bounds, float ratio)
{
    // Each of the four values is rounded on its own, so at ratio 0.75 a height of 33 becomes 25
    // wherever the object lies.
    const auto scaled = [ratio](int value) { return RoundHalfEven(static_cast<long double>(value) * ratio); };
    return QRect(scaled(bounds.x()), scaled(bounds.y()), std::max(scaled(bounds.width()), 0),
                 std::max(scaled(bounds.height()), 0));
}

}  // namespace

// The pixels change first, then the stored bounds are taken from them, and only then is
// BoundsChanged told, so that its overrides see both up to date. While loading, the last step is
// left out.
void TGGraphicControl::SetBounds(int left, int top, int width, int height)
{
    setGeometry(left, top, std::max(width, 0), std::max(height, 0));
    KeepStoredBounds();
    if (!loading_)
        BoundsChanged();
}

// Rounding back from pixels loses detail: a width of 33 at zoom 0.1 shows as 3 and would return as
// 30. The kept value is therefore used as long as the pixels have not moved.
QRect TGGraphicControl::StoredBounds() const
{
    const QRect now = geometry();
    if (rescaling_ || now == storedFrom_)
        return storedBounds_;
    if (objectZoom_ == 1.0f)
        return now;
    // Only a side the pixels moved is taken back from the zoom; the others keep their value.
    const float toFull = float(1.0L / objectZoom_);
    // At zoom 0.25 a stored left of 101 and width of 81 show as 25 and 20. Dragging the left to 30
    // stores 120, while the width stays 81 rather than becoming 80.
    const auto side = [toFull](int stored, int seen, int pixels) {
        return pixels == seen ? stored : RoundHalfEven(static_cast<long double>(pixels) * toFull);
    };
    return QRect(side(storedBounds_.x(), storedFrom_.x(), now.x()), side(storedBounds_.y(), storedFrom_.y(), now.y()),
                 std::max(side(storedBounds_.width(), storedFrom_.width(), now.width()), 0),
                 std::max(side(storedBounds_.height(), storedFrom_.height(), now.height()), 0));
}

void TGGraphicControl::KeepStoredBounds()
{
    if (rescaling_)
        return;
    // Read before storedFrom_ is overwritten, since StoredBounds compares the pixels with the old
    // value to find the sides that moved.
    storedBounds_ = StoredBounds();
    storedFrom_ = geometry();
}

void TGGraphicControl::SetStoredBounds(const QRect &stored)
{
    storedBounds_ = QRect(stored.topLeft(), QSize(std::max(stored.width(), 0), std::max(stored.height(), 0)));
    // Forgets the pixels remembered for the previous zoom, which belong to the old bounds.
    leftZoom_ = 0.0f;
    // An object that fits itself inside BoundsChanged then alters its pixels but not the bounds
    // just given. The previous value is put back at the end, so such sections can be nested.
    const bool wasRescaling = std::exchange(rescaling_, true);
    setGeometry(Scaled(storedBounds_, objectZoom_));
    if (!loading_)
        BoundsChanged();
    storedFrom_ = geometry();
    rescaling_ = wasRescaling;
}

// Declares the zoom the present pixels are already at, without moving them: a width of 50 assigned
// 0.5 stores 100. SetObjectZoom instead keeps the stored bounds and changes the pixels.
void TGGraphicControl::AssignObjectZoom(float factor)
{
    if (factor == objectZoom_)
        return;
    objectZoom_ = factor;
    storedBounds_ = factor == 1.0f ? geometry() : Scaled(geometry(), float(1.0L / factor));
    storedFrom_ = geometry();
    leftZoom_ = 0.0f;
}

void TGGraphicControl::SetObjectZoom(float factor)
{
    if (factor == objectZoom_)
        return;
    // Has to come before the zoom changes, because pixels moved by the user are converted with the
    // old factor.
    KeepStoredBounds();
    // Returning to the zoom just left, with nothing stored in between, brings back the exact
    // pixels, including any fitting done there. Going from 1.0 to 0.5 and back is exact; after a
    // move at 0.5 the bounds are scaled afresh.
    const bool back = factor == leftZoom_ && storedBounds_ == leftStored_;
    const QRect pixels = back ? leftPixels_ : Scaled(storedBounds_, factor);
    // Replaced only after the pixels to restore have been picked out above.
    leftZoom_ = objectZoom_;
    leftStored_ = storedBounds_;
    leftPixels_ = geometry();
    // An object that fits itself to its contents at the new zoom changes its pixels, never
    // what it stores.
    const bool wasRescaling = std::exchange(rescaling_, true);
    setGeometry(pixels);
    // Set before BoundsChanged, so that an override which measures its contents does so at the new
    // zoom.
    objectZoom_ = factor;
    BoundsChanged();
    storedFrom_ = geometry();
    rescaling_ = wasRescaling;
}

// While an active guard lives, resizing changes pixels only. An inactive one does nothing, so a
// caller can create it unconditionally and pass its condition.
TGGraphicControl::PixelsOnly::PixelsOnly(TGGraphicControl &object, bool active)
    : object_(object), active_(active), wasRescaling_(object.rescaling_)
{
    if (!active_)
        return;
    // Saves pending changes first; once rescaling_ is set, KeepStoredBounds returns without doing
    // anything.
    object_.KeepStoredBounds();
    object_.rescaling_ = true;
}

TGGraphicControl::PixelsOnly::~PixelsOnly()
{
    if (!active_)
        return;
    // Makes the fitted pixels the ones the stored bounds answer to; otherwise the next reading
    // would take the fit for a user's change.
    object_.storedFrom_ = object_.geometry();
    object_.rescaling_ = wasRescaling_;
}

void TGGraphicControl::BoundsChanged()
{
    // A notice below may lead to another bounds change, which must not start a second round of
    // notices.
    if (inBoundsChanged_)
        return;
    inBoundsChanged_ = true;
    const std::array<int, 4> current{Left(), Top(), Left() + Width(), Top() + Height()};
    // Four zeros mean that nothing has been recorded yet: the first call adopts the current edges
    // and reports no change.
    if (lastBounds_ == std::array<int, 4>{})
        lastBounds_ = current;
    if (lastBounds_ != current) {
        NotifyChanged();
        lastBounds_ = current;
        if (DesignSurface *surface = Surface())
            surface->PostFitSelection();
    }
    inBoundsChanged_ = false;
}

void TGGraphicControl::NotifyChanged()
{
    DesignSurface *surface = Surface();
    // Printing can settle an object's bounds, as a text label does before it is recorded, and that
    // must not count as an edit.
    if (surface && !surface->IsPrinting())
        surface->DoLabelChanged();
}

void TGGraphicControl::SetLocked(bool locked)
{
    if (locked == locked_)
        return;
    locked_ = locked;
    // While loading, the value is stored without touching the menu or reporting an edit.
    if (loading_)
        return;
    if (lockedItem_)
        lockedItem_->setChecked(locked_);
    NotifyChanged();
}

void TGGraphicControl::SetUnselectable(bool unselectable)
{
    if (unselectable == unselectable_)
        return;
    unselectable_ = unselectable;
    if (loading_)
        return;
    NotifyChanged();
    // An object that cannot be selected must not stay selected. Clearing the property does not
    // select it again.
    if (unselectable_)
        if (DesignSurface *surface = Surface())
            surface->RemoveFromSelection(this);
}

void TGGraphicControl::BuildObjectMenu(QMenu &menu)
{
    connect(menu.addAction(tr("Bring To Front")), &QAction::triggered, this, [this]() {
        NotifyChanged();
        if (DesignSurface *surface = Surface())
            surface->BringObjectToFront(this);
    });
    connect(menu.addAction(tr("Send To Back")), &QAction::triggered, this, [this]() {
        NotifyChanged();
        if (DesignSurface *surface = Surface()) {
            surface->SendObjectToBack(this);
            surface->ClearSelection();
        }
    });
    // The notice goes out before the surface acts, because after a cut or a delete this object may
    // no longer be there to send it.
    connect(menu.addAction(tr("Cut")), &QAction::triggered, this, [this]() {
        NotifyChanged();
        if (DesignSurface *surface = Surface())
            surface->ObjectClipboardAction(this, TClipboardAction::caCut);
    });
    // Copying leaves the document as it is, so no notice is sent.
    connect(menu.addAction(tr("Copy")), &QAction::triggered, this, [this]() {
        if (DesignSurface *surface = Surface())
            surface->ObjectClipboardAction(this, TClipboardAction::caCopy);
    });
    connect(menu.addAction(tr("Delete")), &QAction::triggered, this, [this]() {
        NotifyChanged();
        if (DesignSurface *surface = Surface())
            surface->ObjectClipboardAction(this, TClipboardAction::caDelete);
    });
    connect(menu.addAction(tr("Clone")), &QAction::triggered, this, &TGGraphicControl::Clone);
    menu.addSeparator();
    lockedItem_ = menu.addAction(tr("Locked"));
    lockedItem_->setCheckable(true);
    lockedItem_->setChecked(locked_);
    connect(lockedItem_, &QAction::triggered, this, [this]() {
        locked_ = !locked_;
        lockedItem_->setChecked(locked_);
        NotifyChanged();
    });
    // This command can only set the property; it carries no tick and does not toggle like the one
    // above.
    connect(menu.addAction(tr("Unselectable")), &QAction::triggered, this, [this]() {
        unselectable_ = true;
        NotifyChanged();
        if (DesignSurface *surface = Surface())
            surface->RemoveFromSelection(this);
    });
    menu.addSeparator();
    connect(menu.addAction(tr("Center Vertically")), &QAction::triggered, this, &TGGraphicControl::CenterVertically);
    connect(menu.addAction(tr("Center Horizontally")), &QAction::triggered, this, &TGGraphicControl::CenterHorizontally);
}

void TGGraphicControl::PopupObjectMenu(const QPoint &globalPosition)
{
    // Built on first use and then kept, so whatever BuildObjectMenu decides from the object's
    // state stays decided. Anything that can change later has to be refreshed in UpdateMenuChecks,
    // which runs before each showing.
    if (!objectMenu_) {
        objectMenu_ = new QMenu(this);
        BuildObjectMenu(*objectMenu_);
    }
    UpdateMenuChecks();
    objectMenu_->popup(globalPosition);
}

// Does nothing by default, so a font can be offered to any object and kinds without text ignore
// it.
void TGGraphicControl::SetObjectFont(const StoredFont &) {}

// A kind that does not override this leaves nothing on paper.
void TGGraphicControl::PrintOnReport(TBaseReport &, double, double) {}

InchBounds TGGraphicControl::InchRect(double x, double y) const
{
    const double pixelsPerInch = ScreenPixelsPerInch();
    // The result is left, top, right and bottom, not a size. At 96 pixels per inch a left of 48
    // and a width of 96 with an x offset of 1 run from 1.5 to 2.5.
    return {Left() / pixelsPerInch + x, Top() / pixelsPerInch + y, (Left() + Width()) / pixelsPerInch + x,
            (Top() + Height()) / pixelsPerInch + y};
}

void TGGraphicControl::Clone()
{
    DesignSurface *surface = Surface();
    if (!surface)
        return;
    TGGraphicControl *copy = surface->CloneObject(this);
    ProcessMessages();
    if (!copy)
        return;
    // Placed 25 pixels lower so that the copy does not cover the original exactly.
    copy->SetTop(Top() + 25);
    surface->BringObjectToFront(copy);
    // The selection passes to the copy only if the original was selected; otherwise it stays as it
    // was.
    if (surface->IndexOfSelected(this) >= 0) {
        surface->RemoveFromSelection(this);
        surface->AddToSelection(copy);
    }
    surface->HookAllObjects();
    NotifyChanged();
}

void TGGraphicControl::CenterVertically()
{
    DesignSurface *surface = Surface();
    if (!surface)
        return;
    // Both halves are whole numbers: on a surface 480 high an object of 33 gets top 240 - 16 =
    // 224.
    SetTop(surface->SurfaceWidget()->height() / 2 - Height() / 2);
    NotifyChanged();
    ProcessMessages();
    surface->SurfaceWidget()->update();
}

void TGGraphicControl::CenterHorizontally()
{
    DesignSurface *surface = Surface();
    if (!surface)
        return;
    SetLeft(surface->SurfaceWidget()->width() / 2 - Width() / 2);
    NotifyChanged();
    ProcessMessages();
    surface->SurfaceWidget()->update();
}

// The origin moves surface coordinates into the painter's own. Paint passes the negated position,
// which puts the object's corner at (0, 0).
void TGGraphicControl::DrawGrabSquares(QPainter &painter, QPoint origin) const
{
    const DesignSurface *surface = Surface();
    if (!surface || surface->IndexOfSelected(this) < 0)
        return;
    const bool single = surface->SelectedCount() == 1;
    const QColor color = ToQColor(single ? surface->SelectionColor() : surface->SecondarySelectionColor());
    // An object dragged partly past the envelope's edge shows only in part: the squares
    // surround that part, where the user sees it.
    QRect shown = geometry() & parentWidget()->rect();
    // An object wholly outside the surface has no visible part, so its full bounds are used
    // instead.
    if (shown.isEmpty())
        shown = geometry();
    // The frame reaches two pixels past each edge. For an object 100 wide drawn at 0, the left
    // squares cover -2 to 2 and the right ones 97 to 101, so a painter on the object itself shows
    // three pixels of each.
    const int left = origin.x() + shown.x() - 2;
    const int top = origin.y() + shown.y() - 2;
    const int right = origin.x() + shown.x() + shown.width() + 2;
    const int bottom = origin.y() + shown.y() + shown.height() + 2;
    auto square = [&](int x1, int y1) { painter.fillRect(QRect(x1, y1, 5, 5), color); };
    square(left, top);
    square(right - 5, top);
    square(right - 5, bottom - 5);
    square(left, bottom - 5);
    // A single selected object also gets squares at the middle of its sides, eight in total; in a
    // group each has the four corners.
    if (single) {
        const int mx = left + (right - left) / 2;
        const int my = top + (bottom - top) / 2;
        square(mx - 2, top);
        square(mx - 2, bottom - 5);
        square(left, my - 2);
        square(right - 5, my - 2);
    }
}

void TGGraphicControl::Paint(QPainter &painter)
{
    // Derived kinds draw their content first and call this afterwards, or the content would cover
    // the squares.
    DrawGrabSquares(painter, -pos());
}

void TGGraphicControl::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    Paint(painter);
}

void TGGraphicControl::mousePressEvent(QMouseEvent *event)
{
    // Accepted even without a hook, so an object that has none simply absorbs the click.
    event->accept();
    if (hook_)
        hook_->ObjectMouseDown(this, event->button(), event->modifiers(), event->position().toPoint().x(),
                               event->position().toPoint().y());
}

void TGGraphicControl::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
    // Passes the buttons being held, since Qt reports no single button for a move.
    if (hook_)
        hook_->ObjectMouseMove(this, event->buttons(), event->modifiers(), event->position().toPoint().x(),
                               event->position().toPoint().y());
}

void TGGraphicControl::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    if (hook_)
        hook_->ObjectMouseUp(this, event->button(), event->modifiers(), event->position().toPoint().x(),
                             event->position().toPoint().y());
}

void TGGraphicControl::mouseDoubleClickEvent(QMouseEvent *event)
{
    event->accept();
    if (!hook_)
        return;
    const QPoint at = event->position().toPoint();
    hook_->ObjectDblClick(this, at.x(), at.y());
    // Qt sends a double click in place of the second press, so the hook is given that press as
    // well and the release that follows has its counterpart.
    hook_->ObjectMouseDown(this, event->button(), event->modifiers(), at.x(), at.y());
}

void TGGraphicControl::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    if (DesignSurface *surface = Surface())
        SetScreenCursor(surface->IsPointing() ? ScreenCursor::Default : ScreenCursor::Drag);
}
