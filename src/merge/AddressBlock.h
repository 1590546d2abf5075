#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

// One record's address as its fields hold it; street may hold several lines.
struct PostalAddress {
    QString name;
    QString organisation;
    QString street;
    QString sublocality;
    QString city;
    QString region;
    QString postalCode;
    QString country;
};

// The ISO 3166 alpha-2 code of a country however a list writes it: its English or native
// name, its alpha-2 or alpha-3 code, or a common form ("USA", "UK", "England"); empty when
// the text names no country.
QString CountryCode(const QString &country);

// The address block as the destination country's post reads it, one line an entry: the
// country's postal format fills name, organisation, street and locality, a field the format
// has no place for stands on a line of its own before the locality lines, and a country
// other than the sender's ends the block in English capitals. A record without a country is
// the sender's; a country the table does not know is printed as written under a general
// format.
QStringList ComposeAddressBlock(const PostalAddress &address, QLocale::Territory senderCountry);

// The block of a record that has only a written label (a vCard LABEL, an export's formatted
// address): the name and the organisation, then the label's lines without a repeated name or
// organisation and without the sender's own country at its end.
QStringList ComposeLabelBlock(const QString &name, const QString &organisation, const QString &label,
                              QLocale::Territory senderCountry);
