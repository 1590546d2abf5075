/*
 * Starts xdg-open as a child process and turns an early failure into a call of failed. A launcher
 * that cannot start is dealt with on errorOccurred, one that ran on finished, and either handler
 * then releases the process object.
 */
#include "platform/system/WebPage.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <memory>

namespace {

// How long after the command a failure still reads as its answer.
constexpr qint64 kAnswerWithinMs = 1500;

}  // namespace

bool OpenWebPage(const QString &address, QObject *context, const std::function<void()> &failed)
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (program.isEmpty())
        return false;
    auto *launcher = new QProcess(context);
    // What the launcher says goes nowhere; the user hears of a failure from the program.
    launcher->setStandardOutputFile(QProcess::nullDevice());
    launcher->setStandardErrorFile(QProcess::nullDevice());
    // Both handlers hold a copy of report, so the clock is shared and outlives this function.
    auto started = std::make_shared<QElapsedTimer>();
    started->start();
    auto report = [started, failed]() {
        // A failure at 1500 ms is still reported, one at 1501 ms is not.
        if (started->elapsed() <= kAnswerWithinMs && !QCoreApplication::closingDown())
            failed();
    };
    QObject::connect(launcher, &QProcess::errorOccurred, context, [launcher, report](QProcess::ProcessError error) {
        // A crash raises this signal and then finished; leaving it to finished keeps the report
        // single.
        if (error != QProcess::FailedToStart)
            return;
        report();
        launcher->deleteLater();
    });
    QObject::connect(launcher, &QProcess::finished, context,
                     [launcher, report](int exitCode, QProcess::ExitStatus status) {
                         if (status != QProcess::NormalExit || exitCode != 0)
                             report();
                         launcher->deleteLater();
                     });
    // Started after the connections, so that an immediate failure to start is not missed.
    launcher->start(program, {address});
    return true;
}
