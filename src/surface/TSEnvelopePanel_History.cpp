/*
 * Gives undo the selection, pixel sizes and stored objects of the panel. ReadDesignObjects only
 * reads; HookDesignObjects must follow to connect the objects and bring them to the zoom.
 */
#include "surface/TSEnvelopePanel.h"

#include "surface/TGHandle.h"
#include "surface/stream/ObjectReader.h"
#include "surface/stream/StreamClasses.h"
#include "surface/stream/ValueReader.h"

QList<TGGraphicControl *> TSEnvelopePanel::SelectedDesignObjects() const
{
    return Frame()->SelectedObjects();
}

QSize TSEnvelopePanel::EnvelopePixelSize(const EnvelopeSize &size, float zoom) const
{
    return PanelSize(size.ShortSideInches, size.LongSideInches, zoom);
}

QList<TGGraphicControl *> TSEnvelopePanel::ReadDesignObjects(ValueReader &values)
{
    const ObjectBatch batch(*this);
    // The stored names come back as they were: the objects they belonged to are gone.
    return ObjectReader(values, RegisteredStreamClasses()).ReadObjectList(this);
}

void TSEnvelopePanel::HookDesignObjects(const QList<TGGraphicControl *> &objects)
{
    for (TGGraphicControl *object : objects)
        HookObject(object);
    // Needed after a restore, since objects are stored at 100 %. It covers the whole panel, not
    // just the objects passed in.
    ApplyZoomToObjects();
}
