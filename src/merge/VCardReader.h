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
// "Region", "PostalCode", "Country" and "Address", from its preferred address (the lowest
// PREF, TYPE=pref counting as the first) else its first. "Address" is the whole block as
// ComposeAddressBlock writes it: the name (FN, else composed from N, else ORG), the
// organisation and that address's fields; a card's label only when it has no structured
// address at all. A card without an address is left out and listed in Skipped; name is how
// messages call the source.
MergeSource ReadVCards(const QByteArray &bytes, const QString &name,
                       QLocale::Territory senderCountry = QLocale::system().territory());
// The same read a card at a time into the sink.
void ReadVCards(const ListInput &input, const QString &name, RecordSink &sink, QLocale::Territory senderCountry);

