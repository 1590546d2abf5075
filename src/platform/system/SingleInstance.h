#pragma once

#include <QObject>
#include <QString>

class QLocalServer;

// Lets one copy of the program run per user. The first start listens on a socket named
// after the program file in the user's private runtime folder; a later start hands its
// document path (possibly empty) to that listener and ends. Starts at the same moment take
// turns under a lock on that folder, so exactly one of them listens.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    explicit SingleInstance(QObject *parent = nullptr);
    ~SingleInstance() override;

    // True when another instance took the message (the caller then exits). Otherwise this
    // instance starts listening and reports later starts through activationRequested.
    bool HandOverToRunningInstance(const QString &documentPath);

    // The socket's full path; empty when there is no private folder for it. programFile:
    // the program whose instances meet; the running one by default.
    static QString ServerName(const QString &programFile = QString());

Q_SIGNALS:
    void activationRequested(const QString &documentPath);

private:
    void ReadConnection();

    QLocalServer *server_ = nullptr;
};
