#pragma once

#include "merge/DesignMerge.h"

#include <optional>

class MergeRecord;

// Shows records on the design itself, filled and fitted as the merge prints them, without
// the document taking them for edits: nothing marks it modified or makes an undo step. The
// design's own text and bounds come back, exactly, with ShowDesign and when the preview
// ends. The design may be edited only while it shows itself; the next ShowRecord starts
// from the edited design.
class RecordPreview {
public:
    explicit RecordPreview(DesignTexts &design);
    ~RecordPreview();
    RecordPreview(const RecordPreview &) = delete;
    RecordPreview &operator=(const RecordPreview &) = delete;

    void ShowRecord(const MergeRecord &record);
    void ShowDesign();
    bool ShowingRecord() const { return merger_.has_value(); }

private:
    DesignTexts &design_;
    std::optional<DesignMerger> merger_;
};
