#include "platform/system/SingleInstance.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kConnectTimeoutMs = 1000;
constexpr int kWriteTimeoutMs = 2000;

// lstat rather than stat, so that a link planted by someone else is not followed.
bool IsPrivateFolder(const QString &path)
{
    struct stat status = {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 && S_ISDIR(status.st_mode)
        && status.st_uid == ::getuid() && (status.st_mode & 077) == 0;
}

// A folder of the program's own in the user's runtime folder; Qt falls back to a private
// folder of its own when the session names none. Empty when the folder is not this user's
// alone: then no socket is safe there.
QString SocketFolder()
{
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    const QString folder = runtime.isEmpty()
                               ? QDir::tempPath() + QStringLiteral("/stampwell-") + QString::number(::getuid())
                               : runtime + QStringLiteral("/stampwell");
    ::mkdir(QFile::encodeName(folder).constData(), 0700);
    return IsPrivateFolder(folder) ? folder : QString();
}

// Held on the socket folder while one start decides whether it hands over or listens, so
// that starts at the same moment take turns and exactly one of them ends up listening.
// The system lets go of it when its holder dies, however it dies.
class StartLock {
public:
    explicit StartLock(const QString &folder)
        : fd_(::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
    {
        if (fd_ >= 0)
            while (::flock(fd_, LOCK_EX) != 0 && errno == EINTR) {
            }
    }
    ~StartLock()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    StartLock(const StartLock &) = delete;
    StartLock &operator=(const StartLock &) = delete;

private:
    int fd_;
};

}  // namespace

SingleInstance::SingleInstance(QObject *parent) : QObject(parent) {}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::ServerName(const QString &programFile)
{
    const QString folder = SocketFolder();
    if (folder.isEmpty())
        return QString();
    // Scoped through STAMPWELL_HOME to the data folder, so that separate portable copies
    // (and test runs) do not meet.
    const QString program = programFile.isEmpty() ? QCoreApplication::applicationFilePath() : programFile;
    QString name = QFileInfo(program).fileName();
    const QString home = qEnvironmentVariable("STAMPWELL_HOME");
    if (!home.isEmpty())
        name += QLatin1Char('-') + QString::number(qHash(home), 16);
    return folder + QLatin1Char('/') + name;
}

bool SingleInstance::HandOverToRunningInstance(const QString &documentPath)
{
    const QString name = ServerName();
    if (name.isEmpty())
        return false;
    const StartLock lock(QFileInfo(name).path());
    {
        QLocalSocket socket;
        socket.connectToServer(name);
        if (socket.waitForConnected(kConnectTimeoutMs)) {
            QByteArray message;
            QDataStream out(&message, QIODevice::WriteOnly);
            out << documentPath;
            socket.write(message);
            socket.waitForBytesWritten(kWriteTimeoutMs);
            socket.disconnectFromServer();
            return true;
        }
    }
    // Nobody answered, and no other start can be deciding now: a socket left there is a
    // killed instance's, ours to replace.
    QLocalServer::removeServer(name);
    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    server_->listen(name);
    connect(server_, &QLocalServer::newConnection, this, &SingleInstance::ReadConnection);
    return false;
}

void SingleInstance::ReadConnection()
{
    while (QLocalSocket *socket = server_->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket]() {
            QDataStream in(socket);
            in.startTransaction();
            QString path;
            in >> path;
            if (!in.commitTransaction())
                return;
            // Opening the document processes events, and with them the socket's own
            // deletion once the sender has gone; the socket must not be inside its signal then.
            QMetaObject::invokeMethod(
                this, [this, path]() { Q_EMIT activationRequested(path); }, Qt::QueuedConnection);
        });
    }
}
