/*
 * Checks the short help texts attached to controls, the pointer mode that shows them, and the F1
 * key. AttachWhatsThis ties a text, and optionally a help topic, to a widget; the popup shows the
 * text and the help window shows the topic. Tests that open the help window close it themselves,
 * because it is shared and would still be visible in the next one.
 */
#include "StampwellTest.h"

#include "platform/widgets/Cursors.h"
#include "platform/widgets/HelpWindow.h"
#include "platform/widgets/WhatsThis.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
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
    // Sent to the window and not to the button, so the click takes the way of a real one and help
    // mode can catch it. The button covers 10 to 90 across and 10 to 35 down, so (30, 20) lies on
    // it.
    QTest::mouseClick(dialog.windowHandle(), Qt::LeftButton, {}, QPoint(30, 20));
    Settle();
    EXPECT_EQ(clicks.count(), 0);
    EXPECT_FALSE(InHelpPointerMode());
    EXPECT_EQ(CurrentScreenCursor(), ScreenCursor::Default);
    WhatsThisPopup *popup = dialog.findChild<WhatsThisPopup *>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->Text(), "Click here to accept the changes");
    popup->close();
    // Help mode lasts for one click: the same click now reaches the button.
    QTest::mouseClick(dialog.windowHandle(), Qt::LeftButton, {}, QPoint(30, 20));
    EXPECT_EQ(clicks.count(), 1);
}

TEST_F(WhatsThisTest, LongTextsWrapWithinThreeHundredPixels)
{
    QWidget host;
    host.resize(400, 300);
    host.show();
    // Four times 68 characters make 272, far too many for one line of 300 pixels; the height check
    // below shows that the text wrapped instead of being cut off.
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
    // An unknown topic leads back to the contents.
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
    // The topic belongs to the Help button while the focus is in the edit field, so F1 has to look
    // through the window and not just at the focused control.
    AttachWhatsThis(help, "Click to bring up Help for the program", 1017);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_F1);
    ASSERT_TRUE(HelpWindow::Instance()->isVisible());
    EXPECT_EQ(HelpWindow::Instance()->Source().fileName(), "topic1017.html");
    // Closed before the second part, which opens the window anew from another dialog.
    HelpWindow::Instance()->close();
    Settle();

    // No control here has a topic, so F1 falls back to the contents.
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
