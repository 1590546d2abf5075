/*
 * Starts the desktop's launcher as a child process without blocking and reports failure from its
 * signals. The process object deletes itself after either outcome, or goes earlier with its
 * parent, context.
 */
#include "platform/system/WebPage.h"

#include <QProcess>

void OpenWebPage(const QString &address, QObject *context, const std::function<void()> &failed)
{
    auto *launcher = new QProcess(context);
    // What the launcher says goes nowhere; the user hears of a failure from the program.
    launcher->setStandardOutputFile(QProcess::nullDevice());
    launcher->setStandardErrorFile(QProcess::nullDevice());
    QObject::connect(launcher, &QProcess::errorOccurred, context, [launcher, failed](QProcess::ProcessError error) {
        // Other errors are left to finished: a crash raises both signals and would otherwise be
        // reported twice.
        if (error != QProcess::FailedToStart)
            return;
        failed();
        launcher->deleteLater();
    });
    QObject::connect(launcher, &QProcess::finished, context,
                     [launcher, failed](int exitCode, QProcess::ExitStatus status) {
                         if (status != QProcess::NormalExit || exitCode != 0)
                             failed();
                         launcher->deleteLater();
                     });
    // The address travels as one argument with no shell in between, so its characters need no
    // quoting.
    launcher->start(QStringLiteral("xdg-open"), {address});
}
