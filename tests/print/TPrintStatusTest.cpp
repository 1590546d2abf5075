/*
 * Runs the print status window against a CUPS server started for each test, and checks what gets
 * queued, what gets recorded and what the window says. SetUp builds an envelope design from a
 * marker document and adds an acting object whose hook runs while the page is drawn. Prepare turns
 * that design and the shared device into a job for the window, and exec then runs it. Because exec
 * blocks, the tests press the button from the drawing hook or from a timer. Print runs are judged
 * by the server's job list, previews by replaying what stream_ holds.
 */
#include "ActingObject.h"
#include "CupsServers.h"
#include "PrintTestSupport.h"
#include "StampwellTest.h"

#include "print/TPrintStatus.h"
#include "print/TReportFiler.h"
#include "report/PrinterDevice.h"
#include "report/TReportPrinter.h"
#include "surface/TSEnvelopePanel.h"

#include <QApplication>
#include <QBuffer>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cups/cups.h>
#include <functional>
#include <optional>

namespace {

// Counts the jobs of every queue, user and state, finished and canceled ones included, so 0 means
// that nothing was ever queued, not just that nothing is waiting.
int JobsOnServer()
{
    cups_job_t *jobs = nullptr;
    const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, nullptr, 0, CUPS_WHICHJOBS_ALL);
    cupsFreeJobs(count, jobs);
    return count;
}

class TPrintStatusTest : public StampwellTest {
protected:
    void SetUp() override
    {
        StampwellTest::SetUp();
        REQUIRE_CUPS_SERVERS();
        ASSERT_TRUE(own_.Started());
        server_.emplace(own_.Socket());
        // Created after the server is chosen, so that it finds that server's printers.
        device_ = std::make_unique<PrinterDevice>();
        ASSERT_TRUE(device_->SelectPaperSize(20));
        device_->SetOrientation(TOrientation::poLandScape);

        WriteMarkerDocument(DataPath("marker.SW"), kEnvelope);
        panel_ = new TSEnvelopePanel(&window_);
        panel_->LoadFromFile(DataPath("marker.SW"));
        acting_ = new ActingObject;
        acting_->ObjectLoaded();
        // Placed after the document is loaded, so the marker rectangle is drawn before the hook
        // runs; the stop test depends on that order.
        panel_->PlaceCreatedObject(acting_, {0, 0, 10, 10});
        stream_.open(QIODevice::ReadWrite);
    }

    void TearDown() override
    {
        device_.reset();
        server_.reset();
        StampwellTest::TearDown();
    }

    void Prepare(TPrintStatus &status, bool printing)
    {
        EnvelopeJobChoices choices;
        choices.design = panel_;
        choices.envelope = kEnvelope;
        choices.printer = device_.get();
        choices.preview = !printing;
        status.Prepare(MakeEnvelopeJob(choices), &stream_);
    }

    void Press(QPushButton *button) { QTest::mouseClick(button, Qt::LeftButton); }

    // Replays the recording on white paper, or returns a null image unless it holds exactly one
    // page. A sheet of 9.5 x 4.125 inches becomes 475 x 206 pixels at the default 50 dots per
    // inch.
    QImage RecordedPage(int dotsPerInch = 50)
    {
        stream_.seek(0);
        // The leading :: is needed because this method's name hides the type of the same name.
        const QList<::RecordedPage> pages = TReportFiler::ReadPages(stream_);
        if (pages.size() != 1)
            return {};
        const QSizeF inches = pages.first().paperInches * dotsPerInch;
        QImage image(inches.toSize(), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        PlayRecordedPage(painter, pages.first(), dotsPerInch);
        return image;
    }

    const EnvelopeSize kEnvelope{4.125f, 9.5f, 20};
    OwnCupsServer own_;
    std::optional<UseCupsServer> server_;
    std::unique_ptr<PrinterDevice> device_;
    QWidget window_;
    TSEnvelopePanel *panel_ = nullptr;
    ActingObject *acting_ = nullptr;
    QByteArray recorded_;
    // Keeps a pointer to recorded_, which must therefore be declared before it.
    QBuffer stream_{&recorded_};
};

// Nobody presses a button here, so exec returning at all shows that the window closes itself.
TEST_F(TPrintStatusTest, APrintRunSendsOneJobTitledQuillmarkAndClosesItself)
{
    TPrintStatus status;
    Prepare(status, true);
    EXPECT_EQ(status.windowTitle(), "Print Status");
    EXPECT_EQ(status.CancelButton->text(), "Cancel");
    EXPECT_EQ(status.exec(), QDialog::Accepted);
    EXPECT_EQ(status.Label1->text(), "\nEnvelope Print Completed!");
    EXPECT_EQ(status.CancelButton->text(), "OK");
    EXPECT_FALSE(panel_->Printing());

    const int job = WaitForCompletedJob("EnvelopeWriter");
    ASSERT_GT(job, 0);
    EXPECT_EQ(status.TestReportPrinter->JobId(), job);
    EXPECT_EQ(JobOption(job, "job-name"), "Quillmark");
    EXPECT_EQ(JobOption(job, "media"), "Env10");
    EXPECT_EQ(JobsOnServer(), 1);
}

TEST_F(TPrintStatusTest, CancelPressedWhileTheEngineDrawsLeavesNothingQueued)
{
    TPrintStatus status;
    Prepare(status, true);
    bool drawing = false;
    acting_->WhileDrawn = [&]() {
        // Records that the press came in the middle of the run; without it, a hook that ran too
        // early could pass unnoticed.
        drawing = panel_->Printing();
        Press(status.CancelButton);
    };
    EXPECT_EQ(status.exec(), QDialog::Accepted);
    EXPECT_TRUE(drawing);
    EXPECT_TRUE(status.ActiveReport()->Aborted());
    EXPECT_EQ(status.Label1->text(), "\nEnvelope Print Canceled!");
    EXPECT_EQ(status.TestReportPrinter->JobId(), 0);
    EXPECT_EQ(JobsOnServer(), 0);
    EXPECT_FALSE(panel_->Printing());
}

// The same button that cancels a print only stops a preview: StopRequested is set, the report is
// not aborted and the page stays readable.
TEST_F(TPrintStatusTest, StopPressedWhileTheEngineDrawsKeepsWhatWasRecorded)
{
    TPrintStatus status;
    Prepare(status, false);
    EXPECT_EQ(status.windowTitle(), "Preview Status");
    EXPECT_EQ(status.CancelButton->text(), "Stop");
    acting_->WhileDrawn = [&]() { Press(status.CancelButton); };
    EXPECT_EQ(status.exec(), QDialog::Accepted);
    EXPECT_TRUE(status.StopRequested);
    EXPECT_FALSE(status.ActiveReport()->Aborted());
    EXPECT_EQ(status.Label1->text(), "\nPreview Stopped!");

    // The rectangle was drawn before the press: the sheet is the envelope's own, so it lies
    // where the design has it.
    const QImage page = RecordedPage();
    const QRect ink = PrintedInkBounds(page);
    EXPECT_NEAR(ink.left(), kMarkerRectangleInches.left() * 50, 1);
    EXPECT_NEAR(ink.top(), kMarkerRectangleInches.top() * 50, 1);
}

TEST_F(TPrintStatusTest, StopBeforeThePageIsDrawnDrawsNothingAndStillLeavesAPage)
{
    TPrintStatus status;
    Prepare(status, false);
    bool drawn = false;
    acting_->WhileDrawn = [&]() { drawn = true; };
    // A zero timer fires only once exec runs its event loop, so the press finds the window running
    // but the page not yet drawn.
    QTimer::singleShot(0, &status, [&]() { Press(status.CancelButton); });
    EXPECT_EQ(status.exec(), QDialog::Accepted);
    EXPECT_FALSE(drawn);
    EXPECT_EQ(status.Label1->text(), "\nPreview Stopped!");
    const QImage page = RecordedPage();
    ASSERT_FALSE(page.isNull());
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            ASSERT_EQ(page.pixel(x, y), qRgb(255, 255, 255)) << "nothing, not even the outline, at " << x << ", " << y;
}

TEST_F(TPrintStatusTest, APreviewOutlinesThePrintableAreaAndLeavesTheStatusAsItWas)
{
    TPrintStatus status;
    Prepare(status, false);
    EXPECT_EQ(status.exec(), QDialog::Accepted);
    EXPECT_EQ(status.Label1->text(), "Printing Page 1\n\n");
    const QImage page = RecordedPage(100);
    // The red dotted line runs a quarter inch inside the sheet's edges.
    int red = 0;
    // At 100 dots per inch, row 25 is a quarter inch down. The 30 pixels left out at each end keep
    // the outline's vertical sides from being counted. On a 950 pixel wide page 890 columns are
    // sampled and more than 222 must be red, a low share because the line is dotted.
    for (int x = 30; x < page.width() - 30; ++x)
        red += qRed(page.pixel(x, 25)) > 200 && qGreen(page.pixel(x, 25)) < 80;
    EXPECT_GT(red, (page.width() - 60) / 4);
}

TEST_F(TPrintStatusTest, AQueueThatRejectsTheJobShowsWhyAndTheWindowStaysWithOK)
{
    ASSERT_EQ(QProcess::execute("cupsreject", {"EnvelopeWriter"}), 0);
    TPrintStatus status;
    Prepare(status, true);
    QString shown;
    bool stayedOpen = false;
    QTimer watcher;
    watcher.setInterval(5);
    // Two modal windows block in turn, so a polling timer walks through them: it first reads and
    // accepts the message box, then on a later tick finds the status window active again, notes
    // its state and presses its button to let exec return.
    QObject::connect(&watcher, &QTimer::timeout, [&]() {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (box && shown.isEmpty()) {
            shown = box->text();
            box->accept();
        } else if (!shown.isEmpty() && QApplication::activeModalWidget() == &status) {
            stayedOpen = status.isVisible() && status.CancelButton->text() == "OK";
            watcher.stop();
            Press(status.CancelButton);
        }
    });
    watcher.start();
    status.exec();
    EXPECT_TRUE(shown.contains("not accepting", Qt::CaseInsensitive)) << shown.toStdString();
    EXPECT_EQ(status.Failure(), shown);
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(JobsOnServer(), 0);
    EXPECT_FALSE(panel_->Printing());
}

}  // namespace
