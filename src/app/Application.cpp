#include "app/Application.h"

#include "app/CommandLine.h"
#include "app/TMainForm.h"
#include "app/ToolIcons.h"
#include "dialogs/StandardObjectDialogs.h"
#include "platform/widgets/Cursors.h"
#include "platform/widgets/Messages.h"
#include "platform/system/MemoryHeadroom.h"
#include "platform/system/SingleInstance.h"
#include "platform/system/TerminationSignals.h"
#include "surface/stream/StreamError.h"

#include <QApplication>
#include <QFileInfo>
#include <QStringList>
#include <QTextStream>
#include <QThreadPool>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>
#include <unistd.h>

namespace {

// Scripts read the batch commands' output; Qt's own notes about the environment stay out of it.
// A fatal one ends the program with status 1 rather than an abort: under memory pressure Qt
// reports a plugin it could not load that way.
void KeepOnlyErrors(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        fprintf(stderr, "%s\n", qPrintable(message));
    if (type == QtFatalMsg)
        std::_Exit(1);
}

// The line that says memory ran out, made while there was memory to make it.
QByteArray &OutOfMemoryLine()
{
    static QByteArray line("Out of memory\n");
    return line;
}

void PrepareOutOfMemoryLine()
{
    OutOfMemoryLine() = (StreamError::OutOfMemory().Message() + QLatin1Char('\n')).toLocal8Bit();
}

void WriteOutOfMemoryLine()
{
    const QByteArray &line = OutOfMemoryLine();
    [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, line.constData(), size_t(line.size()));
}

void EndWithStatusOne(int)
{
    std::_Exit(1);
}

// Once memory has run out and that has been said, the way out (a message box, Qt's own
// clean-up after an exception went through it) may still fall over; the end is the same.
void EndEveryCrashWithStatusOne()
{
    struct sigaction action = {};
    action.sa_handler = EndWithStatusOne;
    sigemptyset(&action.sa_mask);
    for (int signal : {SIGSEGV, SIGBUS, SIGABRT, SIGFPE, SIGILL})
        sigaction(signal, &action, nullptr);
}

// Held from the start and given back when memory runs out, so that the window can still say so.
std::unique_ptr<char[]> &MemoryReserve()
{
    static std::unique_ptr<char[]> reserve;
    return reserve;
}

// Ends the window when memory ran out: the message on standard error, then in a message box
// when the window was up to show one, then status 1. Whatever else failed for lack of memory
// ends it at once.
bool endingForLackOfMemory = false;

[[noreturn]] void EndForLackOfMemory(bool windowShown)
{
    WriteOutOfMemoryLine();
    EndEveryCrashWithStatusOne();
    if (endingForLackOfMemory || !windowShown)
        std::_Exit(1);
    endingForLackOfMemory = true;
    MemoryReserve().reset();
    try {
        ShowError(StreamError::OutOfMemory().Message());
    } catch (...) {
    }
    std::_Exit(1);
}

// Qt does not survive an allocation failing inside it, and an exception must not unwind
// through its event loop: painting, the allocation-heaviest of its work, starts only with room
// to spare, and running out of memory anywhere in an event ends the program with a message.
class StampwellApplication : public QApplication {
public:
    StampwellApplication(int &argc, char **argv) : QApplication(argc, argv)
    {
        // Qt fills large areas on its pool's threads and waits for them for ever when one
        // cannot be started; a small stack lets them start whenever the headroom is there.
        constexpr uint kPoolStackBytes = 1024 * 1024;
        QThreadPool::globalInstance()->setStackSize(kPoolStackBytes);
    }

    bool notify(QObject *receiver, QEvent *event) override
    {
        try {
            switch (event->type()) {
            case QEvent::Paint:
            case QEvent::UpdateRequest:
            case QEvent::Expose:
            case QEvent::Resize:
            case QEvent::Show:
                // The message box that says memory ran out has only the reserve.
                if (!endingForLackOfMemory)
                    RequireMemoryHeadroom();
                break;
            default:
                break;
            }
            return QApplication::notify(receiver, event);
        } catch (const std::bad_alloc &) {
            EndForLackOfMemory(windowShown);
        }
    }

    bool windowShown = false;
};

QString DisplayName()
{
    const QString x11 = qEnvironmentVariable("DISPLAY");
    if (!x11.isEmpty())
        return x11;
    const QString wayland = qEnvironmentVariable("WAYLAND_DISPLAY");
    if (!wayland.isEmpty())
        return wayland;
    return QCoreApplication::translate("Application", "(neither DISPLAY nor WAYLAND_DISPLAY is set)");
}

// Qt ends with an abort and a core dump when no platform can be opened; a user is better
// served by one line naming the display. Qt's notes on the way there are held back and go
// out only when the window does start.
QStringList &HeldStartNotes()
{
    static QStringList notes;
    return notes;
}

void ReportMissingDisplay(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type != QtFatalMsg) {
        HeldStartNotes().append(message);
        return;
    }
    fprintf(stderr, "stampwell: %s %s\n",
            qPrintable(QCoreApplication::translate("Application", "cannot open the display")),
            qPrintable(DisplayName()));
    std::_Exit(1);
}

int RunCommand(const ParsedCommandLine &parsed, int argc, char **argv)
{
    qInstallMessageHandler(KeepOnlyErrors);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    try {
        StampwellApplication application(argc, argv);
        QApplication::setApplicationName(QStringLiteral("Stampwell"));
        QApplication::setOrganizationName(QStringLiteral("Stampwell"));
        PrepareOutOfMemoryLine();
        QTextStream out(stdout);
        QTextStream err(stderr);
        return parsed.form->run(parsed.request, out, err);
    } catch (const std::bad_alloc &) {
        // Opening reports this as an unreadable document; here it struck later (the JSON,
        // the save, the PDF), or reporting it took the last memory.
        WriteOutOfMemoryLine();
        EndEveryCrashWithStatusOne();
        return 1;
    }
}

// The window from the display's opening to its closing; status 1 after saying so when
// memory runs out on the way.
int RunWindow(const ParsedCommandLine &parsed, int argc, char **argv)
{
    const QtMessageHandler standardHandler = qInstallMessageHandler(ReportMissingDisplay);
    StampwellApplication application(argc, argv);
    qInstallMessageHandler(standardHandler);
    try {
        PrepareOutOfMemoryLine();
        constexpr std::size_t kReserveBytes = 8 * 1024 * 1024;
        MemoryReserve().reset(new char[kReserveBytes]);
        for (const QString &note : HeldStartNotes())
            qWarning("%s", qPrintable(note));
        HeldStartNotes().clear();
        QApplication::setApplicationName(QStringLiteral("Stampwell"));
        QApplication::setOrganizationName(QStringLiteral("Stampwell"));
        // A running instance has another working folder.
        const QString operand = parsed.request.operands.value(0);
        const QString documentPath = operand.isEmpty() ? QString() : QFileInfo(operand).absoluteFilePath();

        // A message showing when the signal comes takes its default answer, as do those after it.
        QuitOnTerminationSignals(AnswerMessagesByDefault);
        SingleInstance instance;
        if (instance.HandOverToRunningInstance(documentPath))
            return 0;

        StandardObjectDialogs objectDialogs;
        InstallObjectDialogs(&objectDialogs);
        ShowBusyCursor();
        // No display name: the platform would append it to every caption, naming the program
        // twice ("Stampwell Help - Stampwell").
        QGuiApplication::setDesktopFileName(QStringLiteral("stampwell"));
        RequireMemoryHeadroom();
        QApplication::setWindowIcon(ProgramIcon());
        RequireMemoryHeadroom();
        TMainForm mainForm;
        ShowNormalCursor();
        QObject::connect(&instance, &SingleInstance::activationRequested, &mainForm,
                         &TMainForm::OpenDocumentFromOutside);
        mainForm.OpenDocumentFromOutside(documentPath);
        RequireMemoryHeadroom();
        mainForm.show();
        application.windowShown = true;
        return QApplication::exec();
    } catch (const std::bad_alloc &) {
        EndForLackOfMemory(false);
    }
}

}  // namespace

int RunStampwell(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    const ParsedCommandLine parsed = ParseCommandLine(arguments);
    {
        QTextStream out(stdout);
        QTextStream err(stderr);
        if (const std::optional<int> status = AnswerWithoutRunning(parsed, out, err))
            return *status;
    }
    if (parsed.kind == ParsedCommandLine::RunCommand)
        return RunCommand(parsed, argc, argv);
    return RunWindow(parsed, argc, argv);
}
