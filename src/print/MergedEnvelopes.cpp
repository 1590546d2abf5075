/*
 * Turns a page number into its chosen record, writes that record into the one shared copy of the
 * design and draws the copy.
 */
#include "print/MergedEnvelopes.h"

#include "print/EnvelopePage.h"
#include "surface/TSEnvelopePanel.h"

#include <utility>

MergedEnvelopes::MergedEnvelopes(TSEnvelopePanel &copy, MergeList source, QList<int> records)
    : copy_(copy), source_(std::move(source)), records_(std::move(records)), merger_(copy)
{
}

void MergedEnvelopes::Fill(int page)
{
    // With records 7 and 2 chosen, page 0 fills in record 7; page must be below PageCount().
    merger_.Apply(source_.Record(RecordIndex(page)));
}

void MergedEnvelopes::DrawPage(int page, TBaseReport &report, const EnvelopeSheet &sheet,
                               const std::function<bool()> &stopRequested)
{
    Fill(page);
    PrintEnvelopePage(report, copy_, sheet, stopRequested);
}
