#pragma once

#include <QIODevice>
#include <QString>
#include <QStringList>

struct stat;

// Replaces a file all at once or not at all. Every file the program writes goes through it:
//
//     AtomicFileWriter file(path);
//     if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.Commit())
//         report(file.errorString());   // the system's reason, e.g. "No space left on device"
//
// The bytes go to a temporary file beside the target (same folder, so the rename is atomic),
// unbuffered, and every write is checked. The temporary file has the target's mode and,
// where the process may, its owner and group from the start; it has no name until Commit
// where the file system allows, so not even a killed process leaves it behind. Commit syncs
// it to disk, renames it over the target and syncs the folder. Until Commit has succeeded
// the target is untouched: a failed write, sync, close or rename, an exception, or a writer
// destroyed without Commit removes the temporary file and leaves the earlier file byte for
// byte as it was.
//
// As a QIODevice it can be handed to anything that writes to a device: ValueWriter, a
// QTextStream (flush it before Commit), a QPdfWriter (end its painter before Commit). The
// first failure sticks: later writes fail at once and Commit refuses, so a writer that
// ignores write()'s result cannot turn a failed file into the target. A target that is a
// symbolic link is replaced where the link points.
//
// A target that exists and is no regular file is never renamed over. A character device or a
// FIFO (a terminal, /dev/null, a pipe reached through /dev/stdout) is written in place, as
// cp would, except that a FIFO nothing reads yet fails at once instead of waiting for a
// reader; what was written stays written, and a reader that goes away fails the write
// instead of ending the process. Any other kind is refused.
class AtomicFileWriter : public QIODevice {
    Q_OBJECT
public:
    explicit AtomicFileWriter(const QString &fileName, QObject *parent = nullptr);
    ~AtomicFileWriter() override;

    QString FileName() const { return fileName_; }

    // The files the output is made from. open() refuses a target that is one of them, by
    // whatever name (a link, "./", a second hard link), and touches nothing.
    void SetInputs(const QStringList &paths) { inputs_ = paths; }

    // WriteOnly only. False with errorString() when the target cannot be replaced (its
    // folder is missing or not writable, it is a folder, a read-only file, one of the
    // inputs, or neither a regular file nor one written in place).
    bool open(OpenMode mode) override;
    // False with errorString() when any write, the sync, the close or the rename failed; the
    // target is then unchanged. The device is closed afterwards either way.
    bool Commit();
    // Removes the temporary file; the target stays as it was.
    void close() override;

    bool isSequential() const override { return true; }

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *data, qint64 size) override;

private:
    bool OpenInPlace(bool fifo);
    // The input that is the target's file; empty when none is.
    QString InputAt(const struct stat &target) const;
    bool Fail(int error);
    bool Fail(const QString &reason);
    // The target's mode without its set-id bits, and its owner and group where the process
    // may give them.
    bool TakeAttributes(const struct stat &target);
    void Discard();

    QString fileName_;
    QByteArray targetPath_;
    // Empty while the temporary file has no name.
    QByteArray temporaryPath_;
    QStringList inputs_;
    int descriptor_ = -1;
    bool inPlace_ = false;
    bool failed_ = false;
};
