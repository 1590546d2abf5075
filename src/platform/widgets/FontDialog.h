#pragma once

#include "platform/gdi/StoredFont.h"

class QWidget;

// The font dialog with effects: face, style, size, colour, underline and strike-out.
// True when confirmed; font then holds the choice. Sizes are offered in points and kept as
// pixel heights through the screen's pixels per inch.
bool ExecFontDialog(StoredFont &font, QWidget *parent);
