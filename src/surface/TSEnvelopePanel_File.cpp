#include "surface/TSEnvelopePanel.h"

#include "objects/TGGraphicControl.h"
#include "surface/PanelHistory.h"
#include "surface/stream/ObjectReader.h"
#include "surface/stream/ObjectWriter.h"
#include "surface/stream/EnvelopeSize.h"
#include "surface/stream/StreamClasses.h"
#include "surface/stream/StreamError.h"
#include "surface/stream/StreamFile.h"
#include "surface/stream/ValueReader.h"
#include "surface/stream/ValueWriter.h"

#include <QBuffer>
#include <QFileInfo>
#include <algorithm>
#include <functional>
#include <new>

namespace {

// Runs the action when the scope is left, also by an exception, so that the objects
// always get their zoom back.
class OnScopeExit {
public:
    explicit OnScopeExit(std::function<void()> action) : action_(std::move(action)) {}
    ~OnScopeExit() { action_(); }
    OnScopeExit(const OnScopeExit &) = delete;
    OnScopeExit &operator=(const OnScopeExit &) = delete;

private:
    std::function<void()> action_;
};

}  // namespace

void TSEnvelopePanel::SaveToFile(const QString &fileName, const QStringList &inputs)
{
    StreamFileWriter file(fileName, inputs);
    WriteDocument(file.Values());
    file.Commit();
    History()->SetClean();
}

// Each object at its stored bounds, which no zoom has rounded, so a design written at any
// zoom is the one read, and the objects on the screen never move while they are written.
void TSEnvelopePanel::WriteDocument(ValueWriter &values) const
{
    values.WriteListStart();
    for (const TGGraphicControl *object : Objects())
        WriteRootObject(values, RegisteredStreamClasses(), *object, object->StoredBounds());
    values.WriteListEnd();
    WriteEnvelopeList(values, Envelope());
}

void TSEnvelopePanel::LoadFromFile(const QString &fileName)
{
    if (!QFileInfo::exists(fileName))
        return;
    // Whatever was read is where undo starts, also after an error.
    const OnScopeExit startHistory([this]() { History()->Clear(); });
    try {
        ReadDocument(ReadStreamFile(fileName));
    } catch (const std::bad_alloc &) {
        throw StreamError::OutOfMemory();
    }
}

QByteArray TSEnvelopePanel::DocumentBytes() const
{
    QByteArray bytes;
    QBuffer device(&bytes);
    device.open(QIODevice::WriteOnly);
    ValueWriter values(device);
    WriteDocument(values);
    values.Flush();
    return bytes;
}

void TSEnvelopePanel::LoadFromBytes(const QByteArray &bytes)
{
    const OnScopeExit startHistory([this]() { History()->Clear(); });
    try {
        ReadDocument(bytes);
    } catch (const std::bad_alloc &) {
        throw StreamError::OutOfMemory();
    }
}

void TSEnvelopePanel::ReadDocument(const QByteArray &bytes)
{
    ValueReader values(bytes);
    // Objects arrive at 100 %; this brings them, and any read before an error, to the zoom.
    // One repaint of the panel afterwards, instead of one region more for every object
    // shown and moved.
    setUpdatesEnabled(false);
    const OnScopeExit zoom([this]() {
        ApplyZoomToObjects();
        setUpdatesEnabled(true);
    });
    QList<TGGraphicControl *> objects;
    EnvelopeSize size;
    {
        const ObjectBatch batch(*this);
        ObjectReader reader(values, RegisteredStreamClasses());
        // Names are unique within the window.
        reader.NameHandler = ComponentNamer::Within(*window());
        objects = reader.ReadObjectList(this);
        size = ReadEnvelopeList(values);
    }
    document_.SetEnvelope(size);
    ApplyZoomToObjects();
    NameAsSaveKeeps(objects, PanelSize(size.ShortSideInches, size.LongSideInches, ZoomFactor()));
}

// A save frees the objects off the envelope and writes the others' names; read back, those
// are numbered from the first free number again. So the names go to the objects a save
// keeps first, in their order, and a document read and saved twice is the same bytes.
void TSEnvelopePanel::NameAsSaveKeeps(QList<TGGraphicControl *> objects, const QSize &panelSize)
{
    QStringList names;
    for (const TGGraphicControl *object : std::as_const(objects))
        names.append(object->objectName());
    std::stable_partition(objects.begin(), objects.end(),
                          [&panelSize](const TGGraphicControl *object) { return !Purged(object->geometry(), panelSize); });
    for (qsizetype i = 0; i < objects.size(); ++i)
        objects[i]->setObjectName(names[i]);
}
