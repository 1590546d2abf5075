/*
 * Keeps a list of paths and shows it as numbered entries at the end of a menu. A change to the
 * list rebuilds the menu entries at once, but the settings file is read and written only when
 * ReadFromSettings and WriteToSettings are called, so a caller that wants a change to last must
 * write it.
 */
#include "app/TMRUFileList.h"

#include "app/Settings.h"
#include "platform/system/IniFile.h"

#include <QAction>
#include <QMenu>

TMRUFileList::TMRUFileList(QMenu *fileMenu, QString autoSaveKey, QObject *parent)
    : QObject(parent), fileMenu_(fileMenu), autoSaveKey_(std::move(autoSaveKey))
{
}

void TMRUFileList::ReadFromSettings()
{
    items_ = IniFile(GetSettingsFileName()).ReadSectionValues(autoSaveKey_);
    // The section may hold keys without a value; an empty path would become a menu entry that
    // opens nothing.
    items_.removeAll(QString());
    RebuildMenu();
}

void TMRUFileList::Add(const QString &path)
{
    items_.removeAll(path);
    items_.prepend(path);
    while (items_.size() > Maximum)
        items_.removeLast();
    RebuildMenu();
}

void TMRUFileList::Remove(const QString &path)
{
    items_.removeAll(path);
    RebuildMenu();
}

bool TMRUFileList::WriteToSettings()
{
    QList<std::pair<QString, QString>> entries;
    for (qsizetype index = 0; index < items_.size(); ++index)
        entries.append({QStringLiteral("F") + QString::number(index), items_.at(index)});
    return WriteSettings([&]() { IniFile(GetSettingsFileName()).WriteSection(autoSaveKey_, entries); });
}

void TMRUFileList::RebuildMenu()
{
    for (QAction *entry : std::as_const(entries_)) {
        // The entry being chosen is still delivering its signal.
        fileMenu_->removeAction(entry);
        entry->deleteLater();
    }
    entries_.clear();
    if (items_.isEmpty())
        return;
    entries_.append(fileMenu_->addSeparator());
    for (qsizetype index = 0; index < items_.size(); ++index) {
        const QString path = items_.at(index);
        // A '&' in a folder name is shown as itself, not taken as an access key.
        const QString shown = QString(path).replace(QLatin1Char('&'), QStringLiteral("&&"));
        QAction *entry = fileMenu_->addAction(QLatin1Char('&') + QString::number(index + 1) + QLatin1Char(' ') + shown);
        entries_.append(entry);
        // The path is captured by value, so the entry keeps its own path even when the handler
        // calls Add or Remove and the list changes meanwhile.
        connect(entry, &QAction::triggered, this, [this, path]() {
            if (OnMRUItemClick)
                OnMRUItemClick(path);
        });
    }
}
