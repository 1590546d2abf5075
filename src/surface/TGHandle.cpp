/*
 * Drives the selection frame: a widget laid over the selected objects that moves or resizes them
 * by mouse or arrow keys. A press or hover picks the grab zone, moves draw just a dotted outline
 * on the panel, and the release works out the new bounds and passes them to SetFrameBounds, which
 * changes the objects. Arrow keys work the same way through nudgeRect_, applied when a key is let
 * go. The current gesture is kept by the panel, so frame and panel agree on who owns the mouse.
 * Mouse points here are in frame pixels and gain the frame's position before they go to the panel.
 */
#include "surface/TGHandle.h"

#include "objects/TGGraphicControl.h"
#include "platform/widgets/Cursors.h"
#include "platform/widgets/Messages.h"
#include "platform/system/Tick.h"
#include "surface/TGBasePanel.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>

namespace {

// Lower limit for the dragged frame's width and height, margins included, not for the object
// inside.
constexpr int kMinimumSize = 5;
constexpr std::uint32_t kDragDelayMs = 10;
constexpr std::uint32_t kClickMs = 150;

bool IsArrow(int key)
{
    return key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
}

}  // namespace

// Starts hidden and disabled, the state that goes with an empty selection. Mouse tracking brings
// moves without a held button, which Hover needs to pick the zone and its cursor before a press.
TGHandle::TGHandle(TGBasePanel *panel) : QWidget(panel), panel_(panel)
{
    setObjectName(QStringLiteral("SelectionFrame"));
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    resize(24, 24);
    hide();
    setEnabled(false);
}

// Moves the frame and leaves the objects where they are, unlike SetFrameBounds.
void TGHandle::MoveFrameOnly(int left, int top, int width, int height)
{
    setGeometry(left, top, std::max(width, 0), std::max(height, 0));
}

// The frame needs the focus for arrow keys to reach its keyPressEvent.
void TGHandle::TakeFocus()
{
    if (isVisible() && isEnabled())
        setFocus(Qt::OtherFocusReason);
}

void TGHandle::Capture()
{
    // Only a press that is still held carries on as a drag; a capture taken without one
    // would swallow the next click elsewhere on the panel.
    if (isVisible() && window()->isVisible() && (QGuiApplication::mouseButtons() & Qt::LeftButton))
        grabMouse();
}

// The check keeps the frame from ending a grab that another widget holds.
void TGHandle::ReleaseCapture()
{
    if (QWidget::mouseGrabber() == this)
        releaseMouse();
}

// An unselectable object changes nothing at all; a null or already selected one just restarts the
// press time that mouseMoveEvent and mouseReleaseEvent measure from.
void TGHandle::AddToSelection(TGGraphicControl *object)
{
    if (object && object->Unselectable())
        return;
    mouseDownTick_ = MillisecondTick();
    if (!object || IndexOfSelected(object) >= 0)
        return;
    SetScreenCursor(ScreenCursor::HandGrab);
    if (selected_.isEmpty()) {
        outline_ = {};
        setEnabled(true);
        show();
        // The frame leaves 2 pixels before the object and 3 after it: an object at 10 with width
        // 20 gets a frame at 8 with width 25.
        MoveFrameOnly(object->Left() - 2, object->Top() - 2, object->Width() + 5, object->Height() + 5);
    } else {
        const int left = std::min(x(), object->Left() - 2);
        const int top = std::min(y(), object->Top() - 2);
        // Taking 3 off the frame's far side gives back the objects' right edge, here 8 + 25 - 3 =
        // 30. Adding an object at 50 with width 10 moves it to 60, and the frame becomes 60 - 8 +
        // 3 = 55 wide.
        const int right = std::max(x() + width() - 3, object->Left() + object->Width());
        const int bottom = std::max(y() + height() - 3, object->Top() + object->Height());
        MoveFrameOnly(left, top, right - left + 3, bottom - top + 3);
    }
    selected_.append(object);
    grabZone_ = GrabZone::Move;
    // The frame goes above the objects first and the overlay above the frame after it; the other
    // way round, the frame would cover the drag frames.
    raise();
    panel_->RaiseOverlay();
    Capture();
    TakeFocus();
    update();
}

// Fits the frame around the selected objects that still exist. A margin of 3 gives the same size
// as AddToSelection, 25 for an object 20 wide, and 4 gives one pixel more. If no live object is
// left, the frame keeps its bounds.
void TGHandle::FitWithMargins(int extraRight)
{
    int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
    for (const auto &object : selected_) {
        if (!object)
            continue;
        left = std::min(left, object->Left());
        top = std::min(top, object->Top());
        right = std::max(right, object->Left() + object->Width());
        bottom = std::max(bottom, object->Top() + object->Height());
    }
    if (left == INT_MAX)
        return;
    MoveFrameOnly(left - 2, top - 2, right - left + 2 + extraRight, bottom - top + 2 + extraRight);
}

void TGHandle::RemoveFromSelection(TGGraphicControl *object)
{
    const int index = IndexOfSelected(object);
    if (index < 0)
        return;
    selected_.removeAt(index);
    // Entries whose object is gone are dropped too, so that they can't keep an otherwise empty
    // frame on screen.
    selected_.removeAll(nullptr);
    if (!selected_.isEmpty()) {
        FitWithMargins(3);
        update();
    } else {
        ReleaseCapture();
        setEnabled(false);
        hide();
        outline_ = {};
    }
    panel_->update();
}

// Leaves the panel's gesture as it is, so a caller that clears in the middle of a drag has to end
// the drag itself.
void TGHandle::ClearSelection()
{
    selected_.clear();
    ReleaseCapture();
    hide();
    resize(24, 24);
    setEnabled(false);
    outline_ = {};
    panel_->update();
}

int TGHandle::IndexOfSelected(const TGGraphicControl *object) const
{
    if (!object)
        return -1;
    for (int i = 0; i < selected_.size(); ++i)
        if (selected_[i] == object)
            return i;
    return -1;
}

// Can return null for a valid index when that object is gone. SelectedObjects skips such entries,
// so the two may number the objects differently.
TGGraphicControl *TGHandle::SelectedObject(int index) const
{
    if (index < 0 || index >= selected_.size())
        return nullptr;
    return selected_[index];
}

QList<TGGraphicControl *> TGHandle::SelectedObjects() const
{
    QList<TGGraphicControl *> objects;
    for (const auto &object : selected_)
        if (object)
            objects.append(object);
    return objects;
}

// The objects are raised in the order they were selected, so the one selected last ends up on top,
// whatever their stacking was before.
void TGHandle::BringSelectionToFront()
{
    if (selected_.isEmpty())
        return;
    for (TGGraphicControl *object : SelectedObjects())
        object->raise();
    raise();
    panel_->RaiseOverlay();
    TakeFocus();
}

void TGHandle::SendSelectionToBack()
{
    if (selected_.isEmpty())
        return;
    // Lowering one after another puts the object selected last at the very bottom.
    for (TGGraphicControl *object : SelectedObjects())
        object->lower();
    raise();
    panel_->RaiseOverlay();
    TakeFocus();
}

bool TGHandle::PointOnSelection(QPoint point) const
{
    return ObjectAtPoint(point) != nullptr;
}

// Takes a point in panel pixels and allows 2 pixels around each object: one at 10 with width 20
// answers from 8 to 31. Where objects overlap, the one selected first wins, not the topmost.
TGGraphicControl *TGHandle::ObjectAtPoint(QPoint point) const
{
    for (TGGraphicControl *object : SelectedObjects()) {
        const QRect grown(object->Left() - 2, object->Top() - 2, object->Width() + 4, object->Height() + 4);
        if (grown.contains(point))
            return object;
    }
    return nullptr;
}

void TGHandle::FitToSelection()
{
    if (SelectedObjects().isEmpty())
        return;
    raise();
    panel_->RaiseOverlay();
    FitWithMargins(4);
    update();
}

// Gives each unlocked object the same shift and the same change of size as the frame. With the
// frame going from 8 and width 25 to 18 and width 35, an object at 10 with width 20 lands at 20
// with width 30.
void TGHandle::SetFrameBounds(int left, int top, int width, int height)
{
    for (TGGraphicControl *object : SelectedObjects()) {
        if (object->Locked())
            continue;
        object->SetBounds(left + object->Left() - x(), top + object->Top() - y(),
                          width + object->Width() - this->width(), height + object->Height() - this->height());
    }
    // Has to follow the loop, which measures the change against the frame's old position and size.
    MoveFrameOnly(left, top, width, height);
    // Locked objects stay behind; a re-fit brings the frame back around them even when
    // nothing moved at all.
    if (!selected_.isEmpty())
        panel_->PostFitSelection();
}

void TGHandle::SetColor(TColor color)
{
    color_ = color;
    update();
}

void TGHandle::SetSecondaryColor(TColor color)
{
    secondaryColor_ = color;
    update();
}

void TGHandle::SetGridX(int step)
{
    if (step == gridX_)
        return;
    // A step outside 1 to 32 is brought to the nearer end, so 40 becomes 32. A new step takes
    // effect at once, so a SetSnapToGrid(false) that is meant to hold has to come after it.
    gridX_ = std::clamp(step, 1, 32);
    effectiveX_ = gridX_;
    update();
}

void TGHandle::SetGridY(int step)
{
    if (step == gridY_)
        return;
    gridY_ = std::clamp(step, 1, 32);
    effectiveY_ = gridY_;
    update();
}

// An effective step of 1 stands for no snapping, while the chosen step is kept for the next time
// snapping is turned on.
void TGHandle::SetSnapToGrid(bool snap)
{
    effectiveX_ = snap ? gridX_ : 1;
    effectiveY_ = snap ? gridY_ : 1;
}

void TGHandle::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Objects are placed in panel pixels and the painter works in frame pixels; the negated frame
    // position bridges the two.
    for (TGGraphicControl *object : SelectedObjects())
        object->DrawGrabSquares(painter, -pos());
}

// A grabbed mouse can leave the panel, so the point is limited in panel pixels and turned back
// into frame pixels. With the frame at 100 on a panel 500 wide, 450 means 550, is cut to 500 and
// comes back as 400.
QPoint TGHandle::ClampToPanel(QPoint at) const
{
    return QPoint(std::clamp(x() + at.x(), 0, panel_->width()) - x(),
                  std::clamp(y() + at.y(), 0, panel_->height()) - y());
}

// Works from the frame's present bounds, which stay still during a drag, so each call gives the
// full result since the press and rounding doesn't add up.
QRect TGHandle::ComputeDragBounds(int mouseX, int mouseY) const
{
    const int dx = mouseX - dragStart_.x();
    const int dy = mouseY - dragStart_.y();
    const int l = x(), t = y(), w = width(), h = height();
    int left = l, top = t, newWidth = w, newHeight = h;
    switch (grabZone_) {
    case GrabZone::Move:
        left = SnapX(l + dx);
        top = SnapY(t + dy);
        break;
    case GrabZone::TopLeft:
        left = SnapX(l + dx);
        top = SnapY(t + dy);
        // The opposite edge stays in place: with the frame at 100 and width 50, a left edge that
        // lands on 90 gives width 60, and the right edge is still at 150.
        newWidth = w - (left - l);
        newHeight = h - (top - t);
        break;
    case GrabZone::TopRight:
        top = SnapY(t + dy);
        // On the right and bottom sides it is the size that is snapped, not the position of the
        // edge.
        newWidth = SnapX(w + dx) - 1;
        newHeight = h - (top - t);
        break;
    case GrabZone::BottomLeft:
        left = SnapX(l + dx);
        newWidth = w - (left - l);
        newHeight = SnapY(h + dy) - 1;
        break;
    case GrabZone::BottomRight:
        newWidth = SnapX(w + dx) - 1;
        newHeight = SnapY(h + dy) - 1;
        break;
    case GrabZone::Top:
        top = SnapY(t + dy);
        newHeight = h - (top - t);
        break;
    case GrabZone::Left:
        left = SnapX(l + dx);
        newWidth = w - (left - l);
        break;
    case GrabZone::Bottom:
        newHeight = SnapY(h + dy) - 1;
        break;
    case GrabZone::Right:
        newWidth = SnapX(w + dx) - 1;
        break;
    }
    return QRect(left, top, std::max(newWidth, kMinimumSize), std::max(newHeight, kMinimumSize));
}

// Erases the outline drawn last, then draws a new one if asked. Drawing a rectangle twice removes
// it, so outline_ has to hold exactly what is on the screen; four zeros mean that nothing is.
void TGHandle::DrawDragOutline(bool draw, int mouseX, int mouseY)
{
    if (outline_ != std::array<int, 4>{}) {
        panel_->DrawDragFrame({outline_[0], outline_[1], outline_[2], outline_[3]});
        outline_ = {};
    }
    if (!draw)
        return;
    const QRect bounds = ComputeDragBounds(mouseX, mouseY);
    // Takes the frame's margins off, so the outline follows the object's edges: bounds at 8 with
    // width 25 give 10 to 30.
    outline_ = {bounds.x() + 2, bounds.y() + 2, bounds.x() + bounds.width() - 3, bounds.y() + bounds.height() - 3};
    panel_->DrawDragFrame({outline_[0], outline_[1], outline_[2], outline_[3]});
}

// Resizing is offered for a single object; several can just be moved as a group. Over a resize
// zone the cursor is set as well, and mouseMoveEvent calls this during a drag for that effect
// alone.
GrabZone TGHandle::ZoneAt(int mx, int my) const
{
    if (SelectedObjects().size() != 1)
        return GrabZone::Move;
    const int w = width(), h = height();
    GrabZone zone = GrabZone::Move;
    ScreenCursor cursor = CurrentScreenCursor();
    auto test = [&](bool hit, GrabZone found, ScreenCursor shape) {
        if (hit) {
            zone = found;
            cursor = shape;
        }
    };
    // A later hit replaces an earlier one, which matters on small frames where zones overlap: in
    // the middle of a 10 by 10 frame every test hits, and Right wins.
    test(std::abs(mx) < 8 && std::abs(my) < 8, GrabZone::TopLeft, ScreenCursor::SizeNWSE);
    test(std::abs(mx - w) < 8 && std::abs(my - h) < 8, GrabZone::BottomRight, ScreenCursor::SizeNWSE);
    test(std::abs(mx - w) < 8 && std::abs(my) < 8, GrabZone::TopRight, ScreenCursor::SizeNESW);
    test(std::abs(mx) < 8 && std::abs(my - h) < 8, GrabZone::BottomLeft, ScreenCursor::SizeNESW);
    test(std::fabs(mx - w * 0.5) < 6 && std::abs(my) < 8, GrabZone::Top, ScreenCursor::SizeNS);
    test(std::fabs(mx - w * 0.5) < 6 && std::abs(my - h) < 8, GrabZone::Bottom, ScreenCursor::SizeNS);
    test(std::fabs(my - h * 0.5) < 6 && std::abs(mx) < 8, GrabZone::Left, ScreenCursor::SizeWE);
    test(std::fabs(my - h * 0.5) < 6 && std::abs(mx - w) < 8, GrabZone::Right, ScreenCursor::SizeWE);
    if (zone != GrabZone::Move)
        SetScreenCursor(cursor);
    return zone;
}

void TGHandle::ForwardMouse(bool press, Qt::MouseButton button, QPoint at)
{
    const QPoint panelPoint = at + pos();
    if (press)
        panel_->SurfaceMouseDown(button, Qt::NoModifier, panelPoint.x(), panelPoint.y());
    else
        panel_->SurfaceMouseUp(button, Qt::NoModifier, panelPoint.x(), panelPoint.y());
}

bool TGHandle::Dragging() const
{
    return panel_->Gesture() == PanelGesture::FrameMove || panel_->Gesture() == PanelGesture::FrameResize;
}

bool TGHandle::Nudging() const
{
    return panel_->Gesture() == PanelGesture::Nudge;
}

// The zone found by the last Hover, or Move after a selection, decides between moving and
// resizing. The start point can stay in frame pixels because the frame holds still until the drag
// is applied.
void TGHandle::StartDrag(QPoint at)
{
    dragStart_ = at;
    panel_->BeginGesture(grabZone_ == GrabZone::Move ? PanelGesture::FrameMove : PanelGesture::FrameResize);
    // Any outline left from a drag that another press cut short went with its gesture.
    outline_ = {};
}

// Takes the outline off and ends the gesture without applying it, so objects and frame stay where
// they were.
void TGHandle::CancelDrag()
{
    if (!Dragging())
        return;
    DrawDragOutline(false, 0, 0);
    panel_->EndGesture();
}

void TGHandle::Hover(QPoint at)
{
    ReleaseCapture();
    SetScreenCursor(ScreenCursor::HandGrab);
    grabZone_ = ZoneAt(at.x(), at.y());
}

void TGHandle::PressAt(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint at)
{
    mouseDownTick_ = MillisecondTick();
    if (panel_->Pointing() && button == Qt::LeftButton) {
        // The drag starts before the panel handles the press, because a Shift press rebuilds the
        // selection there and resets the grab zone to Move.
        StartDrag(at);
        panel_->FrameMouseDown(button, shift, at.x() + x(), at.y() + y());
        return;
    }
    if (button == Qt::RightButton) {
        const QPoint panelPoint = at + pos();
        const QPoint global = mapToGlobal(at);
        // The object's own menu needs a single selected object under the pointer; otherwise the
        // right button opens the panel's menu.
        if (PointOnSelection(panelPoint) && SelectedObjects().size() == 1)
            SelectedObjects().first()->PopupObjectMenu(global);
        else
            panel_->PopupPanelMenu(global);
        return;
    }
    SetScreenCursor(ScreenCursor::Default);
    // What remains, such as a left press in creation mode, is handled as a press on the bare
    // panel, so an object can be drawn on top of the selection.
    ForwardMouse(true, button, at);
}

void TGHandle::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    PressAt(event->button(), event->modifiers(), event->position().toPoint());
}

void TGHandle::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
    QPoint at = event->position().toPoint();
    const bool leftHeld = event->buttons() & Qt::LeftButton;
    if (!panel_->Pointing()) {
        SetScreenCursor(ScreenCursor::Drag);
    } else {
        switch (panel_->Gesture()) {
        // A press on an object selects it and hands the mouse to the frame while the panel is
        // still idle. The drag then starts here, at the current point, on the first move more than
        // 10 ms after the selection.
        case PanelGesture::Idle:
            if (!leftHeld)
                Hover(at);
            else if (mouseDownTick_ > 0 && MillisecondTick() - mouseDownTick_ > kDragDelayMs)
                StartDrag(at);
            break;
        case PanelGesture::FrameMove:
        case PanelGesture::FrameResize:
            if (!leftHeld)
                ReleaseCapture();
            // Called for the cursor; the result is dropped, so the zone taken at the press stays
            // in force for the whole drag.
            ZoneAt(at.x(), at.y());
            at = ClampToPanel(at);
            DrawDragOutline(true, at.x(), at.y());
            break;
        case PanelGesture::RubberBand:
        case PanelGesture::Creating:
        case PanelGesture::Nudge:
            if (!leftHeld)
                Hover(at);
            break;
        }
    }
    // The panel gets each move as well, which is how a band or creation rectangle started over the
    // frame keeps growing; during a frame drag it ignores them.
    panel_->FrameMouseMove(event->buttons(), event->modifiers(), at.x() + x(), at.y() + y());
}

void TGHandle::FinishDrag(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint at)
{
    at = ClampToPanel(at);
    // A release at the start point skips the bounds altogether, so a plain click can't snap the
    // objects to the grid.
    if (at != dragStart_) {
        update();
        const QRect bounds = ComputeDragBounds(at.x(), at.y());
        SetFrameBounds(bounds.x(), bounds.y(), bounds.width(), bounds.height());
    }
    DrawDragOutline(false, 0, 0);
    TakeFocus();
    // Ended before the panel hears of the release, which then finds it idle and just sets the
    // cursor.
    panel_->EndGesture();
    SetScreenCursor(ScreenCursor::Default);
    ReleaseCapture();
    panel_->FrameMouseUp(button, shift, at.x() + x(), at.y() + y());
}

void TGHandle::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    const QPoint at = event->position().toPoint();
    // Read before the press time is reset. A release 120 ms after the press counts as a click: the
    // start point is set to the release point, so FinishDrag sees no movement even if the pointer
    // slid a few pixels.
    const bool quickClick = MillisecondTick() - mouseDownTick_ < kClickMs;
    mouseDownTick_ = 0;
    switch (panel_->Gesture()) {
    case PanelGesture::FrameMove:
    case PanelGesture::FrameResize:
        // A quick click never moves anything.
        if (quickClick)
            dragStart_ = at;
        if (event->button() == Qt::LeftButton) {
            FinishDrag(event->button(), event->modifiers(), at);
            break;
        }
        // Another button let go during a drag doesn't apply the move; the gesture stays open.
        [[fallthrough]];
    case PanelGesture::Idle:
    case PanelGesture::RubberBand:
    case PanelGesture::Creating:
    case PanelGesture::Nudge:
        ReleaseCapture();
        ForwardMouse(false, event->button(), at);
        break;
    }
    update();
}

// PressAt starts a drag on a left double-click in pointing mode. With a single selection it is
// cancelled straight away; with several objects it goes on like that of a normal press.
void TGHandle::mouseDoubleClickEvent(QMouseEvent *event)
{
    event->accept();
    const QPoint at = event->position().toPoint();
    const bool tookTheMenu = panel_->FrameDblClick(at.x() + x(), at.y() + y());
    // The second press of a double-click is still a press.
    PressAt(event->button(), event->modifiers(), at);
    if (tookTheMenu)
        CancelDrag();
}

// Changes nudgeRect_ by one pixel, whatever the grid, and leaves the objects alone. Shift with a
// single object moves the right or bottom edge; in other cases the whole rectangle moves. Keys
// other than arrows do nothing.
void TGHandle::NudgeBy(int key, Qt::KeyboardModifiers shift)
{
    GdiRect &r = nudgeRect_;
    const int panelWidth = panel_->width(), panelHeight = panel_->height();
    if ((shift & Qt::ShiftModifier) && SelectedObjects().size() == 1) {
        // Both edges belong to the rectangle, so its width is right - left + 1: from 11 it shrinks
        // to 10 and stops there.
        if (key == Qt::Key_Left && r.right - r.left + 1 > 10)
            --r.right;
        else if (key == Qt::Key_Up && r.bottom - r.top + 1 > 10)
            --r.bottom;
        else if (key == Qt::Key_Right && r.right - r.left + 1 + r.left <= panelWidth)
            ++r.right;
        else if (key == Qt::Key_Down && r.bottom - r.top + 1 + r.top <= panelHeight)
            ++r.bottom;
    } else {
        if (key == Qt::Key_Left && r.left > 0) {
            --r.left;
            --r.right;
        } else if (key == Qt::Key_Up && r.top > 0) {
            --r.top;
            --r.bottom;
        } else if (key == Qt::Key_Right && r.right - r.left + 1 + r.left <= panelWidth) {
            ++r.left;
            ++r.right;
        } else if (key == Qt::Key_Down && r.bottom - r.top + 1 + r.top <= panelHeight) {
            ++r.top;
            ++r.bottom;
        }
    }
}

void TGHandle::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    switch (panel_->Gesture()) {
    case PanelGesture::Idle:
        if (IsArrow(key)) {
            panel_->BeginGesture(PanelGesture::Nudge);
            // Starts from the frame without its margins, which keyReleaseEvent adds back.
            nudgeRect_ = {x() + 2, y() + 2, x() + width() - 3, y() + height() - 3};
            NudgeBy(key, event->modifiers());
        }
        break;
    case PanelGesture::Nudge:
        // Takes the old rectangle off the screen before it changes; the new one is drawn after the
        // panel has handled the key, if the nudge is still on.
        panel_->DrawDragFrame(nudgeRect_);
        NudgeBy(key, event->modifiers());
        break;
    case PanelGesture::RubberBand:
    case PanelGesture::Creating:
    case PanelGesture::FrameMove:
    case PanelGesture::FrameResize:
        // The mouse has the selection; the key only goes on to the panel.
        break;
    }
    panel_->FrameKeyDown(event);
    if (Nudging())
        panel_->DrawDragFrame(nudgeRect_);
    event->accept();
}

void TGHandle::keyReleaseEvent(QKeyEvent *event)
{
    event->accept();
    // A held key repeats its presses only; the move is applied when it is let go.
    if (event->isAutoRepeat())
        return;
    switch (panel_->Gesture()) {
    case PanelGesture::Nudge:
        // Ended before the bounds are applied, so the panel reports the nudge through EndedGesture
        // while the objects move.
        panel_->EndGesture();
        // Puts the margins back: a rectangle from 15 to 35 gives a frame at 13 with width 25. The
        // release of any key gets here, not just that of an arrow.
        SetFrameBounds(nudgeRect_.left - 2, nudgeRect_.top - 2, nudgeRect_.right - nudgeRect_.left + 5,
                       nudgeRect_.bottom - nudgeRect_.top + 5);
        update();
        panel_->RepaintAll();
        break;
    case PanelGesture::Idle:
    case PanelGesture::RubberBand:
    case PanelGesture::Creating:
    case PanelGesture::FrameMove:
    case PanelGesture::FrameResize:
        break;
    }
}

void TGHandle::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    // While dragging, the pointer may leave the frame, and the cursor of the drag should stay.
    if (!Dragging())
        SetScreenCursor(panel_->Pointing() ? ScreenCursor::Default : ScreenCursor::Drag);
}

// On false, Qt passes the Tab key on to keyPressEvent, and from there it reaches the panel.
bool TGHandle::focusNextPrevChild(bool)
{
    // Tab belongs to the panel's key handling, not to focus travel.
    return false;
}
