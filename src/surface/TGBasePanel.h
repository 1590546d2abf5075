#pragma once

#include "objects/DesignSurface.h"
#include "objects/ObjectMouseHook.h"
#include "platform/gdi/GdiRect.h"
#include "platform/gdi/StoredFont.h"
#include "surface/ClipboardSubject.h"
#include "surface/PanelClipboard.h"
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

enum class TLabelShapeType { lsRectangle, lsRoundRect, lsEllipse };
enum class TGridSize { gs4x4, gs8x8 };

// The generic design surface: holds the design objects as children (child order is
// stacking and saving order) and the selection frame on top; paints the background,
// selects, creates through DropObject, zooms, arranges and reports every change.
class TGBasePanel : public QWidget, public DesignSurface, public ObjectMouseHook, private ClipboardSubject {
    Q_OBJECT
public:
    explicit TGBasePanel(QWidget *parent = nullptr);
    ~TGBasePanel() override;

    TGHandle *Frame() const { return frame_; }
    QMenu *PanelMenu() const { return panelMenu_; }
    QList<TGGraphicControl *> Objects() const;

    float ZoomFactor() const { return zoomFactor_; }
    void SetZoomFactor(float zoom);
    bool Zooming() const { return zooming_; }

    bool Pointing() const { return pointing_; }
    void SetPointing(bool pointing) { pointing_ = pointing; }
    TLabelShapeType Shape() const { return shape_; }
    void SetShape(TLabelShapeType shape);
    TGridSize GridSize() const { return gridSize_; }
    void SetGridSize(TGridSize size);
    bool ShowGrid() const { return showGrid_; }
    void SetShowGrid(bool show);
    bool SnapToGrid() const { return snapToGrid_; }
    void SetSnapToGrid(bool snap);
    bool DrawOutline() const { return drawOutline_; }
    void SetDrawOutline(bool draw);
    bool Printing() const { return printing_; }
    void SetPrinting(bool printing) { printing_ = printing; }
    void SetPicture(const QImage &picture);
    void SetColorPicture(const QImage &picture);

    // The font new text objects start from and the Font command opens with.
    const StoredFont &PanelFont() const { return panelFont_; }
    void SetPanelFont(const StoredFont &font) { panelFont_ = font; }

    QString ClipboardFileName() const { return clipboard_.FileName(); }
    PanelGesture Gesture() const { return gesture_; }
    // The gesture that ended last, until ForgetEndedGesture: a nudge applies its move after
    // it has ended.
    PanelGesture EndedGesture() const { return endedGesture_; }
    void ForgetEndedGesture() { endedGesture_ = PanelGesture::Idle; }
    bool RubberBandActive() const
    {
        return gesture_ == PanelGesture::RubberBand || gesture_ == PanelGesture::Creating;
    }
    GdiRect DragRect() const { return dragRect_; }

    // While one lives the panel is printing: its objects report no change, so drawing them
    // for a page, or filled with a record, is no edit. Printing is put back as it was, also
    // by an exception.
    class PrintingScope {
    public:
        explicit PrintingScope(TGBasePanel &panel) : panel_(panel), wasPrinting_(panel.Printing())
        {
            panel_.SetPrinting(true);
        }
        ~PrintingScope() { panel_.SetPrinting(wasPrinting_); }
        PrintingScope(const PrintingScope &) = delete;
        PrintingScope &operator=(const PrintingScope &) = delete;

    private:
        TGBasePanel &panel_;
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

    virtual void DropObject(const GdiRect &rect);
    virtual void PrintEnvelopeObjects(TBaseReport &report, double xOffset, double yOffset);
    virtual void ClampObjects();
    virtual void PurgeObjects();
    // Whether PurgeObjects frees an object of these bounds on a panel of this size (pixels
    // at one zoom): it lies off the panel or has no area.
    static bool Purged(const QRect &bounds, const QSize &panelSize);
    void ClearObjects();
    void HookObject(TGGraphicControl *object);
    void SelectObjectsInRect(const GdiRect &rect);
    void PlaceDroppedObject(TGGraphicControl *object, const GdiRect &rect);
    QString GetUniqueName(const QString &prefix) const;
    // Whether a name is taken in the scope where object names must be unique (the window).
    bool NameTaken(const QString &name) const;

    void KeyDownHandling(QKeyEvent *event);
    void SelectionClipboardAction(TClipboardAction action) { clipboard_.SelectionClipboardAction(action); }
    void SelectAll();
    // Undo and redo of the design; null on panels that keep no history.
    PanelHistory *History() const { return history_.get(); }
    void PopupPanelMenu(const QPoint &globalPosition);

    // XOR-style dotted frame: drawing the same rectangle twice removes it.
    void DrawDragFrame(const GdiRect &rect);
    void RaiseOverlay();
    void RepaintAll();

    // Presses and releases that reach the panel surface, in panel pixels.
    void SurfaceMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void SurfaceMouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, int x, int y);
    void SurfaceMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    // The frame's events, in panel pixels.
    void FrameMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void FrameMouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, int x, int y);
    void FrameMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    // True when the double-click was the single selection's: it opened the object's menu,
    // and the press it carries must not drag.
    bool FrameDblClick(int x, int y);
    void FrameKeyDown(QKeyEvent *event);

    // DesignSurface
    QWidget *SurfaceWidget() override { return this; }
    bool IsPrinting() const override { return printing_; }
    bool IsPointing() const override { return pointing_; }
    void DoLabelChanged() override;
    int IndexOfSelected(const TGGraphicControl *object) const override;
    int SelectedCount() const override;
    void AddToSelection(TGGraphicControl *object) override;
    void RemoveFromSelection(TGGraphicControl *object) override;
    void ClearSelection() override;
    TColor SelectionColor() const override;
    TColor SecondarySelectionColor() const override;
    void BringObjectToFront(TGGraphicControl *object) override;
    void SendObjectToBack(TGGraphicControl *object) override;
    void ObjectClipboardAction(TGGraphicControl *object, TClipboardAction action) override
    {
        clipboard_.ObjectClipboardAction(object, action);
    }
    TGGraphicControl *CloneObject(TGGraphicControl *object) override { return clipboard_.CloneObject(object); }
    void HookAllObjects() override;
    void PostFitSelection() override;
    ObjectDialogs *Dialogs() const override;

    // ObjectMouseHook
    void ObjectMouseDown(TGGraphicControl *sender, Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) override;
    void ObjectMouseMove(TGGraphicControl *sender, Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, int x, int y) override;
    void ObjectMouseUp(TGGraphicControl *sender, Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) override;
    void ObjectDblClick(TGGraphicControl *sender, int x, int y) override;

protected:
    // The panel's size at another zoom: each side scaled by the ratio of the zooms, halves to
    // even.
    virtual QSize ZoomedSize(float zoom) const;
    // The background; the envelope panel draws over it.
    virtual void Paint(QPainter &painter);
    // Frees one object now as far as the panel is concerned; the widget goes once its own
    // handlers (its menu may be running) have returned.
    void FreeObject(TGGraphicControl *object);
    void KeepFrameOnTop();
    // Adopts a new object on top, named prefix + the first free number; rect is in zoomed
    // pixels, or in 100 % pixels that are then scaled to the zoom.
    enum class ZoomOfBounds { Zoomed, FullSize };
    void PlaceObject(TGGraphicControl *object, const QString &namePrefix, const GdiRect &rect, ZoomOfBounds zoom);
    void SetHistory(std::unique_ptr<PanelHistory> history);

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
    friend class TGHandle;

    // ClipboardSubject
    DesignSurface &ClipboardSurface() override { return *this; }
    QWidget *ClipboardPanel() override { return this; }
    QList<TGGraphicControl *> ClipboardSelection() const override;
    void AddingObjects(const std::function<void()> &add) override;
    void FreeClipboardObject(TGGraphicControl *object) override { FreeObject(object); }
    void NameClipboardChange(const QString &name) override;

    // A press starts its gesture whatever was going on (a drag whose release went
    // elsewhere, a nudge), and the bands that one drew go with it.
    void BeginGesture(PanelGesture gesture);
    void EndGesture()
    {
        endedGesture_ = gesture_;
        gesture_ = PanelGesture::Idle;
    }
    // Ends a band or creation rectangle released at (x, y): normalised and erased.
    void FinishDragRect(int x, int y);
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
    PanelGesture gesture_ = PanelGesture::Idle;
    PanelGesture endedGesture_ = PanelGesture::Idle;
    TGridSize gridSize_ = TGridSize::gs4x4;
    bool showGrid_ = false;
    bool snapToGrid_ = false;
    bool printing_ = false;
    bool drawOutline_ = false;
    bool zooming_ = false;
    bool fitPending_ = false;
    TGHandle *frame_ = nullptr;
    DragFrameOverlay *overlay_ = nullptr;
    int openBatches_ = 0;
    PanelClipboard clipboard_{*this};
    GdiRect dragRect_;
    StoredFont panelFont_;
    QImage background_;
    std::unique_ptr<PanelHistory> history_;
};
