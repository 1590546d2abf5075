#include "FileBytes.h"
#include "Sanitizers.h"
#include "StampwellTest.h"
#include "StreamBytes.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <memory>
#include <vector>

#include <sys/resource.h>

namespace {

constexpr qint64 kMegabyte = 1024 * 1024;

// A valid document of line objects.
QString WriteLineDocument(const QString &path, int objects)
{
    const QByteArray record = RecordStart("TELineShape", "Component0") + WorkedExampleGeometry() + Bytes("00 00");
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(Bytes("01"));
    for (int i = 0; i < objects; ++i)
        file.write(record);
    file.write(Bytes("00") + Envelope10List());
    return file.fileName();
}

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

    QString Document(const QString &name, int objects) const { return WriteLineDocument(DataPath(name), objects); }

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

// A sweep of address-space limits over one way of starting the program: from a limit under
// which the program cannot even be loaded, in 4 MB steps, until a step succeeds. Every step
// must end with status 0, or with status 1, a message and the earlier output file untouched;
// never by a signal.
struct SweptStart {
    const char *name;
    QStringList arguments;  // OUT stands for the output file, MANY for a document of many objects
    bool window = false;    // the window start: ended by SIGTERM once it listens for later starts
};

void PrintTo(const SweptStart &start, std::ostream *out)
{
    *out << start.name;
}

class MemorySweepTest : public StampwellTest, public ::testing::WithParamInterface<SweptStart> {
protected:
    void SetUp() override
    {
        StampwellTest::SetUp();
#ifdef STAMPWELL_ADDRESS_SANITIZER
        GTEST_SKIP() << "the address sanitizer reserves more address space than any limit leaves";
#endif
    }

    struct Step {
        qint64 limitMegabytes = 0;
        QString folder;  // the step's own data folder, runtime folder and output file
        std::unique_ptr<QProcess> process;
    };

    static QString OutputPath(const Step &step) { return step.folder + QStringLiteral("/out.pdf"); }
    static QString RuntimeFolder(const Step &step) { return step.folder + QStringLiteral("/runtime"); }

    void Start(Step &step) const
    {
        step.folder = DataPath(QStringLiteral("step-%1").arg(step.limitMegabytes));
        ASSERT_TRUE(QDir().mkpath(step.folder + QStringLiteral("/home")));
        ASSERT_TRUE(QDir().mkpath(RuntimeFolder(step)));
        ASSERT_TRUE(QFile::setPermissions(RuntimeFolder(step), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        WriteFileBytes(OutputPath(step), kEarlierOutput);
        QStringList arguments = GetParam().arguments;
        arguments.replaceInStrings(QStringLiteral("OUT"), OutputPath(step));
        arguments.replaceInStrings(QStringLiteral("MANY"), manyObjects_);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("STAMPWELL_HOME", step.folder + QStringLiteral("/home"));
        environment.insert("XDG_RUNTIME_DIR", RuntimeFolder(step));
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        step.process = std::make_unique<QProcess>();
        step.process->setProcessEnvironment(environment);
        const qint64 limitBytes = step.limitMegabytes * kMegabyte;
        step.process->setChildProcessModifier([limitBytes]() {
            const rlimit limit{rlim_t(limitBytes), rlim_t(limitBytes)};
            setrlimit(RLIMIT_AS, &limit);
        });
        step.process->start(STAMPWELL_PROGRAM, arguments);
        ASSERT_TRUE(step.process->waitForStarted());
    }

    // The window start's listening socket: from then on SIGTERM ends it normally once its
    // event loop runs.
    static bool Listens(const Step &step)
    {
        QDirIterator entries(RuntimeFolder(step) + QStringLiteral("/stampwell"), QDir::System | QDir::NoDotAndDotDot);
        return entries.hasNext();
    }

    void Finish(Step &step) const
    {
        QProcess &process = *step.process;
        if (!GetParam().window) {
            ASSERT_TRUE(process.waitForFinished(120000)) << step.limitMegabytes << " MB";
            return;
        }
        // A SIGTERM that comes before the event loop runs is not acted on, so it is repeated.
        QElapsedTimer waited;
        waited.start();
        while (!process.waitForFinished(50)) {
            ASSERT_LT(waited.elapsed(), 120000) << step.limitMegabytes << " MB: the window never ended";
            if (Listens(step))
                process.terminate();
        }
    }

    static constexpr char kEarlierOutput[] = "the earlier output\n";
    // Enough that its recording and its PDF outgrow any headroom kept.
    QString manyObjects_ = WriteLineDocument(DataPath(QStringLiteral("many.SW")), 30000);
};

TEST_P(MemorySweepTest, EveryLimitEndsWithTheOutputOrAMessageAndNeverWithASignal)
{
    constexpr qint64 kFirstMegabytes = 64;
    constexpr qint64 kStepMegabytes = 4;
    constexpr qint64 kLastMegabytes = 2048;
    // Steps run side by side, a batch at a time, until one succeeds.
    constexpr int kParallelSteps = 6;
    bool succeeded = false;
    bool loaded = false;
    qint64 limit = kFirstMegabytes;
    while (!succeeded && limit <= kLastMegabytes) {
        std::vector<Step> batch(kParallelSteps);
        for (Step &step : batch) {
            step.limitMegabytes = limit;
            limit += kStepMegabytes;
            Start(step);
        }
        for (Step &step : batch)
            Finish(step);
        for (Step &step : batch) {
            QProcess &process = *step.process;
            const QString err = QString::fromLocal8Bit(process.readAllStandardError());
            const std::string trace = std::to_string(step.limitMegabytes) + " MB: " + err.toStdString();
            // The system's loader, before any of the program runs, when its libraries do not fit.
            const bool notLoaded = process.exitStatus() == QProcess::NormalExit && process.exitCode() == 127
                                   && err.contains("error while loading shared libraries");
            if (notLoaded) {
                EXPECT_FALSE(loaded) << "the program was loaded under a smaller limit; " << trace;
                continue;
            }
            loaded = true;
            ASSERT_EQ(process.exitStatus(), QProcess::NormalExit) << trace;
            const int status = process.exitCode();
            ASSERT_TRUE(status == 0 || status == 1) << "status " << status << "; " << trace;
            const QByteArray output = FileBytes(OutputPath(step));
            if (status == 0) {
                succeeded = true;
                if (!GetParam().window) {
                    EXPECT_TRUE(output.startsWith("%PDF-")) << trace;
                }
            } else {
                EXPECT_FALSE(err.trimmed().isEmpty()) << trace;
                EXPECT_EQ(output, QByteArray(kEarlierOutput)) << trace;
            }
            QDir(step.folder).removeRecursively();
        }
    }
    EXPECT_TRUE(loaded) << "the program never loaded";
    EXPECT_TRUE(succeeded) << "no limit up to " << kLastMegabytes << " MB let it succeed";
}

INSTANTIATE_TEST_SUITE_P(
    Starts, MemorySweepTest,
    ::testing::Values(
        SweptStart{"Pdf", {"--pdf", STAMPWELL_TEST_DATA "/documents/address-no10.SW", "OUT"}},
        SweptStart{"PdfOfManyObjects", {"--pdf", "MANY", "OUT"}},
        SweptStart{"MergedPdf",
                   {"--pdf", STAMPWELL_TEST_DATA "/merge/placeholders-no10.SW", "OUT", "--merge",
                    STAMPWELL_TEST_DATA "/merge/addresses.csv"}},
        SweptStart{"Window", {STAMPWELL_TEST_DATA "/documents/address-no10.SW"}, true}),
    [](const ::testing::TestParamInfo<SweptStart> &info) { return std::string(info.param.name); });

}  // namespace
