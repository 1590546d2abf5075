/*
 * Writes envelopes to PDF through the real program and measures where the drawing ends up on the
 * page. A placement test first saves a marker or frame design of a chosen envelope size, then,
 * where it needs one, a settings file, and runs --pdf; the settings have to be in place before the
 * program starts. The PDF is read back twice, as text for page size and word position and as
 * rendered pixels for the edges of the drawn shapes. Further tests cover printer calibrations,
 * driver papers, embedded fonts, repeatable output and failures that must leave earlier output
 * alone.
 */
#include "CupsServers.h"
#include "PdfRaster.h"
#include "PdfText.h"
#include "PrintTestSupport.h"
#include "StampwellTest.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <cmath>

namespace {

// At 1200 dots to the inch the tolerance of a tenth of a millimetre is about 4.7 dots, so rounding
// to whole dots does not decide a check.
constexpr int kFineDotsPerInch = 1200;
// A tenth of a millimetre.
constexpr double kToleranceInches = 0.1 / 25.4;

// The fields are the height, the width and the paper code. For this one 9.5 x 72 and 4.125 x 72
// give the 684 by 297 points expected below when the envelope is its own paper.
const EnvelopeSize kNumber10{4.125f, 9.5f, 20};
const EnvelopeSize kMonarch{3.875f, 7.5f, 37};
// DL as documents made when metric sizes were taken at 25 mm to the inch store it, and as
// the catalogue gives it now.
const EnvelopeSize kDL{4.4f, 8.8f, 27};
// 25.4 keeps the division in floating point, where whole numbers would drop the fraction. The
// sides come out near 4.33 and 8.66 inches, against 4.4 and 8.8 in kDL.
const EnvelopeSize kTrueDL{float(110 / 25.4), float(220 / 25.4), 27};
// Custom envelopes, the width across and the height down: the long side across, and a tall one.
const EnvelopeSize kLongAcross{8.21875f, 11.625f, 256};
// The height, 8.75, comes first although it is the longer side here: the two fields tell height
// from width, not short from long.
const EnvelopeSize kTall{8.75f, 5.75f, 256};

// The offset is in inches from the page's top left corner to the envelope's, while the page size
// is in whole points. Empty feedSettings mean that the test writes no settings file.
struct PdfCase {
    const char *name;
    EnvelopeSize envelope;
    QStringList options;
    QByteArray feedSettings;  // the saved feed method, when the case needs one
    QSizeF pagePoints;
    QPointF offsetInches;     // where the placement rules put the envelope's corner
};

void PrintTo(const PdfCase &c, std::ostream *out)
{
    *out << c.name;
}

// The helpers share one document and one output path inside the test's own folder, so
// ExpectMarkerAt() looks at the PDF of the latest Pdf() call.
class PdfCommandTest : public StampwellTest {
protected:
    QString Document() const { return DataPath("envelope.SW"); }
    QString Output() const { return DataPath("envelope.pdf"); }

    ProgramRun Pdf(const QStringList &options, const QProcessEnvironment &extra = QProcessEnvironment())
    {
        return RunStampwell(QStringList{"--pdf", Document(), Output()} + options, home_.path(), extra);
    }

    // WriteOnly replaces the whole file, so everything a test needs has to be passed in one call.
    void WriteSettings(const QByteArray &bytes) const
    {
        QFile settings(DataPath("SW.ini"));
        ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
        settings.write(bytes);
    }

    // The ink of a square around a point of the page, at a fine resolution.
    QRect InkAround(QPointF inches, int halfSide = 60) const
    {
        // The default of 60 dots is a twentieth of an inch to each side. Rendering this small
        // square saves drawing a whole Letter page, which would be 13200 by 10200 dots.
        const QPoint centre(int(std::lround(inches.x() * kFineDotsPerInch)), int(std::lround(inches.y() * kFineDotsPerInch)));
        const QRect region(centre - QPoint(halfSide, halfSide), QSize(2 * halfSide, 2 * halfSide));
        // The bounds come back relative to the rendered square; translated() turns them into dots
        // of the page.
        return PrintedInkBounds(RenderPdfRegion(Output(), kFineDotsPerInch, region)).translated(region.topLeft());
    }

    // The marker's rectangle corners and word lie where the envelope's corner is put, to
    // within a tenth of a millimetre, on a page of the given size.
    void ExpectMarkerAt(QPointF offsetInches, QSizeF pagePoints) const
    {
        const QList<PdfPage> pages = ReadPdfText(Output());
        ASSERT_EQ(pages.size(), 1);
        EXPECT_EQ(pages.first().size, pagePoints);

        const QRectF expected = kMarkerRectangleInches.translated(offsetInches);
        // The square holds parts of two edges, so just the sides facing away from the rectangle's
        // middle mean something: left and top at one corner, right and bottom at the other.
        const QRect topLeft = InkAround(expected.topLeft());
        const QRect bottomRight = InkAround(expected.bottomRight());
        const double tolerance = kToleranceInches * kFineDotsPerInch;
        EXPECT_NEAR(topLeft.left(), expected.left() * kFineDotsPerInch, tolerance);
        EXPECT_NEAR(topLeft.top(), expected.top() * kFineDotsPerInch, tolerance);
        // QRect::right() and bottom() name the last dot inside, one less than the edge, so 1 is
        // added before comparing.
        EXPECT_NEAR(bottomRight.right() + 1, expected.right() * kFineDotsPerInch, tolerance);
        EXPECT_NEAR(bottomRight.bottom() + 1, expected.bottom() * kFineDotsPerInch, tolerance);

        ASSERT_EQ(pages.first().words.size(), 1);
        const PdfWord &word = pages.first().words.first();
        EXPECT_EQ(word.text, kMarkerWord);
        // The marker is given in inches and word boxes in points, hence the factor 72, applied
        // after the move to the envelope's corner.
        QRectF wordArea(kMarkerWordInches.translated(offsetInches).topLeft() * 72, kMarkerWordInches.size() * 72);
        // Glyph boxes may start a hair before the pen position.
        wordArea.adjust(-0.25, -0.25, 0.25, 0.25);
        EXPECT_TRUE(wordArea.contains(word.box)) << word.box.x() << ", " << word.box.y();
    }
};

class PdfPlacement : public PdfCommandTest, public ::testing::WithParamInterface<PdfCase> {};

// The rectangle's corners and the word lie where the placement rules put the envelope, to
// within a tenth of a millimetre, on a page of the paper and orientation asked for.
TEST_P(PdfPlacement, PutsThePageSizeTextAndShapesWhereThePlacementSays)
{
    const PdfCase &c = GetParam();
    WriteMarkerDocument(Document(), c.envelope);
    if (!c.feedSettings.isEmpty())
        WriteSettings(c.feedSettings);
    const ProgramRun run = Pdf(c.options);
    ASSERT_EQ(run.status, 0) << run.err.toStdString();

    ExpectMarkerAt(c.offsetInches, c.pagePoints);
}

constexpr double kA4Width = 842 / 72.0;
constexpr double kA4Height = 595 / 72.0;

// Worked through for LetterLandscapeUpCenter: the page is 11 by 8.5 inches and the envelope 9.5 by
// 4.125, so it starts at 11 - 9.5 = 1.5 across and (8.5 - 4.125) / 2 = 2.1875 down. With
// --clockwise it starts at 0 across instead. An envelope larger than the sheet is not given a
// negative offset: on portrait Letter 8.5 - 9.5 becomes 0. In TheSavedFeedMethod the envelope lies
// 8.5 - 4.125 = 4.375 down; --position left changes that to 0 and leaves the 1.5 across alone.
INSTANTIATE_TEST_SUITE_P(
    FeedMethodsAndPapers, PdfPlacement,
    ::testing::Values(
        PdfCase{"OwnPaperWithTheDefaultFeed", kNumber10, {}, {}, QSizeF(684, 297), QPointF(0, 0)},
        PdfCase{"OwnPaperInPortraitIsNarrower", kNumber10, {"--orientation", "portrait", "--position", "right"}, {},
                QSizeF(297, 684), QPointF(0, 0)},
        PdfCase{"LetterLandscapeUpCenter", kNumber10,
                {"--paper", "Letter", "--orientation", "landscape", "--facing", "up", "--position", "center"}, {},
                QSizeF(792, 612), QPointF(1.5, 2.1875)},
        PdfCase{"LetterLandscapeUpCenterClockwise", kNumber10,
                {"--paper", "letter", "--orientation", "landscape", "--facing", "up", "--position", "center",
                 "--clockwise"},
                {}, QSizeF(792, 612), QPointF(0, 2.1875)},
        PdfCase{"LetterByCodePortraitIsNarrower", kNumber10,
                {"--paper", "1", "--orientation", "portrait", "--facing", "up", "--position", "right"}, {},
                QSizeF(612, 792), QPointF(0, 0)},
        PdfCase{"MonarchOnLetterPortraitUpRight", kMonarch,
                {"--paper", "LETTER", "--orientation", "portrait", "--facing", "up", "--position", "right"}, {},
                QSizeF(612, 792), QPointF(1, 0)},
        PdfCase{"MonarchOnLetterPortraitDownLeftIsRight", kMonarch,
                {"--paper", "Letter", "--orientation", "portrait", "--facing", "down", "--position", "left"}, {},
                QSizeF(612, 792), QPointF(1, 0)},
        PdfCase{"A4ByCodeLandscapeDownLeft", kNumber10,
                {"--paper", "9", "--orientation", "landscape", "--facing", "down", "--position", "left"}, {},
                QSizeF(842, 595), QPointF(kA4Width - 9.5, kA4Height - 4.125)},
        PdfCase{"C5ByNameLandscapeUpRight", kNumber10,
                {"--paper", "C5", "--orientation", "landscape", "--facing", "up", "--position", "right"}, {},
                QSizeF(649, 459), QPointF(0, 459 / 72.0 - 4.125)},
        PdfCase{"DLPaperSmallerThanTheDLEnvelope", kDL, {"--paper", "dl"}, {}, QSizeF(624, 312), QPointF(0, 0)},
        // A document keeps the sides it stores: the old DL lies 8.8 x 4.4 inches on the page.
        PdfCase{"OldDLSidesArePlacedAsStored", kDL,
                {"--paper", "Letter", "--orientation", "landscape", "--facing", "up", "--position", "center"}, {},
                QSizeF(792, 612), QPointF(11 - 8.8, (8.5 - 4.4) / 2)},
        PdfCase{"TrueDLSidesArePlacedAsStored", kTrueDL,
                {"--paper", "Letter", "--orientation", "landscape", "--facing", "up", "--position", "center"}, {},
                QSizeF(792, 612), QPointF(11 - 220 / 25.4, (8.5 - 110 / 25.4) / 2)},
        // PDF pages are whole points: 8.21875 inches are 591.75 points.
        PdfCase{"CustomOwnPaperLandscape", kLongAcross, {"--orientation", "landscape"}, {}, QSizeF(837, 592),
                QPointF(0, 0)},
        // A custom envelope's own paper is turned to hold it, whatever the feed method says.
        PdfCase{"CustomOwnPaperPortraitHoldsIt", kLongAcross, {"--orientation", "portrait"}, {}, QSizeF(837, 592),
                QPointF(0, 0)},
        PdfCase{"TallCustomOwnPaperPortrait", kTall, {"--orientation", "portrait"}, {}, QSizeF(414, 630),
                QPointF(0, 0)},
        PdfCase{"TallCustomOwnPaperLandscapeHoldsIt", kTall, {"--orientation", "landscape"}, {}, QSizeF(414, 630),
                QPointF(0, 0)},
        PdfCase{"CustomOnLegalLandscapeUpCenter", kLongAcross,
                {"--paper", "Legal", "--orientation", "landscape", "--facing", "up", "--position", "center"}, {},
                QSizeF(1008, 612), QPointF(14 - 11.625, (8.5 - 8.21875) / 2)},
        PdfCase{"CustomOnLetterLandscapeDownLeftClockwise", kLongAcross,
                {"--paper", "Letter", "--orientation", "landscape", "--facing", "down", "--position", "left",
                 "--clockwise"},
                {}, QSizeF(792, 612), QPointF(0, 8.5 - 8.21875)},
        PdfCase{"TallCustomOnLetterPortraitUpRight", kTall,
                {"--paper", "Letter", "--orientation", "portrait", "--facing", "up", "--position", "right"}, {},
                QSizeF(612, 792), QPointF(8.5 - 5.75, 0)},
        PdfCase{"TallCustomOnLetterPortraitDownCenter", kTall,
                {"--paper", "Letter", "--orientation", "portrait", "--facing", "down", "--position", "center"}, {},
                QSizeF(612, 792), QPointF((8.5 - 5.75) / 2, 0)},
        PdfCase{"TheSavedFeedMethod", kNumber10, {"--paper", "Letter"},
                "[Envelope Feed]\nOrientation=1\nFacing=0\nPosition=1\nClockWiseRotation=0\n", QSizeF(792, 612),
                QPointF(1.5, 4.375)},
        PdfCase{"AnOptionReplacesOnlyItsOwnField", kNumber10, {"--paper", "Letter", "--position", "left"},
                "[Envelope Feed]\nOrientation=1\nFacing=0\nPosition=1\nClockWiseRotation=0\n", QSizeF(792, 612),
                QPointF(1.5, 0)},
        PdfCase{"TheSavedPortraitTurnsThePage", kMonarch, {"--paper", "Letter"},
                "[Envelope Feed]\nOrientation=0\nFacing=0\nPosition=2\n", QSizeF(612, 792), QPointF(0.5, 0)}),
    [](const auto &info) { return std::string(info.param.name); });

struct TallCase {
    const char *name;
    EnvelopeSize envelope;
    QStringList options;
};

void PrintTo(const TallCase &c, std::ostream *out)
{
    *out << c.name;
}

class PdfOfATallEnvelope : public PdfCommandTest, public ::testing::WithParamInterface<TallCase> {};

// An envelope taller than wide, custom or from the catalogue, comes out on its own paper
// upright, whatever orientation the feed method asks for: the whole design at the page's
// corner, none of it cut off.
TEST_P(PdfOfATallEnvelope, IsDrawnWholeOnItsOwnPaperUpright)
{
    const TallCase &c = GetParam();
    // A frame is drawn in place of the marker, so a cut at the page's sides shows up as a missing
    // edge.
    WriteFrameDocument(Document(), c.envelope);
    const ProgramRun run = Pdf(c.options);
    ASSERT_EQ(run.status, 0) << run.err.toStdString();

    const QList<PdfPage> pages = ReadPdfText(Output());
    ASSERT_EQ(pages.size(), 1);
    const QSizeF page = pages.first().size / 72;
    EXPECT_LT(page.width(), page.height());
    // LongSideInches is the width across, even when it is the smaller one: 5 inches for the custom
    // size, with 7 down. The margins are loose because a catalogue paper need not match the stored
    // sides exactly.
    EXPECT_NEAR(page.width(), c.envelope.LongSideInches, 0.1);
    EXPECT_NEAR(page.height(), c.envelope.ShortSideInches, 0.12);

    constexpr int kDotsPerInch = 100;
    const QImage image = RenderPdfPage(Output(), kDotsPerInch);
    const QRect ink = PrintedInkBounds(image);
    const QRectF expected = FrameInkInches(c.envelope);
    EXPECT_TRUE(image.rect().contains(ink));
    // A frame edge lost beyond the page would move these bounds, so the four checks together show
    // that the design is whole.
    EXPECT_NEAR(ink.left(), expected.left() * kDotsPerInch, 2);
    EXPECT_NEAR(ink.top(), expected.top() * kDotsPerInch, 2);
    EXPECT_NEAR(ink.right() + 1, expected.right() * kDotsPerInch, 2);
    EXPECT_NEAR(ink.bottom() + 1, expected.bottom() * kDotsPerInch, 2);
}

const EnvelopeSize kCustomFiveBySeven{7.0f, 5.0f, 256};
const EnvelopeSize kB6{7.04f, 5.0f, 35};

INSTANTIATE_TEST_SUITE_P(
    FeedMethods, PdfOfATallEnvelope,
    ::testing::Values(TallCase{"CustomLandscape", kCustomFiveBySeven, {"--orientation", "landscape"}},
                      TallCase{"CustomLandscapeUpLeftClockwise", kCustomFiveBySeven,
                               {"--orientation", "landscape", "--facing", "up", "--position", "left", "--clockwise"}},
                      TallCase{"CustomPortraitDownRight", kCustomFiveBySeven,
                               {"--orientation", "portrait", "--position", "right"}},
                      TallCase{"B6Landscape", kB6, {"--orientation", "landscape"}},
                      TallCase{"B6PortraitUpLeft", kB6, {"--orientation", "portrait", "--facing", "up", "--position", "left"}},
                      TallCase{"B6OnItsPaperByCode", kB6, {"--paper", "35", "--orientation", "landscape"}}),
    [](const auto &info) { return std::string(info.param.name); });

// Calibrations of two trays and two sizes of one printer and of one tray of another.
const QByteArray kStoredCalibrations = "[Calibration EnvelopeWriter|Tray 1|Env10]\nRight=1.5\nDown=0.8\n"
                                       "[Calibration EnvelopeWriter|Envelope Feeder|Env10]\nRight=-2.3\nDown=-1.2\n"
                                       "[Calibration EnvelopeWriter|Tray 1|EnvDL]\nRight=3\nDown=4.1\n"
                                       "[Calibration PlainOffice|Upper Tray|Env10]\nRight=0.4\nDown=-0.7\n";
// The bin belongs to the saved printer. PlainOffice has no Envelope Feeder entry here, and its
// case expects the shift of Upper Tray even with this section saved.
const QByteArray kSavedFeeder = "[Envelope Printer]\nPrinter=EnvelopeWriter\nBin=Envelope Feeder\n";
const QByteArray kSavedManualFeed = "[Envelope Printer]\nPrinter=EnvelopeWriter\nBin=Manual Feed\n";

// The placement is in inches but the shift in millimetres, the unit of the stored calibrations and
// of --offset; a positive shift goes right and down.
struct CalibrationCase {
    const char *name;
    EnvelopeSize envelope;
    QStringList options;
    QByteArray savedPrinter;  // the [Envelope Printer] section, when the case needs one
    QSizeF pagePoints;
    QPointF placementInches;  // where the feed method alone puts the envelope's corner
    QPointF shiftMm;          // right and down
};

void PrintTo(const CalibrationCase &c, std::ostream *out)
{
    *out << c.name;
}

class PdfCalibration : public PdfCommandTest, public ::testing::WithParamInterface<CalibrationCase> {};

// Every object moves by the calibration of the printer, its tray and the envelope's size,
// or by --offset, on top of the feed method's placement; other trays and sizes stay put.
TEST_P(PdfCalibration, MovesEveryObjectByTheShiftInEffect)
{
    REQUIRE_CUPS_SERVERS();
    const CalibrationCase &c = GetParam();
    WriteMarkerDocument(Document(), c.envelope);
    // Both parts go into one call, since a second one would overwrite the first.
    WriteSettings(c.savedPrinter + kStoredCalibrations);
    QProcessEnvironment server;
    // Naming a printer needs a print server that can be asked about it; PrinterWithoutPrintServer
    // below fails for lack of one.
    server.insert("CUPS_SERVER", CupsServerSocket(CupsServer::Printers));
    const ProgramRun run = Pdf(c.options, server);
    ASSERT_EQ(run.status, 0) << run.err.toStdString();

    // Dividing by 25.4 turns millimetres into inches. A shift of 1.5 mm is about 71 dots at the
    // fine resolution, far beyond the tolerance, so a shift left out is noticed.
    ExpectMarkerAt(c.placementInches + c.shiftMm / 25.4, c.pagePoints);
}

// The name, tray and size together pick the entry: DefaultTray gets Tray 1 with Env10, 1.5 right
// and 0.8 down, and the saved feeder gives -2.3 and -1.2, which moves the envelope past the page's
// corner. No shift applies without --printer, even when a printer is saved. An offset replaces the
// stored shift and is not added to it: 0.3 and -0.2 are expected, not 1.8 and 0.6. Spaces and a
// plus sign are accepted, and 20 is still within the limit.
INSTANTIATE_TEST_SUITE_P(
    PrintersTraysAndSizes, PdfCalibration,
    ::testing::Values(
        CalibrationCase{"DefaultTray", kNumber10, {"--printer", "EnvelopeWriter"}, {}, QSizeF(684, 297), {}, {1.5, 0.8}},
        CalibrationCase{"SavedTrayPastTheCorner", kNumber10, {"--printer", "EnvelopeWriter"}, kSavedFeeder,
                        QSizeF(684, 297), {}, {-2.3, -1.2}},
        CalibrationCase{"AnotherSizeOfTheTray", kDL, {"--printer", "EnvelopeWriter"}, {}, QSizeF(624, 312), {},
                        {3, 4.1}},
        CalibrationCase{"ASizeWithoutOne", kMonarch, {"--printer", "EnvelopeWriter"}, {}, QSizeF(540, 279), {}, {}},
        CalibrationCase{"ATrayWithoutOne", kNumber10, {"--printer", "EnvelopeWriter"}, kSavedManualFeed,
                        QSizeF(684, 297), {}, {}},
        CalibrationCase{"AnotherPrinterTakesItsDefaultTray", kNumber10, {"--printer", "PlainOffice"}, kSavedFeeder,
                        QSizeF(684, 297), {}, {0.4, -0.7}},
        CalibrationCase{"AfterTheFeedMethodsPlacement", kNumber10,
                        {"--paper", "Letter", "--orientation", "landscape", "--facing", "up", "--position", "center",
                         "--printer", "EnvelopeWriter"},
                        {}, QSizeF(792, 612), {1.5, 2.1875}, {1.5, 0.8}},
        CalibrationCase{"NoneWithoutAPrinter", kNumber10, {}, kSavedFeeder, QSizeF(684, 297), {}, {}},
        CalibrationCase{"AnOffset", kNumber10, {"--offset", "-1.5,0.8"}, {}, QSizeF(684, 297), {}, {-1.5, 0.8}},
        CalibrationCase{"TheLargestOffset", kNumber10, {"--offset", "20,+20"}, {}, QSizeF(684, 297), {}, {20, 20}},
        CalibrationCase{"AnOffsetReplacesTheStoredOne", kNumber10,
                        {"--printer", "EnvelopeWriter", "--offset", " 0.3 , -0.2 "}, {}, QSizeF(684, 297), {},
                        {0.3, -0.2}}),
    [](const auto &info) { return std::string(info.param.name); });

// With --printer, --paper names that printer's paper at the sheet its driver gives: the
// laser's Folio is 8.5 x 13 inches, so a Monarch envelope fed right starts an inch in.
TEST_F(PdfCommandTest, APaperOfThePrinterIsTheSheetItsDriverGives)
{
    REQUIRE_CUPS_SERVERS();
    WriteMarkerDocument(Document(), kMonarch);
    QProcessEnvironment server;
    server.insert("CUPS_SERVER", CupsServerSocket(CupsServer::Papers));
    const QStringList feed{"--orientation", "portrait", "--facing", "up", "--position", "right"};
    ProgramRun run = Pdf(QStringList{"--printer", "FolioLaser", "--paper", "folio"} + feed, server);
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    ExpectMarkerAt(QPointF(8.5 - 7.5, 0), QSizeF(612, 936));

    // By its display name too, and a keyword only the driver knows.
    WriteMarkerDocument(Document(), kTrueDL);
    run = Pdf(QStringList{"--printer", "PhotoInkjet", "--paper", "B6 128 x 182 mm"} + feed, server);
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    // At about 8.66 inches the DL envelope is wider than this sheet and the next one, so fed right
    // it starts at 0 and not left of the page.
    ExpectMarkerAt(QPointF(0, 0), QSizeF(362, 512));
    run = Pdf(QStringList{"--printer", "PhotoInkjet", "--paper", "EnvC5Epson"} + feed, server);
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    ExpectMarkerAt(QPointF(0, 0), QSizeF(459, 649));

    // Without --printer a paper name is Qt's sheet of that name, 210 x 330 mm in whole points.
    WriteMarkerDocument(Document(), kMonarch);
    run = Pdf(QStringList{"--paper", "folio"} + feed, server);
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    // 595 / 72 - 7.5 is about 0.76 inches, against 1 inch on the driver's sheet, so taking the
    // wrong folio would fail.
    ExpectMarkerAt(QPointF(595 / 72.0 - 7.5, 0), QSizeF(595, 935));
}

// The catalogue's sides never replace those a document stores.
TEST_F(PdfCommandTest, ADocumentWithTheOldDLSidesDumpsThemAsStored)
{
    WriteMarkerDocument(Document(), kDL);
    const ProgramRun run = RunStampwell({"--dump", Document()}, home_.path());
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const QJsonObject envelope = QJsonDocument::fromJson(run.out).object()["envelope"].toObject();
    EXPECT_EQ(envelope["PaperSizeCode"].toInt(), 27);
    // 8.8f is not the double 8.8, so the value read from JSON is brought back to float before the
    // exact comparison.
    EXPECT_EQ(float(envelope["LongSideInches"].toDouble()), 8.8f);
    EXPECT_EQ(float(envelope["ShortSideInches"].toDouble()), 4.4f);
}

TEST_F(PdfCommandTest, FontsAreEmbeddedTheTextIsSelectableAndShapesStayVectors)
{
    WriteMarkerDocument(Document(), kNumber10);
    ASSERT_EQ(Pdf({}).status, 0);
    QProcess fonts;
    fonts.start("pdffonts", {Output()});
    ASSERT_TRUE(fonts.waitForFinished());
    // The first two lines are the column titles and the rule under them.
    const QStringList lines = QString::fromUtf8(fonts.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts).mid(2);
    ASSERT_FALSE(lines.isEmpty());
    // The line ends with the columns for embedded, subset and Unicode map, then the two numbers of
    // the object. The first of the three has to be yes; the others may be either.
    for (const QString &line : lines)
        EXPECT_TRUE(line.contains(QRegularExpression("\\s+yes\\s+(yes|no)\\s+(yes|no)\\s+\\d+\\s+\\d+$"))) << line.toStdString();

    QProcess images;
    images.start("pdfimages", {"-list", Output()});
    ASSERT_TRUE(images.waitForFinished());
    EXPECT_EQ(QString::fromUtf8(images.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts).size(), 2)
        << "only the heading lines: no picture stands in for the drawing";
}

// Only the creation time tells two PDFs of one design apart.
TEST_F(PdfCommandTest, TheSameDesignGivesTheSamePdfOnEveryRun)
{
    ASSERT_TRUE(QFile::copy(STAMPWELL_SOURCE_DIR "/examples/season-greetings.SW", Document()));
    const QRegularExpression creation("/CreationDate \\(D:[0-9]+[^)]*\\)");
    QSet<QByteArray> outputs;
    // Six separate processes, so output that followed the random order of a QHash, which Qt seeds
    // per process, would very likely differ at least once.
    for (int run = 0; run < 6; ++run) {
        ASSERT_EQ(Pdf({"--orientation", "landscape", "--facing", "down", "--position", "center"}).status, 0);
        QFile pdf(Output());
        ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
        // Latin-1 maps each byte to one character and back, so binary parts of the PDF pass
        // through the QString unchanged. Decoding as UTF-8 would merge invalid bytes and could
        // hide a difference.
        outputs.insert(QString::fromLatin1(pdf.readAll()).remove(creation).toLatin1());
    }
    EXPECT_EQ(outputs.size(), 1);
}

struct PdfFailure {
    const char *name;
    QStringList arguments;  // %DOC, %OUT stand for the test's files
};

void PrintTo(const PdfFailure &c, std::ostream *out)
{
    *out << c.name;
}

class PdfFailures : public PdfCommandTest, public ::testing::WithParamInterface<PdfFailure> {};

// A failure says why, ends with status 1 and leaves whatever the output path held alone.
TEST_P(PdfFailures, SayWhyAndLeaveNoPartialOutput)
{
    WriteMarkerDocument(Document(), kNumber10);
    QFile garbage(DataPath("garbage.SW"));
    ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
    garbage.write("TPF0 this is not a design");
    garbage.close();
    QFile previous(Output());
    ASSERT_TRUE(previous.open(QIODevice::WriteOnly));
    previous.write("an earlier file");
    // Closing flushes the text before the program runs and lets the same object be opened again
    // afterwards to read what is there.
    previous.close();

    QStringList arguments;
    // argument is a copy because replace() changes it in place. %DOC.missing becomes the
    // document's path with .missing after it, a file that does not exist.
    for (QString argument : GetParam().arguments)
        arguments << argument.replace("%DOC", Document()).replace("%BAD", DataPath("garbage.SW")).replace("%OUT", Output());
    const ProgramRun run = RunStampwell(arguments, home_.path());
    EXPECT_EQ(run.status, 1);
    EXPECT_FALSE(run.err.trimmed().isEmpty());
    ASSERT_TRUE(previous.open(QIODevice::ReadOnly));
    EXPECT_EQ(previous.readAll(), "an earlier file");
    // The pattern ends in a star to match names with something after .pdf, as a temporary file
    // beside the output could have.
    EXPECT_EQ(QDir(home_.path()).entryList({"*.pdf*"}, QDir::Files), QStringList{"envelope.pdf"})
        << "no temporary file is left beside it";
}

// An offset may go as far as 20 mm, so 20.1 and -25 are refused. nan needs a check of its own,
// because comparisons with it are false and a plain test for too large would let it through.
INSTANTIATE_TEST_SUITE_P(
    Pdf, PdfFailures,
    ::testing::Values(PdfFailure{"MissingDocument", {"--pdf", "%DOC.missing", "%OUT"}},
                      PdfFailure{"UnreadableDocument", {"--pdf", "%BAD", "%OUT"}},
                      PdfFailure{"UnknownPaperName", {"--pdf", "%DOC", "%OUT", "--paper", "Tabloid-ish"}},
                      PdfFailure{"UnknownPaperCode", {"--pdf", "%DOC", "%OUT", "--paper", "9999"}},
                      PdfFailure{"UnknownOrientation", {"--pdf", "%DOC", "%OUT", "--orientation", "sideways"}},
                      PdfFailure{"OffsetOfOneNumber", {"--pdf", "%DOC", "%OUT", "--offset", "1.5"}},
                      PdfFailure{"OffsetOfThreeNumbers", {"--pdf", "%DOC", "%OUT", "--offset", "1,2,3"}},
                      PdfFailure{"OffsetOfWords", {"--pdf", "%DOC", "%OUT", "--offset", "left,up"}},
                      PdfFailure{"OffsetEmpty", {"--pdf", "%DOC", "%OUT", "--offset", ","}},
                      PdfFailure{"OffsetTooFarRight", {"--pdf", "%DOC", "%OUT", "--offset", "20.1,0"}},
                      PdfFailure{"OffsetTooFarUp", {"--pdf", "%DOC", "%OUT", "--offset", "0,-25"}},
                      PdfFailure{"OffsetNotANumber", {"--pdf", "%DOC", "%OUT", "--offset", "nan,0"}},
                      PdfFailure{"PrinterWithoutPrintServer", {"--pdf", "%DOC", "%OUT", "--printer", "EnvelopeWriter"}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(PdfCommandTest, AnUnwritableOutputFailsWithoutCreatingAnything)
{
    WriteMarkerDocument(Document(), kNumber10);
    const QString output = DataPath("no-such-folder/envelope.pdf");
    const ProgramRun run = RunStampwell({"--pdf", Document(), output}, home_.path());
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.err.contains(output.toUtf8())) << run.err.toStdString();
    EXPECT_FALSE(QFile::exists(output));
}

}  // namespace
