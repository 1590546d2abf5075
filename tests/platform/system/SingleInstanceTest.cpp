/*
 * Checks that a later start of the program passes its document to the running one over a local
 * socket, and that the socket sits in a folder closed to other users. Some tests create several
 * SingleInstance objects in the test process, others start the real program and probe its socket
 * from outside. Both kinds depend on XDG_RUNTIME_DIR, which the fixture points at a temporary
 * folder before any server name is computed. In a hand-over test the first object must have called
 * HandOverToRunningInstance and got false before another one calls it.
 */
#include "StampwellTest.h"

#include "platform/system/SingleInstance.h"

#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// Each test gets a runtime folder of its own, as a login session would give it.
class SingleInstanceTest : public StampwellTest {
protected:
    void SetUp() override
    {
        StampwellTest::SetUp();
        ASSERT_TRUE(runtime_.isValid());
        saved_ = qgetenv("XDG_RUNTIME_DIR");
        // Changes the environment of the test process itself, so ServerName() here and the
        // programs started by StartProgram, which copies this environment, work with the same
        // folder.
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime_.path()));
    }
    void TearDown() override
    {
        qputenv("XDG_RUNTIME_DIR", saved_);
        StampwellTest::TearDown();
    }

    QTemporaryDir runtime_;
    QByteArray saved_;
};

mode_t Mode(const QString &path)
{
    // Zeroed so that a failed lstat yields mode 0 instead of random bits; the failure itself is
    // already recorded by the EXPECT. lstat does not follow a symbolic link, and the mask drops
    // the file type but keeps the permission, setuid, setgid and sticky bits.
    struct stat status = {};
    EXPECT_EQ(::lstat(QFile::encodeName(path).constData(), &status), 0) << path.toStdString();
    return status.st_mode & 07777;
}

// What a killed instance leaves: a socket file nobody listens on.
void LeaveDeadSocket(const QString &path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    // Strictly less, so that at least one zero byte of the cleared address remains behind the
    // copied path as its terminator.
    ASSERT_LT(size_t(name.size()), sizeof address.sun_path);
    memcpy(address.sun_path, name.constData(), size_t(name.size()));
    // bind creates the socket file, and close does not remove it. As listen is never called, the
    // file stays behind while a connection to it is refused.
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
    ::close(fd);
}

// The caller owns the returned process. It may still be starting, so callers wait with
// waitForStarted and, where the socket matters, WaitUntilListening.
QProcess *StartProgram(const QString &home, const QStringList &arguments)
{
    auto *process = new QProcess;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("STAMPWELL_HOME", home);
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    process->setProcessEnvironment(environment);
    process->start(STAMPWELL_PROGRAM, arguments);
    return process;
}

bool WaitUntilListening(const QString &server)
{
    // Makes a new connection attempt of up to 100 ms per round until one succeeds or 20 seconds
    // are over. A successful probe disconnects without sending anything, so the program must put
    // up with silent connections.
    return QTest::qWaitFor([&]() {
        QLocalSocket socket;
        socket.connectToServer(server);
        return socket.waitForConnected(100);
    }, 20000);
}

}  // namespace

TEST_F(SingleInstanceTest, ALaterStartHandsItsDocumentToTheFirst)
{
    SingleInstance first;
    ASSERT_FALSE(first.HandOverToRunningInstance(QString()));
    QSignalSpy activations(&first, &SingleInstance::activationRequested);
    SingleInstance second;
    EXPECT_TRUE(second.HandOverToRunningInstance("/home/user/ENV0001.SW"));
    // wait() counts just the signals emitted while it runs, so this also expects the first
    // instance to announce the document from the event loop and not during the call above.
    ASSERT_TRUE(activations.wait(5000));
    EXPECT_EQ(activations.first().first().toString(), "/home/user/ENV0001.SW");
    // A start without a document still has to activate the first instance, with an empty string as
    // the argument.
    SingleInstance third;
    EXPECT_TRUE(third.HandOverToRunningInstance(QString()));
    ASSERT_TRUE(activations.wait(5000));
    EXPECT_EQ(activations.last().first().toString(), QString());
}

TEST_F(SingleInstanceTest, SecondProgramEndsAtOnceWhileTheFirstRuns)
{
    std::unique_ptr<QProcess> first(StartProgram(home_.path(), {}));
    ASSERT_TRUE(first->waitForStarted(10000));
    // The path is passed because the test is a different executable from the program whose socket
    // it looks for.
    const QString server = SingleInstance::ServerName(STAMPWELL_PROGRAM);
    // waitForStarted only says that the process exists. Without this wait the second program could
    // come before the socket is there and run on as a first instance.
    ASSERT_TRUE(WaitUntilListening(server));
    std::unique_ptr<QProcess> second(StartProgram(home_.path(), {"ENV0001.SW"}));
    ASSERT_TRUE(second->waitForFinished(20000));
    EXPECT_EQ(second->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second->exitCode(), 0);
    EXPECT_EQ(first->state(), QProcess::Running);
    first->terminate();
    first->waitForFinished(10000);
}

TEST_F(SingleInstanceTest, TerminatedProgramRemovesItsSocket)
{
    std::unique_ptr<QProcess> program(StartProgram(home_.path(), {}));
    ASSERT_TRUE(program->waitForStarted(10000));
    const QString server = SingleInstance::ServerName(STAMPWELL_PROGRAM);
    ASSERT_TRUE(WaitUntilListening(server));
    program->terminate();
    ASSERT_TRUE(program->waitForFinished(10000));
    // terminate() sends SIGTERM on Unix, and a process killed by a signal counts as CrashExit.
    // NormalExit therefore shows that the program handles the signal and leaves by itself.
    EXPECT_EQ(program->exitStatus(), QProcess::NormalExit);
    QLocalSocket socket;
    socket.connectToServer(server);
    EXPECT_FALSE(socket.waitForConnected(100));
    // This error stands for a missing socket file; a file left behind with no listener would give
    // ConnectionRefusedError.
    EXPECT_EQ(socket.error(), QLocalSocket::ServerNotFoundError);
}

TEST_F(SingleInstanceTest, TheSocketLiesInAPrivateFolderOfTheRuntimeFolder)
{
    SingleInstance first;
    ASSERT_FALSE(first.HandOverToRunningInstance(QString()));
    const QString server = SingleInstance::ServerName();
    EXPECT_EQ(QFileInfo(server).path(), runtime_.path() + "/stampwell");
    EXPECT_EQ(Mode(QFileInfo(server).path()), mode_t(0700));
    EXPECT_TRUE(QFileInfo(server).exists());
}

TEST_F(SingleInstanceTest, WithoutARuntimeFolderTheSocketStillLiesInAPrivateFolder)
{
    qunsetenv("XDG_RUNTIME_DIR");
    const QString server = SingleInstance::ServerName();
    ASSERT_FALSE(server.isEmpty());
    EXPECT_FALSE(QFileInfo(server).path() == QDir::tempPath());
    // Climbs from the socket's folder towards the temporary folder and checks that group and
    // others have no rights on the way. The root ends the walk for a path outside the temporary
    // folder.
    for (QString folder = QFileInfo(server).path(); folder != QDir::tempPath() && folder != "/"; folder = QFileInfo(folder).path())
        EXPECT_EQ(Mode(folder) & 077, mode_t(0)) << folder.toStdString();
}

TEST_F(SingleInstanceTest, AFolderOthersCanEnterIsNotUsed)
{
    ASSERT_EQ(::mkdir(QFile::encodeName(runtime_.path() + "/stampwell").constData(), 0755), 0);
    // mkdir's mode is reduced by the umask; chmod makes it exactly 0755, so the folder is open to
    // others wherever the test runs.
    ASSERT_EQ(::chmod(QFile::encodeName(runtime_.path() + "/stampwell").constData(), 0755), 0);
    EXPECT_EQ(SingleInstance::ServerName(), QString());
    SingleInstance first;
    // Without a usable server name there is nobody to hand over to, and false lets the caller
    // start as usual.
    EXPECT_FALSE(first.HandOverToRunningInstance(QString()));
}

TEST_F(SingleInstanceTest, ADeadSocketIsReplaced)
{
    const QString server = SingleInstance::ServerName();
    // bind needs an existing folder, so this relies on ServerName() having created it.
    LeaveDeadSocket(server);
    SingleInstance first;
    ASSERT_FALSE(first.HandOverToRunningInstance(QString()));
    QSignalSpy activations(&first, &SingleInstance::activationRequested);
    SingleInstance second;
    EXPECT_TRUE(second.HandOverToRunningInstance("/home/user/ENV0002.SW"));
    ASSERT_TRUE(activations.wait(5000));
    EXPECT_EQ(activations.first().first().toString(), "/home/user/ENV0002.SW");
}
