#include "objects/ShapePen.h"

#include <QCoreApplication>
#include <QMenu>
#include <cmath>

int ZoomedPenWidth(int width, float zoom)
{
    if (zoom == 1.0f)
        return width;
    return int(std::nearbyint(double(width) * double(zoom)));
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
    for (int i = 0; i < items.size(); ++i)
        items[i]->setChecked(i + 1 == width);
}
