/*
 * Builds the errors that the stream code throws, pairing fixed translatable texts with the names
 * and reasons the caller passes in. The factories return a finished StreamError and leave the
 * throw to the call site. Texts are translated when the error is made, so a later change of
 * language does not alter it.
 */
#include "surface/stream/StreamError.h"

#include <QCoreApplication>

namespace {

// The file's texts, under one name for the translations.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(StreamError)
};

}  // namespace

// The UTF-8 copy is kept as a member because what() hands out a bare pointer, which would dangle
// if the conversion were a temporary.
StreamError::StreamError(const QString &message) : message_(message), utf8_(message.toUtf8()) {}

StreamError StreamError::InvalidFormat()
{
    return StreamError(Text::tr("Invalid stream format"));
}

StreamError StreamError::ReadError()
{
    return StreamError(Text::tr("Stream read error"));
}

StreamError StreamError::ClassNotFound(const QString &className)
{
    return StreamError(Text::tr("Class %1 not found").arg(className));
}

StreamError StreamError::InvalidValue()
{
    return StreamError(Text::tr("Invalid property value"));
}

StreamError StreamError::InvalidPath()
{
    return StreamError(Text::tr("Invalid property path"));
}

StreamError StreamError::UnknownProperty()
{
    return StreamError(Text::tr("Property does not exist"));
}

StreamError StreamError::InProperty(const QString &objectName, const QString &path, const StreamError &cause)
{
    // One arg call with three strings fills the places in a single pass, so a "%3" inside an
    // object name stays text.
    return StreamError(Text::tr("Error reading %1.%2: %3").arg(objectName, path, cause.Message()));
}

StreamError StreamError::CannotCreateFile(const QString &fileName, const QString &reason)
{
    return StreamError(Text::tr("Cannot create file %1: %2").arg(fileName, reason));
}

StreamError StreamError::CannotOpenFile(const QString &fileName, const QString &reason)
{
    // A separate text, so that the message does not end in a colon with nothing after it.
    if (reason.isEmpty())
        return StreamError(Text::tr("Cannot open file %1").arg(fileName));
    return StreamError(Text::tr("Cannot open file %1: %2").arg(fileName, reason));
}

StreamError StreamError::WriteError(const QString &reason)
{
    if (reason.isEmpty())
        return StreamError(Text::tr("Stream write error"));
    return StreamError(Text::tr("Stream write error: %1").arg(reason));
}

StreamError StreamError::OutOfMemory()
{
    return StreamError(Text::tr("Out of memory"));
}
