/*
 * Checks how a multi-line label stores, wraps, sizes and draws its lines. Layout is checked
 * through WrappedLines, FitToLines and font metrics, and drawing by rendering the label into a
 * white image and measuring the dark pixels. The default object is 190 by 33 pixels, and many
 * expected numbers rest on that size and on a line height of 15. No separate layout call is made
 * after changing items, width or wrapping, so the label has to be up to date as soon as a setter
 * returns.
 */
#include "StampwellTest.h"

#include "objects/TEMultiLineLabel.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

namespace {

// Height of "XXX" in Arial at 10 points on a 96-pixel screen.
constexpr int kLineHeight = 15;
const QString kLong = QStringLiteral("The quick brown fox jumps over the lazy dog and keeps on running");

// Without a canvas argument the image is exactly as large as the label, because a default QSize is
// invalid. A larger canvas makes anything drawn outside the label visible to the test.
QImage Drawn(TGMultiLineBaseLabel &label, QSize canvas = QSize())
{
    QImage image(canvas.isValid() ? canvas : label.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    label.DrawTo(painter);
    return image;
}

// Returns the smallest rectangle around all pixels darker than grey 160, so faint smoothing at
// glyph edges is ignored. With no such pixel the result is a null rectangle whose bottom is -1,
// which would pass an upper limit on its own.
QRect Ink(const QImage &image)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 160)
                box |= QRect(x, y, 1, 1);
    return box;
}

int Width(const TGMultiLineBaseLabel &label, const QString &text)
{
    return QFontMetrics(label.Font().ToQFont()).horizontalAdvance(text);
}

class MultiLineTextTest : public StampwellTest {};

struct AlignmentCase {
    const char *name;
    TAlignment alignment;
    std::function<int(int)> x;  // from the line's width, in a 190-wide object
};

class MultiLineAlignmentTest : public ::testing::TestWithParam<AlignmentCase> {};

}  // namespace

TEST_F(MultiLineTextTest, NewObjectHasTheStoredDefaults)
{
    TEMultiLineLabel label;
    EXPECT_TRUE(label.Items().isEmpty());
    EXPECT_EQ(label.Font().name, "Arial");
    EXPECT_EQ(label.Font().PointSize(), 10);
    EXPECT_EQ(label.Alignment(), TAlignment::taLeftJustify);
    EXPECT_FALSE(label.WordWrap());
    EXPECT_FALSE(label.AutoSize());
    EXPECT_TRUE(label.WrappedLines().isEmpty());
    EXPECT_EQ(label.size(), QSize(190, 33));
    EXPECT_EQ(label.LineHeight(), kLineHeight);
    EXPECT_EQ(label.ClassName(), "TEMultiLineLabel");
}

TEST_F(MultiLineTextTest, FitToLinesStacksTheLinesAndOnlyEverWidens)
{
    TEMultiLineLabel label;
    label.SetItems({"Mr J. Smith", "12 A rather long street name that is wider than the box", "Town"});
    label.FitToLines();
    EXPECT_EQ(label.Height(), 3 * kLineHeight);
    // The second line is wider than 190, so it sets the width. The narrow label below keeps its
    // 190 and only its height shrinks, from 33 to 15.
    EXPECT_EQ(label.Width(), Width(label, label.Items()[1]));

    TEMultiLineLabel narrow;
    narrow.SetItems({"Short"});
    narrow.FitToLines();
    EXPECT_EQ(narrow.size(), QSize(190, kLineHeight));
}

TEST_F(MultiLineTextTest, FitToLinesWithoutLinesLeavesNoHeight)
{
    TEMultiLineLabel label;
    label.FitToLines();
    EXPECT_EQ(label.Height(), 0);
}

TEST_P(MultiLineAlignmentTest, EachLineIsPlacedByItsOwnWidth)
{
    const QString line = QStringLiteral("HIH");
    TEMultiLineLabel left;
    left.SetItems({line});
    TEMultiLineLabel aligned;
    aligned.SetItems({line});
    aligned.SetAlignment(GetParam().alignment);
    // Both labels draw the same glyphs, so the space before the first letter's ink cancels out and
    // only the alignment shift is left.
    const int shift = Ink(Drawn(aligned)).left() - Ink(Drawn(left)).left();
    EXPECT_EQ(shift, GetParam().x(Width(left, line)));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MultiLineAlignmentTest,
    ::testing::Values(AlignmentCase{"Right", TAlignment::taRightJustify, [](int w) { return 189 - w; }},
                      AlignmentCase{"Center", TAlignment::taCenter, [](int w) { return 95 - w / 2 + 1; }}),
    [](const ::testing::TestParamInfo<AlignmentCase> &info) { return std::string(info.param.name); });

TEST_F(MultiLineTextTest, AnEmptyTextShowsBlankAndABlankLineShowsItBelow)
{
    TEMultiLineLabel empty;
    TEMultiLineLabel placeholder;
    placeholder.SetItems({"<blank>"});
    // The placeholder is compared as a picture against a label that really stores that text.
    // Blanks alone also bring it up, but one line further down, as the second pair shows.
    EXPECT_EQ(Drawn(empty), Drawn(placeholder));

    TEMultiLineLabel blanks;
    blanks.SetItems({"   "});
    TEMultiLineLabel below;
    below.SetItems({"", "<blank>"});
    EXPECT_EQ(Drawn(blanks), Drawn(below));
    EXPECT_GE(Ink(Drawn(blanks)).top(), kLineHeight);
}

TEST_F(MultiLineTextTest, LinesBelowTheObjectAreNotDrawnEvenWithRoomOnTheCanvas)
{
    TEMultiLineLabel label;
    label.SetItems({"First", "Second", "Third"});
    label.SetHeight(2 * kLineHeight);
    const QRect ink = Ink(Drawn(label, QSize(190, 5 * kLineHeight)));
    EXPECT_LT(ink.bottom(), 2 * kLineHeight);
    // Proves that the second line was drawn, since an empty image would satisfy the check above.
    EXPECT_GE(ink.bottom(), kLineHeight);
}

TEST_F(MultiLineTextTest, WithoutWordWrapALongLineIsCutAtTheRightEdge)
{
    TEMultiLineLabel label;
    label.SetItems({kLong});
    const QRect ink = Ink(Drawn(label, QSize(400, 33)));
    EXPECT_LT(ink.bottom(), kLineHeight);
    // The canvas is 400 wide, so ink ending exactly at 189 shows that the text reaches the
    // object's last column and is cut there.
    EXPECT_EQ(ink.right(), 189);
}

TEST_F(MultiLineTextTest, WordWrapBreaksAtBlanksWithinTheEditBoxWidth)
{
    TEMultiLineLabel label;
    label.SetItems({kLong, "Second stored line"});
    label.SetWordWrap(true);
    const QStringList lines = label.WrappedLines();
    ASSERT_GT(lines.size(), 2);
    EXPECT_EQ(lines.last(), "Second stored line");
    // Joining the pieces without a separator must restore the stored line, so wrapping neither
    // drops nor adds a character; the blank at a break stays at the end of its piece.
    EXPECT_EQ(lines.mid(0, lines.size() - 1).join(QString()), kLong);
    for (const QString &line : lines) {
        // The usable width is 6 pixels less than the object, here 184. The line is trimmed first
        // because the blank at a break may hang over that limit.
        EXPECT_LE(Width(label, line.trimmed()), 190 - 6) << line.toStdString();
        EXPECT_FALSE(line.startsWith(' ')) << line.toStdString();
    }
    // Every break falls after a blank: no word is split.
    for (int i = 0; i + 2 < lines.size(); ++i)
        EXPECT_TRUE(lines[i].endsWith(' ')) << lines[i].toStdString();
}

TEST_F(MultiLineTextTest, AWordWiderThanTheBoxIsBrokenInside)
{
    TEMultiLineLabel label;
    label.SetWidth(60);
    label.SetItems({"Supercalifragilistic"});
    label.SetWordWrap(true);
    const QStringList lines = label.WrappedLines();
    ASSERT_GT(lines.size(), 1);
    EXPECT_EQ(lines.join(QString()), "Supercalifragilistic");
    for (const QString &line : lines)
        EXPECT_LE(Width(label, line), 60 - 6);
}

TEST_F(MultiLineTextTest, NarrowingReBreaksAtOnceAndWideningJoinsAgain)
{
    TEMultiLineLabel label;
    label.SetItems({"Eleven Church Street"});
    label.SetWordWrap(true);
    ASSERT_EQ(label.WrappedLines(), QStringList{"Eleven Church Street"});
    // Adding 8 leaves 2 pixels beyond the 6 that wrapping sets aside, enough for the two words but
    // not for the third. At 70 the limit is 64, which holds one word at a time.
    label.SetWidth(Width(label, "Eleven Church") + 8);
    EXPECT_EQ(label.WrappedLines(), (QStringList{"Eleven Church ", "Street"}));
    label.SetWidth(70);
    EXPECT_EQ(label.WrappedLines(), (QStringList{"Eleven ", "Church ", "Street"}));
    // Widening gives the single line back, so breaks are worked out from the stored items and not
    // from the earlier pieces.
    label.SetWidth(190);
    EXPECT_EQ(label.WrappedLines(), QStringList{"Eleven Church Street"});
}

TEST_F(MultiLineTextTest, FitToLinesCountsTheWrappedLines)
{
    TEMultiLineLabel label;
    label.SetItems({kLong});
    label.SetWordWrap(true);
    label.FitToLines();
    // The wrapped pieces fit the box, so unlike with an unwrapped long line the width stays at 190
    // and only the height grows.
    EXPECT_EQ(label.Width(), 190);
    EXPECT_EQ(label.Height(), kLineHeight * int(label.WrappedLines().size()));
}

TEST_F(MultiLineTextTest, TurningWordWrapOffDrawsTheStoredLinesAgain)
{
    TEMultiLineLabel label;
    label.SetItems({kLong});
    // Room for four lines is made first, so that ink below the first line can show while wrapping
    // is on.
    label.SetHeight(4 * kLineHeight);
    label.SetWordWrap(true);
    EXPECT_GT(Ink(Drawn(label)).bottom(), kLineHeight);
    label.SetWordWrap(false);
    EXPECT_LT(Ink(Drawn(label)).bottom(), kLineHeight);
}

TEST_F(MultiLineTextTest, ZoomedLinesUseTheTruncatedPointSize)
{
    TEMultiLineLabel label;
    label.SetObjectZoom(0.6f);
    QFont six(QStringLiteral("Arial"));
    // 10 points * 0.6 = 6 points, and 6 * 96 / 72 = 8 pixels.
    six.setPixelSize(8);
    EXPECT_EQ(label.LineHeight(), QFontMetrics(six).height());
}
