#pragma once

#include "StampwellTest.h"

#include "objects/TGGraphicControl.h"

#include <QMenu>
#include <QPushButton>
#include <QTest>

// Captions of a menu's items, "-" for a separator.
inline QStringList Captions(const QMenu *menu)
{
    QStringList captions;
    for (const QAction *item : menu->actions())
        captions << (item->isSeparator() ? QStringLiteral("-") : item->text());
    return captions;
}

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

// Opens the object's menu over the object and goes down the captions as a user does: a
// submenu opened from the keyboard (hover opens it only after a delay), the last item clicked.
inline void ChooseFromMenu(TGGraphicControl *object, const QStringList &path)
{
    object->PopupObjectMenu(object->mapToGlobal(QPoint(2, 2)));
    QMenu *menu = object->ObjectMenu();
    for (const QString &caption : path) {
        ASSERT_TRUE(menu && menu->isVisible()) << caption.toStdString();
        QAction *item = Item(menu, caption);
        ASSERT_TRUE(item) << caption.toStdString();
        if (item->menu()) {
            menu->setActiveAction(item);
            QTest::keyClick(menu, Qt::Key_Right);
        } else {
            const QPoint at = menu->actionGeometry(item).center();
            QTest::mouseMove(menu, at);
            QTest::mouseClick(menu, Qt::LeftButton, {}, at);
        }
        menu = item->menu();
    }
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
