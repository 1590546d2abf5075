/*
 * Checks a text label from its stored defaults through measuring and box fitting to the pixels it
 * paints. Setters change properties and at times the box at once, while UpdateLayout works out the
 * margin, the text origins and the fitted size, so the geometry tests call it before reading them.
 * Expected widths come from the label's own font rather than fixed numbers. The drawing tests
 * render into an image and find the face, shadow and highlight copies by colour. The final group
 * puts a label on a panel and compares its screen, sheet and PDF pictures with a pure blend of
 * face and ground.
 */
#include "ObjectOnPanel.h"
#include "StampwellTest.h"

#include "objects/TELabel.h"
#include "platform/gdi/StoredColor.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

// Arial at 10 points on a 96-pixel screen: 13-pixel em, ascent 12, descent 3, no external
// leading, so a line needs 15 + 2 of internal leading.
constexpr int kLineHeight = 17;

// Callers add the blank themselves, as in "Text ", because the layout measures a caption together
// with one trailing blank.
int TextWidth(const TGBaseLabel &label, const QString &text)
{
    return QFontMetrics(label.Font().ToQFont()).horizontalAdvance(text);
}

QImage Drawn(TGBaseLabel &label, QColor ground = Qt::white)
{
    // The layout has to settle first: it can change the width and height that the image is created
    // with.
    label.UpdateLayout();
    QImage image(label.Width(), label.Height(), QImage::Format_RGB32);
    image.fill(ground);
    QPainter painter(&image);
    label.DrawTo(painter);
    return image;
}

// The smallest rectangle holding every pixel the test accepts.
QRect Ink(const QImage &image, const std::function<bool(QColor)> &accepts)
{
    // Starts as a null rectangle, which the first accepted pixel replaces. If no pixel is accepted
    // it stays empty, and the tests use that to show that a colour is absent.
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (accepts(image.pixelColor(x, y)))
                box |= QRect(x, y, 1, 1);
    return box;
}

// The three colour tests cannot overlap, and the gap between 90 and 170 leaves half-blended edge
// pixels out: black on white at 50 % is about 128 in each channel and counts as none of them.
bool Dark(QColor c)
{
    return c.red() < 90 && c.green() < 90 && c.blue() < 90;
}
bool Reddish(QColor c)
{
    return c.red() > 170 && c.green() < 90 && c.blue() < 90;
}
bool Bluish(QColor c)
{
    return c.blue() > 170 && c.red() < 90 && c.green() < 90;
}

class SingleLineTextTest : public StampwellTest {};

struct EffectsCase {
    const char *name;
    int depthShadow;
    TShadowDirection directionShadow;
    int depthHighlight;
    THighlightDirection directionHighlight;
    // Room kept to the left of and above the face, as large as the furthest reach of either copy
    // in that direction. A shadow 3 to the left and a highlight 2 to the right give (3, 0): the
    // face starts at 3, the shadow at 0 and the highlight at 5.
    QPoint margin;
    QPoint face;
    QPoint shadow;
    QPoint highlight;
};

class EffectsLayoutTest : public ::testing::TestWithParam<EffectsCase> {};

}  // namespace

TEST_F(SingleLineTextTest, NewObjectHasTheStoredDefaults)
{
    TELabel label;
    EXPECT_EQ(label.Caption(), "Text");
    EXPECT_EQ(label.Font().name, "Arial");
    EXPECT_EQ(label.Font().PointSize(), 10);
    EXPECT_EQ(label.Font().height, -13);
    EXPECT_EQ(label.Font().color, clBlack);
    EXPECT_EQ(label.Alignment(), TAlignment::taLeftJustify);
    EXPECT_EQ(label.Angle(), 0);
    EXPECT_EQ(label.DepthShadow(), 0);
    EXPECT_EQ(label.DirectionShadow(), TShadowDirection::sdDownRight);
    EXPECT_EQ(label.colorShadow(), 8421504u);
    EXPECT_EQ(label.DepthHighlight(), 0);
    EXPECT_EQ(label.DirectionHighlight(), THighlightDirection::hdUpLeft);
    // Blue sits in the high byte of a stored colour, so 16776960, hex FFFF00, is aqua and not
    // yellow.
    EXPECT_EQ(label.colorHighlight(), 16776960u);
    EXPECT_TRUE(label.Transparent());
    EXPECT_EQ(label.BackColor(), 16777215u);
    EXPECT_EQ(label.BorderStyle(), TLabelBorderStyle::bsNone);
    EXPECT_EQ(label.size(), QSize(142, 33));
    EXPECT_TRUE(label.LayoutStale());
    EXPECT_EQ(label.ClassName(), "TELabel");
}

TEST_F(SingleLineTextTest, DefaultObjectSettlesToItsLineHeight)
{
    TELabel label;
    label.UpdateLayout();
    EXPECT_FALSE(label.LayoutStale());
    EXPECT_EQ(label.TextRect(), (GdiRect{0, 0, 142, kLineHeight}));
    // No taller than 1.2 times the line: trunc(20.4).
    EXPECT_EQ(label.Height(), 20);
    EXPECT_EQ(label.Width(), 142);
    // The fit works in both directions: 33 was cut to 20 above, and 3 is now raised to the full
    // line of 17.
    label.SetHeight(3);
    label.UpdateLayout();
    EXPECT_EQ(label.Height(), kLineHeight);
}

TEST_P(EffectsLayoutTest, MarginKeepsOffsetsInsideAndPlacesTheOrigins)
{
    const EffectsCase &c = GetParam();
    TELabel label;
    label.SetDepthShadow(c.depthShadow);
    label.SetDirectionShadow(c.directionShadow);
    label.SetDepthHighlight(c.depthHighlight);
    label.SetDirectionHighlight(c.directionHighlight);
    label.UpdateLayout();
    EXPECT_EQ(label.TextMargin(), c.margin);
    EXPECT_EQ(label.TextOrigin(), c.face);
    EXPECT_EQ(label.ShadowOrigin(), c.shadow);
    EXPECT_EQ(label.HighlightOrigin(), c.highlight);
    // The height covers the line and the vertical spread of the copies.
    const int thickness = kLineHeight + label.ShadowOffset().y() - label.HighlightOffset().y();
    // The highlight offset is negative when it points up, so subtracting it adds to the spread.
    // The first case gives 17 + 3 + 2 = 22 and allows heights from 22 to 26.
    EXPECT_GE(label.Height(), thickness);
    EXPECT_LE(label.Height(), int(1.2 * thickness));
}

// The cases also cover a copy without effect: with depth 0 the shadow shares the face's origin,
// and with no direction a depth of 6 moves nothing and needs no margin.
INSTANTIATE_TEST_SUITE_P(
    Cases, EffectsLayoutTest,
    ::testing::Values(
        EffectsCase{"ShadowDownRight3HighlightUpLeft2", 3, TShadowDirection::sdDownRight, 2,
                    THighlightDirection::hdUpLeft, {2, 2}, {2, 2}, {5, 5}, {0, 0}},
        EffectsCase{"HighlightUpLeft4Only", 0, TShadowDirection::sdDownRight, 4, THighlightDirection::hdUpLeft,
                    {4, 4}, {4, 4}, {4, 4}, {0, 0}},
        EffectsCase{"ShadowLeft3HighlightRight2", 3, TShadowDirection::sdLeft, 2, THighlightDirection::hdright,
                    {3, 0}, {3, 0}, {0, 0}, {5, 0}},
        EffectsCase{"ShadowDownLeft2HighlightUp5", 2, TShadowDirection::sdDownLeft, 5, THighlightDirection::hdUp,
                    {2, 5}, {2, 5}, {0, 7}, {2, 0}},
        EffectsCase{"DirectionsNone", 6, TShadowDirection::sdNone, 6, THighlightDirection::hdNone, {0, 0}, {0, 0},
                    {0, 0}, {0, 0}}),
    [](const ::testing::TestParamInfo<EffectsCase> &info) { return std::string(info.param.name); });

TEST_F(SingleLineTextTest, AlignmentMovesAllThreeOriginsByTheTextWidthWithItsBlank)
{
    TELabel label;
    label.SetDepthShadow(3);
    label.SetDepthHighlight(2);
    const int textWidth = TextWidth(label, "Text ");

    label.SetAlignment(TAlignment::taRightJustify);
    label.UpdateLayout();
    // Right alignment places the face by the text width alone, without adding the left margin of
    // 2. The copies then keep their own offsets from it, 3 to the right and 2 to the left.
    EXPECT_EQ(label.TextOrigin().x(), 142 - textWidth);
    EXPECT_EQ(label.ShadowOrigin().x(), 142 - textWidth + 3);
    EXPECT_EQ(label.HighlightOrigin().x(), 142 - textWidth - 2);

    label.SetAlignment(TAlignment::taCenter);
    label.UpdateLayout();
    // The margin comes off the box before halving, and the two halves are cut separately. A text
    // 33 wide would start at 70 - 16 = 54, while halving the difference in one step would give 53.
    EXPECT_EQ(label.TextOrigin().x(), (142 - 2) / 2 - textWidth / 2);
    EXPECT_EQ(label.TextOrigin().y(), 2);
}

TEST_F(SingleLineTextTest, TurningToNinetySwapsTheSidesBeforeTheFitAndBackAgain)
{
    TELabel label;
    label.SetAngle(90);
    // The swap happens inside SetAngle, before any layout, so the fit that follows already works
    // on the upright box.
    EXPECT_EQ(label.size(), QSize(33, 142));
    label.UpdateLayout();
    // Upright: as wide as the line allows, as tall as the text with its blank allows.
    EXPECT_EQ(label.Width(), int(1.2 * kLineHeight));
    EXPECT_EQ(label.Height(), int(1.2 * TextWidth(label, "Text ")));
    // Text at 90 degrees reads upwards, so its origin is the bottom left pixel of the box.
    EXPECT_EQ(label.TextOrigin(), QPoint(0, label.Height() - 1));

    label.SetAngle(0);
    // No UpdateLayout comes before this check: turning back swaps the fitted sides by itself.
    EXPECT_GT(label.Width(), label.Height());
}

TEST_F(SingleLineTextTest, OtherAnglesAreIgnored)
{
    TELabel label;
    // Only quarter turns written as 0, 90, 180 or 270 are used as angles here; -90 is not taken as
    // 270. A refused angle must leave the sides unswapped too.
    label.SetAngle(45);
    label.SetAngle(-90);
    label.SetAngle(360);
    EXPECT_EQ(label.Angle(), 0);
    EXPECT_EQ(label.size(), QSize(142, 33));
}

TEST_F(SingleLineTextTest, UpsideDownTextCutsTheWidthToTwiceTheText)
{
    TELabel label;
    label.SetWidth(400);
    label.SetAngle(180);
    label.UpdateLayout();
    const int textWidth = TextWidth(label, "Text ");
    EXPECT_EQ(label.Width(), 2 * textWidth);
    // Turned halfway, the text runs leftwards from the last pixel column and its line rises from
    // the origin, hence a y of one full line height.
    EXPECT_EQ(label.TextOrigin(), QPoint(label.Width() - 1, kLineHeight));
}

TEST_F(SingleLineTextTest, RotationResetsAlignmentAndAlignmentLeavesRotatedTextAlone)
{
    TELabel label;
    label.SetAlignment(TAlignment::taRightJustify);
    // Turning the label drops the right alignment at once. An alignment set afterwards is stored,
    // but the layout does not apply it to rotated text, so the origin stays put.
    label.SetAngle(270);
    EXPECT_EQ(label.Alignment(), TAlignment::taLeftJustify);
    label.UpdateLayout();
    const QPoint upright = label.TextOrigin();
    label.SetAlignment(TAlignment::taCenter);
    label.UpdateLayout();
    EXPECT_EQ(label.Alignment(), TAlignment::taCenter);
    EXPECT_EQ(label.TextOrigin(), upright);
}

TEST_F(SingleLineTextTest, FitToTextGrowsToTheTextAndFiveBlanksOnlyWhenUnrotated)
{
    TELabel label;
    label.SetCaption("A caption much longer than the box it starts in");
    label.UpdateLayout();
    label.FitToText();
    EXPECT_EQ(label.Width(), TextWidth(label, label.Caption() + "     "));
    // The new width makes the layout stale again, so UpdateLayout has to run once more before
    // origins are read.
    EXPECT_TRUE(label.LayoutStale());

    TELabel turned;
    turned.SetAngle(90);
    turned.SetCaption("A caption much longer than the box it starts in");
    turned.UpdateLayout();
    const QSize before = turned.size();
    turned.FitToText();
    EXPECT_EQ(turned.size(), before);
}

TEST_F(SingleLineTextTest, EmptyCaptionStillMeasuresOneBlank)
{
    TELabel label;
    label.SetCaption(QString());
    label.SetWidth(3);
    label.UpdateLayout();
    // An empty caption is measured as the trailing blank alone, which keeps the fitted width above
    // zero.
    EXPECT_EQ(label.Width(), TextWidth(label, " "));
    EXPECT_GT(label.Width(), 0);
}

TEST_F(SingleLineTextTest, ZeroSizeIsRaisedToOnePixel)
{
    TELabel label;
    label.SetBounds(5, 5, 0, -4);
    EXPECT_EQ(label.size(), QSize(1, 1));
}

TEST_F(SingleLineTextTest, ZoomedObjectMeasuresWithTheTruncatedPointSize)
{
    TELabel label;
    label.SetObjectZoom(0.6f);  // 10 points become 6: an 8-pixel em
    label.UpdateLayout();
    QFont six(QStringLiteral("Arial"));
    six.setPixelSize(8);
    const QFontMetrics metrics(six);
    const int cell = metrics.ascent() + metrics.descent();
    // The same sum as for kLineHeight, where it is 15 + (15 - 13) + 0 = 17: ascent and descent,
    // the part of them beyond the em, and the external leading. A negative leading counts as zero.
    EXPECT_EQ(label.TextRect().Height(), cell + (cell - 8) + std::max(0, metrics.leading()));
}

TEST_F(SingleLineTextTest, PassesDrawShadowThenHighlightThenFace)
{
    TELabel label;
    // The H has straight stems and flat ends, so the box around each copy shifts by exactly its
    // depth and the edges can be compared to the pixel.
    label.SetCaption("HHHH");
    // The default gray and aqua would pass neither Reddish nor Bluish, so the copies get plain red
    // and blue.
    label.SetcolorShadow(clRed);
    label.SetcolorHighlight(RgbColor(0, 0, 255));
    label.SetDepthShadow(3);
    label.SetDepthHighlight(2);
    const QImage image = Drawn(label);
    const QRect face = Ink(image, Dark);
    const QRect shadow = Ink(image, Reddish);
    const QRect highlight = Ink(image, Bluish);
    ASSERT_FALSE(face.isEmpty());
    // Each copy shows where the face does not cover it: beyond the face's far edges for the
    // shadow, before its near edges for the highlight.
    EXPECT_EQ(shadow.right(), face.right() + 3);
    EXPECT_EQ(shadow.bottom(), face.bottom() + 3);
    EXPECT_EQ(highlight.left(), face.left() - 2);
    EXPECT_EQ(highlight.top(), face.top() - 2);
    // The face is on top: its own stems stay dark where the copies overlap them.
    EXPECT_TRUE(Dark(image.pixelColor(face.left() + 1, face.center().y())));
}

TEST_F(SingleLineTextTest, DepthZeroShowsOnlyTheFace)
{
    TELabel label;
    // The copies have colours but no depth, so they would lie exactly under the face; not even a
    // coloured fringe may show at its edges.
    label.SetcolorShadow(clRed);
    label.SetcolorHighlight(RgbColor(0, 0, 255));
    const QImage image = Drawn(label);
    EXPECT_FALSE(Ink(image, Dark).isEmpty());
    EXPECT_TRUE(Ink(image, Reddish).isEmpty());
    EXPECT_TRUE(Ink(image, Bluish).isEmpty());
}

TEST_F(SingleLineTextTest, BackgroundAndBorderAreDrawnOnlyWhenAsked)
{
    TELabel label;
    // A ground that differs from the label's own colours shows which pixels it left unpainted.
    const QColor green(0, 200, 0);
    QImage clear = Drawn(label, green);
    EXPECT_EQ(clear.pixelColor(0, 0), green);
    EXPECT_EQ(clear.pixelColor(label.Width() - 1, label.Height() - 1), green);

    label.SetTransparent(false);
    label.SetBackColor(RgbColor(255, 255, 0));
    label.SetBorderStyle(TLabelBorderStyle::bsSingle);
    QImage framed = Drawn(label, green);
    EXPECT_EQ(framed.pixelColor(0, 0), QColor(Qt::black));
    EXPECT_EQ(framed.pixelColor(label.Width() - 1, label.Height() - 1), QColor(Qt::black));
    EXPECT_EQ(framed.pixelColor(label.Width() - 1, 5), QColor(Qt::black));
    // Three pixels in from the corner lies inside the border and clear of the left-aligned text,
    // so only the background can be seen there.
    EXPECT_EQ(framed.pixelColor(label.Width() - 3, label.Height() - 3), QColor(255, 255, 0));
}

TEST_F(SingleLineTextTest, TurnedTextRunsAlongTheLongSide)
{
    for (int angle : {90, 270}) {
        TELabel label;
        label.SetCaption("Sideways");
        // The width is set while the label is still level; SetAngle then turns it into the height,
        // giving the whole word room to run.
        label.SetWidth(TextWidth(label, "Sideways     "));
        label.SetAngle(angle);
        const QImage image = Drawn(label);
        const QRect ink = Ink(image, Dark);
        ASSERT_FALSE(ink.isEmpty()) << angle;
        EXPECT_GT(ink.height(), 3 * ink.width()) << angle;
        EXPECT_TRUE(QRect(0, 0, label.Width(), label.Height()).contains(ink)) << angle;
    }
}

TEST_F(SingleLineTextTest, UpsideDownTextIsTheUprightTextTurnedHalfway)
{
    TELabel upright;
    upright.SetCaption("Lg");
    TELabel turned;
    turned.SetCaption("Lg");
    turned.SetAngle(180);
    const QImage up = Drawn(upright);
    const QImage down = Drawn(turned);
    const QRect upInk = Ink(up, Dark);
    const QRect downInk = Ink(down, Dark);
    // Turned glyphs may be rasterised slightly differently, so a difference of one pixel is
    // accepted.
    EXPECT_NEAR(downInk.width(), upInk.width(), 1);
    EXPECT_NEAR(downInk.height(), upInk.height(), 1);
    // The g's descender, lowest and on the right when upright, is highest and on the left.
    const QRect upTail = Ink(up.copy(0, upInk.bottom(), up.width(), 1), Dark);
    // Each strip is one row high but keeps the full width from x = 0, so its positions compare
    // directly with those of the whole ink box.
    const QRect downTail = Ink(down.copy(0, downInk.top(), down.width(), 1), Dark);
    EXPECT_GT(upTail.center().x(), upInk.center().x());
    EXPECT_LT(downTail.center().x(), downInk.center().x());
    EXPECT_TRUE(QRect(0, 0, turned.Width(), turned.Height()).contains(downInk));
}

TEST_F(SingleLineTextTest, LoadingSetsPropertiesWithoutSideEffects)
{
    TELabel label;
    label.SetLoading(true);
    label.SetBounds(10, 10, 20, 90);
    label.SetAlignment(TAlignment::taCenter);
    // Outside loading, this call would swap 20 x 90 to 90 x 20 and reset the alignment to the
    // left.
    label.SetAngle(90);
    label.SetLoading(false);
    // A stored rotated object keeps its stored alignment and sides.
    EXPECT_EQ(label.Angle(), 90);
    EXPECT_EQ(label.Alignment(), TAlignment::taCenter);
    EXPECT_EQ(label.size(), QSize(20, 90));
}

namespace {

// How far a pixel strays from the blend of the ground and the face colour that anti-aliasing
// gives: the largest channel difference from the nearest point on the line between them.
int StrayFromBlend(QColor pixel, QColor ground, QColor face)
{
    const int span[3] = {face.red() - ground.red(), face.green() - ground.green(), face.blue() - ground.blue()};
    const int seen[3] = {pixel.red() - ground.red(), pixel.green() - ground.green(), pixel.blue() - ground.blue()};
    const int widest = std::abs(span[0]) >= std::abs(span[1]) && std::abs(span[0]) >= std::abs(span[2]) ? 0
                     : std::abs(span[1]) >= std::abs(span[2])                                              ? 1
                                                                                                           : 2;
    // The channel with the widest span tells how much face colour the pixel holds, and the other
    // channels must agree with it. For red on white, (255, 128, 128) strays by 0, but gray (128,
    // 128, 128) strays by 127 because its red has dropped as well. Equal face and ground would
    // divide by zero, so the share is then 0.
    const double share = span[widest] == 0 ? 0.0 : std::clamp(double(seen[widest]) / span[widest], 0.0, 1.0);
    int stray = 0;
    for (int channel = 0; channel < 3; ++channel)
        stray = std::max(stray, int(std::lround(std::abs(seen[channel] - share * span[channel]))));
    return stray;
}

int MostStray(const QImage &image, const QRect &area, QColor face)
{
    int most = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            most = std::max(most, StrayFromBlend(image.pixelColor(x, y), Qt::white, face));
    return most;
}

struct PureFaceCase {
    const char *name;
    TColor face;
};

class PureFaceTest : public ObjectOnPanelTest, public ::testing::WithParamInterface<PureFaceCase> {};

}  // namespace

// Text with the default effects at depth 0 shows its face colour alone, anti-aliased
// against the white envelope, with no tint of the gray shadow or the aqua highlight at
// its edges: on screen, on a sheet and in a PDF.
TEST_P(PureFaceTest, DepthZeroTextIsDrawnInItsOwnColourAlone)
{
    // Gives the panel a pure white picture behind the label, the ground that MostStray measures
    // against.
    QImage white(1, 1, QImage::Format_RGB32);
    white.fill(Qt::white);
    panel_->SetColorPicture(white);
    auto *label = Place<TELabel>(QRect(20, 20, 142, 33));
    label->SetCaption(QStringLiteral("Sample Wg@ 1234"));
    StoredFont font = label->Font();
    font.color = GetParam().face;
    label->SetFont(font);
    ASSERT_EQ(label->DepthShadow(), 0);
    ASSERT_EQ(label->DepthHighlight(), 0);
    Settle();
    const QColor face = ToQColor(GetParam().face);

    const QImage screen = OnScreen(label->geometry());
    // An empty picture would pass the limit below, since white strays by 0. This demands at least
    // one pixel that is not white and lies exactly on the blend.
    EXPECT_FALSE(Ink(screen, [&](QColor c) { return StrayFromBlend(c, Qt::white, face) == 0 && c != Qt::white; }).isEmpty());
    EXPECT_LE(MostStray(screen, screen.rect(), face), 2);

    const QImage sheet = PrintedSheet(QSizeF(3, 1), 300);
    // Converts 96 to 300 dots per inch, multiplying before the integer division: 20 becomes 62 and
    // 142 becomes 443. The PDF check uses the same rectangle and so needs its picture at the same
    // scale.
    const QRect printed(QPoint(20 * 300 / 96, 20 * 300 / 96), QSize(142 * 300 / 96, 33 * 300 / 96));
    EXPECT_LE(MostStray(sheet, printed, face), 2);
    const QImage pdf = PrintedPdf(QSizeF(3, 1));
    ASSERT_FALSE(pdf.isNull());
    EXPECT_LE(MostStray(pdf, printed, face), 2);
}

// Gray lies on the line from white to black, so a gray fringe stands out only against the red and
// navy faces; an aqua fringe stands out against all three.
INSTANTIATE_TEST_SUITE_P(Faces, PureFaceTest,
                         ::testing::Values(PureFaceCase{"Black", 0}, PureFaceCase{"Red", RgbColor(255, 0, 0)},
                                           PureFaceCase{"Navy", RgbColor(0, 0, 128)}),
                         [](const ::testing::TestParamInfo<PureFaceCase> &info) { return std::string(info.param.name); });
