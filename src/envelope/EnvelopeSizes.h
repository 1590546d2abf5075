#pragma once

#include <QString>
#include <QStringList>

class TGBasePanel;

// The sixteen envelope sizes the program designs for, known by paper-size code and by their
// place in the size lists. Sides are in inches; the first number of a size's name is the
// short side, so B6 is the one size whose long side is the shorter.
constexpr int kEnvelopeSizeCount = 16;

// The name used in messages; "Unknown" for a code outside the catalogue.
QString EnvelopeSizeName(int code);
// -1 for a code outside the catalogue.
double EnvelopeLongSide(int code);
double EnvelopeShortSide(int code);

// The size lists' items, in list order.
QStringList EnvelopeSizeListNames();
// The list index of a code; 0 for a code outside the catalogue.
int EnvelopeSizeIndex(int code);
// The code at a list index; currentCode for an index outside the list.
int EnvelopeSizeCode(int index, int currentCode);

// Sizes the panel to the envelope at the panel's zoom: the long side across, the short side
// down, in whole screen pixels rounded half to even. Reports a change only when the size
// changed.
void SetEnvelopeSizeFromInches(TGBasePanel &panel, double shortSide, double longSide);
