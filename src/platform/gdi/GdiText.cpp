#include "platform/gdi/GdiText.h"

#include "platform/gdi/SymbolFonts.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

namespace {

// A symbol font this system lacks is measured by the face that draws its codes, so that
// layouts leave room for the glyphs actually shown.
QFont MeasuredFace(const QFont &font)
{
    if (!IsSubstitutedSymbolFont(font.family()))
        return font;
    return RunFont(font, SymbolRun{QString(), ResolveSymbol(font.family(), ' ').family, true});
}

}  // namespace

TextMetrics MeasureFont(const QFont &font)
{
    const QFontMetrics metrics(MeasuredFace(font));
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
    if (!IsSubstitutedSymbolFont(font.family()))
        return QFontMetrics(font).horizontalAdvance(text);
    int width = 0;
    for (const SymbolRun &run : ResolveSymbolText(font.family(), text))
        width += QFontMetrics(RunFont(font, run)).horizontalAdvance(run.text);
    return width;
}

void DrawTextAt(QPainter &painter, const QFont &font, TColor color, QPoint origin, int escapement,
                const QString &text, const QRect &clip)
{
    painter.save();
    painter.setClipRect(clip, Qt::IntersectClip);
    painter.setPen(ToQColor(color));
    painter.translate(origin);
    painter.rotate(-escapement);
    // The screen's ascent, so that the text sits where the screen layout put it on any device.
    const int baseline = QFontMetrics(MeasuredFace(font)).ascent();
    if (!IsSubstitutedSymbolFont(font.family())) {
        painter.setFont(font);
        painter.drawText(QPoint(0, baseline), text);
    } else {
        int x = 0;
        for (const SymbolRun &run : ResolveSymbolText(font.family(), text)) {
            const QFont runFont = RunFont(font, run);
            painter.setFont(runFont);
            painter.drawText(QPoint(x, baseline), run.text);
            x += QFontMetrics(runFont).horizontalAdvance(run.text);
        }
    }
    painter.restore();
}
