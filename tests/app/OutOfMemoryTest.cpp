/*
 * Runs the program in a child process under an address-space limit and checks that a document too
 * big for it ends in a message and exit status 1, not in a crash. A search first finds the limit a
 * one-object document needs, each test parameter adds its room to that, and the big document is
 * then dumped and resaved under the sum. The limit applies to the child alone, so the test itself
 * keeps its memory.
 */
#include "StampwellTest.h"
#include "StreamBytes.h"

#include <QFile>
#include <QProcess>

#include <sys/resource.h>

#if defined(__SANITIZE_ADDRESS__)
// GCC defines a macro for the sanitizer, Clang answers through __has_feature. The Clang question
// sits in an #if of its own, because a compiler without __has_feature could not parse it.
#define STAMPWELL_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define STAMPWELL_ADDRESS_SANITIZER 1
#endif
#endif

namespace {

constexpr qint64 kMegabyte = 1024 * 1024;

struct LimitedRun {
    QProcess::ExitStatus exitStatus = QProcess::CrashExit;
    int status = -1;
    QString err;
};

class OutOfMemoryTest : public StampwellTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override
    {
        StampwellTest::SetUp();
#ifdef STAMPWELL_ADDRESS_SANITIZER
        GTEST_SKIP() << "the address sanitizer reserves more address space than any limit leaves";
#endif
    }

    // The program under an address-space limit, set in the child before it starts.
    LimitedRun Stampwell(const QStringList &arguments, qint64 limitBytes)
    {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("STAMPWELL_HOME", home_.path());
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        process.setProcessEnvironment(environment);
        // Runs in the child between fork and exec, and the limit survives the exec. Soft and hard
        // limit are equal, so an unprivileged program cannot raise its own.
        process.setChildProcessModifier([limitBytes]() {
            const rlimit limit{rlim_t(limitBytes), rlim_t(limitBytes)};
            setrlimit(RLIMIT_AS, &limit);
        });
        process.start(STAMPWELL_PROGRAM, arguments);
        EXPECT_TRUE(process.waitForFinished(60000));
        return {process.exitStatus(), process.exitCode(), QString::fromLocal8Bit(process.readAllStandardError())};
    }

    // A valid document of line objects.
    QString Document(const QString &name, int objects) const
    {
        const QByteArray record = RecordStart("TELineShape", "Component0") + WorkedExampleGeometry() + Bytes("00 00");
        QFile file(DataPath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(Bytes("01"));
        for (int i = 0; i < objects; ++i)
            file.write(record);
        file.write(Bytes("00") + Envelope10List());
        // The QFile closes as the function returns, so the whole document is written out before a
        // child reads it.
        return file.fileName();
    }

    // The least limit, in steps of 16 MB, under which the program reads a one-object
    // document: what starting it takes on this machine.
    qint64 StartingLimit()
    {
        const QString small = Document("small.SW", 1);
        for (qint64 limit = 32 * kMegabyte; limit <= 4096 * kMegabyte; limit += 16 * kMegabyte) {
            const LimitedRun run = Stampwell({"--dump", small}, limit);
            // A crash or an error status here only means that the limit is still too low. The step
            // can leave almost 16 MB of slack, so a room of 0 is not exactly none.
            if (run.exitStatus == QProcess::NormalExit && run.status == 0)
                return limit;
        }
        ADD_FAILURE() << "the program does not read a one-object document under 4 GB";
        return 0;
    }
};

// The room above what starting takes: none, and a few hundred objects' worth.
INSTANTIATE_TEST_SUITE_P(Room, OutOfMemoryTest, ::testing::Values(0, 4, 12));

TEST_P(OutOfMemoryTest, ADocumentTooBigForMemoryIsReportedAsUnreadableAndTheProgramEndsNormally)
{
    const qint64 limit = StartingLimit() + GetParam() * kMegabyte;
    // A failed search returns 0, which leaves the room alone as the limit, 4 MB against 4 MB for
    // the second parameter, and the test stops here.
    ASSERT_GT(limit, GetParam() * kMegabyte);
    const QString big = Document("big.SW", 100000);
    const QString copy = DataPath("copy.SW");
    for (const QStringList &arguments : {QStringList{"--dump", big}, QStringList{"--resave", big, copy}}) {
        SCOPED_TRACE(arguments.first().toStdString());
        const LimitedRun run = Stampwell(arguments, limit);
        ASSERT_EQ(run.exitStatus, QProcess::NormalExit) << run.err.toStdString();
        EXPECT_EQ(run.status, 1);
        EXPECT_TRUE(run.err.startsWith("Unable to open " + big + ". Possibly corrupted, possibly not a Stampwell file\n"))
            << run.err.toStdString();
        EXPECT_TRUE(run.err.contains("Out of memory")) << run.err.toStdString();
    }
    EXPECT_FALSE(QFile::exists(copy));
}

}  // namespace
