/*
 * Scales stored fonts to a zoom, builds and ticks exclusive menu choices, and carries a drawing
 * onto a report. Printing takes two steps: RecordDrawing captures the drawing in screen pixels,
 * then StretchOverObject scales that picture to the object's rectangle on the page. Nothing is
 * kept between calls.
 */
#include "objects/TextObjectParts.h"

#include "objects/TGGraphicControl.h"
#include "report/TBaseReport.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>
#include <QPainter>

QFont ZoomedFont(const StoredFont &font, float zoom)
{
    if (zoom == 1.0f)
        return font.ToQFont();
    StoredFont zoomed = font;
    // The cast drops the fraction: 11 points at zoom 0.75 give 8.25, so 8.
    zoomed.SetPointSize(int(double(font.PointSize()) * double(zoom)));
    return zoomed.ToQFont();
}

QMenu *AddAlignmentMenu(QMenu *menu, QObject *context, std::function<void(TAlignment)> chosen)
{
    QMenu *submenu = menu->addMenu(QCoreApplication::translate("TextObject", "Alignment"));
    const std::pair<const char *, TAlignment> alignments[] = {
        {QT_TRANSLATE_NOOP("TextObject", "Left"), TAlignment::taLeftJustify},
        {QT_TRANSLATE_NOOP("TextObject", "Center"), TAlignment::taCenter},
        {QT_TRANSLATE_NOOP("TextObject", "Right"), TAlignment::taRightJustify},
    };
    for (const auto &[caption, value] : alignments) {
        QAction *item = submenu->addAction(QCoreApplication::translate("TextObject", caption));
        item->setCheckable(true);
        item->setData(int(value));
        // setChecked does not emit triggered, so TickByData can move the mark without calling
        // chosen.
        QObject::connect(item, &QAction::triggered, context, [chosen, value = value]() { chosen(value); });
    }
    MakeOneOf(submenu);
    return submenu;
}

void MakeOneOf(QMenu *submenu)
{
    auto *choice = new QActionGroup(submenu);
    choice->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
    for (QAction *item : submenu->actions())
        if (item->isCheckable())
            choice->addAction(item);
}

void TickByData(QMenu *submenu, int value)
{
    if (!submenu)
        return;
    // With no match nothing stays ticked; an item without data reads as 0.
    for (QAction *item : submenu->actions())
        item->setChecked(item->data().toInt() == value);
}

QPicture RecordDrawing(QSize size, const std::function<void(QPainter &)> &draw)
{
    QPicture picture;
    {
        // The block ends the painter, and with it the recording, before the bounding rectangle is
        // set.
        QPainter recorder(&picture);
        draw(recorder);
    }
    picture.setBoundingRect(QRect(QPoint(0, 0), size));
    return picture;
}

void StretchOverObject(TBaseReport &report, const TGGraphicControl &object, double xOffset, double yOffset,
                       QPicture &picture)
{
    const InchBounds place = object.InchRect(xOffset, yOffset);
    report.StretchGraphic(report.InchRectToDevice(place.left, place.top, place.right, place.bottom), picture);
}

QPoint TurnedOffset(QPoint offset, int angle)
{
    // With y pointing down, (3, 2) becomes (2, -3) at 90, (-3, -2) at 180 and (-2, 3) at 270.
    switch (angle) {
    case 90: return {offset.y(), -offset.x()};
    case 180: return {-offset.x(), -offset.y()};
    case 270: return {-offset.y(), offset.x()};
    default: return offset;
    }
}
