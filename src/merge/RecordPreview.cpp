#include "merge/RecordPreview.h"

#include "surface/TSEnvelopePanel.h"

RecordPreview::RecordPreview(TSEnvelopePanel &design) : design_(design) {}

RecordPreview::~RecordPreview()
{
    ShowDesign();
}

void RecordPreview::ShowRecord(const MergeRecord &record)
{
    // A record shown is no more an edit than a page printed.
    const TGBasePanel::PrintingScope silent(design_);
    if (!merger_)
        merger_.emplace(design_);
    merger_->Apply(record);
}

void RecordPreview::ShowDesign()
{
    if (!merger_)
        return;
    const TGBasePanel::PrintingScope silent(design_);
    merger_->Restore();
    merger_.reset();
}
