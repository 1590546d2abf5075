#pragma once

#include <QByteArray>
#include <QString>
#include <exception>

// The one error the document stream raises, reading or writing; carries the message the
// caller shows or wraps.
class StreamError : public std::exception {
public:
    explicit StreamError(const QString &message);

    const QString &Message() const { return message_; }
    const char *what() const noexcept override { return utf8_.constData(); }

    static StreamError InvalidFormat();
    static StreamError ReadError();
    static StreamError ClassNotFound(const QString &className);
    static StreamError InvalidValue();
    static StreamError InvalidPath();
    static StreamError UnknownProperty();
    // An error inside one property record, named by its object and property path.
    static StreamError InProperty(const QString &objectName, const QString &path, const StreamError &cause);
    // The reason, when given, is the system's ("No space left on device").
    static StreamError CannotCreateFile(const QString &fileName, const QString &reason);
    static StreamError CannotOpenFile(const QString &fileName, const QString &reason = QString());
    static StreamError WriteError(const QString &reason = QString());
    static StreamError OutOfMemory();

private:
    QString message_;
    QByteArray utf8_;
};
