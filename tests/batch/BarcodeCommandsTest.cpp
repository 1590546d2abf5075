/*
 * Prints envelopes with Intelligent Mail barcodes through the program itself and reads the bars
 * back from the rendered page. A test writes a document through the panel, runs the program with
 * --pdf or --print as a process, renders the region where the bars belong, measures each bar
 * against the tolerances and then compares the letters. Refused captions must give exit status 1
 * and a message naming the object, and leave no PDF or job id. Placing, searching and checking
 * share the same inch constants, so moving the barcode means changing those constants and not the
 * helpers.
 */
#include "BarcodeReader.h"
#include "CupsServers.h"
#include "PdfRaster.h"
#include "PrintTestSupport.h"
#include "StampwellTest.h"

#include "objects/TELabel.h"
#include "surface/TSEnvelopePanel.h"

#include <QFile>
#include <QTransform>
#include <cmath>

namespace {

// At this resolution a bar 0.020 in wide covers 24 dots and the allowed widths run from 18 to 30,
// so a dot of rounding does not decide a check.
constexpr int kDotsPerInch = 1200;
const EnvelopeSize kNumber10{4.125f, 9.5f, 20};
constexpr TColor kBlue = 0xFF0000;  // stored colours are 0x00BBGGRR
// The standard's place on a #10 envelope: the leftmost bar 4 in from the right edge, the
// bars' bottom 3/16 in above the bottom edge. 96 pixels to the inch make both whole.
constexpr double kLeftInches = 9.5 - 4.0;
// Measured down from the envelope's top: 4.125 - 0.1875 = 3.9375 in, or 378 pixels at 96 to the
// inch. The left edge, 5.5 in, is 528 pixels.
constexpr double kBottomInches = 4.125 - 3.0 / 16;

// USPS-B-3200's tolerances: bar width, pitch (20 to 24 bars an inch) and each bar's height.
constexpr double kMinWidth = 0.015, kMaxWidth = 0.025;
// More bars to the inch mean a smaller pitch, so 24 gives the minimum, about 0.0417 in, and 20 the
// maximum, 0.05 in.
constexpr double kMinPitch = 1.0 / 24, kMaxPitch = 1.0 / 20;
// The three height ranges do not overlap: 0.057 to 0.0825 in and 0.1095 to 0.125 in belong to no
// kind of bar.
constexpr double kMinFull = 0.125, kMaxFull = 0.165;
constexpr double kMinExtended = 0.0825, kMaxExtended = 0.1095;
constexpr double kMinTracker = 0.039, kMaxTracker = 0.057;
// Rounding to the device's pixels, and to the raster's.
constexpr double kPlaceTolerance = 2.0 / kDotsPerInch;

// The defaults let a test give the caption alone.
struct BarcodeObject {
    QString caption;
    int pointSize = 10;
    TColor color = clBlack;
};

// Each barcode goes to the same place, so a document with more than one suits only a test that
// expects no page.
void WriteBarcodeDocument(const QString &path, const QList<BarcodeObject> &barcodes)
{
    // The window owns the panel as its Qt child and deletes it on return, after the save.
    QWidget window;
    auto *panel = new TSEnvelopePanel(&window);
    panel->SetEnvelope(kNumber10);
    for (const BarcodeObject &barcode : barcodes) {
        auto *label = new TELabel;
        label->ObjectLoaded();
        StoredFont font;
        // The font's name is what makes the label a barcode; nothing else set here marks it as
        // one.
        font.name = QString::fromLatin1(IntelligentMail::kFontName);
        font.SetPointSize(barcode.pointSize);
        font.color = barcode.color;
        label->SetFont(font);
        label->SetCaption(barcode.caption);
        // The conversion cuts off fractions, so the products have to be whole. The object then
        // spans 528 to 818 across and 363 to 378 down, about 3.02 by 0.156 in, which has room for
        // bars 2.93 by 0.145 in.
        const int left = int(kLeftInches * 96), bottom = int(kBottomInches * 96);
        panel->PlaceCreatedObject(label, {left, bottom - 15, left + 290, bottom});
    }
    panel->SaveToFile(path);
}

void WriteFile(const QString &path, const QByteArray &bytes)
{
    // A failed assertion leaves only this function, and the calling test goes on. The file closes
    // on return, so its bytes are written out before the program reads it.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The region the bars must lie in, with room around it to catch bars out of place.
const QRectF kSearchInches(kLeftInches - 0.3, kBottomInches - 0.4, 3.6, 0.6);

// Pages count from 1. The region's corner also goes to the reader, so the bars come back in inches
// on the envelope and not in pixels of the cropped image.
ReadBarcode ReadPage(const QString &pdf, int page = 1)
{
    const QRect region(int(kSearchInches.left() * kDotsPerInch), int(kSearchInches.top() * kDotsPerInch),
                       int(kSearchInches.width() * kDotsPerInch), int(kSearchInches.height() * kDotsPerInch));
    const QImage image = RenderPdfRegion(pdf, kDotsPerInch, region, page);
    EXPECT_FALSE(image.isNull()) << pdf.toStdString();
    return ReadBarcodeFrom(image, kDotsPerInch, kSearchInches.topLeft());
}

// The printer's page holds the envelope a quarter turn round, as the printer takes it: the
// envelope's right edge at the page's top.
ReadBarcode ReadTurnedPage(const QString &pdf)
{
    const double longSide = kNumber10.LongSideInches;
    // A point x inches from the envelope's left lies 9.5 - x from the page's top, and its distance
    // from the envelope's top becomes its distance from the page's left. The region's right edge,
    // 8.8 in, thus gives a top of 0.7 in, and width and height change places.
    const QRect region(int(kSearchInches.top() * kDotsPerInch), int((longSide - kSearchInches.right()) * kDotsPerInch),
                       int(kSearchInches.height() * kDotsPerInch), int(kSearchInches.width() * kDotsPerInch));
    const QImage image = RenderPdfRegion(pdf, kDotsPerInch, region);
    EXPECT_FALSE(image.isNull()) << pdf.toStdString();
    // The clockwise quarter turn brings the page's top to the right and its left to the top, so
    // the reader sees the envelope upright.
    return ReadBarcodeFrom(image.transformed(QTransform().rotate(90)), kDotsPerInch, kSearchInches.topLeft());
}

// The bars as drawn: their number, their place, and each one's size within the standard's
// tolerances.
void ExpectStandardBars(const ReadBarcode &read)
{
    // A wrong count ends the check here: first() and last() need a bar, and the average below
    // counts on 64 gaps.
    ASSERT_EQ(read.bars.size(), IntelligentMail::kBarCount) << read.Letters().toStdString();
    EXPECT_NEAR(read.bars.first().inches.left(), kLeftInches, kPlaceTolerance);
    for (int index = 0; index < read.bars.size(); ++index) {
        const ReadBar &bar = read.bars[index];
        SCOPED_TRACE(index);
        EXPECT_GE(bar.inches.width(), kMinWidth);
        EXPECT_LE(bar.inches.width(), kMaxWidth);
        // A full bar reaches both ways and has both ends checked. A tracker does neither, so only
        // its height is held to limits.
        const bool down = bar.kind == IntelligentMail::Bar::Full || bar.kind == IntelligentMail::Bar::Descender;
        const bool up = bar.kind == IntelligentMail::Bar::Full || bar.kind == IntelligentMail::Bar::Ascender;
        if (down) {
            EXPECT_NEAR(bar.inches.bottom(), kBottomInches, kPlaceTolerance);
        }
        if (up) {
            EXPECT_NEAR(bar.inches.top(), kBottomInches - IntelligentMail::kFullBarHeight, kPlaceTolerance);
        }
        const double height = bar.inches.height();
        switch (bar.kind) {
        case IntelligentMail::Bar::Full:
            EXPECT_GE(height, kMinFull);
            EXPECT_LE(height, kMaxFull);
            break;
        case IntelligentMail::Bar::Ascender:
        case IntelligentMail::Bar::Descender:
            EXPECT_GE(height, kMinExtended);
            EXPECT_LE(height, kMaxExtended);
            break;
        case IntelligentMail::Bar::Tracker:
            EXPECT_GE(height, kMinTracker);
            EXPECT_LE(height, kMaxTracker);
            break;
        }
        // Pitch runs from left edge to left edge, so the first bar has none.
        if (index > 0) {
            const double pitch = bar.inches.left() - read.bars[index - 1].inches.left();
            EXPECT_GE(pitch, kMinPitch);
            EXPECT_LE(pitch, kMaxPitch);
        }
    }
    // Over 64 gaps the rounding of single bars evens out. Two dots of error across the whole code
    // make 2 / 1200 / 64, about 0.000026 in a gap, which is the tolerance.
    const double averagePitch = (read.bars.last().inches.left() - read.bars.first().inches.left()) / 64;
    EXPECT_NEAR(averagePitch, IntelligentMail::kBarPitch, 1.0 / kDotsPerInch / 64 * 2);
}

class BarcodeCommandsTest : public StampwellTest {
protected:
    QString Document() const { return DataPath("barcode.SW"); }
    QString Output() const { return DataPath("barcode.pdf"); }

    // The document must have been written first; extra options follow the two paths.
    ProgramRun Pdf(const QStringList &extra = {})
    {
        return RunStampwell(QStringList{"--pdf", Document(), Output()} + extra, home_.path());
    }
};

struct PrintedCode {
    const char *name;
    const char *caption;
    const char *bars;  // as the standard gives them, where it does
};

// GoogleTest finds this function by the argument's type and prints the name in messages in place
// of the struct's raw bytes.
void PrintTo(const PrintedCode &code, std::ostream *out)
{
    *out << code.name;
}

class PrintedBarcodeTest : public BarcodeCommandsTest, public ::testing::WithParamInterface<PrintedCode> {};

// Each code prints as its bars at their physical sizes, and reads back as the encoding of
// its digits.
TEST_P(PrintedBarcodeTest, ReadsBackFromThePdfPage)
{
    const PrintedCode &code = GetParam();
    WriteBarcodeDocument(Document(), {{code.caption}});
    const ProgramRun run = Pdf();
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const ReadBarcode read = ReadPage(Output());
    ExpectStandardBars(read);
    // The caption is encoded here as well, so codes without published bars also have an exact
    // result to match.
    const IntelligentMail::Encoding encoding = IntelligentMail::Encode(code.caption);
    ASSERT_TRUE(encoding.Valid()) << encoding.error.toStdString();
    EXPECT_EQ(read.Letters(), IntelligentMail::BarString(encoding.bars));
    // This looks at the first character only: an entry that has no letters is held to the
    // encoder's result alone.
    if (*code.bars) {
        EXPECT_EQ(read.Letters(), QString::fromLatin1(code.bars));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Codes, PrintedBarcodeTest,
    ::testing::Values(
        PrintedCode{"StandardNoRouting", "01234567094987654321",
                    "ATTFATTDTTADTAATTDTDTATTDAFDDFADFDFTFFFFFTATFAAAATDFFTDAADFTFDTDT"},
        PrintedCode{"StandardFiveDigitRouting", "01234567094987654321-01234",
                    "DTTAFADDTTFTDTFTFDTDDADADAFADFATDDFTAAAFDTTADFAAATDFDTDFADDDTDFFT"},
        PrintedCode{"StandardNineDigitRouting", "01234567094987654321-012345678",
                    "ADFTTAFDTTTTFATTADTAAATFTFTATDAAAFDDADATATDTDTTDFDTDATADADTDFFTFA"},
        PrintedCode{"StandardElevenDigitRouting", "01234567094987654321-01234567891",
                    "AADTFFDFTDADTAADAATFDTDDAAADDTDTTDAFADADDDTFFFDDTTTADFAAADFTDAADA"},
        PrintedCode{"SixDigitMailerSpaced", "00 270 123456 200800001 20500", ""},
        PrintedCode{"NineDigitMailer", "41 040 912345678 000123 30301-2345", ""},
        PrintedCode{"AllNines", "04 999 999999 999999999 99999999999", ""},
        PrintedCode{"AllZeros", "00000000000000000000", ""},
        PrintedCode{"DeliveryPoint", "2030190000000000012390210-1234-56", ""}),
    [](const ::testing::TestParamInfo<PrintedCode> &info) { return std::string(info.param.name); });

TEST_F(BarcodeCommandsTest, BarsKeepTheirSizeAtAnyFontSizeAndTakeTheTextColour)
{
    // At 36 points ordinary text would be far taller than a full bar of 0.145 in, yet the size
    // limits are the same as at 10 points.
    WriteBarcodeDocument(Document(), {{"01234567094987654321-01234567891", 36, kBlue}});
    ASSERT_EQ(Pdf().status, 0);
    const ReadBarcode read = ReadPage(Output());
    ExpectStandardBars(read);
    EXPECT_EQ(read.Letters(), "AADTFFDFTDADTAADAATFDTDDAAADDTDTTDAFADADDDTFFFDDTTTADFAAADFTDAADA");
    // Blue is the high byte of the stored colour, so a swap of red and blue on the way to the page
    // would show here.
    EXPECT_EQ(qBlue(read.ink), 255);
    EXPECT_EQ(qRed(read.ink), 0);
    EXPECT_EQ(qGreen(read.ink), 0);
}

struct Refused {
    const char *name;
    const char *caption;
    const char *reason;
};

void PrintTo(const Refused &refused, std::ostream *out)
{
    *out << refused.name;
}

class RefusedBarcodeTest : public BarcodeCommandsTest, public ::testing::WithParamInterface<Refused> {};

// Invalid data writes no PDF: the command names the object and says why.
TEST_P(RefusedBarcodeTest, PdfIsRefusedNamingTheObjectAndTheReason)
{
    const Refused &refused = GetParam();
    // The valid object comes first and the bad one second. Objects are named from 0, so the
    // message must name Component1, and the good object must neither be blamed nor printed alone.
    WriteBarcodeDocument(Document(), {{"01234567094987654321"}, {refused.caption}});
    const ProgramRun run = Pdf();
    EXPECT_EQ(run.status, 1);
    const QString err = QString::fromUtf8(run.err);
    EXPECT_TRUE(err.contains("Component1")) << err.toStdString();
    EXPECT_FALSE(err.contains("Component0")) << err.toStdString();
    EXPECT_TRUE(err.contains(refused.reason)) << err.toStdString();
    EXPECT_FALSE(QFile::exists(Output()));
}

// The placeholder is refused at its brace because no merge list is given to fill it.
INSTANTIATE_TEST_SUITE_P(
    Reasons, RefusedBarcodeTest,
    ::testing::Values(Refused{"ShortTrackingCode", "0123456709498765432", "tracking code needs 20 digits"},
                      Refused{"RoutingOfFourDigits", "01234567094987654321-0123", "0, 5, 9 or 11 digits; it has 4"},
                      Refused{"RoutingOfTwelveDigits", "01234567094987654321-012345678912", "it has 12"},
                      Refused{"BarcodeIdentifier", "07234567094987654321", "must be 0 to 4; it is 7"},
                      Refused{"Letter", "01234567094987654321-0123A", "it holds \"A\""},
                      Refused{"Placeholder", "00270123456{Record:9}", "it holds \"{\""},
                      Refused{"NoDigits", " - ", "no digits"}),
    [](const ::testing::TestParamInfo<Refused> &info) { return std::string(info.param.name); });

class MergedBarcodeTest : public BarcodeCommandsTest {
protected:
    void SetUp() override
    {
        BarcodeCommandsTest::SetUp();
        // {Record:9} becomes the record's number padded to nine digits and {Zip} the field of that
        // column, so record 2 below gives 00 270 123456 000000002 303012345.
        WriteBarcodeDocument(Document(), {{"00 270 123456 {Record:9} {Zip}"}});
    }
    QString List() const { return DataPath("list.csv"); }
};

// Each envelope numbers its own serial from the record and routes by the record's ZIP Code.
TEST_F(MergedBarcodeTest, EachRecordPrintsItsOwnSerialAndRouting)
{
    // Records count from 1 after the heading line, so 2-4 selects B, C and D. Their routing codes
    // have 9, 11 and 0 digits; D's field is blank, which leaves the 20 tracking digits alone.
    WriteFile(List(), "Name,City,Zip\nA,Washington,20500\nB,Atlanta,303012345\nC,Beverly Hills,90210123456\nD,Nowhere,\n");
    const ProgramRun run = Pdf({"--merge", List(), "--records", "2-4"});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const char *expected[] = {"00270123456000000002303012345", "0027012345600000000390210123456",
                              "00270123456000000004"};
    // Serials follow the list and not the pages: page 1 carries 000000002.
    for (int page = 1; page <= 3; ++page) {
        SCOPED_TRACE(page);
        const ReadBarcode read = ReadPage(Output(), page);
        ExpectStandardBars(read);
        EXPECT_EQ(read.Letters(), IntelligentMail::BarString(IntelligentMail::Encode(expected[page - 1]).bars));
    }
}

TEST_F(MergedBarcodeTest, ARecordWithBadDataStopsTheWholeMergeNamingIt)
{
    // Two good records come before the bad one and one after it, and still no PDF may be left
    // behind.
    WriteFile(List(), "Name,Zip\nA,20500\nB,20500\nC,2050\nD,20500\n");
    const ProgramRun run = Pdf({"--merge", List()});
    EXPECT_EQ(run.status, 1);
    const QString err = QString::fromUtf8(run.err);
    EXPECT_TRUE(err.contains("Component0 of record 3")) << err.toStdString();
    EXPECT_TRUE(err.contains("it has 4")) << err.toStdString();
    EXPECT_FALSE(QFile::exists(Output()));
}

TEST_F(BarcodeCommandsTest, PrintSendsTheBarsAndRefusesBadDataBeforeAnyJob)
{
    REQUIRE_CUPS_SERVERS();
    OwnCupsServer own;
    ASSERT_TRUE(own.Started());
    QProcessEnvironment server;
    // CUPS clients take their server from this variable, so the job goes to the test's own server
    // and not to the system's.
    server.insert("CUPS_SERVER", own.Socket());

    // The refused document is printed first, while the server has had no job from this test.
    WriteBarcodeDocument(Document(), {{"01234567094987654321-0123"}});
    const ProgramRun refused = RunStampwell({"--print", Document()}, home_.path(), server);
    EXPECT_EQ(refused.status, 1);
    EXPECT_TRUE(refused.err.contains("Component0")) << refused.err.toStdString();
    EXPECT_TRUE(refused.out.isEmpty()) << "no job id";

    WriteBarcodeDocument(Document(), {{"01234567094987654321-01234567891"}});
    const ProgramRun printed = RunStampwell({"--print", Document()}, home_.path(), server);
    ASSERT_EQ(printed.status, 0) << printed.err.toStdString();
    // The variable above goes only to the program's process. The wait for the job runs in this
    // one, so the server is chosen here too.
    const UseCupsServer use(own.Socket());
    ASSERT_GT(WaitForCompletedJob("EnvelopeWriter"), 0);
    // The printed page holds the envelope turned, unlike the page that --pdf writes, and must show
    // the same bars once turned back.
    const ReadBarcode read = ReadTurnedPage(own.OutputOf("EnvelopeWriter"));
    ExpectStandardBars(read);
    EXPECT_EQ(read.Letters(), "AADTFFDFTDADTAADAATFDTDDAAADDTDTTDAFADADDDTFFFDDTTTADFAAADFTDAADA");
}

}  // namespace
