#pragma once

#include <QSizeF>
#include <QString>

// A paper the printer does not list, as a printer's driver takes it: a custom page size,
// named by its sides in inches.

// The shortest decimal text that reads back as the same single-precision number: the form
// documents keep sides in, so 5.75 is "5.75" and 8.21875 "8.21875".
QString ShortestInches(double inches);

// The sides given either way round, the shorter first: a paper's portrait size.
QSizeF ShortSideFirst(QSizeF sides);

// "Custom.5.75x8.75in", the CUPS media name of a custom page size, the shorter side first
// whichever way the sides are given.
QString CustomPaperKey(QSizeF inches);
