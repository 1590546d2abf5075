/*
 * Sends a PDF held whole in memory to a CUPS queue as one job: create the job, start its document,
 * write the bytes, finish the document. A failure after the job exists cancels it, and the outcome
 * then has an error text and id 0.
 */
#include "platform/system/CupsJob.h"

#include "platform/system/CupsDestinations.h"

#include <QCoreApplication>
#include <cups/cups.h>

namespace {

QString LastCupsError()
{
    return QString::fromUtf8(cupsLastErrorString());
}

}  // namespace

CupsJobOutcome SubmitPdfJob(const QString &printer, const QByteArray &pdf, const CupsJobOptions &job)
{
    CupsJobOutcome outcome;
    if (!CupsServerAnswers()) {
        outcome.error = QCoreApplication::translate("CupsJob", "The print server does not answer.");
        return outcome;
    }
    const QByteArray queue = printer.section(QLatin1Char('/'), 0, 0).toUtf8();
    cups_option_t *options = nullptr;
    int count = 0;
    // cupsAddOption may move the array and returns the new count, so both are carried from call to
    // call; a repeated name replaces the earlier value.
    for (const auto &[name, value] : job.options)
        count = cupsAddOption(name.constData(), value.isEmpty() ? "true" : value.constData(), count, &options);
    const QByteArray title = job.title.toUtf8();

    const int id = cupsCreateJob(CUPS_HTTP_DEFAULT, queue.constData(), title.constData(), count, options);
    if (id <= 0) {
        outcome.error = LastCupsError();
        cupsFreeOptions(count, options);
        return outcome;
    }
    bool sent = cupsStartDocument(CUPS_HTTP_DEFAULT, queue.constData(), id, title.constData(), CUPS_FORMAT_PDF, 1)
                == HTTP_STATUS_CONTINUE;
    // Skipped when the document did not start.
    sent = sent && cupsWriteRequestData(CUPS_HTTP_DEFAULT, pdf.constData(), size_t(pdf.size())) == HTTP_STATUS_CONTINUE;
    // The document is only complete, and the job only printable, once it is finished.
    const ipp_status_t finished = cupsFinishDocument(CUPS_HTTP_DEFAULT, queue.constData());
    cupsFreeOptions(count, options);
    if (!sent || finished > IPP_STATUS_OK_EVENTS_COMPLETE) {
        // Read before the cancel request, which would replace libcups's last error with its own.
        outcome.error = LastCupsError();
        cupsCancelJob2(CUPS_HTTP_DEFAULT, queue.constData(), id, 0);
        return outcome;
    }
    outcome.jobId = id;
    return outcome;
}
