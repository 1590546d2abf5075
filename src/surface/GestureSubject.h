#pragma once

#include "platform/gdi/GdiRect.h"

#include <QPoint>
#include <QSize>

class QKeyEvent;

// The panel as its gesture sees it. The gesture sits below the panel and never names it:
// the panel implements this. Points and rectangles are in panel pixels.
class GestureSubject {
public:
    virtual ~GestureSubject() = default;

    // The pointer tool is chosen: a press on the surface selects rather than creates.
    virtual bool IsPointing() const = 0;
    virtual QSize GestureArea() const = 0;
    virtual QPoint GestureToGlobal(QPoint panelPoint) const = 0;

    // A dotted frame drawn by inverting what lies beneath: drawing it twice removes it.
    virtual void DrawDragFrame(const GdiRect &rect) = 0;
    // Removes the dotted frames lying within the area and repaints it.
    virtual void EraseDragFrames(const GdiRect &area) = 0;
    // Removes every dotted frame and repaints the whole panel.
    virtual void RepaintAll() = 0;

    // A rubber band released over rect; a creation rectangle released.
    virtual void SelectObjectsInRect(const GdiRect &rect) = 0;
    virtual void CreateObjectInRect(const GdiRect &rect) = 0;
    virtual void PopupPanelMenu(const QPoint &globalPosition) = 0;
    // A key pressed while the frame had the focus, after the gesture saw it.
    virtual void KeyDownHandling(QKeyEvent *event) = 0;
};
