#pragma once

// How long the mouse must rest on a control before its tool tip shows, for the whole
// application.
void SetHintPause(int milliseconds);
