#include "print/EnvelopePage.h"

#include "platform/gdi/GdiStyles.h"
#include "print/EnvelopePlacement.h"
#include "report/PrinterDevice.h"
#include "report/TBaseReport.h"
#include "surface/TSEnvelopePanel.h"

namespace {

// Puts Printing back however the drawing ends.
class PrintingScope {
public:
    explicit PrintingScope(TSEnvelopePanel &panel) : panel_(panel) { panel_.SetPrinting(true); }
    ~PrintingScope() { panel_.SetPrinting(false); }
    PrintingScope(const PrintingScope &) = delete;
    PrintingScope &operator=(const PrintingScope &) = delete;

private:
    TSEnvelopePanel &panel_;
};

void OutlinePrintableArea(TBaseReport &report, const EnvelopeSheet &sheet)
{
    const QMarginsF &strips = sheet.unprintableInches;
    report.SelectBrush(clBlack, TBrushStyle::bsClear);
    report.SelectPen(clRed, TPenStyle::psDot, -1, TPenMode::pmCopy);
    report.DrawRectangle(strips.left(), strips.top(), sheet.paperInches.width() - strips.right(),
                         sheet.paperInches.height() - strips.bottom());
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

void PrintEnvelopePage(TBaseReport &report, TSEnvelopePanel &panel, const EnvelopeSheet &sheet,
                       const std::function<bool()> &stopRequested)
{
    auto stopped = [&stopRequested]() { return stopRequested && stopRequested(); };
    // The calibration comes after the placement's clamp to the corner: a printer that
    // shifts envelopes right is answered by a design moved past the sheet's left edge.
    const QPointF offset = EnvelopeOffset(sheet.paperInches, sheet.longSideInches, sheet.shortSideInches, sheet.FeedMethod)
                           + sheet.Calibration.Inches();
    const PrintingScope printing(panel);
    if (stopped())
        return;
    if (sheet.outlinePrintableArea)
        OutlinePrintableArea(report, sheet);
    if (stopped())
        return;
    panel.PrintEnvelopeObjects(report, offset.x(), offset.y());
}
