#pragma once

#include "merge/MergeList.h"

#include <QAbstractTableModel>
#include <QList>
#include <vector>

// The records of an address list as a table: the record's number, ticked while the record
// is chosen, then a column for each field. A new source starts with every record chosen.
// The records stay in the list's file; only the rows shown are read.
class MergeRecordsModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit MergeRecordsModel(QObject *parent = nullptr);

    const MergeList &Source() const { return source_; }
    void SetSource(const MergeList &source);

    // Indexes from 0, in the source's order.
    QList<int> Chosen() const;
    void SetChosen(const QList<int> &records);
    int ChosenCount() const { return chosenCount_; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

Q_SIGNALS:
    void ChosenChanged();

private:
    // The record last read from the list: a row's cells are asked for one after another.
    const MergeRecord &RecordAt(int row) const;

    MergeList source_;
    mutable int cachedRow_ = -1;
    mutable MergeRecord cached_;
    std::vector<bool> chosen_;
    int chosenCount_ = 0;
};
