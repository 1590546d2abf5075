#include "app/Application.h"

#include "app/TMainForm.h"
#include "platform/Cursors.h"
#include "platform/SingleInstance.h"
#include "platform/TerminationSignals.h"

#include <QApplication>
#include <QStringList>

int RunStampwell(int argc, char **argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Stampwell"));
    QApplication::setOrganizationName(QStringLiteral("Stampwell"));

    const QStringList arguments = QApplication::arguments().mid(1);
    const QString documentPath = arguments.isEmpty() ? QString() : arguments.first();

    QuitOnTerminationSignals();
    SingleInstance instance;
    if (instance.HandOverToRunningInstance(documentPath))
        return 0;

    ShowBusyCursor();
    QApplication::setApplicationDisplayName(QStringLiteral("Stampwell"));
    TMainForm mainForm;
    ShowNormalCursor();
    QObject::connect(&instance, &SingleInstance::activationRequested, &mainForm,
                     &TMainForm::OpenDocumentFromOutside);
    mainForm.show();
    return QApplication::exec();
}
