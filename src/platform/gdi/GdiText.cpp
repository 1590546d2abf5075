#include "platform/gdi/GdiText.h"

#include "platform/gdi/SymbolFonts.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QPainter>
#include <QRawFont>
#include <QTextLayout>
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

bool RightToLeft(const QString &text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) {
        return c.direction() == QChar::DirR || c.direction() == QChar::DirAL;
    });
}

// A recording (the pages a print job plays) lays each piece of text out again on its own, left
// to right, in the font it was drawn with, its top an ascent of that font above the baseline:
// a run of Han, Hangul or other letters the face lacks would come back in a fallback face with
// a taller ascent, lower than the rest of its line and cut off at the line's foot, and a
// right-to-left run would lose the space at its end. So such a line is drawn in pieces, each
// where the whole line's layout puts it: runs in the face that holds them, a right-to-left
// line word by word.
void DrawInPieces(QPainter &painter, const QFont &font, int baseline, const QString &text, const QRawFont &face)
{
    // Laid out as drawText lays the whole line out: in the painter's direction, from the left.
    QTextLayout layout(text, font, painter.device());
    QTextOption option(Qt::AlignLeft);
    option.setTextDirection(painter.layoutDirection());
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(1e6);
    layout.endLayout();
    const bool byWord = RightToLeft(text);
    const auto held = [&](qsizetype at) { return !text[at].isSurrogate() && face.supportsCharacter(text[at]); };
    qsizetype start = 0;
    while (start < text.size()) {
        if (text[start].isSpace()) {
            ++start;
            continue;
        }
        qsizetype end = start + 1;
        // Spaces, marks and joiners go with the letters before them.
        const auto joins = [&](qsizetype at) {
            return text[at].isSpace() || text[at].isLowSurrogate() || text[at].isMark() ||
                   text[at].category() == QChar::Other_Format;
        };
        while (end < text.size() && (byWord ? !text[end].isSpace() : joins(end) || held(end) == held(start)))
            ++end;
        while (end > start && text[end - 1].isSpace())
            --end;
        const QString piece = text.mid(start, end - start);
        QFont pieceFont = font;
        for (qsizetype at = start; at < end; ++at) {
            if (held(at) || text[at].isSpace())
                continue;
            const QList<QGlyphRun> runs = layout.glyphRuns(int(at), 1);
            if (!runs.isEmpty() && runs.first().rawFont().isValid()) {
                pieceFont.setFamilies({runs.first().rawFont().familyName()});
                pieceFont.setStyleStrategy(QFont::StyleStrategy(pieceFont.styleStrategy() | QFont::NoFontMerging));
            }
            break;
        }
        // The leftmost glyph's origin: in a right-to-left run the piece's first letter is its
        // rightmost.
        qreal x = line.cursorToX(int(start));
        if (byWord) {
            bool any = false;
            for (const QGlyphRun &run : layout.glyphRuns(int(start), int(end - start)))
                for (const QPointF &origin : run.positions()) {
                    x = any ? std::min(x, origin.x()) : origin.x();
                    any = true;
                }
        }
        painter.setFont(pieceFont);
        painter.drawText(QPointF(x, baseline), piece);
        start = end;
    }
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
        // The face itself, not the fallbacks font merging adds.
        const QRawFont face = QRawFont::fromFont(font);
        const bool inFace = std::all_of(text.begin(), text.end(), [&](QChar c) {
            return c.isSpace() || c.isMark() || (!c.isSurrogate() && face.supportsCharacter(c));
        });
        if (inFace && !RightToLeft(text)) {
            painter.setFont(font);
            painter.drawText(QPoint(0, baseline), text);
        } else {
            DrawInPieces(painter, font, baseline, text, face);
        }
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
