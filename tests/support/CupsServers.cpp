/*
 * Steers libcups between private test servers, runs a server for a single test, and asks the
 * current one about its jobs. The choice of server is process-wide state in CUPS_SERVER:
 * UseCupsServer swaps it and puts it back, so nested uses must end in reverse order, and the job
 * functions at the end query whichever server is then set. OwnCupsServer does not change that
 * choice itself; a test passes its Socket() to UseCupsServer.
 */
#include "CupsServers.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTest>
#include <cups/cups.h>
#include <csignal>
#include <sys/types.h>

namespace {

const char *FolderName(CupsServer server)
{
    switch (server) {
    case CupsServer::Printers: return "printers";
    case CupsServer::NoDefault: return "no-default";
    case CupsServer::Empty: return "empty";
    case CupsServer::Papers: return "papers";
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

// Builds the socket's path directly instead of through CupsServerSocket, which gives an empty
// string when the socket is missing. The variable thus names a private path even when no server
// runs there.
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

OwnCupsServer::OwnCupsServer(CupsServer queues)
{
    const QString script = QStringLiteral(STAMPWELL_SOURCE_DIR "/scripts/cups-test-server");
    // The script is not run without a valid folder, and a script that cannot be launched counts as
    // a failure, since execute then returns a negative number.
    started_ = folder_.isValid()
               && QProcess::execute(script, {QStringLiteral("start"), folder_.path(), QLatin1String(FolderName(queues))})
                      == 0;
}

OwnCupsServer::~OwnCupsServer()
{
    // A process held by SIGSTOP cannot carry out an orderly shutdown, so it is continued before
    // the script is asked to stop it.
    Resume();
    if (started_)
        QProcess::execute(QStringLiteral(STAMPWELL_SOURCE_DIR "/scripts/cups-test-server"),
                          {QStringLiteral("stop"), folder_.path()});
}

QString OwnCupsServer::Socket() const
{
    return folder_.filePath(QStringLiteral("cups.sock"));
}

bool OwnCupsServer::WithholdDriverDescription(const QString &queue)
{
    return started_ && QFile::remove(folder_.filePath(QStringLiteral("etc/ppd/%1.ppd").arg(queue)));
}

// Gives 0 when the server is not started or the file holds no number. Callers must test for that
// before signalling, because kill with pid 0 reaches the caller's whole process group.
pid_t OwnCupsServer::Pid() const
{
    QFile pidFile(folder_.filePath(QStringLiteral("cupsd.pid")));
    if (!started_ || !pidFile.open(QIODevice::ReadOnly))
        return 0;
    return pid_t(pidFile.readAll().trimmed().toInt());
}

bool OwnCupsServer::Pause()
{
    const pid_t pid = Pid();
    paused_ = pid > 0 && ::kill(pid, SIGSTOP) == 0;
    return paused_;
}

bool OwnCupsServer::Resume()
{
    const pid_t pid = Pid();
    if (!paused_ || pid <= 0)
        return false;
    paused_ = false;
    return ::kill(pid, SIGCONT) == 0;
}

void OwnCupsServer::Crash()
{
    const pid_t pid = Pid();
    if (pid <= 0 || ::kill(pid, SIGKILL) != 0)
        return;
    // Its connections close when it dies, before anyone reaps it: a zombie counts as gone.
    const QString status = QStringLiteral("/proc/%1/stat").arg(pid);
    // Once the process is gone started_ turns false, so Pid gives 0 and the destructor skips the
    // stop script. If it is still there after ten seconds, started_ stays true and the destructor
    // stops it as usual.
    started_ = !QTest::qWaitFor(
        [&status]() {
            QFile stat(status);
            // The state letter follows the command name in parentheses, as in "123 (cupsd) Z 1"; a
            // file that cannot be opened means the process was already reaped.
            return !stat.open(QIODevice::ReadOnly) || stat.readAll().contains(") Z ");
        },
        10000);
}

QString OwnCupsServer::OutputOf(const QString &queue) const
{
    return folder_.filePath(QStringLiteral("out/") + queue + QStringLiteral(".pdf"));
}

// Takes the highest id among the queue's completed jobs, so a job that completed before the call
// ends the wait at once.
int WaitForCompletedJob(const QString &queue)
{
    int jobId = 0;
    const QByteArray name = queue.toUtf8();
    const bool finished = QTest::qWaitFor(
        [&]() {
            cups_job_t *jobs = nullptr;
            const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, name.constData(), 0, CUPS_WHICHJOBS_COMPLETED);
            for (int index = 0; index < count; ++index)
                jobId = std::max(jobId, jobs[index].id);
            cupsFreeJobs(count, jobs);
            return jobId > 0;
        },
        30000);
    return finished ? jobId : 0;
}

QString JobOption(int jobId, const char *name)
{
    ipp_t *request = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
    const QByteArray uri = "ipp://localhost/jobs/" + QByteArray::number(jobId);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, uri.constData());
    // The job's owner also sees its private values, the job's name among them.
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
    const char *everything = "all";
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 1, nullptr, &everything);
    // cupsDoRequest frees the request, which leaves only the response to delete here.
    ipp_t *response = cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/");
    QString value;
    if (ipp_attribute_t *attribute = ippFindAttribute(response, name, IPP_TAG_ZERO))
        value = QString::fromUtf8(ippGetString(attribute, 0, nullptr));
    ippDelete(response);
    return value;
}
