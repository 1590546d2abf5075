#pragma once

#include <QObject>
#include <QString>

class QLocalServer;

// Lets one copy of the program run per user. The first start listens under the program
// file's name; a later start hands its document path (possibly empty) to that listener
// and ends.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    explicit SingleInstance(QObject *parent = nullptr);
    ~SingleInstance() override;

    // True when another instance took the message (the caller then exits). Otherwise this
    // instance starts listening and reports later starts through activationRequested.
    bool HandOverToRunningInstance(const QString &documentPath);

    // programFile: the program whose instances meet; the running one by default.
    static QString ServerName(const QString &programFile = QString());

Q_SIGNALS:
    void activationRequested(const QString &documentPath);

private:
    void ReadConnection();

    QLocalServer *server_ = nullptr;
};
