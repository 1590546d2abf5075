/*
 * Finds cramped labels in two ways, since neither is enough alone. CrampedTexts first compares the
 * size a label needs with the size it has, because text cut off by the label never appears in its
 * picture. It then grabs the label, takes the bounds of its ink and tests them against the
 * surrounding box less the margin. One label can be reported for both.
 */
#include "LayoutCheck.h"

#include <QFrame>
#include <QHash>
#include <QImage>
#include <QLabel>

namespace {

// The pixels of the label that differ clearly from its most common colour, in its own
// coordinates.
QRect Ink(QLabel &label)
{
    const QImage shown = label.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QHash<QRgb, int> counts;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            ++counts[shown.pixel(x, y)];
    QRgb ground = 0;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            ground = it.key();
        }
    // A pixel counts when its grey value is more than 60 from the background's: on white (255),
    // grey 194 is ink and 195 is not. A label of one even colour gives an empty rectangle.
    QRect ink;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (std::abs(qGray(shown.pixel(x, y)) - qGray(ground)) > 60)
                ink |= QRect(x, y, 1, 1);
    return ink;
}

// The inside of the box the label's text is seen against, in the label's coordinates.
QRect Box(const QLabel &label)
{
    if (label.autoFillBackground())
        return label.rect();
    // The nearest framed ancestor wins, and the search stops at the window.
    for (const QWidget *around = label.parentWidget(); around; around = around->parentWidget()) {
        const auto *frame = qobject_cast<const QFrame *>(around);
        if (around->isWindow() || (frame && frame->frameShape() != QFrame::NoFrame && frame->frameWidth() > 0)) {
            const QRect inside = frame ? frame->contentsRect() : around->rect();
            // For a direct child at (10, 5) in a panel with a 1-pixel frame, the box starts at
            // (-9, -4) in the label's coordinates.
            return QRect(label.mapFrom(around, inside.topLeft()), inside.size());
        }
    }
    return label.rect();
}

}  // namespace

QStringList CrampedTexts(const QWidget &window, int margin)
{
    QStringList cramped;
    for (QLabel *label : window.findChildren<QLabel *>()) {
        if (!label->isVisibleTo(&window) || label->text().isEmpty())
            continue;
        const QString name = label->objectName().isEmpty() ? label->text().left(30) : label->objectName();
        // A wrapped label can trade width for height, so only the height it needs at its present
        // width is compared.
        const QSize needed = label->wordWrap() ? QSize(label->width(), label->heightForWidth(label->width()))
                                               : label->sizeHint();
        if (needed.height() > label->height() || (!label->wordWrap() && needed.width() > label->width()))
            cramped << name + QStringLiteral(": cut off");
        const QRect ink = Ink(*label);
        if (ink.isEmpty())
            continue;
        const QRect box = Box(*label);
        // A 100 x 20 box at the origin with margin 2 leaves (2, 2) to (97, 17), both corners
        // included; ink on that border still passes.
        const QRect clear = box.adjusted(margin, margin, -margin, -margin);
        if (!clear.contains(ink))
            cramped << QStringLiteral("%1: ink (%2, %3)-(%4, %5) outside (%6, %7)-(%8, %9)")
                           .arg(name)
                           .arg(ink.left())
                           .arg(ink.top())
                           .arg(ink.right())
                           .arg(ink.bottom())
                           .arg(clear.left())
                           .arg(clear.top())
                           .arg(clear.right())
                           .arg(clear.bottom());
    }
    return cramped;
}
