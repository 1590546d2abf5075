#pragma once

// The cursor the whole application shows, as one override on top of every widget's own.
enum class ScreenCursor {
    Default,
    Busy,
    HandPoint,  // pressing or dragging a band, or over an object while selecting
    HandGrab,   // holding the selection
    Drag,       // a drawing tool is active
    SizeNWSE,
    SizeNESW,
    SizeNS,
    SizeWE,
    WhatsThis,
};

void SetScreenCursor(ScreenCursor cursor);
ScreenCursor CurrentScreenCursor();

void ShowBusyCursor();
void ShowNormalCursor();
