/*
 * Decodes tagged values by moving one cursor, position_, forward over the bytes. ReadByte and
 * ReadRaw are the places that advance it, and the larger reads are built from them, so the bounds
 * checks live there and in PeekByte. A read that throws does not put the cursor back: after a
 * wrong tag, the tag is already consumed. Callers that need to choose by type look with PeekTag
 * first.
 */
#include "surface/stream/ValueReader.h"

#include "platform/system/Windows1252.h"
#include "surface/stream/ExtendedFloat.h"
#include "surface/stream/StreamError.h"

ValueReader::ValueReader(QByteArrayView bytes) : bytes_(bytes) {}

std::uint8_t ValueReader::PeekByte() const
{
    if (AtEnd())
        throw StreamError::ReadError();
    return std::uint8_t(bytes_[position_]);
}

std::uint8_t ValueReader::ReadByte()
{
    const std::uint8_t byte = PeekByte();
    ++position_;
    return byte;
}

ValueTag ValueReader::PeekTag() const
{
    return ValueTag(PeekByte());
}

ValueTag ValueReader::ReadTag()
{
    // Any byte converts, known or not, so the switches on a tag need their default case.
    return ValueTag(ReadByte());
}

QByteArrayView ValueReader::ReadRaw(qsizetype count)
{
    // Comparing with Remaining() avoids the sum position_ + count, which could overflow. The
    // negative test catches a 32-bit length that wraps where qsizetype is no wider.
    if (count < 0 || count > Remaining())
        throw StreamError::ReadError();
    const QByteArrayView piece = bytes_.sliced(position_, count);
    position_ += count;
    return piece;
}

void ValueReader::Skip(qsizetype count)
{
    ReadRaw(count);
}

std::uint64_t ValueReader::ReadUnsigned(int size)
{
    const QByteArrayView raw = ReadRaw(size);
    std::uint64_t value = 0;
    // The lowest byte comes first in the stream, so the loop starts from the last: bytes 34 12
    // give 0x12, then 0x1234.
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | std::uint8_t(raw[i]);
    return value;
}

QString ValueReader::ReadShortString()
{
    const std::uint8_t length = ReadByte();
    return FromWindows1252(ReadRaw(length));
}

void ValueReader::ReadListStart()
{
    if (ReadTag() != ValueTag::List)
        throw StreamError::InvalidValue();
}

void ValueReader::ReadListEnd()
{
    if (ReadTag() != ValueTag::EndOfList)
        throw StreamError::InvalidValue();
}

std::int32_t ValueReader::ReadIntegerPayload(ValueTag tag)
{
    switch (tag) {
    // The cast to the signed type of the same width restores the sign: byte FF is 255 unsigned and
    // becomes -1.
    case ValueTag::Int8: return std::int8_t(ReadUnsigned(1));
    case ValueTag::Int16: return std::int16_t(ReadUnsigned(2));
    case ValueTag::Int32: return std::int32_t(std::uint32_t(ReadUnsigned(4)));
    default: throw StreamError::InvalidValue();
    }
}

std::int32_t ValueReader::ReadInteger()
{
    return ReadIntegerPayload(ReadTag());
}

double ValueReader::ReadFloat()
{
    const ValueTag tag = ReadTag();
    if (tag != ValueTag::Extended)
        return ReadIntegerPayload(tag);
    // The mantissa's eight bytes come before the two of sign and exponent, ten in all, which is
    // the count SkipValue passes over.
    ExtendedFloat value;
    value.mantissa = ReadUnsigned(8);
    value.signExponent = std::uint16_t(ReadUnsigned(2));
    return ExtendedToDouble(value);
}

float ValueReader::ReadSingle()
{
    const ValueTag tag = ReadTag();
    // Integers beyond 24 significant bits are rounded here: 16777217 becomes 16777216.
    if (tag != ValueTag::Extended)
        return float(ReadIntegerPayload(tag));
    ExtendedFloat value;
    value.mantissa = ReadUnsigned(8);
    value.signExponent = std::uint16_t(ReadUnsigned(2));
    // Converted straight from the extended value, since going through ReadFloat's double could
    // round twice.
    return ExtendedToSingle(value);
}

QString ValueReader::ReadString()
{
    switch (ReadTag()) {
    case ValueTag::String: return ReadShortString();
    case ValueTag::LongString: return FromWindows1252(ReadRaw(qsizetype(ReadUnsigned(4))));
    default: throw StreamError::InvalidValue();
    }
}

QString ValueReader::ReadIdentifier()
{
    switch (ReadTag()) {
    case ValueTag::Identifier: return ReadShortString();
    case ValueTag::False: return QStringLiteral("False");
    case ValueTag::True: return QStringLiteral("True");
    default: throw StreamError::InvalidValue();
    }
}

QStringList ValueReader::ReadSet()
{
    if (ReadTag() != ValueTag::Set)
        throw StreamError::InvalidValue();
    QStringList members;
    // An empty string ends the set and is not a member. If the input stops before it, ReadByte
    // throws.
    for (QString member = ReadShortString(); !member.isEmpty(); member = ReadShortString())
        members.append(member);
    return members;
}

QByteArrayView ValueReader::ReadBinary()
{
    if (ReadTag() != ValueTag::Binary)
        throw StreamError::InvalidValue();
    return ReadRaw(qsizetype(ReadUnsigned(4)));
}

void ValueReader::SkipValue()
{
    // A loop, not recursion: nesting depth is the input's to choose.
    qsizetype openLists = 0;
    // Runs once for a simple value and otherwise until the outermost list closes. For bytes 01 02
    // 05 00, List raises openLists to 1, Int8 skips the 05, and EndOfList brings it back to 0.
    do {
        switch (ReadTag()) {
        case ValueTag::EndOfList:
            // A list end with no list open belongs to the caller's list, so it is no value to
            // skip.
            if (openLists == 0)
                throw StreamError::InvalidValue();
            --openLists;
            break;
        case ValueTag::List: ++openLists; break;
        case ValueTag::Int8: Skip(1); break;
        case ValueTag::Int16: Skip(2); break;
        case ValueTag::Int32: Skip(4); break;
        case ValueTag::Extended: Skip(10); break;
        case ValueTag::String:
        // ReadByte consumes the length first, then Skip passes over that many bytes of text.
        case ValueTag::Identifier: Skip(ReadByte()); break;
        case ValueTag::False:
        case ValueTag::True:
        case ValueTag::Nil: break;
        case ValueTag::Binary:
        case ValueTag::LongString: Skip(qsizetype(ReadUnsigned(4))); break;
        case ValueTag::Set:
            for (std::uint8_t length = ReadByte(); length != 0; length = ReadByte())
                Skip(length);
            break;
        default: throw StreamError::InvalidValue();
        }
    } while (openLists > 0);
}
