#pragma once

#include <cstdint>

// An 80-bit extended-precision number as documents store it: a 64-bit significand with an
// explicit integer bit, then sign and a 15-bit exponent biased by 16383. Converted by bit
// arithmetic, so the results are the same on every platform whatever long double is.
struct ExtendedFloat {
    std::uint64_t mantissa = 0;
    std::uint16_t signExponent = 0;

    bool operator==(const ExtendedFloat &) const = default;
};

// Exact: every double has an extended value.
ExtendedFloat ToExtended(double value);
// Rounded to nearest, ties to even, with denormals, overflow to infinity and quiet NaNs.
double ExtendedToDouble(ExtendedFloat value);
float ExtendedToSingle(ExtendedFloat value);
