#pragma once

#include "objects/TGBaseLabel.h"

// One character of a symbol font. Its size always follows its glyph: a resize by the
// selection frame snaps back, and the font size chosen in the symbol picker grows or
// shrinks it.
class TGSymbolLabel : public TGBaseLabel {
    Q_OBJECT
public:
    explicit TGSymbolLabel(QWidget *parent = nullptr);

    // Opens the symbol picker; on OK the font and character are taken and the object refits.
    void ChooseSymbol();

    // The symbol's font is chosen in the picker only.
    void SetObjectFont(const StoredFont &font) override;
    // Fits the object to its glyph.
    void ObjectLoaded() override;

protected:
    // The text menu without the commands a symbol has no use for, then "Symbol Selector".
    void BuildObjectMenu(QMenu &menu) override;
    void BoundsChanged() override;
    void Paint(QPainter &painter) override;

private:
    void FitToGlyph();

    bool fitting_ = false;
};

// The character code (32..255) a symbol's caption shows, or -1 when it shows none.
int SymbolCode(const QString &caption);
// The one-character caption for a code, in the code page documents keep text in.
QString SymbolCaption(int code);
