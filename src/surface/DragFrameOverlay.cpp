/*
 * Keeps a list of frames and paints them over the whole panel in a widget that lets the mouse
 * through. Each change to the list ends in Sync, which fits the overlay to the panel, hides it
 * when no frame is left and repaints. The overlay needs a parent, since Sync reads its size.
 */
#include "surface/DragFrameOverlay.h"

#include <QPainter>

DragFrameOverlay::DragFrameOverlay(QWidget *panel) : QWidget(panel)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setObjectName(QStringLiteral("DragFrameOverlay"));
}

void DragFrameOverlay::Toggle(const GdiRect &rect)
{
    const int index = frames_.indexOf(rect);
    if (index >= 0)
        frames_.removeAt(index);
    else
        frames_.append(rect);
    Sync();
}

void DragFrameOverlay::EraseWithin(const GdiRect &area)
{
    frames_.removeIf([&](const GdiRect &frame) {
        const GdiRect f = frame.Normalized();
        // Frames touching the area's edge count as inside. The area itself is not normalized, so
        // its corners must be in order.
        return f.left >= area.left && f.top >= area.top && f.right <= area.right && f.bottom <= area.bottom;
    });
    Sync();
}

void DragFrameOverlay::Clear()
{
    frames_.clear();
    Sync();
}

void DragFrameOverlay::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    painter.setPen(QPen(Qt::white, 1, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    for (const GdiRect &frame : frames_) {
        const GdiRect f = frame.Normalized();
        if (f.right > f.left && f.bottom > f.top)
            painter.drawRect(f.left, f.top, f.right - f.left - 1, f.bottom - f.top - 1);
    }
}

void DragFrameOverlay::Sync()
{
    setGeometry(0, 0, parentWidget()->width(), parentWidget()->height());
    setVisible(!frames_.isEmpty());
    raise();
    update();
}
