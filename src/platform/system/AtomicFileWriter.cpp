#include "platform/system/AtomicFileWriter.h"

#include <QFile>
#include <QRandomGenerator>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kNameAttempts = 100;

QByteArray FolderOf(const QByteArray &path)
{
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return QByteArrayLiteral(".");
    return slash == 0 ? QByteArrayLiteral("/") : path.left(slash);
}

// Runs make with fresh names beside the target until one is free; false with errno set
// when none could be made.
template <typename Make>
bool WithFreshName(const QByteArray &target, QByteArray &name, Make make)
{
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        name = target + '.' + QByteArray::number(QRandomGenerator::global()->generate(), 36) + ".tmp";
        if (make(name.constData()))
            return true;
        if (errno != EEXIST)
            break;
    }
    name.clear();
    return false;
}

bool NoUnnamedFiles(int error)
{
    return error == EOPNOTSUPP || error == EISDIR || error == EINVAL;
}

QByteArray ResolvedTarget(const QByteArray &path)
{
    struct stat link {};
    if (::lstat(path.constData(), &link) != 0 || !S_ISLNK(link.st_mode))
        return path;
    char resolved[PATH_MAX];
    return ::realpath(path.constData(), resolved) ? QByteArray(resolved) : path;
}

// A pipe whose reader has gone (the end of `| head`) raises SIGPIPE, which would end the
// program before it could say why; blocked here, the write fails with EPIPE instead and the
// signal it left pending is taken back.
ssize_t WriteWithoutBrokenPipeSignal(int descriptor, const char *data, size_t size)
{
    sigset_t brokenPipe;
    sigset_t previous;
    sigemptyset(&brokenPipe);
    sigaddset(&brokenPipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &brokenPipe, &previous);
    const ssize_t written = ::write(descriptor, data, size);
    const int error = errno;
    // Also after a short write: the reader may go while the pipe takes part of the bytes.
    if (!sigismember(&previous, SIGPIPE) && (written < 0 ? error == EPIPE : size_t(written) < size)) {
        const timespec noWait{};
        while (::sigtimedwait(&brokenPipe, nullptr, &noWait) < 0 && errno == EINTR) {
        }
    }
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    errno = error;
    return written;
}

}  // namespace

AtomicFileWriter::AtomicFileWriter(const QString &fileName, QObject *parent) : QIODevice(parent), fileName_(fileName)
{
}

AtomicFileWriter::~AtomicFileWriter()
{
    Discard();
}

bool AtomicFileWriter::open(OpenMode mode)
{
    if (isOpen() || (mode & (ReadOnly | Append)) || !(mode & WriteOnly)) {
        setErrorString(tr("Unsupported open mode"));
        return false;
    }
    failed_ = false;
    inPlace_ = false;
    targetPath_ = ResolvedTarget(QFile::encodeName(fileName_));

    struct stat target {};
    const bool replacing = ::stat(targetPath_.constData(), &target) == 0;
    if (replacing && S_ISDIR(target.st_mode))
        return Fail(EISDIR);
    // Renamed over, a device node would become a plain file (as root, the system's /dev/null).
    if (replacing && (S_ISCHR(target.st_mode) || S_ISFIFO(target.st_mode)))
        return OpenInPlace(S_ISFIFO(target.st_mode));
    if (replacing && !S_ISREG(target.st_mode))
        return Fail(tr("not a regular file"));
    if (const QString input = replacing ? InputAt(target) : QString(); !input.isEmpty())
        return Fail(tr("the same file as the input %1").arg(input));
    // Rename would replace a file the user made read-only; writing in place would not.
    if (replacing && ::access(targetPath_.constData(), W_OK) != 0)
        return Fail(errno);

    // An unnamed file vanishes with the process however it ends, even by SIGKILL; it gets a
    // name only when complete. File systems without them get a named one from the start.
    // Both are made with 0666, so a new file gets the mode the umask gives any new file.
    descriptor_ = ::open(FolderOf(targetPath_).constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (descriptor_ < 0 && !NoUnnamedFiles(errno))
        return Fail(errno);
    if (descriptor_ < 0 && !WithFreshName(targetPath_, temporaryPath_, [this](const char *name) {
            descriptor_ = ::open(name, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            return descriptor_ >= 0;
        }))
        return Fail(errno);
    // Before any byte is written, so the contents are never readable by more than the
    // target's mode allows.
    if (replacing && !TakeAttributes(target))
        return false;
    return QIODevice::open(WriteOnly | Unbuffered);
}

bool AtomicFileWriter::OpenInPlace(bool fifo)
{
    // Without waiting: for a FIFO's reader, which may never come, or a line's carrier.
    int descriptor = -1;
    do
        descriptor = ::open(targetPath_.constData(), O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    while (descriptor < 0 && errno == EINTR);
    if (descriptor < 0 && fifo && errno == ENXIO)
        return Fail(tr("a FIFO that nothing reads"));
    if (descriptor < 0)
        return Fail(errno);
    descriptor_ = descriptor;
    inPlace_ = true;
    // The writes themselves wait, as for any file.
    const int flags = ::fcntl(descriptor_, F_GETFL);
    if (flags < 0 || ::fcntl(descriptor_, F_SETFL, flags & ~O_NONBLOCK) != 0)
        return Fail(errno);
    return QIODevice::open(WriteOnly | Unbuffered);
}

QString AtomicFileWriter::InputAt(const struct stat &target) const
{
    for (const QString &input : inputs_) {
        struct stat status {};
        if (::stat(QFile::encodeName(input).constData(), &status) == 0 && status.st_dev == target.st_dev
            && status.st_ino == target.st_ino)
            return input;
    }
    return {};
}

bool AtomicFileWriter::TakeAttributes(const struct stat &target)
{
    struct stat temporary {};
    if (::fstat(descriptor_, &temporary) != 0)
        return Fail(errno);
    // Owner first: a change of owner clears set-id bits, so the mode is set after it.
    if (target.st_uid != temporary.st_uid || target.st_gid != temporary.st_gid) {
        if (::fchown(descriptor_, target.st_uid, target.st_gid) != 0) {
            if (errno != EPERM)
                return Fail(errno);
            // Not allowed to give the file away; keeping the group may still be allowed.
            if (::fchown(descriptor_, uid_t(-1), target.st_gid) != 0 && errno != EPERM)
                return Fail(errno);
        }
    }
    // New contents never run with their owner's rights.
    if (::fchmod(descriptor_, target.st_mode & 07777 & ~mode_t(S_ISUID | S_ISGID)) != 0)
        return Fail(errno);
    return true;
}

qint64 AtomicFileWriter::readData(char *, qint64)
{
    return -1;
}

qint64 AtomicFileWriter::writeData(const char *data, qint64 size)
{
    if (failed_ || descriptor_ < 0)
        return -1;
    qint64 done = 0;
    while (done < size) {
        const ssize_t written = inPlace_ ? WriteWithoutBrokenPipeSignal(descriptor_, data + done, size_t(size - done))
                                         : ::write(descriptor_, data + done, size_t(size - done));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            Fail(written < 0 ? errno : EIO);
            return -1;
        }
        done += written;
    }
    return done;
}

bool AtomicFileWriter::Commit()
{
    if (!isOpen()) {
        if (!failed_)
            setErrorString(tr("File not open"));
        return false;
    }
    const auto failAndClose = [this](int error) {
        Fail(error);
        QIODevice::close();
        return false;
    };
    if (failed_) {
        close();
        return false;
    }
    if (inPlace_) {
        // Nothing to sync or rename: a device or pipe has taken every byte already.
        const int closed = ::close(descriptor_);
        descriptor_ = -1;
        if (closed != 0 && errno != EINTR)
            return failAndClose(errno);
        QIODevice::close();
        return true;
    }
    if (::fsync(descriptor_) != 0)
        return failAndClose(errno);
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(descriptor_);
    if (temporaryPath_.isEmpty() && !WithFreshName(targetPath_, temporaryPath_, [&self](const char *name) {
            return ::linkat(AT_FDCWD, self.constData(), AT_FDCWD, name, AT_SYMLINK_FOLLOW) == 0;
        }))
        return failAndClose(errno);
    // Some file systems report a failed write-back only here; the descriptor is gone
    // either way.
    const int closed = ::close(descriptor_);
    descriptor_ = -1;
    if (closed != 0 && errno != EINTR)
        return failAndClose(errno);
    if (::rename(temporaryPath_.constData(), targetPath_.constData()) != 0)
        return failAndClose(errno);
    temporaryPath_.clear();
    // Makes the rename itself durable. The new contents are complete and in place by now,
    // so a folder that cannot be synced (some file systems refuse) is not a failed save.
    const int folder = ::open(FolderOf(targetPath_).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    QIODevice::close();
    return true;
}

void AtomicFileWriter::close()
{
    Discard();
    QIODevice::close();
}

bool AtomicFileWriter::Fail(int error)
{
    return Fail(qt_error_string(error));
}

bool AtomicFileWriter::Fail(const QString &reason)
{
    failed_ = true;
    setErrorString(reason);
    Discard();
    return false;
}

void AtomicFileWriter::Discard()
{
    if (descriptor_ >= 0) {
        ::close(descriptor_);
        descriptor_ = -1;
    }
    if (!temporaryPath_.isEmpty()) {
        ::unlink(temporaryPath_.constData());
        temporaryPath_.clear();
    }
}
