#include "platform/system/CupsConnection.h"

#include <cups/cups.h>

namespace {

// How often a question's wait looks at its deadline.
constexpr double kQuestionPollSeconds = 0.25;

double Seconds(std::chrono::milliseconds duration)
{
    return std::chrono::duration<double>(duration).count();
}

}  // namespace

CupsConnection::CupsConnection()
{
    http_ = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                         int(kCupsQuestionDeadline.count()), nullptr);
    AskAgain();
}

CupsConnection::~CupsConnection()
{
    httpClose(http_);
}

void CupsConnection::AskAgain()
{
    stallMode_ = false;
    deadline_ = std::chrono::steady_clock::now() + kCupsQuestionDeadline;
    httpSetTimeout(http_, kQuestionPollSeconds, KeepWaiting, this);
}

void CupsConnection::WaitForProgress()
{
    stallMode_ = true;
    // libcups calls back only once a whole wait passed with no byte taken or given.
    httpSetTimeout(http_, Seconds(kCupsJobDataStallDeadline), KeepWaiting, this);
}

int CupsConnection::KeepWaiting(http_t *, void *data)
{
    auto &connection = *static_cast<CupsConnection *>(data);
    if (!connection.stallMode_ && std::chrono::steady_clock::now() < connection.deadline_)
        return 1;
    connection.gaveUp_ = true;
    return 0;
}
