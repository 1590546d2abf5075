#pragma once

#include "merge/DesignMerge.h"
#include "merge/MergeList.h"

#include <QList>
#include <functional>

class TBaseReport;
class TSEnvelopePanel;
struct EnvelopeSheet;

// One envelope per chosen record, drawn on a copy of the design that still holds the
// placeholders (the caller makes and owns the copy; it must outlive this object).
class MergedEnvelopes {
public:
    // records: indices into the source's records, in print order.
    MergedEnvelopes(TSEnvelopePanel &copy, MergeList source, QList<int> records);

    int PageCount() const { return int(records_.size()); }
    // page counts from 0.
    int RecordIndex(int page) const { return records_.at(page); }
    const MergeList &Source() const { return source_; }
    TSEnvelopePanel &Copy() const { return copy_; }
    // Fills the copy with the page's record.
    void Fill(int page);

    // Fills the copy with the page's record and draws it as PrintEnvelopePage draws an
    // envelope; the copy keeps that record's text afterwards.
    void DrawPage(int page, TBaseReport &report, const EnvelopeSheet &sheet,
                  const std::function<bool()> &stopRequested = {});

private:
    TSEnvelopePanel &copy_;
    MergeList source_;
    QList<int> records_;
    DesignMerger merger_;
};
