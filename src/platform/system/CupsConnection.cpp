#include "platform/system/CupsConnection.h"

#include <QCoreApplication>
#include <QThread>
#include <cups/cups.h>
#include <linux/sockios.h>
#include <sys/ioctl.h>

// libcups's own, exported but missing from its headers: the calling thread's shared
// connection, made when there is none.
extern "C" http_t *_cupsConnect(void);

namespace {

// How often a wait looks at its deadline, and lets the main thread's events run.
constexpr double kPollSeconds = 0.1;

// Bytes written that the server has not yet taken off the connection.
long QueuedBytes(http_t *http)
{
    int queued = 0;
    return ioctl(httpGetFd(http), SIOCOUTQ, &queued) == 0 ? long(queued) : -1;
}

int GiveUp(http_t *, void *)
{
    return 0;
}

}  // namespace

void CupsConnection::BoundSharedConnection()
{
    httpSetTimeout(_cupsConnect(), std::chrono::duration<double>(kCupsQuestionDeadline).count(), GiveUp, nullptr);
}

CupsConnection::CupsConnection()
{
    http_ = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                         int(kCupsQuestionDeadline.count()), nullptr);
    httpSetTimeout(http_, kPollSeconds, KeepWaiting, this);
    AskAgain();
}

CupsConnection::~CupsConnection()
{
    httpClose(http_);
}

void CupsConnection::AskAgain()
{
    stallMode_ = false;
    deadline_ = (Clock::now() + kCupsQuestionDeadline).time_since_epoch().count();
}

void CupsConnection::WaitForProgress()
{
    stallMode_ = true;
    NoteProgress();
}

void CupsConnection::NoteProgress()
{
    deadline_ = (Clock::now() + kCupsJobDataStallDeadline).time_since_epoch().count();
}

bool CupsConnection::StillWaiting()
{
    if (interrupted_)
        return false;
    if (stallMode_) {
        const long queued = QueuedBytes(http_);
        if (queued != queuedBytes_) {
            queuedBytes_ = queued;
            NoteProgress();
        }
    }
    return Clock::now().time_since_epoch().count() < deadline_;
}

int CupsConnection::KeepWaiting(http_t *, void *data)
{
    auto &connection = *static_cast<CupsConnection *>(data);
    if (!connection.StillWaiting()) {
        connection.gaveUp_ = true;
        return 0;
    }
    const QCoreApplication *application = QCoreApplication::instance();
    if (application && QThread::currentThread() == application->thread())
        QCoreApplication::processEvents();
    return 1;
}
