/*
 * Drives a panel through its menu commands, the Delete key and direct calls, then checks object
 * bounds, order, names, selection, change counts and painted pixels. Menu tests go through two
 * helpers: one opens the menu with a right-click and lists what is enabled, the other triggers an
 * item by its caption without opening the menu. Tests that count changes reset the counter after
 * their setup, since placing and selecting objects may report changes of their own. The expected
 * numbers rest on a panel of 400 x 300 pixels.
 */
#include "PanelHarness.h"
#include "TestObject.h"
#include "ModalDriver.h"

#include "platform/widgets/Messages.h"
#include "surface/TGBasePanel.h"
#include "surface/TGHandle.h"

#include <QAction>
#include <QDialog>
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QTest>

namespace {

class PanelCommandsTest : public PanelTest {
protected:
    // Captions are compared exactly. ADD_FAILURE is used because the ASSERT macros need a function
    // that returns void.
    QAction *MenuItem(const QString &caption) const
    {
        for (QAction *item : panel_->PanelMenu()->actions())
            if (item->text() == caption)
                return item;
        ADD_FAILURE() << "no menu item " << caption.toStdString();
        return nullptr;
    }

    // Opens the panel menu as a right-click on empty space does, and closes it again.
    QStringList EnabledItems()
    {
        // This point near the bottom right corner must be free of objects in a test that calls the
        // helper. The click leaves an existing selection alone, which the test of the selection
        // commands relies on.
        Press(QPoint(395, 295), Qt::RightButton);
        QStringList enabled;
        // The states are read while the menu is open, and the result keeps the order of the menu,
        // so callers can compare whole lists.
        for (QAction *item : panel_->PanelMenu()->actions())
            if (!item->isSeparator() && item->isEnabled())
                enabled << item->text();
        panel_->PanelMenu()->close();
        Release(QPoint(395, 295), Qt::RightButton);
        return enabled;
    }

    void Choose(const QString &caption)
    {
        MenuItem(caption)->trigger();
        Settle();
    }
};

}  // namespace

TEST_F(PanelCommandsTest, MenuWithoutSelectionOrClipboardEnablesOnlyTheWholePanelCommands)
{
    EXPECT_EQ(EnabledItems(), (QStringList{"Mark All Selectable", "Mark All Unselectable", "Select All"}));
    AddObject(10, 10, 30, 30);
    // Locking needs at least one object on the panel, while the marking commands and Select All
    // are offered on an empty one.
    EXPECT_EQ(EnabledItems(), (QStringList{"Lock All", "Unlock All", "Mark All Selectable", "Mark All Unselectable",
                                           "Select All"}));
    QFile clipboard(panel_->ClipboardFileName());
    ASSERT_TRUE(clipboard.open(QIODevice::WriteOnly));
    // The file stays empty: its existence alone is enough to enable Paste.
    clipboard.close();
    EXPECT_TRUE(EnabledItems().contains("Paste"));
}

TEST_F(PanelCommandsTest, MenuWithASelectionEnablesTheSelectionCommands)
{
    AddObject(10, 10, 30, 30);
    Click(QPoint(20, 20));
    const QStringList enabled = EnabledItems();
    for (const char *caption : {"Bring To Front", "Send To Back", "Cut", "Copy", "Delete", "Align Left", "Align Right",
                                "Align Tops", "Align Bottoms", "Center Vertically", "Center Horizontally", "Font"})
        EXPECT_TRUE(enabled.contains(caption)) << caption;
    // Holds only if the test starts without a clipboard file, so none may be left over from
    // another test.
    EXPECT_FALSE(enabled.contains("Paste"));
}

TEST_F(PanelCommandsTest, SelectAllSkipsUnselectableObjects)
{
    TestObject *a = AddObject(10, 10, 30, 30);
    TestObject *b = AddObject(60, 10, 30, 30);
    b->SetUnselectable(true);
    Choose("Select All");
    EXPECT_EQ(Selection(), QList<TGGraphicControl *>{a});
    // Marking an object unselectable also drops it from the current selection; otherwise the frame
    // would hold an object that a click can no longer reach.
    Choose("Mark All Unselectable");
    EXPECT_TRUE(Selection().isEmpty());
    Choose("Select All");
    EXPECT_TRUE(Selection().isEmpty());
    EXPECT_FALSE(panel_->Frame()->isVisible());
    Choose("Mark All Selectable");
    Choose("Select All");
    // The command also overrides the flag set on b alone at the start, so both objects are
    // selected, in panel order.
    EXPECT_EQ(Selection(), (QList<TGGraphicControl *>{a, b}));
}

TEST_F(PanelCommandsTest, ClickOnAnUnselectableObjectStartsABand)
{
    TestObject *hidden = AddObject(100, 100, 50, 50);
    TestObject *other = AddObject(200, 100, 50, 50);
    hidden->SetUnselectable(true);
    Click(QPoint(120, 120));
    EXPECT_TRUE(Selection().isEmpty());
    // The band from (120, 120) to (210, 110) starts inside the unselectable object and covers only
    // the first 10 pixels of the other. Touching is enough to select, and the unselectable object
    // is left out although the band touches it too.
    Drag(QPoint(120, 120), QPoint(210, 110));
    EXPECT_EQ(Selection(), QList<TGGraphicControl *>{other});
}

// The steps build on each other. Left takes the smallest left edge, 40, so b then spans 40 to 90;
// Right therefore aligns to 90 and no longer to b's first right edge, 150. Tops and Bottoms do the
// same vertically, with 30 and then 70.
TEST_F(PanelCommandsTest, AlignmentsLineUpTheSelection)
{
    TestObject *a = AddObject(40, 30, 30, 20);
    TestObject *b = AddObject(100, 80, 50, 40);
    Choose("Select All");
    Choose("Align Left");
    EXPECT_EQ(a->Left(), 40);
    EXPECT_EQ(b->Left(), 40);
    Choose("Align Right");
    EXPECT_EQ(a->Left() + a->Width(), 90);
    EXPECT_EQ(b->Left() + b->Width(), 90);
    Choose("Align Tops");
    EXPECT_EQ(a->Top(), 30);
    EXPECT_EQ(b->Top(), 30);
    Choose("Align Bottoms");
    EXPECT_EQ(a->Top() + a->Height(), 70);
    EXPECT_EQ(b->Top() + b->Height(), 70);
    // The frame follows the moved objects.
    EXPECT_EQ(FrameBounds(), QRect(38, 28, 50 + 6, 40 + 6));
}

TEST_F(PanelCommandsTest, AlignLeftOfOneObjectStillReportsAChange)
{
    TestObject *a = AddObject(40, 30, 30, 20);
    Click(QPoint(50, 40));
    changes_ = 0;
    Choose("Align Left");
    EXPECT_EQ(a->Left(), 40);
    // The object is already at its own left edge, yet the command counts as one change.
    EXPECT_EQ(changes_, 1);
}

TEST_F(PanelCommandsTest, CentringUsesIntegerHalves)
{
    TestObject *a = AddObject(10, 10, 31, 21);
    Click(QPoint(20, 20));
    Choose("Center Horizontally");
    Choose("Center Vertically");
    // Panel and object are halved separately, which gives 200 - 15 = 185 and 150 - 10 = 140.
    // Halving the difference instead would give 184 and 139.
    EXPECT_EQ(a->Left(), 400 / 2 - 31 / 2);
    EXPECT_EQ(a->Top(), 300 / 2 - 21 / 2);
}

TEST_F(PanelCommandsTest, LockAllAndUnlockAll)
{
    TestObject *a = AddObject(10, 10, 30, 30);
    TestObject *b = AddObject(60, 10, 30, 30);
    changes_ = 0;
    Choose("Lock All");
    EXPECT_TRUE(a->Locked() && b->Locked());
    // Locking reports one change for each object, not one for the command.
    EXPECT_EQ(changes_, 2);
    Choose("Unlock All");
    EXPECT_FALSE(a->Locked() || b->Locked());
}

TEST_F(PanelCommandsTest, SendToBackReordersAndLeavesNothingSelected)
{
    TestObject *a = AddObject(10, 10, 30, 30);
    TestObject *b = AddObject(20, 20, 30, 30);
    // The objects overlap, but a ends before 40, so this point hits b whatever the stacking order
    // is. The second click below depends on that, because b then lies beneath a.
    Click(QPoint(45, 45));
    ASSERT_EQ(Selection(), QList<TGGraphicControl *>{b});
    Choose("Send To Back");
    // The list runs from back to front, so the object sent back comes first.
    EXPECT_EQ(panel_->Objects(), (QList<TGGraphicControl *>{b, a}));
    EXPECT_TRUE(Selection().isEmpty());
    Click(QPoint(45, 45));
    Choose("Bring To Front");
    EXPECT_EQ(panel_->Objects(), (QList<TGGraphicControl *>{a, b}));
    EXPECT_EQ(Selection(), QList<TGGraphicControl *>{b});
}

TEST_F(PanelCommandsTest, DeleteKeyDeletesTheSelectionButCtrlDeleteDoesNot)
{
    AddObject(10, 10, 30, 30);
    TestObject *b = AddObject(60, 10, 30, 30);
    Click(QPoint(70, 20));
    Key(Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(panel_->Objects().size(), 2);
    changes_ = 0;
    Key(Qt::Key_Delete);
    EXPECT_EQ(panel_->Objects().size(), 1);
    // The pointer is only compared, never followed, as the object has been removed from the panel.
    EXPECT_FALSE(panel_->Objects().contains(b));
    EXPECT_EQ(changes_, 1);
    // Deleting must not write the clipboard file.
    EXPECT_FALSE(QFile::exists(panel_->ClipboardFileName()));
}

// The two limits differ. With a width of 400, a left edge of 385 is past the clamping limit of 380
// but not past the purging limit of 390, so the object survives the purge and is then pulled back
// to 380. The other object's top of 295 is past 290 and is purged.
TEST_F(PanelCommandsTest, ClearClampAndPurgeWorkOnTheObjectsOnly)
{
    TestObject *nearRight = AddObject(385, 10, 30, 30);  // Left > Width - 20, not > Width - 10
    TestObject *low = AddObject(10, 295, 30, 30);         // Top > Height - 10
    panel_->PurgeObjects();
    Settle();
    EXPECT_EQ(panel_->Objects(), QList<TGGraphicControl *>{nearRight});
    panel_->ClampObjects();
    EXPECT_EQ(nearRight->Left(), 380);
    panel_->PurgeObjects();
    EXPECT_EQ(panel_->Objects().size(), 1);
    panel_->ClearObjects();
    EXPECT_TRUE(panel_->Objects().isEmpty());
    // Clearing removes the objects but must keep the frame, which is not in the object list.
    EXPECT_NE(panel_->Frame(), nullptr);
    (void)low;
}

TEST_F(PanelCommandsTest, PlacedObjectsGetUniqueNamesAndAMinimumSize)
{
    auto *first = new TestObject;
    panel_->PlaceDroppedObject(first, {30, 30, 30, 30});
    EXPECT_EQ(first->objectName(), "Special1");
    // The four numbers passed in are edges, not sizes, so this rectangle is empty and the minimum
    // of 10 x 15 applies.
    EXPECT_EQ(first->geometry(), QRect(30, 30, 10, 15));
    auto *second = new TestObject;
    // Name and parent are set by hand here, without placing the object. The next placed object
    // must still skip number 2, so names are compared without regard to case.
    second->setObjectName("spECIAL2");
    second->setParent(panel_);
    auto *third = new TestObject;
    panel_->PlaceDroppedObject(third, {50, 60, 150, 100});
    EXPECT_EQ(third->objectName(), "Special3");
    EXPECT_EQ(third->geometry(), QRect(50, 60, 100, 40));
}

TEST_F(PanelCommandsTest, ZoomingScalesEverythingAndNeverReportsAChange)
{
    TestObject *a = AddObject(100, 50, 41, 25);
    changes_ = 0;
    panel_->SetZoomFactor(0.6f);
    Settle();
    EXPECT_EQ(panel_->size(), QSize(240, 180));
    // The width is rounded to the nearest pixel; truncation would give 24.
    EXPECT_EQ(a->geometry(), QRect(60, 30, 25, 15));  // 24.6 and 15.0
    // Setting the same factor again must not scale a second time, or the panel would not return to
    // its full size below.
    panel_->SetZoomFactor(0.6f);
    panel_->SetZoomFactor(1.0f);
    Settle();
    EXPECT_EQ(changes_, 0);
    EXPECT_EQ(panel_->size(), QSize(400, 300));
}

TEST_F(PanelCommandsTest, CreationModeHandsTheDraggedRectangleToTheTool)
{
    struct Dropping : TGBasePanel {
        using TGBasePanel::TGBasePanel;
        // Records the rectangle in place of the inherited handling. The event is still counted
        // twice below, so it does not depend on the base version of this method.
        void DropObject(const GdiRect &rect) override { dropped.append(rect); }
        QList<GdiRect> dropped;
    };
    auto *panel = new Dropping(window_);
    panel->setGeometry(10, 10, 400, 300);
    panel->show();
    panel->raise();
    int events = 0;
    panel->DroppedObjectEvent = [&](GdiRect &) { ++events; };
    panel->SetPointing(false);
    // The fixture's own panel lies in the same window and is hidden so that the mouse events reach
    // the new one.
    panel_->hide();
    const auto at = [&](int x, int y) { return panel->mapTo(window_, QPoint(x, y)); };
    QWindow *window = window_->windowHandle();
    QTest::mousePress(window, Qt::LeftButton, {}, at(120, 90));
    QTest::mouseMove(window, at(60, 40));
    QTest::mouseRelease(window, Qt::LeftButton, {}, at(60, 40));
    QTest::mouseClick(window, Qt::LeftButton, {}, at(200, 200));
    ASSERT_EQ(panel->dropped.size(), 2);
    // The drag ran up and to the left, but the tool gets the edges in ascending order.
    EXPECT_EQ(panel->dropped[0], (GdiRect{60, 40, 120, 90}));
    // A click without movement still drops, with an empty rectangle.
    EXPECT_EQ(panel->dropped[1], (GdiRect{200, 200, 200, 200}));
    EXPECT_EQ(events, 2);
}

TEST_F(PanelCommandsTest, DragFramesDrawnTwiceLeaveThePanelAsItWas)
{
    AddObject(50, 50, 80, 60);
    panel_->SetShowGrid(true);
    Settle();
    const QImage before = panel_->grab().toImage();
    panel_->DrawDragFrame({20, 20, 200, 150});
    Settle();
    const QImage during = panel_->grab().toImage();
    EXPECT_NE(during, before);
    // The band inverts what lies beneath, objects included.
    EXPECT_NE(during.pixel(20, 20), before.pixel(20, 20));
    // Inverting the same pixels twice restores them, so erasing a band means drawing it again with
    // the same rectangle.
    panel_->DrawDragFrame({20, 20, 200, 150});
    Settle();
    EXPECT_EQ(panel_->grab().toImage(), before);
}

TEST_F(PanelCommandsTest, GridDotsAreGreenAtTwoModuloTheStep)
{
    panel_->SetShowGrid(true);
    panel_->SetGridSize(TGridSize::gs8x8);
    Settle();
    QImage eight = panel_->grab().toImage();
    // A dot needs both coordinates at 2 modulo the step: 10 and 18 qualify for 8, while 6 and 11
    // leave 6 and 3. With a step of 4, 6 qualifies and 17 leaves 1.
    EXPECT_EQ(eight.pixelColor(10, 18), QColor(0, 128, 0));
    EXPECT_EQ(eight.pixelColor(6, 18), QColor(Qt::white));
    EXPECT_EQ(eight.pixelColor(11, 18), QColor(Qt::white));
    panel_->SetGridSize(TGridSize::gs4x4);
    Settle();
    QImage four = panel_->grab().toImage();
    EXPECT_EQ(four.pixelColor(6, 18), QColor(0, 128, 0));
    EXPECT_EQ(four.pixelColor(6, 17), QColor(Qt::white));
    panel_->SetShowGrid(false);
    Settle();
    EXPECT_EQ(panel_->grab().toImage().pixelColor(6, 18), QColor(Qt::white));
}

TEST_F(PanelCommandsTest, OutlineFollowsTheShape)
{
    panel_->SetDrawOutline(true);
    panel_->SetShape(TLabelShapeType::lsRectangle);
    Settle();
    QImage rectangle = panel_->grab().toImage();
    EXPECT_EQ(rectangle.pixelColor(0, 0), QColor(Qt::black));
    EXPECT_EQ(rectangle.pixelColor(1, 1), QColor(Qt::white));
    panel_->SetShape(TLabelShapeType::lsEllipse);
    Settle();
    QImage ellipse = panel_->grab().toImage();
    EXPECT_EQ(ellipse.pixelColor(0, 0), QColor(Qt::white));
    int dark = 0;
    // The curve touches the top row around its middle. Counting dark pixels avoids depending on
    // the exact ones that the drawing picks.
    for (int x = 0; x < 400; ++x)
        dark += qGray(ellipse.pixel(x, 0)) < 128;
    EXPECT_GT(dark, 5);
}

namespace {

// Records the fonts it is given, so the test can tell which objects the command reached.
class FontTaker : public TestObject {
public:
    void SetObjectFont(const StoredFont &font) override { taken.append(font); }
    QList<StoredFont> taken;
};

}  // namespace

TEST_F(PanelCommandsTest, FontCommandHandsTheChosenFontToTheSelectedObjects)
{
    auto *chosen = new FontTaker;
    auto *other = new FontTaker;
    chosen->ObjectLoaded();
    other->ObjectLoaded();
    panel_->PlaceDroppedObject(chosen, {10, 10, 50, 50});
    panel_->PlaceDroppedObject(other, {100, 10, 150, 50});
    Settle();
    Click(QPoint(20, 20));
    const StoredFont before = panel_->PanelFont();
    // Must be set up before the command runs, because a modal dialog blocks until it is closed.
    // Accepting it unchanged is enough, as the test checks who gets the font and not which one.
    WhenModalShows([](QWidget *dialog) { static_cast<QDialog *>(dialog)->accept(); });
    Choose("Font");
    ASSERT_EQ(chosen->taken.size(), 1);
    EXPECT_TRUE(other->taken.isEmpty());
    EXPECT_EQ(panel_->PanelFont(), before);
}
