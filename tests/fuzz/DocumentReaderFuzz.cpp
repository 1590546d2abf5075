// Any bytes read as a document must end in objects or a StreamError, never in a crash, a
// hang or an allocation larger than the input; what was read must draw, and write back
// stably.

#include "surface/TSEnvelopePanel.h"
#include "surface/stream/ObjectReader.h"
#include "surface/stream/ObjectWriter.h"
#include "surface/stream/EnvelopeSize.h"
#include "surface/stream/StreamClasses.h"
#include "surface/stream/StreamError.h"
#include "surface/stream/ValueReader.h"
#include "surface/stream/ValueWriter.h"

#include "support/StreamTestKind.h"

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <cstdlib>

namespace {

TSEnvelopePanel *panel = nullptr;

void ClearPanel()
{
    // At once, not deferred: the next read must find every name free again.
    qDeleteAll(panel->Objects());
}

// The document's bytes as the writer would give them, or empty when it does not read.
QByteArray ReadAndWriteBack(QByteArrayView bytes)
{
    ClearPanel();
    ValueReader values(bytes);
    ObjectReader reader(values, RegisteredStreamClasses());
    reader.NameHandler = ComponentNamer({});
    EnvelopeSize size;
    // As the panel's own reads do: the frame goes back on top once, at the end.
    const TGBasePanel::ObjectBatch batch(*panel);
    try {
        reader.ReadObjectList(panel);
        size = ReadEnvelopeList(values);
    } catch (const StreamError &) {
        ClearPanel();
        return QByteArray();
    }
    QImage canvas(panel->size(), QImage::Format_RGB32);
    panel->render(&canvas);
    QByteArray written;
    QBuffer device(&written);
    device.open(QIODevice::WriteOnly);
    ValueWriter writer(device);
    WriteObjectList(writer, RegisteredStreamClasses(), panel->Objects());
    WriteEnvelopeList(writer, size);
    writer.Flush();
    ClearPanel();
    return written;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Never destroyed: libFuzzer leaves through exit(), after Qt's own globals are gone.
    new QApplication(*argc, *argv);
    RegisteredStreamClasses().Register(TestKindStreamClass());
    // The panel registers the envelope's kinds.
    panel = new TSEnvelopePanel(new QWidget);
    panel->resize(400, 200);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray first = ReadAndWriteBack(QByteArrayView(data, qsizetype(size)));
    if (first.isEmpty())
        return 0;
    // Once written by us, a document reads and writes back byte for byte.
    if (ReadAndWriteBack(first) != first)
        std::abort();
    return 0;
}
