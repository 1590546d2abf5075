/*
 * Works menus with simulated mouse and key events, so that they open and close as they do for a
 * user. ChooseMenuCommand clicks a title on the menu bar and leaves the remaining captions to
 * ChooseInOpenMenu, which descends one menu per caption.
 */
#include "MenuDriver.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

namespace {

QString Caption(const QAction *action)
{
    return action->isSeparator() ? QStringLiteral("-") : action->text().remove(QLatin1Char('&'));
}

}  // namespace

bool ChooseInOpenMenu(const QStringList &captions)
{
    for (const QString &caption : captions) {
        // Looked up afresh for each caption, so a submenu opened by the previous step is the one
        // searched now.
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu || !menu->isVisible())
            return false;
        QAction *chosen = nullptr;
        // The search does not stop at the first match, so of two items with the same caption the
        // later is chosen.
        for (QAction *action : menu->actions())
            if (!action->isSeparator() && Caption(action) == caption)
                chosen = action;
        // The menus opened so far stay open when a caption is not found.
        if (!chosen)
            return false;
        const QPoint at = menu->actionGeometry(chosen).center();
        QTest::mouseMove(menu, at);
        if (chosen->menu()) {
            // A click may close a submenu that hovering already opened; the arrow key only opens.
            menu->setActiveAction(chosen);
            if (!chosen->menu()->isVisible())
                QTest::keyClick(menu, Qt::Key_Right);
        } else {
            QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, at);
        }
    }
    // An empty list also ends here, so ChooseMenuCommand with a title alone just opens that menu.
    return true;
}

QStringList MenuCaptions(const QMenu *menu)
{
    QStringList captions;
    for (const QAction *action : menu->actions())
        captions.append(Caption(action));
    return captions;
}

bool ChooseMenuCommand(QMainWindow *window, const QStringList &captions)
{
    if (captions.isEmpty())
        return false;
    QMenuBar *bar = window->menuBar();
    for (QAction *action : bar->actions()) {
        if (Caption(action) != captions.first())
            continue;
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->actionGeometry(action).center());
        return ChooseInOpenMenu(captions.mid(1));
    }
    return false;
}
