/*
 * Draws small figures through GdiCanvas and compares the pixels with rules worked out separately
 * in the tests. Draw supplies a fresh image and canvas, and Mismatches turns the differences from
 * an expected picture into a string that is empty on success. Figures made of straight edges are
 * compared over the whole image, while curves are probed at chosen points. The table of pen modes
 * serves two tests: one mixes with a raster ground, the other prints to a PDF and reads the
 * rendered page back.
 */
#include "platform/gdi/GdiCanvas.h"

#include "support/PdfRaster.h"
#include "support/StampwellTest.h"

#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <functional>
#include <gtest/gtest.h>
#include <sstream>

namespace {

const QRgb kPaper = qRgb(255, 255, 255);
const QRgb kInk = qRgb(0, 0, 0);
const QRgb kFill = qRgb(255, 0, 0);
// The same red as kFill in the encoding the canvas takes: TColor keeps red in the low byte, where
// QRgb keeps blue.
constexpr TColor kFillColor = RgbColor(255, 0, 0);

// The image starts out filled with the background, so untouched pixels have a known colour.
// Format_RGB32 is opaque and pixel() reports alpha 255, which is why comparisons put 0xFF000000
// into the expected value.
QImage Draw(const std::function<void(GdiCanvas &)> &draw, QSize size = QSize(40, 40), QRgb background = kPaper)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(background);
    QPainter painter(&image);
    GdiCanvas canvas(painter);
    draw(canvas);
    return image;
}

// Every pixel that differs from the expectation, for a failure message that shows where.
std::string Mismatches(const QImage &image, const std::function<QRgb(int x, int y)> &expected)
{
    std::ostringstream out;
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != (expected(x, y) | 0xFF000000u) && ++count <= 12)
                out << "(" << x << ", " << y << ") ";
    // The counter goes on past the twelve positions that are listed: 15 wrong pixels give twelve
    // positions and "and 3 more".
    if (count > 12)
        out << "and " << count - 12 << " more";
    return out.str();
}

// The box is half open, with left and top inside and right and bottom outside, so its width is
// right - left. A box whose right is not greater than its left contains nothing.
bool Inside(int x, int y, int left, int top, int right, int bottom)
{
    return x >= left && x < right && y >= top && y < bottom;
}

// Splits pixels at mid-grey where the exact shade does not matter. Pure red counts as dark too,
// since qGray weighs it to 87.
bool Dark(QRgb pixel)
{
    return qGray(pixel) < 128;
}

struct FramePen {
    TPenStyle style;
    int width;
};

// GoogleTest finds this overload through the argument's type and uses it to describe the parameter
// in messages, instead of dumping the bytes of the struct.
void PrintTo(const FramePen &pen, std::ostream *out)
{
    *out << "pen style " << int(pen.style) << " width " << pen.width;
}

class RectangleOutline : public ::testing::TestWithParam<FramePen> {};

// A pen of width w covers x - w div 2 .. x - w div 2 + w - 1 about the edge pixels (left and
// right - 1); an inside-frame pen stays within the box. The fill meets the pen without gap.
TEST_P(RectangleOutline, CoversExactlyThePixelsOfTheEdgeRule)
{
    const TPenStyle style = GetParam().style;
    const int width = GetParam().width;
    // A pen of width 0 must draw like one of width 1.
    const int w = std::max(width, 1);
    const int l = 8, t = 6, r = 30, b = 25;
    const QImage image = Draw([&](GdiCanvas &canvas) {
        canvas.SetPen({clBlack, style, width, TPenMode::pmCopy});
        canvas.SetBrush({kFillColor, TBrushStyle::bsSolid, {}});
        canvas.Rectangle(l, t, r, b);
    });
    // Outer bounds of the outline, half open like Inside. A centred pen of width 4 gives h = 2, so
    // ol = 6 and orr = 30 - 1 - 2 + 4 = 31: the left band covers x 6 to 9 and the right band 27 to
    // 30, around the edge pixels 8 and 29.
    int ol, ot, orr, ob;
    if (style == TPenStyle::psInsideFrame) {
        ol = l, ot = t, orr = r, ob = b;
    } else {
        const int h = w / 2;
        ol = l - h, ot = t - h, orr = r - 1 - h + w, ob = b - 1 - h + w;
    }
    EXPECT_EQ(Mismatches(image, [&](int x, int y) {
                  // The outer box shrunk by the pen width on all four sides is the fill. It has to
                  // be tested first, because its pixels lie inside the outer box as well and would
                  // otherwise be expected as ink.
                  if (Inside(x, y, ol + w, ot + w, orr - w, ob - w))
                      return kFill;
                  return Inside(x, y, ol, ot, orr, ob) ? kInk : kPaper;
              }),
              "");
}

// Odd and even widths differ because w / 2 rounds down: a pen of 5 reaches two pixels to either
// side of the edge pixel, one of 4 reaches two before it and one after.
INSTANTIATE_TEST_SUITE_P(GdiCanvas, RectangleOutline,
                         ::testing::Values(FramePen{TPenStyle::psSolid, 0}, FramePen{TPenStyle::psSolid, 1},
                                           FramePen{TPenStyle::psSolid, 2}, FramePen{TPenStyle::psSolid, 3},
                                           FramePen{TPenStyle::psSolid, 4}, FramePen{TPenStyle::psSolid, 5},
                                           FramePen{TPenStyle::psInsideFrame, 3}, FramePen{TPenStyle::psInsideFrame, 4}),
                         [](const auto &info) {
                             // Test names must be unique within the suite; widths 3 and 4 occur
                             // with both styles, so the prefix keeps them apart.
                             return std::string(info.param.style == TPenStyle::psInsideFrame ? "InsideFrame" : "Centred")
                                 + "Width" + std::to_string(info.param.width);
                         });

TEST(GdiCanvas, WithoutAnOutlineTheFillStopsOnePixelShortOfRightAndBottom)
{
    const QImage image = Draw([](GdiCanvas &canvas) {
        canvas.SetPen({clBlack, TPenStyle::psClear, 1, TPenMode::pmCopy});
        canvas.SetBrush({kFillColor, TBrushStyle::bsSolid, {}});
        canvas.Rectangle(5, 5, 20, 15);
    });
    // The box holds columns 5 to 19 and rows 5 to 14. With a clear pen the fill ends at column 18
    // and row 13, which makes 14 by 9 pixels.
    EXPECT_EQ(Mismatches(image, [](int x, int y) { return Inside(x, y, 5, 5, 19, 14) ? kFill : kPaper; }), "");
}

TEST(GdiCanvas, ClearBrushLeavesTheInsideAlone)
{
    // Neither the pen's black nor the brush's white, so an inside painted with the brush colour
    // would show up as a mismatch.
    const QRgb background = qRgb(90, 160, 40);
    const QImage image = Draw(
        [](GdiCanvas &canvas) {
            canvas.SetPen({clBlack, TPenStyle::psSolid, 1, TPenMode::pmCopy});
            canvas.SetBrush({clWhite, TBrushStyle::bsClear, {}});
            canvas.Rectangle(5, 5, 20, 15);
        },
        QSize(40, 40), background);
    EXPECT_EQ(Mismatches(image, [&](int x, int y) {
                  // The one-pixel outline is the full box without the box that is one pixel
                  // smaller on each side.
                  return Inside(x, y, 5, 5, 20, 15) && !Inside(x, y, 6, 6, 19, 14) ? kInk : background;
              }),
              "");
}

// Describes one horizontal or vertical line; the expected box in the test is right for these two
// directions only, not for slopes.
struct LineCase {
    const char *name;
    QPoint from;
    QPoint to;
    int width;
};

void PrintTo(const LineCase &line, std::ostream *out)
{
    *out << line.name;
}

class StraightLine : public ::testing::TestWithParam<LineCase> {};

// The start pixel is drawn, the end pixel is not, and a wide pen covers its square
// footprint about every pixel in between.
TEST_P(StraightLine, RunsFromTheStartUpToButNotIncludingTheEnd)
{
    const LineCase c = GetParam();
    const QImage image = Draw([&](GdiCanvas &canvas) {
        canvas.SetPen({clBlack, TPenStyle::psSolid, c.width, TPenMode::pmCopy});
        canvas.MoveTo(c.from.x(), c.from.y());
        canvas.LineTo(c.to.x(), c.to.y());
    });
    // Each coordinate is the sign of the movement, -1, 0 or 1, taken from the difference of two
    // comparisons. One step back from the end point gives the last pixel that is drawn.
    const QPoint step((c.to.x() > c.from.x()) - (c.to.x() < c.from.x()), (c.to.y() > c.from.y()) - (c.to.y() < c.from.y()));
    const QPoint last = c.to - step;
    const int w = std::max(c.width, 1);
    const int h = w / 2;
    // The minimum and maximum make the box independent of the drawing direction. LeftWidth4 runs
    // from x = 30 to 5: last is 6, h is 2, so left = 4 and right = 30 - 2 + 4 = 32, and the ink
    // covers x 4 to 31 and y 8 to 11.
    const int left = std::min(c.from.x(), last.x()) - h, right = std::max(c.from.x(), last.x()) - h + w;
    const int top = std::min(c.from.y(), last.y()) - h, bottom = std::max(c.from.y(), last.y()) - h + w;
    EXPECT_EQ(Mismatches(image, [&](int x, int y) { return Inside(x, y, left, top, right, bottom) ? kInk : kPaper; }), "");
}

// Lines run both ways over the same span because the omitted end changes sides: RightThin covers x
// 5 to 24, LeftThin covers 6 to 25.
INSTANTIATE_TEST_SUITE_P(GdiCanvas, StraightLine,
                         ::testing::Values(LineCase{"RightThin", {5, 5}, {25, 5}, 1},
                                           LineCase{"LeftThin", {25, 5}, {5, 5}, 1},
                                           LineCase{"DownThin", {7, 3}, {7, 30}, 1},
                                           LineCase{"UpThin", {7, 30}, {7, 3}, 1},
                                           LineCase{"RightThinnest", {5, 5}, {25, 5}, 0},
                                           LineCase{"RightWidth5", {5, 5}, {25, 5}, 5},
                                           LineCase{"LeftWidth4", {30, 10}, {5, 10}, 4},
                                           LineCase{"DownWidth2", {10, 4}, {10, 30}, 2},
                                           LineCase{"UpWidth3", {10, 30}, {10, 4}, 3}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(GdiCanvas, SlopingThinLineSetsOnePixelPerColumnAndLeavesOutTheEnd)
{
    const QImage image = Draw([](GdiCanvas &canvas) {
        canvas.SetPen({clBlack, TPenStyle::psSolid, 1, TPenMode::pmCopy});
        canvas.MoveTo(2, 2);
        canvas.LineTo(22, 9);
    });
    EXPECT_EQ(image.pixel(2, 2), kInk | 0xFF000000u);
    EXPECT_EQ(image.pixel(22, 9), kPaper | 0xFF000000u);
    // The line moves 20 columns and 7 rows, so it is flatter than 45 degrees and must set one
    // pixel in each of the columns 2 to 21. Two pixels in a column would mean a thickened step,
    // none a gap.
    for (int x = 0; x < image.width(); ++x) {
        int inked = 0;
        for (int y = 0; y < image.height(); ++y)
            inked += Dark(image.pixel(x, y));
        EXPECT_EQ(inked, x >= 2 && x < 22 ? 1 : 0) << "column " << x;
    }
}

// Run lengths are in pixels along the line. For the mixed styles they fix the longest dash and the
// longest gap; shorter elements of the pattern are not measured.
struct DashCase {
    const char *name;
    TPenStyle style;
    int longestDash;
    int longestGap;
};

void PrintTo(const DashCase &dash, std::ostream *out)
{
    *out << dash.name;
}

class DashedPen : public ::testing::TestWithParam<DashCase> {};

// Finds the longest unbroken stretch of dark or of light pixels in row y. A pixel of the other
// kind resets the run to 0, and a stretch cut off by the image edge counts with the part that is
// visible.
int LongestRun(const QImage &image, int y, bool dark)
{
    int longest = 0, run = 0;
    for (int x = 0; x < image.width(); ++x) {
        run = Dark(image.pixel(x, y)) == dark ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    return longest;
}

TEST_P(DashedPen, ThinLinesShowTheStylesPatternWiderOnesAreSolid)
{
    const DashCase c = GetParam();
    // The line spans the whole image: from 0 up to but not including 120 it covers columns 0 to
    // 119. A light pixel in its row is therefore a gap in the pattern and not ground beyond its
    // ends.
    auto line = [&](int width) {
        return Draw(
            [&](GdiCanvas &canvas) {
                canvas.SetPen({clBlack, c.style, width, TPenMode::pmCopy});
                canvas.MoveTo(0, 4);
                canvas.LineTo(120, 4);
            },
            QSize(120, 10));
    };
    const QImage thin = line(1);
    EXPECT_EQ(LongestRun(thin, 4, true), c.longestDash);
    EXPECT_EQ(LongestRun(thin, 4, false), c.longestGap);
    // A pen of width 2 at y = 4 covers rows 3 and 4, so row 4 can still be read; one run of 120
    // means that there is no gap at all.
    EXPECT_EQ(LongestRun(line(2), 4, true), 120);
}

INSTANTIATE_TEST_SUITE_P(GdiCanvas, DashedPen,
                         ::testing::Values(DashCase{"Dash", TPenStyle::psDash, 18, 6},
                                           DashCase{"Dot", TPenStyle::psDot, 3, 3},
                                           DashCase{"DashDot", TPenStyle::psDashDot, 9, 6},
                                           DashCase{"DashDotDot", TPenStyle::psDashDotDot, 9, 3}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(GdiCanvas, RoundRectCornerIsTheGivenEllipseAndIsClampedToTheBox)
{
    // The first figure covers columns 0 to 100 and rows 0 to 60, the second columns 0 to 40 and
    // rows 70 to 90, so they do not touch and can share an image. The clear brush keeps fill out
    // of the probed corners.
    const QImage image = Draw(
        [](GdiCanvas &canvas) {
            canvas.SetPen({clBlack, TPenStyle::psSolid, 1, TPenMode::pmCopy});
            canvas.SetBrush({clWhite, TBrushStyle::bsClear, {}});
            canvas.RoundRect(0, 0, 101, 61, 40, 40);
            canvas.RoundRect(0, 70, 41, 91, 400, 400);
        },
        QSize(110, 100));
    // A 40 x 40 corner ellipse: the straight edges begin 20 pixels in.
    EXPECT_TRUE(Dark(image.pixel(24, 0)));
    // Inside the rounded corner the top row stays empty: the arc has its centre at (20, 20) and
    // radius 20, so at x = 12 it runs about 1.7 pixels below the top.
    EXPECT_FALSE(Dark(image.pixel(12, 0)));
    EXPECT_TRUE(Dark(image.pixel(0, 24)));
    EXPECT_FALSE(Dark(image.pixel(0, 12)));
    EXPECT_TRUE(Dark(image.pixel(100, 30)));
    EXPECT_FALSE(Dark(image.pixel(101, 30)));
    // Too large a corner rounds the whole side.
    EXPECT_TRUE(Dark(image.pixel(20, 70)));
    // With the corner limited to the box of 41 by 21 the figure is a whole ellipse. It touches the
    // middle of the top at (20, 70) and of the left side at (0, 80), and leaves the corner at (1,
    // 71) empty.
    EXPECT_FALSE(Dark(image.pixel(1, 71)));
    EXPECT_TRUE(Dark(image.pixel(0, 80)));
}

TEST(GdiCanvas, EllipseTouchesTheMiddleOfEachSideWithinTheExclusiveBox)
{
    const QImage image = Draw([](GdiCanvas &canvas) {
        canvas.SetPen({clBlack, TPenStyle::psSolid, 1, TPenMode::pmCopy});
        canvas.SetBrush({kFillColor, TBrushStyle::bsSolid, {}});
        canvas.Ellipse(0, 0, 41, 31);
    }, QSize(50, 40));
    // The exclusive box 41 by 31 has its last column at 40 and its last row at 30, with the middle
    // at (20, 15). The points at 41 and 31 below are the first ones past it, the other two lie in
    // its corners outside the curve.
    for (const QPoint edge : {QPoint(20, 0), QPoint(0, 15), QPoint(40, 15), QPoint(20, 30)})
        EXPECT_TRUE(Dark(image.pixel(edge))) << edge.x() << ", " << edge.y();
    for (const QPoint outside : {QPoint(41, 15), QPoint(20, 31), QPoint(1, 1), QPoint(39, 29)})
        EXPECT_EQ(image.pixel(outside), kPaper | 0xFF000000u) << outside.x() << ", " << outside.y();
    EXPECT_EQ(image.pixel(20, 15), kFill | 0xFF000000u);
}

// The function combines whole 32-bit pixels bit by bit, which treats the three colour channels
// alike. The top byte of its result means nothing, so callers replace it with 0xFF.
struct MixCase {
    TPenMode mode;
    const char *name;
    std::function<std::uint32_t(std::uint32_t pen, std::uint32_t destination)> mix;
};

// The list is built on the first call, so it is ready when the suite below is instantiated before
// main runs. Later calls return the same list in the same order, on which the PDF test relies.
const std::vector<MixCase> &MixCases()
{
    static const std::vector<MixCase> cases = {
        {TPenMode::pmBlack, "Black", [](auto, auto) { return 0u; }},
        {TPenMode::pmWhite, "White", [](auto, auto) { return ~0u; }},
        {TPenMode::pmNop, "Nop", [](auto, auto d) { return d; }},
        {TPenMode::pmNot, "Not", [](auto, auto d) { return ~d; }},
        {TPenMode::pmCopy, "Copy", [](auto p, auto) { return p; }},
        {TPenMode::pmNotCopy, "NotCopy", [](auto p, auto) { return ~p; }},
        {TPenMode::pmMergePenNot, "MergePenNot", [](auto p, auto d) { return p | ~d; }},
        {TPenMode::pmMaskPenNot, "MaskPenNot", [](auto p, auto d) { return p & ~d; }},
        {TPenMode::pmMergeNotPen, "MergeNotPen", [](auto p, auto d) { return ~p | d; }},
        {TPenMode::pmMaskNotPen, "MaskNotPen", [](auto p, auto d) { return ~p & d; }},
        {TPenMode::pmMerge, "Merge", [](auto p, auto d) { return p | d; }},
        {TPenMode::pmNotMerge, "NotMerge", [](auto p, auto d) { return ~(p | d); }},
        {TPenMode::pmMask, "Mask", [](auto p, auto d) { return p & d; }},
        {TPenMode::pmNotMask, "NotMask", [](auto p, auto d) { return ~(p & d); }},
        {TPenMode::pmXor, "Xor", [](auto p, auto d) { return p ^ d; }},
        {TPenMode::pmNotXor, "NotXor", [](auto p, auto d) { return ~(p ^ d); }},
    };
    return cases;
}

void PrintTo(const MixCase &mix, std::ostream *out)
{
    *out << mix.name;
}

class PenMode : public ::testing::TestWithParam<MixCase> {};

// Outline and fill are each mixed with what lies below exactly once, also where a wide pen
// meets the fill, and the caller's painter keeps its own state.
TEST_P(PenMode, MixesOutlineAndFillWithTheDestinationOnce)
{
    const MixCase c = GetParam();
    // Ground, pen and brush have different bits in each channel, so the modes can be told apart.
    // With pmXor the pen over the ground gives 0xC369C3; mixing a second time would bring the
    // ground back, which is how a doubled stroke shows.
    const QRgb below = qRgb(0x33, 0x66, 0x99);
    const QColor penColor(0xF0, 0x0F, 0x5A);
    const QColor brushColor(0x0C, 0xC3, 0xA5);
    QImage image(40, 40, QImage::Format_RGB32);
    image.fill(below);
    QPainter painter(&image);
    GdiCanvas canvas(painter);
    canvas.SetPen({FromQColor(penColor), TPenStyle::psSolid, 4, c.mode});
    canvas.SetBrush({FromQColor(brushColor), TBrushStyle::bsSolid, {}});
    canvas.Rectangle(5, 5, 35, 35);
    // Checked while the painter is still active: whatever the canvas sets for the mix must be
    // undone once the figure is drawn.
    EXPECT_EQ(painter.compositionMode(), QPainter::CompositionMode_SourceOver);
    painter.end();

    // The mix also works on the alpha byte, and an inverting mode turns its 0xFF into 0; it is cut
    // off and set to opaque before the comparison.
    auto expect = [&](const QColor &source) { return (c.mix(source.rgb(), below) & 0xFFFFFFu) | 0xFF000000u; };
    // With width 4 about the box 5 to 35 the left band covers x 3 to 6, and the right and bottom
    // bands 32 to 35. These points include the first and last pixels of bands.
    for (const QPoint outline : {QPoint(3, 20), QPoint(6, 20), QPoint(20, 35), QPoint(34, 8)})
        EXPECT_EQ(image.pixel(outline), expect(penColor)) << outline.x() << ", " << outline.y();
    // The fill runs from 7 to 31; its first column and its last corner are probed next to the pen,
    // where an overlap would mix twice.
    for (const QPoint fill : {QPoint(7, 20), QPoint(20, 20), QPoint(31, 31)})
        EXPECT_EQ(image.pixel(fill), expect(brushColor)) << fill.x() << ", " << fill.y();
    // The first pixel to the left of the outline must keep the ground.
    EXPECT_EQ(image.pixel(2, 20), below | 0xFF000000u);
}

INSTANTIATE_TEST_SUITE_P(GdiCanvas, PenMode, ::testing::ValuesIn(MixCases()),
                         [](const auto &info) { return std::string(info.param.name); });

class GdiCanvasOnPaper : public StampwellTest {};

// A PDF cannot mix with what is below; the figures come out as the mode would leave them on
// white paper.
TEST_F(GdiCanvasOnPaper, DevicesWithoutRasterOpsGetTheColourTheModeLeavesOnWhite)
{
    const QString path = DataPath(QStringLiteral("modes.pdf"));
    const QColor penColor(0xF0, 0x0F, 0x5A);
    // Used for writing and for rendering, so canvas units and pixels of the page image agree: 8 by
    // 2 inches make 800 by 200. The sixteen boxes, 45 apart, end at 715 and fit on the page.
    const int dotsPerInch = 100;
    {
        // The block ends the painter and then the writer before the file is read; the PDF is
        // complete only after that.
        QPdfWriter writer(path);
        writer.setResolution(dotsPerInch);
        writer.setPageSize(QPageSize(QSizeF(8, 2), QPageSize::Inch));
        writer.setPageMargins(QMarginsF());
        QPainter painter(&writer);
        GdiCanvas canvas(painter);
        int left = 10;
        for (const MixCase &c : MixCases()) {
            canvas.SetPen({FromQColor(penColor), TPenStyle::psSolid, 1, c.mode});
            // The brush has the pen's colour, so the whole box comes out in one colour and a
            // single sample from its middle is enough.
            canvas.SetBrush({FromQColor(penColor), TBrushStyle::bsSolid, {}});
            canvas.Rectangle(left, 20, left + 30, 120);
            left += 45;
        }
    }
    const QImage page = RenderPdfPage(path, dotsPerInch);
    ASSERT_FALSE(page.isNull());
    int left = 10;
    // Goes through the cases in the same order and with the same step of 45 as the drawing loop,
    // since position alone links a box to its mode.
    for (const MixCase &c : MixCases()) {
        // White paper is a destination of all ones. pmNot therefore gives black, and pmXor gives
        // the pen's complement, 0x0FF0A5 for 0xF00F5A.
        const QColor expected = QColor::fromRgb(c.mix(penColor.rgb(), 0xFFFFFFFFu) | 0xFF000000u);
        const QColor seen = page.pixelColor(left + 15, 70);
        // The three channel differences are added up and may reach 6, which leaves room for
        // rounding on the way through the PDF.
        EXPECT_LE(std::abs(seen.red() - expected.red()) + std::abs(seen.green() - expected.green())
                      + std::abs(seen.blue() - expected.blue()),
                  6)
            << c.name << ": " << seen.name().toStdString() << " instead of " << expected.name().toStdString();
        left += 45;
    }
}

}  // namespace
