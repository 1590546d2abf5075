#pragma once

#include <QIODevice>
#include <QString>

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
class AtomicFileWriter : public QIODevice {
    Q_OBJECT
public:
    explicit AtomicFileWriter(const QString &fileName, QObject *parent = nullptr);
    ~AtomicFileWriter() override;

    QString FileName() const { return fileName_; }

    // WriteOnly only. False with errorString() when the target cannot be replaced (its
    // folder is missing or not writable, it is a folder or a read-only file).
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
    bool Fail(int error);
    // The target's mode, and its owner and group where the process may give them.
    bool TakeAttributes(const struct stat &target);
    void Discard();

    QString fileName_;
    QByteArray targetPath_;
    // Empty while the temporary file has no name.
    QByteArray temporaryPath_;
    int descriptor_ = -1;
    bool failed_ = false;
};
