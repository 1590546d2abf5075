#pragma once

#include <QList>
#include <QObject>
#include <QStringList>
#include <functional>

class QAction;
class QMenu;

// The recently used documents, most recent first, shown as numbered entries after a
// separator at the end of a menu and kept in the settings file under one section as
// "F0", "F1", … Paths are compared exactly: on Linux two names that differ only in case are
// two documents.
class TMRUFileList : public QObject {
    Q_OBJECT
public:
    TMRUFileList(QMenu *fileMenu, QString autoSaveKey, QObject *parent = nullptr);

    static constexpr int Maximum = 5;

    const QStringList &Items() const { return items_; }

    // Every value of the section, in file order: a hand-written list longer than Maximum
    // is shown in full until the next Add.
    void ReadFromSettings();
    // Moves the path to the top, or inserts it there and drops the oldest beyond Maximum.
    void Add(const QString &path);
    void Remove(const QString &path);
    // Replaces the section; false after the user was told that the file cannot be written.
    bool WriteToSettings();

    // Called with an entry's path when the entry is chosen; the list is as it was.
    std::function<void(const QString &path)> OnMRUItemClick;

private:
    void RebuildMenu();

    QMenu *fileMenu_;
    QString autoSaveKey_;
    QStringList items_;
    QList<QAction *> entries_;
};
