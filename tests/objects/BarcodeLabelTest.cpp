/*
 * Checks how a label set in the barcode font draws, merges and fits itself on an envelope panel.
 * Each test places a label through AddBarcode, then either reads the bars or colours back from a
 * grabbed image or compares the label's stored bounds, which must not change through drawing or
 * merging. FitToText is the one call here that is expected to change them.
 */
#include "BarcodeReader.h"
#include "StampwellTest.h"

#include "merge/DesignMerge.h"
#include "objects/TELabel.h"
#include "platform/system/ScreenMetrics.h"
#include "surface/TSEnvelopePanel.h"

#include <QImage>
#include <QPixmap>

namespace {

const QString kWorkedExample = QStringLiteral("01234567094987654321-01234567891");
// Only the middle byte is set, so it is the same green whether red or blue comes first; the tests
// look for it as qRgb(0, 0x80, 0).
constexpr TColor kGreen = 0x008000;

class BarcodeLabelTest : public StampwellTest {
protected:
    // The base fixture is set up first, and the window is shown last, with the panel and its
    // envelope already in place.
    void SetUp() override
    {
        StampwellTest::SetUp();
        window_.resize(1200, 600);
        panel_ = new TSEnvelopePanel(&window_);
        panel_->SetEnvelope({4.125f, 9.5f, 20});
        window_.show();
    }

    // The font's name is what makes the label a barcode, and it is set before the caption. The
    // rectangle gives edges, not a size: 300 wide and 16 high.
    TELabel *AddBarcode(const QString &caption, int pointSize = 10)
    {
        auto *label = new TELabel;
        label->ObjectLoaded();
        StoredFont font;
        font.name = QString::fromLatin1(IntelligentMail::kFontName);
        font.SetPointSize(pointSize);
        font.color = kGreen;
        label->SetFont(font);
        label->SetCaption(caption);
        panel_->PlaceCreatedObject(label, {100, 200, 400, 216});
        Settle();
        return label;
    }

    // RGB32 has no transparency, so pixels can be compared directly with qRgb values.
    static QImage Drawn(TELabel &label) { return label.grab().toImage().convertToFormat(QImage::Format_RGB32); }

    QWidget window_;
    TSEnvelopePanel *panel_ = nullptr;
};

// On screen the bars are as large as on paper at every zoom, whatever the font's size, from
// the object's bottom-left corner, in the text colour.
TEST_F(BarcodeLabelTest, BarsKeepTheirPhysicalSizeAtEveryZoomAndFontSize)
{
    for (const int pointSize : {8, 48}) {
        TELabel *label = AddBarcode(kWorkedExample, pointSize);
        const QRect stored = label->StoredBounds();
        for (const float zoom : {1.0f, 2.0f, 3.0f}) {
            SCOPED_TRACE(testing::Message() << pointSize << " pt at " << zoom);
            panel_->SetZoomFactor(zoom);
            Settle();
            // At 96 pixels an inch and zoom 2 this is 192, so bars measured in inches must come
            // out alike at each zoom.
            const double pixelsPerInch = ScreenPixelsPerInch() * double(zoom);
            const QImage image = Drawn(*label);
            const ReadBarcode read = ReadBarcodeFrom(image, int(pixelsPerInch), {});
            // Must stop the test, since first() and last() below need bars to be there.
            ASSERT_EQ(read.bars.size(), IntelligentMail::kBarCount);
            EXPECT_EQ(read.Letters(), "AADTFFDFTDADTAADAATFDTDDAAADDTDTTDAFADADDDTFFFDDTTTADFAAADFTDAADA");
            EXPECT_EQ(read.ink, qRgb(0, 0x80, 0));
            // One pixel in inches is the tolerance, as a bar's edge can only fall on whole pixels.
            const double pixel = 1.0 / pixelsPerInch;
            EXPECT_NEAR(read.bars.first().inches.left(), 0.0, pixel);
            // From the first of 65 bars to the last there are 64 steps.
            EXPECT_NEAR(read.bars.last().inches.left(), 64 * IntelligentMail::kBarPitch, pixel);
            for (const ReadBar &bar : read.bars) {
                EXPECT_NEAR(bar.inches.width(), IntelligentMail::kBarWidth, pixel);
                // Only full bars span the whole height, so they alone show both the height and the
                // bottom edge.
                if (bar.kind == IntelligentMail::Bar::Full) {
                    EXPECT_NEAR(bar.inches.height(), IntelligentMail::kFullBarHeight, pixel);
                    EXPECT_NEAR(bar.inches.bottom(), image.height() * pixel, pixel / 2);
                }
            }
        }
        // Back to zoom 1 before the bounds are compared with those taken at the start.
        panel_->SetZoomFactor(1.0f);
        Settle();
        EXPECT_EQ(label->StoredBounds(), stored) << "drawing never refits a barcode";
        delete label;
    }
}

// Data that makes no barcode shows as its text in red within a dashed red frame.
TEST_F(BarcodeLabelTest, InvalidDataShowsAsRedTextInADashedFrame)
{
    // The unfilled {Zip} is what keeps this from being a barcode.
    TELabel *label = AddBarcode(QStringLiteral("00 270 123456 {Zip}"));
    const QImage image = Drawn(*label);
    const auto red = [](QRgb pixel) { return qRed(pixel) > 200 && qGreen(pixel) < 80 && qBlue(pixel) < 80; };
    int framed = 0;
    for (int x = 0; x < image.width(); ++x)
        framed += red(image.pixel(x, 0)) ? 1 : 0;
    // The two limits together mean dashes: more than a quarter of the top row is red, but less
    // than nine tenths.
    EXPECT_GT(framed, image.width() / 4) << "a frame along the top";
    EXPECT_LT(framed, image.width() * 9 / 10) << "dashed, not solid";
    int inside = 0, green = 0;
    // Starting 2 pixels in leaves out the frame, so the red counted here comes from the text.
    for (int y = 2; y < image.height() - 2; ++y)
        for (int x = 2; x < image.width() - 2; ++x) {
            inside += red(image.pixel(x, y)) ? 1 : 0;
            green += image.pixel(x, y) == qRgb(0, 0x80, 0) ? 1 : 0;
        }
    EXPECT_GT(inside, 20) << "the caption's letters";
    EXPECT_EQ(green, 0) << "no bars";
}

// A merged record's digits replace the placeholders without moving the bars: the object keeps
// its stored bounds, as the standard's place is kept.
TEST_F(BarcodeLabelTest, AMergedRecordKeepsTheBarcodesPlace)
{
    TELabel *label = AddBarcode(QStringLiteral("00 270 123456 {Record:9} {Zip}"));
    const QRect stored = label->StoredBounds();
    DesignMerger merger(*panel_);
    // {Record:9} pads the 12 to nine digits, 000000012.
    merger.Apply(MergeRecord({"Zip"}, {"90210123456"}, 2, 12));
    EXPECT_EQ(label->Caption(), "00 270 123456 000000012 90210123456");
    EXPECT_TRUE(label->Barcode().Valid());
    EXPECT_EQ(label->StoredBounds(), stored);
    merger.Restore();
    EXPECT_EQ(label->Caption(), "00 270 123456 {Record:9} {Zip}");
}

// A barcode smaller than its bars grows to hold them, keeping its left and bottom edges.
TEST_F(BarcodeLabelTest, FittingGrowsToTheBarsKeepingTheBottomLeftCorner)
{
    TELabel *label = AddBarcode(kWorkedExample);
    // The bottom edge is 300 + 5 = 305, which must survive the fitting.
    label->SetStoredBounds(QRect(100, 300, 40, 5));
    label->FitToText();
    const QRect fitted = label->StoredBounds();
    EXPECT_EQ(fitted.left(), 100);
    // QRect::bottom() would give one less than top plus height.
    EXPECT_EQ(fitted.top() + fitted.height(), 305);
    EXPECT_GE(fitted.width(), IntelligentMail::BoxInches().width() * ScreenPixelsPerInch());
    EXPECT_GE(fitted.height(), IntelligentMail::BoxInches().height() * ScreenPixelsPerInch());
}

}  // namespace
