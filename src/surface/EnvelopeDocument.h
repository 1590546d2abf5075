#pragma once

#include "surface/stream/EnvelopeSize.h"

#include <QObject>
#include <QString>

class PanelCommands;

// The open document's facts: its envelope size, its file, whether one is open and whether
// it differs from its file. The envelope panel holds it and alone sizes itself for the
// envelope (its SetEnvelopeSize); the window keeps no copy of any of these, it reads them
// and follows EnvelopeChanged and the history's ModifiedChanged.
class EnvelopeDocument : public QObject {
    Q_OBJECT
public:
    // The panel whose history says whether the document is modified.
    explicit EnvelopeDocument(const PanelCommands &panel) : panel_(panel) {}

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

    // What the undo history says: never set here.
    bool Modified() const;

Q_SIGNALS:
    // The panel's SetEnvelopeSize gave the envelope a size and the panel its pixels.
    void EnvelopeChanged();

private:
    const PanelCommands &panel_;
    EnvelopeSize envelope_;
    QString fileName_;
    bool open_ = false;
};
