/*
 * Drives the single-line and the multi-line text dialog as a user would, by keys, mouse and
 * clipboard, and checks what they show and hand back. Tests of the modal Exec functions first
 * queue a lambda with WhenModalShows, because the call returns only once the dialog closes; the
 * lambda acts on the open dialog and must end by closing it. The other tests build a dialog
 * directly and read its widgets without a modal loop. The main form and the help window outlive a
 * single dialog, so TearDown resets both.
 */
#include "ModalDriver.h"
#include "StampwellTest.h"

#include "dialogs/DialogButtonStrip.h"
#include "dialogs/TGetLabelText.h"
#include "dialogs/TMultiLineTextEditor.h"
#include "dialogs/TGetLabelText.h"
#include "dialogs/TMultiLineTextEditor.h"
#include "platform/widgets/HelpWindow.h"
#include "platform/widgets/Messages.h"
#include "platform/widgets/WhatsThis.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

class TextDialogsTest : public StampwellTest {
protected:
    // The main form a test sets is a local of its body and already destroyed here, so the pointer
    // is cleared before anything else can follow it.
    void TearDown() override
    {
        SetMainForm(nullptr);
        // The help window is one instance shared by the tests; left open, it would let a later
        // check that help was shown pass by itself.
        if (HelpWindow::Instance()->isVisible())
            HelpWindow::Instance()->close();
        StampwellTest::TearDown();
    }

    static void Type(QWidget *into, const QString &text) { QTest::keyClicks(into, text); }
};

// Cycles through a to z, so Letters(28) ends in "zab". A shorter run is the exact start of a
// longer one, which lets cut text be compared with Letters(254).
QString Letters(int count)
{
    QString text;
    for (int i = 0; i < count; ++i)
        text += QChar('a' + i % 26);
    return text;
}

}  // namespace

TEST_F(TextDialogsTest, LabelTextDialogIsCentredOverTheMainWindow)
{
    QWidget main;
    main.setGeometry(100, 80, 801, 600);
    main.show();
    SetMainForm(&main);
    TGetLabelText dialog(&main);
    EXPECT_EQ(dialog.windowTitle(), "Text");
    EXPECT_EQ(dialog.size(), QSize(356, 133));
    const QRect frame = main.frameGeometry();
    const QSize size = dialog.frameGeometry().size();
    // Without window borders the 356 by 133 dialog lands at 100 + 445 / 2 = 322 and 80 + 467 / 2 =
    // 313; integer division drops the half pixel.
    EXPECT_EQ(dialog.pos(), QPoint(frame.left() + (frame.width() - size.width()) / 2,
                                   frame.top() + (frame.height() - size.height()) / 2));
    EXPECT_EQ(dialog.findChild<QLabel *>("Label1")->text(), "Enter Text");
    EXPECT_GE(dialog.LabelText()->width(), 321);
    EXPECT_TRUE(dialog.Buttons()->OKButton()->isDefault());
    EXPECT_EQ(dialog.Buttons()->height(), DialogButtonStrip::kHeight);
}

TEST_F(TextDialogsTest, TypedTextReplacesTheOldAndEnterConfirms)
{
    QString caption = QStringLiteral("<text>");
    WhenModalShows([](QWidget *dialog) {
        auto *edit = dialog->findChild<QLineEdit *>("LabelText");
        // Nothing is selected here first, so "Hello" alone can come back only if the dialog opens
        // with its old text selected.
        QTest::keyClicks(edit, "Hello");
        QTest::keyClick(edit, Qt::Key_Enter);
    });
    EXPECT_TRUE(ExecLabelTextDialog(caption));
    EXPECT_EQ(caption, "Hello");
}

TEST_F(TextDialogsTest, CancelKeepsTheText)
{
    QString caption = QStringLiteral("Kept");
    WhenModalShows([](QWidget *dialog) {
        QTest::keyClicks(dialog->findChild<QLineEdit *>("LabelText"), "Lost");
        QTest::mouseClick(dialog->findChild<QPushButton *>("Cancelbutton"), Qt::LeftButton);
    });
    EXPECT_FALSE(ExecLabelTextDialog(caption));
    EXPECT_EQ(caption, "Kept");
}

TEST_F(TextDialogsTest, HelpButtonOpensTheHelpWithoutClosingTheDialog)
{
    bool stillOpen = false;
    bool helpShown = false;
    WhenModalShows([&](QWidget *dialog) {
        QTest::mouseClick(dialog->findChild<QPushButton *>("Helpbutton"), Qt::LeftButton);
        // Both flags are read while the dialog is still up; after the Exec call returns it is
        // closed and could no longer tell.
        helpShown = HelpWindow::Instance()->isVisible();
        stillOpen = dialog->isVisible();
        // Help leaves the dialog open, so Escape has to end the modal loop, or the Exec call would
        // not return.
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    QString caption;
    ExecLabelTextDialog(caption);
    EXPECT_TRUE(helpShown);
    EXPECT_TRUE(stillOpen);
}

TEST_F(TextDialogsTest, MemoStopsTypingAtTheLimit)
{
    TMultiLineTextEditor editor;
    editor.show();
    Type(editor.Memo(), Letters(300));
    EXPECT_EQ(editor.Memo()->toPlainText(), Letters(254));
}

TEST_F(TextDialogsTest, MemoCountsLineBreaksTowardsTheLimit)
{
    TMultiLineTextEditor editor;
    editor.show();
    Type(editor.Memo(), Letters(250));
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(editor.Memo(), Qt::Key_Return);
    // 250 letters and three breaks make 253, so just the x still fits.
    Type(editor.Memo(), "xyz");
    EXPECT_EQ(editor.Memo()->toPlainText().size(), 254);
    EXPECT_EQ(editor.Lines(), (QStringList{Letters(250), "", "", "x"}));
    // Deleting makes room again.
    QTest::keyClick(editor.Memo(), Qt::Key_Backspace);
    Type(editor.Memo(), "q");
    EXPECT_EQ(editor.Lines().last(), "q");
}

TEST_F(TextDialogsTest, PastedTextIsCutToTheRoomLeft)
{
    TMultiLineTextEditor editor;
    editor.show();
    Type(editor.Memo(), Letters(50));
    QApplication::clipboard()->setText(QString(300, 'P'));
    QTest::keyClick(editor.Memo(), Qt::Key_V, Qt::ControlModifier);
    // The 50 letters typed leave 254 - 50 = 204 places for the 300 pasted.
    EXPECT_EQ(editor.Memo()->toPlainText(), Letters(50) + QString(204, 'P'));

    // A selection that the paste replaces counts as room.
    QTest::keyClick(editor.Memo(), Qt::Key_Home, Qt::ControlModifier);
    for (int i = 0; i < 10; ++i)
        QTest::keyClick(editor.Memo(), Qt::Key_Right, Qt::ShiftModifier);
    // Ten selected letters free ten places in a full memo: "line one" takes eight, the CR LF pair
    // counts as one break, and a single l fills the last.
    QApplication::clipboard()->setText("line one\r\nline two and more");
    QTest::keyClick(editor.Memo(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(editor.Memo()->toPlainText().size(), 254);
    EXPECT_TRUE(editor.Memo()->toPlainText().startsWith("line one\nl" + Letters(50).mid(10)));
}

TEST_F(TextDialogsTest, EditorKeepsLinesAndEnterStartsANewOne)
{
    QStringList lines{"Mr J. Smith", "1 High Street"};
    StoredFont font;
    bool stayedOpen = false;
    WhenModalShows([&](QWidget *dialog) {
        EXPECT_EQ(dialog->windowTitle(), "Multi-line Text Editor");
        EXPECT_EQ(dialog->size(), QSize(342, 243));
        auto *memo = dialog->findChild<LimitedMemo *>("Memo");
        EXPECT_EQ(memo->font().family(), "Arial");
        // Return has to reach the memo as a line break instead of pressing the default button, and
        // the caret has to start after the last line for "Town" to become the third.
        QTest::keyClick(memo, Qt::Key_Return);
        QTest::keyClicks(memo, "Town");
        stayedOpen = dialog->isVisible();
        QTest::mouseClick(dialog->findChild<QPushButton *>("OKButton"), Qt::LeftButton);
    });
    EXPECT_TRUE(ExecMultiLineTextDialog(lines, font));
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(lines, (QStringList{"Mr J. Smith", "1 High Street", "Town"}));
}

TEST_F(TextDialogsTest, ATrailingLineBreakAddsNoLineAndAnEmptyMemoNone)
{
    TMultiLineTextEditor editor;
    editor.Memo()->setPlainText("one\ntwo\n");
    EXPECT_EQ(editor.Lines(), (QStringList{"one", "two"}));
    editor.Memo()->setPlainText(QString());
    EXPECT_TRUE(editor.Lines().isEmpty());
    // Only a break at the end is dropped; an empty line at the start is a line of its own.
    editor.SetLines({"", "b"});
    EXPECT_EQ(editor.Lines(), (QStringList{"", "b"}));
}

TEST_F(TextDialogsTest, TabLeavesTheMemoInsteadOfTyping)
{
    TMultiLineTextEditor editor;
    editor.show();
    // Keyboard focus goes to widgets of the active window, so the window is activated before the
    // memo asks for focus.
    QApplication::setActiveWindow(&editor);
    editor.Memo()->setFocus();
    QTest::keyClick(editor.Memo(), Qt::Key_Tab);
    EXPECT_TRUE(editor.Memo()->toPlainText().isEmpty());
    EXPECT_NE(editor.focusWidget(), editor.Memo());
}

TEST_F(TextDialogsTest, EveryControlExplainsItselfOnRightClick)
{
    TGetLabelText single;
    TMultiLineTextEditor multi;
    QList<QWidget *> controls{single.LabelText(), multi.Memo()};
    for (DialogButtonStrip *strip : {single.Buttons(), multi.Buttons()})
        controls << strip->OKButton() << strip->Cancelbutton() << strip->Helpbutton() << strip->MouseHelpButton();
    for (QWidget *control : controls)
        EXPECT_FALSE(WhatsThisText(control).isEmpty()) << control->objectName().toStdString();

    single.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&single));
    QString shown;
    // Queued before the right click, so that it still fires if the open menu runs its own event
    // loop and holds up the click until an item is picked.
    QTimer::singleShot(0, [&]() {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        ASSERT_TRUE(menu);
        QAction *item = menu->actions().first();
        EXPECT_EQ(item->text(), "What's this?");
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
    });
    // Through the window, so the window system turns the press into a context menu request.
    const QPoint at = single.LabelText()->mapTo(&single, single.LabelText()->rect().center());
    QTest::mouseClick(single.windowHandle(), Qt::RightButton, {}, at);
    Settle();
    for (QWidget *top : QApplication::topLevelWidgets())
        if (auto *popup = qobject_cast<WhatsThisPopup *>(top); popup && popup->isVisible())
            shown = popup->Text();
    // The help text was found not to be empty above, so this also fails when no popup came up and
    // shown stayed empty.
    EXPECT_EQ(shown, WhatsThisText(single.LabelText()));
}
