/*
 * Converts between Windows-1252 bytes and UTF-16 text, one character at a time, with a single
 * table serving both directions. Bytes outside the table's range equal their code points.
 */
#include "platform/system/Windows1252.h"

#include <array>

namespace {

// 0x80..0x9F; the five unassigned bytes keep their Latin-1 control characters.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

}  // namespace

QChar Windows1252Char(uchar code)
{
    // Byte 0x80 reads entry 0, U+20AC; 0xA0 is already past the table and stands for itself.
    if (code >= 0x80 && code < 0xA0)
        return QChar(kHighControls[code - 0x80]);
    return QChar(code);
}

QString FromWindows1252(QByteArrayView bytes)
{
    // One character for every byte: written in place, since the document reader converts
    // every name and value this way.
    QString text(bytes.size(), Qt::Uninitialized);
    QChar *out = text.data();
    for (char byte : bytes)
        *out++ = Windows1252Char(uchar(byte));
    return text;
}

int Windows1252Byte(QChar character)
{
    const char16_t unit = character.unicode();
    // The table goes first: U+20AC is found at index 0 and gives 0x80, and U+0081 at index 1 gives
    // 0x81.
    for (size_t i = 0; i < kHighControls.size(); ++i) {
        if (kHighControls[i] == unit)
            return int(0x80 + i);
    }
    if (unit < 0x80 || (unit >= 0xA0 && unit <= 0xFF))
        return unit;
    // U+0080 ends here too, since its byte belongs to U+20AC.
    return -1;
}

QByteArray ToWindows1252(const QString &text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar unit = text.at(i);
        // A surrogate pair is one character to the reader, so it becomes one question mark, not
        // two; a lone surrogate gets its own through the lookup.
        if (unit.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            bytes.append('?');
            ++i;
            continue;
        }
        const int byte = Windows1252Byte(unit);
        bytes.append(byte < 0 ? '?' : char(byte));
    }
    return bytes;
}
