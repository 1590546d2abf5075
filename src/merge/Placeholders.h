#pragma once

#include "merge/MergeSource.h"

#include <QString>
#include <QStringList>

// Fields in a design's text: "{Field}" stands for the record's value of that field, "{{" and
// "}}" for literal braces; a brace that opens no placeholder ("{" without its "}", "{}")
// stays as it is. The names are taken as written, blanks around them trimmed. "{Record}" is
// the record's number, counted from 1, and "{Record:N}" the same padded with zeros to N
// digits, unless the list has a field of that name.

// The field names the text's placeholders give, in order, repeats included.
QStringList PlaceholderNames(const QString &text);
// Whether a placeholder's name is the record's number, which every record has.
bool IsRecordNumber(const QString &name);
// A single-line text for the record; a value's line breaks become ", " there.
QString FillCaption(const QString &caption, const MergeRecord &record);
// Multi-line text for the record: a value's line breaks start new lines, and a line holding
// only placeholders (and blanks) that comes out blank is dropped, so that an empty company
// or second street line leaves no gap.
QStringList FillLines(const QStringList &lines, const MergeRecord &record);
