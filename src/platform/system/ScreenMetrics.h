#pragma once

// The screen's logical pixels per inch: the one unit conversion between design and paper.
int ScreenPixelsPerInch();
