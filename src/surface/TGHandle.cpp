/*
 * Keeps the ordered selection and a frame widget around it, showing and enabling the frame while
 * something is selected and hiding it when the selection empties. Input events go to the gesture,
 * if one is set, with positions in the frame's own pixels; the gesture answers through
 * SetFrameBounds, which moves the objects and then the frame. The selection holds guarded
 * pointers, so an entry turns null when its object is deleted, and the methods here have to allow
 * for that.
 */
#include "surface/TGHandle.h"

#include "objects/DesignSurface.h"
#include "objects/TGGraphicControl.h"
#include "platform/widgets/Cursors.h"
#include "surface/PanelGesture.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <climits>

// Starts in the state ClearSelection returns to: hidden, disabled and 24 by 24. Mouse tracking
// lets moves arrive with no button held, too.
TGHandle::TGHandle(QWidget *panel) : QWidget(panel)
{
    setObjectName(QStringLiteral("SelectionFrame"));
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    resize(24, 24);
    hide();
    setEnabled(false);
}

// Changes the frame and no object, unlike SetFrameBounds. Negative sizes become 0.
void TGHandle::MoveFrameOnly(int left, int top, int width, int height)
{
    setGeometry(left, top, std::max(width, 0), std::max(height, 0));
}

void TGHandle::RaiseFrame()
{
    raise();
    Q_EMIT Raised();
}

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

void TGHandle::ReleaseCapture()
{
    // Another widget's grab is left alone.
    if (QWidget::mouseGrabber() == this)
        releaseMouse();
}

// The gesture hears of a touch even when the object is null or already selected, but not when it
// is unselectable. Nothing is added twice.
void TGHandle::AddToSelection(TGGraphicControl *object)
{
    if (object && object->Unselectable())
        return;
    if (gesture_)
        gesture_->SelectionTouched();
    if (!object || IndexOfSelected(object) >= 0)
        return;
    SetScreenCursor(ScreenCursor::HandGrab);
    const bool first = selected_.isEmpty();
    if (first) {
        setEnabled(true);
        show();
        // The frame starts 2 pixels before the object and is 5 larger: an object at 10 with width
        // 20 gives a frame at 8 with width 25.
        MoveFrameOnly(object->Left() - 2, object->Top() - 2, object->Width() + 5, object->Height() + 5);
    } else {
        const int left = std::min(x(), object->Left() - 2);
        const int top = std::min(y(), object->Top() - 2);
        // Takes the margin off again to get the objects' edge: 8 + 25 - 3 = 30. Adding an object
        // at 40 with width 10 makes right 50 and the frame width 50 - 8 + 3 = 45.
        const int right = std::max(x() + width() - 3, object->Left() + object->Width());
        const int bottom = std::max(y() + height() - 3, object->Top() + object->Height());
        MoveFrameOnly(left, top, right - left + 3, bottom - top + 3);
    }
    selected_.append(object);
    // Told after the append, so the gesture finds the object in the selection.
    if (gesture_)
        gesture_->ObjectSelected(first);
    RaiseFrame();
    // Capture and TakeFocus both do nothing on a hidden frame, so they come after show().
    Capture();
    TakeFocus();
    update();
}

// Recomputes the frame from the living objects, so it can shrink as well as grow. Despite its
// name, extraRight is added at the bottom too; 3 gives the same frame as AddToSelection.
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
    // No living object was found, so the frame stays where it is.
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
    // Entries of deleted objects go as well; otherwise they would keep an empty frame on show.
    selected_.removeAll(nullptr);
    if (!selected_.isEmpty()) {
        FitWithMargins(3);
        update();
    } else {
        ReleaseCapture();
        setEnabled(false);
        hide();
        if (gesture_)
            gesture_->SelectionEmptied();
    }
    parentWidget()->update();
}

void TGHandle::ClearSelection()
{
    selected_.clear();
    ReleaseCapture();
    hide();
    resize(24, 24);
    setEnabled(false);
    if (gesture_)
        gesture_->SelectionEmptied();
    parentWidget()->update();
}

int TGHandle::IndexOfSelected(const TGGraphicControl *object) const
{
    // Without this a null argument would match the entry of a deleted object.
    if (!object)
        return -1;
    for (int i = 0; i < selected_.size(); ++i)
        if (selected_[i] == object)
            return i;
    return -1;
}

// Null for an index out of range, and also for an entry whose object has been deleted.
TGGraphicControl *TGHandle::SelectedObject(int index) const
{
    if (index < 0 || index >= selected_.size())
        return nullptr;
    return selected_[index];
}

// Leaves out deleted objects, so the list can be shorter than SelectedCount() and its positions
// can differ from SelectedObject's.
QList<TGGraphicControl *> TGHandle::SelectedObjects() const
{
    QList<TGGraphicControl *> objects;
    for (const auto &object : selected_)
        if (object)
            objects.append(object);
    return objects;
}

void TGHandle::BringSelectionToFront()
{
    if (selected_.isEmpty())
        return;
    // Raised in selection order, so the object selected last ends on top, with the frame then
    // raised above it.
    for (TGGraphicControl *object : SelectedObjects())
        object->raise();
    RaiseFrame();
    TakeFocus();
}

void TGHandle::SendSelectionToBack()
{
    if (selected_.isEmpty())
        return;
    // Each object goes beneath the one before, so the object selected last ends lowest.
    for (TGGraphicControl *object : SelectedObjects())
        object->lower();
    RaiseFrame();
    TakeFocus();
}

bool TGHandle::PointOnSelection(QPoint point) const
{
    return ObjectAtPoint(point) != nullptr;
}

// Each object counts with 2 pixels more on every side. Where objects overlap, the one selected
// first wins, not the topmost.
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
    RaiseFrame();
    FitWithMargins(4);
    update();
}

// Every unlocked object gets the same change in pixels, not in proportion. Taking a frame at 8
// with width 25 to 13 with width 35 moves an object from 10 to 15 and widens it from 20 to 30.
void TGHandle::SetFrameBounds(int left, int top, int width, int height)
{
    for (TGGraphicControl *object : SelectedObjects()) {
        if (object->Locked())
            continue;
        object->SetBounds(left + object->Left() - x(), top + object->Top() - y(),
                          width + object->Width() - this->width(), height + object->Height() - this->height());
    }
    // Must follow the loop, which measures the change against the frame's old bounds.
    MoveFrameOnly(left, top, width, height);
    // Locked objects stay behind; a re-fit brings the frame back around them even when
    // nothing moved at all.
    if (DesignSurface *surface = SurfaceOf(this); surface && !selected_.isEmpty())
        surface->PostFitSelection();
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
    // A step of at least 1 keeps SnapX from dividing by zero; 0 becomes 1 and 50 becomes 32.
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

// Off means a step of 1, which leaves values unchanged, while the grid steps are remembered. With
// a step of 8, SnapX turns 19 into 16.
void TGHandle::SetSnapToGrid(bool snap)
{
    effectiveX_ = snap ? gridX_ : 1;
    effectiveY_ = snap ? gridY_ : 1;
}

void TGHandle::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The painter starts at the frame's corner, so -pos() shifts panel coordinates: with the frame
    // at 8, panel pixel 10 is drawn at 2.
    for (TGGraphicControl *object : SelectedObjects())
        object->DrawGrabSquares(painter, -pos());
}

void TGHandle::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    if (gesture_)
        gesture_->FrameMouseDown(event->button(), event->modifiers(), event->position().toPoint());
}

void TGHandle::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
    if (gesture_)
        gesture_->FrameMouseMove(event->buttons(), event->position().toPoint());
}

void TGHandle::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    if (gesture_)
        gesture_->FrameMouseUp(event->button(), event->position().toPoint());
}

void TGHandle::mouseDoubleClickEvent(QMouseEvent *event)
{
    event->accept();
    if (gesture_)
        gesture_->FrameDblClick(event->button(), event->modifiers(), event->position().toPoint());
}

void TGHandle::keyPressEvent(QKeyEvent *event)
{
    if (gesture_)
        gesture_->FrameKeyDown(event);
    // Accepted after the gesture has run, so the key does not go on to the panel as a second key
    // press.
    event->accept();
}

void TGHandle::keyReleaseEvent(QKeyEvent *event)
{
    event->accept();
    if (gesture_)
        gesture_->FrameKeyUp(event);
}

void TGHandle::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    if (gesture_)
        gesture_->FrameMouseLeave();
}

bool TGHandle::focusNextPrevChild(bool)
{
    // Tab belongs to the panel's key handling, not to focus travel.
    return false;
}
