#pragma once

#include <QList>
#include <QString>

// The records a list such as "1-50,75" chooses out of recordCount, counting from 1: each
// once, in the source's order, as indexes from 0. A list that is malformed, empty or names
// a record the source does not have raises a MergeError saying which part is wrong.
QList<int> ChosenRecords(const QString &ranges, int recordCount);
// The list ChosenRecords reads back as these records (indexes from 0, ascending): runs of
// neighbours as ranges, "1-50,75"; empty for none.
QString RecordRangesText(const QList<int> &records);
