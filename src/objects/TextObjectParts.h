#pragma once

#include "objects/ObjectTypes.h"

#include <QList>
#include <QPicture>
#include <functional>

class QAction;
class QMenu;
class QObject;
class QPainter;
class TBaseReport;
class TGGraphicControl;

// Pieces the single-line and multi-line text objects share.

// The "Alignment" submenu: "Left", "Center", "Right", checkable, each with its TAlignment
// as data. chosen runs in context's lifetime.
QList<QAction *> AddAlignmentMenu(QMenu *menu, QObject *context, std::function<void(TAlignment)> chosen);
void TickAlignment(const QList<QAction *> &items, TAlignment alignment);

// A recording of draw whose bounding rectangle is (0, 0, size): the object in screen pixels.
QPicture RecordDrawing(QSize size, const std::function<void(QPainter &)> &draw);
// Stretches a recording over the object's place on the page: its bounds at zoom 1.0 turned
// into inches by the screen's pixels per inch, then offset by (xOffset, yOffset) inches.
void StretchOverObject(TBaseReport &report, const TGGraphicControl &object, double xOffset, double yOffset,
                       QPicture &picture);
