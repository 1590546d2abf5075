/*
 * Writes design objects to a stream file or to memory and reads them back as new objects on a
 * panel. Saving one object, saving a selection and cloning all write a list, so a single
 * ReadObjects serves both loading and cloning. The owner given to the constructor is used for
 * naming during each read, so it must not be null and must still exist then.
 */
#include "surface/TGLabelObjectFiler.h"

#include "objects/TGGraphicControl.h"
#include "surface/stream/ObjectReader.h"
#include "surface/stream/ObjectWriter.h"
#include "surface/stream/StreamClasses.h"
#include "surface/stream/StreamFile.h"
#include "surface/stream/ValueReader.h"

#include <QBuffer>
#include <QFileInfo>

namespace {

// Added to Top and Left of each object loaded from a file, so a copy saved at 10 appears at 25 and
// does not hide its source.
constexpr int kPasteOffsetPixels = 15;

// The list marks around the single object let ReadObjectList read it like a selection.
void WriteOneObject(ValueWriter &values, const TGGraphicControl &object)
{
    values.WriteListStart();
    WriteRootObject(values, RegisteredStreamClasses(), object);
    values.WriteListEnd();
}

}  // namespace

TGLabelObjectFiler::TGLabelObjectFiler(QObject *owner) : owner_(owner) {}

void TGLabelObjectFiler::SaveSelection(const QList<TGGraphicControl *> &selection, const QString &fileName)
{
    // Returns before the file is opened, so an earlier file keeps its content.
    if (selection.isEmpty())
        return;
    StreamFileWriter file(fileName);
    WriteObjectList(file.Values(), RegisteredStreamClasses(), selection);
    file.Commit();
}

void TGLabelObjectFiler::SaveObject(const TGGraphicControl &object, const QString &fileName)
{
    StreamFileWriter file(fileName);
    WriteOneObject(file.Values(), object);
    file.Commit();
}

QList<TGGraphicControl *> TGLabelObjectFiler::LoadObjects(QWidget *panel, const QString &fileName)
{
    if (!QFileInfo::exists(fileName))
        return {};
    return ReadObjects(ReadStreamFile(fileName), panel, kPasteOffsetPixels);
}

TGGraphicControl *TGLabelObjectFiler::CloneObject(const TGGraphicControl &object, QWidget *panel)
{
    // Written at its stored bounds and brought to its zoom, the copy stores what the object
    // stores, not the object's pixels taken back from the zoom.
    QByteArray bytes;
    QBuffer device(&bytes);
    device.open(QIODevice::WriteOnly);
    ValueWriter values(device);
    values.WriteListStart();
    WriteRootObject(values, RegisteredStreamClasses(), object, object.StoredBounds());
    values.WriteListEnd();
    // The bytes are read back next, so nothing may remain in the writer.
    values.Flush();
    // No offset here: the copy starts at the source's stored place. If nothing was read, value(0)
    // gives null, which the caller must expect.
    TGGraphicControl *copy = ReadObjects(bytes, panel, 0).value(0);
    if (copy)
        copy->SetObjectZoom(object.ObjectZoom());
    return copy;
}

QList<TGGraphicControl *> TGLabelObjectFiler::ReadObjects(const QByteArray &bytes, QWidget *panel, int offset)
{
    ValueReader values(bytes);
    ObjectReader reader(values, RegisteredStreamClasses());
    // Both hooks have to be set before ReadObjectList, which does the reading.
    reader.NameHandler = ComponentNamer::Within(*owner_);
    if (offset != 0)
        reader.ObjectRead = [offset](TGGraphicControl &object) {
            object.SetTop(object.Top() + offset);
            object.SetLeft(object.Left() + offset);
        };
    return reader.ReadObjectList(panel);
}
