/*
 * Builds the sheet an envelope is drawn on, from a printer's current paper or from a PDF page
 * size, and draws the envelope's objects onto it. Both sheet builders fill the same EnvelopeSheet,
 * which PrintEnvelopePage turns into one offset in inches: the feed method's placement plus the
 * calibration. The panel is drawn at that offset, over the printable-area outline when the sheet
 * asks for one.
 */
#include "print/EnvelopePage.h"

#include "envelope/EnvelopeSizes.h"
#include "envelope/PrinterSupport.h"
#include "platform/gdi/GdiStyles.h"
#include "platform/system/Lengths.h"
#include "print/EnvelopePlacement.h"
#include "report/CustomPaper.h"
#include "report/PrinterDevice.h"
#include "report/RecordedPage.h"
#include "report/TBaseReport.h"
#include "surface/TSEnvelopePanel.h"

namespace {

void OutlinePrintableArea(TBaseReport &report, const EnvelopeSheet &sheet)
{
    // The strips are widths measured inward from the paper's edges, so right and bottom are
    // subtracted: 8.5 inches of paper with 0.25 on both sides is outlined from 0.25 to 8.25.
    const QMarginsF &strips = sheet.unprintableInches;
    report.SelectBrush(clBlack, TBrushStyle::bsClear);
    report.SelectPen(clRed, TPenStyle::psDot, -1, TPenMode::pmCopy);
    report.DrawRectangle(strips.left(), strips.top(), sheet.paperInches.width() - strips.right(),
                         sheet.paperInches.height() - strips.bottom());
    // The objects are drawn on the same report next and must not start with the dotted red pen.
    report.SelectPen(clBlack, TPenStyle::psSolid, -1, TPenMode::pmCopy);
}

}  // namespace

EnvelopeSheet DeviceSheet(const PrinterDevice &device, double longSideInches, double shortSideInches,
                          const ::FeedMethod &feed, const PrinterCalibration &calibration)
{
    EnvelopeSheet sheet;
    sheet.paperInches = QSizeF(device.PaperWidthInches(), device.PaperHeightInches());
    sheet.unprintableInches = QMarginsF(device.UnprintableLeft(), device.UnprintableTop(), device.UnprintableRight(),
                                        device.UnprintableBottom());
    sheet.longSideInches = longSideInches;
    sheet.shortSideInches = shortSideInches;
    sheet.FeedMethod = feed;
    sheet.Calibration = calibration;
    return sheet;
}

QSizeF PaperPortraitInches(const QPageSize &size)
{
    const QSizeF inches = size.definitionUnits() == QPageSize::Millimeter
                              ? size.definitionSize() / kMillimetresPerInch
                              : QSizeF(size.sizePoints()) / kPointsPerInch;
    return ShortSideFirst(inches);
}

EnvelopeSheet PdfEnvelopeSheet(const EnvelopeSize &envelope, const ::FeedMethod &feed, std::optional<QPageSize> paper)
{
    // Without a paper the page is the envelope's own, as a printer lists it; a custom
    // envelope's is its own sides.
    if (!paper && !IsCustomEnvelope(envelope)) {
        // A paper code Qt has no size for gives Custom; paper then stays empty and the envelope's
        // own sides are used below.
        const QPageSize::PageSizeId id = QPageSize::id(envelope.PaperSizeCode);
        if (id != QPageSize::Custom)
            paper = QPageSize(id);
    }
    const QSizeF portrait = paper ? PaperPortraitInches(*paper)
                                  : ShortSideFirst(QSizeF(envelope.ShortSideInches, envelope.LongSideInches));
    EnvelopeSheet sheet;
    // The orientation is worked out from the upright size, and 1 means landscape: 4.125 by 9.5 is
    // then turned to 9.5 by 4.125.
    const bool landscape = EnvelopeSheetOrientation(portrait, envelope, feed.Orientation) == 1;
    sheet.paperInches = PdfSheetInches(landscape ? portrait.transposed() : portrait);
    sheet.longSideInches = envelope.LongSideInches;
    sheet.shortSideInches = envelope.ShortSideInches;
    sheet.FeedMethod = feed;
    return sheet;
}

void PrintEnvelopePage(TBaseReport &report, TSEnvelopePanel &panel, const EnvelopeSheet &sheet,
                       const std::function<bool()> &stopRequested)
{
    // Calling an empty std::function throws, so a missing callback counts as no stop.
    auto stopped = [&stopRequested]() { return stopRequested && stopRequested(); };
    // The calibration comes after the placement's clamp to the corner: a printer that
    // shifts envelopes right is answered by a design moved past the sheet's left edge.
    const QPointF offset = EnvelopeOffset(sheet.paperInches, sheet.longSideInches, sheet.shortSideInches, sheet.FeedMethod)
                           + sheet.Calibration.Inches();
    // Lasts until the function returns, so the early returns below end the printing state too.
    const TGBasePanel::PrintingScope printing(panel);
    if (stopped())
        return;
    if (sheet.outlinePrintableArea)
        OutlinePrintableArea(report, sheet);
    if (stopped())
        return;
    panel.PrintEnvelopeObjects(report, offset.x(), offset.y());
}
