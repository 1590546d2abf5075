#pragma once

#include "StampwellTest.h"

#include <QEvent>
#include <QPoint>
#include <QRect>
#include <QWidget>
#include <cstdint>
#include <memory>

class TGBasePanel;
class TGGraphicControl;
class TestObject;

// A shown window holding a design panel, a controllable clock and helpers that act as a
// user with the mouse and keys.
class PanelTest : public StampwellTest {
protected:
    void SetUp() override;
    void TearDown() override;

    TestObject *AddObject(int left, int top, int width, int height);
    QRect Bounds(const TGGraphicControl *object) const;
    QRect FrameBounds() const;
    QList<TGGraphicControl *> Selection() const;

    // Panel coordinates throughout; the event goes to whatever widget lies there.
    void Press(QPoint at, Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers modifiers = {});
    // Buttons held are those pressed before, as on a real mouse.
    void Move(QPoint to, Qt::MouseButtons held = Qt::LeftButton, Qt::KeyboardModifiers modifiers = {});
    void Release(QPoint at, Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers modifiers = {});
    void Click(QPoint at, Qt::KeyboardModifiers modifiers = {});
    // Press, wait past the click time, move in steps, release.
    void Drag(QPoint from, QPoint to, Qt::KeyboardModifiers modifiers = {});
    void Key(int key, Qt::KeyboardModifiers modifiers = {});
    void Advance(std::uint32_t milliseconds) { now_ += milliseconds; }

    QWidget *window_ = nullptr;
    TGBasePanel *panel_ = nullptr;
    int changes_ = 0;
    std::uint32_t now_ = 1000;

private:
    void Send(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
};
