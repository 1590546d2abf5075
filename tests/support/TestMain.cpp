#include "CupsServers.h"
#include "dialogs/StandardObjectDialogs.h"

#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QtMessageHandler standardHandler = nullptr;

// The offscreen platform says so for every grab and raise; the tests do not rely on them.
void QuietPlatformNotes(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.startsWith(QLatin1String("This plugin does not support")))
        return;
    if (standardHandler)
        standardHandler(type, context, message);
}

}  // namespace

int main(int argc, char **argv)
{
    // Without a display Qt aborts; test discovery and CI have none.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    IsolateFromSystemPrinters();
    // The sender's country is the locale's: the tests name one where it matters, and the
    // machine's own never leaks into what they expect.
    qputenv("LC_ALL", "C.UTF-8");
    qputenv("LANG", "C.UTF-8");
    qunsetenv("LANGUAGE");
    // Nothing a test does may land in the user's own folders, such as the file dialog's history.
    const QTemporaryDir userFolders;
    qputenv("XDG_CONFIG_HOME", userFolders.filePath(QStringLiteral("config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", userFolders.filePath(QStringLiteral("data")).toLocal8Bit());
    standardHandler = qInstallMessageHandler(QuietPlatformNotes);
    ::testing::InitGoogleTest(&argc, argv);
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Stampwell"));
    StandardObjectDialogs objectDialogs;
    InstallObjectDialogs(&objectDialogs);
    return RUN_ALL_TESTS();
}
