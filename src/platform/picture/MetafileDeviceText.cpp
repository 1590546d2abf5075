/*
 * Draws one string of character codes at a logical position, with Qt as the renderer. Codes become
 * units with optional advances, units become pieces with a font and an offset, and the pieces are
 * painted under one transform that holds position, rotation and scale. Three spaces meet here:
 * logical units, layout pixels of a 100-pixel font, and the painter's target. The widths must be
 * summed before alignment, the background box and the new current position can be worked out.
 */
#include "platform/picture/MetafileDevice.h"

#include "platform/gdi/SymbolFonts.h"
#include "platform/system/Windows1252.h"

#include <QFontMetricsF>
#include <QPainterPath>
#include <QtMath>
#include <cmath>

namespace {

// Glyphs are laid out at this pixel size and scaled, so that advances keep their
// fractions at any metafile scale.
constexpr int kLayoutPixels = 100;
constexpr double kLargestCachedGlyph = 512;

// One drawn unit; x counts layout pixels from the start of the text, before alignment shifts it.
struct Piece {
    QString text;
    QFont font;
    qreal x = 0;
};

// Turns a single code into text, so a surrogate comes back as a lone half that TextOut joins to
// its partner. The charset matters only for codes that are not UTF-16, and apart from the symbol
// one they are read as Windows-1252.
QString DecodeCodes(const QList<uint> &codes, MetafileDevice::TextEncoding encoding, int charset, int index)
{
    const uint code = codes[index];
    if (encoding == MetafileDevice::TextEncoding::Utf16)
        return QString(QChar(char16_t(code)));
    // Symbol-charset fonts that are installed map their codes themselves.
    if (charset == gdi::kSymbolCharset)
        return QString(QChar(char16_t(code & 0xFF)));
    return QString(Windows1252Char(uchar(code)));
}

}  // namespace

void MetafileDevice::TextOut(QPointF at, const QList<uint> &codes, TextEncoding encoding, const QList<double> &dx,
                             int options, const std::optional<QRectF> &rect)
{
    FlushPendingMask();
    const QTransform logical = LogicalToTarget();
    const QTransform device = logical * base_;
    if (!IsUsableTransform(device))
        return;
    const MetaFont &meta = state_.font;
    const QPointF anchor = (state_.textAlign & gdi::AlignUpdateCp) ? state_.position : at;

    // The background rectangle and the clip are plain logical rectangles.
    if (rect && (options & gdi::TextOpaque)) {
        painter_.setWorldTransform(device);
        painter_.fillRect(rect->normalized(), state_.bkColor);
    }
    painter_.save();
    if (rect && (options & gdi::TextClipped)) {
        painter_.setWorldTransform(device);
        painter_.setClipRect(rect->normalized(), Qt::IntersectClip);
    }

    QFont font(meta.face.isEmpty() ? QStringLiteral("Arial") : meta.face);
    font.setPixelSize(kLayoutPixels);
    font.setWeight(QFont::Weight(std::clamp(meta.weight > 0 ? meta.weight : 400, 1, 1000)));
    font.setItalic(meta.italic);
    font.setUnderline(meta.underline);
    font.setStrikeOut(meta.strikeOut);
    font.setKerning(false);
    font.setHintingPreference(QFont::PreferNoHinting);
    const QFontMetricsF metrics(font);

    // A positive height counts the whole cell, a negative one only the characters.
    double em = std::abs(meta.height) > 0 ? std::abs(meta.height) : 12;
    // With a layout cell 115 high, a height of 20 gives an em of 20 * 100 / 115, about 17.4, while
    // a height of -20 gives 20.
    if (meta.height > 0 && metrics.height() > 0)
        em = meta.height * kLayoutPixels / metrics.height();
    em = std::min(em, 1e7);
    double stretch = 1;
    // The width is a wanted average character width: 5 at an em of 20, with a layout average of
    // 50, gives 5 / 20 * 100 / 50 = 0.5. Zero keeps the font's own proportions.
    if (meta.width > 0 && metrics.averageCharWidth() > 0)
        stretch = (meta.width / em) * kLayoutPixels / metrics.averageCharWidth();
    stretch = std::clamp(stretch, 0.01, 100.0);

    // Text stays upright however the mapping turns the axes; only escapement turns it.
    const QPointF origin = device.map(anchor);
    const QPointF unitX = device.map(anchor + QPointF(1, 0)) - origin;
    const QPointF unitY = device.map(anchor + QPointF(0, 1)) - origin;
    // Only lengths are taken, so a mapping with y pointing up, where unitY is (0, -1), does not
    // flip the glyphs.
    const double lengthX = std::hypot(unitX.x(), unitX.y());
    const double lengthY = std::hypot(unitY.x(), unitY.y());
    const double baseAngle = qRadiansToDegrees(std::atan2(unitX.y(), unitX.x()));
    const double glyphScale = em / kLayoutPixels;
    QTransform glyphs;
    glyphs.translate(origin.x(), origin.y());
    // Qt applies the last call first: scale, rotate, then move. Escapement counts tenths of a
    // degree counter-clockwise and Qt turns clockwise, so 900 becomes -90.
    glyphs.rotate(baseAngle - meta.escapement / 10.0);
    glyphs.scale(lengthX * glyphScale * stretch, lengthY * glyphScale);
    if (!IsUsableTransform(glyphs)) {
        painter_.restore();
        return;
    }

    // Surrogate pairs arrive as two units and advance as one character.
    struct Unit {
        uint code;
        QString text;
        std::optional<double> advance;
    };
    QList<Unit> units;
    for (qsizetype i = 0; i < codes.size(); ++i) {
        Unit unit{codes[i], DecodeCodes(codes, encoding, meta.charset, int(i)), std::nullopt};
        if (i < dx.size())
            unit.advance = dx[i];
        // Advances of 6 and 4 on the two halves become one of 10; the extra step of i keeps the
        // low half from becoming a unit of its own.
        if (encoding == TextEncoding::Utf16 && QChar::isHighSurrogate(codes[i]) && i + 1 < codes.size()
            && QChar::isLowSurrogate(codes[i + 1])) {
            unit.text += QChar(char16_t(codes[i + 1]));
            if (unit.advance && i + 1 < dx.size())
                *unit.advance += dx[i + 1];
            ++i;
        }
        units.append(unit);
    }

    QList<Piece> pieces;
    const bool substituted = IsSubstitutedSymbolFont(meta.face);
    qreal x = 0;
    qreal ascent = metrics.ascent();
    qreal descent = metrics.descent();
    for (const Unit &unit : units) {
        SymbolRun run{unit.text, font.family(), false};
        if (substituted) {
            uint code = unit.code;
            // Symbol codes may sit in the private use area: 0xF0B7 is looked up as 0xB7.
            if (encoding == TextEncoding::Utf16 && code >= 0xF020 && code <= 0xF0FF)
                code -= 0xF000;
            if (code <= 0xFF) {
                const SymbolGlyph glyph = ResolveSymbol(meta.face, uchar(code));
                run = SymbolRun{glyph.text, glyph.family, true};
            }
        }
        const QFont pieceFont = RunFont(font, run);
        const QFontMetricsF pieceMetrics(pieceFont);
        ascent = std::max(ascent, pieceMetrics.ascent());
        descent = std::max(descent, pieceMetrics.descent());
        pieces.append(Piece{run.text, pieceFont, x});
        // Given advances are logical units that the transform will scale, so they are divided
        // first: 10 at a glyph scale of 0.2 and a stretch of 0.5 takes 100 layout pixels.
        x += unit.advance ? *unit.advance / (glyphScale * stretch) : pieceMetrics.horizontalAdvance(run.text);
    }
    const qreal total = x;

    qreal shiftX = 0;
    switch (state_.textAlign & gdi::AlignHorizontalMask) {
    case gdi::AlignRight: shiftX = -total; break;
    case gdi::AlignCenter: shiftX = -total / 2; break;
    default: break;
    }
    // Text is placed by its baseline with y running down, so top alignment puts the baseline one
    // ascent below the anchor and bottom alignment one descent above it.
    qreal baseline = ascent;
    switch (state_.textAlign & gdi::AlignVerticalMask) {
    case gdi::AlignBaseline: baseline = 0; break;
    case gdi::AlignBottom: baseline = -descent; break;
    default: break;
    }

    painter_.setWorldTransform(glyphs);
    if (state_.bkMode == gdi::Opaque && !(rect && (options & gdi::TextOpaque)))
        painter_.fillRect(QRectF(shiftX, baseline - ascent, total, ascent + descent), state_.bkColor);
    painter_.setPen(state_.textColor);
    painter_.setBackgroundMode(Qt::TransparentMode);
    // Qt's glyph cache renders each size and shape of glyph once; for huge or much
    // stretched glyphs it fails, so those are filled as outlines instead.
    const double deviceWidth = lengthX * glyphScale * stretch * kLayoutPixels;
    const double deviceHeight = lengthY * glyphScale * kLayoutPixels;
    // A glyph of 400 by 40 goes out as an outline although both sides are under 512, since 400 is
    // more than 8 * 40.
    const bool outlines = deviceWidth > kLargestCachedGlyph || deviceHeight > kLargestCachedGlyph
                       || deviceWidth > 8 * deviceHeight || deviceHeight > 8 * deviceWidth;
    for (const Piece &piece : pieces) {
        const QPointF at(piece.x + shiftX, baseline);
        if (outlines) {
            QPainterPath outline;
            outline.addText(at, piece.font, piece.text);
            painter_.fillPath(outline, state_.textColor);
        } else {
            painter_.setFont(piece.font);
            painter_.drawText(at, piece.text);
        }
    }
    painter_.restore();

    if (state_.textAlign & gdi::AlignUpdateCp) {
        // Back in logical units: 300 layout pixels at 0.2 and 0.5 move the position by 30. Centred
        // text leaves it where it was.
        const double advance = total * glyphScale * stretch;
        switch (state_.textAlign & gdi::AlignHorizontalMask) {
        case gdi::AlignRight: state_.position.rx() -= advance; break;
        case gdi::AlignCenter: break;
        default: state_.position.rx() += advance; break;
        }
    }
}
