/*
 * Follows metafiles to the places where they are not drawn straight onto an image: a PDF page, a
 * recorded QPicture and the report that stretches such a picture. Each test makes or loads a
 * graphic, sends it down one or more of these paths, turns the outcome back into pixels and
 * compares positions, colours or amounts of ink with known values. The PDF tests share one helper
 * that prints to a fixed rectangle, and the sample points are worked out from that rectangle. They
 * also need the command line tools for listing images and extracting text.
 */
#include "PictureTestSupport.h"
#include "support/PdfRaster.h"
#include "support/StampwellTest.h"

#include "WmfWriter.h"
#include "platform/picture/Metafile.h"
#include "platform/picture/PictureFile.h"
#include "platform/picture/StoredGraphic.h"
#include "report/TBaseReport.h"

#include <QPainter>
#include <QPdfWriter>
#include <QPicture>
#include <QProcess>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// A program that does not start, runs longer than a minute or exits with an error yields an empty
// string. Both callers fail on that: it splits into zero lines rather than two, and it contains no
// text.
QString RunTool(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

class MetafilePrinting : public StampwellTest {
protected:
    // Draws the graphic stretched over a 2 x 1 inch rectangle an inch from the page's corner.
    QString PrintToPdf(const StoredGraphic &graphic)
    {
        // The file name is fixed, so a second call in the same test would overwrite the first
        // page.
        const QString path = DataPath(QStringLiteral("print.pdf"));
        QPdfWriter pdf(path);
        // One unit is 1/1200 inch from here on, which is what turns 1200, 1200, 2400, 1200 below
        // into inches. Resolution, page size and margins all have to be settled before the painter
        // opens the page, and zero margins put its origin in the paper's corner.
        pdf.setResolution(1200);
        pdf.setPageSize(QPageSize(QPageSize::A5));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter painter(&pdf);
        graphic.Draw(painter, QRectF(1200, 1200, 2400, 1200));
        // Ending the painter completes the PDF, which the callers read as soon as they have the
        // path.
        painter.end();
        return path;
    }
};

TEST_F(MetafilePrinting, PdfKeepsShapesAsVectorsAndTextAsText)
{
    const std::optional<StoredGraphic> banner = LoadPictureFile(QStringLiteral(STAMPWELL_SOURCE_DIR "/clipart/thank-you.wmf"));
    ASSERT_TRUE(banner);
    const QString pdf = PrintToPdf(*banner);

    const QStringList images = RunTool(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf}).split('\n', Qt::SkipEmptyParts);
    EXPECT_EQ(images.size(), 2) << "only the listing's two header lines, no embedded images:\n"
                                << images.join('\n').toStdString();
    // The words can be found only if they went into the PDF as characters; lettering turned into
    // outlines would look the same and leave nothing to extract.
    EXPECT_TRUE(RunTool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}).contains(QStringLiteral("Thank You")));

    // At a printer's resolution the edges stay sharp: the banner's red reaches its edge.
    const QImage page = RenderPdfPage(pdf, 600);
    ASSERT_FALSE(page.isNull());
    // At 600 pixels to the inch the picture starts at (600, 600) and measures 1200 by 600. The
    // point is 300 / 2000 of the way across and 300 / 700 of the way down, which gives pixel (780,
    // 857).
    const QRgb middleOfTheBand = page.pixel(600 + 1200 * 300 / 2000, 600 + 600 * 300 / 700);
    EXPECT_GT(qRed(middleOfTheBand), 200);
    EXPECT_LT(qGreen(middleOfTheBand), 100);
}

TEST_F(MetafilePrinting, RecordedPictureFillsTheReportRectangle)
{
    WmfWriter w;
    w.SetMapMode(gdi::MapAnisotropic);
    w.SetWindowExt(100, 100);
    w.Select(w.CreatePen(gdi::PenNull, 0, 0));
    w.Select(w.CreateBrush(gdi::BrushSolid, 0));
    w.Rectangle(0, 0, 100, 100);
    const std::optional<StoredGraphic> square = StoredGraphic::FromMetafileFile(w.Placeable(0, 0, 100, 100, 100));
    ASSERT_TRUE(square);
    QPicture picture = square->ToPicture();
    // The report is handed only a picture and a target rectangle, so the picture's own bounds have
    // to state the full extent of the graphic, starting at zero.
    EXPECT_EQ(picture.boundingRect(), QRect(QPoint(0, 0), square->NaturalSize()));

    QImage sheet(400, 400, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    TBaseReport report(painter, QSizeF(100, 100));
    // At 100 dots to the inch the edges 1 and 3 fall on pixels 100 and 300. The last inked pixel
    // is then 299, as the right and bottom edges are not part of the rectangle.
    report.StretchGraphic(report.InchRectToDevice(1, 1, 3, 3), picture);
    painter.end();
    const QRect ink = InkBounds(sheet);
    EXPECT_NEAR(ink.left(), 100, 1);
    EXPECT_NEAR(ink.top(), 100, 1);
    EXPECT_NEAR(ink.right(), 299, 1);
    EXPECT_NEAR(ink.bottom(), 299, 1);
}

// The report stretches the recorded picture over the same device rectangle whatever the
// printer's resolution; the lettering inside must come out as drawn directly.
TEST_F(MetafilePrinting, RecordedTextKeepsItsSizeAtAnyResolution)
{
    const std::optional<StoredGraphic> banner = LoadPictureFile(QStringLiteral(STAMPWELL_SOURCE_DIR "/clipart/thank-you.wmf"));
    ASSERT_TRUE(banner);
    const QRect deviceRect(QPoint(0, 0), banner->NaturalSize() * 4);
    // The number of nearly white pixels in the middle stands for the size of the lettering: the
    // same words at half the size would leave about a quarter as many.
    const auto lettering = [](const QImage &image) {
        int white = 0;
        for (int y = image.height() / 5; y < image.height() * 7 / 10; ++y) {
            for (int x = image.width() / 8; x < image.width() * 7 / 8; ++x)
                white += Near(image.pixel(x, y), qRgb(255, 255, 255), 15);
        }
        return white;
    };
    QImage direct(deviceRect.size(), QImage::Format_RGB32);
    direct.fill(Qt::white);
    QPainter painter(&direct);
    banner->Draw(painter, deviceRect);
    painter.end();
    const int expected = lettering(direct);
    // A handful of pixels would make the tolerance of a twentieth meaningless, so the directly
    // drawn banner has to show a fair amount of white first.
    ASSERT_GT(expected, 1000);
    QPicture picture = banner->ToPicture();
    for (int dotsPerInch : {96, 600}) {
        QImage page(deviceRect.size(), QImage::Format_RGB32);
        // 96 dots to the inch are 3780 to the metre and 600 are 23622. The image keeps its pixel
        // size in both rounds and only its stated resolution changes, since Qt sizes fonts given
        // in points by it: lettering recorded that way would come out over six times larger at
        // 600. It must be set before the painter opens.
        page.setDotsPerMeterX(int(std::lround(dotsPerInch / 0.0254)));
        page.setDotsPerMeterY(int(std::lround(dotsPerInch / 0.0254)));
        page.fill(Qt::white);
        QPainter player(&page);
        TBaseReport report(player, QSizeF(dotsPerInch, dotsPerInch));
        report.StretchGraphic(deviceRect, picture);
        player.end();
        EXPECT_NEAR(lettering(page), expected, expected / 20) << dotsPerInch << " dots per inch";
    }
}

// A transparent bitmap the old way: AND a mask that is white where the picture is
// transparent, then OR the picture, which is black there.
QByteArray MaskedBitmap()
{
    QImage mask(4, 4, QImage::Format_RGB32);
    QImage picture(4, 4, QImage::Format_RGB32);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            // The two left columns carry the picture and the two right ones are see-through, so
            // the halves of the result can be told apart.
            const bool opaque = x < 2;
            mask.setPixel(x, y, opaque ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
            picture.setPixel(x, y, opaque ? qRgb(0, 0, 255) : qRgb(0, 0, 0));
        }
    }
    WmfWriter w;
    w.SetMapMode(gdi::MapAnisotropic);
    w.SetWindowExt(100, 100);
    w.Select(w.CreatePen(gdi::PenNull, 0, 0));
    w.Select(w.CreateBrush(gdi::BrushSolid, RgbColor(255, 0, 0)));
    w.Rectangle(0, 0, 100, 100);
    // On the left, red AND black is black, and black OR blue is blue. On the right, red AND white
    // stays red, and red OR black is still red. The order counts: with the OR first, the mask
    // would then turn the left half black.
    w.StretchDib(0, 0, 100, 100, mask, gdi::kSrcAnd);
    w.StretchDib(0, 0, 100, 100, picture, gdi::kSrcPaint);
    return w.Placeable(0, 0, 100, 100);
}

TEST_F(MetafilePrinting, TransparentBitmapPairsShowTheBackgroundOnEveryDevice)
{
    const QByteArray metafile = MaskedBitmap();
    const QImage direct = PlayOnImage(metafile, QSize(200, 200));
    EXPECT_TRUE(PixelIs(direct, 50, 100, qRgb(0, 0, 255), 0));
    EXPECT_TRUE(PixelIs(direct, 150, 100, qRgb(255, 0, 0), 0));

    // A recorded picture, like a printer, has no raster operations.
    QPicture recorded;
    QPainter recorder(&recorded);
    PlayMetafile(metafile, recorder, QRectF(0, 0, 200, 200));
    recorder.end();
    QImage replayed(200, 200, QImage::Format_RGB32);
    // White is neither of the expected colours, so a half that the replay leaves unpainted fails
    // its check.
    replayed.fill(Qt::white);
    QPainter player(&replayed);
    recorded.play(&player);
    player.end();
    EXPECT_TRUE(PixelIs(replayed, 50, 100, qRgb(0, 0, 255), 8));
    EXPECT_TRUE(PixelIs(replayed, 150, 100, qRgb(255, 0, 0), 8));

    const std::optional<StoredGraphic> graphic = StoredGraphic::FromMetafileFile(metafile);
    ASSERT_TRUE(graphic);
    const QImage page = RenderPdfPage(PrintToPdf(*graphic), 100);
    ASSERT_FALSE(page.isNull());
    // At 100 pixels to the inch the picture covers 200 by 100 pixels from (100, 100); the two
    // samples are the centres of its left and right halves. The wider tolerance allows for the way
    // through the PDF and its renderer.
    EXPECT_TRUE(PixelIs(page, 100 + 50, 100 + 50, qRgb(0, 0, 255), 24));
    EXPECT_TRUE(PixelIs(page, 100 + 150, 100 + 50, qRgb(255, 0, 0), 24));
}

}  // namespace
