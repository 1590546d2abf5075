#pragma once

#include "surface/stream/EnvelopeSize.h"

#include <QObject>
#include <QString>

// The open document's facts: its envelope size, its file and whether one is open. The
// envelope panel holds it and alone sizes itself for the envelope (its SetEnvelopeSize);
// the window keeps no copy of any of these, it reads them and follows EnvelopeChanged.
class EnvelopeDocument : public QObject {
    Q_OBJECT
public:
    const EnvelopeSize &Envelope() const { return envelope_; }
    // Stores the size without resizing the panel: for a panel that is sized elsewhere (read
    // from a file before it is shown, staged for printing). Emits nothing.
    void SetEnvelope(const EnvelopeSize &size) { envelope_ = size; }

    // Empty for a new envelope that was never saved.
    const QString &FileName() const { return fileName_; }
    void SetFileName(const QString &name) { fileName_ = name; }

    // False before the first New or Open and after an Open that failed.
    bool IsOpen() const { return open_; }
    void SetOpen(bool open) { open_ = open; }

Q_SIGNALS:
    // The panel's SetEnvelopeSize gave the envelope a size and the panel its pixels.
    void EnvelopeChanged();

private:
    EnvelopeSize envelope_;
    QString fileName_;
    bool open_ = false;
};
