/*
 * Runs one envelope job from inside its own status window. Prepare picks the printing or the
 * recording component and must come before the window is shown, since activeReport_ is null until
 * then. The first show posts FormActivate, which runs the whole job while clicks are still
 * answered, then shows the outcome and either closes the window or leaves it open with the error.
 * The button's caption is the state that CancelButtonClick reads to abort, stop or close.
 */
#include "print/TPrintStatus.h"

#include "platform/widgets/DialogWindow.h"
#include "platform/widgets/Messages.h"
#include "print/TReportFiler.h"
#include "report/TReportPrinter.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

TPrintStatus::TPrintStatus(QWidget *parent)
    : QDialog(parent, kDialogWindowFlags)
{
    setObjectName(QStringLiteral("PrintStatus"));
    setWindowTitle(tr("Print Status Screen"));
    // The dialog itself has no layout, so the fixed geometries have to add up to this width: 8 +
    // 348 + 8 for the panel and 144 + 76 + 144 for the button.
    setFixedSize(364, 130);

    auto *Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameStyle(QFrame::Box | QFrame::Plain);
    Panel1->setGeometry(8, 8, 348, 74);
    Label1 = new QLabel(tr("Printing Status"), Panel1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    QFont bold(QStringLiteral("Arial"));
    bold.setBold(true);
    Label1->setFont(bold);
    auto *panelLayout = new QVBoxLayout(Panel1);
    panelLayout->addWidget(Label1);

    CancelButton = new QPushButton(tr("Cancel"), this);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    CancelButton->setGeometry(144, 92, 76, 28);
    connect(CancelButton, &QPushButton::clicked, this, &TPrintStatus::CancelButtonClick);

    TestReportPrinter = new TReportPrinter(this);
    TestReportFiler = new TReportFiler(this);
    for (ReportComponent *report : {static_cast<ReportComponent *>(TestReportPrinter),
                                    static_cast<ReportComponent *>(TestReportFiler)}) {
        report->StatusLabel = Label1;
        report->Title = QLatin1String(kEnvelopeJobTitle);
    }
    TestReportPrinter->StatusFormat = tr("Printing Page %p");
    TestReportFiler->StatusFormat = tr("Printing page %p");
}

TPrintStatus::~TPrintStatus() = default;

void TPrintStatus::Prepare(const EnvelopeJob &job, QIODevice *previewStream)
{
    job_ = job;
    isPrinting_ = !job.Preview;
    if (isPrinting_) {
        activeReport_ = TestReportPrinter;
        setWindowTitle(tr("Print Status"));
        CancelButton->setText(tr("Cancel"));
    } else {
        activeReport_ = TestReportFiler;
        TestReportFiler->Stream = previewStream;
        setWindowTitle(tr("Preview Status"));
        CancelButton->setText(tr("Stop"));
    }
    activeReport_->OnBeforePrint = [this]() { BeforePrintEnvelope(); };
}

void TPrintStatus::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The run needs the window's event loop going, so its button is answered meanwhile.
    if (firstActivation_)
        QTimer::singleShot(0, this, &TPrintStatus::FormActivate);
    // Cleared so that a later show event, after the window was hidden for instance, does not run
    // the job again.
    firstActivation_ = false;
}

void TPrintStatus::FormActivate()
{
    // The stop test is a callable, so the run reads the StopRequested that a click sets while it
    // is under way.
    const bool finished = RunEnvelopeJob(job_, activeReport_, [this]() { return StopRequested; });
    failure_ = activeReport_->FailureReason();

    // With this caption CancelButtonClick, and so Esc and the close box, falls through to accept.
    CancelButton->setText(tr("OK"));
    CancelButton->setDefault(true);
    CancelButton->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
    if (activeReport_->Aborted())
        activeReport_->StatusFormat = isPrinting_ ? tr("\rEnvelope Print Canceled!") : tr("\rEnvelope Preview Canceled!");
    else if (StopRequested)
        activeReport_->StatusFormat = tr("\rPreview Stopped!");
    else if (isPrinting_ && finished)
        activeReport_->StatusFormat = tr("\rEnvelope Print Completed!");
    activeReport_->UpdateStatus();
    // The reason stays in the window after its message box is gone.
    if (!finished && !failure_.isEmpty())
        Label1->setText(QLatin1Char('\n') + failure_);

    // Closing is posted, so this method has returned before the window is accepted.
    if (finished) {
        QTimer::singleShot(0, this, &QDialog::accept);
        return;
    }
    ShowError(failure_.isEmpty() ? tr("The envelope could not be printed.") : failure_);
}

void TPrintStatus::BeforePrintEnvelope()
{
    // The tail is appended after arg has put in the page count: arg fills the lowest-numbered
    // placeholder and would otherwise take the tail's %0. A print of 12 pages gets "Printing page
    // %p of 12\r%0\r%1".
    if (!job_.Merged())
        activeReport_->StatusFormat = tr("Printing Page %p\r%0\r%1");
    else if (isPrinting_)
        activeReport_->StatusFormat = tr("Printing page %p of %1").arg(job_.PageCount()) + QLatin1String("\r%0\r%1");
    else
        activeReport_->StatusFormat = tr("Preparing page %p of %1").arg(job_.PageCount()) + QLatin1String("\r%0\r%1");
    activeReport_->StatusText << QString() << QString();
}

void TPrintStatus::CancelButtonClick()
{
    const QString caption = CancelButton->text().toUpper();
    if (caption == QLatin1String("CANCEL"))
        activeReport_->AbortReport();
    else if (caption == QLatin1String("STOP"))
        StopRequested = true;
    else
        accept();
}
