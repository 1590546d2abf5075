#pragma once

#include "merge/MergeError.h"
#include "merge/MergeList.h"
#include "merge/MergeSource.h"
#include "support/TricklingDevice.h"

#include <cstdlib>
#include <optional>

// The list read as --merge reads it, its bytes in pieces of the given size and its records
// through the list's file, must give what the reader gave from memory (records, lines and
// skipped entries), or the same error; a list without records is an error there.
inline void ExpectStreamedAlike(MergeSourceKind kind, const QByteArray &bytes, qint64 piece,
                                const std::optional<MergeSource> &inMemory, const QString &error)
{
    TricklingDevice device(bytes, piece);
    try {
        const MergeList list = ReadMergeList(kind, device, QStringLiteral("fuzz"));
        if (!inMemory || list.FieldNames() != inMemory->FieldNames || list.SkippedCount() != inMemory->Skipped.size()
            || list.Count() != inMemory->Records.size())
            std::abort();
        for (int entry = 0; entry < list.SkippedCount(); ++entry)
            if (list.Skipped(entry) != inMemory->Skipped[entry])
                std::abort();
        for (int index = 0; index < list.Count(); ++index) {
            const MergeRecord record = list.Record(index);
            if (record.Values() != inMemory->Records[index].Values() || record.Line() != inMemory->Records[index].Line())
                std::abort();
        }
    } catch (const MergeError &streamed) {
        const bool empty = inMemory && inMemory->Records.isEmpty();
        if (!empty && streamed.Message() != error)
            std::abort();
    }
}
