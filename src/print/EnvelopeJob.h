#pragma once

#include "envelope/FeedMethod.h"
#include "envelope/PrinterCalibration.h"
#include "print/EnvelopePage.h"
#include "report/RecordedPage.h"
#include "surface/stream/EnvelopeSize.h"

#include <QPageSize>
#include <functional>
#include <optional>
#include <variant>

class MergedEnvelopes;
class PrinterDevice;
class QIODevice;
class ReportComponent;
class TBaseReport;
class TFilePreview;
class TSEnvelopePanel;

// What the command asking for a print, a preview or a PDF chose, with what the settings say.
struct EnvelopeJobChoices {
    // The design drawn, unless merged pages are given (not owned; they must outlive the job).
    TSEnvelopePanel *design = nullptr;
    MergedEnvelopes *merged = nullptr;
    EnvelopeSize envelope;
    ::FeedMethod feed;
    // The printer whose paper, as it is set up now, the job is drawn on; without one, the
    // PDF sheet of the paper given, else of the envelope's own.
    const PrinterDevice *printer = nullptr;
    std::optional<QPageSize> paper;
    PrinterCalibration calibration;
    // A preview outlines the printable area and records only its first page while it runs.
    bool preview = false;
};

// One print, preview or PDF of an envelope: the design or the merged pages, on the sheet
// that places the envelope for the feed method and moves it by the calibration.
class EnvelopeJob {
public:
    EnvelopeSize Envelope;
    EnvelopeSheet Sheet;
    bool Preview = false;

    int PageCount() const;
    bool Merged() const { return merged_ != nullptr; }
    // page counts from 0. Merged pages fill the copy with that page's record first.
    void DrawPage(int page, TBaseReport &report, const std::function<bool()> &stopRequested = {}) const;
    RecordedPage RecordedPageAt(int page) const;
    // Gives the preview the job's pages: the design's as its run recorded it in recordedRun
    // (however far a stop let it get), merged pages each drawn when it is shown.
    void ShowIn(TFilePreview &preview, QIODevice &recordedRun) const;
    // Why the job must not print: its first Intelligent Mail barcode whose data makes no
    // barcode, named with its object and, merged, its record; empty when there is none.
    // Merged pages are filled one after another to see, when the design has a barcode.
    QString InvalidBarcode() const;

private:
    friend EnvelopeJob MakeEnvelopeJob(const EnvelopeJobChoices &choices);
    TSEnvelopePanel *design_ = nullptr;
    MergedEnvelopes *merged_ = nullptr;
};

EnvelopeJob MakeEnvelopeJob(const EnvelopeJobChoices &choices);

// Where a job goes: a report run of its pages (the printer, or a preview's recorder), or a
// PDF written onto a device opened for writing.
using EnvelopeJobOutput = std::variant<ReportComponent *, QIODevice *>;

// Draws the job's pages onto the output; false when they could not be delivered (a report
// says why in FailureReason). stopRequested, asked before each part of a page, ends its
// drawing early. A report's OnBeforePrint and status are left to the caller.
bool RunEnvelopeJob(const EnvelopeJob &job, EnvelopeJobOutput output, const std::function<bool()> &stopRequested = {});
