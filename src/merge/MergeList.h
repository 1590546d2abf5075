#pragma once

#include "merge/MergeSource.h"

#include <QString>
#include <QStringList>
#include <atomic>
#include <memory>

class QIODevice;
class RecordFile;

// How far a reading has come, and the wish to stop it, shared with the thread that reads.
struct MergeListReading {
    std::atomic<qint64> bytesRead{0};
    std::atomic<qint64> bytesTotal{0};
    std::atomic<int> records{0};
    std::atomic<bool> cancel{false};
};

// An address list read as it streams (once to find its encoding, once for its records),
// the records kept in a temporary file rather than in memory: a list of millions of rows
// costs less than a byte of memory a record. Copies share the records, which never change.
class MergeList {
public:
    MergeList();
    // The records of a source already in memory; not explicit, so that a source serves
    // wherever a list does.
    MergeList(const MergeSource &source);
    ~MergeList();
    MergeList(const MergeList &) = default;
    MergeList &operator=(const MergeList &) = default;
    MergeList(MergeList &&) noexcept = default;
    MergeList &operator=(MergeList &&) noexcept = default;

    const QStringList &FieldNames() const { return fieldNames_; }
    bool HasField(const QString &name) const { return fieldNames_.contains(name, Qt::CaseInsensitive); }
    // Messages for the entries the reader left out (a card without an address), kept in
    // the file too; index counts from 0 and must be below SkippedCount().
    int SkippedCount() const;
    QString Skipped(int index) const;
    int Count() const;
    bool IsEmpty() const { return Count() == 0; }
    // index counts from 0 and must be below Count(). A MergeError when the temporary file
    // cannot be read back.
    MergeRecord Record(int index) const;

private:
    friend class MergeListBuilder;

    QStringList fieldNames_;
    std::shared_ptr<RecordFile> records_;
    std::shared_ptr<RecordFile> skipped_;
};

// The list a path names, as LoadMergeSource reads it, with the same errors; a file that is
// not a regular file or larger than kMaximumListBytes is refused. reading, when given, is
// kept up to date, and its cancel stops the reading with a MergeError.
MergeList LoadMergeList(const QString &path, MergeListReading *reading = nullptr);
// The same for a seekable device; name is how messages call the source.
MergeList ReadMergeList(MergeSourceKind kind, QIODevice &device, const QString &name,
                        MergeListReading *reading = nullptr);
