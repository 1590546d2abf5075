#pragma once

#include "platform/StoredColor.h"

class QWidget;

// The common colour dialog, starting at `color`; on OK `color` takes the choice and the
// result is true.
bool ExecColorDialog(TColor &color, QWidget *parent);
