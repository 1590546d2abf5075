#pragma once

#include "merge/MergeSource.h"
#include "merge/SourceText.h"

#include <QIODevice>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>


// Where a list reader puts what it reads, a record at a time, so that a list need not be
// held whole.
class RecordSink {
public:
    virtual ~RecordSink() = default;
    virtual void SetFieldNames(const QStringList &names) = 0;
    // values: one for each field name; line: where the record begins, counting from 1.
    virtual void Add(const QStringList &values, int line) = 0;
    virtual void Skip(const QString &reason) = 0;
};

// Keeps what a reader gives in memory.
class SourceSink : public RecordSink {
public:
    explicit SourceSink(MergeSource &source) : source_(source) {}
    void SetFieldNames(const QStringList &names) override { source_.FieldNames = names; }
    void Add(const QStringList &values, int line) override
    {
        source_.Records.append(MergeRecord(source_.FieldNames, values, line, int(source_.Records.size()) + 1));
    }
    void Skip(const QString &reason) override { source_.Skipped.append(reason); }

private:
    MergeSource &source_;
};

// A list's bytes as the readers take them: a seekable device read from its start, perhaps
// more than once, in the encoding found for the whole of it.
struct ListInput {
    QIODevice &device;
    SourceEncoding encoding;
    // Told the bytes read so far; may throw to stop the reading.
    std::function<void(qint64)> progress;
};

// Reads the list into the sink, after a first pass that finds the encoding; malformed
// content is a MergeError.
void ReadListInto(MergeSourceKind kind, QIODevice &device, const QString &name, RecordSink &sink,
                  const std::function<void(qint64)> &progress = {});

// What a path names, by its extension; a MergeError for one that is no address list.
MergeSourceKind ListKind(const QString &path);
// How messages call the list.
QString ListName(const QString &path);
// The list's bytes, open for reading from the start: the file (refused unless it is a
// regular file of at most kMaximumListBytes), or for "-" standard input kept in a temporary
// file. A MergeError naming the path when it cannot be read.
std::unique_ptr<QIODevice> OpenListFile(const QString &path);
// The error for a list that gave no record, naming the first entries left out and counting
// the rest.
constexpr int kSkippedNamed = 10;
[[noreturn]] void ThrowNoAddresses(const QString &name, const QStringList &skipped = {}, int skippedCount = 0);
// A device over bytes in memory, open for reading.
std::unique_ptr<QIODevice> BytesDevice(const QByteArray &bytes);
