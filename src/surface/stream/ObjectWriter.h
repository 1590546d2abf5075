#pragma once

#include <QList>

class PropertySink;
struct StreamClass;
class StreamClasses;
class TGGraphicControl;
class ValueWriter;

// The object's stored properties, the common ones then its kind's, in stored order.
void WriteObjectProperties(PropertySink &out, const StreamClass &kind, const TGGraphicControl &object);

// Writes design objects as root records: "TPF0", the class name, the object's name, its
// properties (the common ones, then the kind's) and the two end tags. An object whose class
// is not registered is refused with "Class ... not found".
void WriteRootObject(ValueWriter &values, const StreamClasses &classes, const TGGraphicControl &object);
// A list of root records in the given order, between a list start and a list end.
void WriteObjectList(ValueWriter &values, const StreamClasses &classes, const QList<TGGraphicControl *> &objects);
