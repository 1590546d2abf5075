#include "platform/system/SingleInstance.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>

#include <unistd.h>

namespace {

constexpr int kConnectTimeoutMs = 1000;
constexpr int kReadTimeoutMs = 2000;

}  // namespace

SingleInstance::SingleInstance(QObject *parent) : QObject(parent) {}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::ServerName(const QString &programFile)
{
    // Scoped to the user and, through STAMPWELL_HOME, to the data folder, so separate
    // portable copies (and test runs) do not meet.
    const QString program = programFile.isEmpty() ? QCoreApplication::applicationFilePath() : programFile;
    QString name = QFileInfo(program).fileName() + QLatin1Char('-') + QString::number(getuid());
    const QString home = qEnvironmentVariable("STAMPWELL_HOME");
    if (!home.isEmpty())
        name += QLatin1Char('-') + QString::number(qHash(home), 16);
    return name;
}

bool SingleInstance::HandOverToRunningInstance(const QString &documentPath)
{
    const QString name = ServerName();
    {
        QLocalSocket socket;
        socket.connectToServer(name);
        if (socket.waitForConnected(kConnectTimeoutMs)) {
            QByteArray message;
            QDataStream out(&message, QIODevice::WriteOnly);
            out << documentPath;
            socket.write(message);
            socket.waitForBytesWritten(kReadTimeoutMs);
            socket.disconnectFromServer();
            return true;
        }
    }
    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server_->listen(name)) {
        // A stale socket from a crashed run: nobody answered, so it is ours to replace.
        QLocalServer::removeServer(name);
        server_->listen(name);
    }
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
            Q_EMIT activationRequested(path);
        });
    }
}
