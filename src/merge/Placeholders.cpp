/*
 * Text is first cut by Pieces into literal runs and field names, and the other functions work on
 * that list. Because values go in only after the cutting, braces inside a value are not taken for
 * placeholders. A caption is then flattened to one line, while multi-line text is filled line by
 * line so that blank results can be dropped.
 */
#include "merge/Placeholders.h"

#include <QList>

namespace {

struct Piece {
    bool field = false;
    QString text;  // the field's name, or literal text
};

QList<Piece> Pieces(const QString &text)
{
    QList<Piece> pieces;
    // Extends the last piece when that is literal, so a run of characters gives one piece.
    auto literal = [&pieces](const QString &part) {
        if (pieces.isEmpty() || pieces.last().field)
            pieces.append({false, QString()});
        pieces.last().text.append(part);
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // Doubled braces are tested first, so "{{Name}}" comes out as the text "{Name}".
        if ((c == u'{' || c == u'}') && i + 1 < text.size() && text[i + 1] == c) {
            literal(QString(c));
            ++i;
            continue;
        }
        if (c == u'{') {
            const qsizetype close = text.indexOf(u'}', i + 1);
            const qsizetype nextOpen = text.indexOf(u'{', i + 1);
            const QString name = close < 0 ? QString() : text.mid(i + 1, close - i - 1).trimmed();
            // Another "{" before the "}" makes this one literal: "{a {Name}" gives the text "{a "
            // and the field Name.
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

QString Filled(const QList<Piece> &pieces, const MergeRecord &record)
{
    QString result;
    for (const Piece &piece : pieces)
        result += piece.field ? record.Value(piece.text) : piece.text;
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

QString FillCaption(const QString &caption, const MergeRecord &record)
{
    return Filled(Pieces(caption), record).replace(u'\n', QStringLiteral(", "));
}

QStringList FillLines(const QStringList &lines, const MergeRecord &record)
{
    QStringList filled;
    for (const QString &line : lines) {
        const QList<Piece> pieces = Pieces(line);
        const QString text = Filled(pieces, record);
        // The pieces are tested as well as the result: a line left blank in the design holds no
        // field and stays.
        if (OnlyPlaceholders(pieces) && text.trimmed().isEmpty())
            continue;
        filled.append(text.split(u'\n'));
    }
    return filled;
}
