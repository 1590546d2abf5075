#pragma once

#include "envelope/FeedMethod.h"
#include "report/PrinterDevice.h"
#include "surface/stream/EnvelopeSize.h"

#include <QSizeF>
#include <QString>

class QLabel;

// Whether the current printer takes an envelope size: a catalogue size when the printer
// lists its Windows paper code, a custom one when its driver takes custom page sizes that
// large and that small.
bool EnvelopeSizeSupported(const PrinterDevice &printer, const EnvelopeSize &envelope);

// Makes the envelope's size the printer's paper when the printer takes it; true then.
// Otherwise nothing changes.
bool SelectEnvelopePaperSize(PrinterDevice &printer, const EnvelopeSize &envelope);

// The orientation a sheet of that paper (either way round) is given for the envelope fed
// that way, 0 portrait or 1 landscape. The design is never turned, so a custom envelope, or
// one taller than wide, on a paper of its own size takes the orientation whose sheet holds
// it, whatever the feed method says; on any other paper the feed method's orientation
// stands and the envelope is placed on the sheet by it.
int EnvelopeSheetOrientation(QSizeF paperInches, const EnvelopeSize &envelope, int feedOrientation);
// The same for the printer's paper as it is now selected.
TOrientation EnvelopeOrientation(const PrinterDevice &printer, const EnvelopeSize &envelope, const ::FeedMethod &feed);

// The size dialogs' support line: in black when the current printer takes the size, the
// NOT line in pure red when it does not, and left empty without a printer.
void ShowSupported(QLabel *supported, const PrinterDevice *printer, bool printerAvailable, const EnvelopeSize &envelope);

// Asks whether to print on the printer's current paper although it does not list the
// envelope's size; true to go on.
bool AskToPrintOnUnsupportedSize(const QString &envelopeSizeName, const QString &printerName);
QString UnsupportedSizeQuestion(const QString &envelopeSizeName, const QString &printerName);
QString UnsupportedSizeCaption();
