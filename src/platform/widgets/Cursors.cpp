/*
 * Shows one cursor for the whole application through Qt's override cursor stack. SetScreenCursor
 * records the request, then adds, replaces or clears the override; the busy and normal calls are
 * shorthands for it. Standard shapes come from Qt, while the two hands are drawn in code the first
 * time they are needed.
 */
#include "platform/widgets/Cursors.h"

#include <QCursor>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

ScreenCursor &Current()
{
    static ScreenCursor cursor = ScreenCursor::Default;
    return cursor;
}

// A gloved hand, drawn rather than loaded so it scales cleanly: pointing with one finger,
// or closed around what it holds.
QCursor HandCursor(bool grabbing)
{
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath hand;
    if (grabbing) {
        hand.addRoundedRect(QRectF(7, 11, 18, 14), 5, 5);
        // The four knuckles start at x = 8 and the last ends at 8 + 4 * 4.2 = 24.8, just inside
        // the fist's right edge at 25.
        for (int finger = 0; finger < 4; ++finger)
            hand.addRoundedRect(QRectF(8 + finger * 4.2, 8, 4.2, 7), 2, 2);
        hand.addRoundedRect(QRectF(4, 14, 6, 5), 2.5, 2.5);
    } else {
        hand.addRoundedRect(QRectF(10, 1, 5, 15), 2.5, 2.5);
        hand.addRoundedRect(QRectF(8, 12, 17, 14), 5, 5);
        // Counting starts at 1 because the raised finger takes the first place; the folded ones
        // begin at x = 14.5, 19 and 23.5.
        for (int finger = 1; finger < 4; ++finger)
            hand.addRoundedRect(QRectF(10 + finger * 4.5, 9, 4.5, 7), 2, 2);
        hand.addRoundedRect(QRectF(4, 15, 6, 5), 2.5, 2.5);
    }
    // The parts overlap. Winding fill keeps the overlaps solid where the default odd-even rule
    // would leave holes, and simplified() then merges the parts so that no inner outlines are
    // drawn.
    hand.setFillRule(Qt::WindingFill);
    painter.setPen(QPen(Qt::black, 1.2));
    painter.setBrush(Qt::white);
    painter.drawPath(hand.simplified());
    painter.end();
    // The hot spot lies inside the fist when grabbing, and at the tip of the raised finger when
    // pointing.
    return grabbing ? QCursor(pixmap, 16, 14) : QCursor(pixmap, 12, 1);
}

QCursor CursorFor(ScreenCursor cursor)
{
    switch (cursor) {
    case ScreenCursor::Busy: return QCursor(Qt::WaitCursor);
    case ScreenCursor::HandPoint: {
        // A local static delays the drawing until a GUI application exists, which a pixmap
        // requires, and does it once.
        static const QCursor point = HandCursor(false);
        return point;
    }
    case ScreenCursor::HandGrab: {
        static const QCursor grab = HandCursor(true);
        return grab;
    }
    case ScreenCursor::Drag: return QCursor(Qt::DragCopyCursor);
    case ScreenCursor::SizeNWSE: return QCursor(Qt::SizeFDiagCursor);
    case ScreenCursor::SizeNESW: return QCursor(Qt::SizeBDiagCursor);
    case ScreenCursor::SizeNS: return QCursor(Qt::SizeVerCursor);
    case ScreenCursor::SizeWE: return QCursor(Qt::SizeHorCursor);
    case ScreenCursor::WhatsThis: return QCursor(Qt::WhatsThisCursor);
    case ScreenCursor::Default: break;
    }
    return QCursor(Qt::ArrowCursor);
}

}  // namespace

void SetScreenCursor(ScreenCursor cursor)
{
    // Without a GUI application there is no cursor to set, and the recorded one stays as it was.
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return;
    Current() = cursor;
    if (cursor == ScreenCursor::Default) {
        // Empties the whole stack, including overrides pushed from elsewhere.
        while (QGuiApplication::overrideCursor())
            QGuiApplication::restoreOverrideCursor();
        return;
    }
    // Replacing the top entry keeps repeated calls from piling up overrides.
    if (QGuiApplication::overrideCursor())
        QGuiApplication::changeOverrideCursor(CursorFor(cursor));
    else
        QGuiApplication::setOverrideCursor(CursorFor(cursor));
}

ScreenCursor CurrentScreenCursor()
{
    return Current();
}

void ShowBusyCursor()
{
    SetScreenCursor(ScreenCursor::Busy);
}

void ShowNormalCursor()
{
    SetScreenCursor(ScreenCursor::Default);
}
