/*
 * Tests the rectangle, rounded rectangle and ellipse object in three outputs: pixels on the panel,
 * a sheet printed at 300 dots per inch, and a PDF page. Shapes are placed with their pen, brush
 * and form set in a callback, or built by hand where loading order matters. MismatchesFromFrame
 * compares a whole rendered shape with an ideal outline and fill, while curved shapes are checked
 * at chosen points. Menu tests also count changes_, which must rise once for a command carried out
 * and not at all for a cancelled one.
 */
#include "objects/TEShapes.h"

#include "ShapeTestPanel.h"
#include "platform/system/ScreenMetrics.h"

#include <QPainter>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// Right and bottom are exclusive, which lets the frame check pass width minus thickness directly.
bool Inside(int x, int y, int left, int top, int right, int bottom)
{
    return x >= left && x < right && y >= top && y < bottom;
}

// Pure red and pure blue fall below the threshold as well as black. A red fill therefore counts as
// ink, which leaves the bounds of an outlined shape unchanged because the fill lies within the
// outline.
bool Dark(QRgb pixel)
{
    return qGray(pixel) < 128;
}

class TEShapesTest : public ShapeTestPanel {
protected:
    // An outline `thickness` pixels wide along the object's edges around `fill`.
    std::string MismatchesFromFrame(const TEShapes *shape, int thickness, QRgb fill)
    {
        // The size is read from the shape at call time, so after zooming the frame is expected at
        // the zoomed edges. For thickness 1 on 25 x 25, pixels 1 to 23 are fill and the rest is
        // outline.
        const int w = shape->Width(), h = shape->Height();
        return Mismatches(shape, [&](int x, int y) {
            return Inside(x, y, thickness, thickness, w - thickness, h - thickness) ? fill : kInk;
        });
    }
};

TEST_F(TEShapesTest, NewRectangleIsABlackOnePixelOutlineFilledWhite)
{
    auto *shape = new TEShapes;
    EXPECT_EQ(shape->Width(), 25);
    EXPECT_EQ(shape->Height(), 25);
    EXPECT_EQ(shape->Shape(), TShapeType::stRectangle);
    EXPECT_EQ(shape->RoundPerc(), 25);
    EXPECT_FALSE(shape->Transparent());
    EXPECT_EQ(shape->Pen(), (GdiPen{clBlack, TPenStyle::psSolid, 1, TPenMode::pmCopy}));
    EXPECT_EQ(shape->Brush(), (GdiBrush{clWhite, TBrushStyle::bsSolid, {}}));
    // Done by hand here because the defaults are checked before the shape is placed.
    shape->ObjectLoaded();
    // These are edges, not a size: 65 - 40 and 55 - 30 give the default 25 x 25.
    panel_->PlaceDroppedObject(shape, GdiRect{40, 30, 65, 55});
    EXPECT_EQ(MismatchesFromFrame(shape, 1, kWhite), "");
}

struct ZoomedPen {
    int width;
    float zoom;
    // Expected outline thickness in screen pixels after zooming.
    int onScreen;
};

void PrintTo(const ZoomedPen &c, std::ostream *out)
{
    *out << "pen " << c.width << " at zoom " << c.zoom;
}

class ShapePenOnScreen : public TEShapesTest, public ::testing::WithParamInterface<ZoomedPen> {};

// However thick, the zoomed outline lies inside the bounds and reaches them.
TEST_P(ShapePenOnScreen, OutlineIsTheZoomedWidthInsideTheBounds)
{
    const ZoomedPen c = GetParam();
    auto *shape = Place<TEShapes>(QRect(40, 30, 100, 60), [&](TEShapes &s) {
        s.SetPen({clBlack, TPenStyle::psSolid, c.width, TPenMode::pmCopy});
    });
    panel_->SetZoomFactor(c.zoom);
    Settle();
    EXPECT_EQ(MismatchesFromFrame(shape, c.onScreen, kWhite), "");
}

// Halves go to the even neighbour: at zoom 0.5 a pen of 3 (1.5) gives 2, 5 (2.5) also gives 2, and
// 7 (3.5) gives 4. A pen of 1 (0.5) would round to 0 but is kept at one pixel.
INSTANTIATE_TEST_SUITE_P(TEShapes, ShapePenOnScreen,
                         ::testing::Values(ZoomedPen{4, 1.0f, 4}, ZoomedPen{1, 0.6f, 1}, ZoomedPen{3, 0.5f, 2},
                                           ZoomedPen{5, 0.5f, 2}, ZoomedPen{7, 0.5f, 4}, ZoomedPen{1, 0.5f, 1},
                                           ZoomedPen{10, 1.4f, 14}),
                         [](const auto &info) {
                             // Test names may not contain a point, so zoom 0.5 is written as 50.
                             // Adding 0.5 before the cast keeps a product just under a whole
                             // number from losing one.
                             return "Pen" + std::to_string(info.param.width) + "Zoom"
                                 + std::to_string(int(info.param.zoom * 100 + 0.5f));
                         });

struct RoundedCase {
    int width;
    int height;
    int roundPerc;
    // Full width of the corner ellipse in pixels; the test halves it.
    int corner;
};

void PrintTo(const RoundedCase &c, std::ostream *out)
{
    *out << c.width << " x " << c.height << " at " << c.roundPerc << " %";
}

class RoundedCorner : public TEShapesTest, public ::testing::WithParamInterface<RoundedCase> {};

// The corner ellipse is RoundPerc of the longer side: the straight edges begin half of it in.
TEST_P(RoundedCorner, IsRoundPercOfTheLongerSide)
{
    const RoundedCase c = GetParam();
    auto *shape = Place<TEShapes>(QRect(20, 20, c.width, c.height), [&](TEShapes &s) {
        s.SetShape(TShapeType::stRoundRect);
        s.SetRoundPerc(c.roundPerc);
    });
    const Pixels pixels = Rendered(shape);
    const int radius = c.corner / 2;
    // For 200 x 100 at 25 % the ellipse is 50 wide and its radius 25. The top row must be inked at
    // 27, where the straight edge runs, and clear at 17, where the curve has already dropped away.
    EXPECT_TRUE(pixels.Dark(radius + 2, 0));
    EXPECT_FALSE(pixels.Dark(radius - 8, 0));
    EXPECT_TRUE(pixels.Dark(0, radius + 2));
    EXPECT_FALSE(pixels.Dark(0, radius - 8));
    EXPECT_EQ(pixels.At(0, 0), kSurface);
}

// The second case is higher than wide, which shows that the longer side counts and not the width:
// 40 % of 200 is 80.
INSTANTIATE_TEST_SUITE_P(TEShapes, RoundedCorner,
                         ::testing::Values(RoundedCase{200, 100, 25, 50}, RoundedCase{100, 200, 40, 80},
                                           RoundedCase{120, 90, 60, 72}),
                         [](const auto &info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height) + "At"
                                 + std::to_string(info.param.roundPerc);
                         });

TEST_F(TEShapesTest, EllipseTouchesEachSideAndLeavesTheCornersToThePanel)
{
    auto *shape = Place<TEShapes>(QRect(30, 30, 80, 50), [](TEShapes &s) { s.SetShape(TShapeType::stEllipse); });
    const Pixels pixels = Rendered(shape);
    // The middle of each side of an 80 x 50 object; 79 and 49 are its last column and row.
    for (const QPoint side : {QPoint(40, 0), QPoint(0, 25), QPoint(79, 25), QPoint(40, 49)})
        EXPECT_TRUE(pixels.Dark(side.x(), side.y())) << side.x() << ", " << side.y();
    for (const QPoint corner : {QPoint(1, 1), QPoint(78, 1), QPoint(1, 48), QPoint(78, 48)})
        EXPECT_EQ(pixels.At(corner.x(), corner.y()), kSurface) << corner.x() << ", " << corner.y();
    EXPECT_EQ(pixels.At(40, 25), kWhite);
}

TEST_F(TEShapesTest, MenuAddsColoursThicknessTransparentAndRoundingOnlyForRoundedShapes)
{
    auto *rectangle = Place<TEShapes>(QRect(20, 20, 60, 40));
    auto *rounded = Place<TEShapes>(QRect(120, 20, 60, 40), [](TEShapes &s) { s.SetShape(TShapeType::stRoundRect); });
    const QStringList own = {"Center Horizontally", "-", "Background Color", "Line Color", "Line Thickness", "-", "Transparent"};
    const QStringList rectangleMenu = MenuAsShown(rectangle);
    EXPECT_EQ(rectangleMenu.mid(rectangleMenu.indexOf("Center Horizontally")), own);
    const QStringList roundedMenu = MenuAsShown(rounded);
    EXPECT_EQ(roundedMenu.mid(roundedMenu.indexOf("Center Horizontally")), (own + QStringList{"-", "Degree of Rounding"}));
    // No item is ticked, because the starting value of 25 is not among the choices.
    EXPECT_EQ(MenuAsShown(rounded, {"Degree of Rounding"}),
              (QStringList{"20 %", "30 %", "40 %", "50 %", "60 %", "70 %", "80 %"}));
    EXPECT_EQ(MenuAsShown(rectangle, {"Line Thickness"}),
              (QStringList{"[x] 1 Point", "2 Point", "3 Point", "4 Point", "5 Point", "6 Point", "7 Point", "8 Point",
                           "9 Point", "10 Point"}));
}

TEST_F(TEShapesTest, LineThicknessSetsThePenWidthAndTicksOnlyThatItem)
{
    auto *shape = Place<TEShapes>(QRect(20, 20, 60, 40));
    ASSERT_TRUE(ChooseFromObjectMenu(shape, {"Line Thickness", "3 Point"}));
    EXPECT_EQ(shape->Pen().width, 3);
    EXPECT_EQ(changes_, 1);
    EXPECT_EQ(MenuAsShown(shape, {"Line Thickness"}).filter("[x]"), QStringList{"[x] 3 Point"});
    EXPECT_EQ(MismatchesFromFrame(shape, 3, kWhite), "");

    // Width 12 can be set in code but has no menu item, so the old tick must go and no other may
    // appear.
    shape->SetPen({clBlack, TPenStyle::psSolid, 12, TPenMode::pmCopy});
    EXPECT_EQ(MenuAsShown(shape, {"Line Thickness"}).filter("[x]"), QStringList{});
}

TEST_F(TEShapesTest, TransparentTogglesTheFillAndItsTick)
{
    auto *shape = Place<TEShapes>(QRect(20, 20, 60, 40));
    ASSERT_TRUE(ChooseFromObjectMenu(shape, {"Transparent"}));
    EXPECT_TRUE(shape->Transparent());
    // Transparency shows up in the brush style, so the two have to change together, in both
    // directions.
    EXPECT_EQ(shape->Brush().style, TBrushStyle::bsClear);
    EXPECT_EQ(changes_, 1);
    EXPECT_TRUE(MenuAsShown(shape).contains("[x] Transparent"));
    // Inside the outline the panel's own colour must show, not white.
    EXPECT_EQ(MismatchesFromFrame(shape, 1, kSurface), "");

    ASSERT_TRUE(ChooseFromObjectMenu(shape, {"Transparent"}));
    EXPECT_FALSE(shape->Transparent());
    EXPECT_EQ(shape->Brush().style, TBrushStyle::bsSolid);
    EXPECT_TRUE(MenuAsShown(shape).contains("Transparent"));
}

TEST_F(TEShapesTest, BackgroundColorMakesATransparentShapeOpaqueInTheChosenColour)
{
    auto *shape = Place<TEShapes>(QRect(20, 20, 60, 40), [](TEShapes &s) { s.SetTransparent(true); });
    // Cancelling must not even turn off transparency, which an accepted colour does.
    AnswerColorDialog(QColor());
    ASSERT_TRUE(ChooseFromObjectMenu(shape, {"Background Color"}));
    EXPECT_TRUE(shape->Transparent());
    EXPECT_EQ(changes_, 0);

    AnswerColorDialog(QColor(0, 160, 0));
    ASSERT_TRUE(ChooseFromObjectMenu(shape, {"Background Color"}));
    EXPECT_EQ(shape->Brush(), (GdiBrush{RgbColor(0, 160, 0), TBrushStyle::bsSolid, {}}));
    EXPECT_FALSE(shape->Transparent());
    EXPECT_EQ(changes_, 1);
    EXPECT_EQ(MismatchesFromFrame(shape, 1, qRgb(0, 160, 0)), "");
}

TEST_F(TEShapesTest, LineColorRecoloursTheOutline)
{
    auto *shape = Place<TEShapes>(QRect(20, 20, 60, 40));
    AnswerColorDialog(QColor(0, 0, 255));
    ASSERT_TRUE(ChooseFromObjectMenu(shape, {"Line Color"}));
    EXPECT_EQ(shape->Pen().color, RgbColor(0, 0, 255));
    EXPECT_EQ(changes_, 1);
    const Pixels pixels = Rendered(shape);
    EXPECT_EQ(pixels.At(0, 20), qRgb(0, 0, 255));
    // The last pixel of a 60 x 40 shape, so the far edges are recoloured too and lie within the
    // bounds.
    EXPECT_EQ(pixels.At(59, 39), qRgb(0, 0, 255));
}

TEST_F(TEShapesTest, DegreeOfRoundingSetsRoundPercAndTheCorner)
{
    auto *shape = Place<TEShapes>(QRect(20, 20, 200, 100), [](TEShapes &s) { s.SetShape(TShapeType::stRoundRect); });
    ASSERT_TRUE(ChooseFromObjectMenu(shape, {"Degree of Rounding", "40 %"}));
    EXPECT_EQ(shape->RoundPerc(), 40);
    EXPECT_EQ(changes_, 1);
    const Pixels pixels = Rendered(shape);
    // 40 % of the longer side, 200, is an ellipse of 80 with radius 40: the straight edge has
    // begun at 42 but not at 32.
    EXPECT_TRUE(pixels.Dark(42, 0));
    EXPECT_FALSE(pixels.Dark(32, 0));
}

// As the document reader fills a shape in: nothing is reported while loading or on the first
// paint, and the first move afterwards counts as a change.
TEST_F(TEShapesTest, ShapeReadWhileLoadingReportsNothingUntilItIsMoved)
{
    auto *shape = new TEShapes(panel_.get());
    // Must come before the setters, and SetLoading(false) after them, for the values to go in
    // unreported.
    shape->SetLoading(true);
    shape->SetBounds(30, 40, 120, 80);
    shape->SetTransparent(true);
    shape->SetBrush({RgbColor(0, 0, 255), TBrushStyle::bsClear, {}});
    shape->SetPen({RgbColor(255, 0, 0), TPenStyle::psSolid, 3, TPenMode::pmCopy});
    shape->SetRoundPerc(40);
    shape->SetShape(TShapeType::stRoundRect);
    shape->ObjectLoaded();
    shape->SetLoading(false);
    // The shape was created with the panel as its parent and not dropped on it, so hooking it up
    // and showing it are separate steps here.
    panel_->HookObject(shape);
    shape->show();
    const Pixels pixels = Rendered(shape);
    // Checked after rendering, so that a report raised by the first paint would be caught as well.
    EXPECT_EQ(changes_, 0);
    EXPECT_EQ(pixels.At(60, 0), qRgb(255, 0, 0));
    EXPECT_EQ(pixels.At(60, 40), kSurface);
    EXPECT_EQ(MenuAsShown(shape).filter("Rounding"), QStringList{"Degree of Rounding"});
    EXPECT_TRUE(MenuAsShown(shape).contains("[x] Transparent"));
    EXPECT_EQ(MenuAsShown(shape, {"Line Thickness"}).filter("[x]"), QStringList{"[x] 3 Point"});

    shape->SetLeft(35);
    EXPECT_EQ(changes_, 1);
}

class ShapeOnPaper : public TEShapesTest {
protected:
    double P() const { return ScreenPixelsPerInch(); }
};

// Printed at 300 dots per inch: the rectangle of (Left / P + X, Top / P + Y) to the far
// corner, the pen centred on its edges.
TEST_F(ShapeOnPaper, OutlineIsCentredOnTheObjectsRectangle)
{
    const int p = ScreenPixelsPerInch();
    auto *shape = Place<TEShapes>(QRect(p, p / 2, 2 * p, p), [](TEShapes &s) {
        s.SetBrush({RgbColor(255, 0, 0), TBrushStyle::bsSolid, {}});
    });
    // The expected dots assume the shape really starts one inch in, so a shifted placement stops
    // the test here.
    ASSERT_EQ(shape->Left(), p);
    const QImage sheet = PrintedSheet(4, 2.5, 300, 0.5, 0.25);
    // (1.5, 0.75) to (3.5, 1.75) inches; the one-pixel pen prints 0.01 inch, 3 dots.
    QRect inked;
    // Takes the smallest rectangle around the dark dots; outline and red fill both count.
    for (int y = 0; y < sheet.height(); ++y)
        for (int x = 0; x < sheet.width(); ++x)
            if (Dark(sheet.pixel(x, y)))
                inked |= QRect(x, y, 1, 1);
    // The near edges are centred on 450 and 225, so a pen of 3 dots starts at 449 and 224. The far
    // edges end at 1050 and 525, which puts their centres at 1049 and 524, one dot before the
    // nominal corner.
    EXPECT_EQ(inked, QRect(QPoint(449, 224), QPoint(1050, 525)));
    // The left edge covers dots 449 to 451, so 452 is the first that shows the fill.
    EXPECT_EQ(QColor(sheet.pixel(452, 400)), QColor(Qt::red));
    EXPECT_TRUE(Dark(sheet.pixel(451, 400)));
}

struct PaperPen {
    int width;
    // Dots counted across one edge at 300 dots per inch.
    int dots;
};

void PrintTo(const PaperPen &c, std::ostream *out)
{
    *out << "pen " << c.width;
}

class ShapePenOnPaper : public TEShapesTest, public ::testing::WithParamInterface<PaperPen> {};

// The width prints as whole hundredths of an inch (screen pixels / P, truncated); none at
// all is the printer's thinnest line.
TEST_P(ShapePenOnPaper, PrintsAsWholeHundredthsOfAnInch)
{
    const int p = ScreenPixelsPerInch();
    // A width of 3 is 3 / 96 = 0.031 inch, cut to 3 hundredths or 9 dots. Another resolution would
    // give other numbers, so the test stops instead of failing on them.
    ASSERT_EQ(p, 96) << "the dots below are worked out for 96 pixels per inch";
    const PaperPen c = GetParam();
    Place<TEShapes>(QRect(p, p, 2 * p, p), [&](TEShapes &s) {
        s.SetPen({clBlack, TPenStyle::psSolid, c.width, TPenMode::pmCopy});
    });
    const QImage sheet = PrintedSheet(4, 3, 300, 0, 0);
    int dark = 0;
    // Row 450 is half way down a shape that runs from dot 300 to 600. Stopping at 500 crosses the
    // left edge and leaves out the right one at 900, and the white fill adds nothing.
    for (int x = 0; x < 500; ++x)
        dark += Dark(sheet.pixel(x, 450));
    EXPECT_EQ(dark, c.dots);
}

INSTANTIATE_TEST_SUITE_P(TEShapes, ShapePenOnPaper,
                         ::testing::Values(PaperPen{0, 1}, PaperPen{1, 3}, PaperPen{3, 9}, PaperPen{10, 30}),
                         [](const auto &info) { return "Pen" + std::to_string(info.param.width); });

TEST_F(ShapeOnPaper, RoundedCornerIsRoundPercOfTheLongerSideInInches)
{
    const int p = ScreenPixelsPerInch();
    // RoundPerc is left at its starting value of 25, which the 0.25 below stands for.
    Place<TEShapes>(QRect(p, p, 200, 100), [](TEShapes &s) { s.SetShape(TShapeType::stRoundRect); });
    const QImage sheet = PrintedSheet(4, 3, 300, 0, 0);
    // r = 0.25 x 200 / P inches: the straight left edge starts r / 2 below the top.
    const int radius = int(0.25 * 200 / P() * 300 / 2);
    // At 96 pixels per inch the radius comes to 78 dots, so the left edge is inked at 388 and must
    // still be clear at 348. The margins of 10 and 30 keep both points away from the turn of the
    // curve.
    EXPECT_TRUE(Dark(sheet.pixel(300, 300 + radius + 10)));
    EXPECT_FALSE(Dark(sheet.pixel(300, 300 + radius - 30)));
}

TEST_F(ShapeOnPaper, PdfShowsTheOutlineWhereTheImageDoes)
{
    const int p = ScreenPixelsPerInch();
    Place<TEShapes>(QRect(p, p / 2, 2 * p, p), [](TEShapes &s) {
        s.SetBrush({RgbColor(255, 0, 0), TBrushStyle::bsSolid, {}});
    });
    const QImage page = PrintedPdf(4, 2.5, 0.5, 0.25);
    ASSERT_FALSE(page.isNull());
    QRect inked;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (Dark(page.pixel(x, y)))
                inked |= QRect(x, y, 1, 1);
    // The same rectangle as in the image test, with one dot allowed for the way the page is drawn
    // back from PDF.
    EXPECT_NEAR(inked.left(), 449, 1);
    EXPECT_NEAR(inked.top(), 224, 1);
    EXPECT_NEAR(inked.right(), 1050, 1);
    EXPECT_NEAR(inked.bottom(), 525, 1);
    EXPECT_EQ(QColor(page.pixel(750, 400)), QColor(Qt::red));
}

// Documents may store any rounding. A corner ellipse larger than the shape draws as the
// shape's own ellipse, on screen, at 300 dots per inch and in a PDF, and the stored value is
// kept for saving.
class StoredRoundingTest : public ShapeOnPaper, public ::testing::WithParamInterface<int> {
protected:
    // One document in its three outputs, kept as images so that they outlive the objects on the
    // panel.
    struct Drawn {
        QImage screen;
        QImage sheet;
        QImage pdf;
    };

    Drawn OpenAndDraw(int percent)
    {
        // The test calls this twice on one panel, so the shapes of the previous document have to
        // go first.
        panel_->ClearObjects();
        panel_->LoadFromFile(QStringLiteral(STAMPWELL_TEST_DATA "/documents/rounding-%1-no10.SW").arg(percent));
        // A fixed size makes screen images of different documents comparable as a whole.
        panel_->resize(460, 160);
        // Marks of a selection would otherwise end up in the grabbed image.
        panel_->ClearSelection();
        Settle();
        // The cast is unchecked, so the documents used here must hold nothing but TEShapes
        // objects.
        for (const TGGraphicControl *object : panel_->Objects())
            EXPECT_EQ(static_cast<const TEShapes *>(object)->RoundPerc(), percent);
        // RGB32 pixels read back as fully opaque, so they can be compared directly with kSurface.
        return {panel_->grab().toImage().convertToFormat(QImage::Format_RGB32), PrintedSheet(5, 2, 300, 0, 0),
                PrintedPdf(5, 2, 0, 0)};
    }
};

TEST_P(StoredRoundingTest, OpensKeepsItsValueAndDrawsItsCornersLimitedByTheShape)
{
    const Drawn drawn = OpenAndDraw(GetParam());
    // The first shape's top-left corner: on the outline when the corners are square, outside
    // the shape when its corner ellipse spans the whole shape.
    const int corner = 20 + 1;
    // The same point on paper: 21 / 96 x 300 gives dot 66 at 96 pixels per inch.
    const int dot = int(std::lround((20 + 1) / P() * 300));
    if (GetParam() == 0) {
        EXPECT_TRUE(Dark(drawn.screen.pixel(corner, corner)));
        EXPECT_TRUE(Dark(drawn.sheet.pixel(dot, dot)));
        EXPECT_TRUE(Dark(drawn.pdf.pixel(dot, dot)));
        // The checks that follow expect a cut-off corner, which a rounding of 0 does not have.
        return;
    }
    EXPECT_EQ(drawn.screen.pixel(corner, corner), kSurface);
    EXPECT_EQ(drawn.sheet.pixel(dot, dot), kWhite);
    EXPECT_EQ(drawn.pdf.pixel(dot, dot), kWhite);
    // At 100 % the corner ellipse is as long as the longer side and so already spans the shape
    // both ways. Larger values must therefore give identical images in all three outputs. The
    // first set stays valid while the panel is reloaded.
    const Drawn whole = OpenAndDraw(100);
    EXPECT_EQ(drawn.screen, whole.screen);
    EXPECT_EQ(drawn.sheet, whole.sheet);
    EXPECT_EQ(drawn.pdf, whole.pdf);
}

// Each value needs its own document, since the number goes into the file name. Zero is the square
// case and 100 the limit that the larger ones are measured against.
INSTANTIATE_TEST_SUITE_P(Percentages, StoredRoundingTest, ::testing::Values(0, 100, 127, 300, 32767),
                         [](const ::testing::TestParamInfo<int> &info) { return "Round" + std::to_string(info.param); });

}  // namespace
