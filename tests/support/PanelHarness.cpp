/*
 * Puts a panel in a real window and plays mouse and keyboard input to it under a clock the test
 * controls. Press, Move and Release each send one event and then let the program settle; Click and
 * Drag are built from them, with steps of the clock in between. Points are given in panel
 * coordinates and translated to the window in Send.
 */
#include "PanelHarness.h"

#include "TestObject.h"
#include "platform/system/Tick.h"
#include "surface/TGBasePanel.h"
#include "surface/TGHandle.h"

#include <QApplication>
#include <QTest>
#include <QWindow>

void PanelTest::SetUp()
{
    StampwellTest::SetUp();
    // Ticks come from now_, so what depends on the time between events does not vary with the
    // speed of the machine.
    SetTickSourceForTesting([this]() { return now_; });
    window_ = new QWidget;
    window_->resize(460, 340);
    panel_ = new TGBasePanel(window_);
    panel_->setGeometry(10, 10, 400, 300);
    panel_->LabelChangedEvent = [this]() { ++changes_; };
    window_->show();
    // Events are sent through the native window, which has to be on screen first. If it never
    // shows, the failed assertion keeps GoogleTest from running the test body.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window_));
}

void PanelTest::TearDown()
{
    // Let go of any button a test left pressed, so the next test starts with a free mouse.
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
        if (QTestPrivate::qtestMouseButtons & button)
            QTest::mouseRelease(window_->windowHandle(), button, {}, QPoint(1, 1));
    // A widget that still holds the mouse would go on receiving the events meant for others.
    if (QWidget *grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();
    // Takes the panel with it, as its child; the releases above need the window and so come first.
    delete window_;
    StampwellTest::TearDown();
}

TestObject *PanelTest::AddObject(int left, int top, int width, int height)
{
    auto *object = new TestObject;
    object->ObjectLoaded();
    // Placing takes the four edges while SetBounds takes a position and a size: left 20 and width
    // 50 become the edges 20 and 70.
    panel_->PlaceDroppedObject(object, {left, top, left + width, top + height});
    object->SetBounds(left, top, width, height);
    Settle();
    return object;
}

QRect PanelTest::Bounds(const TGGraphicControl *object) const
{
    return object->geometry();
}

QRect PanelTest::FrameBounds() const
{
    return panel_->Frame()->geometry();
}

QList<TGGraphicControl *> PanelTest::Selection() const
{
    return panel_->Frame()->SelectedObjects();
}

void PanelTest::Send(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    // Through the window, so the window system's routing (grabs, the widget under the
    // point) decides who gets it.
    const QPoint inWindow = panel_->mapTo(window_, at);
    QWindow *window = window_->windowHandle();
    switch (type) {
    case QEvent::MouseButtonPress: QTest::mousePress(window, button, modifiers, inWindow); break;
    case QEvent::MouseButtonRelease: QTest::mouseRelease(window, button, modifiers, inWindow); break;
    // Any other type counts as a move, for which button and modifiers are not used.
    default: QTest::mouseMove(window, inWindow); break;
    }
}

void PanelTest::Press(QPoint at, Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    Send(QEvent::MouseButtonPress, at, button, modifiers);
    Settle();
}

// The buttons and modifiers are ignored; a drag comes from the button that an earlier Press left
// down.
void PanelTest::Move(QPoint to, Qt::MouseButtons, Qt::KeyboardModifiers)
{
    Send(QEvent::MouseMove, to, Qt::NoButton, {});
    Settle();
}

void PanelTest::Release(QPoint at, Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    Send(QEvent::MouseButtonRelease, at, button, modifiers);
    Settle();
}

void PanelTest::Click(QPoint at, Qt::KeyboardModifiers modifiers)
{
    Press(at, Qt::LeftButton, modifiers);
    Advance(20);
    Release(at, Qt::LeftButton, modifiers);
}

void PanelTest::Drag(QPoint from, QPoint to, Qt::KeyboardModifiers modifiers)
{
    Press(from, Qt::LeftButton, modifiers);
    Advance(20);
    // The first move stays on the starting point, and the clock advances before the real movement.
    // A drag from (10, 10) to (50, 30) then passes through (30, 20), so the panel sees movement
    // under way before the end point.
    Move(from, Qt::LeftButton, modifiers);
    Advance(200);
    Move((from + to) / 2, Qt::LeftButton, modifiers);
    Move(to, Qt::LeftButton, modifiers);
    Release(to, Qt::LeftButton, modifiers);
}

void PanelTest::Key(int key, Qt::KeyboardModifiers modifiers)
{
    // Chosen once, so the release goes to the widget that got the press even if the key moves the
    // focus. Without a focus widget the panel gets the key.
    QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : panel_;
    QTest::keyPress(target, Qt::Key(key), modifiers);
    QTest::keyRelease(target, Qt::Key(key), modifiers);
    Settle();
}
