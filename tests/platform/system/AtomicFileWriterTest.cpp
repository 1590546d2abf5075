/*
 * Checks that a save through AtomicFileWriter either replaces its target whole at Commit or leaves
 * the earlier bytes and the folder as they were, while a FIFO or a pipe is written in place. Most
 * tests go through Save, which runs SetInputs, open, write and Commit in that order and returns
 * the error text; tests that look between those steps drive a writer themselves. Targets lie in
 * the fixture's home_ folder, or on a small tmpfs that a test can fill to run out of space. The
 * last two tests save settings instead.
 */
#include "platform/system/IniFile.h"
#include "platform/system/AtomicFileWriter.h"

#include "support/FileBytes.h"
#include "support/SmallTmpfs.h"
#include "support/StampwellTest.h"
#include "support/WriteFailures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Follows symbolic links, being stat and not lstat. A failed call is reported with its path but
// does not stop the test; the caller then gets the zeroed struct.
struct stat Status(const QString &path)
{
    struct stat status {};
    EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &status), 0) << path.toStdString();
    return status;
}

// A whole save through the writer; the error string when it fails, empty when it succeeds.
QString Save(const QString &path, const QByteArray &bytes, const QStringList &inputs = {})
{
    AtomicFileWriter file(path);
    // Set before open, so that the writer knows its inputs before it can touch the target.
    file.SetInputs(inputs);
    // The chain stops at the first step that fails, so Commit is not reached after a failed open
    // or a short write. The writer dies on return, which abandons a save that was not committed.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.Commit())
        return file.errorString();
    return QString();
}

class AtomicFileWriterTest : public StampwellTest {};

TEST_F(AtomicFileWriterTest, ACommittedFileReplacesTheTargetAndLeavesNothingElse)
{
    const QString path = DataPath("doc.SW");
    WriteFileBytes(path, "earlier");
    EXPECT_EQ(Save(path, "later and longer"), QString());
    EXPECT_EQ(FileBytes(path), "later and longer");
    // The listing is compared whole, so a temporary file left beside the target would fail here.
    EXPECT_EQ(FolderEntries(home_.path()), QStringList({"doc.SW"}));
}

TEST_F(AtomicFileWriterTest, UntilCommitTheTargetIsUntouchedAndAnAbandonedWriterLeavesNoTrace)
{
    const QString path = DataPath("doc.SW");
    WriteFileBytes(path, "earlier");
    {
        // The block ends the writer's life without a Commit; the checks after it see what the
        // destructor leaves behind.
        AtomicFileWriter file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write("half a docu"), 11);
        EXPECT_EQ(FileBytes(path), "earlier");
    }
    EXPECT_EQ(FileBytes(path), "earlier");
    EXPECT_EQ(FolderEntries(home_.path()), QStringList({"doc.SW"}));
}

TEST_F(AtomicFileWriterTest, AnUnfinishedFileHasNoNameSoEvenAKilledSaveLeavesNothing)
{
    // tmpfs has unnamed files wherever the program runs.
    std::unique_ptr<SmallTmpfs> tmpfs;
    MOUNT_SMALL_TMPFS_OR_SKIP(tmpfs);
    const QString path = tmpfs->FilePath("doc.SW");
    WriteFileBytes(path, "earlier");
    AtomicFileWriter file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write("later"), 5);
    // Taken while the writer is open and has accepted five bytes: no second name is in the folder,
    // so a process killed here would have nothing to clean up.
    EXPECT_EQ(FolderEntries(tmpfs->Path()), QStringList({"doc.SW"}));
    EXPECT_TRUE(file.Commit());
    EXPECT_EQ(FileBytes(path), "later");
    EXPECT_EQ(FolderEntries(tmpfs->Path()), QStringList({"doc.SW"}));
}

TEST_F(AtomicFileWriterTest, ANewFileGetsTheModeTheUmaskGives)
{
    // The umask belongs to the whole process, so it is put back before the first check. A file
    // asked for with 0666 under 027 gets 0666 & ~027 = 0640.
    const mode_t mask = ::umask(027);
    const QString error = Save(DataPath("new.ini"), "[a]\n");
    ::umask(mask);
    EXPECT_EQ(error, QString());
    EXPECT_EQ(Status(DataPath("new.ini")).st_mode & 07777, 0640u);
}

TEST_F(AtomicFileWriterTest, AReplacedFileKeepsItsMode)
{
    const QString path = DataPath("private.SW");
    WriteFileBytes(path, "earlier");
    // A new file under the common umask 022 would get 0644, so 0604 shows that the mode came from
    // the earlier file.
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0604), 0);
    EXPECT_EQ(Save(path, "later"), QString());
    EXPECT_EQ(Status(path).st_mode & 07777, 0604u);
}

TEST_F(AtomicFileWriterTest, RootSavingOntoAnotherUsersFileLeavesItThatUsers)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root may give a file to another user";
    const QString path = DataPath("theirs.SW");
    WriteFileBytes(path, "earlier");
    const QByteArray name = QFile::encodeName(path);
    ASSERT_EQ(::chown(name.constData(), 65534, 65534), 0);
    ASSERT_EQ(::chmod(name.constData(), 0640), 0);

    EXPECT_EQ(Save(path, "later"), QString());
    const struct stat status = Status(path);
    // A file newly made by root would belong to root; 65534 shows that the replacement was handed
    // to the earlier owner and group.
    EXPECT_EQ(status.st_uid, 65534u);
    EXPECT_EQ(status.st_gid, 65534u);
    EXPECT_EQ(status.st_mode & 07777, 0640u);
    EXPECT_EQ(FileBytes(path), "later");
}

TEST_F(AtomicFileWriterTest, ALinkedTargetIsReplacedWhereTheLinkPoints)
{
    const QString real = DataPath("real.SW");
    WriteFileBytes(real, "earlier");
    ASSERT_TRUE(QFile::link(real, DataPath("link.SW")));
    EXPECT_EQ(Save(DataPath("link.SW"), "later"), QString());
    // Both halves count: the bytes reached the file the link names, and the link was not swapped
    // for a regular file.
    EXPECT_EQ(FileBytes(real), "later");
    EXPECT_TRUE(QFileInfo(DataPath("link.SW")).isSymLink());
}

TEST_F(AtomicFileWriterTest, TargetsThatCannotBeReplacedFailAtOpenWithTheSystemsReason)
{
    ASSERT_TRUE(QDir(home_.path()).mkdir("folder.SW"));
    EXPECT_EQ(Save(DataPath("folder.SW"), "x"), "Is a directory");
    EXPECT_EQ(Save(DataPath("missing/doc.SW"), "x"), "No such file or directory");
    // Neither failure leaves a trace: the missing parent folder is not created, and the folder in
    // the target's place stays.
    EXPECT_EQ(FolderEntries(home_.path()), QStringList({"folder.SW"}));
}

TEST_F(AtomicFileWriterTest, AnInputIsNeverReplacedWhateverTheTargetIsCalled)
{
    const QString input = DataPath("in.SW");
    WriteFileBytes(input, "the input");
    WriteFileBytes(DataPath("other.SW"), "another file");
    ASSERT_TRUE(QFile::link("in.SW", DataPath("link.SW")));
    ASSERT_EQ(::link(QFile::encodeName(input).constData(), QFile::encodeName(DataPath("hard.SW")).constData()), 0);
    const QStringList entries = FolderEntries(home_.path());
    // Only the first target equals the input's path as text. The others reach the same file
    // through a "." step, a symbolic link and a second hard link, so the match has to be on the
    // file itself.
    for (const QString &target : {input, home_.path() + "/./in.SW", DataPath("link.SW"), DataPath("hard.SW")}) {
        // The input comes second in the list, so looking at the first one alone would miss it. The
        // message names the input as it was passed, not the target.
        EXPECT_EQ(Save(target, "output", {DataPath("other.SW"), input}), "the same file as the input " + input)
            << target.toStdString();
        EXPECT_EQ(FileBytes(input), "the input");
        EXPECT_EQ(FolderEntries(home_.path()), entries);
    }
    // An input that does not exist matches nothing and does not stop the save.
    EXPECT_EQ(Save(DataPath("new.SW"), "output", {input, DataPath("missing.SW")}), QString());
}

TEST_F(AtomicFileWriterTest, AFifoIsWrittenInPlaceForItsReader)
{
    const QString fifo = DataPath("out.pdf");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
    QFile reader;
    // The reader has to be there first, and O_NONBLOCK keeps its open from waiting for a writer,
    // as one thread serves both ends here.
    ASSERT_TRUE(reader.open(::open(QFile::encodeName(fifo).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC),
                            QIODevice::ReadOnly, QFileDevice::AutoCloseHandle));
    // Within what the pipe holds, so that the save ends before anything is read.
    const QByteArray bytes = QByteArray(30000, 'x') + "end";
    EXPECT_EQ(Save(fifo, bytes), QString());
    EXPECT_EQ(reader.readAll(), bytes);
    // Renaming a finished file over the path would have left a regular file that the reader never
    // sees.
    EXPECT_TRUE(S_ISFIFO(Status(fifo).st_mode));
    EXPECT_EQ(FolderEntries(home_.path()), QStringList({"out.pdf"}));
}

TEST_F(AtomicFileWriterTest, AFifoThatNothingReadsFailsAtOnceInsteadOfWaiting)
{
    const QString fifo = DataPath("Clipbrd.tmp");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
    // A blocking open for writing would wait here for a reader that never comes and hang the test.
    EXPECT_EQ(Save(fifo, "bytes"), "a FIFO that nothing reads");
    EXPECT_TRUE(S_ISFIFO(Status(fifo).st_mode));
}

TEST_F(AtomicFileWriterTest, APipeWhoseReaderHasGoneFailsTheWriteInsteadOfEndingTheProgram)
{
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    ::close(ends[0]);
    // The path names the pipe's write end by its descriptor. Writing with no reader left raises
    // SIGPIPE, whose default action ends the process; the save has to return the text of EPIPE
    // instead.
    EXPECT_EQ(Save("/proc/self/fd/" + QString::number(ends[1]), "bytes"), "Broken pipe");
    ::close(ends[1]);
    sigset_t pending;
    sigpending(&pending);
    // A signal that was merely blocked during the write would still be pending and strike once
    // unblocked.
    EXPECT_FALSE(sigismember(&pending, SIGPIPE));
}

TEST_F(AtomicFileWriterTest, AFailedWriteSticksSoCommitRefusesEvenWhenTheCallerIgnoredIt)
{
    std::unique_ptr<SmallTmpfs> tmpfs;
    MOUNT_SMALL_TMPFS_OR_SKIP(tmpfs);
    const QString path = tmpfs->FilePath("doc.SW");
    WriteFileBytes(path, "earlier");
    tmpfs->Fill();
    const QStringList entries = FolderEntries(tmpfs->Path());

    AtomicFileWriter file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The caller carries on as if it had not seen this -1, so the refusal in Commit rests on what
    // the writer remembers.
    EXPECT_EQ(file.write(QByteArray(8192, 'x')), -1);
    ::unlink(QFile::encodeName(tmpfs->FilePath("filler")).constData());
    // Room again, but the file already lacks bytes.
    EXPECT_EQ(file.write("more"), -1);
    EXPECT_FALSE(file.Commit());
    // Still the reason of the first failure, though the later calls failed when there was room
    // again.
    EXPECT_EQ(file.errorString(), "No space left on device");
    EXPECT_EQ(FileBytes(path), "earlier");
    EXPECT_EQ(FolderEntries(tmpfs->Path()), QStringList({"doc.SW"}));
}

TEST_F(AtomicFileWriterTest, OnAFullFileSystemTheEarlierFileStaysByteForByte)
{
    std::unique_ptr<SmallTmpfs> tmpfs;
    MOUNT_SMALL_TMPFS_OR_SKIP(tmpfs);
    const QString path = tmpfs->FilePath("doc.SW");
    const QByteArray earlier(700, 'e');
    WriteFileBytes(path, earlier);
    tmpfs->Fill();
    const QStringList entries = FolderEntries(tmpfs->Path());

    // Even 700 bytes, the size of the earlier file, need new room, since that file is kept until
    // Commit. In pages of 4096 bytes the sizes take one, one, two and five.
    for (const qsizetype size : {1, 700, 5000, 20000})
        EXPECT_EQ(Save(path, QByteArray(size, 'n')), "No space left on device") << size;
    EXPECT_EQ(FileBytes(path), earlier);
    EXPECT_EQ(FolderEntries(tmpfs->Path()), entries);
}

// The settings file, through the settings' own writer.
TEST_F(AtomicFileWriterTest, SettingsOnAFullFileSystemAreKeptAndTheUserToldWhy)
{
    std::unique_ptr<SmallTmpfs> tmpfs;
    MOUNT_SMALL_TMPFS_OR_SKIP(tmpfs);
    const QString path = tmpfs->FilePath("SW.ini");
    const QByteArray earlier = "[Hints]\nOn=1\n[Recent]\nFile1=/home/me/party.SW\n";
    WriteFileBytes(path, earlier);
    tmpfs->Fill();

    IniFile ini(path);
    try {
        ini.WriteString("Recent", "File2", "/home/me/wedding.SW");
        // ADD_FAILURE lets the test go on, so the checks below still tell what became of the file;
        // FAIL would return here.
        ADD_FAILURE() << "the write did not fail";
    } catch (const IniWriteError &error) {
        EXPECT_EQ(error.Message(), "Unable to write to " + path + ": No space left on device");
    }
    EXPECT_EQ(FileBytes(path), earlier);
    EXPECT_EQ(FolderEntries(tmpfs->Path()), QStringList({"filler", "SW.ini"}));
}

TEST_F(AtomicFileWriterTest, EveryFailedWriteSyncOrCloseOfTheSettingsKeepsTheEarlierFile)
{
    ASSERT_TRUE(QDir(home_.path()).mkdir("data"));
    const QString path = DataPath("data/SW.ini");
    // Long enough for the settings to go out in more than one write if they ever do.
    QByteArray earlier = "[Hints]\nOn=1\n";
    // The 400 sections add 23090 bytes to the 13 already there.
    for (int i = 0; i < 400; ++i)
        earlier += "[Section" + QByteArray::number(i) + "]\nKey=" + QByteArray(40, 'v') + "\n";
    WriteFileBytes(path, earlier);
    EXPECT_GE(ExpectEveryFailedCallKeepsTheTarget(STAMPWELL_SAVE_PROBE, {"settings", path}, path,
                                                  "Unable to write to " + path + ": No space left on device"),
              3);
}

}  // namespace
