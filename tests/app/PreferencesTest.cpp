/*
 * Checks how the main window takes its preferences from SW.ini at start-up and writes them back,
 * and how it opens the website address kept there. A test that needs particular settings writes
 * the file first and then calls Start, because the window takes its values while it starts. The
 * results are compared in places that can differ from each other: the preferences in memory, the
 * print engine's current choice, the panel's metrics and the bytes on disk. Message boxes are
 * modal and would hold up the test, so a timer-driven answerer, created before the action, closes
 * them and keeps their texts.
 */
#include "app/Settings.h"
#include "app/TMainForm.h"
#include "platform/system/IniFile.h"
#include "platform/system/ScreenMetrics.h"
#include "report/TReportPrinter.h"
#include "surface/TSEnvelopePanel.h"

#include "CupsServers.h"
#include "FileBytes.h"
#include "SmallTmpfs.h"
#include "StampwellTest.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QTemporaryDir>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <QUrl>
#include <optional>

namespace {

// Answers every message box that comes up, remembering what each said.
class MessageBoxAnswerer {
public:
    MessageBoxAnswerer()
    {
        // A modal box runs its own event loop, in which this timer goes on firing. That is how a
        // box gets answered while the call that opened it is still waiting.
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this]() {
            // With no modal window the cast gives null and the tick does nothing. A modal dialog
            // of another kind is left open as well, since only message boxes are accepted here.
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                texts_ << box->text();
                box->accept();
            }
        });
        timer_.start();
    }
    QStringList Texts() const { return texts_; }

private:
    // The timer goes with the object, so polling ends when the answerer leaves its scope; a box
    // that came up afterwards would stay open.
    QTimer timer_;
    QStringList texts_;
};

// SetUp chooses the print server but creates no window, which leaves each test free to write
// SW.ini or to change the environment before it calls Start.
class PreferencesTest : public StampwellTest {
protected:
    void SetUp() override
    {
        StampwellTest::SetUp();
        REQUIRE_CUPS_SERVERS();
        server_.emplace(CupsServer::Printers);
    }

    void TearDown() override
    {
        // The window goes first, while the server chosen for it is still in force. Deleting a null
        // form_ is harmless, so a test that never reached Start also ends here in order.
        delete form_;
        server_.reset();
        StampwellTest::TearDown();
    }

    void StartWithServer(CupsServer server)
    {
        // The old choice of server is undone before the new one is made, so the two never overlap.
        server_.reset();
        server_.emplace(server);
        Start();
    }

    // Overwrites form_ without deleting what it held, so a test that starts a second window must
    // delete the first itself. A failed ASSERT in here leaves only this helper; the calling test
    // runs on.
    void Start()
    {
        form_ = new TMainForm;
        form_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form_));
        Settle();
        ASSERT_TRUE(form_->StartupDone());
    }

    QString SettingsPath() const { return DataPath("SW.ini"); }

    void WriteSettingsFile(const QByteArray &bytes) const { WriteFileBytes(SettingsPath(), bytes); }

    QByteArray SettingsBytes() const { return FileBytes(SettingsPath()); }

    // Opens the file anew on each call, so it tells what is on disk now and not what the window
    // holds. The default text makes an absent key distinguishable from a stored value.
    QString Stored(const char *section, const char *key) const
    {
        return IniFile(SettingsPath()).ReadString(section, key, "<missing>");
    }

    // What the user does to make the program save its preferences.
    void ToggleShowHints() { form_->Action("mnuShowHint")->trigger(); }

    TReportPrinter &Engine() const { return *form_->PrintEngine; }
    // An index outside the list gives an empty name through value(), so a missing selection shows
    // up as a failed comparison.
    QString EnginePaper() const { return Engine().PaperNames().value(Engine().CurrentPaperIndex()); }
    QString EngineBin() const { return Engine().BinNames().value(Engine().CurrentBinIndex()); }

    std::optional<UseCupsServer> server_;
    // Owned by the fixture and deleted in TearDown. A test that deletes it earlier has to set it
    // to null or to a new window.
    TMainForm *form_ = nullptr;
};

TEST_F(PreferencesTest, WithNoSettingsFileBothAddressFontsAreArialTenPointBlack)
{
    Start();
    // One field of each font is changed beforehand, so the expected values can only come from
    // LoadFontPreferences putting the defaults back, not from what the window had at the start.
    form_->AddressFont.Name = "Times";
    form_->ReturnFont.Size = 30;
    form_->LoadFontPreferences();
    for (const FontPreference &font : {form_->AddressFont, form_->ReturnFont}) {
        EXPECT_EQ(font.Name, "Arial");
        EXPECT_EQ(font.Size, 10);
        EXPECT_EQ(font.Color, clBlack);
        EXPECT_FALSE(font.Bold || font.Italic || font.Underline);
    }
}

TEST_F(PreferencesTest, FontsAreSavedKeyByKeyAndReadBack)
{
    Start();
    // The two fonts differ in each field and have opposite styles, so a mix-up between the
    // sections or between the style keys would show. The colour is stored as a decimal number with
    // blue in the high byte: 255 * 65536 = 16711680.
    form_->AddressFont = {"Liberation Serif", 14, true, false, true, RgbColor(0, 0, 255)};
    form_->ReturnFont = {"DejaVu Sans", 8, false, true, false, clBlack};
    form_->SaveFontPreferences();
    EXPECT_TRUE(SettingsBytes().contains("[AddressFont]\nName=Liberation Serif\nSize=14\nColor=16711680\n"
                                         "Bold=1\nItalic=0\nUnderline=1\n"));

    const FontPreference address = form_->AddressFont;
    const FontPreference back = form_->ReturnFont;
    // Both fonts are emptied before loading; otherwise the comparison would hold even if nothing
    // were read back.
    form_->AddressFont = {};
    form_->ReturnFont = {};
    form_->LoadFontPreferences();
    EXPECT_EQ(form_->AddressFont, address);
    EXPECT_EQ(form_->ReturnFont, back);
}

TEST_F(PreferencesTest, StartUpWithAPrinterLoadsThePreferencesAndTheMargins)
{
    Start();
    ASSERT_TRUE(form_->PrinterAvailable);
    ASSERT_NE(form_->PrintEngine, nullptr);
    EXPECT_EQ(form_->Preferences().Printer, "EnvelopeWriter");
    EXPECT_EQ(form_->Preferences().Bin, "Tray 1");
    EXPECT_EQ(form_->Preferences().Paper, "US Letter");
    EXPECT_EQ(form_->Preferences().PrinterOrientation, 0);
    EXPECT_EQ(form_->Preferences().FeedMethod, FeedMethod());
    EXPECT_TRUE(form_->Preferences().ShowSetupBeforePrint);
    EXPECT_TRUE(form_->Action("mnuWarnifEnvelopeSizeNotSupported")->isChecked());
    EXPECT_TRUE(TMainForm::HintsOn);
    EXPECT_TRUE(form_->Action("mnuShowHint")->isChecked());
    EXPECT_EQ(QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay), 1200);

    // The expected pixels are inches times the screen's resolution, cut to whole numbers. At 96
    // pixels per inch a quarter-inch margin is 24, and the Letter page is 816 by 1056.
    const int ppi = ScreenPixelsPerInch();
    const PrinterMetrics &metrics = form_->EnvelopePanel()->PrinterMetrics;
    EXPECT_EQ(metrics.LeftWastePx, int(0.25 * ppi));
    EXPECT_EQ(metrics.TopWastePx, int(0.25 * ppi));
    EXPECT_EQ(metrics.RightWastePx, int(0.25 * ppi));
    EXPECT_EQ(metrics.BottomWastePx, int(0.25 * ppi));
    EXPECT_EQ(metrics.PaperWidthPx, int(8.5 * ppi));
    EXPECT_EQ(metrics.PaperHeightPx, int(11.0 * ppi));
}

TEST_F(PreferencesTest, StartUpWithoutAPrinterReadsOnlyTheWarningAndTheHintsAndSaysNothing)
{
    WriteSettingsFile("[Warn]\nPaperSize=0\n[Hints]\nOn=0\n");
    // In place before the window starts, so a message during start-up would be both recorded and
    // closed instead of blocking the test.
    const MessageBoxAnswerer answerer;
    StartWithServer(CupsServer::NoDefault);
    EXPECT_FALSE(form_->PrinterAvailable);
    EXPECT_EQ(form_->PrintEngine, nullptr);
    EXPECT_FALSE(TMainForm::HintsOn);
    EXPECT_FALSE(form_->Action("mnuShowHint")->isChecked());
    EXPECT_FALSE(form_->Action("mnuWarnifEnvelopeSizeNotSupported")->isChecked());
    // Zero here means that no printer's page was ever measured. The missing printer entry checked
    // at the end shows that starting without a printer writes no printer name into the file.
    EXPECT_EQ(form_->EnvelopePanel()->PrinterMetrics.PaperWidthPx, 0);
    EXPECT_FALSE(form_->CheckSupportNewPaperSize());
    EXPECT_TRUE(answerer.Texts().isEmpty());
    EXPECT_EQ(Stored("Envelope Printer", "Printer"), "<missing>");
}

// Without a printer the hints and the warning are still the user's to choose, and kept.
TEST_F(PreferencesTest, WithoutAPrinterHintsAndWarningSurviveARestartAndThePrinterPartStaysAsItWas)
{
    // Orientation 0 differs from the default of 1, and no printer is called Gone on a server
    // without printers. A save that wrote defaults or an empty choice over these entries would
    // therefore be noticed.
    WriteSettingsFile("[Envelope Feed]\nOrientation=0\n[Envelope Printer]\nPrinter=Gone\n[Hints]\nOn=1\n");
    StartWithServer(CupsServer::Empty);
    ASSERT_TRUE(TMainForm::HintsOn);
    ToggleShowHints();
    form_->Action("mnuWarnifEnvelopeSizeNotSupported")->trigger();
    // The first window has to be gone before Start replaces the pointer, and the null keeps
    // TearDown from ever meeting a deleted window.
    delete form_;
    form_ = nullptr;
    // HintsOn is static and outlives the window. It is set to the opposite of what was saved, so
    // finding it false after the restart proves that the file was read.
    TMainForm::HintsOn = true;
    Start();
    EXPECT_FALSE(TMainForm::HintsOn);
    EXPECT_FALSE(form_->Action("mnuWarnifEnvelopeSizeNotSupported")->isChecked());
    EXPECT_EQ(Stored("Envelope Feed", "Orientation"), "0");
    EXPECT_EQ(Stored("Envelope Printer", "Printer"), "Gone");
}

TEST_F(PreferencesTest, ANameOnPortEntrySelectsThePrinterByNameAndTheNextSaveWritesTheFullEntry)
{
    // The part before " on " is enough to find the printer. The preferences in memory keep the
    // entry as it was read, and it is the next save that replaces it with the engine's own device
    // name.
    WriteSettingsFile("[Envelope Printer]\nPrinter=PlainOffice on USB001:\n");
    Start();
    EXPECT_EQ(Engine().PrinterDeviceName(), "PlainOffice");
    EXPECT_EQ(form_->Preferences().Printer, "PlainOffice on USB001:");
    ToggleShowHints();
    EXPECT_EQ(Stored("Envelope Printer", "Printer"), "PlainOffice");
}

TEST_F(PreferencesTest, UnknownPaperAndBinNamesChangeNothingAndTheNextSaveStoresTheEnginesOwn)
{
    // Neither name is on the printer's lists, so the engine stays with what it had. Toggling the
    // hints then saves the whole set of preferences, not just the hint, and the unknown names are
    // replaced on disk.
    WriteSettingsFile("[Envelope Printer]\nPaper=Tabloid\nBin=Cassette 9\n");
    Start();
    EXPECT_EQ(EnginePaper(), "US Letter");
    EXPECT_EQ(EngineBin(), "Tray 1");
    ToggleShowHints();
    EXPECT_EQ(Stored("Envelope Printer", "Paper"), "US Letter");
    EXPECT_EQ(Stored("Envelope Printer", "Bin"), "Tray 1");
}

TEST_F(PreferencesTest, ALowerCaseSectionHeadingIsReadAsEnvelopePrinter)
{
    // The keys are in lower case as well as the heading, and the bin is given only as "Lower",
    // which still finds "Lower Tray".
    WriteSettingsFile("[envelope printer]\nprinter=PlainOffice\npaper=A4\nbin=Lower\norientation=1\n");
    Start();
    EXPECT_EQ(Engine().PrinterDeviceName(), "PlainOffice");
    EXPECT_EQ(EnginePaper(), "A4");
    EXPECT_EQ(EngineBin(), "Lower Tray");
    EXPECT_EQ(Engine().DeviceOrientation(), 1);
    // Orientation 1 turns the A4 page, so its width is the long side, 842 points. At 96 pixels per
    // inch that is 842 / 72 * 96 = 1122.67, cut to 1122.
    EXPECT_EQ(form_->EnvelopePanel()->PrinterMetrics.PaperWidthPx, int(842 / 72.0 * ScreenPixelsPerInch()));
}

TEST_F(PreferencesTest, HintsOffStartsWithoutToolTipsAndTheCommandWritesOneAgain)
{
    WriteSettingsFile("[Hints]\nOn=0\n");
    Start();
    EXPECT_FALSE(TMainForm::HintsOn);
    EXPECT_FALSE(form_->Action("mnuShowHint")->isChecked());
    ToggleShowHints();
    EXPECT_TRUE(TMainForm::HintsOn);
    EXPECT_EQ(Stored("Hints", "On"), "1");
}

TEST_F(PreferencesTest, FeedValuesOutsideTheirRangeReadAsTheFieldsDefault)
{
    // Each field is judged by itself: 5, -1 and 3 are out of range and become 1, 1 and 2, while
    // the valid rotation next to them is kept as true.
    WriteSettingsFile("[Envelope Feed]\nOrientation=5\nFacing=-1\nPosition=3\nClockWiseRotation=1\n");
    Start();
    EXPECT_EQ(form_->Preferences().FeedMethod, (FeedMethod{1, 1, 2, true}));

    // Zeros are valid values and must not be taken for missing ones. LoadPreferences reads the
    // changed file again in the running window, without a restart.
    WriteSettingsFile("[Envelope Feed]\nOrientation=0\nFacing=0\nPosition=1\nClockWiseRotation=0\n");
    form_->LoadPreferences();
    EXPECT_EQ(form_->Preferences().FeedMethod, (FeedMethod{0, 0, 1, false}));
}

TEST_F(PreferencesTest, SavingWritesTheEnginesCurrentChoiceSectionBySection)
{
    Start();
    // The printer, bin and orientation are changed on the engine alone, not in the window's
    // preferences. Finding them in the file shows that saving asks the engine for its current
    // state.
    Engine().SelectPrinterByName("PlainOffice");
    Engine().SelectBinByName("Lower");
    Engine().SetOrientation(TOrientation::poLandScape);
    form_->SetFeedMethod({0, 0, 1, true});
    form_->SetShowSetupBeforePrint(false);
    form_->Action("mnuWarnifEnvelopeSizeNotSupported")->setChecked(false);
    form_->SavePreferences();

    // Only the end of the file is compared, so whatever stands before these sections is left open,
    // while their order, keys and blank lines are fixed.
    EXPECT_TRUE(SettingsBytes().endsWith("[Envelope Feed]\nOrientation=0\nFacing=0\nPosition=1\nClockWiseRotation=1\n"
                                         "\n[Warn]\nPaperSize=0\n"
                                         "\n[Envelope Printer]\nPrinter=PlainOffice\nBin=Lower Tray\nPaper=US Letter\n"
                                         "Orientation=1\nShowSetupBeforePrint=0\n"
                                         "\n[Hints]\nOn=1\n"))
        << SettingsBytes().toStdString();
    // Landscape Letter is 11 inches wide instead of 8.5, so the panel has followed the engine's
    // new orientation.
    EXPECT_EQ(form_->EnvelopePanel()->PrinterMetrics.PaperWidthPx, 11 * ScreenPixelsPerInch());
}

TEST_F(PreferencesTest, TheEnvelopesSizeIsSelectedAndSavedOnlyWhenThePrinterListsIt)
{
    WriteSettingsFile("[Envelope Printer]\nPrinter=PlainOffice\n");
    Start();
    form_->SetEnvelope({4.125f, 9.5f, 20});
    // Taken after SetEnvelope, so the comparison covers only what CheckSupportNewPaperSize does.
    // When the printer does not list the size, it must leave both the engine's paper and the file
    // alone.
    const QByteArray before = SettingsBytes();
    EXPECT_FALSE(form_->CheckSupportNewPaperSize());
    EXPECT_EQ(EnginePaper(), "US Letter");
    EXPECT_EQ(SettingsBytes(), before);

    Engine().SelectPrinterByName("EnvelopeWriter");
    EXPECT_TRUE(form_->CheckSupportNewPaperSize());
    EXPECT_EQ(EnginePaper(), "Envelope #10");
    EXPECT_EQ(Stored("Envelope Printer", "Paper"), "Envelope #10");
    EXPECT_EQ(Stored("Envelope Printer", "Printer"), "EnvelopeWriter");
    // The envelope lies upright here, so the width is the short side: at 96 pixels per inch, 4.125
    // * 96 = 396.
    EXPECT_EQ(form_->EnvelopePanel()->PrinterMetrics.PaperWidthPx, int(4.125 * ScreenPixelsPerInch()));
}

TEST_F(PreferencesTest, ASettingsFileThatCannotBeWrittenIsReportedOncePerSave)
{
    // A folder in the file's place cannot be opened for writing whatever the user's permissions
    // are, so the failure also occurs when the tests run as root.
    ASSERT_TRUE(QDir(home_.path()).mkdir("SW.ini"));
    const MessageBoxAnswerer answerer;
    Start();
    const QString message = "Unable to write to " + SettingsPath() + ": Is a directory";
    EXPECT_EQ(answerer.Texts(), QStringList({message}));
    ToggleShowHints();
    Settle();
    EXPECT_EQ(answerer.Texts(), QStringList({message, message}));
}

TEST_F(PreferencesTest, AFullDataFolderKeepsTheSettingsAndTellsTheUserWhy)
{
    std::unique_ptr<SmallTmpfs> tmpfs;
    MOUNT_SMALL_TMPFS_OR_SKIP(tmpfs);
    const QString settings = tmpfs->FilePath("SW.ini");
    const QByteArray earlier = "[Hints]\nOn=1\n\n[Recent]\nFile1=/home/me/party.SW\n";
    {
        // The block closes the file, so the earlier settings are written out before Fill uses up
        // the remaining space.
        QFile file(settings);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(earlier);
    }
    tmpfs->Fill();
    // Hidden entries are listed too, so a temporary file left behind by the failed save would be
    // found in the comparison at the end.
    const QStringList entries = QDir(tmpfs->Path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    // Set before Start, so that the window looks for its settings on the full disk.
    qputenv("STAMPWELL_HOME", tmpfs->Path().toLocal8Bit());

    const MessageBoxAnswerer answerer;
    Start();
    ToggleShowHints();
    Settle();
    // Once for the window's placement at the start, once for the command.
    const QString message = "Unable to write to " + settings + ": No space left on device";
    EXPECT_EQ(answerer.Texts(), QStringList({message, message}));
    QFile file(settings);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), earlier);
    EXPECT_EQ(QDir(tmpfs->Path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), entries);
}

// Receives the addresses the program hands to the desktop.
// A desktop launcher of our own on PATH, which notes what it was asked to open.
class FakeLauncher {
public:
    // before: shell lines run first, once the address is noted.
    explicit FakeLauncher(int exitCode, const QString &before = QString()) : path_(qgetenv("PATH"))
    {
        QFile script(folder_.filePath("xdg-open"));
        script.open(QIODevice::WriteOnly);
        // The script appends its first argument to the log, runs the extra lines and leaves with
        // the given exit code. Appending keeps the addresses of several launches in order, one per
        // line.
        script.write(QStringLiteral("#!/bin/sh\necho \"$1\" >> '%1'\n%3\nexit %2\n")
                         .arg(Log(), QString::number(exitCode), before)
                         .toUtf8());
        script.close();
        // A newly written file is not executable, and the search along PATH would pass over it.
        script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
        // Our folder comes first and so hides a real xdg-open, while the rest of PATH stays
        // available for commands such as sleep in the extra lines.
        qputenv("PATH", folder_.path().toUtf8() + ":" + path_);
    }
    ~FakeLauncher() { qputenv("PATH", path_); }

    QString Log() const { return folder_.filePath("opened"); }
    // Reads the log afresh each time, so it can be polled while the launcher runs. Until the first
    // launch there is no log, and the list is empty.
    QStringList Opened() const
    {
        QFile log(Log());
        return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()).split('\n', Qt::SkipEmptyParts)
                                             : QStringList();
    }

private:
    QTemporaryDir folder_;
    QByteArray path_;
};

TEST_F(PreferencesTest, TheWebsiteCommandOpensTheAddressFromTheSettings)
{
    const FakeLauncher launcher(0);
    WriteSettingsFile("[Online]\nWebsite=https://example.org/envelopes\n");
    Start();
    form_->Action("mnuVisit")->trigger();
    // The launcher is a separate process and writes its log in its own time. Waiting for the first
    // entry keeps the two addresses in order.
    ASSERT_TRUE(QTest::qWaitFor([&]() { return launcher.Opened().size() == 1; }));
    // The setting is read when the command runs, so no restart is needed. An address with the file
    // scheme is not handed on; the built-in website is opened instead.
    WriteSettingsFile("[Online]\nWebsite=file:///etc/passwd\n");
    form_->Action("mnuVisit")->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&]() { return launcher.Opened().size() == 2; }));
    EXPECT_EQ(launcher.Opened(), QStringList({"https://example.org/envelopes", "https://stampwell.org/"}));
}

// Without a launcher on the machine the user is told at once, before the command returns.
TEST_F(PreferencesTest, WithoutALauncherTheUserIsToldAtOnce)
{
    const QByteArray path = qgetenv("PATH");
    const QTemporaryDir empty;
    qputenv("PATH", empty.path().toUtf8());
    const MessageBoxAnswerer answerer;
    WriteSettingsFile("[Online]\nWebsite=https://example.org/envelopes\n");
    Start();
    form_->Action("mnuVisit")->trigger();
    // Put back before the checks, because a failed ASSERT would leave the test with PATH still
    // pointing at the empty folder.
    qputenv("PATH", path);
    ASSERT_EQ(answerer.Texts().size(), 1);
    EXPECT_TRUE(answerer.Texts().first().contains("https://example.org/envelopes"));
}

// A launcher that gives up long after the command says nothing: by then the user is at other
// work.
TEST_F(PreferencesTest, ALauncherThatFailsLateIsNotToldOf)
{
    const QTemporaryDir marks;
    const QString pidFile = marks.filePath("pid");
    // The shell notes its own process number, sleeps for two seconds and only then fails with code
    // 3.
    const FakeLauncher launcher(3, QStringLiteral("echo $$ > '%1'\nsleep 2").arg(pidFile));
    const MessageBoxAnswerer answerer;
    Start();
    form_->Action("mnuVisit")->trigger();
    // The redirection creates the file before echo fills it, so the wait is for content and not
    // just for the file to exist.
    ASSERT_TRUE(QTest::qWaitFor([&]() { return QFileInfo(pidFile).size() > 0; }, 5000));
    QFile pid(pidFile);
    ASSERT_TRUE(pid.open(QIODevice::ReadOnly));
    const QString proc = QStringLiteral("/proc/") + QString::fromUtf8(pid.readAll()).trimmed();
    // Gone from /proc once the program has collected it and heard its answer.
    ASSERT_TRUE(QTest::qWaitFor([&]() { return !QFileInfo::exists(proc); }, 10000));
    // Gives a message that was wrongly queued on the launcher's end the chance to appear before
    // the texts are checked.
    Settle();
    EXPECT_EQ(answerer.Texts(), QStringList());
}

// With no browser the launcher fails after it started; the user is told, with the address.
TEST_F(PreferencesTest, WhenNoBrowserOpensTheUserGetsTheAddressToCopy)
{
    const FakeLauncher launcher(3);
    const MessageBoxAnswerer answerer;
    WriteSettingsFile("[Online]\nWebsite=https://example.org/envelopes\n");
    Start();
    form_->Action("mnuVisit")->trigger();
    // Here the launcher does start, so its failure reaches the program only after the command has
    // returned, and the test has to wait for the box.
    ASSERT_TRUE(QTest::qWaitFor([&]() { return !answerer.Texts().isEmpty(); }));
    EXPECT_TRUE(answerer.Texts().first().contains("https://example.org/envelopes"));
}

}  // namespace

