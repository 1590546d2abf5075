#pragma once

#include "surface/stream/ValueTag.h"

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <cstdint>

// Reads the tagged values of the document stream from bytes that outlive the reader. Every
// length is checked against what remains, so no input makes it read out of bounds or
// allocate more than the input holds. Errors are thrown as StreamError: "Stream read error"
// for input that ends too early, "Invalid property value" for a tag that does not fit.
class ValueReader {
public:
    explicit ValueReader(QByteArrayView bytes);
    // The reader keeps a view, so a temporary would leave it dangling.
    explicit ValueReader(QByteArray &&) = delete;

    qsizetype Remaining() const { return bytes_.size() - position_; }
    bool AtEnd() const { return Remaining() == 0; }
    ValueTag PeekTag() const;
    ValueTag ReadTag();
    // Whether the next byte closes a list, without consuming it.
    bool EndOfList() const { return PeekByte() == 0; }

    void ReadListStart();
    void ReadListEnd();
    // Tags 2, 3 and 4.
    std::int32_t ReadInteger();
    // Tag 5, or any integer form converted.
    double ReadFloat();
    float ReadSingle();
    // Tags 6 and 12.
    QString ReadString();
    // Tag 7; tags 8 and 9 read as the names "False" and "True".
    QString ReadIdentifier();
    QStringList ReadSet();
    // Tag 10: a view into the input.
    QByteArrayView ReadBinary();
    // Any one value, however deeply its lists nest; collections are refused.
    void SkipValue();

    // Untagged pieces.
    std::uint8_t PeekByte() const;
    std::uint8_t ReadByte();
    QString ReadShortString();
    QByteArrayView ReadRaw(qsizetype count);

private:
    std::uint64_t ReadUnsigned(int size);
    std::int32_t ReadIntegerPayload(ValueTag tag);
    void Skip(qsizetype count);

    QByteArrayView bytes_;
    qsizetype position_ = 0;
};
