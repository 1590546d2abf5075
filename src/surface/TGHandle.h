#pragma once

#include "platform/gdi/GdiRect.h"
#include "platform/gdi/StoredColor.h"

#include <QList>
#include <QPointer>
#include <QRect>
#include <QWidget>
#include <array>
#include <cstdint>

class QMenu;
class TGBasePanel;
class TGGraphicControl;

// Where a drag on the frame grabs it: the body moves the selection, a corner or an edge
// midpoint resizes a single selected object.
enum class GrabZone {
    Move, TopLeft, TopRight, BottomLeft, BottomRight, Top, Left, Bottom, Right
};

// The selection frame: a transparent child of the panel, kept on top, that holds the
// ordered selection, covers its bounding box and turns drags and arrow keys into moves and
// resizes of the selected objects.
class TGHandle : public QWidget {
    Q_OBJECT
public:
    explicit TGHandle(TGBasePanel *panel);

    void SetPanelMenu(QMenu *menu) { panelMenu_ = menu; }

    void AddToSelection(TGGraphicControl *object);
    void RemoveFromSelection(TGGraphicControl *object);
    void ClearSelection();
    int IndexOfSelected(const TGGraphicControl *object) const;
    int SelectedCount() const { return int(selected_.size()); }
    TGGraphicControl *SelectedObject(int index) const;
    QList<TGGraphicControl *> SelectedObjects() const;
    void BringSelectionToFront();
    void SendSelectionToBack();
    bool PointOnSelection(QPoint panelPoint) const;
    TGGraphicControl *ObjectAtPoint(QPoint panelPoint) const;
    void FitToSelection();

    // Moves and resizes the unlocked selected objects along with the frame.
    void SetFrameBounds(int left, int top, int width, int height);
    QRect ComputeDragBounds(int x, int y) const;

    TColor Color() const { return color_; }
    void SetColor(TColor color);
    TColor SecondaryColor() const { return secondaryColor_; }
    void SetSecondaryColor(TColor color);
    int GridX() const { return gridX_; }
    int GridY() const { return gridY_; }
    void SetGridX(int step);
    void SetGridY(int step);
    bool SnapToGrid() const { return effectiveX_ > 1 || effectiveY_ > 1; }
    void SetSnapToGrid(bool snap);
    int SnapX(int value) const { return (value / effectiveX_) * effectiveX_; }
    int SnapY(int value) const { return (value / effectiveY_) * effectiveY_; }

    // The frame's gestures, held by the panel as its current one.
    bool Dragging() const;
    bool Nudging() const;
    // Ends a move or resize without applying it, as a double-click that opened a menu does.
    void CancelDrag();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void leaveEvent(QEvent *event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void MoveFrameOnly(int left, int top, int width, int height);
    void FitWithMargins(int extraRight);
    void TakeFocus();
    void Capture();
    void ReleaseCapture();
    QPoint ClampToPanel(QPoint framePoint) const;
    void DrawDragOutline(bool draw, int x, int y);
    // Also shows the zone's resize cursor.
    GrabZone ZoneAt(int x, int y) const;
    void Hover(QPoint at);
    void StartDrag(QPoint at);
    void FinishDrag(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint at);
    void NudgeBy(int key, Qt::KeyboardModifiers shift);
    void ForwardMouse(bool press, Qt::MouseButton button, QPoint framePoint);
    void PressAt(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint at);

    TGBasePanel *panel_;
    QMenu *panelMenu_ = nullptr;
    std::uint32_t mouseDownTick_ = 0;
    QPoint dragStart_;
    // Under the mouse while idle; the one the drag started from while dragging.
    GrabZone grabZone_ = GrabZone::Move;
    GdiRect nudgeRect_;  // panel pixels moved or resized by the arrow keys
    std::array<int, 4> outline_{};  // left, top, width, height drawn last; all zero = none
    TColor color_ = clBlack;
    TColor secondaryColor_ = clGray;
    int gridX_ = 8;
    int gridY_ = 8;
    int effectiveX_ = 1;
    int effectiveY_ = 1;
    QList<QPointer<TGGraphicControl>> selected_;
};
