#pragma once

#include <QList>
#include <QPoint>
#include <QRect>

class TGGraphicControl;

// The selection frame as the gesture sees it; the frame implements this. Geometry and
// points are in panel pixels.
class GestureFrame {
public:
    virtual ~GestureFrame() = default;

    virtual QRect FrameGeometry() const = 0;
    // Moves and resizes the unlocked selected objects along with the frame.
    virtual void SetFrameBounds(int left, int top, int width, int height) = 0;
    virtual int SnapX(int value) const = 0;
    virtual int SnapY(int value) const = 0;

    // The selection, in selection order; SelectedCount counts objects already gone too.
    virtual QList<TGGraphicControl *> SelectedObjects() const = 0;
    virtual int SelectedCount() const = 0;
    virtual void AddToSelection(TGGraphicControl *object) = 0;
    virtual void ClearSelection() = 0;
    // The selected object whose bounds, grown by the grab squares, hold the point.
    virtual TGGraphicControl *ObjectAtPoint(QPoint panelPoint) const = 0;

    virtual void ReleaseCapture() = 0;
    virtual void TakeFocus() = 0;
    virtual void RepaintFrame() = 0;
};
