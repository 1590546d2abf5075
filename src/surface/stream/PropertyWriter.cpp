/*
 * Turns each property put into a record on the ValueWriter: the full dotted name first, then the
 * value. Entering a contained object lengthens a shared prefix and leaving it restores the old
 * one, so the Put functions need only the last part of a name. The base class has already dropped
 * defaults before a Put function runs.
 */
#include "surface/stream/PropertyWriter.h"

#include "surface/stream/PictureData.h"
#include "surface/stream/StreamError.h"
#include "surface/stream/ValueWriter.h"

#include <QBuffer>

PropertyWriter::PropertyWriter(ValueWriter &values) : PropertySink(Defaults::Skip), values_(values) {}

void PropertyWriter::Record(const QString &name)
{
    // With the prefix "Font." and the name "Color" the record is called "Font.Color"; at the top
    // level the prefix is empty.
    values_.WriteShortString(prefix_ + name);
}

void PropertyWriter::PutInteger(const QString &name, std::int32_t value)
{
    Record(name);
    values_.WriteInteger(value);
}

void PropertyWriter::PutBoolean(const QString &name, bool value)
{
    Record(name);
    values_.WriteBoolean(value);
}

void PropertyWriter::PutColor(const QString &name, TColor value)
{
    Record(name);
    // 0x0000FF goes out as the identifier clRed, while 0x123456 has no name and goes out as an
    // integer.
    if (const std::optional<QLatin1String> colorName = StoredColorName(value))
        values_.WriteIdentifier(*colorName);
    else
        values_.WriteInteger(std::int32_t(value));
}

void PropertyWriter::PutString(const QString &name, const QString &value)
{
    Record(name);
    values_.WriteString(value);
}

void PropertyWriter::PutFontStyles(const QString &name, const QStringList &members)
{
    Record(name);
    values_.WriteSet(members);
}

void PropertyWriter::PutIdentifier(const QString &name, QLatin1String identifier)
{
    // Only a value outside its enumeration has no name; the reader never stores one.
    if (identifier.isEmpty())
        throw StreamError::InvalidValue();
    // Written only after the check above, so a refused value leaves no name without a value behind
    // it.
    Record(name);
    values_.WriteIdentifier(identifier);
}

void PropertyWriter::BeginContained(const QString &name)
{
    // The old length is saved rather than the name, so nesting works: entering A and then B saves
    // 0 and 2 and gives "A.B.".
    ownerPrefixLengths_.append(prefix_.size());
    prefix_ += name + QLatin1Char('.');
}

void PropertyWriter::EndContained()
{
    // Cuts back to the length saved by the matching begin; without one, takeLast would run on an
    // empty list.
    prefix_.truncate(ownerPrefixLengths_.takeLast());
}

void PropertyWriter::PutStrings(const QString &name, const QStringList &lines)
{
    // Used only to build the name "Lines.Strings" for a property Lines; the list itself is a
    // single value.
    BeginContained(name);
    Record(QStringLiteral("Strings"));
    values_.WriteListStart();
    for (const QString &line : lines)
        values_.WriteString(line);
    values_.WriteListEnd();
    EndContained();
}

void PropertyWriter::PutPicture(const QString &name, const PictureData &picture, QSize)
{
    BeginContained(name);
    Record(QStringLiteral("Data"));
    // The class name and the graphic's bytes are gathered in memory first, because they are stored
    // together as one binary value.
    QByteArray block;
    QBuffer device(&block);
    device.open(QIODevice::WriteOnly);
    ValueWriter blockWriter(device);
    blockWriter.WriteShortString(picture.graphicClass);
    blockWriter.WriteRaw(picture.bytes);
    // Must come before block is used, so that nothing is still held back in the block's writer.
    blockWriter.Flush();
    values_.WriteBinary(block);
    EndContained();
}
