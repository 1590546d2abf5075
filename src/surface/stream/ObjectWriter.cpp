/*
 * Writes design objects as root records that ObjectReader can read back. The public functions all
 * end in WriteProperties, which walks the common properties and then the kind's into whichever
 * sink it is given, so documents and other views get the same order.
 */
#include "surface/stream/ObjectWriter.h"

#include "objects/TGGraphicControl.h"
#include "surface/stream/CommonProperties.h"
#include "surface/stream/PropertyVisitors.h"
#include "surface/stream/PropertyWriter.h"
#include "surface/stream/StreamClasses.h"
#include "surface/stream/StreamError.h"
#include "surface/stream/ValueWriter.h"

namespace {

// The bounds reach only the common walk, which is how an object can be stored at a geometry other
// than its own.
void WriteProperties(PropertySink &out, const StreamClass &kind, const TGGraphicControl &object, const QRect &bounds)
{
    PropertyWritingVisitor<TGGraphicControl> visit(out, object, bounds);
    VisitCommonProperties(visit);
    if (kind.writeProperties)
        kind.writeProperties(out, object);
}

}  // namespace

void WriteObjectProperties(PropertySink &out, const StreamClass &kind, const TGGraphicControl &object)
{
    WriteProperties(out, kind, object, object.geometry());
}

void WriteRootObject(ValueWriter &values, const StreamClasses &classes, const TGGraphicControl &object)
{
    WriteRootObject(values, classes, object, object.geometry());
}

void WriteRootObject(ValueWriter &values, const StreamClasses &classes, const TGGraphicControl &object,
                     const QRect &storedBounds)
{
    // Looked up before anything is written, so a refused object leaves no partial record.
    const StreamClass *kind = classes.Find(object.ClassName());
    if (!kind)
        throw StreamError::ClassNotFound(object.ClassName());
    values.WriteRaw(QByteArrayLiteral("TPF0"));
    values.WriteShortString(kind->name);
    values.WriteShortString(object.objectName());
    PropertyWriter out(values);
    WriteProperties(out, *kind, object, storedBounds);
    // Ends the property list; the reader stops asking for properties here.
    values.WriteListEnd();
    // Design objects have no children.
    values.WriteListEnd();
}

void WriteObjectList(ValueWriter &values, const StreamClasses &classes, const QList<TGGraphicControl *> &objects)
{
    values.WriteListStart();
    // An unregistered class throws from inside the loop, when the list start and the earlier
    // records are already written.
    for (const TGGraphicControl *object : objects)
        WriteRootObject(values, classes, *object);
    values.WriteListEnd();
}
