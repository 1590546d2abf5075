#pragma once

#include "merge/MergeSource.h"

class RecordSink;
struct ListInput;

#include <QByteArray>
#include <QLocale>
#include <QString>

// Comma-, semicolon- or tab-separated values with RFC 4180 quoting: the delimiter is the one
// of the three the first line holds most often (outside quotes), the first row names the
// fields, blank rows are skipped, and a quoted line break ("\r\n", "\n" or "\r") becomes
// "\n" in the value. A row with fewer values than the header is read with the missing ones
// empty and noted in Skipped; one with more, or bad quoting, is a MergeError naming the line (the header being line 1); name is how messages call the
// source. A header alone gives a source without records. A list with the name and address
// columns of a contact export gains "Name" and "Address" fields where it has none (see
// CsvAddress), and a row with no address in them is left out and listed in Skipped.
MergeSource ReadCsv(const QByteArray &bytes, const QString &name,
                    QLocale::Territory senderCountry = QLocale::system().territory());
// The same read a record at a time into the sink; the field names come first. A delimiter
// given is used rather than the one the first line holds most often.
void ReadCsv(const ListInput &input, const QString &name, RecordSink &sink, QLocale::Territory senderCountry,
             QChar delimiter = QChar());
