#pragma once

#include <span>

// A country's name in one of the languages of the Unicode CLDR data, with its ISO 3166
// alpha-2 code; a name that stands for two countries in different languages is left out.
struct CountryName {
    const char16_t *name;
    const char16_t *code;
};

std::span<const CountryName> CountryNames();
