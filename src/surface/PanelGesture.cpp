/*
 * Holds the transitions the mouse and key handlers share: Begin enters a gesture, Finish records
 * it in ended_ and returns to Idle, and Cancel drops a frame drag.
 */
#include "surface/PanelGesture.h"

#include "platform/system/Tick.h"
#include "surface/GestureFrame.h"
#include "surface/GestureSubject.h"

PanelGesture::PanelGesture(GestureSubject &panel, GestureFrame &frame) : panel_(panel), frame_(frame) {}

void PanelGesture::Begin(State state)
{
    // A gesture replaced here never passes through Finish, so ended_ does not record it.
    if (state_ != Idle)
        panel_.RepaintAll();
    state_ = state;
}

void PanelGesture::Finish()
{
    ended_ = state_;
    state_ = Idle;
}

void PanelGesture::Cancel()
{
    if (!Dragging())
        return;
    DrawDragOutline(false, {});
    Finish();
}

void PanelGesture::SelectionTouched()
{
    pressTick_ = MillisecondTick();
}

void PanelGesture::ObjectSelected(bool first)
{
    if (first)
        outline_ = {};
    grabZone_ = GrabZone::Move;
}

QPoint PanelGesture::FrameToPanel(QPoint at) const
{
    return at + frame_.FrameGeometry().topLeft();
}
