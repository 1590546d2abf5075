/*
 * Decides whether a printer can take an envelope, selects the matching paper and orientation, and
 * words the messages about it. Custom envelopes are handled by their sides and the others by paper
 * code, a split made alike in asking and in selecting. For a print job, select the paper before
 * asking EnvelopeOrientation, which compares the envelope with the device's current paper.
 */
#include "envelope/PrinterSupport.h"

#include "envelope/EnvelopeSizes.h"
#include "platform/widgets/Messages.h"
#include "platform/gdi/StoredColor.h"
#include "report/CustomPaper.h"

#include <QCoreApplication>
#include <QLabel>
#include <cmath>

namespace {

// The file's texts, under one name for the translations.
struct Translate {
    Q_DECLARE_TR_FUNCTIONS(PrinterSupport)
};

// Works on a copy of the palette, so the label's other colours are kept.
void SetTextColour(QLabel *label, TColor colour)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, ToQColor(colour));
    label->setPalette(palette);
}

// Width is the side lying across, even when it is the shorter one.
QSizeF Sides(const EnvelopeSize &envelope)
{
    return {envelope.LongSideInches, envelope.ShortSideInches};
}

// A paper named in millimetres and an envelope of the same name in inches, or sides stored
// at the old 25 millimetres to the inch, differ by a little more than a tenth of an inch.
constexpr double kSameSizeSlackInches = 0.25;

// Ignores which way round the sides are given, and both must be within the slack. 220 mm is 8.8 in
// at the old rate and about 8.66 now, which matches; 3.875 x 8.875 and 4.125 x 9.5 differ by just
// 0.25 on the short side but 0.625 on the long, so they do not.
bool SameSize(QSizeF a, QSizeF b)
{
    const QSizeF first = ShortSideFirst(a);
    const QSizeF second = ShortSideFirst(b);
    return std::abs(first.width() - second.width()) <= kSameSizeSlackInches
           && std::abs(first.height() - second.height()) <= kSameSizeSlackInches;
}

}  // namespace

// Returns 0 for portrait or 1 for landscape, worked out from the sides where they settle it and
// otherwise left as the feed method has it.
int EnvelopeSheetOrientation(QSizeF paperInches, const EnvelopeSize &envelope, int feedOrientation)
{
    const double across = envelope.LongSideInches;
    const double down = envelope.ShortSideInches;
    // An ordinary catalogue envelope, such as 9.5 across by 4.125 down, keeps the feed
    // orientation. Custom sizes and those taller than wide, such as B6, are judged by their sides.
    const bool turnable = IsCustomEnvelope(envelope) || across < down;
    // Equal sides give no direction to choose, and on a sheet of another size the feed method
    // decides how the envelope lies.
    if (!turnable || across == down || !SameSize(paperInches, QSizeF(across, down)))
        return feedOrientation;
    // A custom 8.75 by 5.75 gives 1; B6, about 4.92 across and 6.93 down, gives 0.
    return across > down ? 1 : 0;
}

TOrientation EnvelopeOrientation(const PrinterDevice &printer, const EnvelopeSize &envelope, const ::FeedMethod &feed)
{
    const QSizeF paper(printer.PaperWidthInches(), printer.PaperHeightInches());
    return EnvelopeSheetOrientation(paper, envelope, feed.Orientation) == 0 ? TOrientation::poPortrait
                                                                              : TOrientation::poLandScape;
}

bool EnvelopeSizeSupported(const PrinterDevice &printer, const EnvelopeSize &envelope)
{
    return IsCustomEnvelope(envelope) ? printer.CustomPaperSizeSupported(Sides(envelope))
                                      : printer.PaperSizeSupported(envelope.PaperSizeCode);
}

bool SelectEnvelopePaperSize(PrinterDevice &printer, const EnvelopeSize &envelope)
{
    // Asking first leaves the device's paper as it was when the size is refused. False can also
    // come from the selection itself.
    if (!EnvelopeSizeSupported(printer, envelope))
        return false;
    return IsCustomEnvelope(envelope) ? printer.SelectCustomPaperSize(Sides(envelope))
                                      : printer.SelectPaperSize(envelope.PaperSizeCode);
}

void ShowSupported(QLabel *supported, const PrinterDevice *printer, bool printerAvailable, const EnvelopeSize &envelope)
{
    // The label keeps its present text and colour when there is no printer to ask.
    if (!printerAvailable || !printer)
        return;
    if (EnvelopeSizeSupported(*printer, envelope)) {
        supported->setText(Translate::tr("This envelope size is supported by the current printer: ")
                           + printer->PrinterDeviceName());
        // Black has to be set again because an earlier unsupported size may have left the label
        // red.
        SetTextColour(supported, clBlack);
    } else {
        supported->setText(Translate::tr("This envelope size is NOT supported by the current printer: ")
                           + printer->PrinterDeviceName());
        SetTextColour(supported, clRed);
    }
}

QString UnsupportedSizeQuestion(const QString &envelopeSizeName, const QString &printerName)
{
    // The spaces and line breaks inside the translated pieces are part of their lookup keys. The
    // names are joined on rather than filled into a pattern, so a "%" in a printer name stays as
    // it is.
    return Translate::tr("This envelope size \n   ") + envelopeSizeName + QLatin1Char('\n')
           + Translate::tr("is not supported by the current printer: ") + QLatin1Char('\n') + QStringLiteral("   ")
           + printerName + QStringLiteral("\n\n") + Translate::tr("Errors may result. Continue anyway?");
}

QString UnsupportedSizeCaption()
{
    return Translate::tr("PAPER SIZE NOT SUPPORTED");
}

// Asks without checking anything; whether the size is unsupported and whether the user wants the
// warning are for the caller to settle first.
bool AskToPrintOnUnsupportedSize(const QString &envelopeSizeName, const QString &printerName)
{
    return AskYesNo(UnsupportedSizeQuestion(envelopeSizeName, printerName), UnsupportedSizeCaption());
}
