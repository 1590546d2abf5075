/*
 * Gives tests whole-file reading, writing and folder listing, for comparing what is on disk.
 */
#include "FileBytes.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

QByteArray FileBytes(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened and an empty one give the same result.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteFileBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size()) << path.toStdString();
}

QStringList FolderEntries(const QString &folder)
{
    // The System flag also lists broken symbolic links.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name | QDir::IgnoreCase);
}
