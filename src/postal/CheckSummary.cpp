/*
 * Gathers the envelope check's findings one by one through Add, which counts them all but keeps
 * only those to be listed, and from these counts and that list makes the summary line and the
 * detailed text.
 */
#include "postal/CheckSummary.h"

#include <QCoreApplication>

void CheckSummary::Add(const EnvelopeFinding &finding)
{
    ++findingCount_;
    // Compares with the previous record only, which is why a record's findings must arrive
    // together: 3, 3, 7 counts two records, but 3, 7, 3 would count three.
    if (finding.record && finding.record != lastRecord_) {
        ++recordCount_;
        lastRecord_ = finding.record;
    }
    // The count already includes this record, so the 20th is still listed and the 21st is not.
    // Findings without a record are always kept.
    if (!finding.record || recordCount_ <= kListedRecords)
        listed_.append(finding);
}

QString CheckSummary::Line() const
{
    if (findingCount_ == 0)
        return QCoreApplication::translate("CheckSummary", "Envelope check: no findings");
    if (findingCount_ == 1)
        return QCoreApplication::translate("CheckSummary", "Envelope check: 1 finding");
    return QCoreApplication::translate("CheckSummary", "Envelope check: %1 findings").arg(findingCount_);
}

QString CheckSummary::Details() const
{
    QStringList lines;
    if (recordCount_ > 0) {
        const QString count = recordCount_ == 1
                                  ? QCoreApplication::translate("CheckSummary", "1 record has findings")
                                  : QCoreApplication::translate("CheckSummary", "%1 records have findings").arg(recordCount_);
        lines << (recordCount_ > kListedRecords
                      ? QCoreApplication::translate("CheckSummary", "%1; the first %2:").arg(count).arg(kListedRecords)
                      : count + QLatin1Char(':'));
    }
    // Starts empty, so the first record gets its heading too.
    std::optional<int> record;
    for (const EnvelopeFinding &finding : listed_) {
        if (finding.record && finding.record != record) {
            record = finding.record;
            lines << QString() << QCoreApplication::translate("CheckSummary", "Record %1:").arg(*record);
        }
        lines << (finding.record ? QStringLiteral("  ") : QString()) + finding.message;
    }
    return lines.join(QLatin1Char('\n'));
}
