/*
 * Exercises the dialog that picks one character of a symbol font from a grid, checking its layout,
 * its glyphs, the font button and what it hands back. Two fonts run side by side: the chosen
 * symbol's own, 24 points in most tests, and the grid's, whose size stays fixed while its face and
 * style change. Layout tests show a picker directly, while tests of the result call
 * ExecSymbolPicker, which blocks. For that call, and for the nested font dialog, the answer must
 * be registered before the dialog opens.
 */
#include "ModalDriver.h"
#include "StampwellTest.h"

#include "dialogs/DialogButtonStrip.h"
#include "dialogs/TGetSymbol.h"
#include "dialogs/TGetSymbol.h"
#include "platform/widgets/HelpWindow.h"
#include "platform/widgets/Messages.h"
#include "platform/gdi/SymbolFonts.h"
#include "platform/widgets/WhatsThis.h"

#include <QFontDialog>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QTest>

namespace {

class SymbolPickerTest : public StampwellTest {
protected:
    void TearDown() override
    {
        if (HelpWindow::Instance()->isVisible())
            HelpWindow::Instance()->close();
        StampwellTest::TearDown();
    }

    // A picker on screen, as ChooseSymbol fills it for a new symbol.
    std::unique_ptr<TGetSymbol> ShownPicker(int style = 0)
    {
        // The style parameter goes into both the symbol's font and the grid, which are set
        // separately below.
        auto picker = std::make_unique<TGetSymbol>();
        StoredFont font;
        font.name = QStringLiteral("WingDings");
        font.SetPointSize(24);
        font.style = style;
        picker->SetSelectedChar(font);
        // Passes a face and a style but no size. The grid keeps its height of 27 pixels, which is
        // 20.25 points at 96 dots per inch and explains the "20pt" in the captions although the
        // symbol has 24.
        picker->SetSymbolListFace(font.name, font.style);
        // Row 59 is code 32 + 59 = 91, the character "[".
        picker->SymbolList()->setCurrentRow(59);
        picker->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(picker.get()));
        return picker;
    }

    // The rectangle is in viewport coordinates and moves with scrolling, so it has to be read
    // again after each scroll.
    static QRect ItemRect(const TGetSymbol &picker, int row)
    {
        return picker.SymbolList()->visualItemRect(picker.SymbolList()->item(row));
    }

    // The next font dialog picks the face's bold, italic or plain style and confirms, or
    // is cancelled.
    static void AnswerFontDialog(bool confirm, bool bold = false, bool italic = false)
    {
        // Captures by value, because this function has returned long before the dialog appears and
        // references to its parameters would dangle.
        WhenModalShows([=](QWidget *dialog) {
            auto *faces = dialog->findChild<QFontDialog *>("Faces");
            // Starts from the family and size alone, so that the weight and slant set below are
            // the whole style and nothing carries over from the font shown before.
            QFont chosen(faces->currentFont().family());
            chosen.setPointSize(faces->currentFont().pointSize());
            chosen.setBold(bold);
            chosen.setItalic(italic);
            faces->setCurrentFont(chosen);
            const QString caption = confirm ? QStringLiteral("OK") : QStringLiteral("Cancel");
            // Captions may hold an "&" for the shortcut key, so it is removed from a copy before
            // comparing. Hidden buttons are passed over, as a click on one would not answer the
            // dialog.
            for (QPushButton *button : dialog->findChildren<QPushButton *>())
                if (button->isVisible() && button->text().remove('&') == caption) {
                    QTest::mouseClick(button, Qt::LeftButton);
                    // Leaves at once, since the click ends the dialog and its buttons may not
                    // outlive it. Getting past the loop means that no button matched.
                    return;
                }
            ADD_FAILURE() << "no " << caption.toStdString() << " button";
        });
    }
};

// Finds the smallest rectangle around the dark pixels, those with a gray value under 100 of 255,
// so faint smoothed edges don't count. Dark pixels at (3, 4) and (7, 6) give a box 5 wide and 3
// high. Without any ink the result is empty. The area must lie inside the image.
QRect InkBox(const QImage &image, QRect within)
{
    QRect box;
    for (int y = within.top(); y <= within.bottom(); ++y)
        for (int x = within.left(); x <= within.right(); ++x)
            if (qGray(image.pixel(x, y)) < 100)
                box |= QRect(x, y, 1, 1);
    return box;
}

// The style is a set of StoredFont flags, and the caption is the full button text, trailing blank
// included.
struct StyleCase {
    const char *name;
    int style;
    const char *caption;
};

class FontButtonCaptionTest : public SymbolPickerTest, public ::testing::WithParamInterface<StyleCase> {};

}  // namespace

TEST_F(SymbolPickerTest, ShowsEveryCodeFrom32To255InItsOrder)
{
    auto picker = ShownPicker();
    EXPECT_EQ(picker->windowTitle(), "Symbol Selector");
    EXPECT_EQ(picker->size(), QSize(474, 327));
    QListWidget *list = picker->SymbolList();
    // Codes 32 to 255 make 255 - 32 + 1 = 224 rows, and row r stands for code 32 + r.
    ASSERT_EQ(list->count(), 224);
    EXPECT_EQ(list->item(0)->text(), " ");
    EXPECT_EQ(list->item(59)->text(), "[");
    // Row 96 is code 128. The euro sign expected there means that codes are read as in
    // Windows-1252 and not as plain Latin-1. The last row, 223, is code 255.
    EXPECT_EQ(list->item(0x80 - 32)->text(), QString(QChar(0x20AC)));
    EXPECT_EQ(list->item(223)->text(), QString(QChar(0xFF)));
    EXPECT_EQ(picker->SymbolListFont().height, -27);
    EXPECT_EQ(picker->Fontbutton()->width(), 217);
    EXPECT_TRUE(picker->Buttons()->OKButton()->isDefault());
}

TEST_F(SymbolPickerTest, TheGridRunsDownEachColumnAndShowsTenColumnsAtItsSize)
{
    auto picker = ShownPicker();
    QListWidget *list = picker->SymbolList();
    // The picker opens with row 59 current, which may have scrolled the grid, so it goes back to
    // the start before positions are measured.
    list->scrollToItem(list->item(0));
    const int columnWidth = list->viewport()->width() / 10;
    EXPECT_EQ(ItemRect(*picker, 0).height(), 30);
    EXPECT_EQ(ItemRect(*picker, 1).top(), ItemRect(*picker, 0).bottom() + 1);
    // Item 0 is already counted. The loop walks on until an item has another left edge, which is
    // the first one of the second column.
    int rows = 1;
    while (ItemRect(*picker, rows).left() == ItemRect(*picker, 0).left())
        ++rows;
    // Whole division: a cell only partly fitting at the bottom doesn't count as a row.
    EXPECT_EQ(rows, list->viewport()->height() / 30);
    EXPECT_EQ(ItemRect(*picker, rows).left() - ItemRect(*picker, 0).left(), columnWidth);
    QSet<int> visibleColumns;
    // Only items lying wholly inside the viewport count, and the set keeps each left edge once, so
    // its size is the number of full columns on view.
    for (int row = 0; row < list->count(); ++row)
        if (list->viewport()->rect().contains(ItemRect(*picker, row)))
            visibleColumns.insert(ItemRect(*picker, row).left());
    EXPECT_EQ(visibleColumns.size(), 10);
}

TEST_F(SymbolPickerTest, TheGridShowsTheGlyphsTheSymbolWillShow)
{
    auto picker = ShownPicker();
    QListWidget *list = picker->SymbolList();
    // A selected cell would be painted in highlight colours, and its background could be taken for
    // ink.
    list->clearSelection();
    list->scrollToItem(list->item(59));
    const QImage shown = list->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect ink = InkBox(shown, ItemRect(*picker, 59));

    // The yin yang of the face the mapping names, at the grid's 27 pixels.
    const SymbolGlyph glyph = ResolveSymbol("Wingdings", '[');
    QFont face(glyph.family);
    face.setPixelSize(27);
    // Without this, Qt could quietly borrow a missing glyph from another font, and the reference
    // would no longer show the face under test.
    face.setStyleStrategy(QFont::NoFontMerging);
    QImage reference(60, 60, QImage::Format_RGB32);
    reference.fill(Qt::white);
    {
        // The inner block ends the painter before the image is read. The baseline at y = 40 leaves
        // 40 pixels above and 20 below, room enough for a 27-pixel glyph.
        QPainter painter(&reference);
        painter.setFont(face);
        painter.setPen(Qt::black);
        painter.drawText(QPoint(10, 40), glyph.text);
    }
    const QRect expected = InkBox(reference, reference.rect());
    // If neither image had any ink, two empty boxes would agree and the test would prove nothing.
    ASSERT_FALSE(expected.isEmpty());
    // Only the sizes are compared, as the glyph sits elsewhere in each image. One pixel of slack
    // allows for rounding and smoothing.
    EXPECT_NEAR(ink.width(), expected.width(), 1);
    EXPECT_NEAR(ink.height(), expected.height(), 1);
    // In the middle of its cell.
    EXPECT_NEAR(ink.center().x(), ItemRect(*picker, 59).center().x(), 3);
}

TEST_F(SymbolPickerTest, OpensInTheMiddleOfTheScreen)
{
    auto picker = ShownPicker();
    // The available area leaves out task bars and docks, so the centre can differ from that of the
    // full screen.
    const QRect screen = picker->screen()->availableGeometry();
    // Within the window frame, which the window system adds once the picker is shown.
    EXPECT_NEAR(picker->frameGeometry().center().x(), screen.center().x(), 3);
    EXPECT_NEAR(picker->frameGeometry().center().y(), screen.center().y(), 3);
}

TEST_P(FontButtonCaptionTest, NamesTheListsFontItsSizeAndOneStyleWord)
{
    auto picker = ShownPicker(GetParam().style);
    EXPECT_EQ(picker->Fontbutton()->text(), GetParam().caption);
}

// Italic wins when both styles are set, and underlining isn't named at all. The size is the grid's
// 20 points and not the symbol's 24.
INSTANTIATE_TEST_SUITE_P(
    Styles, FontButtonCaptionTest,
    ::testing::Values(StyleCase{"Plain", 0, "WingDings, 20pt "},
                      StyleCase{"Bold", StoredFont::fsBold, "WingDings, 20pt Bold "},
                      StyleCase{"Italic", StoredFont::fsItalic, "WingDings, 20pt Italic "},
                      StyleCase{"BoldItalic", StoredFont::fsBold | StoredFont::fsItalic, "WingDings, 20pt Italic "},
                      StyleCase{"Underlined", StoredFont::fsUnderline, "WingDings, 20pt "}),
    [](const ::testing::TestParamInfo<StyleCase> &info) { return std::string(info.param.name); });

TEST_F(SymbolPickerTest, ABoldItalicFontFromTheDialogShowsItalicAndStyleTheGrid)
{
    auto picker = ShownPicker();
    // Comes before the click, which doesn't return until the font dialog is closed. The chosen
    // style reaches both the symbol and the grid, but the 24 points reach the symbol alone.
    AnswerFontDialog(true, true, true);
    QTest::mouseClick(picker->Fontbutton(), Qt::LeftButton);
    EXPECT_EQ(picker->Fontbutton()->text(), "WingDings, 20pt Italic ");
    EXPECT_TRUE(picker->SelectedChar().Has(StoredFont::fsBold));
    EXPECT_TRUE(picker->SelectedChar().Has(StoredFont::fsItalic));
    EXPECT_EQ(picker->SelectedChar().PointSize(), 24);
    EXPECT_EQ(picker->SymbolListFont().style, StoredFont::fsBold | StoredFont::fsItalic);
    EXPECT_EQ(picker->SymbolListFont().height, -27);
}

TEST_F(SymbolPickerTest, CancelInTheFontDialogChangesNothingButRefreshesTheButton)
{
    auto picker = ShownPicker();
    const StoredFont before = picker->SelectedChar();
    // Changes the grid's face but not the symbol's. The caption "Webdings" after the cancel
    // therefore shows that the button is refreshed from the grid's font.
    picker->SetSymbolListFace(QStringLiteral("Webdings"), 0);
    // Picks bold before cancelling, so a style that slipped through would make SelectedChar()
    // differ from the copy.
    AnswerFontDialog(false, true);
    QTest::mouseClick(picker->Fontbutton(), Qt::LeftButton);
    EXPECT_EQ(picker->SelectedChar(), before);
    EXPECT_EQ(picker->Fontbutton()->text(), "Webdings, 20pt ");
}

TEST_F(SymbolPickerTest, ArrowKeysWalkTheGridAndEnterTakesTheSymbol)
{
    StoredFont font;
    font.name = QStringLiteral("WingDings");
    font.SetPointSize(24);
    int index = 59;
    int rows = 0;
    WhenModalShows([&](QWidget *dialog) {
        auto *picker = static_cast<TGetSymbol *>(dialog);
        QListWidget *list = picker->SymbolList();
        // The rows per column are measured here because the grid exists only while the dialog is
        // up.
        while (ItemRect(*picker, rows).left() == ItemRect(*picker, 0).left())
            ++rows;
        QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Right);
        QTest::keyClick(list, Qt::Key_Return);
    });
    ASSERT_TRUE(ExecSymbolPicker(font, index));
    // Down moves from 59 to 60, and Right jumps one whole column. With 8 rows to a column, that
    // would be 68.
    EXPECT_EQ(index, 60 + rows);
    EXPECT_EQ(font.name, "WingDings");
}

TEST_F(SymbolPickerTest, DoubleClickingASymbolTakesIt)
{
    StoredFont font;
    int index = 59;
    WhenModalShows([](QWidget *dialog) {
        auto *picker = static_cast<TGetSymbol *>(dialog);
        // Nothing is scrolled here, so row 62 has to be in view already when the dialog opens at
        // row 59.
        const QPoint at = ItemRect(*picker, 62).center();
        QTest::mouseClick(picker->SymbolList()->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(picker->SymbolList()->viewport(), Qt::LeftButton, {}, at);
    });
    ASSERT_TRUE(ExecSymbolPicker(font, index));
    EXPECT_EQ(index, 62);
}

TEST_F(SymbolPickerTest, EscapeLeavesFontAndIndexAlone)
{
    StoredFont font;
    font.name = QStringLiteral("Symbol");
    const StoredFont before = font;
    int index = 10;
    WhenModalShows([](QWidget *dialog) {
        auto *picker = static_cast<TGetSymbol *>(dialog);
        // Moves the selection off row 10 first, so the unchanged index proves that Escape discards
        // the move.
        QTest::keyClick(picker->SymbolList(), Qt::Key_Down);
        QTest::keyClick(picker->SymbolList(), Qt::Key_Escape);
    });
    EXPECT_FALSE(ExecSymbolPicker(font, index));
    EXPECT_EQ(font, before);
    EXPECT_EQ(index, 10);
}

TEST_F(SymbolPickerTest, HelpOpensWithoutClosingThePicker)
{
    auto picker = ShownPicker();
    QTest::mouseClick(picker->Buttons()->Helpbutton(), Qt::LeftButton);
    EXPECT_TRUE(HelpWindow::Instance()->isVisible());
    EXPECT_TRUE(picker->isVisible());
}

TEST_F(SymbolPickerTest, EveryControlExplainsItself)
{
    auto picker = ShownPicker();
    // Kept by hand, so a new control has to be added here to be covered. The object name in the
    // message tells which one has no help text.
    const QList<QWidget *> controls{picker->Fontbutton(), picker->SymbolList(), picker->Buttons()->OKButton(),
                                    picker->Buttons()->Cancelbutton(), picker->Buttons()->Helpbutton(),
                                    picker->Buttons()->MouseHelpButton()};
    for (QWidget *control : controls)
        EXPECT_FALSE(WhatsThisText(control).isEmpty()) << control->objectName().toStdString();
}
