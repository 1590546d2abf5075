#include "CupsServers.h"

#include <QFileInfo>
#include <cups/cups.h>

namespace {

const char *FolderName(CupsServer server)
{
    switch (server) {
    case CupsServer::Printers: return "printers";
    case CupsServer::NoDefault: return "no-default";
    case CupsServer::Empty: return "empty";
    }
    return "";
}

void PointAt(const QByteArray &socket)
{
    qputenv("CUPS_SERVER", socket);
    // libcups remembers the server and its connection until told to look again.
    cupsSetServer(nullptr);
}

}  // namespace

QString CupsServerFolder(CupsServer server)
{
    return QStringLiteral(STAMPWELL_TEST_CUPS_BASE "/") + QLatin1String(FolderName(server));
}

QString CupsServerSocket(CupsServer server)
{
    const QString socket = CupsServerFolder(server) + QStringLiteral("/cups.sock");
    return QFileInfo::exists(socket) ? socket : QString();
}

void IsolateFromSystemPrinters()
{
    const QString folder = CupsServerFolder(CupsServer::Empty);
    qputenv("CUPS_SERVER", (folder + QStringLiteral("/cups.sock")).toLocal8Bit());
    qputenv("CUPS_SERVERROOT", (folder + QStringLiteral("/etc")).toLocal8Bit());
}

UseCupsServer::UseCupsServer(CupsServer server) : UseCupsServer(CupsServerSocket(server))
{
}

UseCupsServer::UseCupsServer(const QString &socket) : previous_(qgetenv("CUPS_SERVER"))
{
    PointAt(socket.toLocal8Bit());
}

UseCupsServer::~UseCupsServer()
{
    PointAt(previous_);
}
