#include "merge/CsvAddress.h"

#include "merge/AddressBlock.h"

#include <QHash>
#include <QMap>
#include <QRegularExpression>
#include <algorithm>
#include <utility>

namespace {

struct Known {
    QString set;  // empty for a column of no set
    ContactColumn::Part part;
};

const Known *Lookup(const QString &name)
{
    static const QHash<QString, Known> known = [] {
        QHash<QString, Known> table;
        for (const ContactColumn &column : ContactColumns())
            table.insert(QString::fromUtf16(column.name), Known{QString::fromUtf16(column.set), column.part});
        return table;
    }();
    const auto found = known.constFind(name);
    return found == known.cend() ? nullptr : &*found;
}

// Spacing, case and accents do not count: lists typed or saved without them write "Prenom",
// "Societe", "Codigo postal". As make_contact_columns.py writes the table's names.
QString HeaderKey(const QString &name)
{
    const QString decomposed = name.simplified().toLower().normalized(QString::NormalizationForm_KD);
    QString key;
    key.reserve(decomposed.size());
    for (QChar c : decomposed)
        if (c.category() != QChar::Mark_NonSpacing)
            key.append(c);
    return key.normalized(QString::NormalizationForm_C);
}

void KeepFirst(int &kept, int column)
{
    if (kept < 0)
        kept = column;
}

bool AddressPart(ContactColumn::Part part)
{
    return part >= ContactColumn::Street;
}

QString Cell(const QStringList &row, int column)
{
    return column >= 0 ? row.value(column).trimmed() : QString();
}

bool Cjk(const QString &text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) {
        const QChar::Script script = c.script();
        return script == QChar::Script_Han || script == QChar::Script_Hiragana || script == QChar::Script_Katakana ||
               script == QChar::Script_Hangul;
    });
}

}  // namespace

CsvAddress::CsvAddress(const QStringList &header, QLocale::Territory senderCountry) : senderCountry_(senderCountry)
{
    // "Address 1 - City" (Google), "Business City" (Outlook), "Home City" (Thunderbird): the
    // set is what comes before the part. The localised exports name each column whole.
    static const QRegularExpression google(QStringLiteral("^address (\\d+) - (.+)$"));
    static const QRegularExpression prefixed(QStringLiteral("^(home|business|work|other) (.+)$"));
    static const QString plain = QStringLiteral("plain");
    QMap<QString, int> setOf;
    QString previousSet;  // the named address set of the column before, if any
    bool hasName = false, hasAddress = false;
    for (int column = 0; column < header.size(); ++column) {
        const QString name = HeaderKey(header[column]);
        const QString before = std::exchange(previousSet, QString());
        if (name == QLatin1String("name"))
            hasName = true;
        if (name == QLatin1String("address"))
            hasAddress = true;
        QString set;
        const Known *known = Lookup(name);
        if (known) {
            set = known->set;
        } else {
            auto match = google.match(name);
            if (!match.hasMatch())
                match = prefixed.match(name);
            if (match.hasMatch()) {
                set = match.captured(1);
                known = Lookup(match.captured(2));
                if (known && (!known->set.isEmpty() || !AddressPart(known->part)))
                    known = nullptr;
            }
        }
        if (!known)
            continue;
        switch (known->part) {
        case ContactColumn::Name: KeepFirst(name_, column); continue;
        // The first of each: Thunderbird in Brazilian Portuguese has a nickname column named
        // as Outlook in Portugal names the family name ("Apelido"), after its own.
        case ContactColumn::Given: KeepFirst(given_, column); continue;
        case ContactColumn::Prefix: KeepFirst(prefix_, column); continue;
        case ContactColumn::Suffix: KeepFirst(suffix_, column); continue;
        case ContactColumn::Middle: KeepFirst(middle_, column); continue;
        case ContactColumn::Family: KeepFirst(family_, column); continue;
        case ContactColumn::Organisation: KeepFirst(organisation_, column); continue;
        default: break;
        }
        if (set.isEmpty() && name == QLatin1String("address") && hasAddress)
            continue;
        // Thunderbird in French or Spanish names some columns of a set as a plain list would
        // ("Ville", "Code postal"): they belong to the set of the column right before them.
        if (set.isEmpty() && !before.isEmpty() && !sets_[setOf.value(before)].Has(known->part))
            set = before;
        if (set.isEmpty())
            set = plain;
        if (!setOf.contains(set)) {
            setOf.insert(set, int(sets_.size()));
            Set each;
            each.firstColumn = column;
            sets_.append(each);
        }
        sets_[setOf.value(set)].Assign(known->part, column);
        if (set != plain)
            previousSet = set;
    }
    // A lone locality beside an export's address sets is the contact's location (Outlook's
    // "Location", "Ort" in German), not an address.
    if (setOf.contains(plain) && sets_.size() > 1) {
        const Set &loose = sets_[setOf.value(plain)];
        if (loose.street.isEmpty() && loose.formatted < 0)
            sets_.removeAt(setOf.value(plain));
    }
    addName_ = !hasName && (name_ >= 0 || given_ >= 0 || family_ >= 0);
    addAddress_ = !hasAddress && !sets_.isEmpty();
    if (addName_)
        added_.append(QStringLiteral("Name"));
    if (addAddress_)
        added_.append(QStringLiteral("Address"));
}

bool CsvAddress::Set::Has(ContactColumn::Part part) const
{
    switch (part) {
    case ContactColumn::Street: return !street.isEmpty();
    case ContactColumn::HouseNumber: return houseNumber >= 0;
    case ContactColumn::Sublocality: return sublocality >= 0;
    case ContactColumn::City: return city >= 0;
    case ContactColumn::Region: return region >= 0;
    case ContactColumn::PostalCode: return postalCode >= 0;
    case ContactColumn::Country: return country >= 0;
    case ContactColumn::Formatted: return formatted >= 0;
    default: return false;
    }
}

void CsvAddress::Set::Assign(ContactColumn::Part part, int column)
{
    switch (part) {
    case ContactColumn::Street: street.append(column); break;
    case ContactColumn::HouseNumber: houseNumber = column; break;
    case ContactColumn::Sublocality: sublocality = column; break;
    case ContactColumn::City: city = column; break;
    case ContactColumn::Region: region = column; break;
    case ContactColumn::PostalCode: postalCode = column; break;
    case ContactColumn::Country: country = column; break;
    case ContactColumn::Formatted: formatted = column; break;
    default: break;
    }
}

const CsvAddress::Set *CsvAddress::Chosen(const QStringList &row) const
{
    for (const Set &set : sets_) {
        bool filled = !Cell(row, set.city).isEmpty() || !Cell(row, set.postalCode).isEmpty() ||
                      !Cell(row, set.formatted).isEmpty();
        for (int column : set.street)
            filled = filled || !Cell(row, column).isEmpty();
        if (filled)
            return &set;
    }
    return nullptr;
}

bool CsvAddress::HasAddress(const QStringList &row) const
{
    return Chosen(row) != nullptr;
}

QString CsvAddress::Name(const QStringList &row) const
{
    const QString name = Cell(row, name_);
    if (!name.isEmpty())
        return name;
    const QString given = Cell(row, given_);
    const QString family = Cell(row, family_);
    if (Cjk(family + given))
        return family + given;
    QStringList parts;
    for (const QString &part : {Cell(row, prefix_), given, Cell(row, middle_), family, Cell(row, suffix_)})
        if (!part.isEmpty())
            parts.append(part);
    return parts.join(u' ');
}

QStringList CsvAddress::AddedValues(const QStringList &row) const
{
    QStringList values;
    const QString name = Name(row);
    if (addName_)
        values.append(name);
    if (!addAddress_)
        return values;
    const Set *set = Chosen(row);
    if (!set) {
        values.append(QString());
        return values;
    }
    const QString organisation = Cell(row, organisation_);
    QStringList street;
    for (int column : set->street)
        for (const QString &line : Cell(row, column).split(u'\n'))
            if (!line.trimmed().isEmpty())
                street.append(line.trimmed());
    // A list with the house number in a column of its own: after the street, as the
    // countries that keep it apart (Germany, the Netherlands, Italy, Brazil) write it.
    if (const QString number = Cell(row, set->houseNumber); !number.isEmpty()) {
        if (street.isEmpty())
            street.append(number);
        else
            street[0] += u' ' + number;
    }
    QStringList block;
    if (street.isEmpty() && Cell(row, set->city).isEmpty() && Cell(row, set->postalCode).isEmpty()) {
        // Only the export's own formatted address: as written, after the name.
        block = ComposeLabelBlock(name, organisation, Cell(row, set->formatted), senderCountry_);
    } else {
        block = ComposeAddressBlock({name, organisation, street.join(u'\n'), Cell(row, set->sublocality), Cell(row, set->city),
                                     Cell(row, set->region), Cell(row, set->postalCode), Cell(row, set->country)},
                                    senderCountry_);
    }
    values.append(block.join(u'\n'));
    return values;
}
