#pragma once

// What the mouse or the arrow keys are doing on the panel and its frame. A rubber band
// selects, a creation rectangle goes to DropObject; the frame moves or resizes the
// selection by the mouse, or nudges it by the arrow keys.
enum class PanelGesture { Idle, RubberBand, Creating, FrameMove, FrameResize, Nudge };
