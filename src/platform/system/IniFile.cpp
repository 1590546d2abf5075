#include "platform/system/IniFile.h"

#include "platform/system/AtomicFileWriter.h"
#include "platform/system/BoundedFile.h"
#include "platform/system/Windows1252.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QStringList>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>
#include <new>
#include <optional>

namespace {

// A settings file larger than this is not one the program wrote; it reads as missing.
constexpr qint64 kMaximumFileBytes = 16 * 1024 * 1024;

enum class Encoding { Utf8, Utf16LittleEndian, Utf16BigEndian };

// One line of the file: its text, and the bytes it was read from with their line break, so
// that a line the program did not change is written back byte for byte whatever it held.
struct IniLine {
    QString text;
    // Empty for a line the program wrote.
    QByteArray bytes;
    // False for a last line read without a line break.
    bool ended = true;
};

struct IniText {
    QList<IniLine> lines;
    QByteArray byteOrderMark;
    Encoding encoding = Encoding::Utf8;
    QString lineBreak = QStringLiteral("\n");
    // Why the file cannot be replaced without losing what it holds; empty when it can.
    QString unwritable;

    QStringList Texts() const
    {
        QStringList texts;
        texts.reserve(lines.size());
        for (const IniLine &line : lines)
            texts.append(line.text);
        return texts;
    }

    void SetText(qsizetype index, const QString &text)
    {
        if (lines.at(index).text != text)
            lines[index] = IniLine{text, {}};
    }
};

// A line of UTF-8 reads as such, byte order marks and all; any other line is Windows-1252,
// as old programs wrote it, so every byte is read as some character.
QString DecodeEightBitLine(QByteArrayView bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    QString text = utf8(bytes);
    return utf8.hasError() ? FromWindows1252(bytes) : text;
}

QString DecodeUtf16Line(QByteArrayView bytes, Encoding encoding)
{
    QStringDecoder decoder(encoding == Encoding::Utf16LittleEndian ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE,
                           QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    return decoder(bytes);
}

QByteArray Encode(const QString &text, Encoding encoding)
{
    switch (encoding) {
    case Encoding::Utf16LittleEndian:
        return QStringEncoder(QStringEncoder::Utf16LE, QStringEncoder::Flag::Stateless)(text);
    case Encoding::Utf16BigEndian:
        return QStringEncoder(QStringEncoder::Utf16BE, QStringEncoder::Flag::Stateless)(text);
    case Encoding::Utf8:
        break;
    }
    return text.toUtf8();
}

// Splits the bytes after the byte order mark into lines of code units of the given width;
// each line keeps its own break.
void SplitLines(IniText &text, QByteArrayView body, int unitBytes)
{
    const bool bigEndian = text.encoding == Encoding::Utf16BigEndian;
    auto unitAt = [&](qsizetype at) {
        if (unitBytes == 1)
            return char16_t(uchar(body[at]));
        return bigEndian ? char16_t(uchar(body[at]) << 8 | uchar(body[at + 1]))
                         : char16_t(uchar(body[at + 1]) << 8 | uchar(body[at]));
    };
    bool firstBreak = true;
    qsizetype begin = 0;
    const qsizetype end = body.size() - body.size() % unitBytes;
    for (qsizetype at = 0; at < end; at += unitBytes) {
        if (unitAt(at) != u'\n')
            continue;
        const bool crlf = at - begin >= unitBytes && unitAt(at - unitBytes) == u'\r';
        if (firstBreak)
            text.lineBreak = crlf ? QStringLiteral("\r\n") : QStringLiteral("\n");
        firstBreak = false;
        const qsizetype contentEnd = crlf ? at - unitBytes : at;
        const QByteArrayView content = body.sliced(begin, contentEnd - begin);
        text.lines.append({unitBytes == 1 ? DecodeEightBitLine(content) : DecodeUtf16Line(content, text.encoding),
                           body.sliced(begin, at + unitBytes - begin).toByteArray()});
        begin = at + unitBytes;
    }
    if (begin < body.size()) {
        const QByteArrayView content = body.sliced(begin);
        text.lines.append({unitBytes == 1 ? DecodeEightBitLine(content) : DecodeUtf16Line(content, text.encoding),
                           body.sliced(begin).toByteArray(), false});
    }
}

IniText Load(const QString &fileName)
{
    IniText text;
    const BoundedFile file = BoundedFile::Read(fileName, kMaximumFileBytes);
    if (!file.Ok()) {
        if (file.failure != BoundedFile::Failure::Missing)
            text.unwritable = file.Message();
        return text;
    }
    const QByteArray &bytes = file.bytes;
    int unitBytes = 1;
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        text.byteOrderMark = bytes.left(3);
    } else if ((bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF"))) {
        text.byteOrderMark = bytes.left(2);
        text.encoding = bytes.startsWith("\xFF") ? Encoding::Utf16LittleEndian : Encoding::Utf16BigEndian;
        unitBytes = 2;
    }
    SplitLines(text, QByteArrayView(bytes).sliced(text.byteOrderMark.size()), unitBytes);
    return text;
}

// "[ Page ] x" gives "Page", and a header without its closing bracket, "[Page", gives the same.
// "[]" is a section with an empty name, not an ordinary line.
std::optional<QString> SectionName(const QString &line)
{
    const QString trimmed = line.trimmed();
    if (!trimmed.startsWith(QLatin1Char('[')))
        return std::nullopt;
    const qsizetype close = trimmed.indexOf(QLatin1Char(']'));
    return trimmed.mid(1, close < 0 ? -1 : close - 1).trimmed();
}

bool IsComment(const QString &line)
{
    const QString trimmed = line.trimmed();
    return trimmed.startsWith(QLatin1Char(';')) || trimmed.startsWith(QLatin1Char('#'));
}

struct KeyLine {
    QString key;
    QString value;
};

// Splits at the first "=", so "Path = a=b" has the key "Path" and the value "a=b". A semicolon
// after the value belongs to the value, since only whole lines are comments.
std::optional<KeyLine> ParseKeyLine(const QString &line)
{
    if (IsComment(line))
        return std::nullopt;
    const qsizetype equals = line.indexOf(QLatin1Char('='));
    if (equals < 0)
        return std::nullopt;
    KeyLine parsed{line.left(equals).trimmed(), line.mid(equals + 1).trimmed()};
    if (parsed.key.isEmpty())
        return std::nullopt;
    return parsed;
}

bool SameName(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Where a key was found: its line, or where a new one goes in the first section of that
// name (-1 when there is no such section).
struct KeyPlace {
    qsizetype keyLine = -1;
    qsizetype insertAt = -1;
};

KeyPlace FindKey(const IniText &text, const QString &section, const QString &key)
{
    // Only the first section of that name counts, so that a duplicate never lends it keys.
    KeyPlace place;
    bool inSection = false;
    for (qsizetype index = 0; index < text.lines.size(); ++index) {
        const QString &line = text.lines.at(index).text;
        if (const std::optional<QString> name = SectionName(line)) {
            if (inSection)
                break;
            inSection = SameName(*name, section);
            if (inSection)
                place.insertAt = index + 1;
            continue;
        }
        if (!inSection)
            continue;
        const std::optional<KeyLine> parsed = ParseKeyLine(line);
        if (parsed && SameName(parsed->key, key)) {
            place.keyLine = index;
            return place;
        }
        // New keys go after the section's last non-blank line, before the blank lines
        // that separate it from the next one.
        if (!line.trimmed().isEmpty())
            place.insertAt = index + 1;
    }
    return place;
}

std::optional<QString> FindValue(const QString &fileName, const QString &section, const QString &key)
{
    try {
        const IniText text = Load(fileName);
        const KeyPlace place = FindKey(text, section, key);
        if (place.keyLine < 0)
            return std::nullopt;
        return ParseKeyLine(text.lines.at(place.keyLine).text)->value;
    } catch (const std::bad_alloc &) {
        // A file too big to hold reads as a missing one: the defaults.
        return std::nullopt;
    }
}

bool AllDigits(const QString &text, int base)
{
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [base](QChar c) {
        return c.isDigit() || (base == 16 && QStringLiteral("abcdefABCDEF").contains(c));
    });
}

std::optional<int> ParseInteger(QString text)
{
    const bool negative = text.startsWith(QLatin1Char('-'));
    if (negative || text.startsWith(QLatin1Char('+')))
        text.remove(0, 1);
    const bool hexadecimal = text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive);
    QString digits = hexadecimal ? text.mid(2) : text;
    // Leading zeros must not count towards the length limit below; one digit stays, so "000"
    // becomes "0".
    while (digits.size() > 1 && digits.startsWith(QLatin1Char('0')))
        digits.remove(0, 1);
    const int base = hexadecimal ? 16 : 10;
    // The limits keep the conversions from overflowing: 8 hexadecimal digits fill 32 bits, and 10
    // decimal ones fit easily in 64. A lone "-" or "0x" leaves no digits and is refused.
    if (!AllDigits(digits, base) || digits.size() > (hexadecimal ? 8 : 10))
        return std::nullopt;
    // Hexadecimal is a bit pattern: 0xFFFFFFFF is -1, as colours are stored.
    const qint64 magnitude = hexadecimal ? qint64(qint32(digits.toUInt(nullptr, 16))) : digits.toLongLong(nullptr, 10);
    // Negated in 64 bits, so "-2147483648" passes although its magnitude exceeds an int, while
    // "2147483648" is refused.
    const qint64 value = negative ? -magnitude : magnitude;
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(value);
}

void Save(const QString &fileName, const IniText &text)
{
    if (!text.unwritable.isEmpty())
        throw IniWriteError(fileName, text.unwritable);
    const QByteArray lineBreak = Encode(text.lineBreak, text.encoding);
    QByteArray bytes = text.byteOrderMark;
    // A UTF-16 file read with an odd byte at its end gets a second one, so that what
    // follows is read as it is written.
    auto alignToUnits = [&]() {
        if (text.encoding != Encoding::Utf8 && bytes.size() % 2 != 0)
            bytes += '\0';
    };
    for (qsizetype index = 0; index < text.lines.size(); ++index) {
        const IniLine &line = text.lines.at(index);
        if (line.bytes.isEmpty()) {
            alignToUnits();
            bytes += Encode(line.text, text.encoding) + lineBreak;
            continue;
        }
        bytes += line.bytes;
        // The old last line may have had no break; a line now follows it.
        if (!line.ended && index + 1 < text.lines.size()) {
            alignToUnits();
            bytes += lineBreak;
        }
    }
    AtomicFileWriter file(fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.Commit())
        throw IniWriteError(fileName, file.errorString());
}

}  // namespace

// what() carries the untranslated sentence; path and reason are kept apart so that Message() can
// build the translated one.
IniWriteError::IniWriteError(const QString &path, const QString &reason)
    : std::runtime_error(("Unable to write to " + path + ": " + reason).toStdString()), path_(path), reason_(reason)
{
}

QString IniWriteError::Message() const
{
    return QCoreApplication::translate("IniFile", "Unable to write to %1: %2").arg(path_, reason_);
}

IniFile::IniFile(QString fileName) : fileName_(std::move(fileName))
{
}

// A key with an empty value gives an empty string, not the default. The length limit cuts the
// default as well.
QString IniFile::ReadString(const QString &section, const QString &key, const QString &defaultValue) const
{
    return FindValue(fileName_, section, key).value_or(defaultValue).left(kMaximumStringLength);
}

// The default also stands in for a value that is no integer, such as "12 mm", or one out of range.
int IniFile::ReadInteger(const QString &section, const QString &key, int defaultValue) const
{
    const std::optional<QString> stored = FindValue(fileName_, section, key);
    if (!stored)
        return defaultValue;
    return ParseInteger(stored->left(kMaximumStringLength)).value_or(defaultValue);
}

// Any integer but 0 is true; a word such as "true" is no integer and gives the default.
bool IniFile::ReadBool(const QString &section, const QString &key, bool defaultValue) const
{
    return ReadInteger(section, key, defaultValue ? 1 : 0) != 0;
}

void IniFile::WriteString(const QString &section, const QString &key, const QString &value)
{
    // A line break inside a value would start a line of its own and be read as another key.
    QString flat = value;
    flat.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));

    IniText text;
    try {
        text = Load(fileName_);
    } catch (const std::bad_alloc &) {
        // Without the file's other lines, writing would lose them.
        throw IniWriteError(fileName_, QString::fromLocal8Bit(std::strerror(ENOMEM)));
    }
    const QStringList before = text.Texts();
    const KeyPlace place = FindKey(text, section, key);
    if (place.keyLine >= 0) {
        const QString storedKey = ParseKeyLine(text.lines.at(place.keyLine).text)->key;
        text.SetText(place.keyLine, storedKey + QLatin1Char('=') + flat);
    } else if (place.insertAt >= 0) {
        text.lines.insert(place.insertAt, IniLine{key + QLatin1Char('=') + flat, {}});
    } else {
        if (!text.lines.isEmpty() && !text.lines.last().text.trimmed().isEmpty())
            text.lines.append(IniLine{});
        text.lines.append(IniLine{QLatin1Char('[') + section + QLatin1Char(']'), {}});
        text.lines.append(IniLine{key + QLatin1Char('=') + flat, {}});
    }
    if (text.Texts() != before)
        Save(fileName_, text);
}

void IniFile::WriteInteger(const QString &section, const QString &key, int value)
{
    WriteString(section, key, QString::number(value));
}

void IniFile::WriteBool(const QString &section, const QString &key, bool value)
{
    WriteString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

QStringList IniFile::ReadSectionValues(const QString &section) const
{
    const IniText text = Load(fileName_);
    QStringList values;
    bool inSection = false;
    bool seen = false;
    for (const IniLine &line : text.lines) {
        if (const std::optional<QString> name = SectionName(line.text)) {
            if (inSection)
                break;
            inSection = !seen && SameName(*name, section);
            seen = seen || inSection;
            continue;
        }
        if (!inSection)
            continue;
        if (const std::optional<KeyLine> parsed = ParseKeyLine(line.text))
            values.append(parsed->value.left(kMaximumStringLength));
    }
    return values;
}

void IniFile::WriteSection(const QString &section, const QList<std::pair<QString, QString>> &entries)
{
    IniText text = Load(fileName_);
    const QStringList before = text.Texts();
    QList<IniLine> kept;
    qsizetype firstAt = -1;
    bool inSection = false;
    for (const IniLine &line : text.lines) {
        if (const std::optional<QString> name = SectionName(line.text)) {
            inSection = SameName(*name, section);
            if (inSection) {
                if (firstAt < 0)
                    firstAt = kept.size();
                continue;
            }
        }
        if (!inSection)
            kept.append(line);
    }
    QList<IniLine> block{IniLine{QLatin1Char('[') + section + QLatin1Char(']'), {}}};
    for (const auto &[key, value] : entries) {
        QString flat = value;
        flat.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
        block.append(IniLine{key + QLatin1Char('=') + flat, {}});
    }
    if (firstAt < 0) {
        if (!kept.isEmpty() && !kept.last().text.trimmed().isEmpty())
            kept.append(IniLine{});
        firstAt = kept.size();
    } else if (firstAt < kept.size()) {
        // The old section's blank lines went with it; one keeps it apart from the next.
        block.append(IniLine{});
    }
    for (qsizetype index = 0; index < block.size(); ++index)
        kept.insert(firstAt + index, block.at(index));
    text.lines = kept;
    if (text.Texts() != before)
        Save(fileName_, text);
}
