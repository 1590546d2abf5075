#pragma once

#include "platform/gdi/StoredColor.h"

class ObjectDialogs;
class QWidget;
class TGGraphicControl;

enum class TClipboardAction { caCut, caCopy, caPaste, caDelete };

// What a design object may ask of the panel it sits on. Objects reach their panel only
// through this, so the object kinds never depend on the surface classes.
class DesignSurface {
public:
    virtual ~DesignSurface() = default;

    virtual QWidget *SurfaceWidget() = 0;
    virtual bool IsPrinting() const = 0;
    virtual bool IsPointing() const = 0;
    virtual void DoLabelChanged() = 0;

    virtual int IndexOfSelected(const TGGraphicControl *object) const = 0;
    virtual int SelectedCount() const = 0;
    virtual void AddToSelection(TGGraphicControl *object) = 0;
    virtual void RemoveFromSelection(TGGraphicControl *object) = 0;
    virtual void ClearSelection() = 0;
    virtual TColor SelectionColor() const = 0;
    virtual TColor SecondarySelectionColor() const = 0;

    // Stacking: objects stay below the selection frame whatever the order among them.
    virtual void BringObjectToFront(TGGraphicControl *object) = 0;
    virtual void SendObjectToBack(TGGraphicControl *object) = 0;

    virtual void ObjectClipboardAction(TGGraphicControl *object, TClipboardAction action) = 0;
    // Copies the object through the object stream onto the panel, on top; the copy is returned.
    virtual TGGraphicControl *CloneObject(TGGraphicControl *object) = 0;
    virtual void HookAllObjects() = 0;
    // Asks the panel to re-fit the selection frame once the current handler has returned.
    virtual void PostFitSelection() = 0;
    // The dialogs objects open; null when none are installed.
    virtual ObjectDialogs *Dialogs() const = 0;
};

DesignSurface *SurfaceOf(const QWidget *object);
