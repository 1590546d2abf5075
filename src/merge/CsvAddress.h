#pragma once

#include "merge/ContactColumns.h"

#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>

// The name and address columns of the common contact exports (Google Contacts, Outlook,
// Thunderbird, in the languages they export in) and of plain headers ("Name", "Company",
// "Street", "City", "Zip", "Country", "PLZ", "Ort", "Ville", …), in any capitalisation,
// found in a list's header, and the "Name" and "Address" fields composed from them for a
// list that has no column of that name.
class CsvAddress {
public:
    CsvAddress(const QStringList &header, QLocale::Territory senderCountry);

    bool HasAddressColumns() const { return !sets_.isEmpty(); }
    // The fields the list gains, after its own.
    const QStringList &AddedFields() const { return added_; }
    // Whether one of the row's address sets holds a street or a locality.
    bool HasAddress(const QStringList &row) const;
    // The values of AddedFields for the row.
    QStringList AddedValues(const QStringList &row) const;

private:
    struct Set {
        int firstColumn = -1;
        QList<int> street;
        int houseNumber = -1, sublocality = -1, city = -1, region = -1, postalCode = -1, country = -1, formatted = -1;

        bool Has(ContactColumn::Part part) const;
        void Assign(ContactColumn::Part part, int column);
    };

    const Set *Chosen(const QStringList &row) const;
    QString Name(const QStringList &row) const;

    QLocale::Territory senderCountry_;
    QList<Set> sets_;
    int name_ = -1, prefix_ = -1, given_ = -1, middle_ = -1, family_ = -1, suffix_ = -1, organisation_ = -1;
    bool addName_ = false, addAddress_ = false;
    QStringList added_;
};
