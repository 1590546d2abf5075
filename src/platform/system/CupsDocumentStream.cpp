#include "platform/system/CupsDocumentStream.h"

#include "platform/system/CupsConnection.h"
#include "platform/system/PrinterCheck.h"

#include <QCoreApplication>
#include <cups/cups.h>

namespace {

// A connection that broke off comes with only the system's word for it ("Broken pipe").
QString LastCupsError()
{
    const QString reason = QString::fromUtf8(cupsLastErrorString());
    if (cupsLastError() != IPP_STATUS_ERROR_INTERNAL || reason.isEmpty())
        return reason;
    return QCoreApplication::translate("CupsJob", "The connection to the print server was lost: %1").arg(reason);
}

// A request about the queue on the server in use, from the user.
ipp_t *QueueRequest(ipp_op_t operation, const QByteArray &queue)
{
    ipp_t *request = ippNewRequest(operation);
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", ippPort(), "/printers/%s",
                     queue.constData());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
    return request;
}

// Create-Job on the job's own connection; cupsCreateJob would first look the queue up on
// libcups's shared connection, which has no deadline. The job's id, or 0.
int CreateJob(http_t *http, const QByteArray &queue, const QByteArray &title, int count, cups_option_t *options)
{
    ipp_t *request = QueueRequest(IPP_OP_CREATE_JOB, queue);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "job-name", nullptr, title.constData());
    cupsEncodeOptions2(request, count, options, IPP_TAG_OPERATION);
    cupsEncodeOptions2(request, count, options, IPP_TAG_JOB);
    const QByteArray resource = "/printers/" + queue;
    ipp_t *response = cupsDoRequest(http, request, resource.constData());
    ipp_attribute_t *id = ippFindAttribute(response, "job-id", IPP_TAG_INTEGER);
    const int jobId = id && cupsLastError() <= IPP_STATUS_OK_EVENTS_COMPLETE ? ippGetInteger(id, 0) : 0;
    ippDelete(response);
    return jobId;
}

// Cancel-Job on a connection of its own. A silent server finds the request waiting when it
// wakes, after the program may be long gone, and still acts on it, because the request does
// not ask the server to say "continue" first: the server closes a connection it cannot say
// that on without reading the request.
void SendCancel(const QByteArray &queue, int jobId)
{
    const CupsConnection connection;
    if (!connection)
        return;
    http_t *http = connection.Http();
    ipp_t *request = QueueRequest(IPP_OP_CANCEL_JOB, queue);
    ippAddInteger(request, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", jobId);
    httpClearFields(http);
    httpSetField(http, HTTP_FIELD_CONTENT_TYPE, "application/ipp");
    httpSetLength(http, ippLength(request));
    ipp_state_t state = IPP_STATE_IDLE;
    if (httpPost(http, "/jobs/") == 0) {
        while ((state = ippWrite(http, request)) != IPP_STATE_DATA && state != IPP_STATE_ERROR) {
        }
    }
    ippDelete(request);
    if (state == IPP_STATE_DATA && httpFlushWrite(http) >= 0)
        ippDelete(cupsGetResponse(http, "/jobs/"));
}

}  // namespace

CupsDocumentStream::CupsDocumentStream() = default;

CupsDocumentStream::~CupsDocumentStream()
{
    if (connection_)
        CancelJob();
}

QString CupsDocumentStream::ServersReason() const
{
    return connection_ && connection_->GaveUp() ? ServerSilentMessage() : LastCupsError();
}

bool CupsDocumentStream::OpenJob(const QString &printer, const CupsJobOptions &job)
{
    connection_ = std::make_unique<CupsConnection>();
    if (!*connection_) {
        connection_.reset();
        setErrorString(ServerSilentMessage());
        return false;
    }
    queue_ = printer.section(QLatin1Char('/'), 0, 0).toUtf8();
    cups_option_t *options = nullptr;
    int count = 0;
    for (const auto &[name, value] : job.options)
        count = cupsAddOption(name.constData(), value.isEmpty() ? "true" : value.constData(), count, &options);
    const QByteArray title = job.title.toUtf8();
    jobId_ = CreateJob(connection_->Http(), queue_, title, count, options);
    cupsFreeOptions(count, options);
    if (jobId_ <= 0) {
        jobId_ = 0;
        setErrorString(ServersReason());
        CloseConnection();
        return false;
    }
    connection_->AskAgain();
    if (cupsStartDocument(connection_->Http(), queue_.constData(), jobId_, title.constData(), CUPS_FORMAT_PDF, 1)
        != HTTP_STATUS_CONTINUE) {
        setErrorString(ServersReason());
        CancelJob();
        return false;
    }
    connection_->WaitForProgress();
    return open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

void CupsDocumentStream::StopWriting()
{
    cancelled_ = true;
    if (connection_)
        connection_->Interrupt();
}

qint64 CupsDocumentStream::readData(char *, qint64)
{
    return -1;
}

qint64 CupsDocumentStream::writeData(const char *data, qint64 size)
{
    if (cancelled_ || writeRefused_ || !connection_)
        return -1;
    if (cupsWriteRequestData(connection_->Http(), data, size_t(size)) != HTTP_STATUS_CONTINUE) {
        // The error belongs to the writing thread's libcups state, so it is kept here.
        setErrorString(ServersReason());
        writeRefused_ = true;
        return -1;
    }
    connection_->NoteProgress();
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
    // Ending the document of a server that went silent could let it print the part it has
    // once it wakes; the job is cancelled instead.
    if (writeRefused_ && connection_->GaveUp()) {
        outcome.error = errorString();
        CancelJob();
        return outcome;
    }
    const ipp_status_t finished = cupsFinishDocument(connection_->Http(), queue_.constData());
    if (connection_->GaveUp()) {
        outcome.error = ServerSilentMessage();
        CancelJob();
        return outcome;
    }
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
        SendCancel(queue_, jobId_);
    jobId_ = 0;
    CloseConnection();
}

void CupsDocumentStream::CloseConnection()
{
    connection_.reset();
}
