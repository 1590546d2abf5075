/*
 * Holds the fixed table of envelope sizes and answers questions about it by paper-size code or by
 * list position. The code lookups go through Find, which gives null for a code the table lacks;
 * each caller turns that into its own fallback, "Unknown" or -1. A custom envelope has no row
 * here, so its name is built from the sides it carries, and IsCustomEnvelope has to be asked
 * before its code is looked up. Row order is list order, which ties EnvelopeSizeListNames,
 * EnvelopeSizeIndex and EnvelopeSizeCode together.
 */
#include "envelope/EnvelopeSizes.h"

#include "platform/system/Lengths.h"
#include "platform/system/ShownNumber.h"
#include "report/CustomPaper.h"
#include "surface/TGBasePanel.h"
#include "surface/TSEnvelopePanel.h"

#include <QCoreApplication>
#include <algorithm>
#include <array>
#include <cmath>

namespace {

// One row of the table. The two names are untranslated source texts: listName goes to the size
// lists, messageName to EnvelopeSizeName. Sides are in inches.
struct CatalogueEntry {
    int code;
    const char *listName;
    const char *messageName;
    double longSide;
    double shortSide;
};

// Lets the metric rows be written with the millimetres of their names and still hold inches,
// worked out at compile time.
constexpr double Millimetres(double millimetres)
{
    return millimetres / kMillimetresPerInch;
}

// Each size's sides in the order of the numbers in its name, the first the short side: B6's
// "176 x 125" makes its long side the shorter one. Documents keep the sides they were made
// with, so a document made when metric sizes were taken at 25 mm to the inch keeps those.
constexpr std::array<CatalogueEntry, kEnvelopeSizeCount> kCatalogue{{
    {19, QT_TRANSLATE_NOOP("EnvelopeSizes", "Envelope #9 3 7/8 x 8 7/8 inches"),
     QT_TRANSLATE_NOOP("EnvelopeSizes", "ENVELOPE #9 3 7/8 X 8 7/8 INCHES"), 8.875, 3.875},
    {20, QT_TRANSLATE_NOOP("EnvelopeSizes", "Envelope #10 4 1/8 x 9 1/2 inches"),
     QT_TRANSLATE_NOOP("EnvelopeSizes", "ENVELOPE #10 4 1/8 X 9 1/2 INCHES"), 9.5, 4.125},
    {21, QT_TRANSLATE_NOOP("EnvelopeSizes", "Envelope #11 4 1/2 x 10 3/8 inches"),
     QT_TRANSLATE_NOOP("EnvelopeSizes", "ENVELOPE #11 4 1/2 X 10 3/8 INCHES"), 10.375, 4.5},
    {22, QT_TRANSLATE_NOOP("EnvelopeSizes", "Envelope #12 4 3/4 x 11 inches"),
     QT_TRANSLATE_NOOP("EnvelopeSizes", "ENVELOPE #12 4 3/5 X 11 INCHES"), 11.0, 4.75},
    {23, QT_TRANSLATE_NOOP("EnvelopeSizes", "Envelope #14 5 x 11 1/2 inches"),
     QT_TRANSLATE_NOOP("EnvelopeSizes", "ENVELOPE #14 5 X 11 1/2 INCHES"), 11.5, 5.0},
    {27, QT_TRANSLATE_NOOP("EnvelopeSizes", "Envelope DL 110 x 220 mm"),
     QT_TRANSLATE_NOOP("EnvelopeSizes", "ENVELOPE DL 110 X 220 MM"), Millimetres(220), Millimetres(110)},
    {28, QT_TRANSLATE_NOOP("EnvelopeSizes", "Envelope C5 162 x 229 mm "),
     QT_TRANSLATE_NOOP("EnvelopeSizes", "ENVELOPE C5 162 X 229 MM"), Millimetres(229), Millimetres(162)},
    {30, QT_TRANSLATE_NOOP("EnvelopeSizes", "Envelope C4  229 x 324 mm"),
     QT_TRANSLATE_NOOP("EnvelopeSizes", "ENVELOPE C4  229 X 324 MM"), Millimetres(324), Millimetres(229)},
    {31, QT_TRANSLATE_NOOP("EnvelopeSizes", "Envelope C6  114 x 162 mm"),
     QT_TRANSLATE_NOOP("EnvelopeSizes", "ENVELOPE C6  114 X 162 MM"), Millimetres(162), Millimetres(114)},
    {32, QT_TRANSLATE_NOOP("EnvelopeSizes", "Envelope C65 114 x 229 mm"),
     QT_TRANSLATE_NOOP("EnvelopeSizes", "ENVELOPE C65 114 X 229 MM"), Millimetres(229), Millimetres(114)},
    {33, QT_TRANSLATE_NOOP("EnvelopeSizes", "Envelope B4  250 x 353 mm"),
     QT_TRANSLATE_NOOP("EnvelopeSizes", "ENVELOPE B4  250 X 353 MM"), Millimetres(353), Millimetres(250)},
    {34, QT_TRANSLATE_NOOP("EnvelopeSizes", "Envelope B5  176 x 250 mm"),
     QT_TRANSLATE_NOOP("EnvelopeSizes", "ENVELOPE B5  176 X 250 MM"), Millimetres(250), Millimetres(176)},
    {35, QT_TRANSLATE_NOOP("EnvelopeSizes", "Envelope B6  176 x 125 mm"),
     QT_TRANSLATE_NOOP("EnvelopeSizes", "ENVELOPE B6  176 X 125 MM"), Millimetres(125), Millimetres(176)},
    {36, QT_TRANSLATE_NOOP("EnvelopeSizes", "Envelope 110 x 230 mm"),
     QT_TRANSLATE_NOOP("EnvelopeSizes", "ENVELOPE 110 X 230 MM"), Millimetres(230), Millimetres(110)},
    {37, QT_TRANSLATE_NOOP("EnvelopeSizes", "Envelope Monarch 3 7/8 x 7 1/2 inches"),
     QT_TRANSLATE_NOOP("EnvelopeSizes", "ENVELOPE MONARCH 3 7/8 x 7 1/2 INCHES"), 7.5, 3.875},
    {38, QT_TRANSLATE_NOOP("EnvelopeSizes", "6 3/4 Envelope 3 5/8 x 6 1/2 inches"),
     QT_TRANSLATE_NOOP("EnvelopeSizes", "6 3/4 ENVELOPE 3 5/8 X 6 1/2 INCHES"), 6.5, 3.625},
}};

// The pointer leads into the constant table, so it stays valid and must not be freed. The custom
// code 256 has no row and gives null like an unknown code.
const CatalogueEntry *Find(int code)
{
    for (const CatalogueEntry &size : kCatalogue)
        if (size.code == code)
            return &size;
    return nullptr;
}

// The context must stay the one in the QT_TRANSLATE_NOOP marks, and the text is the lookup key
// down to its spaces: "Envelope C5 162 x 229 mm " ends in one, and dropping it would lose an
// existing translation. Translating at each call, not once at start-up, follows the language
// installed at that moment.
QString Translated(const char *text)
{
    return QCoreApplication::translate("EnvelopeSizes", text);
}

}  // namespace

QString EnvelopeSizeName(int code)
{
    const CatalogueEntry *size = Find(code);
    return size ? Translated(size->messageName) : Translated(QT_TRANSLATE_NOOP("EnvelopeSizes", "Unknown"));
}

// No real side is negative, so -1 can be told from a length; test for it before calculating with
// the result.
double EnvelopeLongSide(int code)
{
    const CatalogueEntry *size = Find(code);
    return size ? size->longSide : -1.0;
}

double EnvelopeShortSide(int code)
{
    const CatalogueEntry *size = Find(code);
    return size ? size->shortSide : -1.0;
}

bool IsCustomEnvelope(const EnvelopeSize &size)
{
    return size.PaperSizeCode == kCustomPaperSizeCode;
}

EnvelopeSize CatalogueEnvelope(int code)
{
    return {float(EnvelopeShortSide(code)), float(EnvelopeLongSide(code)), code};
}

// Width is stored as the long side and height as the short side, whichever is larger: 5 across by
// 8 down gives a long side of 5 and a short side of 8.
EnvelopeSize CustomEnvelope(double widthInches, double heightInches)
{
    return {float(heightInches), float(widthInches), kCustomPaperSizeCode};
}

QString EnvelopeSizeName(const EnvelopeSize &size)
{
    if (!IsCustomEnvelope(size))
        return EnvelopeSizeName(size.PaperSizeCode);
    // An envelope 8.75 across and 5.75 down and one 5.75 across and 8.75 down therefore get the
    // same name.
    const QSizeF sides = ShortSideFirst(QSizeF(size.ShortSideInches, size.LongSideInches));
    return Translated(QT_TRANSLATE_NOOP("EnvelopeSizes", "Custom %1 × %2 in"))
        .arg(ShownNumber(ShortestInches(sides.width())), ShownNumber(ShortestInches(sides.height())));
}

QStringList EnvelopeSizeListNames()
{
    QStringList names;
    for (const CatalogueEntry &size : kCatalogue)
        names.append(Translated(size.listName));
    return names;
}

// Codes have gaps, so the position has to be searched for: 23 is at index 4 but 27 at index 5.
// Since 0 is also the index of code 19, the result does not show whether the code was found.
int EnvelopeSizeIndex(int code)
{
    for (int index = 0; index < kEnvelopeSizeCount; ++index)
        if (kCatalogue[index].code == code)
            return index;
    return 0;
}

int EnvelopeSizeCode(int index, int currentCode)
{
    // Indexes 0 to 15 are rows; -1 for no selection, or 16 for an item after the sizes, keeps the
    // caller's code.
    return index >= 0 && index < kEnvelopeSizeCount ? kCatalogue[index].code : currentCode;
}

// Both sides are plain doubles, short one first; swapping them would still compile and would turn
// the envelope.
void SetEnvelopeSizeFromInches(TGBasePanel &panel, double shortSide, double longSide)
{
    TSEnvelopePanel::SizeForEnvelope(panel, shortSide, longSide);
}
