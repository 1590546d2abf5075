/*
 * Checks the envelope catalogue, the conversion of its sides to panel pixels and the names given
 * to custom envelopes. A table of expected entries is run through the lookups in both directions,
 * by code and by list place, and the sides are also compared with the table on the help page. The
 * panel tests pass inches, the side down first and then the side across, and read back the size in
 * pixels and the number of change reports. The last test covers custom envelopes, whose names come
 * from their sides because no catalogue entry stands behind them.
 */
#include "envelope/EnvelopeSizes.h"
#include "envelope/PrinterCalibration.h"

#include "platform/system/ScreenMetrics.h"
#include "surface/TGBasePanel.h"

#include "support/StampwellTest.h"

#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <cmath>
#include <limits>

namespace {

// The expected entry for one size. The long side is really the one that runs across, so for B6 it
// is 125 mm and less than the short side of 176 mm.
struct CatalogueEntry {
    int index;
    int code;
    const char *listName;
    const char *messageName;
    double longSide;
    double shortSide;

    // Makes a failing case show its code in place of the bytes of the struct.
    friend void PrintTo(const CatalogueEntry &entry, std::ostream *os) { *os << "code " << entry.code; }
};

class CatalogueTest : public ::testing::TestWithParam<CatalogueEntry> {};

TEST_P(CatalogueTest, SizeIsKnownByCodeAndByListPlace)
{
    const CatalogueEntry &entry = GetParam();
    EXPECT_EQ(EnvelopeSizeListNames().value(entry.index), QLatin1String(entry.listName));
    EXPECT_EQ(EnvelopeSizeName(entry.code), QLatin1String(entry.messageName));
    // Exact equality works because the table computes the metric sides with the same division by
    // 25.4 in double precision.
    EXPECT_EQ(EnvelopeLongSide(entry.code), entry.longSide);
    EXPECT_EQ(EnvelopeShortSide(entry.code), entry.shortSide);
    EXPECT_EQ(EnvelopeSizeIndex(entry.code), entry.index);
    // The second argument is the answer for a place outside the list. 0 is no catalogue code, so a
    // failed lookup could not pass for a match.
    EXPECT_EQ(EnvelopeSizeCode(entry.index, 0), entry.code);
}

// The codes run from 19 to 38 with gaps at 24 to 26 and at 29, so code and list place have to be
// given separately.
INSTANTIATE_TEST_SUITE_P(
    Sizes, CatalogueTest,
    ::testing::Values(
        CatalogueEntry{0, 19, "Envelope #9 3 7/8 x 8 7/8 inches", "ENVELOPE #9 3 7/8 X 8 7/8 INCHES", 8.875, 3.875},
        CatalogueEntry{1, 20, "Envelope #10 4 1/8 x 9 1/2 inches", "ENVELOPE #10 4 1/8 X 9 1/2 INCHES", 9.5, 4.125},
        CatalogueEntry{2, 21, "Envelope #11 4 1/2 x 10 3/8 inches", "ENVELOPE #11 4 1/2 X 10 3/8 INCHES", 10.375, 4.5},
        CatalogueEntry{3, 22, "Envelope #12 4 3/4 x 11 inches", "ENVELOPE #12 4 3/5 X 11 INCHES", 11.0, 4.75},
        CatalogueEntry{4, 23, "Envelope #14 5 x 11 1/2 inches", "ENVELOPE #14 5 X 11 1/2 INCHES", 11.5, 5.0},
        CatalogueEntry{5, 27, "Envelope DL 110 x 220 mm", "ENVELOPE DL 110 X 220 MM", 220 / 25.4, 110 / 25.4},
        CatalogueEntry{6, 28, "Envelope C5 162 x 229 mm ", "ENVELOPE C5 162 X 229 MM", 229 / 25.4, 162 / 25.4},
        CatalogueEntry{7, 30, "Envelope C4  229 x 324 mm", "ENVELOPE C4  229 X 324 MM", 324 / 25.4, 229 / 25.4},
        CatalogueEntry{8, 31, "Envelope C6  114 x 162 mm", "ENVELOPE C6  114 X 162 MM", 162 / 25.4, 114 / 25.4},
        CatalogueEntry{9, 32, "Envelope C65 114 x 229 mm", "ENVELOPE C65 114 X 229 MM", 229 / 25.4, 114 / 25.4},
        CatalogueEntry{10, 33, "Envelope B4  250 x 353 mm", "ENVELOPE B4  250 X 353 MM", 353 / 25.4, 250 / 25.4},
        CatalogueEntry{11, 34, "Envelope B5  176 x 250 mm", "ENVELOPE B5  176 X 250 MM", 250 / 25.4, 176 / 25.4},
        CatalogueEntry{12, 35, "Envelope B6  176 x 125 mm", "ENVELOPE B6  176 X 125 MM", 125 / 25.4, 176 / 25.4},
        CatalogueEntry{13, 36, "Envelope 110 x 230 mm", "ENVELOPE 110 X 230 MM", 230 / 25.4, 110 / 25.4},
        CatalogueEntry{14, 37, "Envelope Monarch 3 7/8 x 7 1/2 inches", "ENVELOPE MONARCH 3 7/8 x 7 1/2 INCHES", 7.5,
                       3.875},
        CatalogueEntry{15, 38, "6 3/4 Envelope 3 5/8 x 6 1/2 inches", "6 3/4 ENVELOPE 3 5/8 X 6 1/2 INCHES", 6.5,
                       3.625}),
    [](const ::testing::TestParamInfo<CatalogueEntry> &info) { return "Code" + std::to_string(info.param.code); });

// Metric envelopes are their true size: a design laid out on them lands on the envelope.
TEST(EnvelopeSizesTest, MetricSizesAreTakenAtTwentyFivePointFourMillimetresToTheInch)
{
    // Hundredths are fine enough to catch a rounded factor: 229 mm is 902 at 25.4 to the inch but
    // would be 916 at 25.
    const auto hundredths = [](double inches) { return std::lround(inches * 100); };
    EXPECT_EQ(hundredths(EnvelopeLongSide(28)), 902);  // C5 162 x 229 mm
    EXPECT_EQ(hundredths(EnvelopeShortSide(28)), 638);
    EXPECT_EQ(hundredths(EnvelopeLongSide(27)), 866);  // DL 110 x 220 mm
    EXPECT_EQ(hundredths(EnvelopeShortSide(27)), 433);
    // Stored as documents store them, single precision.
    EXPECT_EQ(CatalogueEnvelope(27), (EnvelopeSize{float(110 / 25.4), float(220 / 25.4), 27}));
}

// The help's size list gives each list item's sides across and down as the catalogue has them,
// to the hundredth of an inch.
TEST(EnvelopeSizesTest, TheHelpListsEverySizeWithItsSides)
{
    QFile page(QStringLiteral(STAMPWELL_SOURCE_DIR "/help/topic1081.html"));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(page.readAll());
    // Captures the name and the two sides of a row. Rows of another shape, such as a heading, do
    // not match and are skipped, so a changed table layout shows up as a wrong count below.
    const QRegularExpression row(QStringLiteral("<tr><td>([^<]*)</td><td>([0-9.]+)</td><td>([0-9.]+)</td></tr>"));
    QMap<QString, QPair<double, double>> listed;
    for (const QRegularExpressionMatch &match : row.globalMatch(html))
        listed.insert(match.captured(1), {match.captured(2).toDouble(), match.captured(3).toDouble()});
    const QStringList names = EnvelopeSizeListNames();
    ASSERT_EQ(listed.size(), kEnvelopeSizeCount);
    for (int index = 0; index < kEnvelopeSizeCount; ++index) {
        // The list names hold double and trailing spaces, as in the C4 and C5 entries.
        // simplified() reduces them to the single-spaced form looked up in the page.
        const QString name = names.at(index).simplified();
        const int code = EnvelopeSizeCode(index, 0);
        ASSERT_TRUE(listed.contains(name)) << name.toStdString();
        // Half a hundredth is the most that rounding to two decimals can take away: 229 mm is
        // 9.0157 inches and differs from 9.02 by 0.0043.
        EXPECT_NEAR(listed.value(name).first, EnvelopeLongSide(code), 0.005) << name.toStdString();
        EXPECT_NEAR(listed.value(name).second, EnvelopeShortSide(code), 0.005) << name.toStdString();
    }
}

TEST(EnvelopeSizesTest, CodesOutsideTheCatalogueAreUnknown)
{
    EXPECT_EQ(EnvelopeSizeListNames().size(), kEnvelopeSizeCount);
    // 18 and 39 lie just outside the two ends, 24 to 26 and 29 are the gaps within, and 256 is the
    // custom code, which has no sides of its own. The index is 0 for all of them, the same as for
    // code 19, so it cannot tell an unknown code from the first size.
    for (const int code : {0, 18, 24, 25, 26, 29, 39, -1, 256}) {
        EXPECT_EQ(EnvelopeSizeName(code), QStringLiteral("Unknown")) << code;
        EXPECT_EQ(EnvelopeLongSide(code), -1.0) << code;
        EXPECT_EQ(EnvelopeShortSide(code), -1.0) << code;
        EXPECT_EQ(EnvelopeSizeIndex(code), 0) << code;
    }
    // A list place outside the list leaves the code the dialog had.
    EXPECT_EQ(EnvelopeSizeCode(-1, 24), 24);
    // 16 is the first place past the end of the catalogue, and the row where the dialogs put their
    // custom entry.
    EXPECT_EQ(EnvelopeSizeCode(16, 35), 35);
}

class PanelSizeTest : public StampwellTest {
protected:
    void SetUp() override
    {
        StampwellTest::SetUp();
        // The pixel sizes expected below hold only at 96 per inch. A failed ASSERT here keeps the
        // test body from running.
        ASSERT_EQ(ScreenPixelsPerInch(), 96);
        panel_.LabelChangedEvent = [this]() { ++changes_; };
    }

    TGBasePanel panel_;
    int changes_ = 0;
};

TEST_F(PanelSizeTest, No10AtSixtyPercentIs547By238)
{
    panel_.SetZoomFactor(0.6f);
    // Setting the zoom may itself report a change, so the count starts again from here.
    changes_ = 0;
    SetEnvelopeSizeFromInches(panel_, EnvelopeShortSide(20), EnvelopeLongSide(20));
    // Across, 9.5 x 96 x 0.6 = 547.2 gives 547; down, 4.125 x 96 x 0.6 = 237.6 gives 238.
    EXPECT_EQ(panel_.size(), QSize(547, 238));
    EXPECT_EQ(changes_, 1);

    // Asking for the size it already has reports nothing.
    SetEnvelopeSizeFromInches(panel_, 4.125, 9.5);
    EXPECT_EQ(changes_, 1);
}

TEST_F(PanelSizeTest, LongSideRunsAcrossExceptForB6)
{
    // C4 324 x 229 mm is 1224.6 x 865.5 pixels at 96 per inch; B6 125 x 176 mm 472.4 x 665.2.
    SetEnvelopeSizeFromInches(panel_, EnvelopeShortSide(30), EnvelopeLongSide(30));
    EXPECT_EQ(panel_.size(), QSize(1225, 866));
    // The panel does not sort the sides, it takes them as given, so B6 stands upright because its
    // catalogue entry has the smaller side running across.
    SetEnvelopeSizeFromInches(panel_, EnvelopeShortSide(35), EnvelopeLongSide(35));
    EXPECT_EQ(panel_.size(), QSize(472, 665));
}

TEST_F(PanelSizeTest, HalfPixelsGoToTheEvenNeighbour)
{
    // 3/64 inch is 4.5 pixels and 7/64 inch 10.5 pixels at 96 per inch.
    SetEnvelopeSizeFromInches(panel_, 3.0 / 64, 7.0 / 64);
    EXPECT_EQ(panel_.size(), QSize(10, 4));
    // 1.5 and 7.5 pixels go up to 2 and 8, while the ties above went down to 4 and 10. Rounding
    // halves always up or always down would fail one of the two pairs.
    SetEnvelopeSizeFromInches(panel_, 1.0 / 64, 5.0 / 64);
    EXPECT_EQ(panel_.size(), QSize(8, 2));
}

TEST_F(PanelSizeTest, SidesThatAreNoNumberGiveAnEmptyPanel)
{
    // One side is not a number and the other is negative; both must end as 0 and not as some
    // arbitrary pixel count.
    SetEnvelopeSizeFromInches(panel_, std::numeric_limits<double>::quiet_NaN(), -3.0);
    EXPECT_EQ(panel_.size(), QSize(0, 0));
}

}  // namespace

// A custom envelope is named by its sides, the shorter first and each in its shortest form,
// whichever way the panel shows it; its calibration is kept under the custom paper's name.
TEST(CustomEnvelopeSizes, AreNamedByTheirSidesShorterFirst)
{
    // The first two cases swap width and height and must share one name and one calibration. 4.8
    // has no exact single-precision form, so its name shows that the stored digits are not written
    // out in full.
    const struct {
        EnvelopeSize envelope;
        const char *name;
        const char *paper;
    } cases[] = {
        {CustomEnvelope(8.75, 5.75), "Custom 5.75 × 8.75 in", "Custom.5.75x8.75in"},
        {CustomEnvelope(5.75, 8.75), "Custom 5.75 × 8.75 in", "Custom.5.75x8.75in"},
        {CustomEnvelope(11.625, 8.21875), "Custom 8.21875 × 11.625 in", "Custom.8.21875x11.625in"},
        {CustomEnvelope(4.8, 6), "Custom 4.8 × 6 in", "Custom.4.8x6in"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(EnvelopeSizeName(c.envelope), c.name);
        EXPECT_EQ(CalibrationPaperName(c.envelope), c.paper);
    }
    // The arguments are width and height, but the struct stores the side down first, so they come
    // out swapped, with 256 as the code.
    EXPECT_EQ(CustomEnvelope(11.625, 8.21875), (EnvelopeSize{8.21875f, 11.625f, 256}));
    EXPECT_EQ(EnvelopeSizeName(CatalogueEnvelope(20)), "ENVELOPE #10 4 1/8 X 9 1/2 INCHES");
    EXPECT_EQ(CalibrationPaperName(CatalogueEnvelope(20)), "Env10");
}
