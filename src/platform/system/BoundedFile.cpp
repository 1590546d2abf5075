/*
 * Turns a path and a byte limit into a BoundedFile that carries its own outcome. Read and Check
 * test in the same order: reachable, not a folder, regular, within the limit. Read tests the
 * descriptor it has opened, so the file it reads is the one it tested even if the path is renamed
 * meanwhile; Check goes by path and opens nothing. Message builds its text from the failure and
 * the reason or size stored with it.
 */
#include "platform/system/BoundedFile.h"

#include <QCoreApplication>
#include <QFile>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <new>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString SystemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

class Descriptor {
public:
    explicit Descriptor(int descriptor) : descriptor_(descriptor) {}
    ~Descriptor()
    {
        if (descriptor_ >= 0)
            ::close(descriptor_);
    }
    // A copy would close the same descriptor twice, the second time perhaps another file's.
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    int Get() const { return descriptor_; }

private:
    int descriptor_;
};

}  // namespace

QString BoundedFile::Message() const
{
    switch (failure) {
    case Failure::None:
        return QString();
    case Failure::NotRegular:
        return QCoreApplication::translate("BoundedFile", "not a regular file");
    case Failure::TooLarge:
        return QCoreApplication::translate("BoundedFile", "too large (%1 bytes)").arg(size);
    case Failure::Missing:
    case Failure::Unreadable:
        break;
    }
    return reason;
}

BoundedFile BoundedFile::Read(const QString &fileName, qint64 maximumBytes)
{
    BoundedFile file;
    // Non-blocking, so that opening a FIFO does not wait for a writer; fstat then refuses it.
    const Descriptor descriptor(::open(QFile::encodeName(fileName).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat status {};
    // fstat runs only after a successful open, so errno belongs to whichever call failed. ENOTDIR
    // counts as missing too: in a/b, a is a plain file.
    if (descriptor.Get() < 0 || ::fstat(descriptor.Get(), &status) != 0) {
        file.failure = errno == ENOENT || errno == ENOTDIR ? Failure::Missing : Failure::Unreadable;
        file.reason = SystemReason(errno);
        return file;
    }
    // A folder is told as the system tells it.
    if (S_ISDIR(status.st_mode)) {
        file.failure = Failure::Unreadable;
        file.reason = SystemReason(EISDIR);
        return file;
    }
    if (!S_ISREG(status.st_mode)) {
        file.failure = Failure::NotRegular;
        return file;
    }
    file.size = qint64(status.st_size);
    if (file.size > maximumBytes) {
        file.failure = Failure::TooLarge;
        return file;
    }
    try {
        // A file that grows while it is read is read up to the limit and one byte more.
        file.bytes.resize(qsizetype(file.size) + 1);
        qint64 done = 0;
        for (;;) {
            const ssize_t got = ::read(descriptor.Get(), file.bytes.data() + done, size_t(file.bytes.size() - done));
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0) {
                file.failure = Failure::Unreadable;
                file.reason = SystemReason(errno);
                file.bytes.clear();
                return file;
            }
            if (got == 0)
                break;
            done += got;
            // A full buffer means the file outgrew the size fstat gave. With a limit of 100 and 10
            // bytes reported, the buffer goes 11, 22, 44, 88, 101: filling 101 proves the file too
            // large, while 100 bytes leave one free and the next read returns 0.
            if (done == file.bytes.size()) {
                if (done > maximumBytes) {
                    file.failure = Failure::TooLarge;
                    file.size = done;
                    file.bytes.clear();
                    return file;
                }
                // done is at most the limit here, so the buffer really grows; a read of 0 bytes
                // would pass for the end of the file.
                file.bytes.resize(qsizetype(std::min<qint64>(maximumBytes + 1, done * 2)));
            }
        }
        file.bytes.resize(qsizetype(done));
        file.size = done;
    } catch (const std::bad_alloc &) {
        file.failure = Failure::Unreadable;
        file.reason = SystemReason(ENOMEM);
        file.bytes.clear();
    }
    return file;
}

BoundedFile BoundedFile::Check(const QString &fileName, qint64 maximumBytes)
{
    BoundedFile file;
    // stat, not open: a FIFO is told without waiting for a writer.
    struct stat status {};
    // Needs no read permission on the file itself, so a later open can still fail, and the size
    // holds only for this moment.
    if (::stat(QFile::encodeName(fileName).constData(), &status) != 0) {
        file.failure = errno == ENOENT || errno == ENOTDIR ? Failure::Missing : Failure::Unreadable;
        file.reason = SystemReason(errno);
        return file;
    }
    if (S_ISDIR(status.st_mode)) {
        file.failure = Failure::Unreadable;
        file.reason = SystemReason(EISDIR);
        return file;
    }
    if (!S_ISREG(status.st_mode)) {
        file.failure = Failure::NotRegular;
        return file;
    }
    file.size = qint64(status.st_size);
    if (file.size > maximumBytes)
        file.failure = Failure::TooLarge;
    return file;
}
