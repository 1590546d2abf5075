/*
 * Walks a borrowed byte view with one moving position that every read shares. A read or seek that
 * does not fit parks the position at the end and sets the flag, so later non-empty reads fail too
 * until a valid Seek moves back; nothing clears the flag. Views handed out point into the caller's
 * data, which must outlive them.
 */
#pragma once

#include <QByteArrayView>
#include <cstdint>
#include <cstring>

// Little-endian reads from untrusted bytes. A read past the end yields zero and sets a
// sticky failure flag, so decoders can read a whole header and test once.
class ByteReader {
public:
    explicit ByteReader(QByteArrayView data, qsizetype position = 0) : data_(data), position_(position)
    {
        if (position_ < 0 || position_ > data_.size()) {
            position_ = data_.size();
            failed_ = true;
        }
    }

    std::uint8_t U8() { return std::uint8_t(Take(1)); }
    std::uint16_t U16() { return std::uint16_t(Take(2)); }
    std::uint32_t U32() { return std::uint32_t(Take(4)); }
    std::int16_t I16() { return std::int16_t(U16()); }
    std::int32_t I32() { return std::int32_t(U32()); }
    float F32()
    {
        // The bits are copied, not converted: 0x3F800000 becomes 1.0.
        const std::uint32_t bits = U32();
        float value;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }

    // The next count bytes, or an empty view (and failure) when fewer remain.
    QByteArrayView Bytes(qsizetype count)
    {
        // A negative count counts as failure, so Skip cannot move backwards.
        if (count < 0 || count > Remaining()) {
            failed_ = true;
            position_ = data_.size();
            return {};
        }
        const QByteArrayView view = data_.sliced(position_, count);
        position_ += count;
        return view;
    }

    void Skip(qsizetype count) { Bytes(count); }
    void Seek(qsizetype position)
    {
        // Seeking exactly to the end is valid.
        if (position < 0 || position > data_.size()) {
            failed_ = true;
            position_ = data_.size();
        } else {
            position_ = position;
        }
    }

    qsizetype Position() const { return position_; }
    qsizetype Remaining() const { return data_.size() - position_; }
    bool AtEnd() const { return position_ >= data_.size(); }
    bool Failed() const { return failed_; }
    QByteArrayView Data() const { return data_; }

private:
    std::uint64_t Take(int width)
    {
        if (Remaining() < width) {
            failed_ = true;
            position_ = data_.size();
            return 0;
        }
        // The lowest byte comes first, so 34 12 gives 0x1234. Going through uint8_t keeps bytes
        // above 0x7F from sign-extending over the higher ones.
        std::uint64_t value = 0;
        for (int i = 0; i < width; ++i)
            value |= std::uint64_t(std::uint8_t(data_[position_ + i])) << (8 * i);
        position_ += width;
        return value;
    }

    QByteArrayView data_;
    qsizetype position_ = 0;
    bool failed_ = false;
};
