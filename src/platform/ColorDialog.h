#pragma once

#include "platform/StoredColor.h"

class QWidget;

// The common colour dialog, opening at color. True when confirmed; color then holds the
// choice.
bool ExecColorDialog(TColor &color, QWidget *parent);
