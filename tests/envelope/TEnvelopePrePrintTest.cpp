/*
 * Tests the dialog shown before printing, which tells the user what printer, paper, tray,
 * orientation, feed method and calibration the job will use. The fixture starts a CUPS server with
 * test printers, builds a PrinterDevice on it and gives the dialog a pointer to that device, so
 * changes made through the dialog can be read from the device and the other way round. Tests set
 * up the device or SW.ini, open the dialog, and compare its labels; some then go through the
 * nested feed method or Printer Setup dialog and check that the labels follow. Values changed
 * after opening need a call to ShowPrintSetup before the labels are read.
 */
#include "envelope/FeedDiagram.h"
#include "envelope/PrinterCalibration.h"
#include "envelope/EnvelopeSizes.h"
#include "envelope/TEnvelopePrePrint.h"
#include "platform/system/IniFile.h"
#include "platform/widgets/WhatsThis.h"
#include "report/PrinterDevice.h"

#include "CupsServers.h"
#include "LayoutCheck.h"
#include "ModalDriver.h"
#include "StampwellTest.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <optional>

namespace {

class EnvelopePrePrintTest : public StampwellTest {
protected:
    void SetUp() override
    {
        StampwellTest::SetUp();
        REQUIRE_CUPS_SERVERS();
        // The server must be running before the device is made, so that the device finds the
        // test's printers. The device then starts on #10 paper in landscape, which suits the
        // default envelope and feed method.
        server_.emplace(CupsServer::Printers);
        device_.emplace();
        ASSERT_TRUE(device_->SelectPaperSize(20));
        device_->SetOrientation(TOrientation::poLandScape);
    }

    void TearDown() override
    {
        // Torn down in the reverse order of SetUp: the dialog points at the device, and the device
        // works against the server.
        dialog_.reset();
        device_.reset();
        server_.reset();
        StampwellTest::TearDown();
    }

    // The size code picks the envelope alone; the paper stays whatever the device has, so a test
    // can make the two differ.
    void Open(int paperSizeCode = 20, const FeedMethod &feed = FeedMethod())
    {
        // emplace destroys a dialog that is still open, then builds a fresh one. Everything it
        // shows is filled in before show().
        dialog_.emplace();
        // The dialog gets the address of the fixture's device, which therefore has to outlive it.
        dialog_->PrintEngine = &*device_;
        dialog_->Envelope = CatalogueEnvelope(paperSizeCode);
        dialog_->FeedMethod = feed;
        dialog_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&*dialog_));
    }

    void Click(const char *name)
    {
        auto *button = dialog_->findChild<QPushButton *>(name);
        ASSERT_NE(button, nullptr) << name;
        QTest::mouseClick(button, Qt::LeftButton);
    }

    QImage Diagram() const { return dialog_->Page->pixmap().toImage().convertToFormat(QImage::Format_RGB32); }

    // Declared in the order they depend on each other, so that destruction as members also runs
    // from dialog to server.
    std::optional<UseCupsServer> server_;
    std::optional<PrinterDevice> device_;
    std::optional<TEnvelopePrePrint> dialog_;
};

TEST_F(EnvelopePrePrintTest, ShowsThePrinterPaperSourceAndOrientationTheJobWillUse)
{
    // With nothing chosen beyond SetUp, the labels show the device's own state, including the tray
    // it starts with.
    Open();
    EXPECT_EQ(dialog_->PrinterLabel->text(), "EnvelopeWriter");
    EXPECT_EQ(dialog_->PaperLabel->text(), "Envelope #10");
    EXPECT_EQ(dialog_->BinLabel->text(), "Tray 1");
    EXPECT_EQ(dialog_->OrientationLabel->text(), "Landscape");
    EXPECT_FALSE(dialog_->PageSizeWarning->isVisible());
    EXPECT_EQ(dialog_->DoNotShowSetupWhenPrinting->text(), "Do not show this screen before printing or previewing");
}

struct WarningCase {
    const char *name;
    const char *paper;
    TOrientation orientation;
    int envelopeCode;
    bool warned;
    const char *line = "";  // what the printer will get, when warned
};

void PrintTo(const WarningCase &c, std::ostream *out)
{
    *out << c.name;
}

class PageSizeWarning : public EnvelopePrePrintTest, public ::testing::WithParamInterface<WarningCase> {};

// Sides compared in truncated hundredths of an inch, the sheet's width always against the
// envelope's long side; more than a whole inch apart in either warns.
TEST_P(PageSizeWarning, ShowsWhenTheSheetIsMoreThanAnInchOffTheEnvelope)
{
    const WarningCase &c = GetParam();
    // Paper and orientation are set before the dialog opens, because the warning is worked out
    // from the device as the dialog is shown.
    ASSERT_TRUE(device_->SelectPaperByName(c.paper));
    device_->SetOrientation(c.orientation);
    Open(c.envelopeCode);
    EXPECT_EQ(dialog_->PageSizeWarning->isVisible(), c.warned);
    // Looks at the first character: cases that leave the default "" check just whether the warning
    // is visible, not its wording.
    if (*c.line) {
        EXPECT_EQ(dialog_->PageSizeWarning->text(), c.line);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Sheets, PageSizeWarning,
    ::testing::Values(WarningCase{"EnvelopePaperTurned", "Envelope #10", TOrientation::poLandScape, 20, false},
                      WarningCase{"LetterTurnedIsOneAndAHalfWider", "US Letter", TOrientation::poLandScape, 20, true,
                                  "The printer will get US Letter, 11 × 8.5 in, landscape; the 9.5 × 4.13 in envelope "
                                  "is placed on it as the feed method says."},
                      WarningCase{"EnvelopePaperUpright", "Envelope #10", TOrientation::poPortrait, 20, true,
                                  "WARNING: The printer will get Envelope #10, 4.13 × 9.5 in, portrait, too small for "
                                  "the 9.5 × 4.13 in envelope: the design is cut off at the right.\n"
                                  "Use Printer Setup to correct this."},
                      WarningCase{"ExactlyAnInchIsNoWarning", "Envelope Monarch", TOrientation::poLandScape, 38, false},
                      WarningCase{"JustOverAnInchWarns", "Envelope Monarch", TOrientation::poLandScape, 31, true},
                      WarningCase{"AnUnknownEnvelopeWarns", "Envelope #10", TOrientation::poLandScape, 24, true,
                                  "The printer will get Envelope #10, 9.5 × 4.13 in, landscape; this envelope is placed "
                                  "on it as the feed method says."},
                      WarningCase{"UprightSheetTallerThanTheEnvelope", "US Letter", TOrientation::poPortrait, 37, true,
                                  "The printer will get US Letter, 8.5 × 11 in, portrait; the 7.5 × 3.88 in envelope "
                                  "is placed on it as the feed method says."}),
    [](const auto &info) { return std::string(info.param.name); });

struct DescriptionCase {
    const char *name;
    FeedMethod feed;
    const char *description;
};

void PrintTo(const DescriptionCase &c, std::ostream *out)
{
    *out << c.name;
}

class FeedDescription : public EnvelopePrePrintTest, public ::testing::WithParamInterface<DescriptionCase> {};

TEST_P(FeedDescription, DescribesTheFeedMethodBesideItsDiagram)
{
    const DescriptionCase &c = GetParam();
    Open(20, c.feed);
    EXPECT_EQ(dialog_->PaperFeedDesc->text(), c.description);
    // The expected picture is drawn from the same four values, so this checks that the dialog
    // passes them on unchanged, even those out of range.
    EXPECT_EQ(Diagram(), DrawFeedDiagram(c.feed.Orientation, c.feed.Facing, c.feed.Position, c.feed.ClockWiseRotation)
                             .convertToFormat(QImage::Format_RGB32));
}

// The clockwise line appears in portrait too, although the feed dialog hides its box there. With
// {5, 3, 7} the orientation and position lines are dropped, while a facing of 3 still reads as
// down.
INSTANTIATE_TEST_SUITE_P(
    Feeds, FeedDescription,
    ::testing::Values(DescriptionCase{"Defaults", FeedMethod(), "Position: Center\nOrientation : Landscape\nFacing Down"},
                      DescriptionCase{"ClockwiseShowsEvenInPortrait", {0, 0, 0, true},
                                      "Position: Left\nOrientation : Portrait\nClockwise Rotation\nFacing Up"},
                      DescriptionCase{"RightLandscapeUp", {1, 0, 1, false}, "Position: Right\nOrientation : Landscape\nFacing Up"},
                      DescriptionCase{"ValuesOutOfRangeLeaveTheirLinesOut", {5, 3, 7, false}, "Facing Down"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(EnvelopePrePrintTest, TheFeedMethodButtonChangesTheFeedAndTheDevicesOrientationAndRefreshesAll)
{
    Open();
    // The handler is armed first, since the click on the button does not return until the nested
    // dialog closes. It leaves the position alone, so the 2 expected below is the value the feed
    // dialog was given.
    WhenModalShows([](QWidget *feed) {
        QTest::mouseClick(feed->findChild<QPushButton *>("RotNone"), Qt::LeftButton);
        QTest::mouseClick(feed->findChild<QPushButton *>("FaceUp"), Qt::LeftButton);
        QTest::mouseClick(feed->findChild<QPushButton *>("OKButton"), Qt::LeftButton);
    });
    Click("ChangeFeedMethodButton");
    EXPECT_EQ(dialog_->FeedMethod, (FeedMethod{0, 0, 2, false}));
    // Accepting the feed method also turns the device, and the orientation and warning labels are
    // read from that new state.
    EXPECT_EQ(device_->DeviceOrientation(), 0);
    EXPECT_EQ(dialog_->OrientationLabel->text(), "Portrait");
    EXPECT_TRUE(dialog_->PageSizeWarning->isVisible()) << "the #10 paper upright is narrower than the envelope";
    EXPECT_EQ(dialog_->PaperFeedDesc->text(), "Position: Center\nOrientation : Portrait\nFacing Up");
    EXPECT_EQ(Diagram(), DrawFeedDiagram(0, 0, 2, false).convertToFormat(QImage::Format_RGB32));
}

// A tall custom envelope on its own paper turned landscape, as Printer Setup may leave it:
// the line says the bottom is cut off; a feed method chosen then turns the sheet upright,
// which holds the envelope, whatever orientation the feed method names.
TEST_F(EnvelopePrePrintTest, ATallEnvelopeOnItsOwnPaperIsToldCutThenTurnedToHoldIt)
{
    const EnvelopeSize tall = CustomEnvelope(5, 7);
    ASSERT_TRUE(device_->SelectCustomPaperSize(QSizeF(5, 7)));
    device_->SetOrientation(TOrientation::poLandScape);
    Open();
    // Open puts in a catalogue envelope, so the custom one is set afterwards and ShowPrintSetup
    // brings the labels up to date.
    dialog_->Envelope = tall;
    dialog_->ShowPrintSetup();
    EXPECT_TRUE(dialog_->PageSizeWarning->isVisible());
    // Turned to landscape the sheet is 7 wide and 5 high. The envelope's 5 inches fit across, but
    // its 7 inches of height are 2 too many, so the cut is at the bottom.
    EXPECT_EQ(dialog_->PageSizeWarning->text(),
              "WARNING: The printer will get Custom 5 × 7 in, 7 × 5 in, landscape, too small for the 5 × 7 in "
              "envelope: the design is cut off at the bottom.\nUse Printer Setup to correct this.");

    WhenModalShows([](QWidget *feed) {
        QTest::mouseClick(feed->findChild<QPushButton *>("RotRight"), Qt::LeftButton);
        QTest::mouseClick(feed->findChild<QPushButton *>("OKButton"), Qt::LeftButton);
    });
    Click("ChangeFeedMethodButton");
    // The feed method keeps the landscape the user chose while the device goes to portrait: the
    // two may differ, and the label shows the device's.
    EXPECT_EQ(dialog_->FeedMethod.Orientation, 1);
    EXPECT_EQ(device_->DeviceOrientation(), 0);
    EXPECT_EQ(dialog_->OrientationLabel->text(), "Portrait");
    EXPECT_FALSE(dialog_->PageSizeWarning->isVisible());
}

TEST_F(EnvelopePrePrintTest, CancellingTheFeedMethodDialogChangesNothing)
{
    Open();
    WhenModalShows([](QWidget *feed) {
        // A different orientation is chosen before cancelling, so there is a change to throw away.
        QTest::mouseClick(feed->findChild<QPushButton *>("RotNone"), Qt::LeftButton);
        QTest::mouseClick(feed->findChild<QPushButton *>("Cancelbutton"), Qt::LeftButton);
    });
    Click("ChangeFeedMethodButton");
    EXPECT_EQ(dialog_->FeedMethod, FeedMethod());
    EXPECT_EQ(device_->DeviceOrientation(), 1);
}

// Every text is whole and keeps clear of the edges of its panel, and the note on the page
// keeps clear of the coloured box it sits in, whether it tells the page or warns.
TEST_F(EnvelopePrePrintTest, TextsKeepAMarginFromTheirFrames)
{
    // Counts the dialogs that showed the warning. If none did, the margins inside the coloured box
    // would go unchecked and the test would pass without having looked at them.
    int warned = 0;
    for (const int code : {20, 30, 36}) {
        Open(code);
        warned += dialog_->PageSizeWarning->isVisible() ? 1 : 0;
        EXPECT_EQ(CrampedTexts(*dialog_, 4), QStringList()) << code;
        dialog_.reset();
    }
    EXPECT_GT(warned, 0);
}

TEST_F(EnvelopePrePrintTest, PrinterSetupActsOnTheSharedDeviceAtOnceEvenWhenTheDialogIsCancelled)
{
    Open();
    WhenModalShows([](QWidget *setup) {
        auto *printers = setup->findChild<QComboBox *>("PrinterName");
        // findText gives -1 for a name that is not listed, which clears the combo box; the printer
        // label checked below would then be wrong.
        printers->setCurrentIndex(printers->findText("PlainOffice"));
        setup->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
    });
    Click("PrinterSetup");
    EXPECT_EQ(dialog_->PrinterLabel->text(), "PlainOffice");
    EXPECT_TRUE(dialog_->PageSizeWarning->isVisible()) << "the office printer has no #10 paper";
    // Cancel comes after Printer Setup was already accepted, so it ends this dialog without
    // undoing the printer choice.
    Click("Cancelbutton");
    EXPECT_EQ(dialog_->result(), QDialog::Rejected);
    // A newly made device reports the new printer as well, so the choice is not held in the
    // fixture's object alone.
    EXPECT_EQ(PrinterDevice().PrinterDeviceName(), "PlainOffice");
}

struct CalibrationLineCase {
    const char *name;
    PrinterCalibration stored;  // for EnvelopeWriter's Tray 1 and the #10 envelope
    int paperSizeCode;
    const char *line;
};

void PrintTo(const CalibrationLineCase &c, std::ostream *out)
{
    *out << c.name;
}

class CalibrationLine : public EnvelopePrePrintTest, public ::testing::WithParamInterface<CalibrationLineCase> {};

TEST_P(CalibrationLine, SaysTheShiftOfThePrinterTrayAndSize)
{
    const CalibrationLineCase &c = GetParam();
    IniFile settings(DataPath("SW.ini"));
    // The key has to name what the dialog will look up: the printer and tray the device starts
    // with, and the size of the #10 envelope.
    StoreCalibration(settings, {"EnvelopeWriter", "Tray 1", "Env10"}, c.stored);
    Open(c.paperSizeCode);
    // The file name is set once the dialog is open, so the calibration is looked up again by
    // ShowPrintSetup.
    dialog_->SettingsFileName = settings.FileName();
    dialog_->ShowPrintSetup();
    EXPECT_EQ(dialog_->CalibrationLabel->text(), c.line);
}

// The sign becomes a word and the number loses it: -2 reads "2.0 mm left", -0.3 reads "0.3 mm up".
// A zero beside a nonzero value counts as positive and is shown as "0.0 mm down"; both at zero
// read "none". AnotherSize finds nothing because the shift is stored for the #10 size while the
// envelope has code 27.
INSTANTIATE_TEST_SUITE_P(
    PrePrint, CalibrationLine,
    ::testing::Values(
        CalibrationLineCase{"RightAndDown", {1.5, 0.8}, 20, "Calibration for this printer, tray and size: 1.5 mm right, 0.8 mm down"},
        CalibrationLineCase{"LeftAndUp", {-2, -0.3}, 20, "Calibration for this printer, tray and size: 2.0 mm left, 0.3 mm up"},
        CalibrationLineCase{"OnlyAcross", {0.1, 0}, 20, "Calibration for this printer, tray and size: 0.1 mm right, 0.0 mm down"},
        CalibrationLineCase{"Reset", {}, 20, "Calibration for this printer, tray and size: none"},
        CalibrationLineCase{"AnotherSize", {1.5, 0.8}, 27, "Calibration for this printer, tray and size: none"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(EnvelopePrePrintTest, TheCalibrationLineFollowsTheTrayChosenInPrinterSetup)
{
    IniFile settings(DataPath("SW.ini"));
    // Stored for a tray that is not the current one, so the line first says "none" and can change
    // just because the tray does.
    StoreCalibration(settings, {"EnvelopeWriter", "Envelope Feeder", "Env10"}, {-1.5, 0.8});
    Open();
    dialog_->SettingsFileName = settings.FileName();
    dialog_->ShowPrintSetup();
    EXPECT_EQ(dialog_->CalibrationLabel->text(), "Calibration for this printer, tray and size: none");
    WhenModalShows([](QWidget *setup) {
        auto *sources = setup->findChild<QComboBox *>("PaperSource");
        // No further call to ShowPrintSetup is made after this, so accepting Printer Setup must
        // itself refresh both the tray and the calibration line.
        sources->setCurrentIndex(sources->findText("Envelope Feeder"));
        setup->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
    });
    Click("PrinterSetup");
    EXPECT_EQ(dialog_->BinLabel->text(), "Envelope Feeder");
    EXPECT_EQ(dialog_->CalibrationLabel->text(), "Calibration for this printer, tray and size: 1.5 mm left, 0.8 mm down");
}

TEST_F(EnvelopePrePrintTest, EveryControlExplainsItselfInTheWhatsThisPopup)
{
    Open();
    // Compared exactly, including the space that ends the check box's text.
    const std::pair<const char *, const char *> texts[] = {
        {"OkButton", "Click to continue with print or preview, or to save setup changes."},
        {"Cancelbutton", "Click to cancel changes and exit"},
        {"PrinterSetup", "Click here to change the printer setup"},
        {"ChangeFeedMethodButton", "Click here to change the paper feed method description"},
        {"DoNotShowSetupWhenPrinting",
         "Check here if you do NOT want to show this dialog before printing or previewing an envelope. "},
        {"Helpbutton", "Click to bring up the help for the program"},
    };
    for (const auto &[name, text] : texts) {
        auto *control = dialog_->findChild<QWidget *>(name);
        // Checked before use, so a renamed control ends the test with its name in the message
        // instead of a null pointer being passed on.
        ASSERT_NE(control, nullptr) << name;
        EXPECT_EQ(WhatsThisText(control), text) << name;
    }
}

}  // namespace
