/*
 * Converts between UTF-16 text and single bytes, one unit at a time. Both directions share the
 * table for 0x80 to 0x9F and pass the other 8-bit values through unchanged: decoding indexes the
 * table by byte, encoding searches it for the unit. Neither direction reports an error, since a
 * unit without a byte turns into a question mark.
 */
#include "surface/stream/CodePage1252.h"

#include <array>

namespace {

// 0x80..0x9F; the rest of the page is Latin-1. Zero marks the unassigned bytes.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

char16_t DecodeByte(unsigned char byte)
{
    if (byte < 0x80 || byte > 0x9F)
        return byte;
    const char16_t mapped = kHighControls[byte - 0x80];
    return mapped != 0 ? mapped : byte;
}

char EncodeUnit(char16_t unit)
{
    if (unit < 0x80 || (unit >= 0xA0 && unit <= 0xFF))
        return char(unit);
    // U+20AC matches entry 0 and gives 0x80. U+0081 matches no character but meets the zero at
    // entry 1, where 0x80 + 1 equals the unit, and gives 0x81.
    for (std::size_t i = 0; i < kHighControls.size(); ++i) {
        const char16_t mapped = kHighControls[i];
        if (mapped == unit || (mapped == 0 && unit == 0x80 + i))
            return char(0x80 + i);
    }
    return '?';
}

}  // namespace

QByteArray EncodeCodePage1252(const QString &text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar unit = text.at(i);
        if (unit.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            // One character beyond the basic plane, one question mark.
            bytes.append('?');
            ++i;
            continue;
        }
        bytes.append(EncodeUnit(unit.unicode()));
    }
    return bytes;
}

QString DecodeCodePage1252(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar *out = text.data();
    for (const char byte : bytes)
        *out++ = QChar(DecodeByte(static_cast<unsigned char>(byte)));
    return text;
}
