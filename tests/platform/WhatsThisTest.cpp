/*
 * Sends real clicks to shown widgets to check that a help text attached to a control appears in a
 * popup, and that the help window falls back to its contents page. The pointer mode belongs to no
 * single widget: it is entered by a free function, takes the next click and then ends by itself.
 */
#include "StampwellTest.h"

#include "platform/Cursors.h"
#include "platform/HelpWindow.h"
#include "platform/WhatsThis.h"

#include <QApplication>
#include <QDialog>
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
    // The click goes to the native window, so Qt picks the target itself; (30, 20) lies inside the
    // button's box of 80 by 25 at (10, 10).
    QTest::mouseClick(dialog.windowHandle(), Qt::LeftButton, {}, QPoint(30, 20));
    Settle();
    EXPECT_EQ(clicks.count(), 0);
    EXPECT_FALSE(InHelpPointerMode());
    EXPECT_EQ(CurrentScreenCursor(), ScreenCursor::Default);
    WhatsThisPopup *popup = dialog.findChild<WhatsThisPopup *>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->Text(), "Click here to accept the changes");
    popup->close();
    // The same click now reaches the button, which shows that the zero count before came from the
    // help mode and not from a missed position.
    QTest::mouseClick(dialog.windowHandle(), Qt::LeftButton, {}, QPoint(30, 20));
    EXPECT_EQ(clicks.count(), 1);
}

TEST_F(WhatsThisTest, LongTextsWrapWithinThreeHundredPixels)
{
    QWidget host;
    host.resize(400, 300);
    host.show();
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
    ShowHelpContext(123456);
    EXPECT_EQ(help->PageTitle(), "Stampwell Help");
    help->close();
}
