/*
 * Hands the shared envelope size dialog the measurements, texts and help topic for changing the
 * size of an envelope already open, then names and places the window; it adds no controls or
 * behaviour of its own.
 */
#include "envelope/TChooseEnvelopeLayout.h"

#include "platform/widgets/DialogWindow.h"

TChooseEnvelopeLayout::TChooseEnvelopeLayout(const PrinterDevice *printer, bool printerAvailable, QWidget *parent)
    : EnvelopeSizeDialog(printer, printerAvailable,
                         {QSize(311, 315), QRect(12, 9, 279, 191),
                          tr("Select the envelope size from this list"), QRect(11, 217, 283, 46), 176, 252,
                          tr("Click to accept and continue defining the label layout"),
                          tr("Click to cancel and return to the previous screen"), 1081},
                         parent)
{
    setObjectName(QStringLiteral("ChooseEnvelopeLayout"));
    PlaceDialogWindow(*this, tr("Envelope Size"));
}
