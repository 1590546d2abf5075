/*
 * Rebuilds design objects from a stream of root records. ReadObjectList takes the records one by
 * one; for each, ReadRootObject checks the signature, looks up the class, creates the object and
 * passes its property records to ReadProperty until the list ends. NameHandler and ObjectRead are
 * called during that loop, so they have to be set before it starts. ComponentNamer is a name
 * handler that keeps its own record of the names in use.
 */
#include "surface/stream/ObjectReader.h"

#include "objects/TGGraphicControl.h"
#include "platform/system/MemoryHeadroom.h"
#include "surface/stream/CommonProperties.h"
#include "surface/stream/PropertyVisitors.h"
#include "surface/stream/StreamClasses.h"
#include "surface/stream/StreamError.h"
#include "surface/stream/ValueReader.h"

#include <memory>
#include <new>

namespace {

// A byte this high before the class name would carry flags for inherited or positioned
// records, which documents never hold.
constexpr std::uint8_t kFirstFlagsPrefix = 0xF0;

void ReadProperty(ValueReader &values, const StreamClass &kind, TGGraphicControl &object)
{
    // Kept outside the try block because the reader holds views into it and the error message
    // needs it too.
    const QString path = values.ReadShortString();
    try {
        PropertyReader in(values, path);
        PropertyReadingVisitor<TGGraphicControl> common(in, object);
        VisitCommonProperties(common);
        // The kind is asked only if the common walk found nothing, since a walk that finds the
        // property has already consumed its value.
        if (!common.Found() && !(kind.readProperty && kind.readProperty(in, object)))
            in.Unknown();
    } catch (const StreamError &error) {
        const QString objectName = object.objectName().isEmpty() ? kind.name : object.objectName();
        throw StreamError::InProperty(objectName, path, error);
    }
}

}  // namespace

ObjectReader::ObjectReader(ValueReader &values, const StreamClasses &classes) : values_(values), classes_(classes) {}

TGGraphicControl *ObjectReader::ReadRootObject(QWidget *parent)
{
    if (values_.ReadRaw(4) != QByteArrayView("TPF0"))
        throw StreamError::InvalidFormat();
    // Only peeked at, because in a valid record this byte is the length of the class name read
    // next.
    if (values_.PeekByte() >= kFirstFlagsPrefix)
        throw StreamError::InvalidFormat();
    const QString className = values_.ReadShortString();
    const StreamClass *kind = classes_.Find(className);
    if (!kind)
        throw StreamError::ClassNotFound(className);
    const QString storedName = values_.ReadShortString();

    // Owned here until the record is complete; deleting the object on an error also removes it
    // from its parent.
    std::unique_ptr<TGGraphicControl> object(kind->create(parent));
    object->SetLoading(true);
    object->setObjectName(NameHandler ? NameHandler(storedName) : storedName);
    while (!values_.EndOfList())
        ReadProperty(values_, *kind, *object);
    values_.ReadListEnd();
    // Objects inside objects are not part of documents.
    if (!values_.EndOfList())
        throw StreamError::InvalidFormat();
    values_.ReadListEnd();
    // Qt keeps a child added to an already visible parent hidden until it is shown.
    object->show();
    return object.release();
}

QList<TGGraphicControl *> ObjectReader::ReadObjectList(QWidget *parent)
{
    QList<TGGraphicControl *> objects;
    const auto announceLoaded = [&objects]() {
        for (TGGraphicControl *object : objects) {
            RequireMemoryHeadroom();
            object->SetLoading(false);
            object->ObjectLoaded();
        }
    };
    // The inner block settles the objects after an ordinary error. The outer one handles memory
    // running out, also when that happens inside announceLoaded.
    try {
        try {
            values_.ReadListStart();
            while (!values_.EndOfList()) {
                RequireMemoryHeadroom();
                objects.append(ReadRootObject(parent));
                if (ObjectRead)
                    ObjectRead(*objects.last());
            }
            values_.ReadListEnd();
        } catch (const std::bad_alloc &) {
            // Skips announcing, as these objects are about to be deleted.
            throw;
        } catch (...) {
            // The caller gets the error instead of the list, but these objects stay with the
            // parent and must not remain in the loading state.
            announceLoaded();
            throw;
        }
        announceLoaded();
    } catch (const std::bad_alloc &) {
        // The objects read so far hold the memory that reporting the error, and whatever
        // the user does next, needs.
        qDeleteAll(objects);
        throw StreamError::OutOfMemory();
    }
    return objects;
}

ComponentNamer::ComponentNamer(const QStringList &takenNames)
{
    for (const QString &name : takenNames)
        taken_.insert(name.toLower());
}

ComponentNamer ComponentNamer::Within(const QObject &scope)
{
    QStringList names{scope.objectName()};
    for (const QObject *component : scope.findChildren<QObject *>())
        names.append(component->objectName());
    return ComponentNamer(names);
}

// The search resumes at next_ and never goes back. With component0 and Component2 taken, the first
// call gives Component1 and the second Component3.
QString ComponentNamer::operator()(const QString &storedName)
{
    for (; next_ <= 1000; ++next_) {
        const QString name = QStringLiteral("Component") + QString::number(next_);
        if (!taken_.contains(name.toLower())) {
            taken_.insert(name.toLower());
            // Returning skips the loop's own increment.
            ++next_;
            return name;
        }
    }
    return storedName;
}
