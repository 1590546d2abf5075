#pragma once

#include "objects/DesignSurface.h"

#include <QList>
#include <QString>

class PanelHistory;
class QImage;
class QKeyEvent;
class QPoint;
struct StoredFont;
class TBaseReport;
class TGGraphicControl;

enum class TLabelShapeType { lsRectangle, lsRoundRect, lsEllipse };
enum class TGridSize { gs4x4, gs8x8 };

// What the main window, the print job and the command line ask of a design panel: its
// view settings, its Edit commands, its history and its objects as a whole. Objects ask
// through DesignSurface, the mouse and keys go through the panel's gesture; neither is
// anything of theirs.
class PanelCommands {
public:
    virtual ~PanelCommands() = default;

    // Back to front, the order they stack, print and save in.
    virtual QList<TGGraphicControl *> Objects() const = 0;

    virtual float ZoomFactor() const = 0;
    virtual void SetZoomFactor(float zoom) = 0;
    // The pointer tool, or one that creates objects with a drag.
    virtual bool Pointing() const = 0;
    virtual void SetPointing(bool pointing) = 0;
    virtual TLabelShapeType Shape() const = 0;
    virtual void SetShape(TLabelShapeType shape) = 0;
    virtual TGridSize GridSize() const = 0;
    virtual void SetGridSize(TGridSize size) = 0;
    virtual bool ShowGrid() const = 0;
    virtual void SetShowGrid(bool show) = 0;
    virtual bool SnapToGrid() const = 0;
    virtual void SetSnapToGrid(bool snap) = 0;
    virtual bool DrawOutline() const = 0;
    virtual void SetDrawOutline(bool draw) = 0;
    // Pictures under the design, clipped to the panel's shape.
    virtual void SetPicture(const QImage &picture) = 0;
    virtual void SetColorPicture(const QImage &picture) = 0;
    // The font new text objects start from and the Font command opens with.
    virtual const StoredFont &PanelFont() const = 0;
    virtual void SetPanelFont(const StoredFont &font) = 0;
    // While printing, objects report no change (see TGBasePanel::PrintingScope).
    virtual bool Printing() const = 0;
    virtual void SetPrinting(bool printing) = 0;

    // The selection: the window clears it before zooming and asks it for its Edit menu.
    virtual int SelectedCount() const = 0;
    virtual void ClearSelection() = 0;
    virtual QString ClipboardFileName() const = 0;
    virtual void SelectionClipboardAction(TClipboardAction action) = 0;
    virtual void SelectAll() = 0;
    virtual void PopupPanelMenu(const QPoint &globalPosition) = 0;
    // The panel's keys (the clipboard's), then OnKeyDown.
    virtual void KeyDownHandling(QKeyEvent *event) = 0;
    // Undo and redo of the design; null on panels that keep no history.
    virtual PanelHistory *History() const = 0;

    virtual void ClearObjects() = 0;
    // Hooks objects read onto the panel from elsewhere and gives them its zoom.
    virtual void HookAllObjects() = 0;
    // Moves objects that lie past the right or bottom edge back onto the panel.
    virtual void ClampObjects() = 0;
    // Frees the objects that lie off the panel or have no area.
    virtual void PurgeObjects() = 0;
    virtual void PrintEnvelopeObjects(TBaseReport &report, double xOffset, double yOffset) = 0;
};
