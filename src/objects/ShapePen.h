#pragma once

#include <QList>
#include <functional>

class QAction;
class QMenu;

// The width a shape or line draws its stored pen width with: documents may hold any width,
// but drawing takes it as 0 to 1000 pixels, far beyond any real line and near enough to
// keep the screen and paper arithmetic in range.
int DrawnPenWidth(int storedWidth);

// The screen width of a shape's or line's pen at a zoom: the drawn width at 1.0, otherwise
// the product taken to the nearest integer with halves going to the even neighbour.
int ZoomedPenWidth(int storedWidth, float zoom);

// The "Line Thickness" submenu of shapes and lines: items 1 to 10 " Point" (the numbers are
// screen pixels at zoom 1.0); `choose` receives the item's number.
QList<QAction *> AddLineThicknessMenu(QMenu *menu, std::function<void(int)> choose);
// Ticks exactly the item whose number is `width`; none when it is outside 1 to 10.
void TickLineThickness(const QList<QAction *> &items, int width);
