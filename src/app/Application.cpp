#include "app/Application.h"

#include "app/InterfaceLanguage.h"
#include "app/TMainForm.h"
#include "app/ToolIcons.h"
#include "dialogs/StandardObjectDialogs.h"
#include "platform/widgets/Cursors.h"
#include "platform/widgets/LackOfMemory.h"
#include "platform/widgets/Messages.h"
#include "platform/system/MemoryHeadroom.h"
#include "platform/system/SingleInstance.h"
#include "platform/system/TerminationSignals.h"
#include "surface/stream/StreamError.h"

#include <QApplication>
#include <QFileInfo>
#include <cstdio>
#include <cstdlib>

namespace {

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

}  // namespace

int RunStampwell(const QString &operand, int argc, char **argv)
{
    const QtMessageHandler standardHandler = qInstallMessageHandler(ReportMissingDisplay);
    MemoryGuardedApplication application(argc, argv);
    qInstallMessageHandler(standardHandler);
    // The window from the display's opening to its closing; status 1 after saying so when
    // memory runs out on the way.
    try {
        PrepareOutOfMemoryLine(StreamError::OutOfMemory().Message());
        HoldMemoryReserve();
        for (const QString &note : HeldStartNotes())
            qWarning("%s", qPrintable(note));
        HeldStartNotes().clear();
        QApplication::setApplicationName(QStringLiteral("Stampwell"));
        QApplication::setOrganizationName(QStringLiteral("Stampwell"));
        const InterfaceLanguage language(InterfaceLanguage::FromEnvironment());
        // A running instance has another working folder.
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
