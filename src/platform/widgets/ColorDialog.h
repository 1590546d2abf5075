#pragma once

#include "platform/gdi/StoredColor.h"

class QWidget;

// The common colour dialog, opening at color. True when confirmed; color then holds the
// choice.
bool ExecColorDialog(TColor &color, QWidget *parent);
