#pragma once

#include "platform/gdi/StoredFont.h"

#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;
class DialogButtonStrip;
class SymbolGrid;

// Picks one character (codes 32 to 255) of a symbol font, and the font itself, from a
// grid of the font's glyphs.
class TGetSymbol : public QDialog {
    Q_OBJECT
public:
    static constexpr int kHelpTopic = 40005;
    static constexpr int kFirstCode = 32;
    static constexpr int kItemCount = 224;
    static constexpr int kItemHeight = 30;

    explicit TGetSymbol(QWidget *parent = nullptr);

    QPushButton *Fontbutton() const { return fontbutton_; }
    // Item i shows the character of code 32 + i.
    QListWidget *SymbolList() const;
    DialogButtonStrip *Buttons() const { return buttons_; }

    // The font handed back on OK: name, size, style and colour.
    const StoredFont &SelectedChar() const { return selectedChar_; }
    void SetSelectedChar(const StoredFont &font) { selectedChar_ = font; }
    // The grid's font; its size stays the grid's own whatever font is chosen.
    const StoredFont &SymbolListFont() const { return listFont_; }
    void SetSymbolListFace(const QString &name, int style);

    // Columns by the grid font's size in points.
    void SetSymbolListcolumns();
    // "Wingdings, 20pt " and the style word "Italic " or "Bold ".
    void UpdateFontbutton();
    void FontbuttonClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormActivate();
    void ApplyListFont();

    StoredFont selectedChar_;
    StoredFont listFont_;
    QLabel *label1_;
    QPushButton *fontbutton_;
    SymbolGrid *symbolList_;
    DialogButtonStrip *buttons_;
};

// Runs the picker on font and index (the character code less 32, -1 for none); true on OK.
bool ExecSymbolPicker(StoredFont &font, int &index);
