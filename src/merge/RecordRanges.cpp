/*
 * Turns a list of record numbers, counted from 1, into indexes from 0 and back. Choosing marks the
 * records in a table while the ranges are parsed, then reads the table in order, so repeats vanish
 * and the order written does not matter.
 */
#include "merge/RecordRanges.h"

#include "merge/MergeError.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>
#include <vector>

namespace {

// The file's texts, under one name for the translations.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(RecordRanges)
};

}  // namespace

QList<int> ChosenRecords(const QString &ranges, int recordCount)
{
    // Nine digits at most always fit an int. An empty part, as after a trailing comma, does not
    // match and is an error.
    static const QRegularExpression range(QStringLiteral("^\\s*(\\d{1,9})\\s*(?:-\\s*(\\d{1,9})\\s*)?$"));
    std::vector<bool> chosen(std::size_t(std::max(recordCount, 0)), false);
    for (const QString &part : ranges.split(QLatin1Char(','))) {
        const QRegularExpressionMatch match = range.match(part);
        if (!match.hasMatch())
            throw MergeError(Text::tr("--records: '%1' is not a record number or a range such as 1-50").arg(part.trimmed()));
        const int first = match.captured(1).toInt();
        const int last = match.hasCaptured(2) ? match.captured(2).toInt() : first;
        if (first < 1 || last < first)
            throw MergeError(Text::tr("--records: '%1' is not a range of records").arg(part.trimmed()));
        // Checked before the marking, which would otherwise write past the table's end.
        if (last > recordCount)
            throw MergeError(
                Text::tr("--records: the source has %1 records, so there is no record %2").arg(recordCount).arg(last));
        for (int record = first; record <= last; ++record)
            chosen[std::size_t(record - 1)] = true;
    }
    QList<int> indexes;
    for (int index = 0; index < recordCount; ++index)
        if (chosen[std::size_t(index)])
            indexes.append(index);
    return indexes;
}

QString RecordRangesText(const QList<int> &records)
{
    QStringList parts;
    for (qsizetype start = 0; start < records.size();) {
        qsizetype end = start;
        // The indexes 0, 1, 2, 4 give a run from 0 to 2, "1-3", and then "5" alone.
        while (end + 1 < records.size() && records[end + 1] == records[end] + 1)
            ++end;
        const QString first = QString::number(records[start] + 1);
        parts.append(end == start ? first : first + QLatin1Char('-') + QString::number(records[end] + 1));
        start = end + 1;
    }
    return parts.join(QLatin1Char(','));
}
