#include "objects/TextObjectParts.h"

#include "objects/TGGraphicControl.h"
#include "platform/ScreenMetrics.h"
#include "print/TBaseReport.h"

#include <QCoreApplication>
#include <QMenu>
#include <QPainter>

QList<QAction *> AddAlignmentMenu(QMenu *menu, QObject *context, std::function<void(TAlignment)> chosen)
{
    QMenu *submenu = menu->addMenu(QCoreApplication::translate("TextObject", "Alignment"));
    const std::pair<const char *, TAlignment> alignments[] = {
        {QT_TRANSLATE_NOOP("TextObject", "Left"), TAlignment::taLeftJustify},
        {QT_TRANSLATE_NOOP("TextObject", "Center"), TAlignment::taCenter},
        {QT_TRANSLATE_NOOP("TextObject", "Right"), TAlignment::taRightJustify},
    };
    QList<QAction *> items;
    for (const auto &[caption, value] : alignments) {
        QAction *item = submenu->addAction(QCoreApplication::translate("TextObject", caption));
        item->setCheckable(true);
        item->setData(int(value));
        QObject::connect(item, &QAction::triggered, context, [chosen, value = value]() { chosen(value); });
        items.append(item);
    }
    return items;
}

void TickAlignment(const QList<QAction *> &items, TAlignment alignment)
{
    for (QAction *item : items)
        item->setChecked(item->data().toInt() == int(alignment));
}

QPicture RecordDrawing(QSize size, const std::function<void(QPainter &)> &draw)
{
    QPicture picture;
    {
        QPainter recorder(&picture);
        draw(recorder);
    }
    picture.setBoundingRect(QRect(QPoint(0, 0), size));
    return picture;
}

void StretchOverObject(TBaseReport &report, const TGGraphicControl &object, double xOffset, double yOffset,
                       QPicture &picture)
{
    const double pixelsPerInch = ScreenPixelsPerInch();
    const QRect device = report.InchRectToDevice(
        object.Left() / pixelsPerInch + xOffset, object.Top() / pixelsPerInch + yOffset,
        (object.Left() + object.Width()) / pixelsPerInch + xOffset,
        (object.Top() + object.Height()) / pixelsPerInch + yOffset);
    report.StretchGraphic(device, picture);
}
