#include "report/TReportPrinter.h"

#include "platform/system/CupsJob.h"

#include <QCoreApplication>

TReportPrinter::TReportPrinter(QObject *parent) : ReportComponent(parent)
{
}

bool TReportPrinter::Deliver(const RecordedPage &page)
{
    return PrintDocument(RecordedPageToPdf(page, Title));
}

bool TReportPrinter::PrintDocument(const QByteArray &pdf)
{
    jobId_ = 0;
    if (PrinterDeviceName().isEmpty())
        return Fail(QCoreApplication::translate("TReportPrinter", "There is no printer to print on."));
    const CupsJobOutcome outcome = SubmitPdfJob(PrinterDeviceName(), pdf, {Title, JobOptions()});
    if (outcome.jobId == 0)
        return Fail(outcome.error);
    jobId_ = outcome.jobId;
    return true;
}
