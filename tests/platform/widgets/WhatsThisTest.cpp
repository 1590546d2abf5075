/*
 * Checks the "What's this?" texts, the help pointer, the F1 key and the help window they lead to.
 * AttachWhatsThis gives a control a text and, if wanted, a topic number; ShowWhatsThis or a click
 * with the help pointer shows the text in a popup, and the popup's link or F1 goes on to the
 * topic. Many clicks and keys are sent to the window handle instead of a widget, so that Qt's own
 * delivery, and whatever steps in on the way, takes part. The help window is shared, so tests that
 * open it close it again.
 */
#include "StampwellTest.h"

#include "platform/widgets/Cursors.h"
#include "platform/widgets/HelpWindow.h"
#include "platform/widgets/WhatsThis.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {

class WhatsThisTest : public StampwellTest {};

}  // namespace

TEST_F(WhatsThisTest, HelpPointerShowsTheNextClickedControlsTextInsteadOfActing)
{
    QDialog dialog;
    auto *button = new QPushButton("OK", &dialog);
    button->setGeometry(10, 10, 80, 25);
    AttachWhatsThis(button, "Click here to accept the changes");
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QSignalSpy clicks(button, &QPushButton::clicked);
    EnterHelpPointerMode();
    EXPECT_EQ(CurrentScreenCursor(), ScreenCursor::WhatsThis);
    // The point lies on the button, which covers x 10 to 89 and y 10 to 34. Without the help
    // pointer this click would press it, as the second one below does.
    QTest::mouseClick(dialog.windowHandle(), Qt::LeftButton, {}, QPoint(30, 20));
    Settle();
    EXPECT_EQ(clicks.count(), 0);
    EXPECT_FALSE(InHelpPointerMode());
    EXPECT_EQ(CurrentScreenCursor(), ScreenCursor::Default);
    WhatsThisPopup *popup = dialog.findChild<WhatsThisPopup *>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->Text(), "Click here to accept the changes");
    // With the popup gone and the pointer mode over, the same click must reach the button again;
    // this shows that only one click was taken.
    popup->close();
    QTest::mouseClick(dialog.windowHandle(), Qt::LeftButton, {}, QPoint(30, 20));
    EXPECT_EQ(clicks.count(), 1);
}

TEST_F(WhatsThisTest, LongTextsWrapWithinThreeHundredPixels)
{
    QWidget host;
    host.resize(400, 300);
    host.show();
    // Four copies make 272 characters, far too many for one line of 300 pixels. The height check
    // below then shows that the text was wrapped, not cut off.
    AttachWhatsThis(&host, QString("Click here to toggle showing the current printer unprintable areas. ").repeated(4));
    WhatsThisPopup *popup = ShowWhatsThis(&host);
    Settle();
    EXPECT_LE(popup->width(), 300);
    EXPECT_GT(popup->height(), 60);
    popup->close();
}

TEST_F(WhatsThisTest, HelpOpensTheContentsPage)
{
    ShowHelpContents();
    HelpWindow *help = HelpWindow::Instance();
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(help->PageTitle(), "Stampwell Help");
    // A topic number without a page leads to the contents page, not to an empty window.
    ShowHelpContext(123456);
    EXPECT_EQ(help->PageTitle(), "Stampwell Help");
    help->close();
}

// F1 answers with the topic of the window it is pressed in, wherever the focus is there.
TEST_F(WhatsThisTest, F1OpensTheTopicOfTheWindowItIsPressedIn)
{
    InstallHelpKey();
    QDialog dialog;
    auto *edit = new QLineEdit(&dialog);
    auto *help = new QPushButton("Help", &dialog);
    help->move(0, 40);
    // The topic hangs on the Help button while the focus is in the edit, so F1 has to find it
    // through the window and not through the focused control.
    AttachWhatsThis(help, "Click to bring up Help for the program", 1017);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_F1);
    ASSERT_TRUE(HelpWindow::Instance()->isVisible());
    EXPECT_EQ(HelpWindow::Instance()->Source().fileName(), "topic1017.html");
    HelpWindow::Instance()->close();
    Settle();

    // A window in which no control has a topic. The help window last showed topic1017.html, so
    // index.html can only come from this second F1.
    QDialog plain;
    auto *other = new QLineEdit(&plain);
    plain.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&plain));
    other->setFocus();
    QTest::keyClick(other, Qt::Key_F1);
    EXPECT_EQ(HelpWindow::Instance()->Source().fileName(), "index.html");
    HelpWindow::Instance()->close();
    Settle();
}

namespace {

// A dialog with one control that has a "What's this?" text, its popup showing.
class OpenPopupTest : public StampwellTest {
protected:
    void SetUp() override
    {
        StampwellTest::SetUp();
        InstallHelpKey();
        dialog_.resize(300, 200);
        button_ = new QPushButton("OK", &dialog_);
        button_->setGeometry(10, 10, 80, 25);
        edit_ = new QLineEdit(&dialog_);
        edit_->setGeometry(10, 60, 120, 25);
        AttachWhatsThis(button_, "Click here to accept the changes", 1017);
        dialog_.show();
        // Waits for the window to be active, not just exposed, because the tests send it keys and
        // one depends on it losing activation.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog_));
        edit_->setFocus();
        popup_ = ShowWhatsThis(button_);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(popup_.data()));
        Settle();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so each test can rely on a
        // popup that is showing.
        ASSERT_TRUE(PopupShowing());
    }

    void TearDown() override
    {
        // A test may end with the help window open, as the one for the link and F1 does.
        if (HelpWindow::Instance()->isVisible())
            HelpWindow::Instance()->close();
        Settle();
        StampwellTest::TearDown();
    }

    // The popup counts as closed whether it was hidden or deleted; the QPointer turns null in the
    // second case, so the test never touches a dead object.
    bool PopupShowing() const { return popup_ && popup_->isVisible(); }
    static bool HelpShowing() { return HelpWindow::Instance()->isVisible(); }

    QDialog dialog_;
    QPushButton *button_ = nullptr;
    QLineEdit *edit_ = nullptr;
    QPointer<WhatsThisPopup> popup_;
};

}  // namespace

// A click elsewhere in the window closes the popup and does nothing else: the button under it
// is not pressed.
TEST_F(OpenPopupTest, AClickElsewhereClosesItAndDoesNothingElse)
{
    QSignalSpy clicks(button_, &QPushButton::clicked);
    // The point is on the button, so a click that was passed on would show up in the spy. The
    // second click proves that the place is right and that the button works once the popup is
    // gone.
    QTest::mouseClick(dialog_.windowHandle(), Qt::LeftButton, {}, QPoint(30, 20));
    Settle();
    EXPECT_FALSE(PopupShowing());
    EXPECT_EQ(clicks.count(), 0);
    EXPECT_FALSE(HelpShowing());
    QTest::mouseClick(dialog_.windowHandle(), Qt::LeftButton, {}, QPoint(30, 20));
    EXPECT_EQ(clicks.count(), 1);
}

TEST_F(OpenPopupTest, EscClosesItAndLeavesTheDialogOpen)
{
    // Escape normally closes a QDialog, and it is sent to the dialog's window here, so the popup
    // has to use it up first.
    QTest::keyClick(dialog_.windowHandle(), Qt::Key_Escape);
    Settle();
    EXPECT_FALSE(PopupShowing());
    EXPECT_TRUE(dialog_.isVisible());
}

// Its text is no button: a click on it only closes it. Its link and F1 open its topic.
TEST_F(OpenPopupTest, OnlyTheLinkAndF1OpenTheHelp)
{
    QLabel *text = nullptr;
    for (QLabel *label : popup_->findChildren<QLabel *>())
        if (label != popup_->MoreLink())
            text = label;
    ASSERT_NE(text, nullptr);
    QTest::mouseClick(popup_->windowHandle(), Qt::LeftButton, {}, text->geometry().center());
    Settle();
    EXPECT_FALSE(PopupShowing());
    EXPECT_FALSE(HelpShowing());

    popup_ = ShowWhatsThis(button_);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(popup_.data()));
    QLabel *link = popup_->MoreLink();
    // Aims 20 pixels in from the label's left edge rather than at its centre, so the click does
    // not depend on how far the text reaches across.
    const QPoint onLink(link->x() + 20, link->geometry().center().y());
    QTest::mouseClick(popup_->windowHandle(), Qt::LeftButton, {}, onLink);
    Settle();
    EXPECT_FALSE(PopupShowing());
    ASSERT_TRUE(HelpShowing());
    EXPECT_EQ(HelpWindow::Instance()->Source().fileName(), "topic1017.html");
    HelpWindow::Instance()->close();
    Settle();

    // The help window may have taken the activation, and the dialog needs it back before a popup
    // is shown again and F1 is sent.
    dialog_.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog_));
    popup_ = ShowWhatsThis(button_);
    Settle();
    QTest::keyClick(dialog_.windowHandle(), Qt::Key_F1);
    Settle();
    EXPECT_FALSE(PopupShowing());
    EXPECT_TRUE(HelpShowing());
}

TEST_F(OpenPopupTest, ADialogOpeningClosesIt)
{
    QDialog next(&dialog_);
    // Uses show and not exec, which would block here until the dialog was closed.
    next.show();
    Settle();
    EXPECT_FALSE(PopupShowing());
}

TEST_F(OpenPopupTest, ItsWindowLosingTheFocusClosesIt)
{
    QWidget other;
    other.show();
    other.activateWindow();
    // The popup's window must really have lost the activation before the check, and window systems
    // may hand it over with a delay.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    Settle();
    EXPECT_FALSE(PopupShowing());
}
