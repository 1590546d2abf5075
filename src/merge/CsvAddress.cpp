#include "merge/CsvAddress.h"

#include "merge/AddressBlock.h"

#include <QMap>
#include <QRegularExpression>
#include <algorithm>

namespace {

enum class Part { Street, Sublocality, City, Region, PostalCode, Country, Formatted, None };

Part PartNamed(const QString &name)
{
    static const QMap<QString, Part> parts = {
        {"street", Part::Street}, {"street 1", Part::Street}, {"street 2", Part::Street}, {"street 3", Part::Street},
        {"street1", Part::Street}, {"street2", Part::Street}, {"street3", Part::Street}, {"address", Part::Street},
        {"address 1", Part::Street}, {"address 2", Part::Street}, {"address 3", Part::Street}, {"address1", Part::Street},
        {"address2", Part::Street}, {"address3", Part::Street}, {"address line 1", Part::Street},
        {"address line 2", Part::Street}, {"address line 3", Part::Street}, {"street address", Part::Street},
        {"extended address", Part::Street}, {"po box", Part::Street}, {"p.o. box", Part::Street},
        {"address po box", Part::Street},
        {"neighborhood", Part::Sublocality}, {"district", Part::Sublocality},
        {"city", Part::City}, {"town", Part::City}, {"city/town", Part::City}, {"locality", Part::City},
        {"post town", Part::City},
        {"state", Part::Region}, {"region", Part::Region}, {"county", Part::Region}, {"province", Part::Region},
        {"state/province", Part::Region}, {"state/region", Part::Region},
        {"zip", Part::PostalCode}, {"zip code", Part::PostalCode}, {"zipcode", Part::PostalCode},
        {"postcode", Part::PostalCode}, {"post code", Part::PostalCode}, {"postal code", Part::PostalCode},
        {"zip/postal code", Part::PostalCode},
        {"country", Part::Country}, {"country/region", Part::Country},
        {"formatted", Part::Formatted},
    };
    return parts.value(name, Part::None);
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
    // "Address 1 - City" (Google), "Business City" (Outlook), "Home City" (Thunderbird) or a
    // plain "City": the set is what comes before the part.
    static const QRegularExpression google(QStringLiteral("^address (\\d+) - (.+)$"));
    static const QRegularExpression prefixed(QStringLiteral("^(home|business|work|other) (.+)$"));
    QMap<QString, int> setOf;
    bool hasName = false, hasAddress = false;
    for (int column = 0; column < header.size(); ++column) {
        const QString name = header[column].simplified().toLower();
        if (name == QLatin1String("name"))
            hasName = true;
        if (name == QLatin1String("address"))
            hasAddress = true;
        if (name == QLatin1String("name") || name == QLatin1String("display name") || name == QLatin1String("full name")) {
            if (name_ < 0)
                name_ = column;
            continue;
        }
        if (name == QLatin1String("given name") || name == QLatin1String("first name")) {
            given_ = column;
            continue;
        }
        if (name == QLatin1String("name prefix") || name == QLatin1String("prefix")) {
            prefix_ = column;
            continue;
        }
        if (name == QLatin1String("name suffix") || name == QLatin1String("suffix")) {
            suffix_ = column;
            continue;
        }
        if (name == QLatin1String("additional name") || name == QLatin1String("middle name")) {
            middle_ = column;
            continue;
        }
        if (name == QLatin1String("family name") || name == QLatin1String("last name") || name == QLatin1String("surname")) {
            family_ = column;
            continue;
        }
        if (name == QLatin1String("organization 1 - name") || name == QLatin1String("organization name") ||
            name == QLatin1String("organisation name") || name == QLatin1String("company") ||
            name == QLatin1String("organization") || name == QLatin1String("organisation") ||
            name == QLatin1String("company name")) {
            if (organisation_ < 0)
                organisation_ = column;
            continue;
        }
        QString set = QStringLiteral("plain");
        QString partName = name;
        if (const auto match = google.match(name); match.hasMatch()) {
            set = match.captured(1);
            partName = match.captured(2);
        } else if (const auto match = prefixed.match(name); match.hasMatch()) {
            set = match.captured(1);
            partName = match.captured(2);
        }
        const Part part = PartNamed(partName);
        if (part == Part::None || (set == QLatin1String("plain") && name == QLatin1String("address") && hasAddress))
            continue;
        if (!setOf.contains(set)) {
            setOf.insert(set, int(sets_.size()));
            sets_.append(Set{column, {}, -1, -1, -1, -1, -1, -1});
        }
        Set &each = sets_[setOf.value(set)];
        switch (part) {
        case Part::Street: each.street.append(column); break;
        case Part::Sublocality: each.sublocality = column; break;
        case Part::City: each.city = column; break;
        case Part::Region: each.region = column; break;
        case Part::PostalCode: each.postalCode = column; break;
        case Part::Country: each.country = column; break;
        case Part::Formatted: each.formatted = column; break;
        case Part::None: break;
        }
    }
    addName_ = !hasName && (name_ >= 0 || given_ >= 0 || family_ >= 0);
    addAddress_ = !hasAddress && !sets_.isEmpty();
    if (addName_)
        added_.append(QStringLiteral("Name"));
    if (addAddress_)
        added_.append(QStringLiteral("Address"));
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
