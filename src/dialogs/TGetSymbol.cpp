/*
 * Shows the characters of a font as a grid of glyphs and returns the picked one with its font. Two
 * fonts are kept apart: selectedChar_ is what the caller gets back, listFont_ is what the grid
 * draws with, and a newly chosen font passes to the grid without its size. SymbolGrid lays out the
 * cells, GlyphDelegate paints them, and ApplyListFont() must follow a change of listFont_ so that
 * both see it. ExecSymbolPicker() presets font and symbol before the dialog runs and reads them
 * back after OK.
 */
#include "dialogs/TGetSymbol.h"

#include "dialogs/DialogButtonStrip.h"
#include "platform/widgets/DialogWindow.h"
#include "objects/TGSymbolLabel.h"
#include "platform/widgets/FontDialog.h"
#include "platform/gdi/GdiText.h"
#include "platform/widgets/Messages.h"
#include "platform/widgets/WhatsThis.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

// The glyphs run down each column and on into the next; a fixed number of columns share
// the visible width.
class SymbolGrid : public QListWidget {
public:
    // Each column wraps at the bottom of the viewport, so the grid overflows only to the right and
    // needs no vertical scroll bar.
    explicit SymbolGrid(QWidget *parent) : QListWidget(parent)
    {
        setFlow(QListView::TopToBottom);
        setWrapping(true);
        setResizeMode(QListView::Adjust);
        setUniformItemSizes(true);
        setSelectionMode(QAbstractItemView::SingleSelection);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }

    void SetColumns(int columns)
    {
        // At least one column, because UpdateGrid() divides by this number.
        columns_ = std::max(1, columns);
        UpdateGrid();
    }

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        QListWidget::resizeEvent(event);
        UpdateGrid();
    }

private:
    void UpdateGrid()
    {
        // A viewport 465 pixels wide with 10 columns gives cells of 46 by 30 pixels, the 5 left
        // over staying free. The comparison avoids laying out the items again when the size is the
        // same.
        const QSize grid(std::max(1, viewport()->width() / columns_), TGetSymbol::kItemHeight);
        if (gridSize() != grid)
            setGridSize(grid);
    }

    int columns_ = 1;
};

namespace {

// Draws each item as its glyph in the grid's font, through the same text output the
// symbol object uses, so that a symbol font this system lacks shows its mapped pictures.
class GlyphDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void SetFont(const StoredFont &font) { font_ = font; }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyleOptionViewItem panel = option;
        initStyleOption(&panel, index);
        // The style is to paint only the cell's background and selection state; with the text left
        // in, it would draw the character a second time under the glyph.
        panel.text.clear();
        const QWidget *view = option.widget;
        QStyle *style = view ? view->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &panel, painter, view);

        const QFont font = font_.ToQFont();
        const QString glyph = index.data(Qt::DisplayRole).toString();
        const QRect cell = option.rect;
        const QPoint origin(cell.left() + (cell.width() - TextWidth(font, glyph)) / 2,
                            cell.top() + (cell.height() - MeasureFont(font).Height()) / 2);
        const bool selected = option.state & QStyle::State_Selected;
        const TColor ink = selected ? FromQColor(option.palette.color(QPalette::HighlightedText)) : font_.color;
        DrawTextAt(*painter, font, ink, origin, 0, glyph, cell);
    }

private:
    StoredFont font_;
};

}  // namespace

TGetSymbol::TGetSymbol(QWidget *parent) : QDialog(parent, kDialogWindowFlags)
{
    UseArialFont(*this);

    listFont_.name = QStringLiteral("Wingdings");
    listFont_.height = -27;
    listFont_.color = clBlack;
    selectedChar_ = listFont_;

    auto *topPanel = new QFrame(this);
    topPanel->setObjectName(QStringLiteral("TopPanel"));
    topPanel->setFrameShape(QFrame::Panel);
    topPanel->setFixedHeight(37);
    auto *top = new QHBoxLayout(topPanel);
    top->setContentsMargins(10, 0, 10, 0);
    label1_ = new QLabel(tr("&Font"), topPanel);
    label1_->setObjectName(QStringLiteral("Label1"));
    fontbutton_ = new QPushButton(topPanel);
    fontbutton_->setObjectName(QStringLiteral("Fontbutton"));
    fontbutton_->setFixedWidth(217);
    fontbutton_->setAutoDefault(false);
    label1_->setBuddy(fontbutton_);
    AttachWhatsThis(fontbutton_, tr("Shows the font the symbols are drawn in. Click here to choose another font, "
                                    "its size, style and colour."),
                    kHelpTopic);
    connect(fontbutton_, &QPushButton::clicked, this, &TGetSymbol::FontbuttonClick);
    top->addWidget(label1_);
    top->addWidget(fontbutton_);
    top->addStretch();

    symbolList_ = new SymbolGrid(this);
    symbolList_->setAccessibleName(tr("Symbols"));
    symbolList_->setObjectName(QStringLiteral("SymbolList"));
    // The list does not take ownership of a delegate, so the list is also passed as its parent.
    // ApplyListFont() casts the delegate back without a check, so it must stay a GlyphDelegate.
    symbolList_->setItemDelegate(new GlyphDelegate(symbolList_));
    // Row i must stay code 32 + i, up to row 223 for code 255, since ExecSymbolPicker() works in
    // rows; the list must therefore not be sorted.
    for (int i = 0; i < kItemCount; ++i) {
        auto *item = new QListWidgetItem(SymbolCaption(kFirstCode + i), symbolList_);
        item->setSizeHint(QSize(1, kItemHeight));
    }
    AttachWhatsThis(symbolList_, tr("Click the symbol you want, then click Ok."), kHelpTopic);
    connect(symbolList_, &QListWidget::itemDoubleClicked, this, &QDialog::accept);

    buttons_ = new DialogButtonStrip(this, kHelpTopic);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(topPanel);
    layout->addWidget(symbolList_, 1);
    layout->addWidget(buttons_);
    setFixedSize(474, 327);
    ApplyListFont();

    // Over the main window first, as every dialog; the picker then opens in the middle of
    // the screen.
    PlaceDialogWindow(*this, tr("Symbol Selector"));
    if (const QScreen *screen = this->screen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}

QListWidget *TGetSymbol::SymbolList() const
{
    // Defined here and not in the header, where SymbolGrid is only declared and cannot be
    // converted to its base class.
    return symbolList_;
}

void TGetSymbol::SetSymbolListFace(const QString &name, int style)
{
    listFont_.name = name;
    listFont_.style = style;
    ApplyListFont();
}

// The delegate paints with its own copy of the font and does not ask for a repaint when it
// changes, hence the separate SetFont() and update().
void TGetSymbol::ApplyListFont()
{
    symbolList_->setFont(listFont_.ToQFont());
    static_cast<GlyphDelegate *>(symbolList_->itemDelegate())->SetFont(listFont_);
    symbolList_->viewport()->update();
}

void TGetSymbol::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    FormActivate();
}

void TGetSymbol::FormActivate()
{
    SetSymbolListcolumns();
    UpdateFontbutton();
    // Comes after the columns are set, as the cell's position depends on them.
    if (QListWidgetItem *item = symbolList_->currentItem())
        symbolList_->scrollToItem(item);
    symbolList_->setFocus();
}

// Larger glyphs get fewer columns: 20 points give 10, 21 give 8, and a size outside 6 to 72 gives
// one. The size is that of listFont_, not of the font chosen for the caller.
void TGetSymbol::SetSymbolListcolumns()
{
    const int points = listFont_.PointSize();
    int columns = 1;
    if (points >= 6 && points <= 10)
        columns = 14;
    else if (points >= 11 && points <= 20)
        columns = 10;
    else if (points >= 21 && points <= 30)
        columns = 8;
    else if (points >= 31 && points <= 40)
        columns = 6;
    else if (points >= 41 && points <= 50)
        columns = 4;
    else if (points >= 51 && points <= 60)
        columns = 3;
    else if (points >= 61 && points <= 72)
        columns = 2;
    symbolList_->SetColumns(columns);
}

void TGetSymbol::UpdateFontbutton()
{
    QString style;
    if (listFont_.Has(StoredFont::fsItalic))
        style = tr("Italic ");
    else if (listFont_.Has(StoredFont::fsBold))
        style = tr("Bold ");
    fontbutton_->setText(QStringLiteral("%1, %2pt %3").arg(listFont_.name).arg(listFont_.PointSize()).arg(style));
}

// Works on a copy, so cancelling the font dialog changes neither font. selectedChar_ takes the
// whole font, listFont_ only name, colour and style: after choosing 48 points the caller gets 48
// while the grid keeps its own size.
void TGetSymbol::FontbuttonClick()
{
    StoredFont font = selectedChar_;
    if (ExecFontDialog(font, this)) {
        selectedChar_ = font;
        listFont_.name = font.name;
        listFont_.color = font.color;
        listFont_.style = font.style;
        ApplyListFont();
    }
    UpdateFontbutton();
}

bool ExecSymbolPicker(StoredFont &font, int &index)
{
    TGetSymbol dialog(MainForm());
    dialog.SetSelectedChar(font);
    dialog.SetSymbolListFace(font.name, font.style);
    // An index outside 0 to 223, such as -1, presets no symbol.
    if (index >= 0 && index < TGetSymbol::kItemCount)
        dialog.SymbolList()->setCurrentRow(index);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    font = dialog.SelectedChar();
    const QList<QListWidgetItem *> selected = dialog.SymbolList()->selectedItems();
    // Row 33 stands for code 65. OK without a selected symbol still returns true and the font,
    // with index -1.
    index = selected.isEmpty() ? -1 : dialog.SymbolList()->row(selected.first());
    return true;
}
