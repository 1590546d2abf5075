/*
 * Encodes values into buffer_ and hands it to the device once it holds kBufferBytes or more. Tag
 * and Int only append; the public writes finish with FlushIfFull, directly or through WriteRaw, so
 * the buffer is emptied between pieces. Nothing flushes on destruction, so the last bytes reach
 * the device only through an explicit Flush.
 */
#include "surface/stream/ValueWriter.h"

#include "platform/system/Windows1252.h"
#include "surface/stream/ExtendedFloat.h"
#include "surface/stream/StreamError.h"
#include "surface/stream/ValueTag.h"

#include <QIODevice>
#include <limits>

namespace {

constexpr qsizetype kBufferBytes = 1000;
constexpr qsizetype kShortStringBytes = 255;

}  // namespace

ValueWriter::ValueWriter(QIODevice &device) : device_(device)
{
    // Leaves room for a nearly full buffer plus a piece just under the limit, which WriteRaw
    // appends before it checks the size.
    buffer_.reserve(kBufferBytes * 2);
}

void ValueWriter::Tag(std::uint8_t tag)
{
    buffer_.append(char(tag));
}

void ValueWriter::Int(std::int64_t value, int size)
{
    // Unsigned bits make the shifts plain two's complement, lowest byte first: -2 in two bytes is
    // FE FF.
    const auto bits = std::uint64_t(value);
    for (int i = 0; i < size; ++i)
        buffer_.append(char((bits >> (8 * i)) & 0xFF));
}

void ValueWriter::FlushIfFull()
{
    if (buffer_.size() >= kBufferBytes)
        Flush();
}

void ValueWriter::Flush()
{
    if (buffer_.isEmpty())
        return;
    const qint64 size = buffer_.size();
    const qint64 written = device_.write(buffer_);
    // Emptied before the result is checked, so a later Flush does not send the same bytes again
    // after a failure. The size was taken beforehand for that comparison.
    buffer_.resize(0);
    if (written != size)
        throw StreamError::WriteError(device_.errorString());
}

void ValueWriter::WriteListStart()
{
    Tag(std::uint8_t(ValueTag::List));
    FlushIfFull();
}

void ValueWriter::WriteListEnd()
{
    Tag(std::uint8_t(ValueTag::EndOfList));
    FlushIfFull();
}

void ValueWriter::WriteInteger(std::int32_t value)
{
    // 127 still fits one byte, 128 takes two and 32768 takes four.
    if (value >= std::numeric_limits<std::int8_t>::min() && value <= std::numeric_limits<std::int8_t>::max()) {
        Tag(std::uint8_t(ValueTag::Int8));
        Int(value, 1);
    } else if (value >= std::numeric_limits<std::int16_t>::min() && value <= std::numeric_limits<std::int16_t>::max()) {
        Tag(std::uint8_t(ValueTag::Int16));
        Int(value, 2);
    } else {
        Tag(std::uint8_t(ValueTag::Int32));
        Int(value, 4);
    }
    FlushIfFull();
}

void ValueWriter::WriteFloat(double value)
{
    const ExtendedFloat extended = ToExtended(value);
    Tag(std::uint8_t(ValueTag::Extended));
    Int(std::int64_t(extended.mantissa), 8);
    Int(extended.signExponent, 2);
    FlushIfFull();
}

void ValueWriter::WriteString(const QString &text)
{
    const QByteArray bytes = ToWindows1252(text);
    // Measured after encoding, because the stored length counts bytes of Windows-1252 and not
    // QString units.
    if (bytes.size() <= kShortStringBytes) {
        Tag(std::uint8_t(ValueTag::String));
        Int(bytes.size(), 1);
    } else {
        // Checked before the tag is written, so a refused text leaves no half value in the buffer.
        if (bytes.size() > std::numeric_limits<std::int32_t>::max())
            throw StreamError::WriteError();
        Tag(std::uint8_t(ValueTag::LongString));
        Int(bytes.size(), 4);
    }
    WriteRaw(bytes);
}

void ValueWriter::WriteIdentifier(const QString &name)
{
    Tag(std::uint8_t(ValueTag::Identifier));
    WriteShortString(name);
}

void ValueWriter::WriteBoolean(bool value)
{
    Tag(std::uint8_t(value ? ValueTag::True : ValueTag::False));
    FlushIfFull();
}

void ValueWriter::WriteSet(const QStringList &members)
{
    Tag(std::uint8_t(ValueTag::Set));
    // An empty member would be stored as a zero length, which ReadSet takes for the end, leaving
    // the members after it to be read as other values.
    for (const QString &member : members)
        if (!member.isEmpty())
            WriteShortString(member);
    WriteShortString(QString());
}

void ValueWriter::WriteBinary(const QByteArray &data)
{
    if (data.size() > std::numeric_limits<std::int32_t>::max())
        throw StreamError::WriteError();
    Tag(std::uint8_t(ValueTag::Binary));
    Int(data.size(), 4);
    WriteRaw(data);
}

void ValueWriter::WriteShortString(const QString &text)
{
    // The cut keeps the count within its single length byte.
    const QByteArray bytes = ToWindows1252(text).left(kShortStringBytes);
    Int(bytes.size(), 1);
    WriteRaw(bytes);
}

void ValueWriter::WriteRaw(const QByteArray &bytes)
{
    // Large pieces go to the device without being copied into the buffer. The Flush must come
    // first, or the data would land ahead of its own tag and length.
    if (bytes.size() >= kBufferBytes) {
        Flush();
        if (device_.write(bytes) != bytes.size())
            throw StreamError::WriteError(device_.errorString());
        return;
    }
    buffer_.append(bytes);
    FlushIfFull();
}
