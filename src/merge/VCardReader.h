#pragma once

#include "merge/MergeSource.h"

#include <QByteArray>
#include <QLocale>
#include <QString>

class RecordSink;
struct ListInput;

// vCards 3.0 and 4.0 (and the 2.1 habits still met in them: bare parameter types,
// quoted-printable values), one or many to the file, with folded lines and escaped
// characters. Each card gives the fields "FN", "Given", "Family", "ORG", "Street", "City",
// "Region", "PostalCode", "Country" and "Address", from its first address typed work or
// home as the card orders them (else its first address). "Address" is the address as lines:
// the card's label for that address when it has one, otherwise composed, with the country
// line only for a country other than the sender's. A card without an address is left out
// and listed in Skipped; name is how messages call the source.
MergeSource ReadVCards(const QByteArray &bytes, const QString &name,
                       QLocale::Territory senderCountry = QLocale::system().territory());
// The same read a card at a time into the sink.
void ReadVCards(const ListInput &input, const QString &name, RecordSink &sink, QLocale::Territory senderCountry);

// The address lines of a postal address: the street lines; "City, Region PostalCode" in the
// United States and Canada, "PostalCode City" elsewhere; then the country unless it is the
// sender's. An empty country is the sender's.
QStringList ComposeAddress(const QString &street, const QString &city, const QString &region,
                           const QString &postalCode, const QString &country, QLocale::Territory senderCountry);
