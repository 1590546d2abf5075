#pragma once

#include "objects/DesignSurface.h"
#include "platform/gdi/GdiRect.h"
#include "platform/gdi/StoredFont.h"
#include "surface/ClipboardSubject.h"
#include "surface/GestureSubject.h"
#include "surface/PanelClipboard.h"
#include "surface/PanelCommands.h"
#include "surface/PanelGesture.h"

#include <QImage>
#include <QList>
#include <QWidget>
#include <functional>
#include <memory>

class QAction;
class QMenu;
class TBaseReport;
class TGHandle;
class DragFrameOverlay;
class PanelHistory;

// The generic design surface: holds the design objects as children (child order is
// stacking and saving order) and the selection frame on top; paints the background,
// selects, creates through DropObject, zooms, arranges and reports every change. Its
// audiences each have their face: the window, print and batch commands PanelCommands, the
// objects DesignSurface; the mouse and keys go to its PanelGesture.
class TGBasePanel : public QWidget,
                    public PanelCommands,
                    public DesignSurface,
                    private GestureSubject,
                    private ClipboardSubject {
    Q_OBJECT
public:
    explicit TGBasePanel(QWidget *parent = nullptr);
    ~TGBasePanel() override;

    // The selection frame, the panel's own menu and its gesture, for whoever shows or
    // follows them.
    TGHandle *Frame() const { return frame_; }
    QMenu *PanelMenu() const { return panelMenu_; }
    const PanelGesture &Gesture() const { return *gesture_; }

    // While one lives the panel is printing: its objects report no change, so drawing them
    // for a page, or filled with a record, is no edit. Printing is put back as it was, also
    // by an exception.
    class PrintingScope {
    public:
        explicit PrintingScope(PanelCommands &panel) : panel_(panel), wasPrinting_(panel.Printing())
        {
            panel_.SetPrinting(true);
        }
        ~PrintingScope() { panel_.SetPrinting(wasPrinting_); }
        PrintingScope(const PrintingScope &) = delete;
        PrintingScope &operator=(const PrintingScope &) = delete;

    private:
        PanelCommands &panel_;
        bool wasPrinting_;
    };

    // While one lives, objects added to the panel are not raised above one by one (that
    // walks every sibling, so a read of n objects would cost n²): the frame and the drag
    // frames go back on top once, when the outermost batch ends, also by an exception.
    class ObjectBatch {
    public:
        explicit ObjectBatch(TGBasePanel &panel);
        ~ObjectBatch();
        ObjectBatch(const ObjectBatch &) = delete;
        ObjectBatch &operator=(const ObjectBatch &) = delete;

    private:
        TGBasePanel &panel_;
    };

    std::function<void(GdiRect &)> DroppedObjectEvent;
    std::function<void()> LabelChangedEvent;
    std::function<void()> OnDblClick;
    std::function<void(QKeyEvent *)> OnKeyDown;

    // Adopts an object on top as a creation rectangle of panel pixels would.
    void PlaceDroppedObject(TGGraphicControl *object, const GdiRect &rect);
    // Hands the object's mouse events to the panel's gesture.
    void HookObject(TGGraphicControl *object);
    // XOR-style dotted frame: drawing the same rectangle twice removes it.
    void DrawDragFrame(const GdiRect &rect) override;

    // PanelCommands
    QList<TGGraphicControl *> Objects() const override;
    float ZoomFactor() const override { return zoomFactor_; }
    void SetZoomFactor(float zoom) override;
    bool Pointing() const override { return pointing_; }
    void SetPointing(bool pointing) override { pointing_ = pointing; }
    TLabelShapeType Shape() const override { return shape_; }
    void SetShape(TLabelShapeType shape) override;
    TGridSize GridSize() const override { return gridSize_; }
    void SetGridSize(TGridSize size) override;
    bool ShowGrid() const override { return showGrid_; }
    void SetShowGrid(bool show) override;
    bool SnapToGrid() const override { return snapToGrid_; }
    void SetSnapToGrid(bool snap) override;
    bool DrawOutline() const override { return drawOutline_; }
    void SetDrawOutline(bool draw) override;
    void SetPicture(const QImage &picture) override;
    void SetColorPicture(const QImage &picture) override;
    const StoredFont &PanelFont() const override { return panelFont_; }
    void SetPanelFont(const StoredFont &font) override { panelFont_ = font; }
    bool Printing() const override { return printing_; }
    void SetPrinting(bool printing) override { printing_ = printing; }
    int SelectedCount() const override;
    void ClearSelection() override;
    QString ClipboardFileName() const override { return clipboard_.FileName(); }
    void SelectionClipboardAction(TClipboardAction action) override { clipboard_.SelectionClipboardAction(action); }
    void SelectAll() override;
    void PopupPanelMenu(const QPoint &globalPosition) override;
    void KeyDownHandling(QKeyEvent *event) override;
    PanelHistory *History() const override { return history_.get(); }
    void ClearObjects() override;
    void HookAllObjects() override;
    void ClampObjects() override;
    void PurgeObjects() override;
    void PrintEnvelopeObjects(TBaseReport &report, double xOffset, double yOffset) override;

    // Of DesignSurface, these two serve the envelope's owners too: a change reported as the
    // user's, an object selected.
    void DoLabelChanged() override;
    void AddToSelection(TGGraphicControl *object) override;

protected:
    // Creates the current tool's object in a creation rectangle of panel pixels; nothing
    // here.
    virtual void DropObject(const GdiRect &rect);
    // The panel's size at another zoom: each side scaled by the ratio of the zooms, halves to
    // even.
    virtual QSize ZoomedSize(float zoom) const;
    // The background; the envelope panel draws over it.
    virtual void Paint(QPainter &painter);
    // Whether PurgeObjects frees an object of these bounds on a panel of this size (pixels
    // at one zoom): it lies off the panel or has no area.
    static bool Purged(const QRect &bounds, const QSize &panelSize);
    // Frees one object now as far as the panel is concerned; the widget goes once its own
    // handlers (its menu may be running) have returned.
    void FreeObject(TGGraphicControl *object);
    void KeepFrameOnTop();
    // Adopts a new object on top, named prefix + the first free number; rect is in zoomed
    // pixels, or in 100 % pixels that are then scaled to the zoom.
    enum class ZoomOfBounds { Zoomed, FullSize };
    void PlaceObject(TGGraphicControl *object, const QString &namePrefix, const GdiRect &rect, ZoomOfBounds zoom);
    void SetHistory(std::unique_ptr<PanelHistory> history);
    // The gesture that ended last counts as over for whoever asked.
    void ForgetEndedGesture() { gesture_->ForgetEnded(); }

    bool event(QEvent *event) override;
    void childEvent(QChildEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    // DesignSurface
    QWidget *SurfaceWidget() override { return this; }
    bool IsPrinting() const override { return printing_; }
    bool IsPointing() const override { return pointing_; }
    int IndexOfSelected(const TGGraphicControl *object) const override;
    void RemoveFromSelection(TGGraphicControl *object) override;
    TColor SelectionColor() const override;
    TColor SecondarySelectionColor() const override;
    void BringObjectToFront(TGGraphicControl *object) override;
    void SendObjectToBack(TGGraphicControl *object) override;
    void ObjectClipboardAction(TGGraphicControl *object, TClipboardAction action) override
    {
        clipboard_.ObjectClipboardAction(object, action);
    }
    TGGraphicControl *CloneObject(TGGraphicControl *object) override { return clipboard_.CloneObject(object); }
    void PostFitSelection() override;
    ObjectDialogs *Dialogs() const override;

    // GestureSubject
    QSize GestureArea() const override { return size(); }
    QPoint GestureToGlobal(QPoint panelPoint) const override { return mapToGlobal(panelPoint); }
    void EraseDragFrames(const GdiRect &area) override;
    void RepaintAll() override;
    void SelectObjectsInRect(const GdiRect &rect) override;
    void CreateObjectInRect(const GdiRect &rect) override;

    // ClipboardSubject
    DesignSurface &ClipboardSurface() override { return *this; }
    QWidget *ClipboardPanel() override { return this; }
    QList<TGGraphicControl *> ClipboardObjects() const override { return Objects(); }
    QList<TGGraphicControl *> ClipboardSelection() const override;
    void AddingObjects(const std::function<void()> &add) override;
    void FreeClipboardObject(TGGraphicControl *object) override { FreeObject(object); }
    void NameClipboardChange(const QString &name) override;

    QString GetUniqueName(const QString &prefix) const;
    void BuildPanelMenu();
    void UpdatePopupItems();
    void InvalidateBackground();
    const QImage &Background();
    QPainterPath ShapePath() const;
    QList<TGGraphicControl *> Selected() const;
    void AlignSelection(int edge);
    void ChooseObjectsFont();

    float zoomFactor_ = 1.0f;
    bool pointing_ = true;
    QImage picture_;
    QImage colorPicture_;
    QMenu *panelMenu_ = nullptr;
    QList<QAction *> needSelection_;
    QList<QAction *> needObjects_;
    QAction *pasteItem_ = nullptr;
    TLabelShapeType shape_ = TLabelShapeType::lsRoundRect;
    TGridSize gridSize_ = TGridSize::gs4x4;
    bool showGrid_ = false;
    bool snapToGrid_ = false;
    bool printing_ = false;
    bool drawOutline_ = false;
    bool zooming_ = false;
    bool fitPending_ = false;
    TGHandle *frame_ = nullptr;
    DragFrameOverlay *overlay_ = nullptr;
    std::unique_ptr<PanelGesture> gesture_;
    int openBatches_ = 0;
    PanelClipboard clipboard_{*this};
    StoredFont panelFont_;
    QImage background_;
    std::unique_ptr<PanelHistory> history_;
};
