#pragma once

#include <QByteArray>
#include <QString>
#include <exception>

// The one error reading a merge source or checking a design against it raises; carries the
// message the dialog shows or the command line prints.
class MergeError : public std::exception {
public:
    explicit MergeError(const QString &message);

    const QString &Message() const { return message_; }
    const char *what() const noexcept override { return utf8_.constData(); }

private:
    QString message_;
    QByteArray utf8_;
};
