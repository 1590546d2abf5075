/*
 * Keeps object kinds in a plain list searched from the front by name.
 */
#include "surface/stream/StreamClasses.h"

void StreamClasses::Register(const StreamClass &kind)
{
    for (StreamClass &existing : classes_)
        if (existing.name.compare(kind.name, Qt::CaseInsensitive) == 0) {
            existing = kind;
            return;
        }
    // Growing the vector may move its elements, so pointers obtained from Find must not be kept
    // across a registration.
    classes_.push_back(kind);
}

const StreamClass *StreamClasses::Find(QStringView name) const
{
    for (const StreamClass &kind : classes_)
        if (name.compare(kind.name, Qt::CaseInsensitive) == 0)
            return &kind;
    return nullptr;
}

StreamClasses &RegisteredStreamClasses()
{
    // Created on the first call and shared by all callers.
    static StreamClasses classes;
    return classes;
}
