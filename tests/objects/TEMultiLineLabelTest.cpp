/*
 * Exercises the text object that holds several lines: its menu, its editor dialog, word wrapping
 * and zoom. AddLines builds an object from given lines, fits it and clears changes_. Wrapping
 * tests then set the width again and turn wrapping on, because the number of wrapped lines depends
 * on the width in force. Dialog tests register their answers with WhenModalShows before opening
 * the dialog, and compare Items, the stored lines, or WrappedLines, the lines as laid out.
 */
#include "ModalDriver.h"
#include "ObjectMenuDriver.h"
#include "PanelHarness.h"

#include "objects/TEMultiLineLabel.h"
#include "surface/TGBasePanel.h"

#include <QFontDialog>
#include <QPlainTextEdit>
#include <QTest>

namespace {

class MultiLineObjectTest : public PanelTest {
protected:
    // The lines are set after the object is on the panel, and FitToLines runs after them, so
    // `width` is the width at the drop and not a promise about the final one. Tests that need an
    // exact width call SetWidth afterwards.
    TEMultiLineLabel *AddLines(const QStringList &lines, int width = 190)
    {
        auto *label = new TEMultiLineLabel;
        label->ObjectLoaded();
        panel_->PlaceDroppedObject(label, {20, 20, 20 + width, 20 + 33});
        label->SetItems(lines);
        label->FitToLines();
        Settle();
        changes_ = 0;
        return label;
    }
};

}  // namespace

TEST_F(MultiLineObjectTest, MenuAddsFontAlignmentTextAndWordWrap)
{
    TEMultiLineLabel *label = AddLines({"One"});
    const QStringList common{"Bring To Front", "Send To Back", "Cut", "Copy", "Delete", "Clone", "-", "Locked",
                             "Unselectable", "-", "Center Vertically", "Center Horizontally"};
    const QStringList own{"-", "Font", "Alignment", "-", "Text", "Word Wrap"};
    EXPECT_EQ(MenuCaptions(ShownObjectMenu(label)), common + own);
    EXPECT_EQ(MenuCaptions(Item(label->ObjectMenu(), "Alignment")->menu()), (QStringList{"Left", "Center", "Right"}));
}

TEST_F(MultiLineObjectTest, AlignmentFromTheMenuIsTickedAndReported)
{
    TEMultiLineLabel *label = AddLines({"One"});
    ChooseFromMenu(label, {"Alignment", "Right"});
    EXPECT_EQ(label->Alignment(), TAlignment::taRightJustify);
    EXPECT_GT(changes_, 0);
    // The menu is opened again because the tick is to be read as it stands at opening.
    label->PopupObjectMenu(label->mapToGlobal(QPoint(2, 2)));
    EXPECT_EQ(Ticked(Item(label->ObjectMenu(), "Alignment")->menu()), QStringList{"Right"});
    label->ObjectMenu()->close();
}

TEST_F(MultiLineObjectTest, WordWrapFromTheMenuWrapsTicksAndReports)
{
    TEMultiLineLabel *label = AddLines({"A line far too long to fit into the narrow object here"}, 120);
    label->SetWidth(120);
    // Cleared after the resize, so that what is counted below comes from the Word Wrap command.
    changes_ = 0;
    ChooseFromMenu(label, {"Word Wrap"});
    EXPECT_TRUE(label->WordWrap());
    EXPECT_TRUE(Item(label->ObjectMenu(), "Word Wrap")->isChecked());
    EXPECT_GT(label->WrappedLines().size(), 1);
    EXPECT_GT(changes_, 0);
    // The same command chosen again must undo itself, in the object as well as in the tick.
    ChooseFromMenu(label, {"Word Wrap"});
    EXPECT_FALSE(label->WordWrap());
    EXPECT_FALSE(Item(label->ObjectMenu(), "Word Wrap")->isChecked());
}

TEST_F(MultiLineObjectTest, TextCommandShowsTheLinesInTheObjectsFontAndKeepsTheSize)
{
    TEMultiLineLabel *label = AddLines({"First", "Second"});
    StoredFont bold = label->Font();
    bold.style = StoredFont::fsBold;
    bold.SetPointSize(14);
    label->SetFont(bold);
    const QRect before = label->geometry();
    // Setting the font above is preparation; the count starts with the edit.
    changes_ = 0;
    QString caption;
    QString shown;
    QFont memoFont;
    WhenModalShows([&](QWidget *dialog) {
        caption = dialog->windowTitle();
        auto *memo = dialog->findChild<QPlainTextEdit *>("Memo");
        shown = memo->toPlainText();
        memoFont = memo->font();
        // Ctrl+End puts the caret after the last line, so the new line is added at the end. Return
        // starts a line here, unlike in the single-line dialog where it accepts, so the test has
        // to click Ok.
        QTest::keyClick(memo, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClick(memo, Qt::Key_Return);
        QTest::keyClicks(memo, "Third");
        QTest::mouseClick(Button(dialog, "Ok"), Qt::LeftButton);
    });
    ChooseFromMenu(label, {"Text"});
    EXPECT_EQ(caption, "Multi-line Text Editor");
    EXPECT_EQ(shown, "First\nSecond");
    EXPECT_TRUE(memoFont.bold());
    // 14 points at 96 pixels per inch are 14 x 96 / 72 = 18.67, rounded to 19 pixels.
    EXPECT_EQ(memoFont.pixelSize(), 19);
    EXPECT_EQ(label->Items(), (QStringList{"First", "Second", "Third"}));
    // One more line does not make the object grow; its size stays as the user left it.
    EXPECT_EQ(label->geometry(), before);
    EXPECT_GT(changes_, 0);
}

TEST_F(MultiLineObjectTest, EscapeInTheEditorChangesNothing)
{
    TEMultiLineLabel *label = AddLines({"Kept"});
    WhenModalShows([](QWidget *dialog) {
        auto *memo = dialog->findChild<QPlainTextEdit *>("Memo");
        QTest::keyClicks(memo, "Lost");
        // The key is sent to the memo and must still cancel the dialog instead of being swallowed
        // by the editor.
        QTest::keyClick(memo, Qt::Key_Escape);
    });
    label->EditLines();
    EXPECT_EQ(label->Items(), QStringList{"Kept"});
    EXPECT_EQ(changes_, 0);
}

TEST_F(MultiLineObjectTest, EditedLinesAreReWrapped)
{
    TEMultiLineLabel *label = AddLines({"Short"}, 100);
    label->SetWidth(100);
    label->SetWordWrap(true);
    WhenModalShows([](QWidget *dialog) {
        auto *memo = dialog->findChild<QPlainTextEdit *>("Memo");
        QTest::keyClicks(memo, " and now a good deal longer");
        QTest::mouseClick(Button(dialog, "Ok"), Qt::LeftButton);
    });
    label->EditLines();
    // Joined with nothing in between, the pieces must give back the full text, so wrapping has to
    // keep the spaces at which it breaks.
    EXPECT_EQ(label->WrappedLines().join(QString()), "Short and now a good deal longer");
    EXPECT_GT(label->WrappedLines().size(), 1);
}

TEST_F(MultiLineObjectTest, FontCommandReWrapsAWrappedObject)
{
    TEMultiLineLabel *label = AddLines({"Seven words that fit on one line"}, 230);
    label->SetWidth(230);
    label->SetWordWrap(true);
    // Has to be one line at the old font size, or the later count above 1 would prove nothing
    // about the font.
    ASSERT_EQ(label->WrappedLines().size(), 1);
    WhenModalShows([](QWidget *dialog) {
        auto *faces = dialog->findChild<QFontDialog *>();
        QFont larger(faces->currentFont().family());
        larger.setPointSize(20);
        faces->setCurrentFont(larger);
        QTest::mouseClick(Button(dialog, "OK"), Qt::LeftButton);
    });
    ChooseFromMenu(label, {"Font"});
    EXPECT_EQ(label->Font().PointSize(), 20);
    EXPECT_GT(label->WrappedLines().size(), 1);
    EXPECT_GT(changes_, 0);
}

TEST_F(MultiLineObjectTest, ZoomingTheWrappedObjectKeepsItsLines)
{
    TEMultiLineLabel *label = AddLines({"Eleven Church Street, Upper Town"}, 150);
    label->SetWidth(150);
    label->SetWordWrap(true);
    const QStringList atFull = label->WrappedLines();
    panel_->SetZoomFactor(0.6f);
    // At 0.6 only the number of lines is compared; back at 1.0 the breaks themselves must match
    // the ones taken before zooming.
    EXPECT_EQ(label->WrappedLines().size(), atFull.size());
    panel_->SetZoomFactor(1.0f);
    EXPECT_EQ(label->WrappedLines(), atFull);
}
