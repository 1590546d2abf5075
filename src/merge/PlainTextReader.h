#pragma once

#include "merge/MergeSource.h"

#include <QString>

// Addresses as people paste them from a list: blocks of lines separated by one or more
// blank lines, each block one record with the single field "Address" (its lines, trimmed,
// joined by "\n").
MergeSource ReadPlainText(const QString &text);
