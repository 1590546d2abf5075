/*
 * Shows the records of a merge list as a table with a check box in front of each, and keeps which
 * of them are chosen. SetSource takes a copy of the list and starts with every record chosen;
 * after that SetChosen and the check boxes, through setData, change the flags. chosen_ has one
 * flag per record and chosenCount_ must equal the number set, so both change together before
 * ChosenChanged goes out. Cell texts come through RecordAt, which remembers the last record read.
 */
#include "app/MergeRecordsModel.h"

#include "merge/MergeError.h"

#include <algorithm>

MergeRecordsModel::MergeRecordsModel(QObject *parent) : QAbstractTableModel(parent) {}

void MergeRecordsModel::SetSource(const MergeList &source)
{
    beginResetModel();
    source_ = source;
    // The row number alone would not show that the list has changed, so the remembered record must
    // be dropped. All this happens before endResetModel, as views may ask for data from then on.
    cachedRow_ = -1;
    cached_ = MergeRecord();
    chosen_.assign(std::size_t(source_.Count()), true);
    chosenCount_ = source_.Count();
    endResetModel();
    Q_EMIT ChosenChanged();
}

// The indexes start at 0 and come in ascending order, whatever order SetChosen was given.
QList<int> MergeRecordsModel::Chosen() const
{
    QList<int> records;
    for (std::size_t index = 0; index < chosen_.size(); ++index)
        if (chosen_[index])
            records.append(int(index));
    return records;
}

void MergeRecordsModel::SetChosen(const QList<int> &records)
{
    chosen_.assign(chosen_.size(), false);
    for (const int index : records)
        if (index >= 0 && std::size_t(index) < chosen_.size())
            chosen_[std::size_t(index)] = true;
    // Counted from the flags, not from the argument: of {2, 2, 99} in a list of five records only
    // one flag is set, since the repeat changes nothing and 99 is passed over.
    chosenCount_ = int(std::count(chosen_.begin(), chosen_.end(), true));
    // An empty list has no last row, and rowCount() - 1 would give -1.
    if (!chosen_.empty())
        Q_EMIT dataChanged(this->index(0, 0), this->index(rowCount() - 1, 0), {Qt::CheckStateRole});
    Q_EMIT ChosenChanged();
}

int MergeRecordsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : source_.Count();
}

int MergeRecordsModel::columnCount(const QModelIndex &parent) const
{
    // One column more than the fields, for the record number and its check box.
    return parent.isValid() ? 0 : int(source_.FieldNames().size()) + 1;
}

QVariant MergeRecordsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    const int row = index.row();
    if (index.column() == 0) {
        if (role == Qt::CheckStateRole)
            return chosen_[std::size_t(row)] ? Qt::Checked : Qt::Unchecked;
        if (role == Qt::DisplayRole)
            return row + 1;
        return {};
    }
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole)
        return {};
    const QStringList &values = RecordAt(row).Values();
    // Column 3 shows field 2, because column 0 is the check box. A record with fewer values than
    // the list has fields shows empty cells.
    const int field = index.column() - 1;
    const QString value = field < values.size() ? values.at(field) : QString();
    // A cell is one line; the tool tip shows the value's lines as they are.
    return role == Qt::DisplayRole ? QString(value).replace(QLatin1Char('\n'), QLatin1String(", ")) : value;
}

bool MergeRecordsModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || index.column() != 0 || role != Qt::CheckStateRole)
        return false;
    const bool chosen = value.toInt() == Qt::Checked;
    const std::size_t row = std::size_t(index.row());
    // Setting the state a record already has succeeds without a signal, and it must not reach the
    // step of one below, which would put the count wrong.
    if (chosen_[row] == chosen)
        return true;
    chosen_[row] = chosen;
    chosenCount_ += chosen ? 1 : -1;
    Q_EMIT dataChanged(index, index, {Qt::CheckStateRole});
    Q_EMIT ChosenChanged();
    return true;
}

Qt::ItemFlags MergeRecordsModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    if (index.column() == 0)
        flags |= Qt::ItemIsUserCheckable;
    return flags;
}

QVariant MergeRecordsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    return section == 0 ? tr("Record") : source_.FieldNames().value(section - 1);
}

const MergeRecord &MergeRecordsModel::RecordAt(int row) const
{
    // A view asks for a row cell by cell, and this way the record is read once for them all. The
    // reference returned holds only until another row is asked for. A failed read is remembered as
    // well and not tried again until another row or a new source comes in between.
    if (row != cachedRow_) {
        try {
            cached_ = source_.Record(row);
        } catch (const MergeError &) {
            // The list's temporary file failed under it: the row shows empty rather than
            // the window ending in the middle of a paint.
            cached_ = MergeRecord();
        }
        cachedRow_ = row;
    }
    return cached_;
}
