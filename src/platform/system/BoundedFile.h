#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// Reads a whole file that the program was given to read, without blocking on a FIFO or
// reading without end from a device: only a regular file of at most maximumBytes is read.
struct BoundedFile {
    enum class Failure { None, Missing, NotRegular, TooLarge, Unreadable };

    QByteArray bytes;
    Failure failure = Failure::None;
    qint64 size = 0;
    // The system's reason when the file is missing or unreadable.
    QString reason;

    bool Ok() const { return failure == Failure::None; }
    // What the user is told: "not a regular file", "too large (N bytes)" or the reason.
    QString Message() const;

    static BoundedFile Read(const QString &fileName, qint64 maximumBytes);
    // The same refusals without reading, for a reader that streams the file itself: bytes
    // stay empty, size is the file's.
    static BoundedFile Check(const QString &fileName, qint64 maximumBytes);
};
