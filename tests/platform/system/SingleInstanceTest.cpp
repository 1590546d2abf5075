#include "StampwellTest.h"

#include "platform/system/SingleInstance.h"

#include <QLocalSocket>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

namespace {

class SingleInstanceTest : public StampwellTest {};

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
    ASSERT_TRUE(activations.wait(5000));
    EXPECT_EQ(activations.first().first().toString(), "/home/user/ENV0001.SW");
    SingleInstance third;
    EXPECT_TRUE(third.HandOverToRunningInstance(QString()));
    ASSERT_TRUE(activations.wait(5000));
    EXPECT_EQ(activations.last().first().toString(), QString());
}

TEST_F(SingleInstanceTest, SecondProgramEndsAtOnceWhileTheFirstRuns)
{
    std::unique_ptr<QProcess> first(StartProgram(home_.path(), {}));
    ASSERT_TRUE(first->waitForStarted(10000));
    const QString server = SingleInstance::ServerName(STAMPWELL_PROGRAM);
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
    EXPECT_EQ(program->exitStatus(), QProcess::NormalExit);
    QLocalSocket socket;
    socket.connectToServer(server);
    EXPECT_FALSE(socket.waitForConnected(100));
    EXPECT_EQ(socket.error(), QLocalSocket::ServerNotFoundError);
}
