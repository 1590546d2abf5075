#pragma once

#include <QStringList>

class QMenu;

// Clicks through the open popup menu as a user would: each caption names an item of the
// menu that the previous click opened ("Line Thickness", "3 Point"). Captions are compared
// without their '&'. False when a caption is not on the menu showing at that point.
bool ChooseInOpenMenu(const QStringList &captions);

// The captions of a menu's items in order; separators are "-".
QStringList MenuCaptions(const QMenu *menu);

class QMainWindow;

// Opens a menu of the window's menu bar by clicking its title, then clicks through the
// items as ChooseInOpenMenu does ({"File", "Save As.."}).
bool ChooseMenuCommand(QMainWindow *window, const QStringList &captions);
