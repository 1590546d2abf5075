/*
 * Fills the whole box light blue, then lets the base class paint over it.
 */
#include "TestObject.h"

#include <QPainter>

TestObject::TestObject(QWidget *parent) : TGGraphicControl(parent) {}

void TestObject::Paint(QPainter &painter)
{
    painter.fillRect(rect(), QColor(200, 200, 255));
    TGGraphicControl::Paint(painter);
}
