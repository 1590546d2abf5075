#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// One addressee: a value for each field of its source. A line break inside a value is "\n".
class MergeRecord {
public:
    MergeRecord() = default;
    // number: the record's place among its list's records, counting from 1.
    MergeRecord(const QStringList &fieldNames, const QStringList &values, int line, int number = 0);

    // Fields are matched ignoring case, the first of equal names winning.
    bool HasField(const QString &name) const { return IndexOf(name) >= 0; }
    // Empty for a field the record does not have.
    QString Value(const QString &name) const;
    const QStringList &FieldNames() const { return fieldNames_; }
    const QStringList &Values() const { return values_; }
    // Where the record begins in its source, counting from 1.
    int Line() const { return line_; }
    // The record's place among its list's records, counting from 1; 0 for a record of no list.
    int Number() const { return number_; }

private:
    int IndexOf(const QString &name) const;

    QStringList fieldNames_;
    QStringList values_;
    int line_ = 0;
    int number_ = 0;
};

// What a source gave: its field names, its records in order, and a message for each entry
// it left out (a card without an address).
struct MergeSource {
    QStringList FieldNames;
    QList<MergeRecord> Records;
    QStringList Skipped;

    bool HasField(const QString &name) const;
};

// The kinds of source, told apart by the file's extension.
enum class MergeSourceKind { Csv, VCard, PlainText };

// The largest address list file read: a gigabyte.
inline constexpr qint64 kMaximumListBytes = qint64(1) << 30;

// The source a path names: ".csv" and ".tsv" are CSV, ".vcf" vCard, ".txt" plain text and
// "-" CSV from standard input. Errors (an unknown extension, an unreadable file, malformed
// content, no records, a file that is not a regular file or larger than kMaximumListBytes)
// are MergeError, whose message names the file. The whole list is held in memory:
// MergeList (merge/MergeList.h) reads the same without.
MergeSource LoadMergeSource(const QString &path);
// The same for bytes already read; name is how messages call the source.
MergeSource ReadMergeSource(MergeSourceKind kind, const QByteArray &bytes, const QString &name);
