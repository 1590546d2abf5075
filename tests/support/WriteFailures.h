#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The program, run with the write-failure shim preloaded, making the n-th `call` (write,
// fsync or close) on a regular file under `folder` fail with ENOSPC.
struct ShimmedRun {
    int status = -1;
    QByteArray err;
    // Whether the shim reached the n-th call at all.
    bool failedACall = false;
};
// With unnamedFiles false the program finds no unnamed files (O_TMPFILE), as on file
// systems without them.
ShimmedRun RunFailingCall(const QString &program, const QStringList &arguments, const QString &folder,
                          const char *call, int n, bool unnamedFiles);

// Runs a save of `target` (alone in its folder) once for every write, fsync and close it
// makes, failing that one call, with unnamed temporary files and without: each time the
// status is 1, stderr holds expectedMessage, the target keeps its earlier bytes and nothing
// is left beside it. After the last call the save succeeds and must change the target.
// Reports failures through gtest; returns the calls failed.
int ExpectEveryFailedCallKeepsTheTarget(const QString &program, const QStringList &arguments, const QString &target,
                                        const QString &expectedMessage);
