#pragma once

#include "platform/StoredFont.h"

class QWidget;

// The font dialog with effects: face, style, size, colour, underline and strike-out.
// True when confirmed; font then holds the choice.
bool ExecFontDialog(StoredFont &font, QWidget *parent);
