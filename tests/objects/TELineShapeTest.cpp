/*
 * Checks where a line object puts its ink on screen, on a printed sheet and in a PDF, and how its
 * menu commands change it. PlaceLine sets style and pen while the object is being placed; a test
 * then renders, zooms, prints or chooses a command. Screen results are compared pixel by pixel
 * with a predicted band, while paper results are reduced to the rectangle around their dark dots.
 * Expected paper positions are worked out from ScreenPixelsPerInch, so most of them follow the
 * screen's resolution. Tables of cases feed the parameterised suites.
 */
#include "objects/TELineShape.h"

#include "ShapeTestPanel.h"
#include "platform/system/ScreenMetrics.h"

#include <gtest/gtest.h>

namespace {

// Right and bottom are exclusive, so a band from 0 to 5 covers pixels 0 to 4.
bool Inside(int x, int y, int left, int top, int right, int bottom)
{
    return x >= left && x < right && y >= top && y < bottom;
}

// Splits at mid grey, so softened edge pixels count as ink only when they are nearer to black than
// to white. Strong red counts as dark too.
bool Dark(QRgb pixel)
{
    return qGray(pixel) < 128;
}

class TELineShapeTest : public ShapeTestPanel {
protected:
    TELineShape *PlaceLine(const QRect &bounds, TLineStyle style, int penWidth = 1)
    {
        // Style and pen are applied in the callback, as part of placing, so tests can go on to
        // expect a changes_ of exactly 1 for one command.
        return Place<TELineShape>(bounds, [&](TELineShape &line) {
            line.SetLineStyle(style);
            line.SetPen({clBlack, TPenStyle::psSolid, penWidth, TPenMode::pmCopy});
        });
    }
    // Ink exactly on (left, top, right, bottom) of the object, the panel everywhere else.
    std::string MismatchesFromBand(const TELineShape *line, int left, int top, int right, int bottom)
    {
        return Mismatches(line, [&](int x, int y) { return Inside(x, y, left, top, right, bottom) ? kInk : kSurface; });
    }
    // Grows a rectangle by one pixel at a time. A null QRect united with another gives the other,
    // so no special first step is needed, and an image without dark pixels yields a null rectangle
    // of height 0.
    static QRect DarkBounds(const QImage &image)
    {
        QRect bounds;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (Dark(image.pixel(x, y)))
                    bounds |= QRect(x, y, 1, 1);
        return bounds;
    }
};

TEST_F(TELineShapeTest, NewLineIsAThinBlackHorizontalLine)
{
    auto *line = new TELineShape;
    EXPECT_EQ(line->Width(), 10);
    EXPECT_EQ(line->Height(), 10);
    EXPECT_EQ(line->LineStyle(), TLineStyle::stHorizontal);
    EXPECT_EQ(line->Pen(), (GdiPen{clBlack, TPenStyle::psSolid, 1, TPenMode::pmCopy}));
    // The line was made without a parent and never placed on the panel, so the test has to free
    // it.
    delete line;
}

struct ScreenLine {
    const char *name;
    TLineStyle style;
    int penWidth;
    float zoom;
    QSize size;  // at zoom 1.0
    QRect inked;  // at the zoom, in object pixels
};

// GoogleTest finds this overload through the argument's type and prints the case name in failures
// instead of raw bytes.
void PrintTo(const ScreenLine &c, std::ostream *out)
{
    *out << c.name;
}

class LineOnScreen : public TELineShapeTest, public ::testing::WithParamInterface<ScreenLine> {};

// The zoomed pen's footprint runs along the top or left edge and stays inside the bounds.
TEST_P(LineOnScreen, RunsAlongTheEdgeAtTheZoomedWidth)
{
    const ScreenLine c = GetParam();
    auto *line = PlaceLine(QRect(QPoint(40, 30), c.size), c.style, c.penWidth);
    // Zooming follows placing, so the size in the table is the unzoomed one and the object has to
    // scale itself: 100 x 10 at 0.5 becomes 50 wide.
    panel_->SetZoomFactor(c.zoom);
    Settle();
    // QRect's right() and bottom() are the last pixels inside, while the band wants the edge after
    // them. For QRect(0, 0, 100, 5) that gives 99 + 1 and 4 + 1.
    EXPECT_EQ(MismatchesFromBand(line, c.inked.left(), c.inked.top(), c.inked.right() + 1, c.inked.bottom() + 1), "");
}

// The pen width is scaled and rounded but never falls below one pixel: 3 x 0.5 = 1.5 gives 2, 1 x
// 0.5 gives 1, and 5 x 1.4 gives 7 on an object 50 x 1.4 = 70 high.
INSTANTIATE_TEST_SUITE_P(
    TELineShape, LineOnScreen,
    ::testing::Values(
        ScreenLine{"HorizontalThin", TLineStyle::stHorizontal, 1, 1.0f, {100, 10}, QRect(0, 0, 100, 1)},
        ScreenLine{"HorizontalPen5", TLineStyle::stHorizontal, 5, 1.0f, {100, 10}, QRect(0, 0, 100, 5)},
        ScreenLine{"HorizontalPen4", TLineStyle::stHorizontal, 4, 1.0f, {100, 10}, QRect(0, 0, 100, 4)},
        ScreenLine{"VerticalThin", TLineStyle::stVertical, 1, 1.0f, {20, 60}, QRect(0, 0, 1, 60)},
        ScreenLine{"VerticalPen5", TLineStyle::stVertical, 5, 1.0f, {20, 60}, QRect(0, 0, 5, 60)},
        ScreenLine{"Pen3AtHalfZoomIs2", TLineStyle::stHorizontal, 3, 0.5f, {100, 10}, QRect(0, 0, 50, 2)},
        ScreenLine{"Pen1AtHalfZoomIsThinnest", TLineStyle::stHorizontal, 1, 0.5f, {100, 10}, QRect(0, 0, 50, 1)},
        ScreenLine{"Pen5AtZoom140Is7", TLineStyle::stVertical, 5, 1.4f, {20, 50}, QRect(0, 0, 7, 70)}),
    [](const auto &info) { return std::string(info.param.name); });

struct SlopeCase {
    const char *name;
    TLineStyle style;
    int penWidth;
    QPoint start;  // first inked pixel's corner
    // The last point checked, near the corner opposite to start.
    QPoint end;
};

void PrintTo(const SlopeCase &c, std::ostream *out)
{
    *out << c.name;
}

class SlopingLine : public TELineShapeTest, public ::testing::WithParamInterface<SlopeCase> {};

// Sloping lines run corner to corner whatever the pen; the other two corners stay clear.
TEST_P(SlopingLine, RunsCornerToCorner)
{
    const SlopeCase c = GetParam();
    auto *line = PlaceLine(QRect(40, 30, 60, 60), c.style, c.penWidth);
    const Pixels pixels = Rendered(line);
    EXPECT_TRUE(pixels.Dark(c.start.x(), c.start.y()));
    // The middle of the 60 x 60 object lies on both diagonals, so one check serves both slopes.
    EXPECT_TRUE(pixels.Dark(30, 30));
    EXPECT_TRUE(pixels.Dark(c.end.x(), c.end.y()));
    // A start at x = 59 means the line slopes up, leaving top left and bottom right clear.
    // Otherwise it slopes down and the top right and bottom left stay clear.
    const QPoint clear1(c.start.x() == 59 ? 0 : 59, 0);
    const QPoint clear2(c.start.x() == 59 ? 59 : 0, 59);
    EXPECT_EQ(pixels.At(clear1.x(), clear1.y()), kSurface);
    EXPECT_EQ(pixels.At(clear2.x(), clear2.y()), kSurface);
}

// The thin line sloping up is checked one pixel in from its corners, at (59, 1) and (1, 59). With
// a pen of 5 the corner pixels themselves must be covered.
INSTANTIATE_TEST_SUITE_P(
    TELineShape, SlopingLine,
    ::testing::Values(SlopeCase{"UpThin", TLineStyle::stAngleSlopingUp, 1, {59, 1}, {1, 59}},
                      SlopeCase{"UpPen5", TLineStyle::stAngleSlopingUp, 5, {59, 0}, {0, 59}},
                      SlopeCase{"DownThin", TLineStyle::stAngleSlopingDown, 1, {0, 0}, {59, 59}},
                      SlopeCase{"DownPen5", TLineStyle::stAngleSlopingDown, 5, {0, 0}, {59, 59}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(TELineShapeTest, StyleMenuChangesWhereTheLineRunsButNotTheBounds)
{
    auto *line = PlaceLine(QRect(40, 30, 100, 10), TLineStyle::stHorizontal);
    EXPECT_EQ(MenuAsShown(line, {"Style"}),
              (QStringList{"[x] Horizontal", "Vertical", "Angled Sloping Up", "Angled Sloping Down"}));
    ASSERT_TRUE(ChooseFromObjectMenu(line, {"Style", "Vertical"}));
    EXPECT_EQ(line->LineStyle(), TLineStyle::stVertical);
    // The bounds stay 100 x 10, so the vertical line is a single column just 10 pixels high.
    EXPECT_EQ(line->geometry(), QRect(40, 30, 100, 10));
    EXPECT_EQ(changes_, 1);
    EXPECT_EQ(MismatchesFromBand(line, 0, 0, 1, 10), "");
    EXPECT_EQ(MenuAsShown(line, {"Style"}).filter("[x]"), QStringList{"[x] Vertical"});
}

TEST_F(TELineShapeTest, MenuEndsWithStyleColorThicknessAndStretch)
{
    auto *line = PlaceLine(QRect(40, 30, 100, 10), TLineStyle::stHorizontal, 4);
    const QStringList menu = MenuAsShown(line);
    EXPECT_EQ(menu.mid(menu.indexOf("Center Horizontally")),
              (QStringList{"Center Horizontally", "-", "Style", "Color", "Line Thickness", "-", "Stretch To Edges"}));
    // Started at width 4 rather than the default 1, so the tick is seen to follow the pen.
    EXPECT_EQ(MenuAsShown(line, {"Line Thickness"}).filter("[x]"), QStringList{"[x] 4 Point"});

    ASSERT_TRUE(ChooseFromObjectMenu(line, {"Line Thickness", "7 Point"}));
    EXPECT_EQ(line->Pen().width, 7);
    EXPECT_EQ(changes_, 1);
    EXPECT_EQ(MismatchesFromBand(line, 0, 0, 100, 7), "");
    EXPECT_EQ(MenuAsShown(line, {"Line Thickness"}).filter("[x]"), QStringList{"[x] 7 Point"});
}

TEST_F(TELineShapeTest, ColorAnsweredRecoloursTheLineCancelledChangesNothing)
{
    auto *line = PlaceLine(QRect(40, 30, 100, 10), TLineStyle::stHorizontal, 3);
    // An invalid QColor is what Qt's colour dialog returns on cancel; the pen and changes_ must
    // both stay as they were.
    AnswerColorDialog(QColor());
    ASSERT_TRUE(ChooseFromObjectMenu(line, {"Color"}));
    EXPECT_EQ(line->Pen().color, clBlack);
    EXPECT_EQ(changes_, 0);

    AnswerColorDialog(QColor(200, 0, 0));
    ASSERT_TRUE(ChooseFromObjectMenu(line, {"Color"}));
    EXPECT_EQ(line->Pen().color, RgbColor(200, 0, 0));
    EXPECT_EQ(changes_, 1);
    // A pen of 3 covers rows 0 to 2, so row 1 is its middle and free of edge effects.
    EXPECT_EQ(Rendered(line).At(50, 1), qRgb(200, 0, 0));
}

struct StretchCase {
    const char *name;
    TLineStyle style;
    QRect stretched;  // the panel is 400 x 300
};

void PrintTo(const StretchCase &c, std::ostream *out)
{
    *out << c.name;
}

class StretchToEdges : public TELineShapeTest, public ::testing::WithParamInterface<StretchCase> {};

TEST_P(StretchToEdges, SpansThePanelAlongTheLine)
{
    const StretchCase c = GetParam();
    auto *line = PlaceLine(QRect(50, 80, 100, 40), c.style);
    ASSERT_TRUE(ChooseFromObjectMenu(line, {"Stretch To Edges"}));
    EXPECT_EQ(line->geometry(), c.stretched);
    // Sloping lines offer the command too, but it leaves them in place and so must report nothing.
    EXPECT_EQ(changes_, c.stretched == QRect(50, 80, 100, 40) ? 0 : 1);
}

// A horizontal line takes left 0 and width 400 and keeps top 80 and height 40. A vertical one
// takes top 0 and height 300 and keeps left 50 and width 100.
INSTANTIATE_TEST_SUITE_P(
    TELineShape, StretchToEdges,
    ::testing::Values(StretchCase{"HorizontalKeepsItsHeight", TLineStyle::stHorizontal, QRect(0, 80, 400, 40)},
                      StretchCase{"VerticalKeepsItsLeft", TLineStyle::stVertical, QRect(50, 0, 100, 300)},
                      StretchCase{"SlopingUpStays", TLineStyle::stAngleSlopingUp, QRect(50, 80, 100, 40)},
                      StretchCase{"SlopingDownStays", TLineStyle::stAngleSlopingDown, QRect(50, 80, 100, 40)}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(TELineShapeTest, StretchToEdgesNeedsAPanel)
{
    TELineShape line;
    line.SetBounds(5, 6, 30, 10);
    // Without a panel there are no edges to reach; the call must return with the bounds untouched.
    line.StretchToEdges();
    EXPECT_EQ(line.geometry(), QRect(5, 6, 30, 10));
}

struct PaperLine {
    const char *name;
    int penWidth;
    // Thickness at 300 dots per inch, where a hundredth of an inch is 3 dots; a width of 0 still
    // prints one dot.
    int dots;
};

void PrintTo(const PaperLine &c, std::ostream *out)
{
    *out << c.name;
}

class LineOnPaper : public TELineShapeTest, public ::testing::WithParamInterface<PaperLine> {};

// A pen of width N prints N hundredths of an inch thick whatever the screen's resolution,
// centred half the pen width below the top: y = (Top + N div 2) / P + Y.
TEST_P(LineOnPaper, IsPenWidthHundredthsThickBelowTheTop)
{
    const PaperLine c = GetParam();
    const double p = ScreenPixelsPerInch();
    PlaceLine(QRect(96, 96, 192, 10), TLineStyle::stHorizontal, c.penWidth);
    const QImage sheet = PrintedSheet(4, 3, 300, 0.25, 0.5);
    const QRect inked = DarkBounds(sheet);
    EXPECT_EQ(inked.height(), c.dots);
    // The half width is an integer division. At 96 pixels per inch a pen of 5 gives (98 / 96 +
    // 0.5) x 300 = 456.25, so centre 456 and a top row of 456 - 7 = 449.
    const int centre = int(std::lround(((96 + c.penWidth / 2) / p + 0.5) * 300));
    EXPECT_EQ(inked.top(), centre - c.dots / 2);
    // The ends are checked as limits and not as equal, so ink may run past the nominal ends but
    // must not stop short of them.
    EXPECT_LE(inked.left(), int(std::lround((96 / p + 0.25) * 300)));
    EXPECT_GE(inked.right(), int(std::lround(((96 + 192) / p + 0.25) * 300)) - 1);
}

INSTANTIATE_TEST_SUITE_P(TELineShape, LineOnPaper,
                         ::testing::Values(PaperLine{"Pen0IsThinnest", 0, 1}, PaperLine{"Pen1", 1, 3},
                                           PaperLine{"Pen5", 5, 15}, PaperLine{"Pen10", 10, 30}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(TELineShapeTest, PrintedLinesIgnoreThePenModeAndSlopeFromTheirCorners)
{
    const double p = ScreenPixelsPerInch();
    Place<TELineShape>(QRect(96, 96, 96, 96), [](TELineShape &line) {
        line.SetLineStyle(TLineStyle::stAngleSlopingUp);
        line.SetPen({clBlack, TPenStyle::psSolid, 1, TPenMode::pmXor});
    });
    const QImage sheet = PrintedSheet(3, 3, 300, 0, 0);
    // From (Left / P, (Top + Height) / P) up to ((Left + Width) / P, Top / P), in black although
    // the pen would turn white paper white on screen.
    const int x1 = int(std::lround(96 / p * 300)), x2 = int(std::lround(192 / p * 300));
    // Left equals top and width equals height, so the vertical positions are the same numbers: 300
    // and 600 at 96 pixels per inch.
    const int y1 = x1, y2 = x2;
    EXPECT_TRUE(Dark(sheet.pixel(x1, y2)));
    EXPECT_TRUE(Dark(sheet.pixel(x2 - 2, y1 + 2)));
    // Ten dots in from the two corners that a line sloping up must leave clear.
    EXPECT_FALSE(Dark(sheet.pixel(x1 + 10, y1 + 10)));
    EXPECT_FALSE(Dark(sheet.pixel(x2 - 10, y2 - 10)));
}

TEST_F(TELineShapeTest, PdfShowsAPen5LineFiveHundredthsThick)
{
    const double p = ScreenPixelsPerInch();
    PlaceLine(QRect(96, 96, 192, 10), TLineStyle::stHorizontal, 5);
    const QImage page = PrintedPdf(4, 3, 0.25, 0.5);
    // Stops here if no page came back, since the pixel checks below would have nothing to read.
    ASSERT_FALSE(page.isNull());
    const QRect inked = DarkBounds(page);
    // Reading a page back from PDF can soften edges, so the height may differ from 5 x 3 = 15 dots
    // by 2.
    EXPECT_NEAR(inked.height(), 15, 2);
    EXPECT_NEAR(inked.center().y(), ((96 + 2) / p + 0.5) * 300, 1.5);
}

}  // namespace
