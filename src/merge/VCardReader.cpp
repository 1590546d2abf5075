/*
 * Makes a record of each card in a vCard text. Physical lines are joined into logical ones, and
 * each of these is parsed into a name, parameters and a decoded value. The properties in use
 * gather in the open card until its end, the next card's beginning or the end of the text. Then
 * the name and address are composed and go to the sink, or a message does when no address is
 * found. Backslash escapes stay in the values until then, because a structured value must be split
 * at its unescaped semicolons.
 */
#include "merge/VCardReader.h"

#include "merge/AddressBlock.h"
#include "merge/RecordSink.h"
#include "merge/SourceText.h"
#include "platform/system/Windows1252.h"

#include <QCoreApplication>
#include <QHash>
#include <QIODevice>
#include <algorithm>
#include <optional>

namespace {

// The file's texts, under one name for the translations.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(VCardReader)
};

struct Parameter {
    QString key;  // upper case; "TYPE" for a bare value
    QString value;
};

struct ContentLine {
    QString name;  // upper case, without its group
    QList<Parameter> parameters;
    QString value;  // still escaped, quoted-printable and its character set already decoded
    QString unknownCharset;  // a CHARSET the system cannot convert

    // The first parameter of the key wins. An absent one and an empty one both give an empty
    // string.
    QString ParameterValue(const QString &key) const
    {
        for (const auto &parameter : parameters)
            if (parameter.key == key)
                return parameter.value;
        return QString();
    }
    // TYPE may be repeated or hold a list, so "TYPE=home,pref", "TYPE=pref" and a bare "PREF",
    // stored under TYPE by ParseLine, all have the type "pref".
    bool HasType(const QString &type) const
    {
        for (const auto &parameter : parameters)
            if (parameter.key == QLatin1String("TYPE"))
                for (const QString &each : parameter.value.split(u','))
                    if (each.trimmed().compare(type, Qt::CaseInsensitive) == 0)
                        return true;
        return false;
    }
};

// Splits at the separator where it stands outside double quotes.
QStringList SplitOutsideQuotes(const QString &text, QChar separator)
{
    // The quotes stay in the parts, for UnescapeParameter to take off. After an unpaired quote the
    // rest is one part.
    QStringList parts;
    QString part;
    bool quoted = false;
    for (QChar c : text) {
        if (c == u'"')
            quoted = !quoted;
        if (c == separator && !quoted) {
            parts.append(part);
            part.clear();
        } else {
            part.append(c);
        }
    }
    parts.append(part);
    return parts;
}

// Finds the colon that ends the line's head, -1 if there is none. A quoted colon belongs to a
// parameter: in ADR;LABEL="To: Ann":;;Main St it is the second colon that counts.
qsizetype ValueColon(const QString &line)
{
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (line[i] == u'"')
            quoted = !quoted;
        else if (line[i] == u':' && !quoted)
            return i;
    }
    return -1;
}

// Gives the bytes the value stands for: "=C3=A9" becomes the two bytes C3 A9. An "=" without two
// characters after it stays, and characters outside ASCII give their UTF-8 bytes.
QByteArray QuotedPrintableBytes(const QString &value)
{
    QByteArray bytes;
    const QByteArray latin = value.toUtf8();
    for (qsizetype i = 0; i < latin.size(); ++i) {
        bool hex = false;
        if (latin[i] == '=' && i + 2 < latin.size()) {
            const int byte = latin.mid(i + 1, 2).toInt(&hex, 16);
            if (hex) {
                bytes.append(char(byte));
                i += 2;
                continue;
            }
        }
        bytes.append(latin[i]);
    }
    return bytes;
}

// Bytes in the character set a vCard 2.1 CHARSET names, else as the list's own text;
// known tells whether the system's converters know the name.
QString DecodeCharset(const QByteArray &bytes, const QString &charset, bool *known)
{
    *known = true;
    // Without a declared character set the bytes are judged by themselves, as a small list would
    // be, so a value may turn out to be Windows-1252 in a file that is otherwise UTF-8.
    if (charset.isEmpty())
        return DecodeSourceText(bytes);
    QStringDecoder decoder(charset.toLatin1().constData());
    if (!decoder.isValid()) {
        *known = false;
        return DecodeSourceText(bytes);
    }
    return decoder.decode(bytes);
}

bool Ascii(const QString &text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
}

// Parameter values of vCard 4.0 escape with a caret.
QString UnescapeParameter(QString value)
{
    // The size test keeps a lone quote from counting as both the opening and the closing one.
    if (value.size() >= 2 && value.startsWith(u'"') && value.endsWith(u'"'))
        value = value.mid(1, value.size() - 2);
    return value.replace(QLatin1String("^n"), QLatin1String("\n"))
        .replace(QLatin1String("^'"), QLatin1String("\""))
        .replace(QLatin1String("^^"), QLatin1String("^"));
}

// Looks anywhere in the head, which finds both the bare "QUOTED-PRINTABLE" of vCard 2.1 and
// "ENCODING=QUOTED-PRINTABLE".
bool QuotedPrintable(const QString &head)
{
    return head.contains(QLatin1String("QUOTED-PRINTABLE"), Qt::CaseInsensitive);
}

// eightBitAs1252: the file was read as Windows-1252, so its 8-bit values give their bytes
// back unchanged for the character set they declare.
ContentLine ParseLine(const QString &line, bool eightBitAs1252)
{
    ContentLine content;
    // A line without a colon is all head, with an empty value.
    const qsizetype colon = ValueColon(line);
    const QString head = colon < 0 ? line : line.left(colon);
    content.value = colon < 0 ? QString() : line.mid(colon + 1);
    const QStringList parts = SplitOutsideQuotes(head, u';');
    const QString name = parts.first();
    // Drops the group: "item1.ADR" becomes "ADR". Without a dot lastIndexOf gives -1, and the name
    // is taken from 0, whole.
    content.name = name.mid(name.lastIndexOf(u'.') + 1).trimmed().toUpper();
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const qsizetype equals = parts[i].indexOf(u'=');
        if (equals < 0)
            content.parameters.append({QStringLiteral("TYPE"), parts[i].trimmed()});
        else
            content.parameters.append({parts[i].left(equals).trimmed().toUpper(), UnescapeParameter(parts[i].mid(equals + 1))});
    }
    // A declared UTF-8 matters only when the file was read as Windows-1252, because its values
    // must then be turned back into bytes and decoded anew. Otherwise it is treated as no
    // declaration.
    QString charset = content.ParameterValue(QStringLiteral("CHARSET")).trimmed();
    if (charset.compare(QLatin1String("UTF-8"), Qt::CaseInsensitive) == 0 && !eightBitAs1252)
        charset.clear();
    bool known = true;
    // Quoted-printable hides bytes, so it is decoded however the file was read. A plain value is
    // decoded again only if its 8-bit bytes were read as Windows-1252 under another declared set:
    // an e acute in UTF-8 came in as two characters, goes back to C3 A9 and comes out as one.
    if (QuotedPrintable(head))
        content.value = DecodeCharset(QuotedPrintableBytes(content.value), charset, &known);
    else if (!charset.isEmpty() && eightBitAs1252 && !Ascii(content.value))
        content.value = DecodeCharset(ToWindows1252(content.value), charset, &known);
    // Catches an unknown name that no decoding above has tried, as on a plain ASCII value, so that
    // it is still reported.
    if (known && !charset.isEmpty() && !QStringDecoder(charset.toLatin1().constData()).isValid())
        known = false;
    if (!known)
        content.unknownCharset = charset;
    return content;
}

// The logical lines of the file, one at a time: folded lines joined, and quoted-printable
// soft line breaks. What the line's head says is kept as the line grows, so that a line
// joined from many costs no more than its length.
class LogicalLines {
public:
    // One physical line is read ahead, as only the following line tells whether the current one
    // goes on.
    explicit LogicalLines(SourceTextReader &text) : text_(text) { havePhysical_ = text_.ReadLine(physical_); }

    bool Next(QString &line)
    {
        if (!havePhysical_)
            return false;
        line = physical_;
        // The scanning state belongs to a single logical line and starts anew with it.
        scanned_ = 0;
        quoted_ = false;
        colon_ = -1;
        searched_ = 0;
        quotedPrintable_ = false;
        // The line that breaks off the loop stays in physical_ and begins the next call's logical
        // line.
        while ((havePhysical_ = text_.ReadLine(physical_))) {
            // Just the one blank that marks the fold is dropped; a second belongs to the text, so
            // "Main" followed by "  Street" gives "Main Street".
            if (physical_.startsWith(u' ') || physical_.startsWith(u'\t')) {
                line.append(QStringView(physical_).sliced(1));
                continue;
            }
            // The ending "=" is not enough by itself, since base64 data may end in one too; the
            // head must also name quoted-printable.
            if (line.endsWith(u'=') && QuotedPrintableHead(line)) {
                line.chop(1);
                // The "=" dropped is neither a colon nor a quote: what was found stands.
                scanned_ = std::min(scanned_, line.size());
                searched_ = std::min(searched_, line.size());
                line.append(physical_);
                continue;
            }
            break;
        }
        return true;
    }

private:
    // QuotedPrintable of the head ValueColon gives, the whole line while it has no colon.
    bool QuotedPrintableHead(const QString &line)
    {
        // Goes on from where the last call stopped, with the quote state of that place, so joining
        // many lines does not scan the beginning again.
        for (; colon_ < 0 && scanned_ < line.size(); ++scanned_) {
            if (line[scanned_] == u'"') {
                quoted_ = !quoted_;
            } else if (line[scanned_] == u':' && !quoted_) {
                colon_ = scanned_;
                quotedPrintable_ = QuotedPrintable(line.left(colon_));
            }
        }
        if (colon_ >= 0)
            return quotedPrintable_;
        if (!quotedPrintable_) {
            const QLatin1String mark("QUOTED-PRINTABLE");
            // Steps back 15 characters, one less than the mark's 16, to find a mark that a join
            // completed: with 40 characters searched, the next search starts at 25.
            const qsizetype from = std::max<qsizetype>(0, searched_ - mark.size() + 1);
            quotedPrintable_ = line.indexOf(mark, from, Qt::CaseInsensitive) >= 0;
            searched_ = line.size();
        }
        return quotedPrintable_;
    }

    SourceTextReader &text_;
    // The line read ahead, not yet given out; meaningful while havePhysical_ is true.
    QString physical_;
    bool havePhysical_ = false;
    qsizetype scanned_ = 0;
    bool quoted_ = false;
    qsizetype colon_ = -1;
    qsizetype searched_ = 0;
    bool quotedPrintable_ = false;
};

// The components of a structured value, each unescaped.
QStringList Components(const QString &value)
{
    // Splitting and unescaping share one pass, because an escaped semicolon must not split:
    // "a\;b;c" gives "a;b" and "c". A backslash at the very end stays, and an empty value gives
    // one empty component.
    QStringList components;
    QString component;
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        if (c == u'\\' && i + 1 < value.size()) {
            const QChar next = value[++i];
            component.append(next == u'n' || next == u'N' ? QChar(u'\n') : next);
        } else if (c == u';') {
            components.append(component);
            component.clear();
        } else {
            component.append(c);
        }
    }
    components.append(component);
    return components;
}

// The same escapes for a value that is one text, where an unescaped ";" is an ordinary character.
QString Unescaped(const QString &value)
{
    QString text;
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        if (c == u'\\' && i + 1 < value.size()) {
            const QChar next = value[++i];
            text.append(next == u'n' || next == u'N' ? QChar(u'\n') : next);
        } else {
            text.append(c);
        }
    }
    return text;
}

// An index past the end gives an empty string, so values with fewer components than the standard
// names need no check.
QString Component(const QStringList &components, qsizetype index)
{
    return components.value(index).trimmed();
}

QString JoinNonEmpty(const QStringList &parts, const QString &separator)
{
    QStringList kept;
    for (const QString &part : parts)
        if (!part.isEmpty())
            kept.append(part);
    return kept.join(separator);
}

// A card being gathered, with its properties in the order read. First and ChosenAddress return
// pointers into that list, so they hold only while it is left unchanged.
struct Card {
    int line = 0;
    QList<ContentLine> properties;

    const ContentLine *First(const QString &name) const
    {
        for (const auto &property : properties)
            if (property.name == name)
                return &property;
        return nullptr;
    }
    // The address marked preferred, the lowest PREF first, else the first.
    const ContentLine *ChosenAddress() const
    {
        const ContentLine *chosen = nullptr;
        int chosenRank = 0;
        for (const auto &property : properties) {
            if (property.name != QLatin1String("ADR"))
                continue;
            const int rank = PreferenceRank(property);
            // The strict comparison keeps the earlier of equals: addresses ranked 101, 1 and 1
            // give the second.
            if (!chosen || rank < chosenRank) {
                chosen = &property;
                chosenRank = rank;
            }
        }
        return chosen;
    }
    // The label for a card without a structured address: the address's own parameter (4.0),
    // else the preferred LABEL property (3.0, 2.1), else the first.
    QString Label(const ContentLine *address) const
    {
        // The caret escapes of the parameter were undone by ParseLine; the backslash ones, such as
        // "\n" for a line break, are undone here.
        if (address && !address->ParameterValue(QStringLiteral("LABEL")).isEmpty())
            return Unescaped(address->ParameterValue(QStringLiteral("LABEL")));
        const ContentLine *label = nullptr;
        int labelRank = 0;
        for (const auto &property : properties) {
            if (property.name != QLatin1String("LABEL"))
                continue;
            const int rank = PreferenceRank(property);
            if (!label || rank < labelRank) {
                label = &property;
                labelRank = rank;
            }
        }
        return label ? Unescaped(label->value) : QString();
    }

private:
    static int PreferenceRank(const ContentLine &property)
    {
        constexpr int kUnmarked = 101;  // below every PREF of 1 to 100
        bool number = false;
        // A numeric PREF decides before any type is looked at. The older "pref" type ranks as 1,
        // level with "PREF=1".
        const int pref = property.ParameterValue(QStringLiteral("PREF")).trimmed().toInt(&number);
        if (number)
            return pref;
        return property.HasType(QStringLiteral("pref")) ? 1 : kUnmarked;
    }
};

bool Cjk(const QString &text)
{
    // One such character is enough, so a name that mixes scripts counts as well.
    for (QChar c : text) {
        const QChar::Script script = c.script();
        if (script == QChar::Script_Han || script == QChar::Script_Hiragana || script == QChar::Script_Katakana ||
            script == QChar::Script_Hangul)
            return true;
    }
    return false;
}

// N: family; given; additional; prefix; suffix.
QString ComposedName(const QStringList &parts)
{
    // The order depends on the script. "Lee;Ann;;Dr.;" gives "Dr. Ann Lee", while a name with Han,
    // kana or Hangul characters puts the family name first and joins the given name without a
    // blank.
    const QString family = Component(parts, 0);
    const QString given = Component(parts, 1);
    if (Cjk(family + given))
        return JoinNonEmpty({Component(parts, 3), family + given, Component(parts, 4)}, QStringLiteral(" "));
    return JoinNonEmpty({Component(parts, 3), given, Component(parts, 2), family, Component(parts, 4)}, QStringLiteral(" "));
}

// The properties a record is made from; a card's others are not kept.
bool Used(const QString &property)
{
    // Properties such as photos are thus dropped once parsed and do not pile up in the open card.
    for (const char *name : {"FN", "N", "ORG", "ADR", "LABEL"})
        if (property == QLatin1String(name))
            return true;
    return false;
}

// The order must match the values AddCard gives the sink, which are paired with these names by
// place alone.
const QStringList &FieldNames()
{
    static const QStringList names = {QStringLiteral("FN"),     QStringLiteral("Given"),  QStringLiteral("Family"),
                                      QStringLiteral("ORG"),    QStringLiteral("Street"), QStringLiteral("City"),
                                      QStringLiteral("Region"), QStringLiteral("PostalCode"), QStringLiteral("Country"),
                                      QStringLiteral("Address")};
    return names;
}

// "cards.vcf, card 3 (Ann Lee)"; a card without a name by its place alone.
QString CardNamed(const QString &file, int number, const QString &addressee)
{
    const QString card = Text::tr("%1, card %2").arg(file).arg(number);
    return addressee.isEmpty() ? card : Text::tr("%1 (%2)").arg(card, addressee);
}

// number: the card's place in the file, counting from 1.
void AddCard(const Card &card, int number, const QString &name, RecordSink &sink, QLocale::Territory senderCountry)
{
    const ContentLine *fullName = card.First(QStringLiteral("FN"));
    const ContentLine *names = card.First(QStringLiteral("N"));
    const ContentLine *organisation = card.First(QStringLiteral("ORG"));
    const ContentLine *address = card.ChosenAddress();
    const QStringList nameParts = names ? Components(names->value) : QStringList();
    // The units of an organisation become one text: "Acme; Sales" gives "Acme, Sales".
    QStringList trimmedOrganisation;
    for (const QString &part : organisation ? Components(organisation->value) : QStringList())
        trimmedOrganisation.append(part.trimmed());
    const QString organisationName = JoinNonEmpty(trimmedOrganisation, QStringLiteral(", "));
    const QString displayName = fullName ? Unescaped(fullName->value).trimmed() : QString();
    // The addressee is FN, else the name composed from N, else the organisation. The record's FN
    // field still gets displayName alone and stays empty for a card without FN.
    QString addressee = displayName.isEmpty() ? ComposedName(nameParts) : displayName;
    if (addressee.isEmpty())
        addressee = organisationName;
    // The street field takes the street first, then the extended address and the box, a line for
    // each that is not empty: "Box 5;Floor 2;1 Main St" gives "1 Main St", "Floor 2", "Box 5".
    const QStringList parts = address ? Components(address->value) : QStringList();
    // ADR: post office box; extended address; street; locality; region; postal code; country.
    const QString street = JoinNonEmpty({Component(parts, 2), Component(parts, 1), Component(parts, 0)}, QStringLiteral("\n"));
    const QString city = Component(parts, 3);
    const QString region = Component(parts, 4);
    const QString postalCode = Component(parts, 5);
    const QString country = Component(parts, 6);
    // An ADR of nothing but separators and blanks counts as no address, which leaves the card to
    // its label.
    const bool structured = !JoinNonEmpty({street, city, region, postalCode, country}, QString()).isEmpty();
    QStringList block;
    if (structured) {
        block = ComposeAddressBlock({addressee, organisationName, street, QString(), city, region, postalCode, country},
                                    senderCountry);
    } else {
        block = ComposeLabelBlock(addressee, organisationName, card.Label(address), senderCountry);
        if (block.isEmpty()) {
            sink.Skip(Text::tr("%1: no address").arg(CardNamed(name, number, addressee)));
            return;
        }
    }
    // The card is still added below; this message tells how its text was read. The first such
    // property is named and the others are passed over, so a card gives at most one.
    for (const auto &property : card.properties)
        if (!property.unknownCharset.isEmpty()) {
            sink.Skip(Text::tr("%1: unknown character set %2, read as the file's own text")
                          .arg(CardNamed(name, number, addressee), property.unknownCharset));
            break;
        }
    // N holds the family name first and the fields the given name, hence component 1 before 0.
    sink.Add({displayName, Component(nameParts, 1), Component(nameParts, 0),
              organisationName, street, city, region, postalCode, country, block.join(u'\n')},
             card.line);
}

}  // namespace

void ReadVCards(const ListInput &input, const QString &name, RecordSink &sink, QLocale::Territory senderCountry)
{
    // The names go first, because a sink may build its records with them, as SourceSink does.
    sink.SetFieldNames(FieldNames());
    SourceTextReader text(input.device, input.encoding, input.progress);
    LogicalLines lines(text);
    std::optional<Card> card;
    int cards = 0;
    // Does nothing without an open card, so a stray END has no effect. The count also rises for
    // cards that are skipped, which keeps the number in a message the card's place in the file.
    const auto endCard = [&]() {
        if (card)
            AddCard(*card, ++cards, name, sink, senderCountry);
        card.reset();
    };
    QString line;
    for (int number = 1; lines.Next(line); ++number) {
        if (line.trimmed().isEmpty())
            continue;
        ContentLine content = ParseLine(line, input.encoding.windows1252);
        // A BEGIN ends a card still open, so a card that lacks its END is kept and does not run
        // into the next.
        if (content.name == QLatin1String("BEGIN") && content.value.trimmed().compare(QLatin1String("VCARD"), Qt::CaseInsensitive) == 0) {
            endCard();
            card = Card{number, {}};
        } else if (content.name == QLatin1String("END")) {
            endCard();
        } else if (card && Used(content.name)) {
            card->properties.append(std::move(content));
        }
    }
    // The last card may lack its END too.
    endCard();
}

MergeSource ReadVCards(const QByteArray &bytes, const QString &name, QLocale::Territory senderCountry)
{
    // Bytes in memory take the same way as a streamed list. Finding the encoding reads the device
    // to tell UTF-8 from the others and rewinds it before the cards are read.
    const std::unique_ptr<QIODevice> device = BytesDevice(bytes);
    MergeSource source;
    SourceSink sink(source);
    ReadVCards(ListInput{*device, DetectSourceEncoding(*device), {}}, name, sink, senderCountry);
    return source;
}
