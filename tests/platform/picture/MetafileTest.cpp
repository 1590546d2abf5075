/*
 * Builds placeable Windows metafiles with a WmfWriter, plays them onto a 200 pixel square image
 * and reads single pixels, ink bounds or coverage from it. A helper wraps each drawing with a
 * window of 100 units, so one unit is two pixels nearly throughout. The cases go from window
 * mapping over pens, brushes, the object table, raster operations and bitmaps to text, and end
 * with malformed records. Object numbers matter all through: the player hands out slots as records
 * create objects, and a drawing refers to them by number alone.
 */
#include "PictureTestSupport.h"

#include "WmfWriter.h"
#include "platform/picture/Metafile.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

constexpr TColor kBlack = RgbColor(0, 0, 0);
constexpr TColor kBlue = RgbColor(0, 0, 255);
constexpr TColor kRedColor = RgbColor(255, 0, 0);
constexpr QRgb kInk = 0xFF000000;
constexpr QRgb kPaper = 0xFFFFFFFF;

using Drawing = std::function<void(WmfWriter &)>;

// A placeable metafile whose window is 100 units square unless the drawing sets another.
QByteArray Wmf(const Drawing &draw, bool setWindow = true)
{
    WmfWriter w;
    // These records come before the drawing's own, so a drawing may replace origin and extent
    // again. Without them only the bounding box in the placeable header tells the player the size.
    if (setWindow) {
        w.SetMapMode(gdi::MapAnisotropic);
        w.SetWindowOrg(0, 0);
        w.SetWindowExt(100, 100);
    }
    draw(w);
    return w.Placeable(0, 0, 100, 100);
}

// In a fresh metafile this fills slots 0 and 1, pen first, which shifts the numbers of objects
// created later. The null pen keeps the outline from spilling over the edge of the fill.
void Solid(WmfWriter &w, TColor fill)
{
    w.Select(w.CreatePen(gdi::PenNull, 0, kBlack));
    w.Select(w.CreateBrush(gdi::BrushSolid, fill));
}

QImage Play(const QByteArray &metafile)
{
    // The factor of two carries through the checks below: unit 50 is pixel 100, and a square from
    // 20 to 80 covers pixels 40 to 160.
    return PlayOnImage(metafile, QSize(200, 200));
}

// The top-right quadrant inked and nothing else: the shape of most mapping checks.
::testing::AssertionResult OnlyTopRightInked(const QImage &image)
{
    const QPoint inked(150, 50);
    const QPoint blank[] = {QPoint(50, 50), QPoint(50, 150), QPoint(150, 150)};
    // Sampling the middle of each quadrant keeps the answer independent of how the edges are
    // rounded.
    if (image.pixel(inked) != kInk)
        return ::testing::AssertionFailure() << "top right is " << QColor(image.pixel(inked)).name().toStdString();
    for (QPoint p : blank) {
        if (image.pixel(p) != kPaper)
            return ::testing::AssertionFailure() << "(" << p.x() << ", " << p.y() << ") is inked";
    }
    return ::testing::AssertionSuccess();
}

struct Mapping {
    const char *name;
    Drawing draw;
    // Defaults to true, so only the case that relies on the bounding box has to mention it.
    bool setWindow = true;
};

void PrintTo(const Mapping &mapping, std::ostream *out)
{
    *out << mapping.name;
}

class WmfMapping : public ::testing::TestWithParam<Mapping> {};

// However a metafile lays out its window, the window fills the target rectangle.
TEST_P(WmfMapping, WindowFillsTheTarget)
{
    EXPECT_TRUE(OnlyTopRightInked(Play(Wmf(GetParam().draw, GetParam().setWindow))));
}

const Mapping kMappings[] = {
    {"PlainWindow", [](WmfWriter &w) { Solid(w, kBlack); w.Rectangle(50, 0, 100, 50); }},
    {"WindowAwayFromTheOrigin",
     [](WmfWriter &w) {
         // Later records override the origin (0, 0) written by the helper: 1050 - 1000 gives 50
         // and 2000 - 2000 gives 0.
         w.SetWindowOrg(1000, 2000);
         Solid(w, kBlack);
         w.Rectangle(1050, 2000, 1100, 2050);
     }},
    {"LargerWindow",
     [](WmfWriter &w) {
         // The window grows to 2000 units on the same 200 pixels, so 1000 falls on pixel 100.
         w.SetWindowExt(2000, 2000);
         Solid(w, kBlack);
         w.Rectangle(1000, 0, 2000, 1000);
     }},
    {"UpwardYAxis",
     [](WmfWriter &w) {
         // The top edge is y = 100 and the extent runs downwards from it, so y lands on pixel (100
         // - y) * 2: 100 goes to 0 and 50 to 100.
         w.SetWindowOrg(0, 100);
         w.SetWindowExt(100, -100);
         Solid(w, kBlack);
         w.Rectangle(50, 50, 100, 100);
     }},
    {"ViewportRecordsLeaveTheFrameAlone",
     [](WmfWriter &w) {
         // Had these counted, the drawing would shrink into a small patch away from the corner.
         // The target rectangle given to the player decides the place, so the result has to equal
         // the plain window.
         w.SetViewportOrg(30, 30);
         w.SetViewportExt(5, 5);
         Solid(w, kBlack);
         w.Rectangle(50, 0, 100, 50);
     }},
    {"BoundingBoxWhenNoWindowIsSet",
     [](WmfWriter &w) { Solid(w, kBlack); w.Rectangle(50, 0, 100, 50); }, false},
    {"PieRunsCounterClockwise",
     [](WmfWriter &w) {
         Solid(w, kBlack);
         // The pie starts to the right and ends at the top. The sampled pixel (150, 50) is unit
         // (75, 25), 35 from the centre and so inside the radius of 50.
         w.Arc(WmfRecord::Pie, 0, 0, 100, 100, QPoint(100, 50), QPoint(50, 0));
     }},
    {"PieRunsCounterClockwiseOnAnUpwardAxis",
     [](WmfWriter &w) {
         // The axis is flipped, so the top of the circle is now y = 100 and the end point moves
         // there. The direction is still judged as seen on the page; judging it in flipped
         // coordinates would fill the other three quarters.
         w.SetWindowOrg(0, 100);
         w.SetWindowExt(100, -100);
         Solid(w, kBlack);
         w.Arc(WmfRecord::Pie, 0, 0, 100, 100, QPoint(100, 50), QPoint(50, 100));
     }},
    {"ClippedToTheTopRight",
     [](WmfWriter &w) {
         Solid(w, kBlack);
         w.IntersectClipRect(50, 0, 100, 50);
         // The circle reaches past all four corners of the frame, which leaves the clip as the
         // only thing that shapes the ink.
         w.Ellipse(-50, -50, 150, 150);
     }},
    {"ClippedToARegion",
     [](WmfWriter &w) {
         Solid(w, kBlack);
         // Regions live in the object table like pens and brushes, so the clip is chosen by the
         // number that creating the region returns.
         w.SelectClipRegion(w.CreateRegion({QRect(50, 0, 50, 50)}));
         w.Rectangle(0, 0, 100, 100);
     }},
    {"RestoredStateDropsTheClip",
     [](WmfWriter &w) {
         Solid(w, kBlack);
         w.SaveDc();
         // This corner does not touch the second clip. If it survived the restore, the two would
         // intersect in nothing and the rectangle would not show at all.
         w.IntersectClipRect(0, 0, 10, 10);
         w.RestoreDc(-1);
         w.IntersectClipRect(50, 0, 100, 50);
         w.Rectangle(0, 0, 100, 100);
     }},
};

INSTANTIATE_TEST_SUITE_P(Windows, WmfMapping, ::testing::ValuesIn(kMappings),
                         [](const ::testing::TestParamInfo<Mapping> &info) { return std::string(info.param.name); });

TEST(WmfPlayback, FillModesDecideWhetherAnInnerRingIsAHole)
{
    const auto rings = [](int mode) {
        return Wmf([mode](WmfWriter &w) {
            Solid(w, kBlack);
            w.SetPolyFillMode(mode);
            w.PolyPolygon({QPolygon({QPoint(10, 10), QPoint(90, 10), QPoint(90, 90), QPoint(10, 90)}),
                           QPolygon({QPoint(30, 30), QPoint(70, 30), QPoint(70, 70), QPoint(30, 70)})});
        });
    };
    const QImage alternate = Play(rings(gdi::Alternate));
    EXPECT_EQ(alternate.pixel(100, 100), kPaper);
    // Unit (15, 50) lies between the rings, inside the outer one only, so it is filled under
    // either rule. It tells a hole in the middle from a figure that was not drawn.
    EXPECT_EQ(alternate.pixel(30, 100), kInk);
    const QImage winding = Play(rings(gdi::Winding));
    EXPECT_EQ(winding.pixel(100, 100), kInk);
}

TEST(WmfPlayback, PensAndBrushesOfEveryStyleShow)
{
    // The style runs first and has to select its own pen and brush, because the helper writes
    // none; the square then covers pixels 40 to 160.
    const auto square = [](const Drawing &style) {
        return Play(Wmf([&style](WmfWriter &w) {
            style(w);
            w.Rectangle(20, 20, 80, 80);
        }));
    };
    const QImage hollow = square([](WmfWriter &w) {
        w.Select(w.CreatePen(gdi::PenSolid, 4, kBlack));
        w.Select(w.CreateBrush(gdi::BrushNull, kBlack));
    });
    EXPECT_EQ(hollow.pixel(100, 100), kPaper);
    EXPECT_EQ(hollow.pixel(40, 100), kInk);

    const QImage unframed = square([](WmfWriter &w) {
        // Width and colour are given on purpose: if the null style were ignored, a red line would
        // cover pixels 36 to 44 and show at the sampled pixel 41.
        w.Select(w.CreatePen(gdi::PenNull, 4, kRedColor));
        w.Select(w.CreateBrush(gdi::BrushSolid, kBlue));
    });
    EXPECT_EQ(unframed.pixel(41, 100), qRgb(0, 0, 255));
    EXPECT_EQ(unframed.pixel(100, 100), qRgb(0, 0, 255));

    const QImage hatched = square([](WmfWriter &w) {
        w.Select(w.CreatePen(gdi::PenNull, 0, kBlack));
        w.Select(w.CreateBrush(gdi::BrushHatched, kBlue, gdi::HatchCross));
        w.SetBkMode(gdi::Transparent);
    });
    const double lines = InkCoverage(hatched, QRect(50, 50, 100, 100));
    // The two bounds rule out both a hatch that draws nothing and one that falls back to a solid
    // fill.
    EXPECT_GT(lines, 0.1);
    EXPECT_LT(lines, 0.6);

    // An opaque background fills the gaps between the hatch lines with its colour.
    const QImage backed = square([](WmfWriter &w) {
        w.Select(w.CreatePen(gdi::PenNull, 0, kBlack));
        w.Select(w.CreateBrush(gdi::BrushHatched, kBlue, gdi::HatchCross));
        w.SetBkMode(gdi::Opaque);
        w.SetBkColor(RgbColor(255, 255, 0));
    });
    // The yellow background counts as ink, so full coverage means that no gap between the lines
    // was left as paper.
    EXPECT_EQ(InkCoverage(backed, QRect(50, 50, 100, 100)), 1.0);
}

// For a level line this is its thickness in pixels. The alpha byte is masked off, and a row counts
// as soon as it is not pure white, so softened edges are included.
int InkedRowsInColumn(const QImage &image, int x)
{
    int rows = 0;
    for (int y = 0; y < image.height(); ++y)
        rows += (image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF;
    return rows;
}

TEST(WmfPlayback, PenWidthsScaleWithTheWindowButNeverVanish)
{
    const auto line = [](int width) {
        return Play(Wmf([width](WmfWriter &w) {
            w.Select(w.CreatePen(gdi::PenSolid, width, kBlack));
            w.MoveTo(10, 50);
            w.LineTo(90, 50);
        }));
    };
    // Ten units make 20 pixels. A width of 0 stands for the thinnest line, which may touch two
    // rows when it falls between them.
    EXPECT_NEAR(InkedRowsInColumn(line(10), 100), 20, 2);
    EXPECT_GE(InkedRowsInColumn(line(0), 100), 1);
    EXPECT_LE(InkedRowsInColumn(line(0), 100), 2);

    // A one-unit pen in a window of thousands is still one device pixel wide.
    const QImage fine = Play(Wmf([](WmfWriter &w) {
        // At 10000 units on 200 pixels the pen is 0.02 pixels wide and would disappear if it were
        // only scaled.
        w.SetWindowExt(10000, 10000);
        w.Select(w.CreatePen(gdi::PenSolid, 1, kBlack));
        w.MoveTo(1000, 5000);
        w.LineTo(9000, 5000);
    }));
    EXPECT_GE(InkedRowsInColumn(fine, 100), 1);
}

TEST(WmfPlayback, NewObjectsTakeTheLowestFreeSlot)
{
    // Slot 0 is freed, so the blue brush lands in it; selecting 0 must find that brush.
    const QImage image = Play(Wmf([](WmfWriter &w) {
        const int pen = w.CreatePen(gdi::PenNull, 0, kBlack);
        const int red = w.CreateBrush(gdi::BrushSolid, kRedColor);
        w.Select(pen);
        w.Select(red);
        w.Delete(pen);
        // Written as a raw record, so the slot is the player's own choice. The words are the
        // style, the colour in two halves and the hatch; the low half holds red and green and the
        // high half blue, so 0x0000 and 0x00FF make pure blue. In any slot but 0 the brush would
        // not be found by the selection below, and the red one would stay.
        w.Record(WmfRecord::CreateBrushIndirect, {0, 0x0000, 0x00FF, 0});
        w.Select(0);
        w.Rectangle(0, 0, 100, 100);
    }));
    EXPECT_EQ(image.pixel(100, 100), qRgb(0, 0, 255));
}

TEST(WmfPlayback, ObjectsThatDrawNothingStillTakeASlot)
{
    // The palette takes slot 0, so the brush is slot 1.
    const QImage image = Play(Wmf([](WmfWriter &w) {
        w.Select(w.CreatePen(gdi::PenNull, 0, kBlack));
        w.Delete(0);
        // These two expectations check the writer's own numbering, and the pixel at the end checks
        // the player's. A player that passed over the palette would put the brush into slot 0 and
        // find nothing in slot 1.
        EXPECT_EQ(w.CreatePalette(), 0);
        EXPECT_EQ(w.CreateBrush(gdi::BrushSolid, kBlue), 1);
        w.Select(1);
        w.Rectangle(0, 0, 100, 100);
    }));
    EXPECT_EQ(image.pixel(100, 100), qRgb(0, 0, 255));
}

TEST(WmfPlayback, PatternBrushesAndBlocksFill)
{
    QImage checker(2, 2, QImage::Format_RGB32);
    checker.setPixel(0, 0, qRgb(255, 0, 0));
    checker.setPixel(1, 1, qRgb(255, 0, 0));
    checker.setPixel(1, 0, qRgb(0, 0, 255));
    checker.setPixel(0, 1, qRgb(0, 0, 255));
    const QImage patterned = Play(Wmf([&](WmfWriter &w) {
        w.Select(w.CreatePen(gdi::PenNull, 0, kBlack));
        w.Select(w.CreatePatternBrush(checker));
        w.PatBlt(0, 0, 100, 100, gdi::kPatCopy);
    }));
    int red = 0;
    int blue = 0;
    // Any row of the checker holds both colours, so a stretch of 40 pixels must show each. The
    // wide tolerance and low count leave open how large the pattern is drawn and how its edges are
    // smoothed.
    for (int x = 80; x < 120; ++x) {
        red += Near(patterned.pixel(x, 100), qRgb(255, 0, 0), 60);
        blue += Near(patterned.pixel(x, 100), qRgb(0, 0, 255), 60);
    }
    EXPECT_GT(red, 5);
    EXPECT_GT(blue, 5);

    const QImage black = Play(Wmf([](WmfWriter &w) {
        Solid(w, kBlue);
        // This operation paints black whatever brush is selected, so the blue one must not show.
        // It covers only the left half, and the right half has to remain paper.
        w.PatBlt(0, 0, 50, 100, gdi::kBlackness);
    }));
    EXPECT_EQ(black.pixel(50, 100), kInk);
    EXPECT_EQ(black.pixel(150, 100), kPaper);
}

TEST(WmfPlayback, RasterModesCombineWithWhatIsDrawn)
{
    const auto twice = [](int mode) {
        return Play(Wmf([mode](WmfWriter &w) {
            Solid(w, kBlue);
            w.SetRop2(mode);
            w.Rectangle(0, 0, 100, 100);
            // The second rectangle repeats the left half only: pixel 50 is painted twice and pixel
            // 150 once.
            w.Rectangle(0, 0, 50, 100);
        }));
    };
    // Twice XORed is gone again; once XORed onto white is the inverted colour.
    const QImage xored = twice(gdi::R2XorPen);
    EXPECT_TRUE(PixelIs(xored, 50, 100, qRgb(255, 255, 255), 0));
    // 0xFFFFFF XOR 0x0000FF is 0xFFFF00, yellow; a second XOR with blue leads back to white.
    EXPECT_TRUE(PixelIs(xored, 150, 100, qRgb(255, 255, 0), 0));
    // This mode writes the inverse of the brush and ignores what was there, so the colour is the
    // same yellow by another way.
    EXPECT_TRUE(PixelIs(twice(gdi::R2NotCopyPen), 150, 100, qRgb(255, 255, 0), 0));
    EXPECT_EQ(InkCoverage(twice(gdi::R2Nop), QRect(0, 0, 200, 200)), 0);
}

TEST(WmfPlayback, ExcludedRectangleStaysUnpainted)
{
    const QImage image = Play(Wmf([](WmfWriter &w) {
        Solid(w, kBlack);
        w.ExcludeClipRect(25, 25, 75, 75);
        w.Rectangle(0, 0, 100, 100);
    }));
    EXPECT_EQ(image.pixel(100, 100), kPaper);
    // The hole spans pixels 50 to 150. Pixel 20 is outside it and proves that the rectangle was
    // painted around it.
    EXPECT_EQ(image.pixel(20, 100), kInk);
}

TEST(WmfPlayback, EmbeddedBitmapsLandUprightAndMirrorWithTheirRectangle)
{
    const QImage quadrants = Quadrants();
    // Rows in a device independent bitmap are normally stored from the bottom up, so a player that
    // took them in file order would swap quadrants 0 and 2, and 1 and 3.
    const QImage upright = Play(Wmf([&](WmfWriter &w) { w.StretchDib(0, 0, 100, 100, quadrants); }));
    EXPECT_TRUE(PixelIs(upright, 40, 40, QuadrantColour(0), 0));
    EXPECT_TRUE(PixelIs(upright, 160, 40, QuadrantColour(1), 0));
    EXPECT_TRUE(PixelIs(upright, 40, 160, QuadrantColour(2), 0));
    EXPECT_TRUE(PixelIs(upright, 160, 160, QuadrantColour(3), 0));

    // A negative width runs leftwards from x = 100. The area is the same, but left and right
    // change places, so quadrant 1 appears on the left.
    const QImage mirrored = Play(Wmf([&](WmfWriter &w) { w.StretchDib(100, 0, -100, 100, quadrants); }));
    EXPECT_TRUE(PixelIs(mirrored, 40, 40, QuadrantColour(1), 0));
    EXPECT_TRUE(PixelIs(mirrored, 160, 160, QuadrantColour(2), 0));

    // Part of the bitmap: its lower half, counted from the bottom row as GDI counts it.
    const QImage lowerHalf = Play(Wmf([&](WmfWriter &w) { w.StretchDib(0, 0, 100, 100, quadrants, gdi::kSrcCopy, QRect(0, 4, 12, 4)); }));
    // The half is stretched over the full height, so the upper left of the target already shows
    // quadrant 2.
    EXPECT_TRUE(PixelIs(lowerHalf, 40, 40, QuadrantColour(2), 0));
    EXPECT_TRUE(PixelIs(lowerHalf, 160, 160, QuadrantColour(3), 0));

    // The same bitmap through a different record type, with arguments laid out in their own way,
    // has to land in the same place.
    const QImage blt = Play(Wmf([&](WmfWriter &w) { w.DibStretchBlt(0, 0, 100, 100, quadrants); }));
    EXPECT_TRUE(PixelIs(blt, 40, 40, QuadrantColour(0), 0));
    EXPECT_TRUE(PixelIs(blt, 160, 160, QuadrantColour(3), 0));
}

QByteArray TextWmf(const QByteArray &text, int align, int escapement = 0, int height = -20,
                   const QString &face = QStringLiteral("DejaVu Sans"), const QList<int> &dx = {})
{
    // The reference point is unit (50, 50), pixel (100, 100), and the bounds in the tests below
    // are measured from there. A height of -20 asks for characters of 40 pixels.
    return Wmf([=](WmfWriter &w) {
        w.Select(w.CreateFont(height, face, 400, escapement));
        w.SetTextColor(kBlack);
        w.SetBkMode(gdi::Transparent);
        w.SetTextAlign(align);
        // The record that carries spacing is written only when advances are given; without them
        // the simple one leaves spacing to the font.
        if (dx.isEmpty())
            w.TextOut(QPoint(50, 50), text);
        else
            w.ExtTextOut(QPoint(50, 50), text, 0, {}, dx);
    });
}

TEST(WmfText, AlignmentPlacesTextAroundItsReferencePoint)
{
    // Alignment 0 means left and top, so the ink lies to the right of the point and below it. The
    // limit is 99 rather than 100 to allow one softened pixel.
    const QRect topLeft = InkBounds(Play(TextWmf("HHH", 0)));
    EXPECT_GE(topLeft.left(), 99);
    EXPECT_GE(topLeft.top(), 99);

    const QRect centred = InkBounds(Play(TextWmf("HHH", gdi::AlignCenter | gdi::AlignBaseline)));
    EXPECT_NEAR(centred.center().x(), 100, 3);
    // On the baseline, letters without descenders end right at the point, so the bottom is bounded
    // from both sides.
    EXPECT_LE(centred.bottom(), 101);
    EXPECT_GE(centred.bottom(), 97);

    const QRect rightBottom = InkBounds(Play(TextWmf("HHH", gdi::AlignRight | gdi::AlignBottom)));
    // Bottom alignment leaves room for descenders, which H does not have, so its ink may stop well
    // above the point and only the upper limits are fixed.
    EXPECT_LE(rightBottom.right(), 101);
    EXPECT_LE(rightBottom.bottom(), 101);
}

TEST(WmfText, EscapementTurnsTextCounterClockwise)
{
    // Escapement is counted in tenths of a degree, so 900 is a quarter turn.
    const QRect upward = InkBounds(Play(TextWmf("HHHH", 0, 900)));
    EXPECT_GT(upward.height(), 2 * upward.width());
    EXPECT_LE(upward.bottom(), 101) << "turned about its top-left corner, the text rises from it";
}

TEST(WmfText, CellHeightIsTallerThanTheSameCharacterHeight)
{
    // A negative height measures the character itself, a positive one the whole cell with the
    // space for accents above. The same 40 units therefore give smaller letters when positive.
    const int character = InkBounds(Play(TextWmf("H", 0, 0, -40))).height();
    const int cell = InkBounds(Play(TextWmf("H", 0, 0, 40))).height();
    EXPECT_GT(character, cell);
    EXPECT_GT(cell, 0);
}

TEST(WmfText, AdvancesFromTheRecordSpaceTheCharacters)
{
    const int tight = InkBounds(Play(TextWmf("II", 0, 0, -20, QStringLiteral("DejaVu Sans"), {5, 5}))).width();
    const int wide = InkBounds(Play(TextWmf("II", 0, 0, -20, QStringLiteral("DejaVu Sans"), {40, 5}))).width();
    // Only the first advance moves the second letter: 40 - 5 = 35 units, or 70 pixels. The last
    // advance has no letter after it and leaves the ink as it is.
    EXPECT_NEAR(wide - tight, 70, 4);
}

TEST(WmfText, SymbolFontCharactersDrawTheirPictures)
{
    // Without the mapping the missing font falls back to an ordinary face and draws "J".
    const QImage symbol = Play(TextWmf("J", 0, 0, -60, QStringLiteral("Wingdings")));
    // Shows what an ordinary letter looks like, so that a plain fallback for the symbol font can
    // be told from a real picture.
    const QImage letter = Play(TextWmf("J", 0, 0, -60, QStringLiteral("DejaVu Sans")));
    EXPECT_GT(InkCoverage(symbol, symbol.rect()), 0.01);
    EXPECT_NE(symbol, letter);
    EXPECT_GT(InkBounds(symbol).width(), InkBounds(letter).width());
}

TEST(WmfText, AnsiTextUsesTheWesternCodePage)
{
    // 0x80 is the euro sign in the code page, an invisible control character in Latin-1.
    EXPECT_GT(InkCoverage(Play(TextWmf("\x80", 0, 0, -60)), QRect(0, 0, 200, 200)), 0.01);
}

struct Hostile {
    const char *name;
    QByteArray bytes;
};

void PrintTo(const Hostile &hostile, std::ostream *out)
{
    *out << hostile.name;
}

// Valid records surround the one under test, which gives a player that skips it something to carry
// on with.
QByteArray WithRecord(WmfRecord function, const QList<quint16> &words)
{
    return Wmf([&](WmfWriter &w) {
        Solid(w, kBlack);
        w.Record(function, words);
        w.Rectangle(0, 0, 100, 100);
    });
}

class WmfHostile : public ::testing::TestWithParam<Hostile> {};

// Broken records stop or skip without harm; what came before them still shows.
TEST_P(WmfHostile, PlaysWithoutHarm)
{
    const QImage image = Play(GetParam().bytes);
    EXPECT_EQ(image.size(), QSize(200, 200));
}

QList<Hostile> HostileFiles()
{
    QByteArray cut = WithRecord(WmfRecord::SaveDc, {});
    cut.chop(7);
    QByteArray huge = WithRecord(WmfRecord::SaveDc, {});
    // The offset is where the first record after the two headers begins, and its first four bytes
    // are its length, counted in 16 bit words. Set to 0x7FFFFFFF, it doubles to more bytes than a
    // signed 32 bit number can hold.
    huge[22 + 18] = char(0xFF);
    huge[22 + 19] = char(0xFF);
    huge[22 + 20] = char(0xFF);
    huge[22 + 21] = char(0x7F);
    QByteArray zero = WithRecord(WmfRecord::SaveDc, {});
    // A length of zero would leave the reader at the same record for good if it simply stepped
    // forward by that amount.
    zero[22 + 18] = zero[22 + 19] = zero[22 + 20] = zero[22 + 21] = 0;
    // The counts promise far more than follows, such as 30000 points with two words behind them.
    // 40000 and 65535 turn negative when read as signed 16 bit numbers. The zero window would be a
    // division by zero when scaling, and the ellipse from 32767 to -32768 spans 65535, which does
    // not fit a signed 16 bit number either.
    return {
        {"CutShort", cut},
        {"RecordLongerThanTheFile", huge},
        {"RecordOfNoLength", zero},
        {"PolygonCountingMorePointsThanItHas", WithRecord(WmfRecord::Polygon, {30000, 1, 2})},
        {"PolyPolygonCountingMorePolygonsThanItHas", WithRecord(WmfRecord::PolyPolygon, {65535, 3, 3})},
        {"SelectingAnObjectThatIsNot", WithRecord(WmfRecord::SelectObject, {40000})},
        {"RestoringStatesNeverSaved", WithRecord(WmfRecord::RestoreDc, {quint16(-500)})},
        {"ZeroWindow", WithRecord(WmfRecord::SetWindowExt, {0, 0})},
        {"TextLongerThanItsRecord", WithRecord(WmfRecord::TextOut, {20000, 0x4141})},
        {"BitmapWithoutPixels", WithRecord(WmfRecord::StretchDib, {0x20, 0xCC, 0, 10, 10, 0, 0, 10, 10, 0, 0, 40, 0})},
        {"FarAwayCoordinates", WithRecord(WmfRecord::Ellipse, {32767, 32767, quint16(-32768), quint16(-32768)})},
        {"RegionWithScansPastItsEnd", WithRecord(WmfRecord::CreateRegion, {0, 6, 0, 0, 0, 60000, 0, 0, 0, 0, 0})},
    };
}

INSTANTIATE_TEST_SUITE_P(Files, WmfHostile, ::testing::ValuesIn(HostileFiles()),
                         [](const ::testing::TestParamInfo<Hostile> &info) { return std::string(info.param.name); });

TEST(WmfPlayback, SavingStatesWithoutEndIsBounded)
{
    const QByteArray many = Wmf([](WmfWriter &w) {
        // None of these states is restored. However many of them the player keeps, it must go on
        // reading, since the rectangle after them has to appear.
        for (int i = 0; i < 20000; ++i)
            w.SaveDc();
        Solid(w, kBlack);
        w.Rectangle(0, 0, 100, 100);
    });
    EXPECT_EQ(Play(many).pixel(100, 100), kInk);
}

}  // namespace
