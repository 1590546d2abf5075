#pragma once

#include "surface/PanelGesture.h"
#include "surface/stream/EnvelopeSize.h"

#include <QList>
#include <QSize>

class TGGraphicControl;
class ValueReader;

// The design as undo takes and restores it. The history sits below the panel and its
// frame, so it never names them: the envelope panel implements this. Objects are the
// design's own widgets, back to front; sizes are in panel pixels at the zoom.
class HistorySubject {
public:
    virtual ~HistorySubject() = default;

    // The gesture in progress, Idle between gestures; the one that ended last, until
    // forgotten, tells which gesture a change reported after it came from.
    virtual PanelGesture::State GestureInProgress() const = 0;
    virtual PanelGesture::State GestureEnded() const = 0;
    virtual void ForgetGestureEnded() = 0;

    virtual QList<TGGraphicControl *> DesignObjects() const = 0;
    // In selection order.
    virtual QList<TGGraphicControl *> SelectedDesignObjects() const = 0;
    virtual EnvelopeSize DesignEnvelope() const = 0;
    virtual QSize DesignPixelSize() const = 0;
    virtual float DesignZoom() const = 0;
    // The size of a panel that is its envelope's size at a zoom.
    virtual QSize EnvelopePixelSize(const EnvelopeSize &size, float zoom) const = 0;

    // A restore, in this order: the objects go, the envelope and the pixels come back as
    // the state has them (reported as no change), the objects are read as the design's
    // (StreamError when the bytes are not a list of objects), then hooked and zoomed, and
    // the selection and the paint follow.
    virtual void ClearDesign() = 0;
    virtual void SetEnvelopeSize(const EnvelopeSize &size, const QSize &panelPixels) = 0;
    virtual QList<TGGraphicControl *> ReadDesignObjects(ValueReader &values) = 0;
    virtual void HookDesignObjects(const QList<TGGraphicControl *> &objects) = 0;
    virtual void SelectDesignObject(TGGraphicControl *object) = 0;
    virtual void RepaintDesign() = 0;
};
