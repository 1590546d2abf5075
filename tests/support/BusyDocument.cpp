#include "BusyDocument.h"

#include "objects/TGGraphicControl.h"
#include "surface/TSEnvelopePanel.h"
#include "surface/stream/ObjectWriter.h"
#include "surface/stream/EnvelopeSize.h"
#include "surface/stream/StreamClasses.h"
#include "surface/stream/StreamFile.h"
#include "surface/stream/ValueWriter.h"

#include <QWidget>

void WriteBusyDocument(const QString &path, int objects)
{
    QWidget window;
    auto *panel = new TSEnvelopePanel(&window);
    panel->LoadFromFile(QStringLiteral(STAMPWELL_SOURCE_DIR "/examples/season-greetings.SW"));
    const QList<TGGraphicControl *> sample = panel->Objects();
    // Written record by record rather than placed on a panel: placing thousands of objects
    // with names of their own would take minutes.
    StreamFileWriter file(path);
    file.Values().WriteListStart();
    for (int i = 0; i < objects; ++i) {
        TGGraphicControl *object = sample.at(i % sample.size());
        object->setObjectName(QStringLiteral("Component%1").arg(i));
        object->SetLeft(i % 300);
        WriteRootObject(file.Values(), RegisteredStreamClasses(), *object);
    }
    file.Values().WriteListEnd();
    WriteEnvelopeList(file.Values(), panel->Envelope());
    file.Commit();
}
