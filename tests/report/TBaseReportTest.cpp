/*
 * Checks how TBaseReport turns inches into device pixels, by drawing and then looking at the
 * pixels that result. Most tests draw through DrawSheet, which wraps a white image in a painter
 * and a report and hands the image back for measuring. The last test draws into a PDF instead and
 * rasterises the page at the same resolution, so the same measuring functions serve both. Expected
 * values are worked out as inches times dots per inch, less the painter's offset where there is
 * one.
 */
#include "report/TBaseReport.h"

#include "support/PdfRaster.h"
#include "support/StampwellTest.h"

#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPicture>
#include <functional>
#include <gtest/gtest.h>

namespace {

// The threshold splits the grey scale in half, so a pixel that is only lightly tinted by smoothing
// counts as paper.
bool Dark(QRgb pixel)
{
    return qGray(pixel) < 128;
}

// A sheet of paper at the given resolution drawn through a report.
QImage DrawSheet(double widthInches, double heightInches, double dotsPerInch,
                 const std::function<void(TBaseReport &)> &draw, QPointF sheetOrigin = QPointF())
{
    // The pixel size is truncated, not rounded: 3 by 2 inches at 300 dots gives 900 by 600.
    QImage image(int(widthInches * dotsPerInch), int(heightInches * dotsPerInch), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // The resolution goes to the report explicitly, so one test can draw the same inches at 72,
    // 150, 300 or 600 dots.
    TBaseReport report(painter, QSizeF(dotsPerInch, dotsPerInch), sheetOrigin);
    draw(report);
    return image;
}

// Counts every dark pixel in the column, whether or not they touch. The result is a line's
// thickness only where the column crosses a single line; across an outline it is the sum of both
// edges.
int DarkRunInColumn(const QImage &image, int x)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        count += Dark(image.pixel(x, y));
    return count;
}

QRect DarkBounds(const QImage &image)
{
    // Starts as a null rectangle, which the union ignores, so the first dark pixel sets the
    // bounds. A sheet without dark pixels gives a null rectangle back.
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (Dark(image.pixel(x, y)))
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

struct PenWidthCase {
    const char *name;
    double dotsPerInch;
    int width;
    int deviceThickness;
};

// GoogleTest finds this by argument lookup and uses it to show the parameter in messages; without
// it the struct would be printed as raw bytes.
void PrintTo(const PenWidthCase &c, std::ostream *out)
{
    *out << c.name;
}

class ReportPenWidth : public ::testing::TestWithParam<PenWidthCase> {};

// Negative widths are hundredths of an inch at the device's resolution, never thinner than
// one pixel; others are device pixels, 0 the thinnest line.
TEST_P(ReportPenWidth, BecomesDevicePixelsAtTheDevicesResolution)
{
    const PenWidthCase c = GetParam();
    // The line runs from 0.1 to 0.9 inch and is measured at 0.5, well away from its ends, so the
    // shape of the line caps cannot change the count.
    const QImage sheet = DrawSheet(1, 1, c.dotsPerInch, [&](TBaseReport &report) {
        report.SelectPen(clBlack, TPenStyle::psSolid, c.width, TPenMode::pmCopy);
        report.MoveToPoint(0.1, 0.5);
        report.LineToPoint(0.9, 0.5);
    });
    EXPECT_EQ(DarkRunInColumn(sheet, int(0.5 * c.dotsPerInch)), c.deviceThickness);
}

// At 150 dots a hundredth of an inch is 1.5 pixels and becomes 2; at 72 dots it is 0.72 and
// becomes 1, while three hundredths are 2.16 and become 2. The names become part of the test
// names, so they must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(TBaseReport, ReportPenWidth,
                         ::testing::Values(PenWidthCase{"HundredthAt300", 300, -1, 3},
                                           PenWidthCase{"FiveHundredthsAt300", 300, -5, 15},
                                           PenWidthCase{"HundredthAt600", 600, -1, 6},
                                           PenWidthCase{"HundredthAt150RoundsUp", 150, -1, 2},
                                           PenWidthCase{"HundredthAt72IsStillOnePixel", 72, -1, 1},
                                           PenWidthCase{"ThreeHundredthsAt72", 72, -3, 2},
                                           PenWidthCase{"ZeroIsThinnest", 300, 0, 1},
                                           PenWidthCase{"PositiveIsDevicePixels", 300, 4, 4}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(TBaseReport, InchesAreMeasuredFromTheSheetCornerWhereverThePainterStarts)
{
    // A printer painter starts at the printable area, 30 and 20 pixels into the sheet.
    const QImage sheet = DrawSheet(
        3, 2, 300,
        [](TBaseReport &report) {
            // A pen of one device pixel lets the bounds be compared exactly, with no thickness to
            // allow for.
            report.SelectPen(clBlack, TPenStyle::psSolid, 1, TPenMode::pmCopy);
            report.SelectBrush(clWhite, TBrushStyle::bsClear);
            report.DrawRectangle(1.0, 0.5, 2.0, 1.0);
        },
        QPointF(-30, -20));
    // Left is 1.0 * 300 - 30 = 270 and top is 0.5 * 300 - 20 = 130. The right and bottom edges
    // fall on the last pixel inside the rectangle: 600 - 30 - 1 = 569 and 300 - 20 - 1 = 279.
    EXPECT_EQ(DarkBounds(sheet), QRect(QPoint(270, 130), QPoint(569, 279)));
}

TEST(TBaseReport, RoundRectCornerIsGivenInInches)
{
    const QImage sheet = DrawSheet(2.2, 1.2, 300, [](TBaseReport &report) {
        report.SelectPen(clBlack, TPenStyle::psSolid, -1, TPenMode::pmCopy);
        report.SelectBrush(clWhite, TBrushStyle::bsClear);
        report.DrawRoundRect(0.1, 0.1, 2.1, 1.1, 0.5, 0.5);
    });
    // A half-inch corner ellipse: the straight left edge starts 0.25 inch below the top.
    const int left = 30;
    // The rectangle starts at pixel 30 and the corner radius is 75 pixels, so the straight edge
    // begins at 105. Row 120 is past that and dark; at row 80 the curve is still about 4 pixels to
    // the right, farther than the 3 pixel pen reaches.
    EXPECT_TRUE(Dark(sheet.pixel(left, 30 + 90)));
    EXPECT_FALSE(Dark(sheet.pixel(left, 30 + 50)));
    // The same two distances along the top edge check the corner's width, as the pair above checks
    // its height.
    EXPECT_TRUE(Dark(sheet.pixel(30 + 90, 30)));
    EXPECT_FALSE(Dark(sheet.pixel(30 + 50, 30)));
}

TEST(TBaseReport, BitmapsAndPicturesFillTheirInchRectangle)
{
    QImage red(2, 2, QImage::Format_RGB32);
    red.fill(Qt::red);
    QPicture picture;
    {
        // The recorder has to be destroyed before the picture is played back, because ending the
        // painter completes the recording; hence the block.
        QPainter recorder(&picture);
        recorder.fillRect(QRect(0, 0, 10, 10), Qt::blue);
    }
    const QImage sheet = DrawSheet(2, 1, 100, [&](TBaseReport &report) {
        report.DrawBitmap(red, 0.5, 0.25, 1.0, 0.75);
        report.StretchGraphic(report.InchRectToDevice(1.2, 0.1, 1.9, 0.5), picture);
    });
    // The bitmap covers 50 to 100 across and 25 to 75 down, the far edges excluded: (50, 25) and
    // (99, 74) are its first and last pixels, and (100, 50) and (75, 75) lie just outside.
    EXPECT_EQ(QColor(sheet.pixel(50, 25)), QColor(Qt::red));
    EXPECT_EQ(QColor(sheet.pixel(99, 74)), QColor(Qt::red));
    EXPECT_EQ(QColor(sheet.pixel(100, 50)), QColor(Qt::white));
    EXPECT_EQ(QColor(sheet.pixel(75, 75)), QColor(Qt::white));
    // The picture covers 120 to 190 across and 10 to 50 down. These points keep a pixel or more
    // away from its edges, both inside and outside.
    EXPECT_EQ(QColor(sheet.pixel(121, 11)), QColor(Qt::blue));
    EXPECT_EQ(QColor(sheet.pixel(188, 48)), QColor(Qt::blue));
    EXPECT_EQ(QColor(sheet.pixel(192, 30)), QColor(Qt::white));
    EXPECT_EQ(QColor(sheet.pixel(150, 52)), QColor(Qt::white));
}

class TBaseReportPdf : public StampwellTest {};

TEST_F(TBaseReportPdf, OutlineLandsOnTheSameDevicePixelsInAPdf)
{
    const QString path = DataPath(QStringLiteral("report.pdf"));
    {
        // The block ends the painter and then the writer, in reverse order of declaration, so the
        // PDF is complete on disk before it is rendered.
        QPdfWriter writer(path);
        // Has to agree with the resolution given to the report below and with the one the page is
        // rendered at, or the inches would land on other pixels.
        writer.setResolution(300);
        writer.setPageSize(QPageSize(QSizeF(3, 2), QPageSize::Inch));
        // Without margins the painter starts at the sheet's corner, so the report needs no sheet
        // origin.
        writer.setPageMargins(QMarginsF());
        QPainter painter(&writer);
        TBaseReport report(painter, QSizeF(300, 300));
        report.SelectPen(clBlack, TPenStyle::psSolid, -2, TPenMode::pmCopy);
        report.SelectBrush(clWhite, TBrushStyle::bsClear);
        report.DrawRectangle(1.0, 0.5, 2.0, 1.5);
    }
    const QImage page = RenderPdfPage(path, 300);
    ASSERT_FALSE(page.isNull());
    // 0.02 inch is 6 pixels, centred on the edge pixels 300 and 599; poppler's unsmoothed
    // fill may take a pixel more at an edge.
    const QRect bounds = DarkBounds(page);
    // Three pixels of the pen lie on either side of each edge: 300 - 3 = 297 on the left, and 599
    // + 3 = 602 on the right, which makes 601 the last pixel covered.
    EXPECT_NEAR(bounds.left(), 297, 1);
    EXPECT_NEAR(bounds.right(), 601, 1);
    EXPECT_NEAR(bounds.top(), 147, 1);
    EXPECT_NEAR(bounds.bottom(), 451, 1);
    // Column 450 crosses the top and the bottom edge, 6 pixels each.
    EXPECT_NEAR(DarkRunInColumn(page, 450), 12, 2);
}

}  // namespace
