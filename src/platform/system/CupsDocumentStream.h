#pragma once

#include "platform/system/CupsJob.h"

#include <QByteArray>
#include <QIODevice>
#include <atomic>
#include <memory>

class CupsConnection;

// A print job whose document is written into it while it is being made, so that a document
// of any length never sits whole in memory. OpenJob creates the job and starts its PDF
// document; the bytes written go to the server as they come; FinishJob ends the document,
// which only then makes the job printable; CancelJob withdraws the job so that nothing of it
// prints, and a stream that goes unfinished cancels its job itself. The job has a connection
// of its own, so writing may happen on another thread than the rest, though never at the
// same time. Nothing waits on the server past its deadlines (CupsConnection.h): a server
// that goes silent fails the job with "The print server does not answer.".
class CupsDocumentStream : public QIODevice {
public:
    CupsDocumentStream();
    ~CupsDocumentStream() override;
    CupsDocumentStream(const CupsDocumentStream &) = delete;
    CupsDocumentStream &operator=(const CupsDocumentStream &) = delete;

    // False, with errorString the server's reason, when the job could not be started.
    bool OpenJob(const QString &printer, const CupsJobOptions &job);
    // The job's id once the server has taken the whole document; otherwise no id and the
    // reason, the job cancelled.
    CupsJobOutcome FinishJob();
    // Makes every later write fail, and a write waiting on the server end, so that a thread
    // writing stops soon; safe from any thread.
    void StopWriting();
    // Only once no thread writes any more.
    void CancelJob();
    // Whether the server refused written bytes; safe to ask while another thread writes.
    // errorString says why once the writing has stopped.
    bool WriteRefused() const { return writeRefused_; }

    bool isSequential() const override { return true; }

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *data, qint64 size) override;

private:
    void CloseConnection();
    // Why the server did not take a request, in the calling thread's libcups state.
    QString ServersReason() const;

    std::unique_ptr<CupsConnection> connection_;
    QByteArray queue_;
    int jobId_ = 0;
    std::atomic<bool> writeRefused_ = false;
    std::atomic<bool> cancelled_ = false;
};
