/*
 * Measures fonts and draws text, then judges the result by where the dark pixels lie. Written
 * renders one word at a given origin, turn and clip, and Ink reduces the image to the box around
 * its ink. For a substituted symbol font the drawing is instead compared pixel by pixel with the
 * mapped character drawn directly by Qt.
 */
#include "StampwellTest.h"

#include "platform/gdi/GdiText.h"
#include "platform/gdi/StoredFont.h"
#include "platform/gdi/SymbolFonts.h"

#include <QImage>
#include <QPainter>

namespace {

// Starts from a null rectangle, which adds nothing to a union, so the result is the tight box
// around the dark pixels. A blank image gives an empty box.
QRect Ink(const QImage &image)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                box |= QRect(x, y, 1, 1);
    return box;
}

// The turn is in degrees, and the default clip covers the whole image so that it cuts nothing.
QImage Written(int escapement, QPoint origin, QRect clip = QRect(0, 0, 200, 200))
{
    QImage image(200, 200, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    StoredFont font;
    font.SetPointSize(10);
    DrawTextAt(painter, font.ToQFont(), clBlack, origin, escapement, QStringLiteral("Textual"), clip);
    return image;
}

struct TurnCase {
    const char *name;
    int escapement;
    // Where the ink must lie around the origin (100, 100).
    std::function<bool(const QRect &)> placed;
};

class TextTurnTest : public ::testing::TestWithParam<TurnCase> {};

}  // namespace

TEST(GdiTextTest, ArialTenPointsMeasuresAsTheScreenGivesIt)
{
    StoredFont font;
    font.SetPointSize(10);
    const TextMetrics metrics = MeasureFont(font.ToQFont());
    EXPECT_EQ(metrics.ascent, 12);
    EXPECT_EQ(metrics.descent, 3);
    EXPECT_EQ(metrics.internalLeading, 2);  // a 15-pixel cell around a 13-pixel em
    EXPECT_EQ(metrics.externalLeading, 0);
    // The cell is ascent plus descent, 12 + 3. The em of 13 agrees with ten points at 96 dots per
    // inch: 10 * 96 / 72 = 13.3.
    EXPECT_EQ(metrics.Height(), 15);
}

TEST_P(TextTurnTest, TextStartsAtTheCellsCornerAndRunsAlongTheEscapement)
{
    const QRect ink = Ink(Written(GetParam().escapement, QPoint(100, 100)));
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_TRUE(GetParam().placed(ink)) << ink.x() << "," << ink.y() << " " << ink.width() << "x" << ink.height();
}

// Each quarter turn counter-clockwise puts the word into another quadrant around the origin: lower
// right, upper right, upper left, lower left. Comparing width with height shows that the word
// itself turned and was not just moved.
INSTANTIATE_TEST_SUITE_P(
    Turns, TextTurnTest,
    ::testing::Values(
        TurnCase{"Level", 0, [](const QRect &r) { return r.left() >= 100 && r.top() >= 100 && r.width() > r.height(); }},
        TurnCase{"Up", 90, [](const QRect &r) { return r.left() >= 100 && r.bottom() < 100 && r.height() > r.width(); }},
        TurnCase{"UpsideDown", 180,
                 [](const QRect &r) { return r.right() < 100 && r.bottom() < 100 && r.width() > r.height(); }},
        TurnCase{"Down", 270, [](const QRect &r) { return r.right() < 100 && r.top() >= 100 && r.height() > r.width(); }}),
    [](const ::testing::TestParamInfo<TurnCase> &info) { return std::string(info.param.name); });

TEST(GdiTextTest, NothingIsWrittenOutsideTheClip)
{
    const QRect ink = Ink(Written(0, QPoint(10, 10), QRect(0, 0, 30, 200)));
    EXPECT_LT(ink.right(), 30);
    // Without the clip the same word reaches past column 40, so the limit of 30 above really cut
    // something off.
    EXPECT_GT(Ink(Written(0, QPoint(10, 10))).right(), 40);
}

TEST(GdiTextTest, ASymbolFontThisSystemLacksIsMeasuredAndDrawnByItsMappedGlyphs)
{
    QFont wingDings(QStringLiteral("WingDings"));
    wingDings.setPixelSize(32);
    ASSERT_TRUE(IsSubstitutedSymbolFont(wingDings.family()));
    // "[" and "J" of WingDings are the yin yang and a smiling face.
    const QList<SymbolRun> runs = ResolveSymbolText(wingDings.family(), QStringLiteral("[J"));
    QString mapped;
    int advance = 0;
    // Runs may use different fonts, so each is measured in its own; the sum is what TextWidth must
    // return.
    for (const SymbolRun &run : runs) {
        mapped += run.text;
        advance += QFontMetrics(RunFont(wingDings, run)).horizontalAdvance(run.text);
    }
    ASSERT_EQ(mapped, QString(QChar(0x262F)) + QChar(0x263A));
    EXPECT_EQ(TextWidth(wingDings, QStringLiteral("[J")), advance);

    const QFont face = RunFont(wingDings, runs.first());
    const TextMetrics metrics = MeasureFont(wingDings);
    EXPECT_EQ(metrics.ascent, QFontMetrics(face).ascent());
    EXPECT_EQ(metrics.descent, QFontMetrics(face).descent());

    QImage drawn(200, 100, QImage::Format_RGB32);
    drawn.fill(Qt::white);
    QImage expected = drawn;
    {
        QPainter painter(&drawn);
        DrawTextAt(painter, wingDings, clBlack, QPoint(10, 10), 0, QStringLiteral("["), drawn.rect());
    }
    {
        QPainter painter(&expected);
        painter.setFont(face);
        painter.setPen(Qt::black);
        // Qt places text by its baseline while DrawTextAt takes the top left corner of the cell,
        // hence the added ascent.
        painter.drawText(QPoint(10, 10 + QFontMetrics(face).ascent()), QString(QChar(0x262F)));
    }
    // Two blank images would be equal as well, so the reference must contain ink.
    EXPECT_FALSE(Ink(expected).isEmpty());
    EXPECT_EQ(drawn, expected);
}
