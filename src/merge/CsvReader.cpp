/*
 * Turns the bytes of a delimited text into a merge source in one forward pass. The bytes are
 * decoded, the delimiter is chosen from the first line, and RowScanner then hands out one row
 * after another while counting lines. ReadCsv takes the first row that is not blank as the header
 * and checks each later row against it. Errors are raised as MergeError and end the whole read, so
 * no partial source is returned.
 */
#include "merge/CsvReader.h"

#include "merge/MergeError.h"
#include "merge/SourceText.h"

#include <QCoreApplication>
#include <algorithm>
#include <array>

namespace {

QString Text(const char *source)
{
    return QCoreApplication::translate("CsvReader", source);
}

constexpr QChar kQuote = u'"';

bool IsLineBreak(QChar c)
{
    return c == u'\n' || c == u'\r';
}

// A doubled quote flips the state twice and so leaves it unchanged. For a first line of a;b;"c,d"
// the counts are 0 commas, 2 semicolons and 0 tabs, which selects the semicolon.
QChar DetectDelimiter(const QString &text)
{
    const std::array<QChar, 3> candidates = {u',', u';', u'\t'};
    std::array<int, 3> counts = {};
    bool quoted = false;
    for (QChar c : text) {
        if (c == kQuote)
            quoted = !quoted;
        else if (!quoted && IsLineBreak(c))
            break;
        else if (!quoted)
            for (std::size_t i = 0; i < candidates.size(); ++i)
                counts[i] += c == candidates[i] ? 1 : 0;
    }
    // max_element returns the first of equal counts, so a tie goes to the comma before the
    // semicolon and to the semicolon before the tab. A line with none of them is read as
    // comma-separated.
    const auto most = std::max_element(counts.begin(), counts.end());
    return *most > 0 ? candidates[std::size_t(most - counts.begin())] : candidates[0];
}

// Splits the text into rows of fields, one row at a time.
class RowScanner {
public:
    RowScanner(const QString &text, QChar delimiter, const QString &name)
        : text_(text), delimiter_(delimiter), name_(name)
    {
    }

    bool AtEnd() const { return position_ >= text_.size(); }
    // The line the last row read began on.
    int RowLine() const { return rowLine_; }

    // The next row's fields; a blank line gives one empty field.
    QStringList NextRow()
    {
        rowLine_ = line_;
        QStringList fields;
        QString field;
        while (true) {
            // The end of the text closes the last row even without a line break. After a final
            // line break AtEnd is already true, so callers must test it first or they get an extra
            // blank row.
            if (AtEnd()) {
                fields.append(field);
                return fields;
            }
            const QChar c = text_[position_];
            // A quote opens a quoted field only while nothing has been collected; later in a
            // field, as in 5" wide, it is an ordinary character.
            if (c == kQuote && field.isEmpty()) {
                field = QuotedField();
                if (!AtEnd() && text_[position_] != delimiter_ && !IsLineBreak(text_[position_]))
                    throw MergeError(Text("%1, line %2: a quoted field must end at a delimiter or the end of the line")
                                         .arg(name_).arg(line_));
                // The delimiter, line break or end that must follow is left unread, and the next
                // turn of the loop uses it to store the field.
                continue;
            }
            ++position_;
            if (c == delimiter_) {
                fields.append(field);
                field.clear();
            } else if (IsLineBreak(c)) {
                SkipLineBreak(c);
                fields.append(field);
                return fields;
            } else {
                field.append(c);
            }
        }
    }

private:
    void SkipLineBreak(QChar first)
    {
        // Takes "\r\n" as one break, so the line number rises by one and not two.
        if (first == u'\r' && position_ < text_.size() && text_[position_] == u'\n')
            ++position_;
        ++line_;
    }

    // From the opening quote to just past the closing one.
    QString QuotedField()
    {
        // line_ moves on with each break inside the quotes, so the opening line is kept for the
        // message about a missing closing quote.
        const int startLine = line_;
        QString value;
        ++position_;
        while (position_ < text_.size()) {
            const QChar c = text_[position_++];
            if (c == kQuote) {
                // Two quotes in a row stand for one in the value: "a ""b""" is read as a "b".
                if (position_ < text_.size() && text_[position_] == kQuote) {
                    value.append(kQuote);
                    ++position_;
                    continue;
                }
                return value;
            }
            if (IsLineBreak(c)) {
                SkipLineBreak(c);
                value.append(u'\n');
            } else {
                value.append(c);
            }
        }
        throw MergeError(Text("%1, line %2: a quoted field is never closed").arg(name_).arg(startLine));
    }

    // Text and name are held by reference, so both must outlive the scanner.
    const QString &text_;
    QChar delimiter_;
    const QString &name_;
    qsizetype position_ = 0;
    int line_ = 1;
    int rowLine_ = 1;
};

// A row of delimiters alone, such as ",,", counts as blank too; a field holding a space does not.
bool Blank(const QStringList &row)
{
    return std::all_of(row.begin(), row.end(), [](const QString &field) { return field.isEmpty(); });
}

}  // namespace

MergeSource ReadCsv(const QByteArray &bytes, const QString &name)
{
    const QString text = DecodeSourceText(bytes);
    RowScanner rows(text, DetectDelimiter(text), name);
    MergeSource source;
    while (!rows.AtEnd() && source.FieldNames.isEmpty()) {
        QStringList header = rows.NextRow();
        if (Blank(header))
            continue;
        // Only field names are trimmed, so that placeholders match them; record values keep their
        // spaces.
        for (QString &field : header)
            field = field.trimmed();
        source.FieldNames = header;
    }
    while (!rows.AtEnd()) {
        const QStringList row = rows.NextRow();
        if (Blank(row))
            continue;
        if (row.size() != source.FieldNames.size())
            throw MergeError(Text("%1, line %2: %3 fields where the header has %4")
                                 .arg(name)
                                 .arg(rows.RowLine())
                                 .arg(row.size())
                                 .arg(source.FieldNames.size()));
        // Uses the line the row began on, since quoted line breaks may have carried the scanner
        // further.
        source.Records.append(MergeRecord(source.FieldNames, row, rows.RowLine()));
    }
    return source;
}
