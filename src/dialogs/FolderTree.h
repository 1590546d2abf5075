#pragma once

#include <QTreeWidget>

// The folders of the file system as a tree from the root, opened down to the folder shown.
// A folder's subfolders are read when it is first opened; hidden folders are left out.
class FolderTree : public QTreeWidget {
    Q_OBJECT
public:
    explicit FolderTree(QWidget *parent = nullptr);

    // Opens the tree down to the folder and selects it; false when it is no readable folder.
    bool ShowFolder(const QString &path);
    QString CurrentFolder() const;

Q_SIGNALS:
    // The user or ShowFolder made another folder the current one.
    void FolderChosen(const QString &path);

protected:
    void showEvent(QShowEvent *event) override;

private:
    // Scrolls the current folder into view, its name from the start.
    void RevealCurrent();
    QTreeWidgetItem *AddFolder(QTreeWidgetItem *parent, const QString &path, const QString &name);
    void Populate(QTreeWidgetItem *item);
    static QString PathOf(const QTreeWidgetItem *item);
};
