/*
 * Drives the print, print setup and preview commands of the main window against a CUPS server and
 * checks the dialogs, the saved settings and the pages that come out. A test calls Start, loads an
 * envelope and arms its answers with WhenShown before it triggers a command, because the command
 * does not return until its dialogs are closed. Jobs are read back from the queue's output and
 * compared with a PDF that the program writes from the same document through --pdf. The preview is
 * compared with that PDF too, as pixels.
 */
#include "CupsServers.h"
#include "ModalDriver.h"
#include "PdfRaster.h"
#include "PdfText.h"
#include "PrintTestSupport.h"
#include "StampwellTest.h"

#include "app/TMainForm.h"
#include "envelope/EnvelopeSizes.h"
#include "envelope/PrinterSupport.h"
#include "envelope/TEnvelopePrePrint.h"
#include "platform/system/IniFile.h"
#include "platform/system/ScreenMetrics.h"
#include "print/TFilePreview.h"
#include "print/TPreviewForm.h"
#include "print/TPrintStatus.h"
#include "report/TReportPrinter.h"
#include "surface/TSEnvelopePanel.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cups/cups.h>
#include <optional>

namespace {

// Finds the button by its object name and clicks its centre. A missing button fails the test but
// ends only this helper, so the dialog stays open in that case.
void Press(QWidget *window, const char *button)
{
    auto *control = window->findChild<QAbstractButton *>(button);
    ASSERT_NE(control, nullptr) << button;
    QTest::mouseClick(control, Qt::LeftButton);
}

int JobsOnServer()
{
    cups_job_t *jobs = nullptr;
    // Asks for jobs of any user on any printer, finished ones included, so a job that has already
    // been printed still counts. On an error CUPS returns -1, which cannot pass for "no jobs".
    const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, nullptr, 0, CUPS_WHICHJOBS_ALL);
    cupsFreeJobs(count, jobs);
    return count;
}

// A #10 envelope, 4.125 by 9.5 inches. The 20 is the same number that EnvelopeSizeName is given
// below to name this size.
const EnvelopeSize kNumber10{4.125f, 9.5f, 20};

// Each test gets a fresh fixture and with it a server of its own, so job counts start from zero
// and the queue's output holds only that test's pages.
class PrintJobTest : public StampwellTest {
protected:
    void SetUp() override
    {
        StampwellTest::SetUp();
        REQUIRE_CUPS_SERVERS();
        ASSERT_TRUE(own_.Started());
    }

    void TearDown() override
    {
        // The window is removed while its server is still selected; the server in own_ lives on
        // until the fixture itself is destroyed.
        delete form_;
        server_.reset();
        StampwellTest::TearDown();
    }

    // Belongs before Start, since the window reads the file while it starts. It replaces the whole
    // content.
    void WriteSettingsFile(const QByteArray &bytes) const
    {
        QFile file(DataPath("SW.ini"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QByteArray SettingsBytes() const
    {
        QFile file(DataPath("SW.ini"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Without a socket the window uses the test's own server. Passing one lets a test start
    // against another server, such as the one with no default printer.
    void Start(const QString &socket = QString())
    {
        server_.emplace(socket.isEmpty() ? own_.Socket() : socket);
        form_ = new TMainForm;
        form_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form_));
        Settle();
        ASSERT_TRUE(form_->StartupDone());
    }

    // Puts a document on the screen the way opening one does.
    void LoadEnvelope(const EnvelopeSize &size = kNumber10)
    {
        // The document goes through a real file because PdfOfTheSamePage later hands this same
        // path to a second run of the program. LoadEnvelope therefore has to come first.
        WriteMarkerDocument(DataPath("envelope.SW"), size);
        ASSERT_TRUE(form_->OpenEnvelopeFile(DataPath("envelope.SW")));
        Settle();
    }

    QString PdfOfTheSamePage()
    {
        const QString path = DataPath("envelope.pdf");
        const ProgramRun run = RunStampwell({"--pdf", DataPath("envelope.SW"), path}, home_.path());
        // EXPECT and not ASSERT, because a function that returns a value cannot use ASSERT. After
        // a failure the path is still returned, and the reading of the file fails in turn.
        EXPECT_EQ(run.status, 0) << run.err.toStdString();
        return path;
    }

    void Trigger(const char *action) { form_->Action(action)->trigger(); }

    OwnCupsServer own_;
    std::optional<UseCupsServer> server_;
    TMainForm *form_ = nullptr;
};

TEST_F(PrintJobTest, PrintGoesThroughThePrePrintDialogAndSendsOneJobLikeThePdfPage)
{
    Start();
    LoadEnvelope();
    QString caption, okText;
    WhenShown<TEnvelopePrePrint>([&](TEnvelopePrePrint *setup) {
        caption = setup->windowTitle();
        okText = setup->OkButton->text();
        Press(setup, "OkButton");
    });
    Trigger("mnuPrint");
    EXPECT_EQ(caption, "Print Envelope");
    EXPECT_EQ(okText, "Print");

    // Printing goes on in the server after the command returns, so the output may be read only
    // once the job is reported complete.
    const int job = WaitForCompletedJob("EnvelopeWriter");
    ASSERT_GT(job, 0);
    EXPECT_EQ(JobsOnServer(), 1);
    EXPECT_EQ(JobOption(job, "job-name"), "Quillmark");
    EXPECT_EQ(JobOption(job, "media"), "Env10");
    EXPECT_EQ(IniFile(DataPath("SW.ini")).ReadString("Envelope Printer", "Paper", ""), "Envelope #10");

    // The queue turns the landscape page a quarter counter-clockwise onto the upright
    // envelope; turned back, its words lie where --pdf puts them for the same feed method.
    const QList<PdfPage> printed = ReadPdfText(own_.OutputOf("EnvelopeWriter"));
    const QList<PdfPage> written = ReadPdfText(PdfOfTheSamePage());
    ASSERT_EQ(printed.size(), 1);
    ASSERT_EQ(written.size(), 1);
    EXPECT_EQ(printed.first().size, written.first().size) << "a turned page keeps its size, with a rotation";
    ASSERT_EQ(printed.first().words.size(), written.first().words.size());
    for (int index = 0; index < written.first().words.size(); ++index) {
        const PdfWord &upright = printed.first().words.at(index);
        const PdfWord &expected = written.first().words.at(index);
        // Turns a box a quarter clockwise: the new left is the page width minus the old bottom,
        // the new top is the old left, and width and height change places. On a page 684 points
        // wide, a box from (100, 300) to (112, 360) gets left 684 - 360 = 324, top 100 and size 60
        // by 12.
        const QRectF turnedBack(QPointF(written.first().size.width() - upright.box.bottom(), upright.box.left()),
                                upright.box.size().transposed());
        EXPECT_EQ(upright.text, expected.text);
        // poppler measures a turned word by its glyphs' advances rather than its origin,
        // which may differ by a fraction of a point.
        EXPECT_NEAR(turnedBack.left(), expected.box.left(), 1.0) << expected.text.toStdString();
        EXPECT_NEAR(turnedBack.top(), expected.box.top(), 0.28) << expected.text.toStdString();
    }
    // The same quarter turn for the picture: with y pointing down, a positive angle in Qt turns
    // clockwise.
    const QImage fromQueue = RenderPdfPage(own_.OutputOf("EnvelopeWriter"), 100).transformed(QTransform().rotate(90));
    const QImage fromPdf = RenderPdfPage(PdfOfTheSamePage(), 100);
    ASSERT_EQ(fromQueue.size(), fromPdf.size());
    EXPECT_LT(PrintedInkMismatch(fromQueue, fromPdf), 0.08) << "the rectangle and the word, to the odd edge pixel";
}

TEST_F(PrintJobTest, TheToolButtonAndCtrlPOpenThePrintCommand)
{
    Start();
    LoadEnvelope();
    int shown = 0;
    // Both answers are armed in advance, one for the tool button and one for the shortcut. A count
    // of two therefore means that each way opened the dialog once.
    for (int round = 0; round < 2; ++round)
        WhenShown<TEnvelopePrePrint>([&](TEnvelopePrePrint *setup) {
            // Adds one only if the title is that of the print dialog, so opening Print Setup by
            // mistake would not count.
            shown += setup->windowTitle() == "Print Envelope";
            Press(setup, "Cancelbutton");
        });
    QTest::mouseClick(form_->ToolButton("Printerbutton"), Qt::LeftButton);
    // A window's shortcuts work only while it is active, and it may have lost that state to the
    // dialog just closed.
    form_->activateWindow();
    QTest::keyClick(form_->windowHandle(), Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(JobsOnServer(), 0);
}

TEST_F(PrintJobTest, CancelInThePrePrintDialogPrintsAndSavesNothingButKeepsItsCheckBox)
{
    Start();
    LoadEnvelope();
    // Selecting the envelope's paper saves the printer as it then is, dialog or not.
    ASSERT_TRUE(form_->CheckSupportNewPaperSize());
    // Taken after the paper has been selected, so that the save belonging to that step is not
    // blamed on the cancelled dialog.
    const QByteArray before = SettingsBytes();
    WhenShown<TEnvelopePrePrint>([](TEnvelopePrePrint *setup) {
        // A check box reacts only to clicks on its mark or text. The widget's centre may lie
        // beyond both, so the click goes near its left edge.
        QTest::mouseClick(setup->DoNotShowSetupWhenPrinting, Qt::LeftButton, {}, QPoint(5, 5));
        Press(setup, "Cancelbutton");
    });
    Trigger("mnuPrint");
    EXPECT_EQ(JobsOnServer(), 0);
    EXPECT_EQ(SettingsBytes(), before);
    // The check box takes effect in memory although Cancel leaves the file alone. It reaches the
    // file with the next completed print, as the last check here shows.
    EXPECT_FALSE(form_->Preferences().ShowSetupBeforePrint);

    // The next print goes straight to the printer.
    bool setupShown = false;
    // This answer is meant never to be used; it keeps the test from hanging if the dialog does
    // appear. The pointer is guarded, so the deletion below is harmless if the timer is already
    // gone.
    const QPointer<QTimer> watch = WhenShown<TEnvelopePrePrint>([&](TEnvelopePrePrint *setup) {
        setupShown = true;
        Press(setup, "Cancelbutton");
    });
    Trigger("mnuPrint");
    EXPECT_FALSE(setupShown);
    delete watch;
    EXPECT_GT(WaitForCompletedJob("EnvelopeWriter"), 0);
    EXPECT_EQ(IniFile(DataPath("SW.ini")).ReadString("Envelope Printer", "ShowSetupBeforePrint", ""), "0");
}

TEST_F(PrintJobTest, PrintSetupsCancelKeepsTheFeedMethodButSavesThePrinterChosen)
{
    Start();
    LoadEnvelope();
    QString caption, okText;
    WhenShown<TEnvelopePrePrint>([&](TEnvelopePrePrint *setup) {
        caption = setup->windowTitle();
        okText = setup->OkButton->text();
        // The answer for an inner dialog is armed just before the click that opens it, because
        // that click returns only when the inner dialog has closed. The feed dialog's answer comes
        // later, so the printer dialog cannot use it up.
        WhenShown<QDialog>([](QDialog *printers) {
            auto *names = printers->findChild<QComboBox *>("PrinterName");
            names->setCurrentIndex(names->findText("PlainOffice"));
            printers->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
        });
        Press(setup, "PrinterSetup");
        WhenShown<QDialog>([](QDialog *feed) {
            Press(feed, "RotNone");
            Press(feed, "OKButton");
        });
        Press(setup, "ChangeFeedMethodButton");
        Press(setup, "Cancelbutton");
    });
    Trigger("mnuPrintSetup");
    EXPECT_EQ(caption, "Print Setup");
    EXPECT_EQ(okText, "Save");
    // The rotation chosen in the feed dialog is dropped by Cancel, so memory and file keep the
    // default orientation of 1. The printer was accepted in its own dialog and stays chosen.
    EXPECT_EQ(form_->Preferences().FeedMethod, FeedMethod());
    EXPECT_TRUE(form_->Preferences().ShowSetupBeforePrint);
    const IniFile settings(DataPath("SW.ini"));
    EXPECT_EQ(settings.ReadString("Envelope Printer", "Printer", ""), "PlainOffice");
    EXPECT_EQ(settings.ReadString("Envelope Feed", "Orientation", ""), "1");
    EXPECT_EQ(JobsOnServer(), 0);
}

TEST_F(PrintJobTest, PrintSetupsSaveKeepsTheFeedMethodAndTheCheckBox)
{
    Start();
    LoadEnvelope();
    WhenShown<TEnvelopePrePrint>([](TEnvelopePrePrint *setup) {
        WhenShown<QDialog>([](QDialog *feed) {
            Press(feed, "FaceUp");
            Press(feed, "OKButton");
        });
        Press(setup, "ChangeFeedMethodButton");
        QTest::mouseClick(setup->DoNotShowSetupWhenPrinting, Qt::LeftButton, {}, QPoint(5, 5));
        Press(setup, "OkButton");
    });
    Trigger("mnuPrintSetup");
    // Only the second value, the facing, differs from the default: pressing FaceUp turns 1 into 0,
    // and the file gets Facing=0.
    EXPECT_EQ(form_->Preferences().FeedMethod, (FeedMethod{1, 0, 2, false}));
    EXPECT_FALSE(form_->Preferences().ShowSetupBeforePrint);
    EXPECT_EQ(IniFile(DataPath("SW.ini")).ReadString("Envelope Feed", "Facing", ""), "0");
}

TEST_F(PrintJobTest, AnEnvelopeThePrinterDoesNotListIsQuestionedAndNoStopsTheJob)
{
    WriteSettingsFile("[Envelope Printer]\nPrinter=PlainOffice\n");
    Start();
    LoadEnvelope();
    QString caption, question;
    WhenShown<QMessageBox>([&](QMessageBox *box) {
        caption = box->windowTitle();
        question = box->text();
        box->button(QMessageBox::No)->click();
    });
    bool setupShown = false;
    // Armed before the first command but not used by it, since answering No ends the command
    // before the setup dialog. It stays armed and answers the dialog that the preview opens
    // further down, which turns setupShown true.
    WhenShown<TEnvelopePrePrint>([&](TEnvelopePrePrint *setup) {
        setupShown = true;
        Press(setup, "Cancelbutton");
    });
    Trigger("mnuPrint");
    EXPECT_EQ(caption, "PAPER SIZE NOT SUPPORTED");
    EXPECT_EQ(question, UnsupportedSizeQuestion(EnvelopeSizeName(20), "PlainOffice"));
    EXPECT_FALSE(setupShown);
    EXPECT_EQ(JobsOnServer(), 0);

    // Without the warning the job goes on, on the paper the printer has.
    form_->Action("mnuWarnifEnvelopeSizeNotSupported")->setChecked(false);
    Trigger("mnuPreview");
    EXPECT_TRUE(setupShown);
}

TEST_F(PrintJobTest, WithoutAPrinterEveryPrintCommandRefusesWithTheSameMessage)
{
    Start(CupsServerSocket(CupsServer::NoDefault));
    LoadEnvelope();
    ASSERT_FALSE(form_->PrinterAvailable);
    for (const char *command : {"mnuPrint", "mnuPreview", "mnuPrintSetup"}) {
        QString said;
        // Armed anew for each command, because an answer serves one box. If a command showed no
        // message, the text would stay empty and the comparison would fail.
        WhenShown<QMessageBox>([&](QMessageBox *box) {
            said = box->text();
            box->accept();
        });
        Trigger(command);
        EXPECT_EQ(said, "No printers and/or no default printer found.\nPrint related action cannot continue.") << command;
    }
}

// What the preview shows and what --pdf writes come from the same drawing; the preview adds
// only the red outline of the printable area.
TEST_F(PrintJobTest, ThePreviewShowsThePdfPageAndReopensWhereItWasLeft)
{
    // With the setup dialog switched off, the preview form is the only window to answer.
    WriteSettingsFile("[Envelope Printer]\nShowSetupBeforePrint=0\n");
    Start();
    LoadEnvelope();
    QImage shown;
    QString caption;
    bool pageButtonsHidden = false;
    const QRect placed(60, 50, 600, 400);
    WhenShown<TPreviewForm>([&](TPreviewForm *preview) {
        // At 100 percent one inch of the page takes ScreenPixelsPerInch pixels, the resolution at
        // which the PDF is drawn below, so the two images can be compared without scaling.
        preview->FilePreview1->SetZoomFactor(100);
        caption = preview->windowTitle();
        pageButtonsHidden = !preview->Button("sbNextPage")->isVisible();
        shown = preview->FilePreview1->PageView()->grab().toImage();
        // Moved and resized just before it closes; the second preview at the end must open with
        // exactly this geometry.
        preview->setGeometry(placed);
        Press(preview, "ReturnButton");
    });
    Trigger("mnuPreview");
    EXPECT_EQ(caption, "Preview Page 1 of 1 ( 100% )");
    EXPECT_TRUE(pageButtonsHidden);
    EXPECT_EQ(JobsOnServer(), 0);

    const QImage fromPdf = RenderPdfPage(PdfOfTheSamePage(), ScreenPixelsPerInch());
    ASSERT_EQ(shown.size(), fromPdf.size());
    // Both images have to be in the same pixel format for the comparison. A small share of
    // differing ink is allowed, because the two renderers smooth edges differently.
    EXPECT_LT(PrintedInkMismatch(shown.convertToFormat(QImage::Format_RGB32), fromPdf), 0.08);
    const QRect inkShown = PrintedInkBounds(shown.convertToFormat(QImage::Format_RGB32));
    const QRect inkPdf = PrintedInkBounds(fromPdf);
    EXPECT_NEAR(inkShown.left(), inkPdf.left(), 1);
    EXPECT_NEAR(inkShown.top(), inkPdf.top(), 1);
    EXPECT_NEAR(inkShown.right(), inkPdf.right(), 2);
    EXPECT_NEAR(inkShown.bottom(), inkPdf.bottom(), 2);

    QRect reopened;
    WhenShown<TPreviewForm>([&](TPreviewForm *preview) {
        reopened = preview->geometry();
        Press(preview, "ReturnButton");
    });
    Trigger("mnuPreview");
    EXPECT_EQ(reopened, placed);
}

// The pre-print dialog says the calibration of the printer, its tray and the size, and the
// preview shows the envelope moved by it, as --pdf with the same --offset draws it.
TEST_F(PrintJobTest, ThePrePrintDialogAndThePreviewFollowTheCalibration)
{
    // The heading joins printer, tray and size. The second section differs only in the tray and
    // has much larger values, so choosing the wrong one would be plain in both the label and the
    // picture.
    WriteSettingsFile("[Calibration EnvelopeWriter|Tray 1|Env10]\nRight=-1.5\nDown=2.5\n"
                      "[Calibration EnvelopeWriter|Envelope Feeder|Env10]\nRight=9\nDown=9\n");
    Start();
    LoadEnvelope();
    QString line;
    WhenShown<TEnvelopePrePrint>([&](TEnvelopePrePrint *setup) {
        line = setup->CalibrationLabel->text();
        Press(setup, "OkButton");
    });
    QImage shown;
    WhenShown<TPreviewForm>([&](TPreviewForm *preview) {
        preview->FilePreview1->SetZoomFactor(100);
        shown = preview->FilePreview1->PageView()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        Press(preview, "ReturnButton");
    });
    Trigger("mnuPreview");
    EXPECT_EQ(line, "Calibration for this printer, tray and size: 1.5 mm left, 2.5 mm down");

    const int pixelsPerInch = ScreenPixelsPerInch();
    const QRect inkShown = PrintedInkBounds(shown);
    // A run without --offset gives the unmoved page even though the settings hold a calibration,
    // which makes it the baseline for measuring the shift.
    const QRect uncalibrated = PrintedInkBounds(RenderPdfPage(PdfOfTheSamePage(), pixelsPerInch));
    ASSERT_EQ(RunStampwell({"--pdf", DataPath("envelope.SW"), DataPath("shifted.pdf"), "--offset", "-1.5,2.5"},
                           home_.path())
                  .status,
              0);
    const QRect shifted = PrintedInkBounds(RenderPdfPage(DataPath("shifted.pdf"), pixelsPerInch));
    EXPECT_NEAR(inkShown.left(), shifted.left(), 1);
    EXPECT_NEAR(inkShown.top(), shifted.top(), 1);
    // Millimetres become pixels by way of inches. At 96 pixels per inch, -1.5 mm is about -5.7
    // pixels, to the left, and 2.5 mm is about 9.4 pixels, downwards. With one pixel of tolerance,
    // a wrong sign or swapped axes cannot pass.
    EXPECT_NEAR(inkShown.left() - uncalibrated.left(), -1.5 / 25.4 * pixelsPerInch, 1);
    EXPECT_NEAR(inkShown.top() - uncalibrated.top(), 2.5 / 25.4 * pixelsPerInch, 1);
}

}  // namespace
