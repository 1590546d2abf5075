/*
 * Checks EnvelopeOffset, which tells how far from the sheet's top left corner an envelope is
 * placed for a given feed method. A table of cases covers orientation, facing, position and the
 * clockwise flag, with out-of-range values and sheets too small for the envelope. Two further
 * tests fix the border between the envelope's own paper, which gives no offset, and a larger
 * sheet. Sizes and offsets are in inches.
 */
#include "print/EnvelopePlacement.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace {

struct PlacementCase {
    const char *name;
    QSizeF paper;
    double longSide;
    double shortSide;
    FeedMethod feed;
    QPointF offset;
};

// GoogleTest finds this through the namespace of PlacementCase, so it has to stay beside the
// struct; without it a failing case would be printed as raw bytes.
void PrintTo(const PlacementCase &c, std::ostream *out)
{
    *out << c.name;
}

// The feed method takes these as plain integers in the order orientation, facing, position. Names
// of different groups share values, so the compiler does not notice a swapped pair.
constexpr int kPortrait = 0, kLandscape = 1;
constexpr int kUp = 0, kDown = 1;
constexpr int kLeft = 0, kRight = 1, kCenter = 2;

// A #10 envelope on a letter sheet turned: 1.5 inches to spare across, 4.375 down.
const QSizeF kLetterTurned(11, 8.5);
// Upright, the sheet is 8.5 inches wide, less than the 9.5 of a #10 envelope but enough for the
// 7.5 of a Monarch.
const QSizeF kLetter(8.5, 11);

// Fixes the sheet and the #10 envelope, so that a row differs in the feed method and the expected
// offset alone.
PlacementCase OnLetterTurned(const char *name, int orientation, int facing, int position, bool clockwise, double x,
                             double y)
{
    return {name, kLetterTurned, 9.5, 4.125, {orientation, facing, position, clockwise}, QPointF(x, y)};
}

class EnvelopePlacement : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(EnvelopePlacement, PutsTheEnvelopesCornerWhereTheFeedMethodSays)
{
    const PlacementCase &c = GetParam();
    const QPointF offset = EnvelopeOffset(c.paper, c.longSide, c.shortSide, c.feed);
    // Compares with a tolerance of a few units in the last place, which is far finer than single
    // precision; a result that skipped the rounding to float would fail the A4 row.
    EXPECT_DOUBLE_EQ(offset.x(), c.offset.x());
    EXPECT_DOUBLE_EQ(offset.y(), c.offset.y());
}

// Portrait moves the envelope across: left 0, right the whole spare 11 - 9.5 = 1.5, centre 0.75.
// Landscape takes x from the turn, 1.5 or 0 when clockwise, and y from the position: 0, 8.5 -
// 4.125 = 4.375 or half of it, 2.1875. Facing down swaps left and right. A negative spare counts
// as 0: a 9 by 4 sheet would give -0.5 and -0.125. An orientation or facing out of range gives no
// offset at all, while a bad position in landscape loses just y.
INSTANTIATE_TEST_SUITE_P(
    EveryRow, EnvelopePlacement,
    ::testing::Values(
        OnLetterTurned("PortraitUpLeft", kPortrait, kUp, kLeft, false, 0, 0),
        OnLetterTurned("PortraitUpRight", kPortrait, kUp, kRight, false, 1.5, 0),
        OnLetterTurned("PortraitUpCenter", kPortrait, kUp, kCenter, false, 0.75, 0),
        OnLetterTurned("PortraitDownLeftIsRight", kPortrait, kDown, kLeft, false, 1.5, 0),
        OnLetterTurned("PortraitDownRightIsLeft", kPortrait, kDown, kRight, false, 0, 0),
        OnLetterTurned("PortraitDownCenter", kPortrait, kDown, kCenter, false, 0.75, 0),
        OnLetterTurned("PortraitIgnoresClockwise", kPortrait, kUp, kRight, true, 1.5, 0),
        OnLetterTurned("LandscapeUpLeft", kLandscape, kUp, kLeft, false, 1.5, 0),
        OnLetterTurned("LandscapeUpRight", kLandscape, kUp, kRight, false, 1.5, 4.375),
        OnLetterTurned("LandscapeUpCenter", kLandscape, kUp, kCenter, false, 1.5, 2.1875),
        OnLetterTurned("LandscapeUpCenterClockwise", kLandscape, kUp, kCenter, true, 0, 2.1875),
        OnLetterTurned("LandscapeUpRightClockwise", kLandscape, kUp, kRight, true, 0, 4.375),
        OnLetterTurned("LandscapeDownLeftIsRight", kLandscape, kDown, kLeft, false, 1.5, 4.375),
        OnLetterTurned("LandscapeDownRightIsLeft", kLandscape, kDown, kRight, false, 1.5, 0),
        OnLetterTurned("LandscapeDownCenter", kLandscape, kDown, kCenter, false, 1.5, 2.1875),
        OnLetterTurned("LandscapeDownLeftClockwise", kLandscape, kDown, kLeft, true, 0, 4.375),
        OnLetterTurned("OrientationOutOfRange", 2, kUp, kRight, false, 0, 0),
        OnLetterTurned("FacingOutOfRange", kLandscape, 2, kRight, false, 0, 0),
        OnLetterTurned("LandscapePositionOutOfRangeKeepsOnlyX", kLandscape, kUp, 3, false, 1.5, 0),
        OnLetterTurned("PortraitPositionOutOfRange", kPortrait, kDown, -1, false, 0, 0),
        PlacementCase{"PortraitOnASheetNarrowerThanTheEnvelopeRight", kLetter, 9.5, 4.125, {kPortrait, kUp, kRight, false}, {}},
        PlacementCase{"PortraitOnASheetNarrowerThanTheEnvelopeCenter", kLetter, 9.5, 4.125, {kPortrait, kDown, kCenter, false}, {}},
        PlacementCase{"PortraitOnTheEnvelopesOwnPaper", QSizeF(4.125, 9.5), 9.5, 4.125, {kPortrait, kDown, kLeft, false}, {}},
        PlacementCase{"ASmallerSheetPutsItAtTheCorner", QSizeF(9, 4), 9.5, 4.125, {kLandscape, kDown, kLeft, false}, {}},
        PlacementCase{"MonarchOnLetterPortraitRight", kLetter, 7.5, 3.875, {kPortrait, kUp, kRight, false}, QPointF(1, 0)},
        PlacementCase{"MonarchOnLetterPortraitDownCenter", kLetter, 7.5, 3.875, {kPortrait, kDown, kCenter, false}, QPointF(0.5, 0)},
        // Single precision, as the job keeps its offsets: the A4 sheet's spare 2.19 inches.
        PlacementCase{"A4TurnedLandscapeDownLeft", QSizeF(842 / 72.0, 595 / 72.0), 9.5, 4.125, {kLandscape, kDown, kLeft, false},
                      QPointF(double(float(842 / 72.0 - 9.5)), double(float(595 / 72.0 - 4.125)))}),
    [](const auto &info) { return std::string(info.param.name); });

// The envelope's own paper, to within a tenth of an inch truncated, is the envelope: no
// offset whatever the feed method.
TEST(EnvelopePlacementOnItsOwnPaper, GivesNoOffsetForAnyFeedMethod)
{
    // Sizes are compared in whole tenths, cut off and not rounded: 9.59 gives 95 like 9.5, and
    // 4.19 gives 41 like 4.125. The last sheet is the same envelope in points, 684 / 72 = 9.5 and
    // 297 / 72 = 4.125.
    const QSizeF sheets[] = {QSizeF(9.5, 4.125), QSizeF(9.59, 4.19), QSizeF(684 / 72.0, 297 / 72.0)};
    for (const QSizeF &sheet : sheets)
        for (int orientation : {kPortrait, kLandscape})
            for (int facing : {kUp, kDown})
                for (int position : {kLeft, kRight, kCenter})
                    for (bool clockwise : {false, true})
                        EXPECT_EQ(EnvelopeOffset(sheet, 9.5, 4.125, {orientation, facing, position, clockwise}), QPointF())
                            << sheet.width() << " x " << sheet.height() << " feed " << orientation << facing << position
                            << clockwise;
}

// Landscape without the clockwise turn is used because it puts the whole spare width into x, so
// even a tenth of an inch shows. The expected value goes through float, since 0.1 has no exact
// binary form and the offset is kept in single precision.
TEST(EnvelopePlacementOnItsOwnPaper, ATenthMoreIsAnotherSheet)
{
    // 9.6 truncates to 96 tenths against the envelope's 95.
    EXPECT_EQ(EnvelopeOffset(QSizeF(9.6, 4.125), 9.5, 4.125, {kLandscape, kUp, kLeft, false}).x(), double(float(9.6 - 9.5)));
}

}  // namespace
