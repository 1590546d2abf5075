#pragma once

#include "objects/ObjectTypes.h"
#include "platform/gdi/StoredFont.h"

#include <QFont>
#include <QPoint>
#include <QPicture>
#include <functional>

class QAction;
class QMenu;
class QObject;
class QPainter;
class TBaseReport;
class TGGraphicControl;

// Pieces the single-line and multi-line text objects share.

// The data of the "Text" item of a text object's menu.
constexpr int kTextItemTag = 1000;

// An offset as seen on the page once the text is turned by angle degrees (0, 90, 180, 270).
QPoint TurnedOffset(QPoint offset, int angle);

// The font text is measured and drawn in at a zoom: away from 1.0 its size is the stored
// size in points times the zoom, truncated to whole points.
QFont ZoomedFont(const StoredFont &font, float zoom);

// The "Alignment" submenu: "Left", "Center", "Right", checkable, each with its TAlignment
// as data. chosen runs in context's lifetime.
QMenu *AddAlignmentMenu(QMenu *menu, QObject *context, std::function<void(TAlignment)> chosen);
// Ticks exactly the item whose data is value; a null menu is left alone.
void TickByData(QMenu *submenu, int value);
// Makes the submenu's checkable items one choice of several, shown as such (radio marks).
void MakeOneOf(QMenu *submenu);

// A recording of draw whose bounding rectangle is (0, 0, size): the object in screen pixels.
QPicture RecordDrawing(QSize size, const std::function<void(QPainter &)> &draw);
// Stretches a recording over the object's place on the page: its bounds at zoom 1.0 turned
// into inches by the screen's pixels per inch, then offset by (xOffset, yOffset) inches.
void StretchOverObject(TBaseReport &report, const TGGraphicControl &object, double xOffset, double yOffset,
                       QPicture &picture);
