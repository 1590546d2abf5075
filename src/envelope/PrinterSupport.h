#pragma once

#include <QString>

class PrinterDevice;
class QLabel;

// Whether the current printer takes an envelope size, by its Windows paper code.

// Makes the envelope's size the printer's paper when the printer lists it; true then.
// Otherwise nothing changes.
bool SelectEnvelopePaperSize(PrinterDevice &printer, int paperSizeCode);

// The size dialogs' support line: in black when the current printer lists the size, the
// NOT line in pure red when it does not, and left empty without a printer.
void ShowSupported(QLabel *supported, const PrinterDevice *printer, bool printerAvailable, int paperSizeCode);

// Asks whether to print on the printer's current paper although it does not list the
// envelope's size; true to go on.
bool AskToPrintOnUnsupportedSize(const QString &envelopeSizeName, const QString &printerName);
QString UnsupportedSizeQuestion(const QString &envelopeSizeName, const QString &printerName);
QString UnsupportedSizeCaption();
