#include "print/MergedEnvelopes.h"

#include "print/EnvelopePage.h"
#include "report/RecordedPage.h"
#include "surface/TSEnvelopePanel.h"

#include <utility>

MergedEnvelopes::MergedEnvelopes(TSEnvelopePanel &copy, MergeList source, QList<int> records)
    : copy_(copy), source_(std::move(source)), records_(std::move(records)), merger_(copy)
{
}

void MergedEnvelopes::DrawPage(int page, TBaseReport &report, const EnvelopeSheet &sheet,
                               const std::function<bool()> &stopRequested)
{
    merger_.Apply(source_.Record(RecordIndex(page)));
    PrintEnvelopePage(report, copy_, sheet, stopRequested);
}

bool WriteMergedPdf(QIODevice &device, MergedEnvelopes &pages, const EnvelopeSheet &sheet, const QString &title)
{
    RecordedPdfWriter writer(device, title);
    for (int page = 0; page < pages.PageCount(); ++page)
        writer.AddPage(RecordPage(sheet.paperInches, [&](TBaseReport &report) { pages.DrawPage(page, report, sheet); }));
    return writer.Finish();
}
