/*
 * Matches an envelope size against the current printer: tests it, selects it as the paper, and
 * words the outcome for the user. Custom envelopes go to the printer by their sides, catalogue
 * ones by their paper code, and the test and the selection must split them the same way.
 */
#include "envelope/PrinterSupport.h"

#include "envelope/EnvelopeSizes.h"
#include "platform/widgets/Messages.h"
#include "platform/gdi/StoredColor.h"
#include "report/PrinterDevice.h"

#include <QCoreApplication>
#include <QLabel>

namespace {

QString Translate(const char *text)
{
    return QCoreApplication::translate("PrinterSupport", text);
}

// Changes a copy of the label's palette, so its other colours stay as they were.
void SetTextColour(QLabel *label, TColor colour)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, ToQColor(colour));
    label->setPalette(palette);
}

// The long side is the width, the short side the height.
QSizeF Sides(const EnvelopeSize &envelope)
{
    return {envelope.LongSideInches, envelope.ShortSideInches};
}

}  // namespace

bool EnvelopeSizeSupported(const PrinterDevice &printer, const EnvelopeSize &envelope)
{
    return IsCustomEnvelope(envelope) ? printer.CustomPaperSizeSupported(Sides(envelope))
                                      : printer.PaperSizeSupported(envelope.PaperSizeCode);
}

// The test comes first, so no selection is tried for a size the printer does not take. True also
// needs the printer's own selection to succeed.
bool SelectEnvelopePaperSize(PrinterDevice &printer, const EnvelopeSize &envelope)
{
    if (!EnvelopeSizeSupported(printer, envelope))
        return false;
    return IsCustomEnvelope(envelope) ? printer.SelectCustomPaperSize(Sides(envelope))
                                      : printer.SelectPaperSize(envelope.PaperSizeCode);
}

// Without a printer the label keeps its text and colour. Both branches set the colour, because the
// same label may be showing the other result from an earlier call.
void ShowSupported(QLabel *supported, const PrinterDevice *printer, bool printerAvailable, const EnvelopeSize &envelope)
{
    if (!printerAvailable || !printer)
        return;
    if (EnvelopeSizeSupported(*printer, envelope)) {
        supported->setText(Translate("This envelope size is supported by the current printer: ")
                           + printer->PrinterDeviceName());
        SetTextColour(supported, clBlack);
    } else {
        supported->setText(Translate("This envelope size is NOT supported by the current printer: ")
                           + printer->PrinterDeviceName());
        SetTextColour(supported, clRed);
    }
}

// The envelope and printer names each stand on a line of their own, indented by three spaces, and
// a blank line precedes the closing question.
QString UnsupportedSizeQuestion(const QString &envelopeSizeName, const QString &printerName)
{
    return Translate("This envelope size \n   ") + envelopeSizeName + QLatin1Char('\n')
           + Translate("is not supported by the current printer: ") + QLatin1Char('\n') + QStringLiteral("   ")
           + printerName + QStringLiteral("\n\n") + Translate("Errors may result. Continue anyway?");
}

QString UnsupportedSizeCaption()
{
    return Translate("PAPER SIZE NOT SUPPORTED");
}

bool AskToPrintOnUnsupportedSize(const QString &envelopeSizeName, const QString &printerName)
{
    return AskYesNo(UnsupportedSizeQuestion(envelopeSizeName, printerName), UnsupportedSizeCaption());
}
