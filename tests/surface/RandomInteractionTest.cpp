/*
 * Drives a panel with a seeded random walk of mouse, keyboard and clock steps, checking after each
 * step that the selection and its frame still agree. Each of 3000 steps draws a position, a
 * modifier and a time advance, sends one kind of input, lets the panel settle and runs the checks.
 * The walk ends at the first fatal failure, whose message carries the step number. Counters kept
 * along the way show at the end that enough steps had a selection or changed some geometry.
 */
#include "PanelHarness.h"
#include "TestObject.h"

#include "surface/TGBasePanel.h"
#include "surface/TGHandle.h"

#include <QApplication>
#include <QTest>
#include <QWindow>
#include <random>

namespace {

class RandomInteractionTest : public PanelTest, public ::testing::WithParamInterface<unsigned> {
protected:
    // A failed ASSERT returns from this function alone, so the caller has to test
    // HasFatalFailure() to stop the walk.
    void CheckInvariants(int step)
    {
        TGHandle *frame = panel_->Frame();
        const QList<TGGraphicControl *> selected = frame->SelectedObjects();
        const QList<TGGraphicControl *> objects = panel_->Objects();
        QSet<TGGraphicControl *> unique;
        for (TGGraphicControl *object : selected) {
            ASSERT_TRUE(objects.contains(object)) << "step " << step;
            ASSERT_FALSE(object->Unselectable()) << "step " << step;
            unique.insert(object);
        }
        // The set drops duplicates, so a smaller size means some object was selected twice.
        ASSERT_EQ(unique.size(), selected.size()) << "step " << step;
        for (TGGraphicControl *object : objects)
            ASSERT_TRUE(object->Width() >= 0 && object->Height() >= 0) << "step " << step;
        // Returning here also keeps the extreme starting values of the bounds below from being
        // used with no object to replace them.
        if (selected.isEmpty()) {
            ASSERT_FALSE(frame->isVisible()) << "step " << step;
            return;
        }
        ASSERT_TRUE(frame->isVisible()) << "step " << step;
        ASSERT_GE(frame->width(), 5) << "step " << step;
        ASSERT_GE(frame->height(), 5) << "step " << step;
        // Exact geometry is compared only between gestures, since the frame may run ahead of the
        // objects during one.
        if (panel_->Gesture().Dragging() || panel_->Gesture().Nudging())
            return;
        int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
        for (TGGraphicControl *object : selected) {
            left = std::min(left, object->Left());
            top = std::min(top, object->Top());
            right = std::max(right, object->Left() + object->Width());
            bottom = std::max(bottom, object->Top() + object->Height());
        }
        // Right and bottom are exclusive edges. An object at (50, 40) of 60 x 30 gives right 110
        // and bottom 70, hence a frame of (48, 38, 65, 35) after adding or (48, 38, 66, 36) after
        // a re-fit.
        const QRect afterAdding(left - 2, top - 2, right - left + 5, bottom - top + 5);
        const QRect afterRefit(left - 2, top - 2, right - left + 6, bottom - top + 6);
        ASSERT_TRUE(frame->geometry() == afterAdding || frame->geometry() == afterRefit)
            << "step " << step << ": frame (" << frame->x() << ", " << frame->y() << ", " << frame->width() << ", "
            << frame->height() << ") around (" << left << ", " << top << ") - (" << right << ", " << bottom << ")";
    }

    void CloseMenus()
    {
        // Closing one popup can make another active, hence the loop; a popup left open would take
        // the input meant for the panel.
        while (QWidget *popup = QApplication::activePopupWidget())
            popup->close();
        Settle();
    }
};

}  // namespace

TEST_P(RandomInteractionTest, ThousandsOfEventsKeepTheFrameAroundTheSelection)
{
    std::mt19937 random(GetParam());
    // Both ends are included: pick(0, 4) == 0 holds once in five draws on average.
    auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    // Drawn one by one, last argument first: the walk must not depend on the order in which a
    // compiler evaluates call arguments.
    auto addRandomObject = [&]() {
        const int height = pick(5, 60);
        const int width = pick(5, 80);
        const int top = pick(0, 260);
        const int left = pick(0, 360);
        return AddObject(left, top, width, height);
    };
    for (int i = 0; i < 14; ++i) {
        TestObject *object = addRandomObject();
        // Roughly one object in six is locked and one in eight unselectable, which gives the
        // Unselectable() check something to catch.
        object->SetLocked(pick(0, 5) == 0);
        object->SetUnselectable(pick(0, 7) == 0);
    }
    QWindow *window = window_->windowHandle();
    // Mirrors the left button, so that presses and releases alternate and double or right clicks
    // come only while it is up.
    bool leftDown = false;
    int stepsWithSelection = 0;
    int stepsThatMovedSomething = 0;
    // Bounds in Objects() order; adding or deleting an object changes the list as well.
    auto geometry = [this]() {
        QList<QRect> all;
        for (TGGraphicControl *object : panel_->Objects())
            all.append(object->geometry());
        return all;
    };
    const int arrows[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down};
    for (int step = 0; step < 3000; ++step) {
        const int y = pick(-30, 330);
        const int x = pick(-30, 430);
        const QPoint at = panel_->mapTo(window_, QPoint(x, y));
        const Qt::KeyboardModifiers shift = pick(0, 4) == 0 ? Qt::ShiftModifier : Qt::NoModifier;
        // A quarter of the steps advance by at most 12 ms, so events fall on both sides of the
        // short delay before a drag may start.
        Advance(pick(0, 3) == 0 ? pick(0, 12) : pick(0, 400));
        const QList<QRect> before = geometry();
        switch (pick(0, 9)) {
        case 0: case 1:
            if (!leftDown) {
                QTest::mousePress(window, Qt::LeftButton, shift, at);
                leftDown = true;
            }
            break;
        case 2: case 3: case 4:
            QTest::mouseMove(window, at);
            break;
        case 5:
            if (leftDown) {
                QTest::mouseRelease(window, Qt::LeftButton, shift, at);
                leftDown = false;
            }
            break;
        case 6:
            if (!leftDown) {
                QTest::mouseDClick(window, Qt::LeftButton, shift, at);
                CloseMenus();
            }
            break;
        case 7:
            if (!leftDown) {
                QTest::mousePress(window, Qt::RightButton, shift, at);
                // The menu is closed before the release, so that the popup does not take it.
                CloseMenus();
                QTest::mouseRelease(window, Qt::RightButton, shift, at);
            }
            break;
        case 8: {
            const int key = arrows[pick(0, 3)];
            const int presses = pick(1, 4);
            // Several presses share one release, as with a held key, so nudges build up before
            // they are applied.
            for (int i = 0; i < presses; ++i)
                QTest::keyPress(window, Qt::Key(key), shift);
            QTest::keyRelease(window, Qt::Key(key), shift);
            break;
        }
        default:
            // About one step in 310 gets here, some ten in a walk; the size test stops Delete once
            // three objects or fewer remain.
            if (pick(0, 30) == 0 && panel_->Objects().size() > 3)
                QTest::keyClick(window, Qt::Key_Delete);
            else if (pick(0, 30) == 0)
                addRandomObject();
            break;
        }
        Settle();
        CloseMenus();
        CheckInvariants(step);
        if (HasFatalFailure())
            return;
        stepsWithSelection += panel_->Frame()->SelectedCount() > 0;
        stepsThatMovedSomething += geometry() != before;
    }
    // The walk must really have selected, moved and resized things to prove anything.
    EXPECT_GT(stepsWithSelection, 300);
    EXPECT_GT(stepsThatMovedSomething, 50);
    // The walk can end with the button held; releasing it keeps that state from reaching the next
    // seed.
    if (leftDown)
        QTest::mouseRelease(window, Qt::LeftButton, {}, QPoint(1, 1));
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomInteractionTest, ::testing::Values(1u, 2u, 3u),
                         [](const ::testing::TestParamInfo<unsigned> &info) {
                             return "Seed" + std::to_string(info.param);
                         });
