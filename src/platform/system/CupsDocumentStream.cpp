#include "platform/system/CupsDocumentStream.h"

#include "platform/system/CupsDestinations.h"

#include <QCoreApplication>
#include <cups/cups.h>

namespace {

constexpr int kConnectMilliseconds = 30000;

// A connection that broke off comes with only the system's word for it ("Broken pipe").
QString LastCupsError()
{
    const QString reason = QString::fromUtf8(cupsLastErrorString());
    if (cupsLastError() != IPP_STATUS_ERROR_INTERNAL || reason.isEmpty())
        return reason;
    return QCoreApplication::translate("CupsJob", "The connection to the print server was lost: %1").arg(reason);
}

}  // namespace

CupsDocumentStream::CupsDocumentStream() = default;

CupsDocumentStream::~CupsDocumentStream()
{
    if (connection_)
        CancelJob();
}

bool CupsDocumentStream::OpenJob(const QString &printer, const CupsJobOptions &job)
{
    if (!CupsServerAnswers()) {
        setErrorString(QCoreApplication::translate("CupsJob", "The print server does not answer."));
        return false;
    }
    connection_ = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, kConnectMilliseconds,
                               nullptr);
    if (!connection_) {
        setErrorString(LastCupsError());
        return false;
    }
    queue_ = printer.section(QLatin1Char('/'), 0, 0).toUtf8();
    cups_option_t *options = nullptr;
    int count = 0;
    for (const auto &[name, value] : job.options)
        count = cupsAddOption(name.constData(), value.isEmpty() ? "true" : value.constData(), count, &options);
    const QByteArray title = job.title.toUtf8();
    jobId_ = cupsCreateJob(connection_, queue_.constData(), title.constData(), count, options);
    cupsFreeOptions(count, options);
    if (jobId_ <= 0) {
        jobId_ = 0;
        setErrorString(LastCupsError());
        CloseConnection();
        return false;
    }
    if (cupsStartDocument(connection_, queue_.constData(), jobId_, title.constData(), CUPS_FORMAT_PDF, 1)
        != HTTP_STATUS_CONTINUE) {
        setErrorString(LastCupsError());
        CancelJob();
        return false;
    }
    return open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

qint64 CupsDocumentStream::readData(char *, qint64)
{
    return -1;
}

qint64 CupsDocumentStream::writeData(const char *data, qint64 size)
{
    if (cancelled_ || writeRefused_ || !connection_)
        return -1;
    if (cupsWriteRequestData(connection_, data, size_t(size)) != HTTP_STATUS_CONTINUE) {
        // The error belongs to the writing thread's libcups state, so it is kept here.
        setErrorString(LastCupsError());
        writeRefused_ = true;
        return -1;
    }
    return size;
}

CupsJobOutcome CupsDocumentStream::FinishJob()
{
    CupsJobOutcome outcome;
    if (!connection_) {
        outcome.error = errorString();
        return outcome;
    }
    close();
    const ipp_status_t finished = cupsFinishDocument(connection_, queue_.constData());
    if (writeRefused_ || finished > IPP_STATUS_OK_EVENTS_COMPLETE) {
        // The server's answer to the document names the reason better than a refused write.
        const QString reason = LastCupsError();
        outcome.error = reason.isEmpty() || finished <= IPP_STATUS_OK_EVENTS_COMPLETE ? errorString() : reason;
        CancelJob();
        return outcome;
    }
    CloseConnection();
    outcome.jobId = jobId_;
    return outcome;
}

void CupsDocumentStream::CancelJob()
{
    cancelled_ = true;
    close();
    // Cancelled while its document is still open, the job never becomes printable; closing
    // the document's connection first could leave the server holding a half document.
    if (jobId_ > 0)
        cupsCancelJob2(CUPS_HTTP_DEFAULT, queue_.constData(), jobId_, 0);
    jobId_ = 0;
    CloseConnection();
}

void CupsDocumentStream::CloseConnection()
{
    httpClose(connection_);
    connection_ = nullptr;
}
