/*
 * Drives the main window's print, preview, print setup and calibration commands against a CUPS
 * server that belongs to the fixture, and checks what reaches the queue's output, the settings
 * file and the screen. The usual path starts the window, loads an envelope, arms handlers for the
 * modal windows to come and then triggers a menu command; the handlers copy what they see into
 * locals, which are checked once the command has returned. Settings a case depends on are written
 * to SW.ini before the window starts, and results are read back from the same file. Printed pages
 * come back as PDF and are compared with what --pdf or the preview draws for the same envelope,
 * after undoing the quarter turn the queue gives a landscape page.
 */
#include "CupsServers.h"
#include "ModalDriver.h"
#include "PdfRaster.h"
#include "PdfText.h"
#include "PrintJobTest.h"
#include "PrintTestSupport.h"
#include "StampwellTest.h"

#include "app/TMainForm.h"
#include "envelope/EnvelopeSizes.h"
#include "envelope/PrinterSupport.h"
#include "envelope/TEnvelopePrePrint.h"
#include "print/CalibrationDialog.h"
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
#include <QDoubleSpinBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cups/cups.h>
#include <functional>
#include <optional>

namespace {

TEST_F(PrintJobTest, PrintGoesThroughThePrePrintDialogAndSendsOneJobLikeThePdfPage)
{
    Start();
    LoadEnvelope();
    QString caption, okText;
    // The handler has to be armed before the command is triggered: the dialog is modal, so Trigger
    // does not return until something has pressed one of its buttons. Both captions are copied out
    // while the dialog still exists.
    WhenShown<TEnvelopePrePrint>([&](TEnvelopePrePrint *setup) {
        caption = setup->windowTitle();
        okText = setup->OkButton->text();
        Press(setup, "OkButton");
    });
    Trigger("mnuPrint");
    EXPECT_EQ(caption, "Print Envelope");
    EXPECT_EQ(okText, "Print");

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
        // A point (x, y) on the upright sheet lies at (W - y, x) on the landscape page, W being
        // the landscape width, so the word's bottom edge becomes its left one and its width and
        // height change places. On a page 684 points wide, a word with left 100 and bottom 600
        // goes back to left 84, top 100.
        const QRectF turnedBack(QPointF(written.first().size.width() - upright.box.bottom(), upright.box.left()),
                                upright.box.size().transposed());
        EXPECT_EQ(upright.text, expected.text);
        // poppler measures a turned word by its glyphs' advances rather than its origin,
        // which may differ by a fraction of a point.
        EXPECT_NEAR(turnedBack.left(), expected.box.left(), 1.0) << expected.text.toStdString();
        EXPECT_NEAR(turnedBack.top(), expected.box.top(), 0.28) << expected.text.toStdString();
    }
    // Word boxes say nothing about the drawn shapes, so the two pages are compared as pictures
    // too. The clockwise quarter turn undoes the queue's counter-clockwise one, and without it the
    // sizes asserted next would be swapped.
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
    // Two handlers are armed before the first click, one for each way of opening the command.
    for (int round = 0; round < 2; ++round)
        WhenShown<TEnvelopePrePrint>([&](TEnvelopePrePrint *setup) {
            // Adds one when the caption matches, so a dialog opened under another title leaves the
            // total short of 2.
            shown += setup->windowTitle() == "Print Envelope";
            Press(setup, "Cancelbutton");
        });
    QTest::mouseClick(form_->ToolButton("Printerbutton"), Qt::LeftButton);
    // Ctrl+P goes to the window itself rather than to one of its child widgets, so the main window
    // is made active first.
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
    // The snapshot is taken after the paper has been selected, because that step writes the file
    // by itself; taken earlier, the comparison below would blame Cancel for that write.
    const QByteArray before = SettingsBytes();
    WhenShown<TEnvelopePrePrint>([](TEnvelopePrePrint *setup) {
        // The click lands near the left edge, where the box itself is drawn. A check box may be
        // wider than its text, and a click at its centre could then miss the part that reacts.
        QTest::mouseClick(setup->DoNotShowSetupWhenPrinting, Qt::LeftButton, {}, QPoint(5, 5));
        Press(setup, "Cancelbutton");
    });
    Trigger("mnuPrint");
    EXPECT_EQ(JobsOnServer(), 0);
    EXPECT_EQ(SettingsBytes(), before);
    // The ticked box has changed the preferences in memory although the file compared above is
    // byte for byte the same.
    EXPECT_FALSE(form_->Preferences().ShowSetupBeforePrint);

    // The next print goes straight to the printer.
    bool setupShown = false;
    // The dialog is expected to stay away, yet a handler is armed so that a wrongly shown one is
    // recorded and closed instead of blocking the test. The timer is kept because nothing else
    // would end its wait.
    const QPointer<QTimer> watch = WhenShown<TEnvelopePrePrint>([&](TEnvelopePrePrint *setup) {
        setupShown = true;
        Press(setup, "Cancelbutton");
    });
    Trigger("mnuPrint");
    EXPECT_FALSE(setupShown);
    // The timer's handler refers to setupShown, a local, so it must not outlive the test. If the
    // timer is already gone the QPointer is null, and deleting null does nothing.
    delete watch;
    EXPECT_GT(WaitForCompletedJob("EnvelopeWriter"), 0);
    // What Cancel left in memory alone has reached the file by the end of a print that went
    // through.
    EXPECT_EQ(IniFile(DataPath("SW.ini")).ReadString("Envelope Printer", "ShowSetupBeforePrint", ""), "0");
}

TEST_F(PrintJobTest, PrintSetupsCancelKeepsTheFeedMethodButSavesThePrinterChosen)
{
    Start();
    LoadEnvelope();
    QString caption, okText, printersCaption;
    WhenShown<TEnvelopePrePrint>([&](TEnvelopePrePrint *setup) {
        caption = setup->windowTitle();
        okText = setup->OkButton->text();
        // Armed from inside the outer handler, just before the button that opens the printer
        // window, since pressing that button blocks until the inner window has been answered.
        WhenShown<QDialog>([&printersCaption](QDialog *printers) {
            printersCaption = printers->windowTitle();
            auto *names = printers->findChild<QComboBox *>("PrinterName");
            names->setCurrentIndex(names->findText("PlainOffice"));
            printers->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
        });
        Press(setup, "PrinterSetup");
        // This handler also waits for a plain QDialog, so it is armed after the printer window has
        // been dealt with; armed together, the two could answer each other's window.
        WhenShown<QDialog>([](QDialog *feed) {
            Press(feed, "RotNone");
            Press(feed, "OKButton");
        });
        Press(setup, "ChangeFeedMethodButton");
        Press(setup, "Cancelbutton");
    });
    Trigger("mnuPrintSetup");
    EXPECT_EQ(caption, "Print Setup");
    EXPECT_EQ(printersCaption, "Printer Setup") << "the printer window is told from the one it opens from";
    EXPECT_EQ(okText, "Save");
    // RotNone was confirmed in its own window, but the setup dialog around it was cancelled, so
    // the preferences still equal a default FeedMethod. The printer follows another rule: its
    // window's OK has already put PlainOffice in the file, and Cancel does not take that back.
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
        // The same nesting as for Cancel, but the outer dialog ends with OkButton, so both the
        // feed method and the check box have to survive in the preferences.
        WhenShown<QDialog>([](QDialog *feed) {
            Press(feed, "FaceUp");
            Press(feed, "OKButton");
        });
        Press(setup, "ChangeFeedMethodButton");
        QTest::mouseClick(setup->DoNotShowSetupWhenPrinting, Qt::LeftButton, {}, QPoint(5, 5));
        Press(setup, "OkButton");
    });
    Trigger("mnuPrintSetup");
    EXPECT_EQ(form_->Preferences().FeedMethod, (FeedMethod{1, 0, 2, false}));
    EXPECT_FALSE(form_->Preferences().ShowSetupBeforePrint);
    EXPECT_EQ(IniFile(DataPath("SW.ini")).ReadString("Envelope Feed", "Facing", ""), "0");
}

TEST_F(PrintJobTest, AnEnvelopeThePrinterDoesNotListIsQuestionedAndNoStopsTheJob)
{
    // The printer is named in the settings before the window starts, so the envelope meets a queue
    // that does not list its size without the test going through the printer window.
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
    // No dialog should follow the answer No, so this handler is still waiting when the first
    // command returns. It then serves the preview command at the end of the test, where the dialog
    // is expected, and setupShown changes from false to true between the two checks.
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
    // The window is started against a server that offers no default printer, in place of the
    // fixture's own.
    Start(CupsServerSocket(CupsServer::NoDefault));
    LoadEnvelope();
    ASSERT_FALSE(form_->PrinterAvailable);
    for (const char *command : {"mnuPrint", "mnuPreview", "mnuPrintSetup"}) {
        // Declared inside the loop so that it starts empty for each command; a command that showed
        // no message could not pass on the text of the one before.
        QString said;
        WhenShown<QMessageBox>([&](QMessageBox *box) {
            said = box->text();
            box->accept();
        });
        Trigger(command);
        EXPECT_EQ(said, "No printers and/or no default printer found.\nPrint related action cannot continue.") << command;
    }
}

// A print server that does not answer at start-up is no server without printers: every
// print command says that it does not answer.
TEST_F(PrintJobTest, WithASilentServerEveryPrintCommandSaysItDoesNotAnswer)
{
    // The server is paused before the window starts, so the start-up search for printers is what
    // meets the silence. PrinterAvailable ends up false, exactly as with a server that has no
    // printer, and the message alone tells the two cases apart.
    ASSERT_TRUE(own_.Pause());
    Start();
    LoadEnvelope();
    ASSERT_FALSE(form_->PrinterAvailable);
    for (const char *command : {"mnuPrint", "mnuPreview", "mnuPrintSetup"}) {
        QString said;
        WhenShown<QMessageBox>([&](QMessageBox *box) {
            said = box->text();
            box->accept();
        });
        Trigger(command);
        EXPECT_EQ(said, "The print server does not answer.") << command;
    }
    // The server has to be running again before it can be asked about its jobs.
    ASSERT_TRUE(own_.Resume());
    EXPECT_EQ(JobsOnServer(), 0);
}

// A server that stops answering after the window started makes Print say so, in its
// message and in the status window, and leaves no job once it wakes.
TEST_F(PrintJobTest, PrintOnAServerThatStoppedAnsweringSaysItDoesNotAnswer)
{
    // With the setup dialog switched off, the windows left to answer are the message box and the
    // status window.
    WriteSettingsFile("[Envelope Printer]\nShowSetupBeforePrint=0\n");
    Start();
    LoadEnvelope();
    ASSERT_TRUE(form_->PrinterAvailable);
    ASSERT_TRUE(own_.Pause());
    QStringList said;
    QString status;
    // One repeating timer answers both windows, whichever is modal at a given tick, so the test
    // does not rely on the order in which they come up. It keeps collecting messages, which lets a
    // repeated message box show up as a second entry.
    QTimer watcher;
    watcher.setInterval(20);
    QObject::connect(&watcher, &QTimer::timeout, [&]() {
        QWidget *modal = QApplication::activeModalWidget();
        // The status window is already modal while the job is being tried, when its button still
        // means Cancel. Clicking is put off until the button reads OK, because an earlier click
        // would cancel the print instead of closing the finished window.
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            said.append(box->text());
            box->accept();
        } else if (auto *window = qobject_cast<TPrintStatus *>(modal);
                   window && window->CancelButton->text() == "OK") {
            status = window->Label1->text().trimmed();
            QTest::mouseClick(window->CancelButton, Qt::LeftButton);
        }
    });
    watcher.start();
    Trigger("mnuPrint");
    watcher.stop();
    // Comparing the whole list asks for exactly one message box; a second one, even with the same
    // text, would fail here.
    EXPECT_EQ(said, QStringList{"The print server does not answer."});
    EXPECT_EQ(status, "The print server does not answer.");
    ASSERT_TRUE(own_.Resume());
    EXPECT_EQ(JobsOnServer(), 0);
}

// What the preview shows and what --pdf writes come from the same drawing; the preview adds
// only the red outline of the printable area.
TEST_F(PrintJobTest, ThePreviewShowsThePdfPageAndReopensWhereItWasLeft)
{
    WriteSettingsFile("[Envelope Printer]\nShowSetupBeforePrint=0\n");
    Start();
    LoadEnvelope();
    QImage shown;
    QString caption;
    bool pageButtonsHidden = false;
    const QRect placed(60, 50, 600, 400);
    WhenShown<TPreviewForm>([&](TPreviewForm *preview) {
        // At 100% the page is drawn at the screen's own pixels per inch, the resolution the PDF is
        // rendered at below, so the two images can be compared pixel by pixel.
        preview->FilePreview1->SetZoomFactor(100);
        caption = preview->windowTitle();
        pageButtonsHidden = !preview->Button("sbNextPage")->isVisible();
        // The page is grabbed before the window is moved and resized, so the new geometry has no
        // part in the picture. That geometry matters for the second opening, which has to come
        // back at the same place and size.
        shown = preview->FilePreview1->PageView()->grab().toImage();
        preview->setGeometry(placed);
        Press(preview, "ReturnButton");
    });
    Trigger("mnuPreview");
    EXPECT_EQ(caption, "Preview Page 1 of 1 ( 100% )");
    EXPECT_TRUE(pageButtonsHidden);
    EXPECT_EQ(JobsOnServer(), 0);

    const QImage fromPdf = RenderPdfPage(PdfOfTheSamePage(), ScreenPixelsPerInch());
    // The mismatch is worked out on images of equal size, so a difference in size ends the test
    // here.
    ASSERT_EQ(shown.size(), fromPdf.size());
    EXPECT_LT(PrintedInkMismatch(shown.convertToFormat(QImage::Format_RGB32), fromPdf), 0.08);
    const QRect inkShown = PrintedInkBounds(shown.convertToFormat(QImage::Format_RGB32));
    const QRect inkPdf = PrintedInkBounds(fromPdf);
    // The ink's edges are checked besides the mismatch, which tells how much of the ink differs
    // but not in which direction the page has moved.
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
    // The second section is a decoy: it differs from the first in the tray alone, and its 9 mm
    // shifts would show in both the label and the picture if the wrong tray were looked up. The
    // setup dialog is left switched on here, because its label is part of what is tested.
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
    // A negative Right is worded as a shift to the left, without its sign: Right=-1.5 reads "1.5
    // mm left".
    EXPECT_EQ(line, "Calibration for this printer, tray and size: 1.5 mm left, 2.5 mm down");

    const int pixelsPerInch = ScreenPixelsPerInch();
    const QRect inkShown = PrintedInkBounds(shown);
    const QRect uncalibrated = PrintedInkBounds(RenderPdfPage(PdfOfTheSamePage(), pixelsPerInch));
    ASSERT_EQ(RunStampwell({"--pdf", DataPath("envelope.SW"), DataPath("shifted.pdf"), "--offset", "-1.5,2.5"},
                           home_.path())
                  .status,
              0);
    const QRect shifted = PrintedInkBounds(RenderPdfPage(DataPath("shifted.pdf"), pixelsPerInch));
    EXPECT_NEAR(inkShown.left(), shifted.left(), 1);
    EXPECT_NEAR(inkShown.top(), shifted.top(), 1);
    // Agreement with the shifted PDF would also hold if neither drawing moved at all, so the
    // distance from the uncalibrated page is measured as well. At 96 pixels per inch, -1.5 mm is
    // about -5.7 pixels and 2.5 mm about 9.4.
    EXPECT_NEAR(inkShown.left() - uncalibrated.left(), -1.5 / 25.4 * pixelsPerInch, 1);
    EXPECT_NEAR(inkShown.top() - uncalibrated.top(), 2.5 / 25.4 * pixelsPerInch, 1);
}

// The calibration page as the queue printed it, measured in millimetres on the envelope as it
// lies in landscape (the queue turns the page upright, as the first test shows).
class PrintedCalibrationPage {
public:
    // At this resolution one dot is about 0.02 mm, so the 0.1 mm the tests allow spans nearly five
    // dots and rounding to whole dots does not decide a result.
    static constexpr int kDotsPerInch = 1200;

    // The landscape width is needed to turn coordinates: a point (x, y) on the upright sheet is
    // (width - y, x) on the landscape page.
    PrintedCalibrationPage(const QString &pdf, double landscapeWidthMm) : pdf_(pdf), widthMm_(landscapeWidthMm) {}

    // Where the lines crossing a strip of the page cross it: upright lines along the strip's
    // length across, lying ones down.
    QList<double> LinesCrossing(const QRectF &stripMm, Qt::Orientation lines) const
    {
        // Turns the landscape strip into the region it covers on the upright sheet: top becomes x,
        // width less right becomes y, and width and height change places. On a page 241.3 mm wide,
        // a 3 mm square at left 23.9, top 19.4 is read at x 19.4, y 241.3 - 26.9 = 214.4.
        const QRect upright(Dots(stripMm.top()), Dots(widthMm_ - stripMm.right()), Dots(stripMm.height()),
                            Dots(stripMm.width()));
        // Rendering the strip alone keeps the image small at this resolution. The clockwise turn
        // puts the strip's own top left corner at pixel (0, 0), so positions below count from its
        // left or top edge.
        const QImage strip = RenderPdfRegion(pdf_, kDotsPerInch, upright).transformed(QTransform().rotate(90));
        const bool across = lines == Qt::Vertical;
        // Length runs in the direction in which the lines follow one another, depth along the
        // lines themselves.
        const int length = across ? strip.width() : strip.height();
        const int depth = across ? strip.height() : strip.width();
        QList<double> centres;
        int runStart = -1;
        // The loop goes one position past the end, where ink stays false without reading a pixel,
        // so a line that reaches the strip's edge is still closed and reported.
        for (int position = 0; position <= length; ++position) {
            bool ink = false;
            // One dark pixel anywhere across the depth marks the position as ink, so a line that
            // covers just part of the strip counts too. The search stops at the first one found.
            for (int step = 0; position < length && step < depth && !ink; ++step)
                ink = qGray(across ? strip.pixel(position, step) : strip.pixel(step, position)) < 128;
            if (ink && runStart < 0)
                runStart = position;
            if (!ink && runStart >= 0) {
                // Position is already one past the last inked dot, so the mean of the two is the
                // true middle of the run. Dots 70 to 73 give (70 + 74) / 2 = 72, which is 1.524 mm
                // from the strip's start.
                const double centre = (runStart + position) / 2.0 * 25.4 / kDotsPerInch;
                centres << (across ? stripMm.left() : stripMm.top()) + centre;
                runStart = -1;
            }
        }
        return centres;
    }

    // The words the queue printed, their boxes' centres in millimetres.
    QList<std::pair<QString, QPointF>> Words() const
    {
        QList<std::pair<QString, QPointF>> words;
        const QList<PdfPage> pages = ReadPdfText(pdf_);
        // Anything but a single page gives an empty list, which makes the checks on labels and
        // numbers fail.
        if (pages.size() != 1)
            return words;
        for (const PdfWord &word : pages.first().words) {
            // PDF measures in points, 72 to the inch. The centre is then turned like the strips
            // above, from (x, y) upright to (width - y, x) in landscape.
            const QPointF centre = word.box.center() * 25.4 / 72;
            words.append({word.text, QPointF(widthMm_ - centre.y(), centre.x())});
        }
        return words;
    }

private:
    static int Dots(double millimetres) { return int(std::lround(millimetres / 25.4 * kDotsPerInch)); }

    QString pdf_;
    double widthMm_;
};

void TypeMeasurement(QDoubleSpinBox *box, double millimetres)
{
    TypeNumber(box, millimetres, 1);
}

struct StoredShiftCase {
    const char *name;
    PrinterCalibration stored;
};

class CalibrationPageTest : public PrintJobTest, public ::testing::WithParamInterface<StoredShiftCase> {};

// The page goes out through the print job with the calibration stored for the printer, its
// tray and the size, so each line lands at its ideal place moved by that calibration: both
// crosshairs an inch in from their edges, a tick at every millimetre of both rulers, each
// ruler numbered every ten.
TEST_P(CalibrationPageTest, CrosshairsAndRulerTicksPrintWhereThePageSays)
{
    const PrinterCalibration shift = GetParam().stored;
    WriteSettingsFile(QStringLiteral("[Envelope Printer]\nShowSetupBeforePrint=0\n"
                                     "[Calibration EnvelopeWriter|Tray 1|Env10]\nRight=%1\nDown=%2\n")
                          .arg(shift.RightMm)
                          .arg(shift.DownMm)
                          .toUtf8());
    Start();
    LoadEnvelope();
    QString inEffect;
    // The command prints the page as a job of its own, so the job is waited for below although the
    // dialog is cancelled. Cancel concerns the stored calibration, which must read back unchanged.
    WhenShown<CalibrationDialog>([&](CalibrationDialog *dialog) {
        inEffect = dialog->InEffectLabel->text();
        Press(dialog, "CancelButton");
    });
    Trigger("mnuCalibrate");
    EXPECT_EQ(inEffect, CalibrationDescription(shift));
    ASSERT_GT(WaitForCompletedJob("EnvelopeWriter"), 0);
    EXPECT_EQ(ReadCalibration(IniFile(DataPath("SW.ini")), {"EnvelopeWriter", "Tray 1", "Env10"}), shift)
        << "Cancel stores nothing";

    // The #10 envelope in landscape, 241.3 by 104.775 mm.
    const double widthMm = 9.5 * 25.4;
    const double heightMm = 4.125 * 25.4;
    const PrintedCalibrationPage page(own_.OutputOf("EnvelopeWriter"), widthMm);
    const double dx = shift.RightMm;
    const double dy = shift.DownMm;
    // A failed ASSERT leaves this lambda and not the test, so found.first() is not reached on an
    // empty list, while the remaining crosshair arms are still measured.
    auto expectOneLineAt = [](const QList<double> &found, double expected, const char *what) {
        ASSERT_EQ(found.size(), 1) << what;
        EXPECT_NEAR(found.first(), expected, 0.1) << what;
    };
    // Each crosshair is measured on the arms its label does not lie beside.
    const QPointF a(25.4 + dx, 25.4 + dy);
    // The strip is 3 mm wide about the expected line and lies 3 to 6 mm from the crosshair's
    // centre, far enough to keep the other arm out. Unshifted, that is x from 23.9 to 26.9 and y
    // from 19.4 to 22.4. The strips at B lie on the opposite side of its centre.
    expectOneLineAt(page.LinesCrossing(QRectF(a.x() - 1.5, a.y() - 6, 3, 3), Qt::Vertical), a.x(), "A across");
    expectOneLineAt(page.LinesCrossing(QRectF(a.x() - 6, a.y() - 1.5, 3, 3), Qt::Horizontal), a.y(), "A down");
    const QPointF b(widthMm - 25.4 + dx, heightMm - 25.4 + dy);
    expectOneLineAt(page.LinesCrossing(QRectF(b.x() - 1.5, b.y() + 3, 3, 3), Qt::Vertical), b.x(), "B across");
    expectOneLineAt(page.LinesCrossing(QRectF(b.x() + 3, b.y() - 1.5, 3, 3), Qt::Horizontal), b.y(), "B down");

    // The strips start past the other ruler's longest ticks and end before the sheet's edge.
    const QRectF topStrip(6 + dx, 1 + dy, widthMm - 7 - dx, 0.5);
    // Taking the shift off the length as well keeps the far end 1 mm inside the sheet whatever the
    // shift. With 1.7 mm to the right, the top strip starts at 7.7, is 232.6 long and ends at
    // 240.3 on a page of 241.3.
    const QRectF leftStrip(1 + dx, 6 + dy, 0.5, heightMm - 7 - dy);
    for (const auto &[strip, lines, lengthMm, startMm] :
         {std::tuple(topStrip, Qt::Vertical, widthMm, dx), std::tuple(leftStrip, Qt::Horizontal, heightMm, dy)}) {
        const char *ruler = lines == Qt::Vertical ? "top ruler" : "left ruler";
        // Half a millimetre is left out at both ends, because a tick cut by the strip's border
        // would have its centre measured in the wrong place.
        const double from = (lines == Qt::Vertical ? strip.left() : strip.top()) + 0.5;
        const double to = (lines == Qt::Vertical ? strip.right() : strip.bottom()) - 0.5;
        const QList<double> found = page.LinesCrossing(strip, lines);
        // Counting the matches, rather than looking for one, lets the check below catch a tick
        // drawn twice as well as one that is missing.
        auto foundNear = [&found](double at) {
            return std::count_if(found.begin(), found.end(), [at](double line) { return std::abs(line - at) <= 0.1; });
        };
        int ticks = 0;
        for (int millimetre = 0; millimetre <= int(lengthMm); ++millimetre) {
            const double at = millimetre + startMm;
            if (at > from && at < to) {
                ++ticks;
                EXPECT_EQ(foundNear(at), 1) << ruler << " tick " << millimetre;
            }
        }
        // Guards the loop itself: were the range too narrow, few ticks would be checked and the
        // test would still pass. Unshifted, the top ruler has ticks 7 to 239 in range, 233 of
        // them, where more than 229.3 are asked for.
        EXPECT_GT(ticks, lengthMm - 12) << ruler;
        // The opposite check: the loop above finds missing ticks, this one finds lines that belong
        // to no millimetre. The ruler's start is taken off first, so a shifted ruler is judged by
        // its own scale.
        for (double line : found) {
            if (line <= from || line >= to)
                continue;
            EXPECT_NEAR(line - startMm, std::round(line - startMm), 0.1) << ruler << ": a line off the millimetres";
        }
    }

    const QList<std::pair<QString, QPointF>> words = page.Words();
    QStringList texts;
    for (const auto &word : words)
        texts << word.first;
    // The PDF gives single words, so they are joined with spaces before whole labels are looked
    // for.
    const QString printed = texts.join(QLatin1Char(' '));
    EXPECT_TRUE(printed.contains("A: 25.4 mm from left, 25.4 mm from top")) << printed.toStdString();
    EXPECT_TRUE(printed.contains("B: 25.4 mm from right, 25.4 mm from bottom")) << printed.toStdString();
    // A number counts when it stands within 0.75 mm of its tick along the ruler and less than 12
    // mm from the ruler's edge, so the same digits elsewhere on the page do not pass for it. The
    // shift is taken off both coordinates first.
    auto numbered = [&](int millimetre, bool along) {
        for (const auto &[text, centre] : words)
            if (text == QString::number(millimetre)
                && std::abs((along ? centre.x() - dx : centre.y() - dy) - millimetre) < 0.75
                && (along ? centre.y() - dy : centre.x() - dx) < 12)
                return true;
        return false;
    };
    // Numbers near the far end are not asked for: the top ruler is checked from 10 to 230, the
    // left one from 10 to 90.
    for (int millimetre = 10; millimetre < widthMm - 5; millimetre += 10)
        EXPECT_TRUE(numbered(millimetre, true)) << "top ruler " << millimetre;
    for (int millimetre = 10; millimetre < heightMm - 5; millimetre += 10)
        EXPECT_TRUE(numbered(millimetre, false)) << "left ruler " << millimetre;
}

// The shifts 1.7 and 0.6 lie 0.3 and 0.4 mm from a whole millimetre, more than the 0.1 allowed, so
// ticks printed without the calibration cannot pass for shifted ones.
INSTANTIATE_TEST_SUITE_P(StoredShifts, CalibrationPageTest,
                         ::testing::Values(StoredShiftCase{"None", {}}, StoredShiftCase{"RightAndDown", {1.7, 0.6}}),
                         [](const ::testing::TestParamInfo<StoredShiftCase> &info) { return std::string(info.param.name); });

// Stored is the calibration the page is printed with, the two distances are what the user types
// for the first crosshair, and expected is what OK must leave in the settings.
struct MeasurementCase {
    const char *name;
    PrinterCalibration stored;
    double fromLeftMm;
    double fromTopMm;
    PrinterCalibration expected;
};

class CalibrationMeasurementTest : public PrintJobTest, public ::testing::WithParamInterface<MeasurementCase> {};

// What the user measures differs from the page's inch by the printer's error; OK adds that
// difference, ideal less measured, to the calibration the page was printed with.
TEST_P(CalibrationMeasurementTest, OkStoresTheIdealLessTheMeasuredOnTopOfTheStoredShift)
{
    const MeasurementCase &c = GetParam();
    WriteSettingsFile(QStringLiteral("[Envelope Printer]\nShowSetupBeforePrint=0\n"
                                     "[Calibration EnvelopeWriter|Tray 1|Env10]\nRight=%1\nDown=%2\n")
                          .arg(c.stored.RightMm)
                          .arg(c.stored.DownMm)
                          .toUtf8());
    Start();
    LoadEnvelope();
    QString key, shown;
    WhenShown<CalibrationDialog>([&](CalibrationDialog *dialog) {
        key = dialog->KeyLabel->text();
        TypeMeasurement(dialog->FirstFromLeft, c.fromLeftMm);
        TypeMeasurement(dialog->FirstFromTop, c.fromTopMm);
        // Read after both measurements are in and before OK closes the dialog, so the text
        // promised to the user can be held against what is stored.
        shown = dialog->ResultLabel->text();
        Press(dialog, "OkButton");
    });
    Trigger("mnuCalibrate");
    EXPECT_EQ(key, "Printer: EnvelopeWriter    Tray: Tray 1    Size: ENVELOPE #10 4 1/8 X 9 1/2 INCHES");
    EXPECT_EQ(shown, "Stored on OK: " + CalibrationShiftText(c.expected));
    const IniFile settings(DataPath("SW.ini"));
    const CalibrationKey stored{"EnvelopeWriter", "Tray 1", "Env10"};
    EXPECT_EQ(ReadCalibration(settings, stored), c.expected);
    EXPECT_EQ(ReadCalibration(settings, {"EnvelopeWriter", "Envelope Feeder", "Env10"}), PrinterCalibration{})
        << "another tray keeps its own";
}

// The new value is stored + 25.4 - measured. The first case gives 25.4 - 26.6 = -1.2 and 25.4 -
// 24.1 = 1.3. The second starts from a shift and gives 1.0 + 25.4 - 24.9 = 1.5 and -0.5 + 25.4 -
// 25.9 = -1.0, which would come out as 0.5 and -0.5 if the stored part were dropped.
INSTANTIATE_TEST_SUITE_P(
    Measurements, CalibrationMeasurementTest,
    ::testing::Values(MeasurementCase{"FirstCalibration", {}, 26.6, 24.1, {-1.2, 1.3}},
                      MeasurementCase{"RefinedCalibration", {1.0, -0.5}, 24.9, 25.9, {1.5, -1.0}}),
    [](const ::testing::TestParamInfo<MeasurementCase> &info) { return std::string(info.param.name); });

// Preview shows the document's envelope moved by the calibration the measurements give, as
// --pdf draws it with that offset; Reset then clears what was stored.
TEST_F(PrintJobTest, TheCalibrationPreviewShowsTheNewShiftAndResetClearsTheStoredOne)
{
    WriteSettingsFile("[Envelope Printer]\nShowSetupBeforePrint=0\n"
                      "[Calibration EnvelopeWriter|Tray 1|Env10]\nRight=2\nDown=1\n");
    Start();
    LoadEnvelope();
    QImage shown;
    WhenShown<CalibrationDialog>([&](CalibrationDialog *dialog) {
        TypeMeasurement(dialog->FirstFromLeft, 28.4);
        TypeMeasurement(dialog->FirstFromTop, 22.4);
        WhenShown<TPreviewForm>([&](TPreviewForm *preview) {
            preview->FilePreview1->SetZoomFactor(100);
            shown = preview->FilePreview1->PageView()->grab().toImage().convertToFormat(QImage::Format_RGB32);
            Press(preview, "ReturnButton");
        });
        // Pressing Preview returns once the preview has been closed, so Reset comes afterwards and
        // the picture is still based on the stored calibration.
        Press(dialog, "PreviewButton");
        Press(dialog, "ResetButton");
    });
    Trigger("mnuCalibrate");
    ASSERT_GT(WaitForCompletedJob("EnvelopeWriter"), 0);
    EXPECT_EQ(JobsOnServer(), 1) << "the page only; a preview prints nothing";

    const int pixelsPerInch = ScreenPixelsPerInch();
    // The offset is the stored shift plus 25.4 less the measurement: 2 + 25.4 - 28.4 = -1 to the
    // right and 1 + 25.4 - 22.4 = 4 down.
    ASSERT_EQ(RunStampwell({"--pdf", DataPath("envelope.SW"), DataPath("shifted.pdf"), "--offset", "-1,4"}, home_.path())
                  .status,
              0);
    const QRect expected = PrintedInkBounds(RenderPdfPage(DataPath("shifted.pdf"), pixelsPerInch));
    const QRect inkShown = PrintedInkBounds(shown);
    EXPECT_NEAR(inkShown.left(), expected.left(), 1);
    EXPECT_NEAR(inkShown.top(), expected.top(), 1);
    EXPECT_EQ(ReadCalibration(IniFile(DataPath("SW.ini")), {"EnvelopeWriter", "Tray 1", "Env10"}), PrinterCalibration{});
}

TEST_F(PrintJobTest, CalibrateComesAfterPrintSetupAndRefusesWithoutAPrinter)
{
    Start(CupsServerSocket(CupsServer::NoDefault));
    LoadEnvelope();
    QStringList captions;
    for (const QAction *item : form_->findChild<QMenu *>("FileMenu")->actions())
        captions << item->text();
    // The item has to be the very next one; a separator is an action too and would take up an
    // index between them.
    EXPECT_EQ(captions.indexOf("Ca&librate Printer…"), captions.indexOf("Print Se&tup") + 1);
    QString said;
    WhenShown<QMessageBox>([&](QMessageBox *box) {
        said = box->text();
        box->accept();
    });
    Trigger("mnuCalibrate");
    EXPECT_EQ(said, "No printers and/or no default printer found.\nPrint related action cannot continue.");
}

struct TallJobCase {
    const char *name;
    EnvelopeSize envelope;
    bool printerListsIt;  // else the job asks and goes on the printer's own paper
};

// GoogleTest finds this overload through the parameter's namespace and uses it to show a failing
// case by its name, so it has to stay in the same namespace as TallJobCase.
void PrintTo(const TallJobCase &c, std::ostream *out)
{
    *out << c.name;
}

class TallEnvelopePrintJob : public PrintJobTest, public ::testing::WithParamInterface<TallJobCase> {
protected:
    // Runs a menu command through the pre-print dialog, saying Yes to the paper question.
    void RunThroughTheDialogs(const char *command, const std::function<void(TPreviewForm *)> &preview = {})
    {
        bool asked = false;
        bool previewed = false;
        QPointer<QTimer> question;
        // The question is expected just for a size the printer does not list, so its handler is
        // armed for that case alone.
        if (!GetParam().printerListsIt)
            question = WhenShown<QMessageBox>([&](QMessageBox *box) {
                asked = true;
                box->button(QMessageBox::Yes)->click();
            });
        WhenShown<TEnvelopePrePrint>([](TEnvelopePrePrint *setup) { Press(setup, "OkButton"); });
        QPointer<QTimer> shown;
        // Without a preview callback no handler is armed and previewed stays false, which is what
        // a plain print must give.
        if (preview)
            shown = WhenShown<TPreviewForm>([&](TPreviewForm *form) {
                previewed = true;
                preview(form);
                Press(form, "ReturnButton");
            });
        Trigger(command);
        EXPECT_EQ(asked, !GetParam().printerListsIt);
        EXPECT_EQ(previewed, bool(preview));
        // Both handlers refer to locals of this function, so a timer still waiting has to go
        // before it returns. A timer that was not armed, or is already destroyed, is a null
        // QPointer and deleting it does nothing.
        delete question;
        delete shown;
    }
};

// A tall envelope, custom or B6, printed from the window: the printer gets the whole design,
// none of it off the page, placed where the preview shows it.
TEST_P(TallEnvelopePrintJob, PrintsTheWholeDesignWhereThePreviewShowsIt)
{
    const TallJobCase &c = GetParam();
    Start();
    WriteFrameDocument(DataPath("envelope.SW"), c.envelope);
    ASSERT_TRUE(form_->OpenEnvelopeFile(DataPath("envelope.SW")));
    Settle();

    RunThroughTheDialogs("mnuPrint");
    const int job = WaitForCompletedJob("EnvelopeWriter");
    ASSERT_GT(job, 0);
    if (c.printerListsIt) {
        EXPECT_NE(JobOption(job, "orientation-requested"), "4") << "its own page needs no turn";
    }

    QImage shown;
    RunThroughTheDialogs("mnuPreview", [&](TPreviewForm *preview) {
        preview->FilePreview1->SetZoomFactor(100);
        shown = preview->FilePreview1->PageView()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    });
    // An empty image means the preview handler did not get as far as its grab, and the
    // measurements below would then compare nothing.
    ASSERT_FALSE(shown.isNull());

    const int pixelsPerInch = ScreenPixelsPerInch();
    // The page is rendered at the screen's resolution to match the preview's 100%. Previewing made
    // no new output to get in the way: this is the file the print above produced.
    QImage printed = RenderPdfPage(own_.OutputOf("EnvelopeWriter"), pixelsPerInch);
    ASSERT_FALSE(printed.isNull());
    // A queue turns a landscape page onto the upright sheet it prints.
    if ((printed.width() > printed.height()) != (shown.width() > shown.height()))
        printed = printed.transformed(QTransform().rotate(90));
    EXPECT_NEAR(printed.width(), shown.width(), 1);
    EXPECT_NEAR(printed.height(), shown.height(), 1);

    const QRect inkPrinted = PrintedInkBounds(printed);
    const QRect inkShown = PrintedInkBounds(shown);
    // The frame's size in inches becomes pixels here, giving a measure that depends on neither
    // picture; a preview and a print cut in the same way would agree with each other but not with
    // this.
    const QSizeF whole = FrameInkInches(c.envelope).size() * pixelsPerInch;
    EXPECT_TRUE(printed.rect().contains(inkPrinted));
    // The frame's pen reaches a pixel or two past its bounds; a cut would take a quarter inch.
    EXPECT_NEAR(inkPrinted.width(), whole.width(), 5) << "the design is cut across";
    // At 96 pixels per inch a quarter inch is 24 pixels, well beyond the 5 allowed for the pen.
    EXPECT_NEAR(inkPrinted.height(), whole.height(), 5) << "the design is cut down";
    EXPECT_NEAR(inkPrinted.left(), inkShown.left(), 2);
    EXPECT_NEAR(inkPrinted.top(), inkShown.top(), 2);
    EXPECT_NEAR(inkPrinted.right(), inkShown.right(), 2);
    EXPECT_NEAR(inkPrinted.bottom(), inkShown.bottom(), 2);
}

// The two envelopes measure almost the same, 7 by 5 and 7.04 by 5, and differ in what the printer
// lists: the first prints without a question, the second goes through the paper question and is
// answered Yes.
INSTANTIATE_TEST_SUITE_P(Envelopes, TallEnvelopePrintJob,
                         ::testing::Values(TallJobCase{"CustomFiveBySeven", {7.0f, 5.0f, 256}, true},
                                           TallJobCase{"B6", {7.04f, 5.0f, 35}, false}),
                         [](const auto &info) { return std::string(info.param.name); });

}  // namespace
