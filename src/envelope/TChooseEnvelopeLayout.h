#pragma once

#include "envelope/EnvelopeSizeDialog.h"

// "Envelope Size": changes the size of the open envelope.
class TChooseEnvelopeLayout : public EnvelopeSizeDialog {
    Q_OBJECT
public:
    TChooseEnvelopeLayout(const PrinterDevice *printer, bool printerAvailable, QWidget *parent = nullptr);
};
