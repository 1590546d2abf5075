#include "ActingObject.h"
#include "CupsServers.h"
#include "DocumentDriver.h"
#include "ModalDriver.h"
#include "PdfRaster.h"
#include "PdfText.h"
#include "PrintJobTest.h"
#include "PrintTestSupport.h"

#include "app/TMergeDialog.h"
#include "platform/system/CupsConnection.h"
#include "merge/MergeSource.h"
#include "platform/system/ScreenMetrics.h"
#include "print/MergedEnvelopes.h"
#include "print/TFilePreview.h"
#include "print/TPreviewForm.h"
#include "print/TPrintStatus.h"
#include "surface/TSEnvelopePanel.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <cups/cups.h>
#include <cstdlib>
#include <optional>

namespace {

int ActiveJobs()
{
    cups_job_t *jobs = nullptr;
    const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, nullptr, 0, CUPS_WHICHJOBS_ACTIVE);
    cupsFreeJobs(count, jobs);
    return count;
}

// A design of placeholders open in the window, a copy of it to merge onto as the merge
// dialog makes one, with an object that acts while each envelope is drawn, and three records.
class MergedPrintJobTest : public PrintJobTest {
protected:
    void SetUp() override
    {
        PrintJobTest::SetUp();
        if (IsSkipped())
            return;
        WriteSettingsFile("[Envelope Printer]\nShowSetupBeforePrint=0\n");
        Start();
        WriteAddressDocument(DataPath("design.SW"), {"{Name}", "{City}"});
        QFile list(DataPath("list.csv"));
        ASSERT_TRUE(list.open(QIODevice::WriteOnly));
        list.write("Name,City\nAnn Lee,London\nJohn Public,Boston\nErika Mustermann,Köln\n");
        list.close();
        ASSERT_TRUE(form_->OpenEnvelopeFile(DataPath("design.SW")));
        Settle();
        copy_ = new TSEnvelopePanel(&copyWindow_);
        copy_->LoadFromFile(DataPath("design.SW"));
        acting_ = new ActingObject;
        acting_->ObjectLoaded();
        copy_->PlaceCreatedObject(acting_, {0, 0, 10, 10});
        pages_.emplace(*copy_, LoadMergeSource(DataPath("list.csv")), QList<int>{2, 0, 1});
    }

    static TPrintStatus *StatusWindow() { return qobject_cast<TPrintStatus *>(QApplication::activeModalWidget()); }

    static QString FirstLine(const QLabel *label) { return label->text().section('\n', 0, 0); }

    QWidget copyWindow_;
    TSEnvelopePanel *copy_ = nullptr;
    ActingObject *acting_ = nullptr;
    std::optional<MergedEnvelopes> pages_;
};

TEST_F(MergedPrintJobTest, PrintIsOneJobOfAPagePerRecordCountedOnTheStatusWindow)
{
    QStringList counted;
    acting_->WhileDrawn = [&]() { counted.append(FirstLine(StatusWindow()->Label1)); };
    form_->IsPrinting = true;
    form_->DoPrint(&*pages_);
    EXPECT_EQ(counted, QStringList({"Printing page 1 of 3", "Printing page 2 of 3", "Printing page 3 of 3"}));

    const int job = WaitForCompletedJob("EnvelopeWriter");
    ASSERT_GT(job, 0);
    EXPECT_EQ(JobsOnServer(), 1);
    EXPECT_EQ(JobOption(job, "job-name"), "Quillmark");
    const QList<PdfPage> printed = ReadPdfText(own_.OutputOf("EnvelopeWriter"));
    ASSERT_EQ(printed.size(), 3);
    const QStringList expected{"Erika Mustermann Köln", "Ann Lee London", "John Public Boston"};
    for (int page = 0; page < 3; ++page) {
        QStringList words;
        for (const PdfWord &word : printed[page].words)
            words.append(word.text);
        EXPECT_EQ(words.join(' '), expected[page]) << "page " << page + 1;
    }
}

class CancelDuringAMergedPrint : public MergedPrintJobTest, public ::testing::WithParamInterface<int> {};

// Cancel, queued while page k is drawn as a click arriving then would be, is answered once
// that page is done: no further page is drawn, and pages already sent go with their job,
// which the server cancels, so nothing prints.
TEST_P(CancelDuringAMergedPrint, StopsAtThePageBoundaryAndNothingPrints)
{
    const int cancelledPage = GetParam();
    int drawn = 0;
    QString countedWhenCancelled;
    acting_->WhileDrawn = [&]() {
        if (++drawn != cancelledPage)
            return;
        TPrintStatus *status = StatusWindow();
        countedWhenCancelled = FirstLine(status->Label1);
        QTimer::singleShot(0, status->CancelButton, [button = status->CancelButton]() {
            QTest::mouseClick(button, Qt::LeftButton);
        });
    };
    form_->IsPrinting = true;
    form_->DoPrint(&*pages_);
    EXPECT_EQ(drawn, cancelledPage);
    EXPECT_EQ(countedWhenCancelled, QStringLiteral("Printing page %1 of 3").arg(cancelledPage));

    cups_job_t *jobs = nullptr;
    const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, nullptr, 0, CUPS_WHICHJOBS_ALL);
    // The first page is drawn before the job is made, so a cancel then leaves no job at all.
    ASSERT_EQ(count, cancelledPage == 1 ? 0 : 1);
    if (count == 1) {
        EXPECT_EQ(jobs[0].state, IPP_JSTATE_CANCELED);
    }
    cupsFreeJobs(count, jobs);
    EXPECT_FALSE(QFile::exists(own_.OutputOf("EnvelopeWriter")));
}

INSTANTIATE_TEST_SUITE_P(Pages, CancelDuringAMergedPrint, ::testing::Values(1, 2, 3),
                         [](const auto &info) { return "Page" + std::to_string(info.param); });

// A server that dies while the job's pages stream to it makes a failed print, told with a
// reason once the pages stop, never a completed one, and the status window then waits for
// the user's OK.
TEST_F(MergedPrintJobTest, AServerThatDiesDuringTheJobIsAFailureToldToTheUser)
{
    int drawn = 0;
    acting_->WhileDrawn = [&]() {
        if (++drawn == 2)
            own_.Crash();
    };
    QString error;
    QString statusButton;
    WhenShown<QMessageBox>([&](QMessageBox *box) {
        error = box->text();
        QTimer::singleShot(0, [&]() {
            TPrintStatus *status = StatusWindow();
            ASSERT_NE(status, nullptr);
            statusButton = status->CancelButton->text();
            QTest::mouseClick(status->CancelButton, Qt::LeftButton);
        });
        box->button(QMessageBox::Ok)->click();
    });
    form_->IsPrinting = true;
    form_->DoPrint(&*pages_);
    EXPECT_GE(drawn, 2);
    EXPECT_TRUE(error.startsWith(QStringLiteral("The connection to the print server was lost: "))) << error.toStdString();
    EXPECT_EQ(statusButton, QStringLiteral("OK"));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

class AServerThatStopsAnswering : public MergedPrintJobTest, public ::testing::WithParamInterface<int> {};

// A server that stops answering before the job is made (page 1 is drawn first) or while the
// pages of a long job stream to it fails the print within the deadline with "The print
// server does not answer.", which the status window keeps once the message box is gone; the
// window answers events all the while, and the server, once it wakes, holds no job waiting.
TEST_P(AServerThatStopsAnswering, IsToldInTheStatusWindowWhichStaysResponsive)
{
    const int pausedAtPage = GetParam();
    QFile list(DataPath("long.csv"));
    ASSERT_TRUE(list.open(QIODevice::WriteOnly));
    list.write("Name,City\n");
    for (int record = 1; record <= 3000; ++record)
        list.write(QStringLiteral("Person %1,Town %1\n").arg(record).toUtf8());
    list.close();
    QList<int> records;
    for (int record = 0; record < 3000; ++record)
        records.append(record);
    MergedEnvelopes pages(*copy_, LoadMergeSource(DataPath("long.csv")), records);

    int drawn = 0;
    QElapsedTimer sincePaused;
    acting_->WhileDrawn = [&]() {
        if (++drawn == pausedAtPage && own_.Pause())
            sincePaused.start();
    };
    // The longest the window's events waited, from the pause until the message showed.
    qint64 longestGap = 0;
    QElapsedTimer sinceTick;
    QTimer ticker;
    ticker.setInterval(10);
    QObject::connect(&ticker, &QTimer::timeout, [&]() {
        if (sincePaused.isValid() && sinceTick.isValid())
            longestGap = std::max(longestGap, sinceTick.elapsed());
        sinceTick.start();
    });
    ticker.start();
    QString error;
    qint64 tookMs = 0;
    QString statusText;
    QString statusButton;
    WhenShown<QMessageBox>([&](QMessageBox *box) {
        tookMs = sincePaused.elapsed();
        ticker.stop();
        error = box->text();
        QTimer::singleShot(0, [&]() {
            TPrintStatus *status = StatusWindow();
            ASSERT_NE(status, nullptr);
            statusText = status->Label1->text();
            statusButton = status->CancelButton->text();
            QTest::mouseClick(status->CancelButton, Qt::LeftButton);
        });
        box->button(QMessageBox::Ok)->click();
    });
    form_->IsPrinting = true;
    form_->DoPrint(&pages);
    EXPECT_EQ(error, QStringLiteral("The print server does not answer."));
    EXPECT_EQ(statusText.trimmed(), error);
    EXPECT_EQ(statusButton, QStringLiteral("OK"));
    EXPECT_LT(drawn, 3000);
    const auto deadline = pausedAtPage == 1 ? kCupsQuestionDeadline
                                            : std::chrono::milliseconds(kCupsJobDataStallDeadline + kCupsQuestionDeadline);
    EXPECT_LE(tookMs, (deadline + std::chrono::seconds(5)).count());
    // libcups waits up to a second for a server's go-ahead to send a request, beyond reach.
    EXPECT_LT(longestGap, 2000) << "the window's events waited " << longestGap << " ms";

    ASSERT_TRUE(own_.Resume());
    EXPECT_TRUE(QTest::qWaitFor([]() { return ActiveJobs() == 0; }, 15000));
    EXPECT_FALSE(QFile::exists(own_.OutputOf("EnvelopeWriter")));
}

INSTANTIATE_TEST_SUITE_P(Pages, AServerThatStopsAnswering, ::testing::Values(1, 2),
                         [](const auto &info) { return "AtPage" + std::to_string(info.param); });

// The preview pages through every envelope with its page buttons and keys, drawing each only
// when it shows it, as --pdf --merge draws the same records.
TEST_F(MergedPrintJobTest, PreviewPagesThroughTheEnvelopesDrawingEachWhenShown)
{
    int drawn = 0;
    QStringList counted;
    acting_->WhileDrawn = [&]() {
        ++drawn;
        if (const TPrintStatus *status = StatusWindow())
            counted.append(FirstLine(status->Label1));
    };
    QStringList captions;
    bool pageButtonsShown = false;
    int drawnWhenOpened = 0;
    QImage second;
    WhenShown<TPreviewForm>([&](TPreviewForm *preview) {
        drawnWhenOpened = drawn;
        pageButtonsShown = preview->Button("sbNextPage")->isVisible() && preview->Button("sbLastPAge")->isVisible();
        captions.append(preview->windowTitle());
        Press(preview, "sbNextPage");
        preview->FilePreview1->SetZoomFactor(100);
        captions.append(preview->windowTitle());
        second = preview->FilePreview1->PageView()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QTest::keyClick(preview, Qt::Key_PageDown);
        captions.append(preview->windowTitle());
        QTest::keyClick(preview, Qt::Key_Home);
        captions.append(preview->windowTitle());
        Press(preview, "ReturnButton");
    });
    form_->IsPrinting = false;
    form_->DoPrint(&*pages_);
    ASSERT_EQ(captions.size(), 4);
    EXPECT_TRUE(captions[0].startsWith("Preview Page 1 of 3 ( ")) << captions[0].toStdString();
    EXPECT_EQ(captions[1], "Preview Page 2 of 3 ( 100% )");
    EXPECT_EQ(captions[2], "Preview Page 3 of 3 ( 100% )");
    EXPECT_EQ(captions[3], "Preview Page 1 of 3 ( 100% )");
    EXPECT_TRUE(pageButtonsShown);
    EXPECT_EQ(counted, QStringList({"Preparing page 1 of 3"}));
    EXPECT_EQ(drawnWhenOpened, 2) << "the status window's first page and the one shown";
    EXPECT_EQ(JobsOnServer(), 0);

    // --pdf --merge writes the records in the list's order: its first page is Ann Lee's, the
    // preview's second, and its third page Erika Mustermann's, the preview's first.
    const QString merged = DataPath("merged.pdf");
    const ProgramRun run = RunStampwell({"--pdf", DataPath("design.SW"), merged, "--merge", DataPath("list.csv")},
                                        home_.path());
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const QImage sameRecord = RenderPdfPage(merged, ScreenPixelsPerInch(), 1);
    const QImage otherRecord = RenderPdfPage(merged, ScreenPixelsPerInch(), 3);
    // Small text moved by a pixel shares little ink, so the pages are told apart by where
    // their ink lies: a name as long as the record's, where the record's is written.
    ASSERT_EQ(second.size(), sameRecord.size());
    const QRect shown = PrintedInkBounds(second);
    const QRect same = PrintedInkBounds(sameRecord);
    EXPECT_NEAR(shown.left(), same.left(), 2);
    EXPECT_NEAR(shown.top(), same.top(), 2);
    EXPECT_NEAR(shown.right(), same.right(), 2);
    EXPECT_NEAR(shown.bottom(), same.bottom(), 2);
    EXPECT_GT(std::abs(shown.right() - PrintedInkBounds(otherRecord).right()), 20) << "not the other record's";
}

// The merge dialog's Print, as a user reaches it: the list opened, one record unticked, and
// the chosen ones printed in the list's order as one job.
TEST_F(MergedPrintJobTest, TheMergeDialogPrintsTheChosenRecordsAsOneJob)
{
    TMergeDialog dialog(*form_);
    dialog.show();
    Settle();
    AnswerModals({ChooseFile(DataPath("list.csv"))});
    QTest::mouseClick(dialog.findChild<QPushButton *>("ChooseSource"), Qt::LeftButton);
    Settle();
    auto *table = dialog.findChild<QTableView *>("Records");
    ASSERT_NE(table, nullptr);
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(table->model()->index(1, 1)).center());
    QTest::keyClick(table, Qt::Key_Home);
    QTest::keyClick(table, Qt::Key_Space);
    Settle();
    QTest::mouseClick(dialog.findChild<QPushButton *>("PrintMerge"), Qt::LeftButton);
    Settle();

    const int job = WaitForCompletedJob("EnvelopeWriter");
    ASSERT_GT(job, 0);
    EXPECT_EQ(JobsOnServer(), 1);
    const QList<PdfPage> printed = ReadPdfText(own_.OutputOf("EnvelopeWriter"));
    ASSERT_EQ(printed.size(), 2);
    const QStringList expected{"Ann Lee London", "Erika Mustermann Köln"};
    for (int page = 0; page < 2; ++page) {
        QStringList words;
        for (const PdfWord &word : printed[page].words)
            words.append(word.text);
        EXPECT_EQ(words.join(' '), expected[page]) << "page " << page + 1;
    }
    EXPECT_FALSE(form_->Modified());
}

}  // namespace
