#pragma once

#include "platform/gdi/StoredColor.h"
#include "surface/GestureFrame.h"

#include <QList>
#include <QPointer>
#include <QRect>
#include <QWidget>

class PanelGesture;
class TGGraphicControl;

// The selection frame: a transparent child of the panel, kept on top, that holds the
// ordered selection and covers its bounding box. Its mouse and key events go to the
// panel's gesture, which turns them into moves and resizes through SetFrameBounds.
class TGHandle : public QWidget, public GestureFrame {
    Q_OBJECT
public:
    explicit TGHandle(QWidget *panel);

    // Where the frame's events go; none before the panel gives one.
    void SetGesture(PanelGesture *gesture) { gesture_ = gesture; }

    void AddToSelection(TGGraphicControl *object) override;
    void RemoveFromSelection(TGGraphicControl *object);
    void ClearSelection() override;
    int IndexOfSelected(const TGGraphicControl *object) const;
    int SelectedCount() const override { return int(selected_.size()); }
    TGGraphicControl *SelectedObject(int index) const;
    QList<TGGraphicControl *> SelectedObjects() const override;
    void BringSelectionToFront();
    void SendSelectionToBack();
    bool PointOnSelection(QPoint panelPoint) const;
    TGGraphicControl *ObjectAtPoint(QPoint panelPoint) const override;
    void FitToSelection();

    void SetFrameBounds(int left, int top, int width, int height) override;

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
    int SnapX(int value) const override { return (value / effectiveX_) * effectiveX_; }
    int SnapY(int value) const override { return (value / effectiveY_) * effectiveY_; }

Q_SIGNALS:
    // The frame went to the top of the panel's children.
    void Raised();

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
    // GestureFrame
    QRect FrameGeometry() const override { return geometry(); }
    void ReleaseCapture() override;
    void TakeFocus() override;
    void RepaintFrame() override { update(); }

    void MoveFrameOnly(int left, int top, int width, int height);
    void FitWithMargins(int extraRight);
    void RaiseFrame();
    void Capture();

    PanelGesture *gesture_ = nullptr;
    TColor color_ = clBlack;
    TColor secondaryColor_ = clGray;
    int gridX_ = 8;
    int gridY_ = 8;
    int effectiveX_ = 1;
    int effectiveY_ = 1;
    QList<QPointer<TGGraphicControl>> selected_;
};
