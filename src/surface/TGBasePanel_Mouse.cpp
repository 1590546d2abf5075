/*
 * Passes the panel's mouse events to its gesture in panel pixels, and carries out two things a
 * finished rectangle can mean: selecting the objects it touches or creating a new one.
 */
#include "surface/TGBasePanel.h"

#include "objects/TGGraphicControl.h"
#include "surface/TGHandle.h"

#include <QGuiApplication>
#include <QMouseEvent>

namespace {

bool ShiftDown()
{
    return QGuiApplication::keyboardModifiers() & Qt::ShiftModifier;
}

}  // namespace

// Without Shift the touched objects replace the selection; with Shift each touched object changes
// sides. An empty rectangle touches nothing, so it clears the selection, or with Shift keeps it.
void TGBasePanel::SelectObjectsInRect(const GdiRect &rect)
{
    const bool shift = ShiftDown();
    // Copied before ClearSelection empties the frame.
    QList<TGGraphicControl *> list = shift ? Selected() : QList<TGGraphicControl *>();
    frame_->ClearSelection();
    const QList<TGGraphicControl *> objects = Objects();
    const bool empty = rect.right <= rect.left || rect.bottom <= rect.top;
    // Runs backwards through Objects(), so the last of them is selected first.
    for (auto it = objects.rbegin(); it != objects.rend() && !empty; ++it) {
        TGGraphicControl *object = *it;
        // Overlap is enough, but a shared edge is not: an object at 10 with width 20 is missed by
        // a rectangle starting at 30.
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

void TGBasePanel::CreateObjectInRect(const GdiRect &rect)
{
    DropObject(rect);
    if (DroppedObjectEvent) {
        // The event takes a changeable rectangle; the copy keeps the caller's intact.
        GdiRect dropped = rect;
        DroppedObjectEvent(dropped);
    }
}

void TGBasePanel::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    gesture_->SurfaceMouseDown(event->button(), event->position().toPoint());
}

void TGBasePanel::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
    gesture_->SurfaceMouseMove(event->position().toPoint());
}

void TGBasePanel::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    gesture_->SurfaceMouseUp(event->position().toPoint());
}

void TGBasePanel::mouseDoubleClickEvent(QMouseEvent *event)
{
    event->accept();
    if (OnDblClick)
        OnDblClick();
    // Qt sends a double click in place of the second press, so the gesture gets it as a press to
    // match the release that follows.
    gesture_->SurfaceMouseDown(event->button(), event->position().toPoint());
}
