#include "platform/widgets/LackOfMemory.h"

#include "platform/system/MemoryHeadroom.h"
#include "platform/widgets/Messages.h"

#include <QThreadPool>
#include <csignal>
#include <cstdlib>
#include <memory>
#include <new>
#include <unistd.h>

namespace {

QString &OutOfMemoryMessage()
{
    static QString message = QStringLiteral("Out of memory");
    return message;
}

QByteArray &OutOfMemoryLine()
{
    static QByteArray line("Out of memory\n");
    return line;
}

std::unique_ptr<char[]> &MemoryReserve()
{
    static std::unique_ptr<char[]> reserve;
    return reserve;
}

bool endingForLackOfMemory = false;

void EndWithStatusOne(int)
{
    std::_Exit(1);
}

}  // namespace

void PrepareOutOfMemoryLine(const QString &message)
{
    OutOfMemoryMessage() = message;
    OutOfMemoryLine() = (message + QLatin1Char('\n')).toLocal8Bit();
}

void WriteOutOfMemoryLine()
{
    const QByteArray &line = OutOfMemoryLine();
    [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, line.constData(), size_t(line.size()));
}

void EndEveryCrashWithStatusOne()
{
    struct sigaction action = {};
    action.sa_handler = EndWithStatusOne;
    sigemptyset(&action.sa_mask);
    for (int signal : {SIGSEGV, SIGBUS, SIGABRT, SIGFPE, SIGILL})
        sigaction(signal, &action, nullptr);
}

void HoldMemoryReserve()
{
    constexpr std::size_t kReserveBytes = 8 * 1024 * 1024;
    MemoryReserve().reset(new char[kReserveBytes]);
}

void EndForLackOfMemory(bool windowShown)
{
    WriteOutOfMemoryLine();
    EndEveryCrashWithStatusOne();
    // Whatever else failed for lack of memory ends it at once.
    if (endingForLackOfMemory || !windowShown)
        std::_Exit(1);
    endingForLackOfMemory = true;
    MemoryReserve().reset();
    try {
        ShowError(OutOfMemoryMessage());
    } catch (...) {
    }
    std::_Exit(1);
}

MemoryGuardedApplication::MemoryGuardedApplication(int &argc, char **argv) : QApplication(argc, argv)
{
    // Qt fills large areas on its pool's threads and waits for them for ever when one
    // cannot be started; a small stack lets them start whenever the headroom is there.
    constexpr uint kPoolStackBytes = 1024 * 1024;
    QThreadPool::globalInstance()->setStackSize(kPoolStackBytes);
}

bool MemoryGuardedApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        switch (event->type()) {
        case QEvent::Paint:
        case QEvent::UpdateRequest:
        case QEvent::Expose:
        case QEvent::Resize:
        case QEvent::Show:
            // The message box that says memory ran out has only the reserve.
            if (!endingForLackOfMemory)
                RequireMemoryHeadroom();
            break;
        default:
            break;
        }
        return QApplication::notify(receiver, event);
    } catch (const std::bad_alloc &) {
        EndForLackOfMemory(windowShown);
    }
}
