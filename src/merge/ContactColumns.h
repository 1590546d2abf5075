#pragma once

#include <span>

// A column name of a contact export or a plain list (lower case, single spaces) and what
// the column holds; the names are tools/contactcolumns/columns.tsv's.
struct ContactColumn {
    enum Part {
        Name,
        Given,
        Middle,
        Family,
        Prefix,
        Suffix,
        Organisation,
        Street,
        HouseNumber,
        Sublocality,
        City,
        Region,
        PostalCode,
        Country,
        Formatted
    };

    const char16_t *name;
    const char16_t *set;  // "home", "business", "other"; empty for a column of no set
    Part part;
};

std::span<const ContactColumn> ContactColumns();
