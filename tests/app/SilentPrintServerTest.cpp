#include "CupsServers.h"
#include "PrintTestSupport.h"
#include "StampwellTest.h"

#include "platform/system/CupsConnection.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTest>
#include <chrono>
#include <cups/cups.h>

namespace {

using namespace std::chrono_literals;

// Time the program may take over a deadline: starting, drawing, a busy machine.
constexpr auto kSlack = 5s;

enum class StopWhen {
    BeforeStart,      // the server is stopped before the program asks it anything
    JobIsStreaming,   // the server is stopped once it holds the job whose pages stream in
};

struct SilentCase {
    const char *name;
    QStringList arguments;  // DESIGN and LIST stand for the test's files
    StopWhen stopWhen;
    std::chrono::milliseconds deadline;  // what the program may wait on the server in all
};

void PrintTo(const SilentCase &silent, std::ostream *out)
{
    *out << silent.name;
}

int JobState(int jobId)
{
    cups_job_t *jobs = nullptr;
    const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, nullptr, 0, CUPS_WHICHJOBS_ALL);
    int state = 0;
    for (int index = 0; index < count; ++index)
        if (jobs[index].id == jobId)
            state = jobs[index].state;
    cupsFreeJobs(count, jobs);
    return state;
}

int ActiveJobs()
{
    cups_job_t *jobs = nullptr;
    const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, nullptr, 0, CUPS_WHICHJOBS_ACTIVE);
    cupsFreeJobs(count, jobs);
    return count;
}

// The program run against a private server of the test's own, which the test stops
// (SIGSTOP) and resumes while the program talks to it.
class SilentPrintServerTest : public StampwellTest {
protected:
    void SetUp() override
    {
        StampwellTest::SetUp();
        REQUIRE_CUPS_SERVERS();
        ASSERT_TRUE(own_.Started());
        WriteAddressDocument(DataPath("design.SW"), {"{Name}", "{City}"});
        // Enough pages that the job is still streaming long after the server first holds it.
        QFile list(DataPath("list.csv"));
        ASSERT_TRUE(list.open(QIODevice::WriteOnly));
        list.write("Name,City\n");
        for (int record = 1; record <= 5000; ++record)
            list.write(QStringLiteral("Person %1,Town %1\n").arg(record).toUtf8());
        list.close();
    }

    void Start(const QStringList &arguments)
    {
        QStringList resolved;
        for (const QString &argument : arguments)
            resolved.append(argument == "DESIGN" ? DataPath("design.SW")
                            : argument == "LIST" ? DataPath("list.csv")
                                                 : argument);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("STAMPWELL_HOME", home_.path());
        environment.insert("CUPS_SERVER", own_.Socket());
        environment.remove("DISPLAY");
        environment.remove("QT_QPA_PLATFORM");
        program_.setProcessEnvironment(environment);
        program_.start(STAMPWELL_PROGRAM, resolved);
        ASSERT_TRUE(program_.waitForStarted());
    }

    void StopServer(StopWhen when)
    {
        if (when == StopWhen::JobIsStreaming) {
            const UseCupsServer server(own_.Socket());
            ASSERT_TRUE(QTest::qWaitFor([]() { return ActiveJobs() > 0; }, 30000)) << "the job never reached the server";
        }
        ASSERT_TRUE(own_.Pause());
        stopped_.start();
    }

    // How long after the server stopped the program ended; the test fails when it did not.
    std::chrono::milliseconds WaitForTheProgram()
    {
        EXPECT_TRUE(program_.waitForFinished(120000)) << "still waiting on the stopped server";
        return std::chrono::milliseconds(stopped_.elapsed());
    }

    OwnCupsServer own_;
    QProcess program_;
    QElapsedTimer stopped_;
};

class SilentServerCommand : public SilentPrintServerTest, public ::testing::WithParamInterface<SilentCase> {};

// A command whose server stops answering ends within the deadline with status 1, says so,
// writes nothing on standard output, and leaves the server, once it wakes, no job waiting
// to print.
TEST_P(SilentServerCommand, GivesUpWithinTheDeadlineAndLeavesNoJob)
{
    const SilentCase &silent = GetParam();
    if (silent.stopWhen == StopWhen::BeforeStart)
        StopServer(silent.stopWhen);
    Start(silent.arguments);
    if (silent.stopWhen == StopWhen::JobIsStreaming)
        StopServer(silent.stopWhen);
    const std::chrono::milliseconds took = WaitForTheProgram();
    EXPECT_LE(took, silent.deadline + kSlack);
    EXPECT_EQ(program_.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program_.exitCode(), 1);
    EXPECT_EQ(program_.readAllStandardError().trimmed(), "The print server does not answer.");
    EXPECT_EQ(program_.readAllStandardOutput(), "");

    ASSERT_TRUE(own_.Resume());
    const UseCupsServer server(own_.Socket());
    EXPECT_TRUE(QTest::qWaitFor([]() { return ActiveJobs() == 0; }, 15000)) << ActiveJobs() << " jobs still waiting";
    // Long enough for a job that slipped through to print.
    QTest::qWait(1000);
    EXPECT_EQ(ActiveJobs(), 0);
    EXPECT_FALSE(QFile::exists(own_.OutputOf("EnvelopeWriter")));
}

INSTANTIATE_TEST_SUITE_P(
    Commands, SilentServerCommand,
    ::testing::Values(SilentCase{"Printers", {"--printers"}, StopWhen::BeforeStart, kCupsQuestionDeadline},
                      SilentCase{"Print", {"--print", "DESIGN"}, StopWhen::BeforeStart, kCupsQuestionDeadline},
                      SilentCase{"MergedPrint",
                                 {"--print", "DESIGN", "--merge", "LIST"},
                                 StopWhen::JobIsStreaming,
                                 kCupsJobDataStallDeadline + kCupsQuestionDeadline}),
    [](const auto &info) { return std::string(info.param.name); });

// A server that stops for a while, shorter than the deadline, and then takes the rest of
// the job is slow, not silent: the job is printed whole.
TEST_F(SilentPrintServerTest, AServerThatPausesShorterThanTheDeadlineGetsTheWholeJob)
{
    Start({"--print", "DESIGN", "--merge", "LIST"});
    StopServer(StopWhen::JobIsStreaming);
    QTest::qWait(int((kCupsJobDataStallDeadline / 2).count()));
    ASSERT_TRUE(own_.Resume());
    WaitForTheProgram();
    EXPECT_EQ(program_.exitCode(), 0) << program_.readAllStandardError().toStdString();
    const int job = program_.readAllStandardOutput().trimmed().toInt();
    EXPECT_GT(job, 0);
    const UseCupsServer server(own_.Socket());
    EXPECT_EQ(WaitForCompletedJob("EnvelopeWriter"), job);
    EXPECT_EQ(JobState(job), IPP_JSTATE_COMPLETED);
    EXPECT_TRUE(QFile::exists(own_.OutputOf("EnvelopeWriter")));
}

}  // namespace
