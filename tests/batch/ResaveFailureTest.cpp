/*
 * Runs the program with --resave in a child process and checks what becomes of a document already
 * at the target: it survives byte for byte when the new one cannot be written, and keeps its owner
 * and mode when it can. Each test puts the bytes of one example at the target, resaves another
 * document over it and reads the target back. Failures come from a full tmpfs in one test and from
 * calls made to fail in another.
 */
#include "BusyDocument.h"
#include "FileBytes.h"
#include "SmallTmpfs.h"
#include "StampwellTest.h"
#include "WriteFailures.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString kEarlier = QStringLiteral(STAMPWELL_SOURCE_DIR "/examples/business-c5.SW");
const QString kLater = QStringLiteral(STAMPWELL_SOURCE_DIR "/examples/season-greetings.SW");

class ResaveFailureTest : public StampwellTest {
protected:
    struct Run {
        int status = -1;
        QByteArray err;
    };

    // The child gets the test's home folder and neither DISPLAY nor QT_QPA_PLATFORM, so resaving
    // has to work without a screen being named. A crash gives -1, which matches neither of the
    // statuses the tests expect.
    Run Resave(const QString &in, const QString &out)
    {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("STAMPWELL_HOME", home_.path());
        environment.remove("DISPLAY");
        environment.remove("QT_QPA_PLATFORM");
        process.setProcessEnvironment(environment);
        process.start(STAMPWELL_PROGRAM, {"--resave", in, out});
        EXPECT_TRUE(process.waitForFinished(60000));
        return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, process.readAllStandardError()};
    }
};

TEST_F(ResaveFailureTest, ResavingOntoAFullFileSystemKeepsTheEarlierDocumentAndSaysWhy)
{
    std::unique_ptr<SmallTmpfs> tmpfs;
    MOUNT_SMALL_TMPFS_OR_SKIP(tmpfs);
    const QString target = tmpfs->FilePath("doc.SW");
    WriteFileBytes(target, FileBytes(kEarlier));
    // The earlier document must be in place before the space runs out. The listing comes after the
    // fill, so a partial file left by the failed save would be the only new entry.
    tmpfs->Fill();
    const QStringList entries = FolderEntries(tmpfs->Path());

    const Run run = Resave(kLater, target);
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.err.contains(("Unable to save " + target + "\nStream write error: No space left on device\n").toUtf8()))
        << run.err.toStdString();
    EXPECT_EQ(FileBytes(target), FileBytes(kEarlier));
    EXPECT_EQ(FolderEntries(tmpfs->Path()), entries);
}

TEST_F(ResaveFailureTest, EveryFailedWriteSyncOrCloseOfADocumentKeepsTheEarlierOne)
{
    // Enough objects for the document to go out in many writes.
    const QString busy = DataPath("busy.SW");
    WriteBusyDocument(busy, 60);
    ASSERT_TRUE(QDir(home_.path()).mkdir("out"));
    const QString target = DataPath("out/doc.SW");
    WriteFileBytes(target, FileBytes(kEarlier));
    // The lower bound of 10 keeps the test from passing when hardly any call was made to fail.
    EXPECT_GE(ExpectEveryFailedCallKeepsTheTarget(STAMPWELL_PROGRAM, {"--resave", busy, target}, target,
                                                  "Unable to save " + target),
              10);
    EXPECT_EQ(FileBytes(target), FileBytes(kEarlier));
}

TEST_F(ResaveFailureTest, ResavingAsRootOntoAnotherUsersDocumentLeavesItTheirsWithItsMode)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root may give a file to another user";
    const QString target = DataPath("theirs.SW");
    WriteFileBytes(target, FileBytes(kEarlier));
    const QByteArray name = QFile::encodeName(target);
    ASSERT_EQ(::chown(name.constData(), 65534, 65534), 0);
    // Unlike the mode given when a file is created, chmod ignores the umask, so the file has
    // exactly 0664.
    ASSERT_EQ(::chmod(name.constData(), 0664), 0);

    const Run run = Resave(kLater, target);
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(FileBytes(target), FileBytes(kLater));
    struct stat status {};
    ASSERT_EQ(::stat(name.constData(), &status), 0);
    EXPECT_EQ(status.st_uid, 65534u);
    EXPECT_EQ(status.st_gid, 65534u);
    // The mask drops the file type bits that st_mode also carries.
    EXPECT_EQ(status.st_mode & 07777, 0664u);
}

}  // namespace
