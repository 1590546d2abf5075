/*
 * Checks which printers, papers, slots, sheets and margins a printer device reports from CUPS
 * servers with known queues, and what its jobs ask for. The fixture points CUPS at a shared server
 * before each test; tests that need other queues switch to a different one or start their own. The
 * server has to be chosen before the first device is created, since living devices share one
 * state, which starts afresh once they are all gone. Two parameter tables run the same checks over
 * many paper codes and sheets. The last test prints a real page and reads its position back from
 * the PDF.
 */
#include "report/PrinterDevice.h"

#include "CupsServers.h"
#include "PdfText.h"
#include "StampwellTest.h"

#include <QFileInfo>
#include <QLocalServer>
#include <QPainter>
#include <QPrinter>
#include <QTest>
#include <optional>

namespace {

// The order matters as well as the content, because a search by name takes the first entry that
// matches.
const QStringList kEnvelopeWriterPapers = {"US Letter",   "A4",          "Envelope #10",
                                           "Envelope DL", "Envelope C5", "Envelope Monarch"};
const QStringList kEnvelopeWriterBins = {"Tray 1", "Envelope Feeder", "Manual Feed"};

class PrinterDeviceTest : public StampwellTest {
protected:
    void SetUp() override
    {
        StampwellTest::SetUp();
        REQUIRE_CUPS_SERVERS();
        server_.emplace(CupsServer::Printers);
    }

    void TearDown() override
    {
        server_.reset();
        StampwellTest::TearDown();
    }

    // Gives an empty string for an index of -1, so that a missing choice fails as a plain
    // comparison instead of reading outside the list.
    static QString CurrentPaper(const PrinterDevice &device)
    {
        return device.CurrentPaperIndex() < 0 ? QString() : device.PaperNames().at(device.CurrentPaperIndex());
    }

    static QString CurrentBin(const PrinterDevice &device)
    {
        return device.CurrentBinIndex() < 0 ? QString() : device.BinNames().at(device.CurrentBinIndex());
    }

    std::optional<UseCupsServer> server_;
};

// DeviceOrientation reports how the sheet lies, 0 for portrait, while Orientation reports what was
// asked for, which is still poDefault because nothing has been set.
TEST_F(PrinterDeviceTest, StartsOnTheDefaultPrinterWithItsOwnPaperAndSlot)
{
    const PrinterDevice device;
    EXPECT_EQ(device.PrinterNames(), QStringList({"EnvelopeWriter", "PlainOffice"}));
    EXPECT_EQ(device.PrinterIndex(), 0);
    EXPECT_EQ(device.PrinterDeviceName(), "EnvelopeWriter");
    EXPECT_EQ(device.PaperNames(), kEnvelopeWriterPapers);
    EXPECT_EQ(CurrentPaper(device), "US Letter");
    EXPECT_EQ(device.BinNames(), kEnvelopeWriterBins);
    EXPECT_EQ(CurrentBin(device), "Tray 1");
    EXPECT_EQ(device.DeviceOrientation(), 0);
    EXPECT_EQ(device.Orientation(), TOrientation::poDefault);
    EXPECT_DOUBLE_EQ(device.PaperWidthInches(), 8.5);
    EXPECT_DOUBLE_EQ(device.PaperHeightInches(), 11.0);
}

// "envelope" fits four papers and takes "Envelope #10", the first of them in the list. Choosing
// another printer also replaces the list of slots.
TEST_F(PrinterDeviceTest, SelectingByNameTakesTheFirstEntryThatContainsItInAnyCase)
{
    PrinterDevice device;
    EXPECT_TRUE(device.SelectPaperByName("envelope"));
    EXPECT_EQ(CurrentPaper(device), "Envelope #10");
    EXPECT_TRUE(device.SelectPaperByName("C5"));
    EXPECT_EQ(CurrentPaper(device), "Envelope C5");
    EXPECT_TRUE(device.SelectBinByName("FEEDER"));
    EXPECT_EQ(CurrentBin(device), "Envelope Feeder");
    EXPECT_TRUE(device.SelectPrinterByName("office"));
    EXPECT_EQ(device.PrinterDeviceName(), "PlainOffice");
    EXPECT_EQ(device.BinNames(), QStringList({"Upper Tray", "Lower Tray"}));
}

TEST_F(PrinterDeviceTest, ANameNoEntryContainsChangesNothing)
{
    PrinterDevice device;
    ASSERT_TRUE(device.SelectPaperByName("Monarch"));
    ASSERT_TRUE(device.SelectBinByName("Manual"));
    // The empty name needs its own case: every string contains it, so a bare substring search
    // would select the first entry.
    for (const QString &unknown : {QString("Legal"), QString()}) {
        EXPECT_FALSE(device.SelectPaperByName(unknown));
        EXPECT_FALSE(device.SelectBinByName(unknown));
        EXPECT_FALSE(device.SelectPrinterByName(unknown));
    }
    // The match goes one way only: an entry has to contain the name asked for, and here the name
    // contains the entry.
    EXPECT_FALSE(device.SelectPrinterByName("EnvelopeWriter2"));
    EXPECT_EQ(device.PrinterDeviceName(), "EnvelopeWriter");
    EXPECT_EQ(CurrentPaper(device), "Envelope Monarch");
    EXPECT_EQ(CurrentBin(device), "Manual Feed");
}

struct CodeCase {
    const char *printer;
    int code;
    const char *paper;  // empty: not listed
};

// GoogleTest finds this by the argument's type, so it must stay in the type's namespace. It makes
// a failure show the case in words instead of raw bytes.
void PrintTo(const CodeCase &code, std::ostream *out)
{
    *out << code.printer << " code " << code.code;
}

class PaperCodeTest : public PrinterDeviceTest, public ::testing::WithParamInterface<CodeCase> {};

// Asking about a code and selecting it must agree. A refused code leaves the paper alone: code 19
// on EnvelopeWriter returns false twice and the paper stays what it was.
TEST_P(PaperCodeTest, APaperCodeIsSupportedAndSelectedOnlyWhenThePrinterListsIt)
{
    PrinterDevice device;
    ASSERT_TRUE(device.SelectPrinterByName(GetParam().printer));
    // Read after the printer is selected, because changing printers can change the paper.
    const QString before = CurrentPaper(device);
    const QString paper = QLatin1String(GetParam().paper);
    EXPECT_EQ(device.PaperSizeSupported(GetParam().code), !paper.isEmpty());
    EXPECT_EQ(device.SelectPaperSize(GetParam().code), !paper.isEmpty());
    EXPECT_EQ(CurrentPaper(device), paper.isEmpty() ? before : paper);
}

// Code 20 appears for both printers with opposite results, which shows that the answer depends on
// the printer's own list and not on the code alone. Zero and a negative code must be refused like
// any unlisted one.
INSTANTIATE_TEST_SUITE_P(Codes, PaperCodeTest,
                         ::testing::Values(CodeCase{"EnvelopeWriter", 20, "Envelope #10"},
                                           CodeCase{"EnvelopeWriter", 27, "Envelope DL"},
                                           CodeCase{"EnvelopeWriter", 28, "Envelope C5"},
                                           CodeCase{"EnvelopeWriter", 37, "Envelope Monarch"},
                                           CodeCase{"EnvelopeWriter", 9, "A4"},
                                           CodeCase{"EnvelopeWriter", 19, ""},
                                           CodeCase{"EnvelopeWriter", 30, ""},
                                           CodeCase{"EnvelopeWriter", 0, ""},
                                           CodeCase{"EnvelopeWriter", -1, ""},
                                           CodeCase{"PlainOffice", 20, ""},
                                           CodeCase{"PlainOffice", 1, "US Letter"}),
                         [](const ::testing::TestParamInfo<CodeCase> &info) {
                             // Test names may not contain a minus sign, so it is spelled out: code
                             // -1 becomes "EnvelopeWriterCodeMinus1".
                             return std::string(info.param.printer) + "Code" +
                                    (info.param.code < 0 ? "Minus" : "") + std::to_string(std::abs(info.param.code));
                         });

// One sheet to select and the measures expected for it. The name becomes part of the test's name,
// so it must be unique within its table and free of spaces and punctuation.
struct SheetCase {
    const char *name;
    const char *printer;
    const char *paper;
    TOrientation orientation;
    bool turnFirst;  // orientation set before the paper is chosen
    // All in inches and for the sheet as turned: a #10 envelope in landscape is 9.5 wide and 4.125
    // high.
    double width, height, left, top, right, bottom;
};

void PrintTo(const SheetCase &sheet, std::ostream *out)
{
    *out << sheet.name;
}

class SheetTest : public PrinterDeviceTest, public ::testing::WithParamInterface<SheetCase> {};

// The envelope writer's margins are a quarter inch all round; the office printer's differ
// at every edge (left 18, top 27, right 9, bottom 36 points), so a turned sheet shows which
// edge went where: Qt lays landscape on the sheet turned counter-clockwise.
TEST_P(SheetTest, SheetAndUnprintableStripsReadBackAsThePrinterDescribesThem)
{
    const SheetCase &sheet = GetParam();
    PrinterDevice device;
    ASSERT_TRUE(device.SelectPrinterByName(sheet.printer));
    // Covers both orders of the calls. A paper chosen while the device is already turned must come
    // out turned, and setting the same orientation again below must not turn it a second time.
    if (sheet.turnFirst)
        device.SetOrientation(sheet.orientation);
    ASSERT_TRUE(device.SelectPaperByName(sheet.paper));
    device.SetOrientation(sheet.orientation);

    EXPECT_NEAR(device.PaperWidthInches(), sheet.width, 1e-9);
    EXPECT_NEAR(device.PaperHeightInches(), sheet.height, 1e-9);
    EXPECT_NEAR(device.UnprintableLeft(), sheet.left, 1e-9);
    EXPECT_NEAR(device.UnprintableTop(), sheet.top, 1e-9);
    EXPECT_NEAR(device.UnprintableRight(), sheet.right, 1e-9);
    EXPECT_NEAR(device.UnprintableBottom(), sheet.bottom, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Sheets, SheetTest,
    ::testing::Values(
        SheetCase{"Envelope10Portrait", "EnvelopeWriter", "#10", TOrientation::poPortrait, false, 4.125, 9.5, 0.25,
                  0.25, 0.25, 0.25},
        SheetCase{"Envelope10Landscape", "EnvelopeWriter", "#10", TOrientation::poLandScape, false, 9.5, 4.125, 0.25,
                  0.25, 0.25, 0.25},
        SheetCase{"MonarchTurnedFirst", "EnvelopeWriter", "Monarch", TOrientation::poLandScape, true, 7.5, 3.875,
                  0.25, 0.25, 0.25, 0.25},
        SheetCase{"OfficeA4Portrait", "PlainOffice", "A4", TOrientation::poPortrait, false, 595 / 72.0, 842 / 72.0,
                  0.25, 0.375, 0.125, 0.5},
        SheetCase{"OfficeA4Landscape", "PlainOffice", "A4", TOrientation::poLandScape, false, 842 / 72.0, 595 / 72.0,
                  0.5, 0.25, 0.375, 0.125},
        SheetCase{"OfficeLetterTurnedFirst", "PlainOffice", "Letter", TOrientation::poLandScape, true, 11.0, 8.5,
                  0.5, 0.25, 0.375, 0.125}),
    [](const ::testing::TestParamInfo<SheetCase> &info) { return std::string(info.param.name); });

class DriverSheetTest : public PrinterDeviceTest, public ::testing::WithParamInterface<SheetCase> {
protected:
    // Swaps the base fixture's server for the one with the special papers. Reusing server_ lets
    // the inherited TearDown release it.
    void SetUp() override
    {
        PrinterDeviceTest::SetUp();
        server_.reset();
        server_.emplace(CupsServer::Papers);
    }
};

// A paper's sheet and strips are its driver's even where Qt knows a paper of its name as
// another sheet: Qt's Folio is 210 x 330 mm and its B6 is JIS B6 (128 x 182 mm).
TEST_P(DriverSheetTest, APaperOfAStandardNameIsTheSheetItsDriverDescribes)
{
    const SheetCase &sheet = GetParam();
    PrinterDevice device;
    ASSERT_TRUE(device.SelectPrinterByName(sheet.printer));
    ASSERT_TRUE(device.SelectPaperByName(sheet.paper));
    device.SetOrientation(sheet.orientation);

    EXPECT_NEAR(device.PaperWidthInches(), sheet.width, 1e-9);
    EXPECT_NEAR(device.PaperHeightInches(), sheet.height, 1e-9);
    EXPECT_NEAR(device.UnprintableLeft(), sheet.left, 1e-9);
    EXPECT_NEAR(device.UnprintableTop(), sheet.top, 1e-9);
    EXPECT_NEAR(device.UnprintableRight(), sheet.right, 1e-9);
    EXPECT_NEAR(device.UnprintableBottom(), sheet.bottom, 1e-9);
}

// The expected values keep the drivers' fractions of a point: a width of 595.28 points rounded to
// 595 would be off by about 0.004 inch, far beyond the 1e-9 allowed. In landscape the B6 sheet's
// wider 14 point strip moves from the bottom to the left, which shows the direction of the turn.
INSTANTIATE_TEST_SUITE_P(
    Sheets, DriverSheetTest,
    ::testing::Values(
        SheetCase{"FolioPortrait", "FolioLaser", "Folio", TOrientation::poPortrait, false, 8.5, 13, 12.24 / 72,
                  12 / 72.0, 12.24 / 72, 12 / 72.0},
        SheetCase{"FolioLandscape", "FolioLaser", "Folio", TOrientation::poLandScape, false, 13, 8.5, 12 / 72.0,
                  12.24 / 72, 12 / 72.0, 12.24 / 72},
        SheetCase{"EpsonB6Portrait", "PhotoInkjet", "B6", TOrientation::poPortrait, false, 362 / 72.0, 512 / 72.0,
                  8.5 / 72, 8.5 / 72, 8.5 / 72, 14 / 72.0},
        SheetCase{"EpsonB6Landscape", "PhotoInkjet", "B6", TOrientation::poLandScape, false, 512 / 72.0, 362 / 72.0,
                  14 / 72.0, 8.5 / 72, 8.5 / 72, 8.5 / 72},
        SheetCase{"FractionalA4", "PhotoInkjet", "A4", TOrientation::poPortrait, false, 595.28 / 72, 841.89 / 72,
                  8.5 / 72, 8.5 / 72, 8.5 / 72, 8.5 / 72}),
    [](const ::testing::TestParamInfo<SheetCase> &info) { return std::string(info.param.name); });

// An envelope the driver lists under a keyword of its own is found by its sheet, and the job
// asks for it by that keyword.
TEST_F(PrinterDeviceTest, AnEnvelopeUnderTheDriversOwnKeywordIsFoundByItsSheet)
{
    // Takes over from the fixture's server for this test only. It is declared before the device,
    // so the device is gone before the choice of server is undone.
    const UseCupsServer papers(CupsServer::Papers);
    PrinterDevice device;
    ASSERT_TRUE(device.SelectPrinterByName("PhotoInkjet"));
    EXPECT_EQ(device.PaperNames(), QStringList({"A4 210 x 297 mm", "Letter 8 1/2 x 11 in", "B6 128 x 182 mm",
                                                "Envelope C5 162 x 229 mm", "Envelope DL 110 x 220 mm",
                                                "Envelope B6 125 x 176 mm"}));
    // The laser's Letter, kept by its keyword under the inkjet's own name for it.
    EXPECT_EQ(CurrentPaper(device), "Letter 8 1/2 x 11 in");
    // Code 28 is the C5 envelope, 162 x 229 mm. The match cannot rest on a standard keyword, since
    // the driver calls this paper EnvC5Epson.
    ASSERT_TRUE(device.SelectPaperSize(28));
    EXPECT_EQ(CurrentPaper(device), "Envelope C5 162 x 229 mm");
    EXPECT_TRUE(device.JobOptions().contains(std::pair<QByteArray, QByteArray>("media", "EnvC5Epson")));
    // Its B6 envelope is fed short edge first: the same sheet turned.
    ASSERT_TRUE(device.SelectPaperSize(35));
    EXPECT_EQ(CurrentPaper(device), "Envelope B6 125 x 176 mm");
    // No Windows paper is Epson's B6 sheet, JIS B6 (code 88) least of all.
    EXPECT_FALSE(device.PaperSizeSupported(88));
    // A near size is not enough: the #10 envelope measures about 105 x 241 mm, and the closest
    // paper listed is DL at 110 x 220 mm.
    EXPECT_FALSE(device.PaperSizeSupported(20));
}

// A queue whose driver description cannot be fetched: the device offers the papers of its
// server's media database, by their paper and sides, on their own sheets and strips, the
// queue's default first chosen, and a job asks for each by its PWG name.
TEST_F(PrinterDeviceTest, AQueueWithoutADriverDescriptionOffersTheMediaDatabasesSheets)
{
    server_.reset();
    // This test changes what the server hands out, so it starts a server of its own instead of
    // altering the shared one.
    OwnCupsServer own(CupsServer::Papers);
    ASSERT_TRUE(own.Started());
    // Must come before the device is created, so that the device never gets to see the
    // description.
    ASSERT_TRUE(own.WithholdDriverDescription("FolioLaser"));
    const UseCupsServer server(own.Socket());

    PrinterDevice device;
    ASSERT_TRUE(device.SelectPrinterByName("FolioLaser"));
    EXPECT_EQ(device.PaperNames(), QStringList({"DL (110 x 220 mm)", "A4 (210 x 297 mm)", "Letter (8.5 x 11 in)",
                                                "Foolscap (8.5 x 13 in)", "Legal (8.5 x 14 in)"}));
    EXPECT_EQ(CurrentPaper(device), "Letter (8.5 x 11 in)");
    // The media database supplies papers only; without the driver description there are no slots
    // to offer.
    EXPECT_TRUE(device.BinNames().isEmpty());

    ASSERT_TRUE(device.SelectPaperByName("Foolscap"));
    device.SetOrientation(TOrientation::poLandScape);
    EXPECT_NEAR(device.PaperWidthInches(), 13, 1e-9);
    EXPECT_NEAR(device.PaperHeightInches(), 8.5, 1e-9);
    // The portrait sheet's strips, 4.32 mm left and right and 4.23 mm top and bottom, turned.
    EXPECT_NEAR(device.UnprintableLeft(), 4.23 / 25.4, 1e-9);
    EXPECT_NEAR(device.UnprintableTop(), 4.32 / 25.4, 1e-9);
    EXPECT_NEAR(device.UnprintableRight(), 4.23 / 25.4, 1e-9);
    EXPECT_NEAR(device.UnprintableBottom(), 4.32 / 25.4, 1e-9);
    EXPECT_TRUE(device.JobOptions().contains(std::pair<QByteArray, QByteArray>("media", "na_foolscap_8.5x13in")));

    // The code is matched to a sheet here too, but the job then carries the PWG name, where a
    // queue with a driver description would get the driver's keyword.
    ASSERT_TRUE(device.SelectPaperSize(27));
    EXPECT_EQ(CurrentPaper(device), "DL (110 x 220 mm)");
    EXPECT_TRUE(device.JobOptions().contains(std::pair<QByteArray, QByteArray>("media", "iso_dl_110x220mm")));
    EXPECT_FALSE(device.PaperSizeSupported(20));
}

// Setting poDefault changes only the recorded request. The sheet stays turned, with
// DeviceOrientation still 1, until portrait is asked for explicitly.
TEST_F(PrinterDeviceTest, DefaultOrientationLeavesTheDeviceAsItIs)
{
    PrinterDevice device;
    device.SetOrientation(TOrientation::poLandScape);
    EXPECT_EQ(device.DeviceOrientation(), 1);
    device.SetOrientation(TOrientation::poDefault);
    EXPECT_EQ(device.Orientation(), TOrientation::poDefault);
    EXPECT_EQ(device.DeviceOrientation(), 1);
    device.SetOrientation(TOrientation::poPortrait);
    EXPECT_EQ(device.DeviceOrientation(), 0);
}

// Every change goes through one object and is read through the other, which is const and is never
// told about it. Equal Printer() pointers show that the two use the same underlying printer and
// not synchronized copies.
TEST_F(PrinterDeviceTest, EveryComponentAliveSharesOneDevice)
{
    {
        PrinterDevice printer;
        const PrinterDevice preview;
        printer.SelectPrinterByName("PlainOffice");
        printer.SelectPaperByName("Letter");
        printer.SelectBinByName("Lower");
        printer.SetOrientation(TOrientation::poLandScape);
        EXPECT_EQ(preview.PrinterDeviceName(), "PlainOffice");
        EXPECT_EQ(CurrentPaper(preview), "US Letter");
        EXPECT_EQ(CurrentBin(preview), "Lower Tray");
        EXPECT_EQ(preview.DeviceOrientation(), 1);
        EXPECT_EQ(preview.Printer(), printer.Printer());
    }
    // Both earlier objects ended with the block, so this one starts again from the default printer
    // in portrait. A device still alive at this point would have passed on its choices.
    const PrinterDevice later;
    EXPECT_EQ(later.PrinterDeviceName(), "EnvelopeWriter");
    EXPECT_EQ(later.DeviceOrientation(), 0);
}

TEST_F(PrinterDeviceTest, AnotherPrinterKeepsAPaperItListsAndTheOrientationAndTakesItsOwnSlot)
{
    PrinterDevice device;
    // Both printers list A4, so it survives the change. The slot does not carry over: "Manual
    // Feed" gives way to the new printer's default, "Upper Tray".
    device.SelectPaperByName("A4");
    device.SelectBinByName("Manual");
    device.SetOrientation(TOrientation::poLandScape);
    ASSERT_TRUE(device.SelectPrinterByName("PlainOffice"));
    EXPECT_EQ(CurrentPaper(device), "A4");
    EXPECT_EQ(CurrentBin(device), "Upper Tray");
    EXPECT_EQ(device.DeviceOrientation(), 1);

    ASSERT_TRUE(device.SelectPrinterByName("EnvelopeWriter"));
    // PlainOffice does not list the #10 envelope, so this paper cannot be kept and the printer's
    // default, A4, takes its place.
    device.SelectPaperSize(20);
    ASSERT_TRUE(device.SelectPrinterByName("PlainOffice"));
    EXPECT_EQ(CurrentPaper(device), "A4");
}

TEST_F(PrinterDeviceTest, ApplyingDeviceChangesKeepsTheChoicesThatStillExist)
{
    PrinterDevice device;
    // Each choice differs from its default (EnvelopeWriter, A4, Upper Tray, portrait), so a value
    // that fell back to the default when the changes are applied would be noticed.
    device.SelectPrinterByName("PlainOffice");
    device.SelectPaperByName("Letter");
    device.SelectBinByName("Lower");
    device.SetOrientation(TOrientation::poLandScape);
    device.ApplyDeviceChanges();
    EXPECT_EQ(device.PrinterDeviceName(), "PlainOffice");
    EXPECT_EQ(CurrentPaper(device), "US Letter");
    EXPECT_EQ(CurrentBin(device), "Lower Tray");
    EXPECT_EQ(device.DeviceOrientation(), 1);
}

TEST_F(PrinterDeviceTest, OffersOfAnotherPrinterNameItsPapersSlotsAndDefaults)
{
    // Asked of the class with no device in existence, so looking at another printer's offer needs
    // no selection. The default paper is at index 1, A4, and not the first in the list. An unknown
    // printer gives an empty list of papers.
    const PrinterDevice::Offer office = PrinterDevice::OfferOf("PlainOffice");
    EXPECT_EQ(office.paperNames, QStringList({"US Letter", "A4"}));
    EXPECT_EQ(office.defaultPaperIndex, 1);
    EXPECT_EQ(office.binNames, QStringList({"Upper Tray", "Lower Tray"}));
    EXPECT_EQ(office.defaultBinIndex, 0);
    EXPECT_TRUE(PrinterDevice::OfferOf("NoSuchPrinter").paperNames.isEmpty());
}

// The state shared by every way of having no printer: indexes are -1, the printer is null,
// measures are 0 and selections are refused. The setup dialog must return false at once, since an
// open modal dialog would hang the test. SetOrientation is accepted but leaves the device at 0.
void ExpectNoPrinter(PrinterDevice &device)
{
    EXPECT_TRUE(device.PrinterNames().isEmpty());
    EXPECT_EQ(device.PrinterIndex(), -1);
    EXPECT_EQ(device.CurrentPaperIndex(), -1);
    EXPECT_EQ(device.CurrentBinIndex(), -1);
    EXPECT_EQ(device.Printer(), nullptr);
    EXPECT_FALSE(device.PaperSizeSupported(20));
    EXPECT_FALSE(device.SelectPaperSize(20));
    EXPECT_FALSE(device.SelectPrinterByName("EnvelopeWriter"));
    EXPECT_FALSE(device.ShowPrinterSetupDialog());
    device.SetOrientation(TOrientation::poLandScape);
    EXPECT_EQ(device.DeviceOrientation(), 0);
    EXPECT_EQ(device.PaperWidthInches(), 0.0);
    EXPECT_EQ(device.UnprintableLeft(), 0.0);
}

TEST_F(PrinterDeviceTest, WithoutPrintersTheDeviceOffersNothing)
{
    const UseCupsServer empty(CupsServer::Empty);
    PrinterDevice device;
    ExpectNoPrinter(device);
}

TEST_F(PrinterDeviceTest, AServerThatNeverAnswersLooksLikeNoPrinters)
{
    // Accepts connections at the socket level but never reads or replies, so a client gets through
    // and then waits. The test can finish only if the device gives up waiting by itself.
    QLocalServer silent;
    ASSERT_TRUE(silent.listen(DataPath("silent.sock")));
    const UseCupsServer server(silent.fullServerName());
    PrinterDevice device;
    ExpectNoPrinter(device);
}

// Prints one word an inch inside the printable area's top-left corner and reads the job
// back from the queue's PDF.
TEST(PrinterDeviceJob, TheJobGoesOutOnTheChosenPaperTurnedAndFromTheChosenSlot)
{
    // A private server, so that the only job and the only PDF belong to this test. The order of
    // these declarations also matters: the device is destroyed first, then the choice of server,
    // then the server itself.
    OwnCupsServer own;
    ASSERT_TRUE(own.Started());
    const UseCupsServer server(own.Socket());
    PrinterDevice device;
    ASSERT_TRUE(device.SelectPrinterByName("PlainOffice"));
    ASSERT_TRUE(device.SelectPaperByName("A4"));
    ASSERT_TRUE(device.SelectBinByName("Lower Tray"));
    device.SetOrientation(TOrientation::poLandScape);

    QPrinter *printer = device.Printer();
    ASSERT_NE(printer, nullptr);
    QPainter painter;
    ASSERT_TRUE(painter.begin(printer));
    const double dpi = printer->resolution();
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSize(12);
    painter.setFont(font);
    // Painter coordinates are printer dots counted from the sheet's corner, so the unprintable
    // strip has to be added. In landscape the left strip is 0.5 inch, which puts the word 1.5
    // inches, or 108 points, from that edge.
    painter.drawText(QPointF((device.UnprintableLeft() + 1) * dpi, (device.UnprintableTop() + 1) * dpi),
                     QStringLiteral("Corner"));
    // Ending the painter is what hands the job to the queue, so it must come before the wait
    // below.
    painter.end();

    const int job = WaitForCompletedJob("PlainOffice");
    ASSERT_GT(job, 0);
    // The job carries the slot's keyword, "Lower", and not the name shown to the user, "Lower
    // Tray".
    EXPECT_EQ(JobOption(job, "InputSlot"), "Lower");

    const QList<PdfPage> pages = ReadPdfText(own.OutputOf("PlainOffice"));
    ASSERT_EQ(pages.size(), 1);
    // The PDF page stays portrait; only its content is turned. That is why the checks below look
    // for a word running up the sheet.
    EXPECT_EQ(pages.first().size, QSizeF(595, 842));
    ASSERT_EQ(pages.first().words.size(), 1);
    // The landscape page's printable corner is the portrait sheet's bottom-left one (its
    // left margin 18 points, its bottom margin 36); the word runs up the sheet from there.
    const QRectF word = pages.first().words.first().box;
    // Measured from the top of the page, the word starts at 842 - 36 - 72 = 734 points. Its
    // baseline is the vertical line at 18 + 72 = 90 points, so the box must reach to both sides of
    // it.
    EXPECT_NEAR(word.bottom(), 842 - 36 - 72, 1.0);
    EXPECT_LT(word.left(), 18 + 72);
    EXPECT_GT(word.right(), 18 + 72);
    // A word of six letters is wider than it is tall, so a box taller than wide proves that the
    // text was turned.
    EXPECT_GT(word.height(), word.width());
}

}  // namespace
