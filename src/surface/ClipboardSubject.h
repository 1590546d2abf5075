#pragma once

#include <QList>
#include <functional>

class DesignSurface;
class QString;
class QWidget;
class TGGraphicControl;

// The design as the clipboard cuts, pastes and clones it. The clipboard sits below the
// panel and its frame, so it never names them: the panel implements this.
class ClipboardSubject {
public:
    virtual ~ClipboardSubject() = default;

    // The design for what every design object may ask of it.
    virtual DesignSurface &ClipboardSurface() = 0;
    // The widget that parents the design's objects; its window owns the filers.
    virtual QWidget *ClipboardPanel() = 0;
    // Back to front.
    virtual QList<TGGraphicControl *> ClipboardObjects() const = 0;
    // In selection order.
    virtual QList<TGGraphicControl *> ClipboardSelection() const = 0;
    // Runs add with the objects it adds raised in one batch.
    virtual void AddingObjects(const std::function<void()> &add) = 0;
    // Frees one object now as far as the design is concerned.
    virtual void FreeClipboardObject(TGGraphicControl *object) = 0;
    // Names the next undo step, on designs that keep a history.
    virtual void NameClipboardChange(const QString &name) = 0;
};
