#pragma once

#include "merge/MergeSource.h"

#include <QString>
#include <functional>

class RecordSink;

// Addresses as people paste them from a list: blocks of lines separated by one or more
// blank lines, each block one record with the single field "Address" (its lines, trimmed,
// joined by "\n").
MergeSource ReadPlainText(const QString &text);
// The same, the lines given one at a time by nextLine (false after the last) and the
// records put into the sink.
void ReadPlainText(const std::function<bool(QString &line)> &nextLine, RecordSink &sink);
