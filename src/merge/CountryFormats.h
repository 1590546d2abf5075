#pragma once

#include <QStringView>
#include <span>

// One country's postal format as libaddressinput's region data gives it. In fmt and lfmt
// (the format for Latin script, empty when fmt serves) %N is the addressee, %O the
// organisation, %A the street lines, %D the dependent locality, %C the locality, %S the
// region, %Z the postal code, %X the sorting code and %n a new line; other text stands as
// written. upper names the fields the post wants in capitals, require those it needs.
struct CountryFormat {
    const char16_t *code;  // ISO 3166 alpha-2
    const char16_t *fmt;
    const char16_t *lfmt;
    const char16_t *require;
    const char16_t *upper;
    const char16_t *zipName;
    const char16_t *stateName;
    const char16_t *sublocalityName;
};

// Every region of the data, ordered by code.
std::span<const CountryFormat> CountryFormats();
// The format for an upper-case alpha-2 code, else null.
const CountryFormat *FindCountryFormat(QStringView code);
