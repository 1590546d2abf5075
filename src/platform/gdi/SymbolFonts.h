#pragma once

#include <QFont>
#include <QList>
#include <QPointF>
#include <QSizeF>
#include <QString>

class QPainter;

// Documents name Windows picture fonts ("WingDings", "Wingdings 2", "Wingdings 3",
// "Webdings", "Symbol") that Linux does not have. When such a font is not installed, each
// of its character codes is drawn as its Unicode equivalent in an installed font that has
// it. The document keeps the original font name and code.

struct SymbolGlyph {
    QString text;    // what to draw; empty when the code has no equivalent
    QString family;  // the installed font to draw it with
    bool substituted = false;  // false: the named font draws the code itself
};

// A known symbol font that no installed font answers to by name.
bool IsSubstitutedSymbolFont(const QString &fontName);

// One character code (32..255) of the named font. A font that needs no substitution gives
// the code's own character and the font's own name.
SymbolGlyph ResolveSymbol(const QString &fontName, uchar code);

// A string in the named font, cut into runs that each draw in one installed font. Text
// read from documents may hold either the code page's characters or the raw codes.
struct SymbolRun {
    QString text;
    QString family;
    bool substituted = false;
};
QList<SymbolRun> ResolveSymbolText(const QString &fontName, const QString &text);

// `font` with the run's family; a substituted run gets no fallback, so that a symbol never
// turns into a colour emoji from some other font.
QFont RunFont(const QFont &font, const SymbolRun &run);

// Text placed as GDI places it: `topLeft` is the top-left corner of the text cell before
// turning, and the text turns counter-clockwise about it by `escapementDegrees`. The
// family of `font` is the document's font name; substituted symbol fonts are resolved.
void DrawFontText(QPainter &painter, QPointF topLeft, const QString &text, const QFont &font,
                  double escapementDegrees = 0);
// The unturned cell of that text: advance width by the tallest run's height.
QSizeF FontTextSize(const QString &text, const QFont &font);
