/*
 * Reads and writes settings as lines of text, without keeping the file in memory between calls.
 * Load splits the file into an IniText, FindKey or a loop over the lines locates the section and
 * key, and a write changes the list of lines and passes it to Save, which replaces the file
 * through AtomicFileWriter. Lines that are not understood stay in the list and are written back.
 * Writes whose lines come out unchanged skip Save.
 */
#include "platform/system/IniFile.h"

#include "platform/system/AtomicFileWriter.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>
#include <new>
#include <optional>

namespace {

const QByteArray kUtf8Mark("\xEF\xBB\xBF");

// The file as lines, kept verbatim so that a rewrite changes only the line it must.
struct IniText {
    QStringList lines;
    QString lineBreak = QStringLiteral("\n");
    bool utf8Mark = false;
};

IniText Load(const QString &fileName)
{
    IniText text;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return text;
    QByteArray bytes = file.readAll();
    if (bytes.startsWith(kUtf8Mark)) {
        // Remembered so that Save can put the mark back.
        text.utf8Mark = true;
        bytes.remove(0, kUtf8Mark.size());
    }
    // The first line break decides for the whole file: if it is CR LF, Save ends every line that
    // way, even those that had a bare LF.
    const qsizetype firstBreak = bytes.indexOf('\n');
    if (firstBreak > 0 && bytes.at(firstBreak - 1) == '\r')
        text.lineBreak = QStringLiteral("\r\n");
    // Splitting empty text would give one empty line instead of none.
    if (bytes.isEmpty())
        return text;
    // The last break ends a line and does not begin another: "a\nb\n" is two lines, and Save adds
    // a break after each.
    if (bytes.endsWith('\n'))
        bytes.chop(1);
    for (QString line : QString::fromUtf8(bytes).split(QLatin1Char('\n'))) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        text.lines.append(line);
    }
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

// Looks through every section of that name, so a key present only in a later duplicate is still
// found, while insertAt stays with the first. For the lines "[A]", "x=1", "", "[B]" and a missing
// key y in A, insertAt goes from 1 to 2, ahead of the blank line.
KeyPlace FindKey(const IniText &text, const QString &section, const QString &key)
{
    KeyPlace place;
    bool inSection = false;
    bool inFirstSection = false;
    for (qsizetype index = 0; index < text.lines.size(); ++index) {
        const QString &line = text.lines.at(index);
        if (const std::optional<QString> name = SectionName(line)) {
            inSection = SameName(*name, section);
            // insertAt is still negative only at the first matching header.
            inFirstSection = inSection && place.insertAt < 0;
            if (inFirstSection)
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
        if (inFirstSection && !line.trimmed().isEmpty())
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
        // FindKey sets keyLine only where ParseKeyLine succeeded, so the result can be used
        // unchecked here.
        return ParseKeyLine(text.lines.at(place.keyLine))->value;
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
    QByteArray bytes = text.utf8Mark ? kUtf8Mark : QByteArray();
    for (const QString &line : text.lines)
        bytes += (line + text.lineBreak).toUtf8();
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
    const QStringList before = text.lines;
    const KeyPlace place = FindKey(text, section, key);
    if (place.keyLine >= 0) {
        // The file's own spelling of the key is kept: writing "copies" over "Copies = 1" gives
        // "Copies=2".
        const QString storedKey = ParseKeyLine(text.lines.at(place.keyLine))->key;
        text.lines[place.keyLine] = storedKey + QLatin1Char('=') + flat;
    } else if (place.insertAt >= 0) {
        text.lines.insert(place.insertAt, key + QLatin1Char('=') + flat);
    } else {
        // One blank line sets the new section apart, unless the file is empty or already ends with
        // one.
        if (!text.lines.isEmpty() && !text.lines.last().trimmed().isEmpty())
            text.lines.append(QString());
        text.lines.append(QLatin1Char('[') + section + QLatin1Char(']'));
        text.lines.append(key + QLatin1Char('=') + flat);
    }
    if (text.lines != before)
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
    for (const QString &line : text.lines) {
        if (const std::optional<QString> name = SectionName(line)) {
            // The next header ends the section, even when it repeats the same name.
            if (inSection)
                break;
            inSection = !seen && SameName(*name, section);
            seen = seen || inSection;
            continue;
        }
        if (!inSection)
            continue;
        if (const std::optional<KeyLine> parsed = ParseKeyLine(line))
            values.append(parsed->value.left(kMaximumStringLength));
    }
    return values;
}

void IniFile::WriteSection(const QString &section, const QList<std::pair<QString, QString>> &entries)
{
    IniText text = Load(fileName_);
    const QStringList before = text.lines;
    QStringList kept;
    qsizetype firstAt = -1;
    bool inSection = false;
    for (const QString &line : text.lines) {
        if (const std::optional<QString> name = SectionName(line)) {
            inSection = SameName(*name, section);
            if (inSection) {
                // Counted in the kept lines, not the file's, because the new block is inserted
                // there. For "[X]", "[A]", "a=1", "[B]" with A replaced, kept is "[X]", "[B]" and
                // firstAt is 1.
                if (firstAt < 0)
                    firstAt = kept.size();
                continue;
            }
        }
        // Everything under a matching header is dropped, comments included; lines before the first
        // header always stay.
        if (!inSection)
            kept.append(line);
    }
    QStringList block{QLatin1Char('[') + section + QLatin1Char(']')};
    for (const auto &[key, value] : entries) {
        QString flat = value;
        flat.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
        block.append(key + QLatin1Char('=') + flat);
    }
    if (firstAt < 0) {
        if (!kept.isEmpty() && !kept.last().trimmed().isEmpty())
            kept.append(QString());
        firstAt = kept.size();
    } else if (firstAt < kept.size()) {
        // The old section's blank lines went with it; one keeps it apart from the next.
        block.append(QString());
    }
    for (qsizetype index = 0; index < block.size(); ++index)
        kept.insert(firstAt + index, block.at(index));
    text.lines = kept;
    // Compared after rebuilding, so storing the same entries again normally leaves the file alone.
    if (text.lines != before)
        Save(fileName_, text);
}
