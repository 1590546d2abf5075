#include "platform/GdiText.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

TextMetrics MeasureFont(const QFont &font)
{
    const QFontMetrics metrics(font);
    TextMetrics measures;
    measures.ascent = metrics.ascent();
    measures.descent = metrics.descent();
    // Qt reports no internal leading: it is what the cell holds beyond the em.
    const int em = font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
    measures.internalLeading = std::max(0, measures.Height() - em);
    measures.externalLeading = std::max(0, metrics.leading());
    return measures;
}

int TextWidth(const QFont &font, const QString &text)
{
    return QFontMetrics(font).horizontalAdvance(text);
}

void DrawTextAt(QPainter &painter, const QFont &font, TColor color, QPoint origin, int escapement,
                const QString &text, const QRect &clip)
{
    painter.save();
    painter.setClipRect(clip, Qt::IntersectClip);
    painter.setFont(font);
    painter.setPen(ToQColor(color));
    painter.translate(origin);
    painter.rotate(-escapement);
    // The screen's ascent, so that the text sits where the screen layout put it on any device.
    painter.drawText(QPoint(0, QFontMetrics(font).ascent()), text);
    painter.restore();
}
