/*
 * Works out where shipped data, settings and documents live. The shipped-data folder is found
 * relative to the program file, and whether it exists decides if this copy counts as installed.
 * That answer, STAMPWELL_HOME and an SW.ini beside the program then steer the choice of data
 * folder. Nothing is cached, so each call looks at the environment and the disk again.
 */
#include "platform/system/ProgramPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

QString WithSeparator(QString path)
{
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    return path;
}

QString InstalledDataFolder()
{
    // cleanPath drops a trailing separator, so it is put back afterwards.
    return WithSeparator(QDir::cleanPath(ProgramFolder() + QStringLiteral(STAMPWELL_DATA_FROM_PROGRAM)));
}

}  // namespace

QString ProgramFolder()
{
    return WithSeparator(QCoreApplication::applicationDirPath());
}

bool IsInstalledCopy()
{
    return QFileInfo(InstalledDataFolder()).isDir();
}

QString ShippedDataFolder()
{
    return IsInstalledCopy() ? InstalledDataFolder() : ProgramFolder();
}

QString ClipArtFolder()
{
    return ShippedDataFolder() + QStringLiteral("clipart");
}

QString DataFolder()
{
    const QString fromEnvironment = qEnvironmentVariable("STAMPWELL_HOME");
    if (!fromEnvironment.isEmpty()) {
        QDir().mkpath(fromEnvironment);
        // A relative value is resolved against the current directory at the time of the call.
        return WithSeparator(QDir(fromEnvironment).absolutePath());
    }
    if (!IsInstalledCopy() && QFileInfo::exists(ProgramFolder() + QStringLiteral("SW.ini")))
        return ProgramFolder();
    const QString perUser = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(perUser);
    return WithSeparator(perUser);
}

QString GetSettingsFileName()
{
    return DataFolder() + QStringLiteral("SW.ini");
}

QString DocumentsFolder()
{
    const bool portable = !qEnvironmentVariableIsEmpty("STAMPWELL_HOME")
                          || QFileInfo::exists(ProgramFolder() + QStringLiteral("SW.ini"));
    if (portable)
        return DataFolder();
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Without the fallback, an empty location would become "/", the file system's root.
    return WithSeparator(documents.isEmpty() ? QDir::homePath() : documents);
}
