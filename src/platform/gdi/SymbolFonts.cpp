/*
 * Shows text meant for a symbol font on a system that lacks the font. Each character becomes a
 * one-byte code, the code a Unicode character through a table read from a resource, and that
 * character gets a family able to draw it. Neighbours with the same family form a run, and
 * measuring and drawing both go through the same runs and RunFont, so their widths agree. The
 * table, the installed families and the probed faces are kept from first use, so a font installed
 * later goes unnoticed.
 */
#include "platform/gdi/SymbolFonts.h"

#include "platform/system/Windows1252.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QRawFont>
#include <QSet>
#include <array>

namespace {

using CodeTable = std::array<char32_t, 256>;

// Case and spaces are dropped, so "Noto Sans" and "notosans" give one key. IsInstalled ignores
// case only.
QString TableKey(const QString &fontName)
{
    QString key = fontName.toLower();
    key.remove(QLatin1Char(' '));
    return key;
}

const QHash<QString, CodeTable> &Tables()
{
    static const QHash<QString, CodeTable> tables = [] {
        QHash<QString, CodeTable> result;
        QFile file(QStringLiteral(":/resources/symbol-fonts.tsv"));
        // An empty table is kept for good here: no font then counts as substituted and text passes
        // through unchanged.
        if (!file.open(QIODevice::ReadOnly))
            return result;
        // The first line is dropped unparsed, so data must start on the second.
        file.readLine();
        while (!file.atEnd()) {
            const QList<QByteArray> fields = file.readLine().trimmed().split('\t');
            if (fields.size() < 3 || !fields[2].startsWith("U+"))
                continue;
            bool codeOk = false;
            bool unicodeOk = false;
            const uint code = fields[1].toUInt(&codeOk, 16);
            const uint unicode = fields[2].mid(2).toUInt(&unicodeOk, 16);
            // The code indexes a 256-entry array, so anything above 0xFF must be dropped. Both
            // numbers are hexadecimal: 41 with U+0391 stores 0x391 at index 0x41.
            if (!codeOk || !unicodeOk || code > 0xFF)
                continue;
            const QString key = TableKey(QString::fromLatin1(fields[0]));
            // A new table is filled with zeros, and ResolveSymbol reads zero as a code without a
            // character.
            if (!result.contains(key))
                result.insert(key, CodeTable{});
            result[key][code] = char32_t(unicode);
        }
        return result;
    }();
    return tables;
}

bool IsInstalled(const QString &family)
{
    static const QSet<QString> installed = [] {
        QSet<QString> names;
        for (const QString &name : QFontDatabase::families())
            names.insert(name.toLower());
        return names;
    }();
    return installed.contains(family.toLower());
}

// Symbol is a text face: Greek and mathematics, best matched by a serif that shares its
// metrics. The picture fonts take one complete design first, so the picker's grid stays
// of a piece; the others fill what it lacks.
QStringList CandidateFamilies(const QString &key)
{
    if (key == QLatin1String("symbol"))
        return {QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif"), QStringLiteral("DejaVu Sans"),
                QStringLiteral("Noto Sans Symbols"), QStringLiteral("Noto Sans Math"), QStringLiteral("Symbola")};
    return {QStringLiteral("Symbola"), QStringLiteral("Noto Sans Symbols2"), QStringLiteral("Noto Sans Symbols"),
            QStringLiteral("DejaVu Sans"), QStringLiteral("Noto Sans Math"), QStringLiteral("Noto Sans")};
}

// The probed face is cached per family; an invalid one stands for a family that can't be used and
// answers false for every character.
bool FamilyDraws(const QString &family, char32_t character)
{
    static QHash<QString, QRawFont> fonts;
    auto found = fonts.find(family);
    if (found == fonts.end()) {
        QRawFont raw;
        if (IsInstalled(family)) {
            QFont font(family);
            // With merging on, fallback fonts could answer for characters the family itself lacks.
            font.setStyleStrategy(QFont::NoFontMerging);
            font.setPixelSize(32);
            raw = QRawFont::fromFont(font);
            // Font matching may hand back another face, whose coverage says nothing about this
            // family.
            if (raw.familyName().compare(family, Qt::CaseInsensitive) != 0)
                raw = QRawFont();
        }
        found = fonts.insert(family, raw);
    }
    return found->isValid() && found->supportsCharacter(uint(character));
}

// The first candidate that draws the character wins, so list order is preference. When none does,
// the last is named even if not installed, so the result is never empty.
QString FamilyFor(const QString &key, char32_t character)
{
    for (const QString &family : CandidateFamilies(key)) {
        if (FamilyDraws(family, character))
            return family;
    }
    return CandidateFamilies(key).constLast();
}

// Text decoded through the code page holds 0x80..0x9F as typographic characters, text
// decoded as Latin-1 as control characters, and symbol fonts' own encoding puts the codes
// at U+F020..U+F0FF.
int CodeOf(QChar character)
{
    const char16_t unit = character.unicode();
    // For example, U+F041 gives 0x41.
    if (unit >= 0xF020 && unit <= 0xF0FF)
        return unit - 0xF000;
    if (unit >= 0x80 && unit < 0xA0)
        return unit;
    return Windows1252Byte(character);
}

}  // namespace

bool IsSubstitutedSymbolFont(const QString &fontName)
{
    return Tables().contains(TableKey(fontName)) && !IsInstalled(fontName);
}

SymbolGlyph ResolveSymbol(const QString &fontName, uchar code)
{
    if (!IsSubstitutedSymbolFont(fontName))
        return SymbolGlyph{QString(QChar(code)), fontName, false};
    const QString key = TableKey(fontName);
    const char32_t character = Tables().value(key)[code];
    if (character == 0)
        return SymbolGlyph{QString(), FamilyFor(key, U' '), true};
    return SymbolGlyph{QString::fromUcs4(&character, 1), FamilyFor(key, character), true};
}

QList<SymbolRun> ResolveSymbolText(const QString &fontName, const QString &text)
{
    if (!IsSubstitutedSymbolFont(fontName))
        return {SymbolRun{text, fontName, false}};
    QList<SymbolRun> runs;
    for (QChar character : text) {
        const int code = CodeOf(character);
        // A negative code means the character has no place in the font's encoding; it is then
        // shown as itself.
        SymbolGlyph glyph = code >= 0 ? ResolveSymbol(fontName, uchar(code))
                                      : SymbolGlyph{QString(character), FamilyFor(TableKey(fontName), character.unicode()), true};
        if (!runs.isEmpty() && runs.last().family == glyph.family)
            runs.last().text += glyph.text;
        else
            runs.append(SymbolRun{glyph.text, glyph.family, true});
    }
    return runs;
}

QFont RunFont(const QFont &font, const SymbolRun &run)
{
    if (!run.substituted)
        return font;
    QFont result(font);
    result.setFamilies({run.family});
    // Keeps the run in the family chosen for it.
    result.setStyleStrategy(QFont::StyleStrategy(result.styleStrategy() | QFont::NoFontMerging));
    return result;
}

QSizeF FontTextSize(const QString &text, const QFont &font)
{
    qreal width = 0;
    // Starting from the requested font gives empty text a height too.
    qreal height = QFontMetricsF(font).height();
    for (const SymbolRun &run : ResolveSymbolText(font.family(), text)) {
        const QFontMetricsF metrics(RunFont(font, run));
        width += metrics.horizontalAdvance(run.text);
        height = std::max(height, metrics.height());
    }
    return QSizeF(width, height);
}

void DrawFontText(QPainter &painter, QPointF topLeft, const QString &text, const QFont &font, double escapementDegrees)
{
    const QList<SymbolRun> runs = ResolveSymbolText(font.family(), text);
    // All runs share one baseline, set by the largest ascent: with 12 and 15 it lies 15 below
    // topLeft, and no run's ascent reaches above that point.
    qreal ascent = QFontMetricsF(font).ascent();
    for (const SymbolRun &run : runs)
        ascent = std::max(ascent, QFontMetricsF(RunFont(font, run)).ascent());
    painter.save();
    painter.translate(topLeft);
    // QPainter turns clockwise for positive angles, hence the minus sign. Translating first makes
    // topLeft the pivot.
    painter.rotate(-escapementDegrees);
    qreal x = 0;
    for (const SymbolRun &run : runs) {
        const QFont runFont = RunFont(font, run);
        painter.setFont(runFont);
        painter.drawText(QPointF(x, ascent), run.text);
        x += QFontMetricsF(runFont).horizontalAdvance(run.text);
    }
    painter.restore();
}
