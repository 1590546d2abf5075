#pragma once

#include "surface/stream/EnvelopeSize.h"

#include <QString>

class PrinterDevice;
class QLabel;

// Whether the current printer takes an envelope size: a catalogue size when the printer
// lists its Windows paper code, a custom one when its driver takes custom page sizes that
// large and that small.
bool EnvelopeSizeSupported(const PrinterDevice &printer, const EnvelopeSize &envelope);

// Makes the envelope's size the printer's paper when the printer takes it; true then.
// Otherwise nothing changes.
bool SelectEnvelopePaperSize(PrinterDevice &printer, const EnvelopeSize &envelope);

// The size dialogs' support line: in black when the current printer takes the size, the
// NOT line in pure red when it does not, and left empty without a printer.
void ShowSupported(QLabel *supported, const PrinterDevice *printer, bool printerAvailable, const EnvelopeSize &envelope);

// Asks whether to print on the printer's current paper although it does not list the
// envelope's size; true to go on.
bool AskToPrintOnUnsupportedSize(const QString &envelopeSizeName, const QString &printerName);
QString UnsupportedSizeQuestion(const QString &envelopeSizeName, const QString &printerName);
QString UnsupportedSizeCaption();
