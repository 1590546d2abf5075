#pragma once

#include "objects/ObjectMouseHook.h"
#include "platform/gdi/GdiRect.h"

#include <QPoint>
#include <array>
#include <cstdint>

class GestureFrame;
class GestureSubject;
class QKeyEvent;

// What the mouse or the arrow keys are doing on the panel and its frame, as one state
// machine: a press on the surface starts a rubber band (selects) or a creation rectangle
// (goes to the panel's creation); a drag on the frame moves or resizes the selection; the
// arrow keys nudge it. Every gesture starts in Begin and ends in Finish or Cancel. The
// panel, its objects and the frame hand their mouse and key events here.
class PanelGesture : public ObjectMouseHook {
public:
    enum State { Idle, RubberBand, Creating, FrameMove, FrameResize, Nudge };

    PanelGesture(GestureSubject &panel, GestureFrame &frame);

    // The gesture in progress, Idle between gestures.
    State Current() const { return state_; }
    // The gesture that ended last, until ForgetEnded: a nudge applies its move after it
    // has ended.
    State Ended() const { return ended_; }
    void ForgetEnded() { ended_ = Idle; }
    bool Dragging() const { return state_ == FrameMove || state_ == FrameResize; }
    bool Nudging() const { return state_ == Nudge; }

    // The panel's own surface, in panel pixels.
    void SurfaceMouseDown(Qt::MouseButton button, QPoint at);
    void SurfaceMouseMove(QPoint at);
    void SurfaceMouseUp(QPoint at);

    // The frame's events, in the frame's own pixels.
    void FrameMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint at);
    void FrameMouseMove(Qt::MouseButtons buttons, QPoint at);
    void FrameMouseUp(Qt::MouseButton button, QPoint at);
    void FrameDblClick(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint at);
    void FrameKeyDown(QKeyEvent *event);
    void FrameKeyUp(QKeyEvent *event);
    void FrameMouseLeave();
    // The frame was asked to select an object, which counts as a press on it: a move with
    // the button held soon after drags. Then it took the object in (the first of a new
    // selection when first), or lost its last.
    void SelectionTouched();
    void ObjectSelected(bool first);
    void SelectionEmptied() { outline_ = {}; }

    // ObjectMouseHook: the objects' events, in the object's own pixels.
    void ObjectMouseDown(TGGraphicControl *sender, Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) override;
    void ObjectMouseMove(TGGraphicControl *sender, Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, int x, int y) override;
    void ObjectMouseUp(TGGraphicControl *sender, Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) override;
    void ObjectDblClick(TGGraphicControl *sender, int x, int y) override;

private:
    // Where a drag on the frame grabs it: the body moves the selection, a corner or an edge
    // midpoint resizes a single selected object.
    enum class GrabZone { Move, TopLeft, TopRight, BottomLeft, BottomRight, Top, Left, Bottom, Right };

    // The transitions. A press starts its gesture whatever was going on (a drag whose
    // release went elsewhere, a nudge), and the bands that one drew go with it.
    void Begin(State state);
    void Finish();
    // Ends a frame drag without applying it, as a double-click that opened a menu does.
    void Cancel();

    // Rubber band and creation rectangle.
    void FinishDragRect(QPoint at);
    // The frame's move and resize; points in the frame's pixels.
    void StartDrag(QPoint at);
    void FinishDrag(QPoint at);
    void Hover(QPoint at);
    void PressOnFrame(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint at);
    void ShiftPressOnFrame(QPoint panelPoint);
    QPoint ClampToPanel(QPoint at) const;
    QRect ComputeDragBounds(QPoint at) const;
    void DrawDragOutline(bool draw, QPoint at);
    // Also shows the zone's resize cursor.
    GrabZone ZoneAt(QPoint at) const;
    QPoint FrameToPanel(QPoint at) const;
    // The arrow keys.
    void NudgeBy(int key, Qt::KeyboardModifiers shift);

    GestureSubject &panel_;
    GestureFrame &frame_;
    State state_ = Idle;
    State ended_ = Idle;
    GdiRect dragRect_;  // the rubber band or creation rectangle, panel pixels, as dragged
    std::uint32_t pressTick_ = 0;  // the frame's last press or selection; 0 once released
    QPoint dragStart_;  // frame pixels
    // Under the mouse while idle; the one the drag started from while dragging.
    GrabZone grabZone_ = GrabZone::Move;
    GdiRect nudgeRect_;  // panel pixels moved or resized by the arrow keys
    std::array<int, 4> outline_{};  // left, top, right, bottom drawn last; all zero = none
};
