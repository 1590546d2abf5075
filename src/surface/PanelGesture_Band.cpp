/*
 * Runs the rubber band and the creation rectangle, and takes the mouse events of the objects. A
 * press begins the gesture, moves stretch dragRect_, and the release hands it to the panel to
 * select or create with. Object events are shifted by the object's Left and Top, so they can go
 * through the same three surface methods.
 */
#include "surface/PanelGesture.h"

#include "objects/TGGraphicControl.h"
#include "platform/widgets/Cursors.h"
#include "surface/GestureFrame.h"
#include "surface/GestureSubject.h"

void PanelGesture::SurfaceMouseDown(Qt::MouseButton button, QPoint at)
{
    dragRect_ = {at.x(), at.y(), at.x(), at.y()};
    if (button == Qt::LeftButton) {
        Begin(panel_.IsPointing() ? RubberBand : Creating);
        SetScreenCursor(ScreenCursor::HandPoint);
    } else {
        panel_.PopupPanelMenu(panel_.GestureToGlobal(at));
    }
}

void PanelGesture::SurfaceMouseMove(QPoint at)
{
    switch (state_) {
    case RubberBand:
    case Creating:
        SetScreenCursor(ScreenCursor::HandPoint);
        // This call goes over the rectangle drawn last to take it off, so it has to come before
        // right and bottom change.
        panel_.DrawDragFrame(dragRect_.Normalized());
        dragRect_.right = at.x();
        dragRect_.bottom = at.y();
        panel_.DrawDragFrame(dragRect_.Normalized());
        break;
    case Idle:
    case FrameMove:
    case FrameResize:
    case Nudge:
        break;
    }
}

void PanelGesture::SurfaceMouseUp(QPoint at)
{
    switch (state_) {
    case RubberBand:
        FinishDragRect(at);
        // FinishDragRect has already returned the state to Idle, so the panel selects or creates
        // with no gesture in progress.
        panel_.SelectObjectsInRect(dragRect_);
        frame_.RepaintFrame();
        break;
    case Creating:
        FinishDragRect(at);
        panel_.CreateObjectInRect(dragRect_);
        break;
    case Idle:
    case FrameMove:
    case FrameResize:
    case Nudge:
        break;
    }
    if (panel_.IsPointing())
        SetScreenCursor(ScreenCursor::Default);
}

void PanelGesture::FinishDragRect(QPoint at)
{
    // A drag to the left leaves the sides crossed: pressed at 100 and released at 40, right goes
    // from 40 to 100 and left becomes 40.
    if (dragRect_.right < dragRect_.left) {
        dragRect_.right = dragRect_.left;
        dragRect_.left = at.x();
    }
    if (dragRect_.bottom < dragRect_.top) {
        dragRect_.bottom = dragRect_.top;
        dragRect_.top = at.y();
    }
    panel_.EraseDragFrames(dragRect_.Normalized());
    Finish();
}

void PanelGesture::ObjectMouseDown(TGGraphicControl *sender, Qt::MouseButton button, Qt::KeyboardModifiers shift,
                                   int x, int y)
{
    // With a creating tool, or over an unselectable object, the press counts as one on the
    // surface, so a rectangle can start on top of objects.
    if (!panel_.IsPointing() || sender->Unselectable()) {
        SurfaceMouseDown(button, QPoint(x + sender->Left(), y + sender->Top()));
        return;
    }
    if (!(shift & Qt::ShiftModifier))
        frame_.ClearSelection();
    frame_.AddToSelection(sender);
    frame_.RepaintFrame();
    if (frame_.SelectedCount() == 1 && button == Qt::RightButton)
        sender->PopupObjectMenu(sender->mapToGlobal(QPoint(x, y)));
}

void PanelGesture::ObjectMouseMove(TGGraphicControl *sender, Qt::MouseButtons, Qt::KeyboardModifiers, int x, int y)
{
    if (panel_.IsPointing())
        SetScreenCursor(ScreenCursor::HandPoint);
    SurfaceMouseMove(QPoint(x + sender->Left(), y + sender->Top()));
}

void PanelGesture::ObjectMouseUp(TGGraphicControl *sender, Qt::MouseButton, Qt::KeyboardModifiers, int x, int y)
{
    SurfaceMouseUp(QPoint(x + sender->Left(), y + sender->Top()));
}

void PanelGesture::ObjectDblClick(TGGraphicControl *sender, int x, int y)
{
    sender->PopupObjectMenu(sender->mapToGlobal(QPoint(x, y)));
    Cancel();
}
