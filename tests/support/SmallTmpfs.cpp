/*
 * Makes a size-limited tmpfs, first by mounting it directly and otherwise through a child process
 * that keeps a private namespace alive. Whichever way worked is recorded in the object, and the
 * destructor undoes that one before removing the directory.
 */
#include "SmallTmpfs.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

std::unique_ptr<SmallTmpfs> SmallTmpfs::Mount(QString *whyNot, int kilobytes)
{
    // mkdtemp replaces the X characters in this buffer with the name it made.
    QByteArray mountPoint = QFile::encodeName(QDir::tempPath()) + "/stampwell-tmpfs-XXXXXX";
    if (!::mkdtemp(mountPoint.data())) {
        *whyNot = QString::fromLocal8Bit(std::strerror(errno));
        return nullptr;
    }
    std::unique_ptr<SmallTmpfs> tmpfs(new SmallTmpfs);
    tmpfs->mountPoint_ = mountPoint;
    const QByteArray options = "size=" + QByteArray::number(kilobytes) + "k,mode=0777";
    if (::mount("tmpfs", mountPoint.constData(), "tmpfs", MS_NOSUID | MS_NODEV, options.constData()) == 0) {
        tmpfs->mountedHere_ = true;
        tmpfs->path_ = QFile::decodeName(mountPoint);
        return tmpfs;
    }
    // Kept now, because starting the child can overwrite errno.
    const QString mountError = QString::fromLocal8Bit(std::strerror(errno));

    // A namespace needs a single-threaded process, so a child makes it and then waits on its
    // input, which the destructor closes.
    tmpfs->holder_ = std::make_unique<QProcess>();
    // The mount point is passed as $0, so the shell needs no quoting of its own for it. Both
    // unshare and sh replace themselves by exec, so the process id stays that of the namespace's
    // holder.
    tmpfs->holder_->start(QStringLiteral("unshare"),
                          {QStringLiteral("-rm"), QStringLiteral("sh"), QStringLiteral("-c"),
                           QStringLiteral("mount -t tmpfs -o %1 tmpfs \"$0\" && echo mounted && exec cat")
                               .arg(QString::fromLatin1(options)),
                           QFile::decodeName(mountPoint)});
    if (tmpfs->holder_->waitForReadyRead(10000) && tmpfs->holder_->readLine().trimmed() == "mounted") {
        tmpfs->path_ = QStringLiteral("/proc/%1/root").arg(tmpfs->holder_->processId()) + QFile::decodeName(mountPoint);
        if (QFile::exists(tmpfs->path_))
            return tmpfs;
    }
    *whyNot = QStringLiteral("mount: %1; unshare -rm: %2")
                  .arg(mountError, QString::fromLocal8Bit(tmpfs->holder_->readAllStandardError()).trimmed());
    // Dropping the object here runs the destructor, which ends the child and removes the
    // directory.
    return nullptr;
}

SmallTmpfs::~SmallTmpfs()
{
    if (mountedHere_)
        ::umount2(mountPoint_.constData(), MNT_DETACH);
    if (holder_) {
        // End of input makes cat exit, and the mount goes with the last process of its namespace.
        holder_->closeWriteChannel();
        if (!holder_->waitForFinished(10000)) {
            holder_->kill();
            holder_->waitForFinished();
        }
    }
    ::rmdir(mountPoint_.constData());
}

void SmallTmpfs::Fill() const
{
    const int filler = ::open(QFile::encodeName(FilePath(QStringLiteral("filler"))).constData(),
                              O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (filler < 0)
        return;
    const char block[4096] = {};
    // A short or failed write moves on to half the size, down to single bytes, so no remainder is
    // left for want of a smaller write.
    for (std::size_t size = sizeof block; size > 0; size /= 2)
        while (::write(filler, block, size) == ssize_t(size)) {
        }
    ::fsync(filler);
    ::close(filler);
}
