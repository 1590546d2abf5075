#pragma once

#include "MenuDriver.h"
#include "StampwellTest.h"

#include "objects/TGGraphicControl.h"

#include <QMenu>
#include <QPushButton>

inline QAction *Item(const QMenu *menu, const QString &caption)
{
    for (QAction *item : menu->actions())
        if (item->text() == caption)
            return item;
    return nullptr;
}

inline QStringList Ticked(const QMenu *menu)
{
    QStringList on;
    for (const QAction *item : menu->actions())
        if (item->isChecked())
            on << item->text();
    return on;
}

// The object's menu as a right press shows it (built when it first shows, ticked by the
// object's state), closed again to be read or to have its items triggered.
inline QMenu *ShownObjectMenu(TGGraphicControl *object)
{
    object->PopupObjectMenu(object->mapToGlobal(QPoint(2, 2)));
    QMenu *menu = object->ObjectMenu();
    if (menu)
        menu->close();
    return menu;
}

// Opens the object's menu over the object and goes down the captions as a user does.
inline void ChooseFromMenu(TGGraphicControl *object, const QStringList &path)
{
    object->PopupObjectMenu(object->mapToGlobal(QPoint(2, 2)));
    ASSERT_TRUE(ChooseInOpenMenu(path)) << path.join(" / ").toStdString();
    Settle();
}

inline QPushButton *Button(QWidget *dialog, const QString &caption)
{
    for (QPushButton *button : dialog->findChildren<QPushButton *>())
        if (button->isVisible() && button->text().remove('&') == caption)
            return button;
    ADD_FAILURE() << "no button " << caption.toStdString();
    return nullptr;
}
