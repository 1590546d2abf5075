/*
 * Lets the arrow keys move the selection, or with Shift resize a single object, one pixel per key
 * press. The first arrow press copies the frame into nudgeRect_, and later presses change only
 * that rectangle and its drawing. The frame itself gets the result when a key is released. Key
 * presses also go on to the panel, whatever the state.
 */
#include "surface/PanelGesture.h"

#include "surface/GestureFrame.h"
#include "surface/GestureSubject.h"

#include <QKeyEvent>

namespace {

bool IsArrow(int key)
{
    return key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
}

}  // namespace

void PanelGesture::FrameKeyDown(QKeyEvent *event)
{
    const int key = event->key();
    switch (state_) {
    case Idle:
        if (IsArrow(key)) {
            Begin(Nudge);
            const QRect frame = frame_.FrameGeometry();
            // Two pixels inside the frame on each side, which FrameKeyUp reverses: x 10 and width
            // 100 become 12 to 107, and then 107 - 12 + 5 is 100 again.
            nudgeRect_ = {frame.x() + 2, frame.y() + 2, frame.x() + frame.width() - 3, frame.y() + frame.height() - 3};
            NudgeBy(key, event->modifiers());
        }
        break;
    case Nudge:
        // Takes off the rectangle drawn last before it changes. A key that is no arrow leaves it
        // unchanged, and it is drawn again below.
        panel_.DrawDragFrame(nudgeRect_);
        NudgeBy(key, event->modifiers());
        break;
    case RubberBand:
    case Creating:
    case FrameMove:
    case FrameResize:
        // The mouse has the selection; the key only goes on to the panel.
        break;
    }
    panel_.KeyDownHandling(event);
    if (Nudging())
        panel_.DrawDragFrame(nudgeRect_);
}

void PanelGesture::FrameKeyUp(QKeyEvent *event)
{
    // A held key repeats its presses only; the move is applied when it is let go.
    if (event->isAutoRepeat())
        return;
    switch (state_) {
    case Nudge:
        // Finish comes first, so the history finds the nudge through the ended gesture. The
        // release of any key gets here, Shift included.
        Finish();
        frame_.SetFrameBounds(nudgeRect_.left - 2, nudgeRect_.top - 2, nudgeRect_.right - nudgeRect_.left + 5,
                              nudgeRect_.bottom - nudgeRect_.top + 5);
        frame_.RepaintFrame();
        panel_.RepaintAll();
        break;
    case Idle:
    case RubberBand:
    case Creating:
    case FrameMove:
    case FrameResize:
        break;
    }
}

void PanelGesture::NudgeBy(int key, Qt::KeyboardModifiers shift)
{
    GdiRect &r = nudgeRect_;
    const QSize area = panel_.GestureArea();
    const int panelWidth = area.width(), panelHeight = area.height();
    // Shift moves only the right or bottom edge. Shrinking stops at 10 pixels inside, which is a
    // frame of 9 + 5 = 14.
    if ((shift & Qt::ShiftModifier) && frame_.SelectedObjects().size() == 1) {
        if (key == Qt::Key_Left && r.right - r.left + 1 > 10)
            --r.right;
        else if (key == Qt::Key_Up && r.bottom - r.top + 1 > 10)
            --r.bottom;
        else if (key == Qt::Key_Right && r.right - r.left + 1 + r.left <= panelWidth)
            ++r.right;
        else if (key == Qt::Key_Down && r.bottom - r.top + 1 + r.top <= panelHeight)
            ++r.bottom;
    } else {
        // The right limit comes down to r.right + 1 <= panelWidth: on a panel 200 wide, a right of
        // 199 may still step to 200.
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
