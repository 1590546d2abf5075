/*
 * Serialises design objects by looking up their registered class, writing a header and then
 * walking their properties into a sink. The list writer hands each object to the root writer,
 * which puts a PropertyWriter on the same ValueWriter, so header and properties land in one stream
 * in call order. The property walk knows only PropertySink, so another sink can take the same
 * walk.
 */
#include "surface/stream/ObjectWriter.h"

#include "objects/TGGraphicControl.h"
#include "surface/stream/PropertyWriter.h"
#include "surface/stream/StreamClasses.h"
#include "surface/stream/StreamError.h"
#include "surface/stream/ValueWriter.h"

namespace {

void WriteCommonProperties(PropertySink &out, const TGGraphicControl &object)
{
    // Tag and Cursor may be skipped at 0, whereas position and size carry no default and are put
    // even when 0.
    out.Integer(QStringLiteral("Tag"), object.Tag(), 0);
    out.Integer(QStringLiteral("Left"), object.Left());
    out.Integer(QStringLiteral("Top"), object.Top());
    out.Integer(QStringLiteral("Width"), object.Width());
    out.Integer(QStringLiteral("Height"), object.Height());
    out.Integer(QStringLiteral("Cursor"), object.CursorId(), 0);
    out.String(QStringLiteral("Hint"), object.Hint());
    out.Boolean(QStringLiteral("Locked"), object.Locked());
    out.Boolean(QStringLiteral("Unselectable"), object.Unselectable());
}

}  // namespace

void WriteObjectProperties(PropertySink &out, const StreamClass &kind, const TGGraphicControl &object)
{
    WriteCommonProperties(out, object);
    // A kind may leave this function empty; calling an empty std::function would throw
    // std::bad_function_call.
    if (kind.writeProperties)
        kind.writeProperties(out, object);
}

void WriteRootObject(ValueWriter &values, const StreamClasses &classes, const TGGraphicControl &object)
{
    // Looked up before anything is written, so an unregistered class adds no bytes of its own
    // record.
    const StreamClass *kind = classes.Find(object.ClassName());
    if (!kind)
        throw StreamError::ClassNotFound(object.ClassName());
    values.WriteRaw(QByteArrayLiteral("TPF0"));
    // The registered spelling is written, which can differ in case from the object's own because
    // the lookup ignores case.
    values.WriteShortString(kind->name);
    values.WriteShortString(object.objectName());
    PropertyWriter out(values);
    WriteObjectProperties(out, *kind, object);
    // Closes the property list; the second end closes the empty list of children.
    values.WriteListEnd();
    // Design objects have no children.
    values.WriteListEnd();
}

void WriteObjectList(ValueWriter &values, const StreamClasses &classes, const QList<TGGraphicControl *> &objects)
{
    values.WriteListStart();
    for (const TGGraphicControl *object : objects)
        WriteRootObject(values, classes, *object);
    values.WriteListEnd();
}
