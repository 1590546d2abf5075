#include "app/Application.h"

#include "app/BatchCommands.h"
#include "app/TMainForm.h"
#include "dialogs/StandardObjectDialogs.h"
#include "platform/widgets/Cursors.h"
#include "platform/system/SingleInstance.h"
#include "platform/system/TerminationSignals.h"

#include <QApplication>
#include <QFileInfo>
#include <QStringList>
#include <QTextStream>
#include <cstdio>

namespace {

// Scripts read the batch commands' output; Qt's own notes about the environment stay out of it.
void KeepOnlyErrors(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        fprintf(stderr, "%s\n", qPrintable(message));
}

}  // namespace

int RunStampwell(int argc, char **argv)
{
    // Scripts run the batch commands where there may be no display at all.
    if (IsBatchCommand(argc, argv)) {
        qInstallMessageHandler(KeepOnlyErrors);
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY")
            && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Stampwell"));
    QApplication::setOrganizationName(QStringLiteral("Stampwell"));

    const QStringList arguments = QApplication::arguments().mid(1);
    {
        QTextStream out(stdout);
        QTextStream err(stderr);
        if (const std::optional<int> status = RunBatchCommand(arguments, out, err))
            return *status;
    }
    // A running instance has another working folder.
    const QString documentPath = arguments.isEmpty() ? QString() : QFileInfo(arguments.first()).absoluteFilePath();

    QuitOnTerminationSignals();
    SingleInstance instance;
    if (instance.HandOverToRunningInstance(documentPath))
        return 0;

    StandardObjectDialogs objectDialogs;
    InstallObjectDialogs(&objectDialogs);
    ShowBusyCursor();
    TMainForm mainForm;
    ShowNormalCursor();
    QObject::connect(&instance, &SingleInstance::activationRequested, &mainForm,
                     &TMainForm::OpenDocumentFromOutside);
    mainForm.OpenDocumentFromOutside(documentPath);
    mainForm.show();
    return QApplication::exec();
}
