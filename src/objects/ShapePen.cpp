/*
 * Turns a stored pen width into the width drawn on screen, and builds and ticks the thickness
 * submenu that lines and shapes share.
 */
#include "objects/ShapePen.h"

#include "platform/system/RoundHalfEven.h"

#include <QCoreApplication>
#include <QMenu>
#include <algorithm>

int DrawnPenWidth(int storedWidth)
{
    return std::clamp(storedWidth, 0, 1000);
}

int ZoomedPenWidth(int storedWidth, float zoom)
{
    const int width = DrawnPenWidth(storedWidth);
    if (zoom == 1.0f)
        return width;
    // A width of 5 at zoom 0.5 gives 2.5 and so 2, while 7 gives 3.5 and so 4.
    return RoundHalfEven(static_cast<long double>(width) * zoom);
}

QList<QAction *> AddLineThicknessMenu(QMenu *menu, std::function<void(int)> choose)
{
    QMenu *thickness = menu->addMenu(QCoreApplication::translate("LineThicknessMenu", "Line Thickness"));
    QList<QAction *> items;
    for (int points = 1; points <= 10; ++points) {
        QAction *item = thickness->addAction(QCoreApplication::translate("LineThicknessMenu", "%1 Point").arg(points));
        item->setCheckable(true);
        QObject::connect(item, &QAction::triggered, menu, [choose, points]() { choose(points); });
        items.append(item);
    }
    return items;
}

void TickLineThickness(const QList<QAction *> &items, int width)
{
    // The item at index i carries the number i + 1, so the list must keep the order it was built
    // in.
    for (int i = 0; i < items.size(); ++i)
        items[i]->setChecked(i + 1 == width);
}
