/*
 * Runs a saving program again and again, each time with a different system call made to fail, and
 * checks what the save left behind. One function builds the environment the preloaded shim reads,
 * runs the program and reduces the outcome to a status, the stderr text and whether a call failed.
 * The other raises the call number until a run gets through untouched, which shows that the
 * previous number was the last such call.
 */
#include "WriteFailures.h"

#include "FileBytes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

// A guard against a save that never ends in success.
constexpr int kMostCalls = 5000;

}  // namespace

ShimmedRun RunFailingCall(const QString &program, const QStringList &arguments, const QString &folder,
                          const char *call, int n, bool unnamedFiles)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LD_PRELOAD", STAMPWELL_WRITE_FAILURE_SHIM);
    environment.insert("STAMPWELL_FAIL_CALL", call);
    environment.insert("STAMPWELL_FAIL_AT", QString::number(n));
    // The shim compares this with the path the kernel reports for an open descriptor, which has
    // its symbolic links resolved, so the folder must be resolved too.
    environment.insert("STAMPWELL_FAIL_UNDER", QFileInfo(folder).canonicalFilePath());
    if (!unnamedFiles)
        environment.insert("STAMPWELL_NO_UNNAMED_FILES", "1");
    // A sanitized program would refuse a library loaded ahead of its runtime.
    environment.insert("ASAN_OPTIONS", environment.value("ASAN_OPTIONS") + ":verify_asan_link_order=0");
    environment.remove("DISPLAY");
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished(60000)) << program.toStdString();
    ShimmedRun run;
    // A crash becomes -1, which matches neither the 1 expected of a failed save nor the 0 of a
    // good one.
    run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.err = process.readAllStandardError();
    run.failedACall = run.err.contains("write-failure shim: failed");
    return run;
}

int ExpectEveryFailedCallKeepsTheTarget(const QString &program, const QStringList &arguments, const QString &target,
                                        const QString &expectedMessage)
{
    const QString folder = QFileInfo(target).absolutePath();
    const QByteArray before = FileBytes(target);
    const QStringList entries = FolderEntries(folder);
    int failed = 0;
    for (const bool unnamedFiles : {true, false}) {
        for (const char *call : {"write", "fsync", "close"}) {
            const std::string kind = std::string(call) + (unnamedFiles ? "" : " of a named temporary file");
            int n = 1;
            // With three writes in a save, n = 1, 2 and 3 each fail one, and n = 4 reaches none,
            // so that run must succeed and ends the loop.
            for (; n <= kMostCalls; ++n) {
                const ShimmedRun run = RunFailingCall(program, arguments, folder, call, n, unnamedFiles);
                // The shim's note must appear exactly when unnamed files are refused, which proves
                // that the program asked for one first.
                EXPECT_EQ(run.err.contains("write-failure shim: no unnamed file"), !unnamedFiles) << kind;
                if (!run.failedACall) {
                    EXPECT_EQ(run.status, 0) << kind << " " << n << ": " << run.err.toStdString();
                    break;
                }
                ++failed;
                const std::string where = "failed " + kind + " " + std::to_string(n);
                EXPECT_EQ(run.status, 1) << where << ": " << run.err.toStdString();
                EXPECT_TRUE(run.err.contains(expectedMessage.toUtf8())) << where << ": " << run.err.toStdString();
                EXPECT_TRUE(run.err.contains("No space left on device")) << where << ": " << run.err.toStdString();
                EXPECT_EQ(FileBytes(target), before) << where;
                EXPECT_EQ(FolderEntries(folder), entries) << where;
                if (::testing::Test::HasFailure())
                    return failed;
            }
            EXPECT_GT(n, 1) << "the save made no " << kind << " call on " << target.toStdString();
            EXPECT_NE(FileBytes(target), before) << "the save after the last " << kind << " did not replace the file";
            // The successful run replaced the target, so its earlier bytes go back before the next
            // kind of call is compared against them.
            QFile file(target);
            if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
                file.write(before);
        }
    }
    return failed;
}
