/*
 * Turns a run's recorded pages into one PDF document streamed into a print job. The first Deliver
 * opens the job and the writer on it, later ones add pages, and FinishDelivery closes both. A set
 * job_ marks an open job, and pdf_ writes into job_, so pdf_ must go first.
 */
#include "report/TReportPrinter.h"

#include "platform/system/CupsDocumentStream.h"
#include "platform/widgets/Messages.h"

#include <QCoreApplication>

TReportPrinter::TReportPrinter(QObject *parent) : ReportComponent(parent)
{
}

TReportPrinter::~TReportPrinter()
{
    // Without this, destroying pdf_ would finish the document into a job nobody cancelled.
    AbandonDelivery();
}

bool TReportPrinter::Deliver(const RecordedPage &page)
{
    if (!job_) {
        jobId_ = 0;
        if (PrinterDeviceName().isEmpty())
            return Fail(QCoreApplication::translate("TReportPrinter", "There is no printer to print on."));
        job_ = std::make_unique<CupsDocumentStream>();
        if (!job_->OpenJob(PrinterDeviceName(), {Title, JobOptions()})) {
            const QString reason = job_->errorString();
            job_.reset();
            return Fail(reason);
        }
        pdf_ = std::make_unique<RecordedPdfWriter>(*job_, Title);
    }
    // A slow or silent server holds the writer up; the window's events run meanwhile, and a
    // Cancel pressed then is answered before the page is handed on.
    if (!WaitForTheWriter(RecordedPdfWriter::kPagesAhead - 1))
        return true;
    // Once the server stops taking the document, drawing further pages would be for nothing.
    if (job_->WriteRefused())
        return FailWithServersReason();
    // At most 3 of the writer's 4 places are taken now, so its thread takes the page without
    // blocking.
    pdf_->AddPage(page);
    return true;
}

bool TReportPrinter::WaitForTheWriter(std::size_t pagesBehind)
{
    constexpr std::chrono::milliseconds kEventInterval{50};
    while (!pdf_->WaitUntilBehindBy(pagesBehind, kEventInterval) && !job_->WriteRefused()) {
        ProcessMessages();
        if (Aborted())
            return false;
    }
    return true;
}

bool TReportPrinter::FinishDelivery()
{
    if (!job_)
        return true;
    if (!WaitForTheWriter(0)) {
        AbandonDelivery();
        return true;
    }
    const bool written = pdf_->Finish();
    pdf_.reset();
    // A refused write also makes Finish false; that case goes on to FinishJob for the server's
    // reason.
    if (!written && !job_->WriteRefused()) {
        AbandonDelivery();
        return Fail(QCoreApplication::translate("TReportPrinter", "The pages could not be made into a document."));
    }
    const CupsJobOutcome outcome = job_->FinishJob();
    job_.reset();
    if (outcome.jobId == 0)
        return Fail(outcome.error);
    jobId_ = outcome.jobId;
    return true;
}

bool TReportPrinter::FailWithServersReason()
{
    pdf_.reset();
    const CupsJobOutcome outcome = job_->FinishJob();
    job_.reset();
    return Fail(outcome.error);
}

void TReportPrinter::AbandonDelivery()
{
    if (!job_)
        return;
    // The writer's destructor still runs Finish and joins its thread, so the stream is stopped
    // first.
    job_->StopWriting();
    pdf_.reset();
    job_->CancelJob();
    job_.reset();
}
