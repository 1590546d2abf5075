#include "merge/RecordPreview.h"

RecordPreview::RecordPreview(DesignTexts &design) : design_(design) {}

RecordPreview::~RecordPreview()
{
    ShowDesign();
}

void RecordPreview::ShowRecord(const MergeRecord &record)
{
    // A record shown is no more an edit than a page printed.
    design_.ChangeQuietly([&] {
        if (!merger_)
            merger_.emplace(design_);
        merger_->Apply(record);
    });
}

void RecordPreview::ShowDesign()
{
    if (!merger_)
        return;
    design_.ChangeQuietly([&] {
        merger_->Restore();
        merger_.reset();
    });
}
