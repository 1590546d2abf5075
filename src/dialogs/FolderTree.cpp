#include "dialogs/FolderTree.h"

#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>

namespace {

constexpr int kPathRole = Qt::UserRole;
// Not set on a new item, and a missing value reads as false, so new items count as unread.
constexpr int kPopulatedRole = Qt::UserRole + 1;

QFileInfoList Subfolders(const QString &path)
{
    return QDir(path).entryInfoList(QDir::AllDirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
}

}  // namespace

FolderTree::FolderTree(QWidget *parent) : QTreeWidget(parent)
{
    setColumnCount(1);
    header()->hide();
    // Deep folders reach past the list's width: the column grows with them and the list
    // scrolls sideways rather than cutting their names off.
    header()->setStretchLastSection(false);
    header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    setSelectionMode(QAbstractItemView::SingleSelection);
    AddFolder(nullptr, QDir::rootPath(), QDir::rootPath());
    connect(this, &QTreeWidget::itemExpanded, this, &FolderTree::Populate);
    connect(this, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *current) {
        if (current)
            Q_EMIT FolderChosen(PathOf(current));
    });
}

QString FolderTree::PathOf(const QTreeWidgetItem *item)
{
    return item->data(0, kPathRole).toString();
}

QString FolderTree::CurrentFolder() const
{
    const QTreeWidgetItem *item = currentItem();
    return item ? PathOf(item) : QString();
}

QTreeWidgetItem *FolderTree::AddFolder(QTreeWidgetItem *parent, const QString &path, const QString &name)
{
    auto *item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(this);
    item->setText(0, name);
    item->setIcon(0, style()->standardIcon(QStyle::SP_DirIcon));
    item->setData(0, kPathRole, path);
    // Read lazily: show the expander now, find out what is inside when opened.
    item->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
    return item;
}

void FolderTree::Populate(QTreeWidgetItem *item)
{
    if (item->data(0, kPopulatedRole).toBool())
        return;
    // The mark is not cleared again, so a folder created on disk after this reading does not
    // appear.
    item->setData(0, kPopulatedRole, true);
    const QFileInfoList folders = Subfolders(PathOf(item));
    for (const QFileInfo &folder : folders)
        AddFolder(item, folder.absoluteFilePath(), folder.fileName());
    // A folder that cannot be listed also ends up here and loses its expander. The expander
    // returns if ShowFolder later adds a hidden folder below the item.
    if (folders.isEmpty())
        item->setChildIndicatorPolicy(QTreeWidgetItem::DontShowIndicatorWhenChildless);
}

bool FolderTree::ShowFolder(const QString &path)
{
    const QFileInfo info(path);
    if (!info.isDir() || !info.isReadable())
        return false;
    const QString target = QDir::cleanPath(info.canonicalFilePath());
    QTreeWidgetItem *item = topLevelItem(0);
    // Walk down from the root, one path component at a time.
    const QStringList parts = target.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString reached = QDir::rootPath();
    for (const QString &part : parts) {
        Populate(item);
        reached = QDir::cleanPath(reached + QLatin1Char('/') + part);
        QTreeWidgetItem *next = nullptr;
        for (int i = 0; i < item->childCount() && !next; ++i)
            if (PathOf(item->child(i)) == reached)
                next = item->child(i);
        // Hidden folders are not listed, but may still be where the user starts.
        if (!next)
            next = AddFolder(item, reached, part);
        item->setExpanded(true);
        item = next;
    }
    // Its own subfolders show as well, one click away.
    item->setExpanded(true);
    setCurrentItem(item);
    RevealCurrent();
    return true;
}

void FolderTree::showEvent(QShowEvent *event)
{
    QTreeWidget::showEvent(event);
    RevealCurrent();
}

void FolderTree::RevealCurrent()
{
    QTreeWidgetItem *item = currentItem();
    if (!item)
        return;
    // The column's width and the scroll range follow the items only once they are laid out.
    executeDelayedItemsLayout();
    updateGeometries();
    scrollToItem(item);
    // The name shows from its start, with the level above it just in view.
    QScrollBar *across = horizontalScrollBar();
    across->setValue(across->value() + visualItemRect(item).left() - indentation());
}
