/*
 * Checks how the selection frame of a panel follows the mouse and keyboard: selecting, banding,
 * moving, resizing, nudging, snapping, menus and cursors. Tests place objects at known bounds,
 * send input in panel coordinates and compare the resulting bounds, selection or frame with
 * figures worked out by hand. Time moves only where a test advances it, because a drag starts only
 * after a short delay from the press. Two parameterized suites run one scenario over a table, one
 * for the frame's grab zones and one for the panel's edges.
 */
#include "PanelHarness.h"
#include "TestObject.h"

#include "surface/TGBasePanel.h"
#include "surface/TGHandle.h"
#include "platform/widgets/Cursors.h"

#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QWindow>
#include <algorithm>
#include <ostream>

namespace {

class FrameTest : public PanelTest {};

// The frame reaches 2 pixels left of and above the selection, 3 right and below it after
// adding, 4 after a re-fit.
QRect Framed(QRect objects, int farMargin)
{
    // Bounds (50, 40, 60, 30) with a far margin of 3 give (48, 38, 65, 35): the size grows by both
    // margins, the corner moves by the near one only.
    return QRect(objects.left() - 2, objects.top() - 2, objects.width() + 2 + farMargin,
                 objects.height() + 2 + farMargin);
}

}  // namespace

TEST_F(FrameTest, ClickingAnObjectSelectsItAndFramesIt)
{
    TestObject *box = AddObject(50, 40, 60, 30);
    Click(QPoint(70, 50));
    ASSERT_EQ(Selection(), QList<TGGraphicControl *>{box});
    EXPECT_TRUE(panel_->Frame()->isVisible());
    EXPECT_EQ(FrameBounds(), Framed(Bounds(box), 3));
    // The frame must hold the keyboard focus, since arrow keys reach the selection through it.
    EXPECT_EQ(QApplication::focusWidget(), panel_->Frame());
}

TEST_F(FrameTest, ShiftClickAddsAndShiftClickOnTheFrameRemoves)
{
    TestObject *a = AddObject(20, 20, 40, 40);
    TestObject *b = AddObject(200, 150, 40, 40);
    Click(QPoint(30, 30));
    Click(QPoint(210, 160), Qt::ShiftModifier);
    ASSERT_EQ(Selection(), (QList<TGGraphicControl *>{a, b}));
    // The union runs from a's corner at 20, 20 to b's far edges at 240 and 190, hence 220 x 170.
    EXPECT_EQ(FrameBounds(), Framed(QRect(20, 20, 220, 170), 3));
    // The frame now covers b, so this click lands on the frame, which has to work out which object
    // lies under the mouse.
    Click(QPoint(210, 160), Qt::ShiftModifier);
    EXPECT_EQ(Selection(), QList<TGGraphicControl *>{a});
}

TEST_F(FrameTest, RubberBandSelectsTheSameInBothDirections)
{
    TestObject *a = AddObject(20, 20, 40, 40);
    TestObject *b = AddObject(100, 100, 40, 40);
    // Lies outside the band and must stay out of both selections.
    AddObject(300, 200, 40, 40);
    Drag(QPoint(5, 5), QPoint(150, 150));
    const QList<TGGraphicControl *> forward = Selection();
    // A click on empty panel clears the selection, so the second band starts from nothing, as the
    // first did.
    Click(QPoint(390, 10));
    EXPECT_TRUE(Selection().isEmpty());
    Drag(QPoint(150, 150), QPoint(5, 5));
    EXPECT_EQ(Selection(), forward);
    // Children are walked from the top of the stack down.
    EXPECT_EQ(forward, (QList<TGGraphicControl *>{b, a}));
}

TEST_F(FrameTest, ShiftBandTogglesWhatItTouches)
{
    TestObject *a = AddObject(20, 20, 40, 40);
    TestObject *b = AddObject(100, 20, 40, 40);
    Click(QPoint(30, 30));
    // The band ends at x = 130 while b reaches to 140, so touching an object is enough: a, already
    // selected, drops out and b comes in.
    Drag(QPoint(10, 10), QPoint(130, 70), Qt::ShiftModifier);
    EXPECT_EQ(Selection(), QList<TGGraphicControl *>{b});
    // With Shift a click on empty panel keeps the selection; the same click without it clears
    // everything and hides the frame.
    Click(QPoint(390, 290), Qt::ShiftModifier);
    EXPECT_EQ(Selection(), QList<TGGraphicControl *>{b});
    Click(QPoint(390, 290));
    EXPECT_TRUE(Selection().isEmpty());
    EXPECT_FALSE(panel_->Frame()->isVisible());
    (void)a;
}

TEST_F(FrameTest, PressingAnUnselectedObjectAndDraggingMovesItInOneGesture)
{
    TestObject *box = AddObject(50, 50, 40, 30);
    Press(QPoint(60, 60));
    Move(QPoint(65, 65));  // within 10 ms of the press: starts nothing
    Advance(11);
    Move(QPoint(70, 70));  // the drag starts here
    Advance(200);
    Move(QPoint(90, 100));
    Release(QPoint(90, 100));
    // The offset counts from (70, 70), where the drag started, and not from the press: 90 - 70 =
    // 20 and 100 - 70 = 30. For an object selected beforehand, as in the zone tests, it counts
    // from the press.
    EXPECT_EQ(Bounds(box), QRect(70, 80, 40, 30));
    EXPECT_EQ(Selection(), QList<TGGraphicControl *>{box});
}

TEST_F(FrameTest, AQuickClickNeverMoves)
{
    TestObject *box = AddObject(50, 50, 40, 30);
    Click(QPoint(60, 60));
    Press(QPoint(60, 60));
    // No time has passed since the press, so this starts no drag, and the later release must not
    // apply the offset of 6, 3 either.
    Move(QPoint(66, 63));
    Advance(100);
    Release(QPoint(66, 63));
    EXPECT_EQ(Bounds(box), QRect(50, 50, 40, 30));
}

// One drag of the frame. Each case starts from the same selected object, so grab alone decides
// which edges follow the mouse.
struct ZoneCase {
    const char *name;
    QPoint grab;   // in frame coordinates, from the frame's corners
    QPoint delta;  // mouse movement
    QRect expected;  // object bounds afterwards
};

class GrabZoneTest : public PanelTest, public ::testing::WithParamInterface<ZoneCase> {};

// A 100 x 60 object at (100, 80): frame (98, 78, 105, 65).
TEST_P(GrabZoneTest, DraggingAZoneGivesTheComputedBounds)
{
    const ZoneCase &c = GetParam();
    TestObject *box = AddObject(100, 80, 100, 60);
    Click(QPoint(150, 110));
    const QRect frame = FrameBounds();
    ASSERT_EQ(frame, QRect(98, 78, 105, 65));
    const QPoint from = frame.topLeft() + c.grab;
    Move(from, Qt::NoButton);
    Press(from);
    // Goes well past the delay, so that the next move starts the drag.
    Advance(200);
    // Moving in two stages shows that the result depends on the total offset and not on the last
    // step. QPoint rounds when divided: (10, 7) / 2 is (5, 4).
    Move(from + c.delta / 2);
    Move(from + c.delta);
    Release(from + c.delta);
    EXPECT_EQ(Bounds(box), c.expected);
}

// With a frame of 105 x 65, the offsets 104 and 64 are its last column and row. Left and top edges
// follow the mouse exactly, while right and bottom edges gain one pixel less than it moved: 10
// turns a width of 100 into 109, and 6 turns a height of 60 into 65. The last case drags far past
// the opposite corner and expects an empty object, not a negative size.
INSTANTIATE_TEST_SUITE_P(
    Zones, GrabZoneTest,
    ::testing::Values(
        ZoneCase{"Move", {50, 30}, {10, 7}, {110, 87, 100, 60}},
        ZoneCase{"TopLeft", {1, 1}, {10, 6}, {110, 86, 90, 54}},
        ZoneCase{"TopRight", {104, 1}, {10, 6}, {100, 86, 109, 54}},
        ZoneCase{"BottomLeft", {1, 64}, {10, 6}, {110, 80, 90, 65}},
        ZoneCase{"BottomRight", {104, 64}, {10, 6}, {100, 80, 109, 65}},
        ZoneCase{"Top", {52, 1}, {10, 6}, {100, 86, 100, 54}},
        ZoneCase{"Left", {1, 32}, {10, 6}, {110, 80, 90, 60}},
        ZoneCase{"Bottom", {52, 64}, {10, 6}, {100, 80, 100, 65}},
        ZoneCase{"Right", {104, 32}, {10, 6}, {100, 80, 109, 60}},
        ZoneCase{"FrameShrinksNoFurtherThanFive", {104, 64}, {-200, -200}, {100, 80, 0, 0}}),
    [](const ::testing::TestParamInfo<ZoneCase> &info) { return std::string(info.param.name); });

TEST_F(FrameTest, SeveralObjectsOnlyMoveWhateverZoneIsGrabbed)
{
    TestObject *a = AddObject(100, 80, 40, 40);
    TestObject *b = AddObject(200, 160, 40, 40);
    Click(QPoint(110, 90));
    Click(QPoint(210, 170), Qt::ShiftModifier);
    // With a single object this corner would resize. QRect::bottomRight() is the last pixel
    // inside, here (242, 202), so the grab point is (241, 201).
    const QPoint corner = FrameBounds().bottomRight() - QPoint(1, 1);
    Move(corner, Qt::NoButton);
    Press(corner);
    Advance(200);
    Move(corner + QPoint(10, 10));
    Release(corner + QPoint(10, 10));
    EXPECT_EQ(Bounds(a), QRect(110, 90, 40, 40));
    EXPECT_EQ(Bounds(b), QRect(210, 170, 40, 40));
}

TEST_F(FrameTest, LockedObjectsStayWhileTheRestMoves)
{
    TestObject *locked = AddObject(100, 80, 40, 40);
    TestObject *free = AddObject(200, 160, 40, 40);
    locked->SetLocked(true);
    Click(QPoint(110, 90));
    Click(QPoint(210, 170), Qt::ShiftModifier);
    // Both objects are selected, but the offset of 20, 10 reaches only the unlocked one.
    Drag(QPoint(210, 170), QPoint(230, 180));
    EXPECT_EQ(Bounds(locked), QRect(100, 80, 40, 40));
    EXPECT_EQ(Bounds(free), QRect(220, 170, 40, 40));
}

TEST_F(FrameTest, SnappingTruncatesTowardZero)
{
    TGHandle *frame = panel_->Frame();
    frame->SetGridX(8);
    frame->SetGridY(8);
    frame->SetSnapToGrid(true);
    // -50 / 8 truncates to -6, hence -48; rounding down would give -56. In the same way -7 becomes
    // 0. With snapping off the value comes back unchanged.
    EXPECT_EQ(frame->SnapX(-50), -48);
    EXPECT_EQ(frame->SnapX(50), 48);
    EXPECT_EQ(frame->SnapY(-7), 0);
    frame->SetSnapToGrid(false);
    EXPECT_EQ(frame->SnapX(-50), -50);
    EXPECT_FALSE(frame->SnapToGrid());
}

TEST_F(FrameTest, MovingWithTheGridPutsTheObjectOnTheDots)
{
    panel_->SetGridSize(TGridSize::gs8x8);
    panel_->SetSnapToGrid(true);
    // The frame's corner starts at (99, 81), off the grid on both axes, and the drag of 13, 19 is
    // no multiple of 8, so only snapping can bring the remainders to zero.
    TestObject *box = AddObject(101, 83, 40, 40);
    Click(QPoint(120, 100));
    Drag(QPoint(120, 100), QPoint(133, 119));
    // The frame's corner lands on a multiple of 8, the object 2 pixels further.
    EXPECT_EQ(FrameBounds().left() % 8, 0);
    EXPECT_EQ(FrameBounds().top() % 8, 0);
    EXPECT_EQ(Bounds(box).left() % 8, 2);
    EXPECT_EQ(Bounds(box).top() % 8, 2);
}

TEST_F(FrameTest, DraggingBeyondThePanelStopsAtItsEdges)
{
    TestObject *box = AddObject(300, 200, 40, 40);
    Click(QPoint(320, 220));
    // The offset is cut to 400 - 320 = 80 and 300 - 220 = 80, although the mouse went 130 and 160
    // pixels.
    Drag(QPoint(320, 220), QPoint(450, 380));
    // The mouse is held at (400, 300): the object moved by at most that much.
    EXPECT_EQ(Bounds(box), QRect(380, 280, 40, 40));
}

TEST_F(FrameTest, ArrowKeysNudgeOnKeyUpAndShiftArrowsResize)
{
    TestObject *box = AddObject(100, 100, 40, 30);
    Click(QPoint(110, 110));
    Key(Qt::Key_Right);
    EXPECT_EQ(Bounds(box), QRect(101, 100, 40, 30));
    Key(Qt::Key_Down);
    Key(Qt::Key_Up);
    EXPECT_EQ(Bounds(box), QRect(101, 100, 40, 30));
    // Shift turns a nudge into a resize at the right and bottom edges: Right widens the object, Up
    // makes it lower, and its corner stays put.
    Key(Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(Bounds(box), QRect(101, 100, 41, 30));
    Key(Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_EQ(Bounds(box), QRect(101, 100, 41, 29));
}

TEST_F(FrameTest, ShiftLeftStopsAtTenPixels)
{
    TestObject *box = AddObject(100, 100, 12, 30);
    Click(QPoint(105, 110));
    // Each re-fit leaves the frame a pixel wider than after selecting, so the nudge
    // rectangle runs one pixel wider than the object from the second press on.
    for (int i = 0; i < 4; ++i)
        Key(Qt::Key_Left, Qt::ShiftModifier);
    // One pixel per press takes the width from 12 to 8; the fifth press must change nothing.
    EXPECT_EQ(Bounds(box).width(), 8);
    Key(Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(Bounds(box).width(), 8);
}

TEST_F(FrameTest, NudgingStopsAtTheTopLeftEdge)
{
    TestObject *box = AddObject(1, 1, 20, 20);
    Click(QPoint(5, 5));
    // The first round reaches (0, 0) and the other three must not go negative. Dragging with the
    // mouse may take an object past the edge, nudging may not.
    for (int i = 0; i < 4; ++i) {
        Key(Qt::Key_Left);
        Key(Qt::Key_Up);
    }
    EXPECT_EQ(Bounds(box), QRect(0, 0, 20, 20));
}

// The mouse and the arrow keys take turns: a gesture in progress keeps the selection until
// it ends, and a press ends a nudge without applying it.
TEST_F(FrameTest, ArrowKeysDuringADragDoNotNudge)
{
    TestObject *box = AddObject(100, 100, 40, 30);
    Click(QPoint(110, 110));
    Press(QPoint(110, 110));
    Advance(200);
    Move(QPoint(120, 115));
    // Keys pressed in mid-drag are ignored: the object ends exactly 10, 5 from its start, the
    // mouse offset alone.
    Key(Qt::Key_Right);
    Key(Qt::Key_Down);
    Release(QPoint(120, 115));
    EXPECT_EQ(Bounds(box), QRect(110, 105, 40, 30));
}

TEST_F(FrameTest, APressWhileNudgingDropsTheNudge)
{
    TestObject *box = AddObject(100, 100, 40, 30);
    Click(QPoint(110, 110));
    QWidget *frame = QApplication::focusWidget();
    ASSERT_EQ(frame, panel_->Frame());
    // Only presses are sent here, because a key release would apply the nudge before the mouse
    // gets its turn.
    QTest::keyPress(frame, Qt::Key_Right);
    QTest::keyPress(frame, Qt::Key_Right);
    Advance(200);
    Drag(QPoint(110, 110), QPoint(110, 130));
    // The release comes after the drag has ended the nudge, so nothing is left to apply: x stays
    // 100 instead of 102, and only the drag's 20 pixels show in y.
    QTest::keyRelease(frame, Qt::Key_Right);
    Settle();
    EXPECT_EQ(Bounds(box), QRect(100, 120, 40, 30));
}

TEST_F(FrameTest, RightClickOverTheSingleObjectOpensItsMenu)
{
    TestObject *box = AddObject(100, 100, 40, 30);
    Click(QPoint(110, 110));
    Press(QPoint(110, 110), Qt::RightButton);
    // The menu is expected on the press already, before any release.
    QWidget *popup = QApplication::activePopupWidget();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup, static_cast<QWidget *>(box->ObjectMenu()));
    popup->close();
}

TEST_F(FrameTest, RightClickBetweenSeveralSelectedOpensThePanelMenu)
{
    AddObject(100, 100, 40, 30);
    AddObject(200, 200, 40, 30);
    Drag(QPoint(90, 90), QPoint(250, 250));
    ASSERT_EQ(Selection().size(), 2);
    // This point is inside the frame but on neither object: the first ends at (140, 130), the
    // second starts at (200, 200).
    Press(QPoint(170, 170), Qt::RightButton);
    EXPECT_EQ(QApplication::activePopupWidget(), static_cast<QWidget *>(panel_->PanelMenu()));
    QApplication::activePopupWidget()->close();
}

TEST_F(FrameTest, RefitAfterABoundsChangeLeavesFourPixelsRightAndBelow)
{
    TestObject *box = AddObject(100, 100, 40, 30);
    Click(QPoint(110, 110));
    // The bounds change from code and not through a gesture, and the frame must still follow: 50 +
    // 2 + 4 gives it a width of 56.
    box->SetBounds(120, 110, 50, 40);
    Settle();
    EXPECT_EQ(FrameBounds(), Framed(QRect(120, 110, 50, 40), 4));
}

TEST_F(FrameTest, DoubleClickOpensTheObjectsMenuAndCancelsTheDrag)
{
    TestObject *box = AddObject(100, 100, 40, 30);
    Click(QPoint(110, 110));
    // The event goes to the native window, so the panel position has to be mapped to window
    // coordinates.
    QTest::mouseDClick(window_->windowHandle(), Qt::LeftButton, {}, panel_->mapTo(window_, QPoint(110, 110)));
    Settle();
    QWidget *popup = QApplication::activePopupWidget();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup, static_cast<QWidget *>(box->ObjectMenu()));
    popup->close();
    // Well past the drag delay, a move and a release must leave the object alone: the double
    // click's own press may not leave a drag waiting.
    Advance(300);
    Move(QPoint(150, 150));
    Release(QPoint(150, 150));
    EXPECT_EQ(Bounds(box), QRect(100, 100, 40, 30));
}

TEST_F(FrameTest, CreationRectanglesStartOnTopOfASelection)
{
    // Records each finished rectangle instead of creating an object from it.
    struct Creating : TGBasePanel {
        using TGBasePanel::TGBasePanel;
        void DropObject(const GdiRect &rect) override { dropped.append(rect); }
        QList<GdiRect> dropped;
    };
    // panel_ dangles from here until it is set to the replacement, so no harness helper may run in
    // between. The separate typed pointer stays in use to reach the recorded rectangles.
    delete panel_;
    auto *panel = new Creating(window_);
    panel_ = panel;
    panel_->setGeometry(10, 10, 400, 300);
    panel_->show();
    TestObject *box = AddObject(100, 100, 80, 60);
    Click(QPoint(120, 120));
    ASSERT_TRUE(panel_->Frame()->isVisible());
    // From here a press draws a rectangle, even on top of a selected object and its frame.
    panel_->SetPointing(false);
    Press(QPoint(130, 130));
    Move(QPoint(150, 140));
    Release(QPoint(150, 140));
    ASSERT_EQ(panel->dropped.size(), 1);
    // GdiRect holds two corners, not a corner and a size: the press and release points come back
    // unchanged.
    EXPECT_EQ(panel->dropped[0], (GdiRect{130, 130, 150, 140}));
    EXPECT_EQ(Bounds(box), QRect(100, 100, 80, 60));
}

TEST_F(FrameTest, MiddleClickOnTheFrameOpensThePanelMenu)
{
    AddObject(100, 100, 40, 30);
    Click(QPoint(110, 110));
    // The object lies under the mouse, yet the middle button opens the panel's menu and not the
    // object's.
    Press(QPoint(110, 110), Qt::MiddleButton);
    EXPECT_EQ(QApplication::activePopupWidget(), static_cast<QWidget *>(panel_->PanelMenu()));
    QApplication::activePopupWidget()->close();
    Release(QPoint(110, 110), Qt::MiddleButton);
}

TEST_F(FrameTest, CursorShowsTheHandsWhileBandingAndHolding)
{
    AddObject(100, 100, 40, 30);
    Press(QPoint(300, 200));
    EXPECT_EQ(CurrentScreenCursor(), ScreenCursor::HandPoint);
    Move(QPoint(320, 220));
    EXPECT_EQ(CurrentScreenCursor(), ScreenCursor::HandPoint);
    Release(QPoint(320, 220));
    EXPECT_EQ(CurrentScreenCursor(), ScreenCursor::Default);
    // This press also selects the object, and the resize cursor checked at the end needs that
    // single selection.
    Press(QPoint(110, 110));
    EXPECT_EQ(CurrentScreenCursor(), ScreenCursor::HandGrab);
    Release(QPoint(110, 110));
    EXPECT_EQ(CurrentScreenCursor(), ScreenCursor::Default);
    // Over the single object's corner the frame offers a resize.
    Move(FrameBounds().topLeft() - panel_->Frame()->pos() + panel_->Frame()->pos() + QPoint(1, 1), Qt::NoButton);
    EXPECT_EQ(CurrentScreenCursor(), ScreenCursor::SizeNWSE);
}

namespace {

struct PastTheEdgeCase {
    const char *name;
    QPoint grab;   // where the object is grabbed, in panel pixels
    QPoint to;     // where it is dragged to
    QRect moved;  // the object's bounds afterwards, partly past the panel's edge
};

// GoogleTest finds this through the argument's namespace, so it must stay beside the struct;
// failures then print the case name instead of raw bytes.
void PrintTo(const PastTheEdgeCase &c, std::ostream *os)
{
    *os << c.name;
}

class PastTheEdgeTest : public PanelTest, public ::testing::WithParamInterface<PastTheEdgeCase> {};

}  // namespace

// An 80 x 60 object at (160, 120) on the 400 x 300 panel, dragged as far as the mouse goes:
// the frame still fits it, and the squares surround the part of it that shows.
TEST_P(PastTheEdgeTest, TheSquaresSurroundAnObjectDraggedPartlyPastTheEdge)
{
    const PastTheEdgeCase &c = GetParam();
    TestObject *box = AddObject(160, 120, 80, 60);
    // Selecting first makes the drag count its offset from the grab point, which the expected
    // bounds rely on.
    Click(QPoint(200, 150));
    Drag(c.grab, c.to);
    Settle();
    ASSERT_EQ(Bounds(box), c.moved);
    EXPECT_EQ(Selection(), QList<TGGraphicControl *>{box});
    // Either margin is accepted, as the frame may or may not have been re-fitted since the object
    // was selected.
    EXPECT_TRUE(FrameBounds() == Framed(c.moved, 3) || FrameBounds() == Framed(c.moved, 4))
        << "frame " << FrameBounds().x() << "," << FrameBounds().y() << " " << FrameBounds().width() << "x"
        << FrameBounds().height();

    // Each corner square lies 2 pixels outside the shown part's corner, 5 pixels a side.
    const QRect shown = c.moved & panel_->rect();
    // Squares are looked for in the rendered panel, because the frame's geometry alone would not
    // show where they are painted.
    const QImage seen = panel_->grab().toImage();
    const QColor black(Qt::black);
    const int left = shown.left() - 2, top = shown.top() - 2;
    // Exclusive far edges. In the Left case the shown part is (0, 120, 60, 60), so left is -2 and
    // right is 62, and the samples are taken at x = 1 and x = 59.
    const int right = shown.left() + shown.width() + 2, bottom = shown.top() + shown.height() + 2;
    // Keeps the sample inside the image. At the right edge right - 3 is 399, just the last column
    // of a 400 pixel wide panel.
    const auto inSquare = [&](int x, int y) {
        return QPoint(std::clamp(x, 0, seen.width() - 1), std::clamp(y, 0, seen.height() - 1));
    };
    for (const QPoint corner : {inSquare(left + 3, top + 3), inSquare(right - 3, top + 3),
                                inSquare(left + 3, bottom - 3), inSquare(right - 3, bottom - 3)})
        EXPECT_EQ(seen.pixelColor(corner), black) << "no square at " << corner.x() << "," << corner.y();
}

// The bounds follow from to - grab: Left moves by -180, so 160 becomes -20, and Bottom by 135, so
// 120 becomes 255. Each grab point has to lie inside the object at (160, 120, 80, 60).
INSTANTIATE_TEST_SUITE_P(
    Edges, PastTheEdgeTest,
    ::testing::Values(PastTheEdgeCase{"Left", {180, 150}, {0, 150}, {-20, 120, 80, 60}},
                      PastTheEdgeCase{"Top", {200, 135}, {200, 0}, {160, -15, 80, 60}},
                      PastTheEdgeCase{"Right", {220, 150}, {400, 150}, {340, 120, 80, 60}},
                      PastTheEdgeCase{"Bottom", {200, 165}, {200, 300}, {160, 255, 80, 60}},
                      PastTheEdgeCase{"HalfOffAtTheTopLeft", {200, 150}, {0, 0}, {-40, -30, 80, 60}}),
    [](const ::testing::TestParamInfo<PastTheEdgeCase> &info) { return std::string(info.param.name); });
