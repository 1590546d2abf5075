/*
 * Checks that text objects land on paper where they stand on the screen, at 300 dots per inch
 * against 96. Some tests print through TBaseReport into an image and measure its pixels; others
 * print to a PDF, extract the words with pdftotext and compare text and position. In both cases
 * the expected place is computed from the object's screen bounds plus the offsets in inches given
 * to PrintOnReport. Pixel tests compare in printer pixels, PDF tests in points.
 */
#include "StampwellTest.h"

#include "objects/TELabel.h"
#include "objects/TEMultiLineLabel.h"
#include "report/TBaseReport.h"

#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <cmath>

namespace {

// The ratio of these two, 3.125, is the number of printer pixels for one screen pixel.
constexpr double kPrinterDpi = 300.0;
constexpr double kScreenDpi = 96.0;

struct Word {
    QString text;
    QRectF points;  // on the page, 1/72 inch
};

// Searches only the given area but returns page coordinates. The limit of 100 leaves out a yellow
// background, whose grey value is 215, so text can be measured on a coloured label.
QRect Ink(const QImage &image, const QRect &within)
{
    QRect box;
    for (int y = within.top(); y <= within.bottom(); ++y)
        for (int x = within.left(); x <= within.right(); ++x)
            if (qGray(image.pixel(x, y)) < 100)
                box |= QRect(x, y, 1, 1);
    return box;
}

QImage PrinterPage()
{
    QImage page(int(6 * kPrinterDpi), int(3 * kPrinterDpi), QImage::Format_RGB32);
    // The image needs its resolution set, because a painter converts point sizes to pixels by it;
    // 300 / 0.0254 rounds to 11811 dots per metre.
    page.setDotsPerMeterX(int(std::lround(kPrinterDpi / 0.0254)));
    page.setDotsPerMeterY(int(std::lround(kPrinterDpi / 0.0254)));
    page.fill(Qt::white);
    return page;
}

// Where the object must land: its screen pixels as inches, plus the offsets.
QRect Expected(const TGGraphicControl &object, double x, double y)
{
    // Both edges are rounded from their own position, rather than rounding a width and adding it.
    // A left of 48 and a width of 120 without offset give 150 and 525, and the last pixel is 524
    // because a QRect built from two points includes both.
    auto device = [](double inches) { return int(std::lround(inches * kPrinterDpi)); };
    const int left = device(object.Left() / kScreenDpi + x);
    const int top = device(object.Top() / kScreenDpi + y);
    return QRect(QPoint(left, top), QPoint(device((object.Left() + object.Width()) / kScreenDpi + x) - 1,
                                           device((object.Top() + object.Height()) / kScreenDpi + y) - 1));
}

QImage OnScreen(TGGraphicControl &object, const std::function<void(QPainter &)> &draw)
{
    QImage image(object.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    draw(painter);
    return image;
}

class TextPrintTest : public StampwellTest {
protected:
    // Prints on a PDF page at printer resolution and reads the words back with poppler.
    QList<Word> PrintToPdf(const std::function<void(TBaseReport &)> &print)
    {
        const QString path = DataPath("page.pdf");
        {
            QPdfWriter writer(path);
            writer.setResolution(int(kPrinterDpi));
            writer.setPageSize(QPageSize(QSizeF(6, 3), QPageSize::Inch));
            // Zero margins put the painter's origin at the corner of the paper, so offsets need no
            // correction when words are compared with the page.
            writer.setPageMargins(QMarginsF());
            QPainter painter(&writer);
            TBaseReport report(painter, QSizeF(kPrinterDpi, kPrinterDpi));
            print(report);
        }
        QProcess poppler;
        // The final dash sends the result to standard output. The tests using this helper need
        // pdftotext to be installed, and fail here if it cannot be started.
        poppler.start("pdftotext", {"-bbox", path, "-"});
        EXPECT_TRUE(poppler.waitForFinished());
        const QString html = QString::fromUtf8(poppler.readAllStandardOutput());
        static const QRegularExpression word(
            R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
        QList<Word> words;
        for (auto match = word.globalMatch(html); match.hasNext();) {
            const auto m = match.next();
            // The ampersand is decoded last, so that an escaped text such as &amp;lt; turns into
            // &lt; and is not decoded twice.
            words.append({m.captured(5).replace("&lt;", "<").replace("&gt;", ">").replace("&amp;", "&"),
                          QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                                 QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()))});
        }
        return words;
    }

    // Same place as Expected, but in points and without rounding, to match the word boxes: a left
    // of 30 with an offset of 0.5 gives (0.3125 + 0.5) * 72 = 58.5.
    static QRectF PointsOf(const TGGraphicControl &object, double x, double y)
    {
        return QRectF(QPointF((object.Left() / kScreenDpi + x) * 72, (object.Top() / kScreenDpi + y) * 72),
                      QSizeF(object.Width() / kScreenDpi * 72, object.Height() / kScreenDpi * 72));
    }

    // Words grouped into lines from the top of the page down.
    static QStringList Lines(const QList<Word> &words)
    {
        // The map keeps its keys sorted, which puts the rows in page order. Words belong to one
        // line when their tops round to the same point, and within a row they keep the order
        // pdftotext gave them.
        QMap<int, QStringList> rows;
        for (const Word &w : words)
            rows[int(std::lround(w.points.top()))] << w.text;
        QStringList lines;
        for (const QStringList &row : rows)
            lines << row.join(' ');
        return lines;
    }
};

}  // namespace

TEST_F(TextPrintTest, LabelFillsItsRectangleAtPrinterResolution)
{
    TELabel label;
    label.SetCaption("Envelope");
    label.SetTransparent(false);
    label.SetBackColor(RgbColor(255, 255, 0));
    label.SetBorderStyle(TLabelBorderStyle::bsSingle);
    label.SetBounds(96, 48, 142, 33);
    label.UpdateLayout();
    label.FitToText();
    label.UpdateLayout();

    QImage page = PrinterPage();
    {
        QPainter painter(&page);
        TBaseReport report(painter, QSizeF(kPrinterDpi, kPrinterDpi));
        label.PrintOnReport(report, 0.5, 0.25);
    }
    const QRect place = Expected(label, 0.5, 0.25);
    // 96 / 96 + 0.5 = 1.5 inches gives 450, and 48 / 96 + 0.25 = 0.75 inches gives 225.
    ASSERT_EQ(place.topLeft(), QPoint(450, 225));
    const int middle = place.center().y();
    // The one-pixel frame becomes a band a little over three printer pixels wide.
    EXPECT_EQ(qGray(page.pixel(place.left() + 1, middle)), 0);
    EXPECT_EQ(qGray(page.pixel(place.right() - 1, middle)), 0);
    EXPECT_EQ(qGray(page.pixel(place.center().x(), place.bottom() - 1)), 0);
    // Two pixels outside either edge must still be white, so the wider frame may not grow
    // outwards.
    EXPECT_EQ(page.pixelColor(place.left() - 2, middle), QColor(Qt::white));
    EXPECT_EQ(page.pixelColor(place.right() + 2, middle), QColor(Qt::white));
    EXPECT_EQ(page.pixelColor(place.right() - 10, middle), QColor(255, 255, 0));

    // The text keeps its screen layout, scaled to the paper.
    const QImage screen = OnScreen(label, [&](QPainter &p) { label.DrawTo(p); });
    // Cutting 2 screen pixels, or 6 printer pixels on paper, from each side keeps the black frame
    // out of the text measurement.
    const QRect screenInk = Ink(screen, screen.rect().adjusted(2, 2, -2, -2));
    const QRect paperInk = Ink(page, place.adjusted(6, 6, -6, -6));
    const double scale = kPrinterDpi / kScreenDpi;
    // Each side is taken relative to its own object before scaling. A tolerance of 4 printer
    // pixels is about 1.3 screen pixels, and 6 for the width is just under 2.
    EXPECT_NEAR(paperInk.left() - place.left(), screenInk.left() * scale, 4);
    EXPECT_NEAR(paperInk.top() - place.top(), screenInk.top() * scale, 4);
    EXPECT_NEAR(paperInk.width(), screenInk.width() * scale, 6);
    EXPECT_NEAR(paperInk.height(), screenInk.height() * scale, 4);
}

TEST_F(TextPrintTest, TurnedLabelPrintsUpright)
{
    TELabel label;
    label.SetCaption("Sideways");
    label.SetBounds(48, 10, 120, 33);
    label.SetAngle(90);
    label.UpdateLayout();
    QImage page = PrinterPage();
    {
        QPainter painter(&page);
        TBaseReport report(painter, QSizeF(kPrinterDpi, kPrinterDpi));
        label.PrintOnReport(report, 0.0, 0.0);
    }
    const QRect place = Expected(label, 0, 0);
    const QRect ink = Ink(page, page.rect());
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_TRUE(place.contains(ink));
    // Text far taller than it is wide shows that the quarter turn reached the paper; the check
    // above shows that it stays within the object.
    EXPECT_GT(ink.height(), 3 * ink.width());
}

TEST_F(TextPrintTest, LinesBelowTheObjectStayOffThePaper)
{
    TEMultiLineLabel label;
    label.SetItems({"First", "Second", "Third"});
    // The height holds two lines of 15 and 7 pixels of the third, so the cut falls inside a line.
    label.SetBounds(20, 20, 190, 15 * 2 + 7);
    QImage page = PrinterPage();
    {
        QPainter painter(&page);
        TBaseReport report(painter, QSizeF(kPrinterDpi, kPrinterDpi));
        label.PrintOnReport(report, 0.0, 0.0);
    }
    const QRect place = Expected(label, 0, 0);
    const QRect ink = Ink(page, page.rect());
    EXPECT_LE(ink.bottom(), place.bottom());
    // Half of the third line shows, as on screen.
    EXPECT_GT(ink.bottom(), place.top() + int(30 * kPrinterDpi / kScreenDpi));
}

TEST_F(TextPrintTest, WrappedLinesBreakOnPaperWhereTheyBreakOnScreen)
{
    TEMultiLineLabel label;
    label.SetBounds(30, 12, 150, 33);
    label.SetItems({"The quick brown fox jumps over the lazy dog", "Upper Town"});
    label.SetWordWrap(true);
    label.FitToLines();
    ASSERT_GT(label.WrappedLines().size(), 2);

    const QList<Word> words = PrintToPdf([&](TBaseReport &report) { label.PrintOnReport(report, 0.5, 0.5); });
    QStringList screen;
    // Removes the blank kept at the end of a wrapped line, since Lines joins words with single
    // blanks and has none at the end.
    for (const QString &line : label.WrappedLines())
        screen << line.simplified();
    EXPECT_EQ(Lines(words), screen);
    const QRectF place = PointsOf(label, 0.5, 0.5);
    // Half a point of slack on each side absorbs rounding in the reported word boxes.
    for (const Word &w : words)
        EXPECT_TRUE(place.adjusted(-0.5, -0.5, 0.5, 0.5).contains(w.points)) << w.text.toStdString();
}

TEST_F(TextPrintTest, LabelTextIsRealTextOnThePdfPage)
{
    TELabel label;
    label.SetCaption("Special Delivery");
    label.SetBounds(96, 96, 142, 33);
    label.UpdateLayout();
    label.FitToText();
    label.UpdateLayout();
    const QList<Word> words = PrintToPdf([&](TBaseReport &report) { label.PrintOnReport(report, 0.25, 0.25); });
    // Has to be fatal, because first() and last() below need a list that is not empty.
    ASSERT_EQ(Lines(words), QStringList{"Special Delivery"});
    const QRectF place = PointsOf(label, 0.25, 0.25);
    EXPECT_TRUE(place.adjusted(-0.5, -0.5, 0.5, 0.5).contains(words.first().points.united(words.last().points)));
    // A 10-point face stays 10 points: its words are about a line of 10-point text high.
    EXPECT_NEAR(words.first().points.height(), 10 * 15.0 / 13.0, 2.5);
}

TEST_F(TextPrintTest, AnEmptyMultiLineObjectPrintsItsPlaceholder)
{
    TEMultiLineLabel label;
    label.SetBounds(10, 10, 190, 33);
    const QList<Word> words = PrintToPdf([&](TBaseReport &report) { label.PrintOnReport(report, 0, 0); });
    // The angle brackets arrive escaped from pdftotext, so this also depends on the decoding in
    // PrintToPdf.
    EXPECT_EQ(Lines(words), QStringList{"<blank>"});
}
