#pragma once

#include "postal/EnvelopeCheck.h"

#include <QList>
#include <QString>

// The check's findings as the pre-print dialog tells them: a line with their number and the
// details behind it. For a merge it keeps the findings of the first kListedRecords records
// concerned and counts the rest, so a long list costs little.
class CheckSummary {
public:
    static constexpr int kListedRecords = 20;

    // The findings of one record come one after another, as the check makes them.
    void Add(const EnvelopeFinding &finding);

    int FindingCount() const { return findingCount_; }
    int RecordCount() const { return recordCount_; }
    // "Envelope check: no findings", "Envelope check: 2 findings".
    QString Line() const;
    // Every finding's message on a line of its own; for a merge, grouped under the records
    // concerned, the first kListedRecords of them, after how many there are.
    QString Details() const;

private:
    int findingCount_ = 0;
    int recordCount_ = 0;
    std::optional<int> lastRecord_;
    QList<EnvelopeFinding> listed_;
};
