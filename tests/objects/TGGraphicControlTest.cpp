/*
 * Checks what an object on a panel does apart from its own drawing: zooming, change reports, the
 * object menu and selection. The object keeps its bounds at 100 % and derives the shown geometry
 * from them, and the first tests follow both through zooms and moves without a panel. The others
 * work on a panel and count reports in changes_, which they set to 0 after the set-up so that only
 * the step under test counts. Menu commands are found by caption and triggered as actions; after
 * deletions, Settle must run before the object list is read.
 */
#include "ObjectMenuDriver.h"
#include "PanelHarness.h"
#include "TestObject.h"

#include "surface/TGBasePanel.h"
#include "surface/TGHandle.h"

#include <QAction>
#include <QMenu>

namespace {

class ObjectBaseTest : public PanelTest {
protected:
    QAction *ObjectMenuItem(TGGraphicControl *object, const QString &caption)
    {
        for (QAction *item : ShownObjectMenu(object)->actions())
            if (item->text() == caption)
                return item;
        // ASSERT macros need a void function, so a caption that is not found is recorded as a
        // failure here before null is returned.
        ADD_FAILURE() << "no item " << caption.toStdString();
        return nullptr;
    }
};

struct ZoomCase {
    QRect start;
    float zoom;
    QRect expected;
};

class ObjectZoomTest : public ::testing::TestWithParam<ZoomCase> {};

}  // namespace

TEST_P(ObjectZoomTest, BoundsScaleWithHalvesToEven)
{
    TestObject object;
    // The bounds are given before the zoom, so they count as the 100 % values that the zoom
    // scales.
    object.SetBounds(GetParam().start.x(), GetParam().start.y(), GetParam().start.width(), GetParam().start.height());
    object.SetObjectZoom(GetParam().zoom);
    EXPECT_EQ(object.geometry(), GetParam().expected);
    EXPECT_EQ(object.ObjectZoom(), GetParam().zoom);
}

// Position and size are rounded separately. In the second case x 5 and width 9 become 2 and 4,
// whereas rounding the right edge, 14 to 7, would have given a width of 5.
INSTANTIATE_TEST_SUITE_P(Cases, ObjectZoomTest,
                         ::testing::Values(ZoomCase{{10, 20, 30, 40}, 0.5f, {5, 10, 15, 20}},
                                           ZoomCase{{5, 7, 9, 11}, 0.5f, {2, 4, 4, 6}},  // 2.5 3.5 4.5 5.5
                                           ZoomCase{{100, 50, 41, 25}, 0.6f, {60, 30, 25, 15}},
                                           ZoomCase{{3, 3, 3, 3}, 1.5f, {4, 4, 4, 4}}));

// Each zoom scales the stored bounds afresh, so no run of zooms walks them away: 101 x 13
// shown at 61 x 8 is 101 x 13 again at 100 %, not the 102 x 13 that 61 / 0.6 would give.
TEST(ObjectStoredBoundsTest, NoRunOfZoomsChangesTheStoredBounds)
{
    TestObject object;
    object.SetBounds(24, 23, 101, 13);
    for (float zoom : {0.6f, 1.4f, 0.5f, 0.7f, 0.6f, 1.3f, 1.0f, 0.9f}) {
        object.SetObjectZoom(zoom);
        EXPECT_EQ(object.StoredBounds(), QRect(24, 23, 101, 13)) << zoom;
    }
    EXPECT_EQ(object.geometry(), QRect(22, 21, 91, 12));  // 21.6 20.7 90.9 11.7
    object.SetObjectZoom(1.0f);
    EXPECT_EQ(object.geometry(), QRect(24, 23, 101, 13));
}

// A move at 60 % takes only the position back from the zoom: the width shown, 61, would
// be 102 at 100 %, and the object keeps its 101.
TEST(ObjectStoredBoundsTest, AChangeAtAZoomStoresOnlyTheSidesItMoved)
{
    TestObject object;
    object.SetBounds(24, 24, 101, 13);
    object.SetObjectZoom(0.6f);
    ASSERT_EQ(object.geometry(), QRect(14, 14, 61, 8));
    object.SetLeft(30);
    // Only the left side differs from what was shown, so only it is converted: 30 / 0.6 = 50. The
    // top stays 24, although the shown 14 would convert back to 23.
    EXPECT_EQ(object.StoredBounds(), QRect(50, 24, 101, 13));
    object.SetBounds(30, 14, 70, 8);
    EXPECT_EQ(object.StoredBounds(), QRect(50, 24, 117, 13));  // 116.67
    object.SetObjectZoom(1.0f);
    EXPECT_EQ(object.geometry(), QRect(50, 24, 117, 13));
}

// Pasted and cloned objects come in at the panel's zoom: what they store is taken back
// from it once.
TEST(ObjectStoredBoundsTest, BoundsGivenAtAZoomAreStoredFromIt)
{
    TestObject object;
    object.SetBounds(15, 30, 60, 9);
    // Unlike SetObjectZoom, this leaves the shown bounds alone and recalculates the stored ones:
    // 15 / 0.6 = 25 and 60 / 0.6 = 100.
    object.AssignObjectZoom(0.6f);
    EXPECT_EQ(object.geometry(), QRect(15, 30, 60, 9));
    EXPECT_EQ(object.StoredBounds(), QRect(25, 50, 100, 15));
    object.SetObjectZoom(1.0f);
    EXPECT_EQ(object.geometry(), QRect(25, 50, 100, 15));
}

TEST_F(ObjectBaseTest, FirstBoundsChangeIsSilentLaterOnesReport)
{
    auto *object = new TestObject(panel_);
    object->show();
    changes_ = 0;
    object->SetBounds(10, 10, 40, 40);
    EXPECT_EQ(changes_, 0);
    object->SetLeft(20);
    EXPECT_EQ(changes_, 1);
    // Setting the value already held is not a change and reports nothing; the same goes for the
    // zoom below.
    object->SetLeft(20);
    EXPECT_EQ(changes_, 1);
    object->SetObjectZoom(object->ObjectZoom());
    EXPECT_EQ(changes_, 1);
}

TEST_F(ObjectBaseTest, NothingIsReportedWhilePrintingOrOffThePanel)
{
    TestObject *object = AddObject(10, 10, 40, 40);
    changes_ = 0;
    panel_->SetPrinting(true);
    // A zoom there and back leaves the object as it was, and neither step may be reported while
    // the printing flag is set.
    object->SetObjectZoom(0.5f);
    object->SetObjectZoom(1.0f);
    panel_->SetPrinting(false);
    EXPECT_EQ(changes_, 0);
    TestObject loose;
    loose.ObjectLoaded();
    loose.SetBounds(1, 1, 10, 10);
    // The first bounds change is silent even on a panel, so a second one is needed to show that a
    // loose object stays quiet.
    loose.SetBounds(2, 2, 10, 10);
    loose.NotifyChanged();
    EXPECT_EQ(changes_, 0);
}

TEST_F(ObjectBaseTest, ObjectMenuHasTheCommonItemsInOrder)
{
    TestObject *object = AddObject(10, 10, 40, 40);
    QStringList captions;
    // Separators are listed as "-" so that the grouping is checked along with the order.
    for (QAction *item : ShownObjectMenu(object)->actions())
        captions << (item->isSeparator() ? QStringLiteral("-") : item->text());
    EXPECT_EQ(captions, (QStringList{"Bring To Front", "Send To Back", "Cut", "Copy", "Delete", "Clone", "-", "Locked",
                                     "Unselectable", "-", "Center Vertically", "Center Horizontally"}));
}

TEST_F(ObjectBaseTest, LockedItemTicksWithTheFlag)
{
    TestObject *object = AddObject(10, 10, 40, 40);
    QAction *locked = ObjectMenuItem(object, "Locked");
    EXPECT_FALSE(locked->isChecked());
    locked->trigger();
    EXPECT_TRUE(object->Locked());
    EXPECT_TRUE(locked->isChecked());
    // The action fetched earlier is still in use: its tick must follow the setter as well as its
    // own trigger.
    object->SetLocked(false);
    EXPECT_FALSE(locked->isChecked());
}

TEST_F(ObjectBaseTest, TheMenuFirstOpenedTicksLockedAsReadFromADocument)
{
    TestObject *object = AddObject(10, 10, 40, 40);
    object->SetLoading(true);
    // The lock is set quietly and before the menu is first shown, so the tick has to come from the
    // object's state and not from a notice sent by the setter.
    object->SetLocked(true);
    object->SetLoading(false);
    EXPECT_TRUE(ObjectMenuItem(object, "Locked")->isChecked());
}

TEST_F(ObjectBaseTest, UnselectableLeavesTheSelectionAtOnce)
{
    TestObject *object = AddObject(10, 10, 40, 40);
    Click(QPoint(20, 20));
    ASSERT_EQ(Selection().size(), 1);
    changes_ = 0;
    ObjectMenuItem(object, "Unselectable")->trigger();
    EXPECT_TRUE(object->Unselectable());
    EXPECT_TRUE(Selection().isEmpty());
    // Setting the flag and leaving the selection together count as one change.
    EXPECT_EQ(changes_, 1);
}

TEST_F(ObjectBaseTest, LoadingFlagKeepsTheSettersQuiet)
{
    TestObject *object = AddObject(10, 10, 40, 40);
    Click(QPoint(20, 20));
    changes_ = 0;
    object->SetLoading(true);
    object->SetUnselectable(true);
    object->SetLocked(true);
    object->SetLoading(false);
    EXPECT_EQ(changes_, 0);
    // Outside loading, the same setter takes the object out of the selection; here it stays
    // selected although it is now unselectable.
    EXPECT_EQ(Selection().size(), 1);
}

TEST_F(ObjectBaseTest, DeleteFromTheObjectMenuRemovesTheWholeSelection)
{
    TestObject *a = AddObject(10, 10, 40, 40);
    AddObject(100, 10, 40, 40);
    TestObject *c = AddObject(200, 10, 40, 40);
    Click(QPoint(20, 20));
    Click(QPoint(110, 20), Qt::ShiftModifier);
    // The command is given on one object but acts on both selected ones, so only the third, which
    // was not clicked, remains.
    ObjectMenuItem(a, "Delete")->trigger();
    Settle();
    EXPECT_EQ(panel_->Objects(), QList<TGGraphicControl *>{c});
    ObjectMenuItem(c, "Delete")->trigger();
    Settle();
    EXPECT_TRUE(panel_->Objects().isEmpty());
}

TEST_F(ObjectBaseTest, GrabSquaresAreBlackForOneAndGreyCornersOnlyForSeveral)
{
    AddObject(100, 100, 60, 40);
    AddObject(200, 100, 60, 40);
    Click(QPoint(110, 110));
    QImage single = panel_->grab().toImage();
    // Corner square at (98, 98) and a side square centred on the top edge.
    EXPECT_EQ(single.pixelColor(99, 99), QColor(Qt::black));
    EXPECT_EQ(single.pixelColor(100 - 2 + 32, 99), QColor(Qt::black));
    Click(QPoint(210, 110), Qt::ShiftModifier);
    QImage several = panel_->grab().toImage();
    EXPECT_EQ(several.pixelColor(99, 99), QColor(128, 128, 128));
    // The side square was centred at x = 130, half of the width 60 past the left edge. With
    // several objects selected nothing is drawn there, so neither grab colour may appear.
    EXPECT_NE(several.pixelColor(100 - 2 + 32, 99), QColor(128, 128, 128));
    EXPECT_NE(several.pixelColor(100 - 2 + 32, 99), QColor(Qt::black));
}

TEST_F(ObjectBaseTest, CentringCommandsUseThePanelsIntegerHalves)
{
    TestObject *object = AddObject(10, 10, 41, 21);
    ObjectMenuItem(object, "Center Vertically")->trigger();
    ObjectMenuItem(object, "Center Horizontally")->trigger();
    // The object's size is halved as an integer before it is subtracted: 21 gives 10 and a top of
    // 140, 41 gives 20 and a left of 180. Halving the difference in one step, (300 - 21) / 2,
    // would give 139.
    EXPECT_EQ(object->Top(), 150 - 10);
    EXPECT_EQ(object->Left(), 200 - 20);
}
