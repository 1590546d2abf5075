/*
 * Turns the frame's mouse events into moves and resizes of the selection. Hovering stores the grab
 * zone, a press or a held move starts the drag with it, and each further move redraws an outline.
 * The release sends bounds from the same ComputeDragBounds to the frame, so the outline shows what
 * will be applied. Points come in the frame's pixels and are shifted to panel pixels for the
 * surface methods, which take over when a rubber band or creation rectangle is in progress.
 */
#include "surface/PanelGesture.h"

#include "objects/TGGraphicControl.h"
#include "platform/system/Tick.h"
#include "platform/widgets/Cursors.h"
#include "platform/widgets/Messages.h"
#include "surface/GestureFrame.h"
#include "surface/GestureSubject.h"

#include <QGuiApplication>
#include <algorithm>
#include <cmath>

namespace {

constexpr int kMinimumSize = 5;
// A left button held longer than this after a press or a selection starts a drag from Idle.
constexpr std::uint32_t kDragDelayMs = 10;
// A release sooner than this after the press is a click and not a drag.
constexpr std::uint32_t kClickMs = 150;

}  // namespace

void PanelGesture::StartDrag(QPoint at)
{
    dragStart_ = at;
    // The zone comes from the last hover or selection and is kept for the whole drag; it alone
    // decides between moving and resizing.
    Begin(grabZone_ == GrabZone::Move ? FrameMove : FrameResize);
    // Any outline left from a drag that another press cut short went with its gesture.
    outline_ = {};
}

void PanelGesture::Hover(QPoint at)
{
    frame_.ReleaseCapture();
    // Set before ZoneAt, which replaces the cursor only over a resize zone.
    SetScreenCursor(ScreenCursor::HandGrab);
    grabZone_ = ZoneAt(at);
}

void PanelGesture::FrameMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint at)
{
    pressTick_ = MillisecondTick();
    if (panel_.IsPointing() && button == Qt::LeftButton) {
        StartDrag(at);
        if (shift & Qt::ShiftModifier)
            ShiftPressOnFrame(FrameToPanel(at));
        return;
    }
    if (button == Qt::RightButton) {
        const QPoint panelPoint = FrameToPanel(at);
        const QPoint global = panel_.GestureToGlobal(panelPoint);
        const QList<TGGraphicControl *> selected = frame_.SelectedObjects();
        if (frame_.ObjectAtPoint(panelPoint) && selected.size() == 1)
            selected.first()->PopupObjectMenu(global);
        else
            panel_.PopupPanelMenu(global);
        return;
    }
    SetScreenCursor(ScreenCursor::Default);
    SurfaceMouseDown(button, FrameToPanel(at));
}

void PanelGesture::ShiftPressOnFrame(QPoint panelPoint)
{
    // A shift-press takes the objects under it out of the selection; the shift is read
    // again once the events the clearing caused have run.
    QList<TGGraphicControl *> list = frame_.SelectedObjects();
    // The list was taken before this empties the selection. Objects left in it are added back
    // below; if Shift has been let go by then, that is all of them.
    frame_.ClearSelection();
    ProcessMessages();
    if (QGuiApplication::keyboardModifiers() & Qt::ShiftModifier)
        list.removeIf([&](TGGraphicControl *object) {
            return QRect(object->Left(), object->Top(), object->Width(), object->Height()).contains(panelPoint);
        });
    for (TGGraphicControl *object : list)
        frame_.AddToSelection(object);
}

void PanelGesture::FrameMouseMove(Qt::MouseButtons buttons, QPoint at)
{
    const bool leftHeld = buttons & Qt::LeftButton;
    if (!panel_.IsPointing()) {
        SetScreenCursor(ScreenCursor::Drag);
    } else {
        switch (state_) {
        case Idle:
            // Idle with the button held follows a press that only selected an object. A pressTick_
            // of 0 means the press is over, so no drag starts.
            if (!leftHeld)
                Hover(at);
            else if (pressTick_ > 0 && MillisecondTick() - pressTick_ > kDragDelayMs)
                StartDrag(at);
            break;
        case FrameMove:
        case FrameResize:
            if (!leftHeld)
                frame_.ReleaseCapture();
            // Called for its cursor only; the result is dropped because the drag keeps the zone it
            // started with.
            ZoneAt(at);
            at = ClampToPanel(at);
            DrawDragOutline(true, at);
            break;
        case RubberBand:
        case Creating:
        case Nudge:
            if (!leftHeld)
                Hover(at);
            break;
        }
    }
    // Stretches a rubber band or creation rectangle that is in progress; in the other states it
    // does nothing.
    SurfaceMouseMove(FrameToPanel(at));
}

void PanelGesture::FrameMouseUp(Qt::MouseButton button, QPoint at)
{
    // Has to be worked out before pressTick_ is reset on the next line.
    const bool quickClick = MillisecondTick() - pressTick_ < kClickMs;
    pressTick_ = 0;
    switch (state_) {
    case FrameMove:
    case FrameResize:
        // A quick click never moves anything.
        if (quickClick)
            dragStart_ = at;
        // Only the left button's release applies the drag. Another button's falls through, and
        // SurfaceMouseUp leaves the state of a frame drag alone.
        if (button == Qt::LeftButton) {
            FinishDrag(at);
            break;
        }
        [[fallthrough]];
    case Idle:
    case RubberBand:
    case Creating:
    case Nudge:
        frame_.ReleaseCapture();
        SurfaceMouseUp(FrameToPanel(at));
        break;
    }
    frame_.RepaintFrame();
}

void PanelGesture::FinishDrag(QPoint at)
{
    at = ClampToPanel(at);
    // Without movement no bounds are set, so a plain click does not put the frame through SnapX
    // and SnapY.
    if (at != dragStart_) {
        frame_.RepaintFrame();
        const QRect bounds = ComputeDragBounds(at);
        frame_.SetFrameBounds(bounds.x(), bounds.y(), bounds.width(), bounds.height());
    }
    DrawDragOutline(false, {});
    frame_.TakeFocus();
    // Comes after SetFrameBounds, so the bounds change while the move or resize is still the
    // current gesture, which is where PanelHistory looks first for its name.
    Finish();
    SetScreenCursor(ScreenCursor::Default);
    frame_.ReleaseCapture();
    SurfaceMouseUp(FrameToPanel(at));
}

void PanelGesture::FrameDblClick(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint at)
{
    // The single selection's double-click opens the object's menu, and the press it
    // carries then must not drag.
    bool tookTheMenu = false;
    if (frame_.SelectedCount() <= 1) {
        tookTheMenu = true;
        const QPoint panelPoint = FrameToPanel(at);
        if (TGGraphicControl *object = frame_.ObjectAtPoint(panelPoint))
            object->PopupObjectMenu(panel_.GestureToGlobal(panelPoint));
    }
    // The second press of a double-click is still a press.
    FrameMouseDown(button, shift, at);
    if (tookTheMenu)
        Cancel();
}

void PanelGesture::FrameMouseLeave()
{
    if (!Dragging())
        SetScreenCursor(panel_.IsPointing() ? ScreenCursor::Default : ScreenCursor::Drag);
}

QPoint PanelGesture::ClampToPanel(QPoint at) const
{
    // Shifts the point to panel pixels, limits it there and shifts it back. With the frame at x
    // 50, a point at -70 is -20 on the panel, is held to 0 and comes back as -50.
    const QPoint frame = frame_.FrameGeometry().topLeft();
    const QSize area = panel_.GestureArea();
    return QPoint(std::clamp(frame.x() + at.x(), 0, area.width()) - frame.x(),
                  std::clamp(frame.y() + at.y(), 0, area.height()) - frame.y());
}

QRect PanelGesture::ComputeDragBounds(QPoint at) const
{
    const int dx = at.x() - dragStart_.x();
    const int dy = at.y() - dragStart_.y();
    const QRect frame = frame_.FrameGeometry();
    const int l = frame.x(), t = frame.y(), w = frame.width(), h = frame.height();
    int left = l, top = t, newWidth = w, newHeight = h;
    switch (grabZone_) {
    case GrabZone::Move:
        left = frame_.SnapX(l + dx);
        top = frame_.SnapY(t + dy);
        break;
    case GrabZone::TopLeft:
        left = frame_.SnapX(l + dx);
        top = frame_.SnapY(t + dy);
        // The width is worked out from the snapped left, which keeps the right edge in place. With
        // l 40 and w 100, a left snapped to 32 gives a width of 108, and the edge stays at 140.
        newWidth = w - (left - l);
        newHeight = h - (top - t);
        break;
    case GrabZone::TopRight:
        top = frame_.SnapY(t + dy);
        // The right and bottom zones snap the size itself and take one pixel off, so a snapped 120
        // gives a width of 119.
        newWidth = frame_.SnapX(w + dx) - 1;
        newHeight = h - (top - t);
        break;
    case GrabZone::BottomLeft:
        left = frame_.SnapX(l + dx);
        newWidth = w - (left - l);
        newHeight = frame_.SnapY(h + dy) - 1;
        break;
    case GrabZone::BottomRight:
        newWidth = frame_.SnapX(w + dx) - 1;
        newHeight = frame_.SnapY(h + dy) - 1;
        break;
    case GrabZone::Top:
        top = frame_.SnapY(t + dy);
        newHeight = h - (top - t);
        break;
    case GrabZone::Left:
        left = frame_.SnapX(l + dx);
        newWidth = w - (left - l);
        break;
    case GrabZone::Bottom:
        newHeight = frame_.SnapY(h + dy) - 1;
        break;
    case GrabZone::Right:
        newWidth = frame_.SnapX(w + dx) - 1;
        break;
    }
    // A side dragged past its opposite gives a negative size, such as 100 - 130 = -30, which is
    // raised to kMinimumSize.
    return QRect(left, top, std::max(newWidth, kMinimumSize), std::max(newHeight, kMinimumSize));
}

void PanelGesture::DrawDragOutline(bool draw, QPoint at)
{
    // Drawing over the last outline removes it. It is then zeroed, so that a second call does not
    // bring it back.
    if (outline_ != std::array<int, 4>{}) {
        panel_.DrawDragFrame({outline_[0], outline_[1], outline_[2], outline_[3]});
        outline_ = {};
    }
    if (!draw)
        return;
    const QRect bounds = ComputeDragBounds(at);
    // The outline lies two pixels inside the frame: x 10 and width 100 give 12 to 107, where the
    // frame's own last pixel is 109.
    outline_ = {bounds.x() + 2, bounds.y() + 2, bounds.x() + bounds.width() - 3, bounds.y() + bounds.height() - 3};
    panel_.DrawDragFrame({outline_[0], outline_[1], outline_[2], outline_[3]});
}

PanelGesture::GrabZone PanelGesture::ZoneAt(QPoint at) const
{
    // With several objects selected there is nothing to resize, so every point of the frame moves
    // them.
    if (frame_.SelectedObjects().size() != 1)
        return GrabZone::Move;
    const int mx = at.x(), my = at.y();
    const QRect frame = frame_.FrameGeometry();
    const int w = frame.width(), h = frame.height();
    GrabZone zone = GrabZone::Move;
    ScreenCursor cursor = CurrentScreenCursor();
    // A later hit replaces an earlier one, so on a small frame the edges win over the corners.
    // With w 20, a point at x 6 on the top edge is within 8 of the corner but also within 6 of the
    // middle, and gives Top.
    auto test = [&](bool hit, GrabZone found, ScreenCursor shape) {
        if (hit) {
            zone = found;
            cursor = shape;
        }
    };
    test(std::abs(mx) < 8 && std::abs(my) < 8, GrabZone::TopLeft, ScreenCursor::SizeNWSE);
    test(std::abs(mx - w) < 8 && std::abs(my - h) < 8, GrabZone::BottomRight, ScreenCursor::SizeNWSE);
    test(std::abs(mx - w) < 8 && std::abs(my) < 8, GrabZone::TopRight, ScreenCursor::SizeNESW);
    test(std::abs(mx) < 8 && std::abs(my - h) < 8, GrabZone::BottomLeft, ScreenCursor::SizeNESW);
    test(std::fabs(mx - w * 0.5) < 6 && std::abs(my) < 8, GrabZone::Top, ScreenCursor::SizeNS);
    test(std::fabs(mx - w * 0.5) < 6 && std::abs(my - h) < 8, GrabZone::Bottom, ScreenCursor::SizeNS);
    test(std::fabs(my - h * 0.5) < 6 && std::abs(mx) < 8, GrabZone::Left, ScreenCursor::SizeWE);
    test(std::fabs(my - h * 0.5) < 6 && std::abs(mx - w) < 8, GrabZone::Right, ScreenCursor::SizeWE);
    // For Move the cursor is left as the caller set it.
    if (zone != GrabZone::Move)
        SetScreenCursor(cursor);
    return zone;
}
