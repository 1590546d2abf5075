/*
 * Cuts a design's text into literal and field pieces, then puts a record's values in place of the
 * fields. Listing a text's names and filling it both start from the same cut, so they agree on
 * what a placeholder is. A name the record lacks is tried as the record number before it comes out
 * empty. Nothing is kept between calls.
 */
#include "merge/Placeholders.h"

#include <QList>
#include <algorithm>

namespace {

struct Piece {
    bool field = false;
    QString text;  // the field's name, or literal text
};

QList<Piece> Pieces(const QString &text)
{
    QList<Piece> pieces;
    auto literal = [&pieces](const QString &part) {
        // Literal text joins the piece before it unless that is a field, so a run of characters
        // stays one piece.
        if (pieces.isEmpty() || pieces.last().field)
            pieces.append({false, QString()});
        pieces.last().text.append(part);
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // Doubled braces are taken before a placeholder is tried, so "{{City}}" gives the literal
        // text "{City}".
        if ((c == u'{' || c == u'}') && i + 1 < text.size() && text[i + 1] == c) {
            literal(QString(c));
            ++i;
            continue;
        }
        if (c == u'{') {
            const qsizetype close = text.indexOf(u'}', i + 1);
            const qsizetype nextOpen = text.indexOf(u'{', i + 1);
            const QString name = close < 0 ? QString() : text.mid(i + 1, close - i - 1).trimmed();
            // Another "{" before the "}" makes this one literal: "{a{City}" gives the text "{a"
            // and the field "City".
            if (close >= 0 && (nextOpen < 0 || nextOpen > close) && !name.isEmpty()) {
                pieces.append({true, name});
                i = close;
                continue;
            }
        }
        literal(QString(c));
    }
    return pieces;
}

// Wider padding than this is taken for a field name: no list has that many records.
constexpr int kWidestRecordNumber = 20;

// The zero-padded width "{Record:N}" asks for, 0 for "{Record}", -1 for any other name.
int RecordNumberWidth(const QString &name)
{
    const QLatin1String field("Record");
    if (!name.startsWith(field, Qt::CaseInsensitive))
        return -1;
    if (name.size() == field.size())
        return 0;
    if (name[field.size()] != u':')
        return -1;
    const QStringView digits = QStringView(name).sliced(field.size() + 1);
    bool ok = false;
    const int width = digits.toInt(&ok);
    // toInt alone would also take a sign, as in "+3"; such a name is left to be a field's.
    const bool plainDigits = std::all_of(digits.begin(), digits.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    return ok && plainDigits && width >= 1 && width <= kWidestRecordNumber ? width : -1;
}

QString FieldValue(const QString &name, const MergeRecord &record)
{
    if (!record.HasField(name)) {
        if (const int width = RecordNumberWidth(name); width >= 0)
            return QStringLiteral("%1").arg(record.Number(), width, 10, QLatin1Char('0'));
    }
    return record.Value(name);
}

QString Filled(const QList<Piece> &pieces, const MergeRecord &record)
{
    QString result;
    for (const Piece &piece : pieces)
        result += piece.field ? FieldValue(piece.text, record) : piece.text;
    return result;
}

bool OnlyPlaceholders(const QList<Piece> &pieces)
{
    bool anyField = false;
    for (const Piece &piece : pieces) {
        if (!piece.field && !piece.text.trimmed().isEmpty())
            return false;
        anyField = anyField || piece.field;
    }
    return anyField;
}

}  // namespace

QStringList PlaceholderNames(const QString &text)
{
    QStringList names;
    for (const Piece &piece : Pieces(text))
        if (piece.field)
            names.append(piece.text);
    return names;
}

bool IsRecordNumber(const QString &name)
{
    return RecordNumberWidth(name) >= 0;
}

QString FillCaption(const QString &caption, const MergeRecord &record)
{
    // Replacing after the filling also turns a line break in the caption itself into ", ".
    return Filled(Pieces(caption), record).replace(u'\n', QStringLiteral(", "));
}

QStringList FillLines(const QStringList &lines, const MergeRecord &record)
{
    QStringList filled;
    for (const QString &line : lines) {
        const QList<Piece> pieces = Pieces(line);
        const QString text = Filled(pieces, record);
        // Both tests are needed: a line left blank in the design has no field and stays, as does
        // one with literal text beside an empty field.
        if (OnlyPlaceholders(pieces) && text.trimmed().isEmpty())
            continue;
        filled.append(text.split(u'\n'));
    }
    return filled;
}
