/*
 * Writes JSON straight to a text stream and places commas, line breaks and indentation itself.
 * Keys and values first pass through BeforeValue, which works from two pieces of state: afterKey_
 * and the stack filled_ with one flag per open bracket. The Begin methods push a flag and Close
 * pops it, so the calls must balance.
 */
#include "surface/stream/JsonStreamWriter.h"

#include <QTextStream>
#include <charconv>

JsonStreamWriter::JsonStreamWriter(QTextStream &out) : out_(out) {}

void JsonStreamWriter::NewLine()
{
    out_ << '\n';
    for (qsizetype level = 0; level < filled_.size(); ++level)
        out_ << "    ";
}

void JsonStreamWriter::BeforeValue()
{
    // A value stays on the line of its key. The key has already placed the comma and marked the
    // object as filled.
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (filled_.isEmpty())
        return;
    if (filled_.last())
        out_ << ',';
    filled_.last() = true;
    NewLine();
}

void JsonStreamWriter::Key(QStringView name)
{
    BeforeValue();
    Quoted(name);
    out_ << ": ";
    afterKey_ = true;
}

void JsonStreamWriter::BeginObject()
{
    BeforeValue();
    out_ << '{';
    filled_.append(false);
}

void JsonStreamWriter::BeginArray()
{
    BeforeValue();
    out_ << '[';
    filled_.append(false);
}

void JsonStreamWriter::Close(char bracket)
{
    // The flag is popped before NewLine, so the bracket is indented one level less than the
    // members. An empty object or array closes on the line it opened on.
    const bool filled = filled_.takeLast();
    if (filled)
        NewLine();
    out_ << bracket;
    if (filled_.isEmpty())
        out_ << '\n';
}

void JsonStreamWriter::EndObject()
{
    Close('}');
}

void JsonStreamWriter::EndArray()
{
    Close(']');
}

void JsonStreamWriter::Integer(std::int64_t number)
{
    BeforeValue();
    out_ << qlonglong(number);
}

void JsonStreamWriter::Boolean(bool truth)
{
    BeforeValue();
    out_ << (truth ? "true" : "false");
}

void JsonStreamWriter::String(QStringView text)
{
    BeforeValue();
    Quoted(text);
}

void JsonStreamWriter::Single(float number)
{
    BeforeValue();
    char digits[32];
    const auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
    out_ << QLatin1String(digits, end - digits);
}

void JsonStreamWriter::Null()
{
    BeforeValue();
    out_ << "null";
}

void JsonStreamWriter::Quoted(QStringView text)
{
    out_ << '"';
    // plainStart marks the first unit not yet written, so runs without escapes go out in one
    // piece.
    qsizetype plainStart = 0;
    const auto flushPlain = [&](qsizetype end) {
        if (end > plainStart)
            out_ << text.mid(plainStart, end - plainStart);
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c >= 0x20 && c != u'"' && c != u'\\')
            continue;
        flushPlain(i);
        plainStart = i + 1;
        switch (c) {
        case u'"': out_ << "\\\""; break;
        case u'\\': out_ << "\\\\"; break;
        case u'\n': out_ << "\\n"; break;
        case u'\r': out_ << "\\r"; break;
        case u'\t': out_ << "\\t"; break;
        case u'\b': out_ << "\\b"; break;
        case u'\f': out_ << "\\f"; break;
        default:
            out_ << "\\u00" << char("0123456789abcdef"[c >> 4]) << char("0123456789abcdef"[c & 0xF]);
            break;
        }
    }
    flushPlain(text.size());
    out_ << '"';
}
