#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// A file's whole contents; empty when it cannot be read.
QByteArray FileBytes(const QString &path);
// Writes the file whole; a failure fails the calling test.
void WriteFileBytes(const QString &path, const QByteArray &bytes);
// Every entry of a folder, hidden ones included, sorted by name: what a save left behind.
QStringList FolderEntries(const QString &folder);
