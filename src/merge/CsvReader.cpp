/*
 * Reads delimited text row by row into a RecordSink. When no delimiter is given, DetectDelimiter
 * finds one with a reader of its own, and a second reader then feeds RowScanner. The first row
 * that is not blank becomes the header, in which CsvAddress looks for name and address columns.
 * The sink gets the field names before any record, and each record is the row's own values
 * followed by those CsvAddress adds.
 */
#include "merge/CsvReader.h"

#include "merge/CsvAddress.h"
#include "merge/MergeError.h"
#include "merge/RecordSink.h"
#include "merge/SourceText.h"

#include <QCoreApplication>
#include <algorithm>
#include <array>

namespace {

// The file's texts, under one name for the translations.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(CsvReader)
};

constexpr QChar kQuote = u'"';

bool IsLineBreak(QChar c)
{
    return c == u'\n' || c == u'\r';
}

// Counts the candidates up to the first line break outside quotes. A doubled quote flips the state
// twice and so changes nothing. In "Last, First";City;Zip the quoted comma is passed over, and the
// semicolon wins with 2 to 0.
QChar DetectDelimiter(SourceTextReader &text)
{
    const std::array<QChar, 3> candidates = {u',', u';', u'\t'};
    std::array<qint64, 3> counts = {};
    bool quoted = false;
    while (!text.AtEnd()) {
        const QChar c = text.Get();
        if (c == kQuote)
            quoted = !quoted;
        else if (!quoted && IsLineBreak(c))
            break;
        else if (!quoted)
            for (std::size_t i = 0; i < candidates.size(); ++i)
                counts[i] += c == candidates[i] ? 1 : 0;
    }
    // max_element gives the first of equal counts, so a tie goes to the earlier candidate; a
    // header of one column has none and takes the comma.
    const auto most = std::max_element(counts.begin(), counts.end());
    return *most > 0 ? candidates[std::size_t(most - counts.begin())] : candidates[0];
}

// Splits the text into rows of fields, one row at a time.
class RowScanner {
public:
    RowScanner(SourceTextReader &text, QChar delimiter, const QString &name)
        : text_(text), delimiter_(delimiter), name_(name)
    {
    }

    bool AtEnd() { return text_.AtEnd(); }
    // The line the last row read began on.
    int RowLine() const { return rowLine_; }

    // The next row's fields; a blank line gives one empty field.
    QStringList NextRow()
    {
        // Kept before reading, because a quoted field with line breaks moves line_ on within the
        // row.
        rowLine_ = line_;
        QStringList fields;
        QString field;
        while (true) {
            // The last row may end without a line break. Callers test AtEnd first, or they would
            // get a row of one empty field here.
            if (AtEnd()) {
                fields.append(field);
                return fields;
            }
            const QChar c = text_.Peek();
            // A quote opens a quoted field only at the field's start; in 5" pipe it is an ordinary
            // character.
            if (c == kQuote && field.isEmpty()) {
                field = QuotedField();
                if (!AtEnd() && text_.Peek() != delimiter_ && !IsLineBreak(text_.Peek()))
                    throw MergeError(Text::tr("%1, line %2: a quoted field must end at a delimiter or the end of the line")
                                         .arg(name_).arg(line_));
                continue;
            }
            text_.Get();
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
        // "\r\n" is one break: taken as two, it would give a blank row and count the line twice.
        if (first == u'\r' && !text_.AtEnd() && text_.Peek() == u'\n')
            text_.Get();
        ++line_;
    }

    // From the opening quote to just past the closing one.
    QString QuotedField()
    {
        // The error names the line of the opening quote, since by then line_ has reached the end
        // of the text.
        const int startLine = line_;
        QString value;
        text_.Get();
        while (!text_.AtEnd()) {
            const QChar c = text_.Get();
            if (c == kQuote) {
                // Two quotes within a quoted field stand for one, so "a ""b""" reads as a "b".
                if (!text_.AtEnd() && text_.Peek() == kQuote) {
                    value.append(kQuote);
                    text_.Get();
                    continue;
                }
                return value;
            }
            if (IsLineBreak(c)) {
                SkipLineBreak(c);
                // Whatever break the file uses, the value holds "\n", the one CsvAddress splits a
                // cell at.
                value.append(u'\n');
            } else {
                value.append(c);
            }
        }
        throw MergeError(Text::tr("%1, line %2: a quoted field is never closed").arg(name_).arg(startLine));
    }

    SourceTextReader &text_;
    QChar delimiter_;
    // A reference, like text_: both must outlive the scanner.
    const QString &name_;
    int line_ = 1;
    int rowLine_ = 1;
};

bool Blank(const QStringList &row)
{
    return std::all_of(row.begin(), row.end(), [](const QString &field) { return field.isEmpty(); });
}

}  // namespace

void ReadCsv(const ListInput &input, const QString &name, RecordSink &sink, QLocale::Territory senderCountry,
             QChar delimiter)
{
    if (delimiter.isNull()) {
        SourceTextReader firstLine(input.device, input.encoding, input.progress);
        delimiter = DetectDelimiter(firstLine);
    }
    SourceTextReader text(input.device, input.encoding, input.progress);
    RowScanner rows(text, delimiter, name);
    QStringList fieldNames;
    // Blank rows before the header are passed over; a text without any other row leaves fieldNames
    // empty.
    while (!rows.AtEnd() && fieldNames.isEmpty()) {
        QStringList header = rows.NextRow();
        if (Blank(header))
            continue;
        for (QString &field : header)
            field = field.trimmed();
        fieldNames = header;
    }
    const CsvAddress address(fieldNames, senderCountry);
    sink.SetFieldNames(fieldNames + address.AddedFields());
    while (!rows.AtEnd()) {
        QStringList row = rows.NextRow();
        if (Blank(row))
            continue;
        // Spreadsheets leave off a row's empty values at its end.
        if (row.size() < fieldNames.size()) {
            // The row is reported but not dropped: it is filled up with empty values and goes on
            // to the checks below.
            sink.Skip(Text::tr("%1, line %2: %3 of %4 values").arg(name).arg(rows.RowLine()).arg(row.size()).arg(fieldNames.size()));
            row.resize(fieldNames.size());
        }
        // After the filling up only a row with too many fields fails here, as when a value holds
        // an unquoted delimiter. Its values can no longer be matched to columns, so reading stops.
        if (row.size() != fieldNames.size())
            throw MergeError(Text::tr("%1, line %2: %3 fields where the header has %4")
                                 .arg(name)
                                 .arg(rows.RowLine())
                                 .arg(row.size())
                                 .arg(fieldNames.size()));
        // Applies only where the header has address columns; a list without them keeps its rows.
        if (address.HasAddressColumns() && !address.HasAddress(row)) {
            sink.Skip(Text::tr("%1, line %2: no address").arg(name).arg(rows.RowLine()));
            continue;
        }
        sink.Add(row + address.AddedValues(row), rows.RowLine());
    }
}

MergeSource ReadCsv(const QByteArray &bytes, const QString &name, QLocale::Territory senderCountry)
{
    // Declared before the input built on it, so the device lives until the read is over.
    const std::unique_ptr<QIODevice> device = BytesDevice(bytes);
    MergeSource source;
    SourceSink sink(source);
    ReadCsv(ListInput{*device, DetectSourceEncoding(*device), {}}, name, sink, senderCountry);
    return source;
}
