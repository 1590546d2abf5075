#pragma once

#include "envelope/FeedMethod.h"
#include "envelope/PrinterCalibration.h"

#include <QMarginsF>
#include <QPageSize>
#include <QSizeF>
#include <functional>
#include <optional>

struct EnvelopeSize;
class PrinterDevice;
class TBaseReport;
class TSEnvelopePanel;

// The one page of an envelope job, as the printer, the preview and a PDF file all get it.
struct EnvelopeSheet {
    QSizeF paperInches;          // the whole sheet, as the printer lays it in its orientation
    QMarginsF unprintableInches; // the strips the printer cannot reach, shown only in previews
    double longSideInches = 0;
    double shortSideInches = 0;
    ::FeedMethod FeedMethod;
    // The printer's own shift, added to where the feed method puts the envelope.
    PrinterCalibration Calibration;
    bool outlinePrintableArea = false;
};

// The sheet of the device's paper as it is now set up, for an envelope of those sides fed
// that way and shifted by the calibration; the printable area is not outlined.
EnvelopeSheet DeviceSheet(const PrinterDevice &device, double longSideInches, double shortSideInches,
                          const ::FeedMethod &feed, const PrinterCalibration &calibration);

// The sheet a PDF of the envelope is drawn on: the paper given, else the envelope's own, in
// the orientation a printer is given for it (EnvelopeSheetOrientation), without calibration.
EnvelopeSheet PdfEnvelopeSheet(const EnvelopeSize &envelope, const ::FeedMethod &feed,
                               std::optional<QPageSize> paper = std::nullopt);

// A paper's portrait size in inches: millimetre sizes from their definition, the others from
// their whole points, since Qt's inch table rounds (it has a #10 envelope 4.12 inches across,
// not 4.125).
QSizeF PaperPortraitInches(const QPageSize &size);

// The title of every envelope print job and PDF.
inline constexpr char kEnvelopeJobTitle[] = "Quillmark";

// Draws every object of the panel at true size, placed on the sheet for the feed method and
// moved by the calibration, with the panel's Printing set meanwhile. stopRequested, asked
// before each part, ends the drawing early when it says so.
void PrintEnvelopePage(TBaseReport &report, TSEnvelopePanel &panel, const EnvelopeSheet &sheet,
                       const std::function<bool()> &stopRequested = {});
