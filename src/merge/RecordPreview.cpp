#include "merge/RecordPreview.h"

#include "surface/TSEnvelopePanel.h"

namespace {

// Objects report no change while their panel prints; a record shown is no more an edit
// than a page printed.
class SilentChanges {
public:
    explicit SilentChanges(TSEnvelopePanel &panel) : panel_(panel), wasPrinting_(panel.Printing())
    {
        panel_.SetPrinting(true);
    }
    ~SilentChanges() { panel_.SetPrinting(wasPrinting_); }
    SilentChanges(const SilentChanges &) = delete;
    SilentChanges &operator=(const SilentChanges &) = delete;

private:
    TSEnvelopePanel &panel_;
    bool wasPrinting_;
};

}  // namespace

RecordPreview::RecordPreview(TSEnvelopePanel &design) : design_(design) {}

RecordPreview::~RecordPreview()
{
    ShowDesign();
}

void RecordPreview::ShowRecord(const MergeRecord &record)
{
    const SilentChanges silent(design_);
    if (!merger_)
        merger_.emplace(design_);
    merger_->Apply(record);
}

void RecordPreview::ShowDesign()
{
    if (!merger_)
        return;
    const SilentChanges silent(design_);
    merger_->Restore();
    merger_.reset();
}
