#pragma once

#include "surface/stream/EnvelopeSize.h"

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

// An envelope of the user's own sides carries the Windows code for a paper of the user's
// definition; its sides are whatever the document holds.
constexpr int kCustomPaperSizeCode = 256;
// Custom sides, in inches, from the smallest envelope a printer feeds to a tabloid sheet.
constexpr double kSmallestCustomSideInches = 2.0;
constexpr double kLargestCustomSideInches = 17.0;

bool IsCustomEnvelope(const EnvelopeSize &size);
// The catalogue's envelope of a code, its sides -1 for a code outside the catalogue.
EnvelopeSize CatalogueEnvelope(int code);
// A custom envelope as the panel shows it: widthInches across, heightInches down.
EnvelopeSize CustomEnvelope(double widthInches, double heightInches);
// The message name of any envelope: a custom one is "Custom 5.75 × 8.75 in", the shorter
// side first; the others are named by their code.
QString EnvelopeSizeName(const EnvelopeSize &size);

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
