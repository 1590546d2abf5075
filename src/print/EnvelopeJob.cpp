/*
 * Prints, previews or writes to PDF a single design or a merge, through the same drawing code.
 * MakeEnvelopeJob gathers the choices and the sheet into a job, whose DrawPage draws from the
 * merge if there is one and from the design otherwise. RunEnvelopeJob sends the pages to a PDF
 * device or a report, ShowIn hands them to a preview, and InvalidBarcode looks for a barcode that
 * cannot print. Pages count from 0 within the job.
 */
#include "print/EnvelopeJob.h"

#include "objects/TELabel.h"
#include "print/MergedEnvelopes.h"
#include "print/TFilePreview.h"
#include "print/TReportFiler.h"
#include "report/PrinterDevice.h"
#include "report/ReportComponent.h"
#include "surface/TSEnvelopePanel.h"

#include <QCoreApplication>
#include <QIODevice>

namespace {

QList<const TELabel *> Barcodes(const TSEnvelopePanel &panel)
{
    QList<const TELabel *> barcodes;
    for (const TGGraphicControl *object : panel.Objects())
        if (const auto *label = qobject_cast<const TELabel *>(object); label && label->IsBarcode())
            barcodes.append(label);
    return barcodes;
}

// The first barcode whose data is invalid, as "Component3: the reason".
QString FirstInvalid(const QList<const TELabel *> &barcodes, int record)
{
    for (const TELabel *barcode : barcodes) {
        const IntelligentMail::Encoding encoding = barcode->Barcode();
        if (encoding.Valid())
            continue;
        // Record 0 means that there is no merge, so the message then names only the barcode.
        if (record > 0)
            return QCoreApplication::translate("EnvelopeJob", "The barcode %1 of record %2 cannot print: %3")
                .arg(barcode->objectName())
                .arg(record)
                .arg(encoding.error);
        return QCoreApplication::translate("EnvelopeJob", "The barcode %1 cannot print: %2")
            .arg(barcode->objectName(), encoding.error);
    }
    return {};
}

}  // namespace

EnvelopeJob MakeEnvelopeJob(const EnvelopeJobChoices &choices)
{
    EnvelopeJob job;
    job.Envelope = choices.envelope;
    job.Preview = choices.preview;
    job.design_ = choices.design;
    job.merged_ = choices.merged;
    if (choices.printer) {
        job.Sheet = DeviceSheet(*choices.printer, choices.envelope.LongSideInches, choices.envelope.ShortSideInches,
                                choices.feed, choices.calibration);
    } else {
        job.Sheet = PdfEnvelopeSheet(choices.envelope, choices.feed, choices.paper);
        // PdfEnvelopeSheet is not given the calibration, so it is set here; a PDF then carries the
        // same shift as a printer's sheet.
        job.Sheet.Calibration = choices.calibration;
    }
    job.Sheet.outlinePrintableArea = choices.preview;
    return job;
}

int EnvelopeJob::PageCount() const
{
    return merged_ ? merged_->PageCount() : 1;
}

void EnvelopeJob::DrawPage(int page, TBaseReport &report, const std::function<bool()> &stopRequested) const
{
    if (merged_)
        merged_->DrawPage(page, report, Sheet, stopRequested);
    else
        PrintEnvelopePage(report, *design_, Sheet, stopRequested);
}

RecordedPage EnvelopeJob::RecordedPageAt(int page) const
{
    return RecordPage(Sheet.paperInches, [&](TBaseReport &report) { DrawPage(page, report); });
}

void EnvelopeJob::ShowIn(TFilePreview &preview, QIODevice &recordedRun) const
{
    if (merged_) {
        // The preview may call this after ShowIn has returned, so it holds a copy of the job and
        // not a pointer to it. A merged page is drawn only when it is asked for.
        preview.SetPageSource(PageCount(), [job = *this](int page) { return job.RecordedPageAt(page); });
        return;
    }
    recordedRun.seek(0);
    const QList<RecordedPage> recorded = TReportFiler::ReadPages(recordedRun);
    preview.SetPageSource(int(recorded.size()), [recorded](int page) { return recorded.at(page); });
}

QString EnvelopeJob::InvalidBarcode() const
{
    if (!merged_)
        return FirstInvalid(Barcodes(*design_), 0);
    // The list is made once for the whole run, which relies on Fill keeping the copy's label
    // objects and changing only what they hold.
    const QList<const TELabel *> barcodes = Barcodes(merged_->Copy());
    if (barcodes.isEmpty())
        return {};
    for (int page = 0; page < PageCount(); ++page) {
        merged_->Fill(page);
        // RecordIndex counts from 0 and the user from 1: index 4 is reported as record 5. Adding 1
        // also keeps the first record apart from the 0 that means no merge.
        if (QString reason = FirstInvalid(barcodes, merged_->RecordIndex(page) + 1); !reason.isEmpty())
            return reason;
    }
    return {};
}

bool RunEnvelopeJob(const EnvelopeJob &job, EnvelopeJobOutput output, const std::function<bool()> &stopRequested)
{
    if (QIODevice *const *pdf = std::get_if<QIODevice *>(&output)) {
        RecordedPdfWriter writer(**pdf, QLatin1String(kEnvelopeJobTitle));
        for (int page = 0; page < job.PageCount(); ++page)
            writer.AddPage(job.RecordedPageAt(page));
        return writer.Finish();
    }
    ReportComponent &report = *std::get<ReportComponent *>(output);
    report.Title = QLatin1String(kEnvelopeJobTitle);
    // A preview shows later pages as they are asked for, so its run prepares only the first.
    report.PageCount = job.Preview ? 1 : job.PageCount();
    // The callback keeps references to the job and the report, so both must outlive it. The report
    // counts pages from 1, so its page 1 draws the job's page 0.
    report.OnPrint = [&job, &report, stopRequested](TBaseReport &page) {
        job.DrawPage(report.PageNumber() - 1, page, stopRequested);
    };
    return report.RunReport();
}
