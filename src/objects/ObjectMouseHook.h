#pragma once

#include <Qt>

class TGGraphicControl;

// Receives an object's mouse events; the panel installs itself as every object's hook.
// Coordinates are the object's own.
class ObjectMouseHook {
public:
    virtual ~ObjectMouseHook() = default;
    virtual void ObjectMouseDown(TGGraphicControl *sender, Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) = 0;
    virtual void ObjectMouseMove(TGGraphicControl *sender, Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, int x, int y) = 0;
    virtual void ObjectMouseUp(TGGraphicControl *sender, Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) = 0;
    virtual void ObjectDblClick(TGGraphicControl *sender, int x, int y) = 0;
};
