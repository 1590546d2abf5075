#pragma once

#include <QByteArray>
#include <QString>
#include <memory>

class QProcess;

// A small tmpfs of the test's own, for saves onto a real full file system. Mounted directly
// where the process may (as root); otherwise inside a user and mount namespace that a child
// holds ("unshare -rm"), reached through that child's /proc/PID/root. Unmounted, and its
// mount point removed, when destroyed, however the test ends.
class SmallTmpfs {
public:
    // Null, with the reason in whyNot, when neither way works.
    static std::unique_ptr<SmallTmpfs> Mount(QString *whyNot, int kilobytes = 64);
    ~SmallTmpfs();
    SmallTmpfs(const SmallTmpfs &) = delete;
    SmallTmpfs &operator=(const SmallTmpfs &) = delete;

    // The file system's root as this process reaches it; no trailing slash.
    QString Path() const { return path_; }
    QString FilePath(const QString &name) const { return path_ + QLatin1Char('/') + name; }
    // Takes every byte left, so the next write of data anywhere on it fails with ENOSPC.
    void Fill() const;

private:
    SmallTmpfs() = default;

    QByteArray mountPoint_;
    QString path_;
    bool mountedHere_ = false;
    std::unique_ptr<QProcess> holder_;
};

// Mounts a SmallTmpfs into the given std::unique_ptr, or skips the test saying why not.
#define MOUNT_SMALL_TMPFS_OR_SKIP(into)                                       \
    do {                                                                      \
        QString whyNot;                                                       \
        (into) = SmallTmpfs::Mount(&whyNot);                                  \
        if (!(into))                                                          \
            GTEST_SKIP() << "no tmpfs to fill: " << whyNot.toStdString();     \
    } while (false)
