#include "FileBytes.h"
#include "PrintTestSupport.h"
#include "StampwellTest.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A run of the real program that must end by itself: one still running at the deadline is
// killed and counts as hung.
struct CommandRun {
    bool ended = false;
    int status = -1;
    QByteArray out;
    QString err;
};

constexpr int kDeadlineMs = 30000;

// Mounts a /dev of its own in the namespace, holding bind mounts of the harmless devices and
// its own stdin, stdout and stderr links, so that nothing the program does to them reaches
// the machine's; then makes the target ($MAKE "fifo" makes it a FIFO with a reader,
// "unread-fifo" one without), runs the command in the test's folder and notes the kind of
// file the target is afterwards.
const char *const kPrivateDevScript = R"(set -e
dev="$PRIVATE/dev"
mkdir "$dev"
mount -t tmpfs dev "$dev"
for node in null zero full urandom random; do
    touch "$dev/$node"
    mount --bind "/dev/$node" "$dev/$node"
done
ln -s /proc/self/fd "$dev/fd"
ln -s /proc/self/fd/0 "$dev/stdin"
ln -s /proc/self/fd/1 "$dev/stdout"
ln -s /proc/self/fd/2 "$dev/stderr"
mount --rbind "$dev" /dev
cd "$PRIVATE"
if [ "$MAKE" = unread-fifo ]; then
    mkfifo "$TARGET"
fi
if [ "$MAKE" = fifo ]; then
    mkfifo "$TARGET"
    timeout 20 cat "$TARGET" > "$PRIVATE/read-back" &
    # The writer never waits for a reader, so the reader is waiting first.
    for attempt in $(seq 500); do
        reader=$(pgrep -P $!)
        [ -n "$reader" ] && grep -qs wait_for_partner "/proc/$reader/wchan" && break
        sleep 0.01
    done
fi
set +e
"$@"
status=$?
wait
stat -c %F "$TARGET" > "$PRIVATE/kind-after"
exit $status
)";

QString Kind(const QString &path)
{
    struct stat status {};
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return QStringLiteral("missing");
    if (S_ISREG(status.st_mode))
        return QStringLiteral("regular file");
    if (S_ISFIFO(status.st_mode))
        return QStringLiteral("fifo");
    if (S_ISSOCK(status.st_mode))
        return QStringLiteral("socket");
    if (S_ISCHR(status.st_mode))
        return QStringLiteral("character special file");
    return QStringLiteral("other");
}

class CommandFilesTest : public StampwellTest {
protected:
    void SetUp() override
    {
        StampwellTest::SetUp();
        WriteAddressDocument(DataPath("A.SW"), {"{Name}", "{City}"});
        WriteAddressDocument(DataPath("V.SW"), {"{FN}"});
        WriteFileBytes(DataPath("L.csv"), "Name,City\nAnn Lee,Bath\nBo Ek,York\n");
        WriteFileBytes(DataPath("L.vcf"), "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Ann Lee\r\nADR:;;1 Row;Bath;;BA1;UK\r\n"
                                          "END:VCARD\r\n");
        WriteFileBytes(DataPath("SW.ini"), "[Feed]\r\nOrientation=0\r\n");
        ASSERT_TRUE(QFile::link("A.SW", DataPath("link.SW")));
        ASSERT_TRUE(QFile::link("link.SW", DataPath("link-to-link.SW")));
        ASSERT_TRUE(QFile::link("L.csv", DataPath("link.csv")));
        ASSERT_EQ(::link(QFile::encodeName(DataPath("A.SW")).constData(), QFile::encodeName(DataPath("hard.SW")).constData()), 0);
    }

    // The program in the test's folder, as a user runs it there; standard input from a file
    // of that folder when one is named.
    CommandRun Stampwell(const QStringList &arguments, const QString &input = {},
                         const QString &program = QStringLiteral(STAMPWELL_PROGRAM),
                         const QProcessEnvironment &extra = {})
    {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("STAMPWELL_HOME", home_.path());
        environment.remove("DISPLAY");
        environment.remove("QT_QPA_PLATFORM");
        environment.insert(extra);
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(home_.path());
        if (!input.isEmpty())
            process.setStandardInputFile(DataPath(input));
        process.start(program, arguments);
        CommandRun run;
        run.ended = process.waitForFinished(kDeadlineMs);
        if (!run.ended) {
            process.kill();
            process.waitForFinished();
            return run;
        }
        run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        run.out = process.readAllStandardOutput();
        run.err = QString::fromUtf8(process.readAllStandardError());
        return run;
    }

    // The command in a user and mount namespace with a /dev of its own (kPrivateDevScript);
    // nothing when namespaces are not allowed here.
    std::optional<CommandRun> InPrivateDev(const QStringList &arguments, const QString &target, const QString &make = {})
    {
        if (QProcess::execute(QStringLiteral("unshare"), {"-rm", "true"}) != 0)
            return std::nullopt;
        const QString script = DataPath("private-dev.sh");
        WriteFileBytes(script, kPrivateDevScript);
        QProcessEnvironment extra;
        extra.insert("PRIVATE", home_.path());
        extra.insert("TARGET", target);
        extra.insert("MAKE", make);
        return Stampwell(QStringList{"-rm", "sh", script, STAMPWELL_PROGRAM} + arguments, {}, "unshare", extra);
    }

    // Every file of the folder with its bytes, links as where they point.
    QMap<QString, QByteArray> Files() const
    {
        QMap<QString, QByteArray> files;
        for (const QFileInfo &entry : QDir(home_.path()).entryInfoList(QDir::Files | QDir::System | QDir::Hidden))
            files.insert(entry.fileName(), entry.isSymLink() ? "-> " + entry.symLinkTarget().toUtf8() : FileBytes(entry.filePath()));
        return files;
    }
};

struct OntoInputCase {
    const char *name;
    QStringList arguments;
    const char *target;
    const char *input;              // as the message names it; "~/" for the test's folder
    const char *standardInput = "";  // a file of the folder, for "--merge -"
};

void PrintTo(const OntoInputCase &c, std::ostream *out)
{
    *out << c.name;
}

class OutputOntoInput : public CommandFilesTest, public ::testing::WithParamInterface<OntoInputCase> {};

// An output that is one of the files the command reads, under any name, is refused before
// anything is written, and every file stays as it was.
TEST_P(OutputOntoInput, IsRefusedWithStatusOneTouchingNothing)
{
    const OntoInputCase &c = GetParam();
    const QMap<QString, QByteArray> before = Files();
    QStringList arguments = c.arguments;
    arguments.replaceInStrings(QRegularExpression("^~/"), home_.path() + '/');
    const CommandRun run = Stampwell(arguments, QLatin1String(c.standardInput));
    ASSERT_TRUE(run.ended);
    EXPECT_EQ(run.status, 1) << run.err.toStdString();
    const QString input = QString::fromUtf8(c.input).replace("~/", home_.path() + '/');
    EXPECT_TRUE(run.err.contains(QString("the same file as the input %1\n").arg(input))) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QLatin1String(c.target))) << run.err.toStdString();
    EXPECT_EQ(Files(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OutputOntoInput,
    ::testing::Values(
        OntoInputCase{"PdfOntoItsDocument", {"--pdf", "A.SW", "A.SW"}, "A.SW", "A.SW"},
        OntoInputCase{"PdfOntoItsDocumentByAnotherPath", {"--pdf", "A.SW", "./A.SW"}, "./A.SW", "A.SW"},
        OntoInputCase{"PdfOntoItsDocumentByItsFullPath", {"--pdf", "A.SW", "~/A.SW"}, "A.SW", "A.SW"},
        OntoInputCase{"PdfOntoALinkToItsDocument", {"--pdf", "A.SW", "link-to-link.SW"}, "link-to-link.SW", "A.SW"},
        OntoInputCase{"PdfOntoAHardLinkOfItsDocument", {"--pdf", "A.SW", "hard.SW"}, "hard.SW", "A.SW"},
        OntoInputCase{"PdfOfALinkOntoTheDocument", {"--pdf", "link.SW", "A.SW"}, "A.SW", "link.SW"},
        OntoInputCase{"MergedPdfOntoItsList", {"--pdf", "A.SW", "L.csv", "--merge", "L.csv"}, "L.csv", "L.csv"},
        OntoInputCase{"MergedPdfOntoALinkToItsList", {"--pdf", "A.SW", "link.csv", "--merge", "L.csv"}, "link.csv", "L.csv"},
        OntoInputCase{"MergedPdfOntoItsCards", {"--pdf", "V.SW", "L.vcf", "--merge", "L.vcf", "--records", "1"}, "L.vcf", "L.vcf"},
        OntoInputCase{"MergedPdfOntoTheListOnStandardInput", {"--pdf", "A.SW", "L.csv", "--merge", "-"}, "L.csv", "/dev/stdin", "L.csv"},
        OntoInputCase{"PdfOntoTheSettings", {"--pdf", "A.SW", "SW.ini"}, "SW.ini", "~/SW.ini"},
        OntoInputCase{"ResaveOntoTheSettings", {"--resave", "A.SW", "SW.ini"}, "SW.ini", "~/SW.ini"}),
    [](const auto &info) { return std::string(info.param.name); });

// Replacing a document with itself is what Save does; it stays allowed, atomically.
TEST_F(CommandFilesTest, ResaveOntoItsOwnDocumentStaysAllowed)
{
    const QString example = QStringLiteral(STAMPWELL_SOURCE_DIR "/examples/season-greetings.SW");
    for (const QStringList &arguments : {QStringList{"--resave", "E.SW", "E.SW"}, QStringList{"--resave", "E.SW", "./E.SW"},
                                         QStringList{"--resave", "link-E.SW", "E.SW"}}) {
        QFile::remove(DataPath("E.SW"));
        QFile::remove(DataPath("link-E.SW"));
        ASSERT_TRUE(QFile::copy(example, DataPath("E.SW")));
        ASSERT_TRUE(QFile::link("E.SW", DataPath("link-E.SW")));
        const CommandRun run = Stampwell(arguments);
        ASSERT_TRUE(run.ended);
        EXPECT_EQ(run.status, 0) << arguments.join(' ').toStdString() << ": " << run.err.toStdString();
        EXPECT_EQ(FileBytes(DataPath("E.SW")), FileBytes(example)) << arguments.join(' ').toStdString();
        EXPECT_EQ(Kind(DataPath("E.SW")), "regular file");
    }
}

struct DeviceCase {
    const char *name;
    QStringList arguments;
    const char *target;
    const char *make;  // "fifo": a FIFO with a reader; "unread-fifo": one without
    int status;
    const char *err;   // all of standard error
    bool pdfOut;       // the PDF comes out on standard output
    bool pdfReadBack;  // the FIFO's reader got the PDF
    const char *kindAfter;
};

void PrintTo(const DeviceCase &c, std::ostream *out)
{
    *out << c.name;
}

class OutputOntoADevice : public CommandFilesTest, public ::testing::WithParamInterface<DeviceCase> {};

// A target that is no regular file is never renamed over: a device or FIFO is written in
// place, where a write can fail as the device says.
TEST_P(OutputOntoADevice, IsWrittenInPlaceAndStaysWhatItWas)
{
    const DeviceCase &c = GetParam();
    const std::optional<CommandRun> run = InPrivateDev(c.arguments, c.target, c.make);
    if (!run)
        GTEST_SKIP() << "no user and mount namespace here (unshare -rm)";
    ASSERT_TRUE(run->ended);
    EXPECT_EQ(run->status, c.status) << run->err.toStdString();
    EXPECT_EQ(run->err, QLatin1String(c.err));
    EXPECT_EQ(run->out.startsWith("%PDF-"), c.pdfOut);
    if (c.pdfOut) {
        EXPECT_TRUE(run->out.trimmed().endsWith("%%EOF"));
    }
    EXPECT_EQ(FileBytes(DataPath("read-back")).startsWith("%PDF-"), c.pdfReadBack);
    EXPECT_EQ(FileBytes(DataPath("kind-after")).trimmed(), c.kindAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OutputOntoADevice,
    ::testing::Values(
        DeviceCase{"PdfOntoStandardOutput", {"--pdf", "A.SW", "/dev/stdout"}, "/dev/stdout", "", 0, "", true, false, "symbolic link"},
        DeviceCase{"PdfOntoTheDescriptorOfStandardOutput", {"--pdf", "A.SW", "/proc/self/fd/1"}, "/dev/stdout", "", 0, "",
                   true, false, "symbolic link"},
        DeviceCase{"PdfOntoTheNullDevice", {"--pdf", "A.SW", "/dev/null"}, "/dev/null", "", 0, "", false, false,
                   "character special file"},
        DeviceCase{"ResaveOntoTheNullDevice", {"--resave", "A.SW", "/dev/null"}, "/dev/null", "", 0, "", false, false,
                   "character special file"},
        DeviceCase{"PdfOntoAFullDevice", {"--pdf", "A.SW", "/dev/full"}, "/dev/full", "", 1,
                   "Unable to write /dev/full: No space left on device\n", false, false, "character special file"},
        DeviceCase{"MergedPdfOntoAFifo", {"--pdf", "A.SW", "out.pdf", "--merge", "L.csv"}, "out.pdf", "fifo", 0,
                   "2 of 2 records written to out.pdf\n", false, true, "fifo"},
        DeviceCase{"PdfOntoAFifo", {"--pdf", "A.SW", "out.pdf"}, "out.pdf", "fifo", 0, "", false, true, "fifo"},
        DeviceCase{"PdfOntoAFifoThatNothingReads", {"--pdf", "A.SW", "out.pdf"}, "out.pdf", "unread-fifo", 1,
                   "Unable to write out.pdf: a FIFO that nothing reads\n", false, false, "fifo"}),
    [](const auto &info) { return std::string(info.param.name); });

// A reader that goes away midway fails the write; the program says so and ends.
TEST_F(CommandFilesTest, APipeClosedByItsReaderIsAFailedWriteNotASignal)
{
    WriteFileBytes(DataPath("close-early.sh"), "\"$@\" | head -c 10 > /dev/null; exit ${PIPESTATUS[0]}\n");
    QStringList list = {"Name,City"};
    for (int record = 0; record < 400; ++record)
        list << QString("Person %1,Town %1").arg(record);
    WriteFileBytes(DataPath("many.csv"), list.join('\n').toUtf8() + '\n');
    const CommandRun run = Stampwell({DataPath("close-early.sh"), STAMPWELL_PROGRAM, "--pdf", "A.SW", "/proc/self/fd/1",
                                      "--merge", "many.csv"},
                                     {}, "bash");
    ASSERT_TRUE(run.ended);
    EXPECT_EQ(run.status, 1) << run.err.toStdString();
    EXPECT_EQ(run.err, "Unable to write /proc/self/fd/1: Broken pipe\n");
}

// A socket is neither replaced nor written.
TEST_F(CommandFilesTest, AnOutputOntoASocketIsRefused)
{
    QLocalServer server;
    server.setSocketOptions(QLocalServer::WorldAccessOption);
    ASSERT_TRUE(server.listen(DataPath("out.pdf")));
    const CommandRun run = Stampwell({"--pdf", "A.SW", "out.pdf"});
    ASSERT_TRUE(run.ended);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "Unable to write out.pdf: not a regular file\n");
    EXPECT_EQ(Kind(DataPath("out.pdf")), "socket");
}

// New contents never run with the rights of the file they replaced.
TEST_F(CommandFilesTest, AReplacedFileKeepsItsModeButNeverItsSetIdBits)
{
    for (const mode_t mode : {mode_t(04755), mode_t(02755), mode_t(06750), mode_t(06644)}) {
        for (const QStringList &arguments : {QStringList{"--resave", "A.SW", "out.SW"}, QStringList{"--pdf", "A.SW", "out.SW"}}) {
            WriteFileBytes(DataPath("out.SW"), "earlier");
            ASSERT_EQ(::chmod(QFile::encodeName(DataPath("out.SW")).constData(), mode), 0);
            const CommandRun run = Stampwell(arguments);
            ASSERT_TRUE(run.ended);
            ASSERT_EQ(run.status, 0) << run.err.toStdString();
            struct stat status {};
            ASSERT_EQ(::stat(QFile::encodeName(DataPath("out.SW")).constData(), &status), 0);
            EXPECT_EQ(status.st_mode & 07777, mode & 01777) << std::oct << mode << " " << arguments.first().toStdString();
            EXPECT_NE(FileBytes(DataPath("out.SW")), "earlier");
        }
    }
}

struct InputCase {
    const char *name;
    QStringList arguments;
    const char *make;  // the kind of the named input: "fifo", "zero" (a link to /dev/zero), or a size in bytes
    const char *input;
    const char *err;   // a line standard error holds
};

void PrintTo(const InputCase &c, std::ostream *out)
{
    *out << c.name;
}

class BoundedInput : public CommandFilesTest, public ::testing::WithParamInterface<InputCase> {};

// A document or list that is no regular file, or larger than any could be, is refused at
// once, without waiting for a writer or reading without end, and no output is made.
TEST_P(BoundedInput, IsRefusedAtOnceWithTheReason)
{
    const InputCase &c = GetParam();
    const QByteArray input = QFile::encodeName(DataPath(c.input));
    const QByteArray make = c.make;
    if (make == "fifo") {
        ASSERT_EQ(::mkfifo(input.constData(), 0644), 0);
    } else if (make == "zero") {
        ASSERT_EQ(::symlink("/dev/zero", input.constData()), 0);
    } else {
        QFile sparse(DataPath(c.input));
        ASSERT_TRUE(sparse.open(QIODevice::WriteOnly));
        ASSERT_TRUE(sparse.resize(make.toLongLong()));
    }
    const CommandRun run = Stampwell(c.arguments);
    ASSERT_TRUE(run.ended) << "still reading after " << kDeadlineMs << " ms";
    EXPECT_EQ(run.status, 1) << run.err.toStdString();
    EXPECT_TRUE(run.err.split('\n').contains(QLatin1String(c.err))) << run.err.toStdString();
    EXPECT_TRUE(run.out.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(DataPath("out.pdf")));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BoundedInput,
    ::testing::Values(
        InputCase{"DumpOfAFifo", {"--dump", "f.SW"}, "fifo", "f.SW", "Cannot open file f.SW: not a regular file"},
        InputCase{"DumpOfALinkToAnEndlessDevice", {"--dump", "z.SW"}, "zero", "z.SW", "Cannot open file z.SW: not a regular file"},
        InputCase{"PdfOfAFifo", {"--pdf", "f.SW", "out.pdf"}, "fifo", "f.SW", "Cannot open file f.SW: not a regular file"},
        InputCase{"ResaveOfAnEndlessDevice", {"--resave", "z.SW", "out.pdf"}, "zero", "z.SW",
                  "Cannot open file z.SW: not a regular file"},
        InputCase{"DumpOfADocumentBeyond256Megabytes", {"--dump", "big.SW"}, "268435457", "big.SW",
                  "Cannot open file big.SW: too large (268435457 bytes)"},
        InputCase{"MergeFromAFifo", {"--pdf", "A.SW", "out.pdf", "--merge", "f.csv"}, "fifo", "f.csv",
                  "Cannot read f.csv: not a regular file"},
        InputCase{"MergeFromALinkToAnEndlessDevice", {"--pdf", "A.SW", "out.pdf", "--merge", "z.vcf"}, "zero", "z.vcf",
                  "Cannot read z.vcf: not a regular file"},
        InputCase{"MergeFromAListBeyondAGigabyte", {"--pdf", "A.SW", "out.pdf", "--merge", "big.txt"}, "1073741825",
                  "big.txt", "Cannot read big.txt: too large (1073741825 bytes)"}),
    [](const auto &info) { return std::string(info.param.name); });

// A shift is checked as typed: one that only its rounding brings within 20 mm is refused.
TEST_F(CommandFilesTest, AnOffsetBeyondTwentyMillimetresAsTypedIsRefused)
{
    const struct {
        const char *offset;
        int status;
    } cases[] = {{"20.0001,0", 1}, {"-20.04,-20.04", 1}, {"0,20.01", 1}, {"20,-20", 0}, {"-19.96,0.04", 0}};
    for (const auto &c : cases) {
        QFile::remove(DataPath("out.pdf"));
        const CommandRun run = Stampwell({"--pdf", "A.SW", "out.pdf", "--offset", c.offset});
        ASSERT_TRUE(run.ended);
        EXPECT_EQ(run.status, c.status) << c.offset << ": " << run.err.toStdString();
        EXPECT_EQ(QFileInfo::exists(DataPath("out.pdf")), c.status == 0) << c.offset;
        if (c.status != 0) {
            EXPECT_EQ(run.err, "--offset takes X,Y in millimetres, each from -20 to 20, such as -1.5,0.8\n") << c.offset;
        }
    }
}

}  // namespace
