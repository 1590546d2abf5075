/*
 * Turns mouse input on the panel, its objects and its selection frame into selecting, creating and
 * opening menus. Object events are shifted into panel pixels and, unless they select an object,
 * end in the Surface methods, as the frame's moves and releases do. A left press there starts a
 * rubber band or a creation rectangle, moves stretch dragRect_, and the release selects what the
 * band touches or hands the rectangle to DropObject. The shared gesture_ decides what a move or
 * release means, so one that arrives without a matching press changes no selection and creates
 * nothing.
 */
#include "surface/TGBasePanel.h"

#include "objects/TGGraphicControl.h"
#include "platform/widgets/Cursors.h"
#include "platform/widgets/Messages.h"
#include "surface/DragFrameOverlay.h"
#include "surface/TGHandle.h"

#include <QGuiApplication>
#include <QMouseEvent>

namespace {

bool ShiftDown()
{
    return QGuiApplication::keyboardModifiers() & Qt::ShiftModifier;
}

}  // namespace

// Without Shift the touched objects replace the selection; with Shift they are toggled against it.
// A click without a drag gives an empty rectangle that touches nothing, so it clears the
// selection, or with Shift puts the old one back.
void TGBasePanel::SelectObjectsInRect(const GdiRect &rect)
{
    const bool shift = ShiftDown();
    // Read before ClearSelection, which would leave nothing to toggle against.
    QList<TGGraphicControl *> list = shift ? Selected() : QList<TGGraphicControl *>();
    frame_->ClearSelection();
    const QList<TGGraphicControl *> objects = Objects();
    const bool empty = rect.right <= rect.left || rect.bottom <= rect.top;
    for (auto it = objects.rbegin(); it != objects.rend() && !empty; ++it) {
        TGGraphicControl *object = *it;
        // Sharing an edge is not touching: an object at 10 with width 20 ends at 30, so a band
        // starting at 30 misses it and one starting at 29 takes it.
        const bool touches = object->Width() > 0 && object->Height() > 0 && object->Left() < rect.right
                          && object->Left() + object->Width() > rect.left && object->Top() < rect.bottom
                          && object->Top() + object->Height() > rect.top;
        if (!touches)
            continue;
        if (shift && list.contains(object))
            list.removeAll(object);
        else
            list.append(object);
    }
    for (TGGraphicControl *object : list)
        frame_->AddToSelection(object);
}

void TGBasePanel::SurfaceMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers, int x, int y)
{
    // Both corners start at the press point; moves change just right and bottom, so the press
    // corner stays put and the rectangle may be inverted until the release.
    dragRect_ = {x, y, x, y};
    if (button == Qt::LeftButton) {
        BeginGesture(pointing_ ? PanelGesture::RubberBand : PanelGesture::Creating);
        SetScreenCursor(ScreenCursor::HandPoint);
    } else {
        PopupPanelMenu(mapToGlobal(QPoint(x, y)));
    }
}

void TGBasePanel::SurfaceMouseMove(Qt::MouseButtons, Qt::KeyboardModifiers, int x, int y)
{
    switch (gesture_) {
    case PanelGesture::RubberBand:
    case PanelGesture::Creating:
        SetScreenCursor(ScreenCursor::HandPoint);
        // Drawing the old rectangle again takes it off the screen, so this has to come before the
        // corner changes.
        DrawDragFrame(dragRect_.Normalized());
        dragRect_.right = x;
        dragRect_.bottom = y;
        DrawDragFrame(dragRect_.Normalized());
        break;
    case PanelGesture::Idle:
    case PanelGesture::FrameMove:
    case PanelGesture::FrameResize:
    case PanelGesture::Nudge:
        break;
    }
}

void TGBasePanel::SurfaceMouseUp(Qt::MouseButton, Qt::KeyboardModifiers, int x, int y)
{
    switch (gesture_) {
    case PanelGesture::RubberBand:
        // This also ends the gesture, so selecting or dropping runs with the panel idle again.
        FinishDragRect(x, y);
        SelectObjectsInRect(dragRect_);
        frame_->update();
        break;
    case PanelGesture::Creating:
        FinishDragRect(x, y);
        DropObject(dragRect_);
        if (DroppedObjectEvent) {
            // The handler gets a copy, so whatever it changes does not reach dragRect_.
            GdiRect dropped = dragRect_;
            DroppedObjectEvent(dropped);
        }
        break;
    case PanelGesture::Idle:
    case PanelGesture::FrameMove:
    case PanelGesture::FrameResize:
    case PanelGesture::Nudge:
        break;
    }
    if (pointing_)
        SetScreenCursor(ScreenCursor::Default);
}

// Puts an inverted rectangle the right way round. Pressed at 100 and dragged left to 40, right is
// 40 and left 100; afterwards left is 40, the release point, and right is 100. On an axis that
// isn't inverted, the corner from the last move stands.
void TGBasePanel::FinishDragRect(int x, int y)
{
    if (dragRect_.right < dragRect_.left) {
        dragRect_.right = dragRect_.left;
        dragRect_.left = x;
    }
    if (dragRect_.bottom < dragRect_.top) {
        dragRect_.bottom = dragRect_.top;
        dragRect_.top = y;
    }
    overlay_->EraseWithin(dragRect_.Normalized());
    update(dragRect_.Normalized().ToQRect().adjusted(0, 0, 1, 1));
    EndGesture();
}

void TGBasePanel::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    const QPoint at = event->position().toPoint();
    SurfaceMouseDown(event->button(), event->modifiers(), at.x(), at.y());
}

void TGBasePanel::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
    const QPoint at = event->position().toPoint();
    SurfaceMouseMove(event->buttons(), event->modifiers(), at.x(), at.y());
}

void TGBasePanel::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    const QPoint at = event->position().toPoint();
    SurfaceMouseUp(event->button(), event->modifiers(), at.x(), at.y());
}

// Qt sends this event in place of the second press, so it has to start a gesture as well, or the
// release that follows would find none.
void TGBasePanel::mouseDoubleClickEvent(QMouseEvent *event)
{
    event->accept();
    if (OnDblClick)
        OnDblClick();
    const QPoint at = event->position().toPoint();
    SurfaceMouseDown(event->button(), event->modifiers(), at.x(), at.y());
}

void TGBasePanel::ObjectMouseDown(TGGraphicControl *sender, Qt::MouseButton button, Qt::KeyboardModifiers shift,
                                  int x, int y)
{
    if (!pointing_ || sender->Unselectable()) {
        // In creation mode, or over an unselectable object, the press counts as one on the bare
        // panel: (5, 7) on an object at (100, 50) becomes (105, 57).
        SurfaceMouseDown(button, shift, x + sender->Left(), y + sender->Top());
        return;
    }
    if (!(shift & Qt::ShiftModifier))
        frame_->ClearSelection();
    // While the left button is held, this also lets the frame grab the mouse, so a drag that began
    // on the object goes on in the frame. An object that is already selected stays selected, with
    // or without Shift.
    frame_->AddToSelection(sender);
    frame_->update();
    if (frame_->SelectedCount() == 1 && button == Qt::RightButton)
        sender->PopupObjectMenu(sender->mapToGlobal(QPoint(x, y)));
}

void TGBasePanel::ObjectMouseMove(TGGraphicControl *sender, Qt::MouseButtons buttons, Qt::KeyboardModifiers shift,
                                  int x, int y)
{
    if (pointing_)
        SetScreenCursor(ScreenCursor::HandPoint);
    SurfaceMouseMove(buttons, shift, x + sender->Left(), y + sender->Top());
}

void TGBasePanel::ObjectMouseUp(TGGraphicControl *sender, Qt::MouseButton button, Qt::KeyboardModifiers shift,
                                int x, int y)
{
    SurfaceMouseUp(button, shift, x + sender->Left(), y + sender->Top());
}

void TGBasePanel::ObjectDblClick(TGGraphicControl *sender, int x, int y)
{
    sender->PopupObjectMenu(sender->mapToGlobal(QPoint(x, y)));
    // Keeps the presses of the double-click from going on as a drag of the frame.
    frame_->CancelDrag();
}

// Shift-clicking inside the frame deselects the selected objects under the pointer. The selection
// is emptied and rebuilt from the rest, which also shrinks the frame to fit them; if none remain,
// the frame stays hidden.
void TGBasePanel::FrameMouseDown(Qt::MouseButton, Qt::KeyboardModifiers shift, int x, int y)
{
    if (!(shift & Qt::ShiftModifier))
        return;
    QList<TGGraphicControl *> list = Selected();
    frame_->ClearSelection();
    ProcessMessages();
    // Shift is read afresh because pending events have just been processed and it may have been
    // let go; then the whole selection comes back.
    if (ShiftDown())
        list.removeIf([&](TGGraphicControl *object) {
            return QRect(object->Left(), object->Top(), object->Width(), object->Height()).contains(x, y);
        });
    for (TGGraphicControl *object : list)
        frame_->AddToSelection(object);
}

void TGBasePanel::FrameMouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, int x, int y)
{
    SurfaceMouseMove(buttons, shift, x, y);
}

void TGBasePanel::FrameMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y)
{
    SurfaceMouseUp(button, shift, x, y);
}

// The answer is true for a single selection even when the point misses the object and no menu
// opens, so the frame cancels the drag in that case too.
bool TGBasePanel::FrameDblClick(int x, int y)
{
    if (frame_->SelectedCount() > 1)
        return false;
    if (TGGraphicControl *object = frame_->ObjectAtPoint(QPoint(x, y)))
        object->PopupObjectMenu(mapToGlobal(QPoint(x, y)));
    return true;
}
