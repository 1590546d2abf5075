#include "surface/stream/ExtendedFloat.h"

#include <algorithm>
#include <bit>

namespace {

constexpr int kExtendedBias = 16383;
constexpr std::uint16_t kExtendedMaxExponent = 0x7FFF;
constexpr std::uint64_t kIntegerBit = std::uint64_t(1) << 63;

// The IEEE binary format with the given significand width (hidden bit included) and
// exponent width, as an unsigned bit pattern.
template <int SignificandBits, int ExponentBits>
std::uint64_t Narrow(ExtendedFloat value)
{
    constexpr int fractionBits = SignificandBits - 1;
    constexpr int bias = (1 << (ExponentBits - 1)) - 1;
    constexpr std::uint64_t maxExponent = (std::uint64_t(1) << ExponentBits) - 1;
    constexpr std::uint64_t infinity = maxExponent << fractionBits;

    const std::uint64_t sign = std::uint64_t(value.signExponent >> 15) << (ExponentBits + fractionBits);
    const int exponent = value.signExponent & kExtendedMaxExponent;

    if (exponent == kExtendedMaxExponent) {
        const std::uint64_t fraction = value.mantissa & ~kIntegerBit;
        if ((value.mantissa & kIntegerBit) && fraction == 0)
            return sign | infinity;
        const std::uint64_t quietBit = std::uint64_t(1) << (fractionBits - 1);
        return sign | infinity | quietBit | (fraction >> (63 - fractionBits));
    }
    if (value.mantissa == 0)
        return sign;

    // Normalise, so that unnormal and pseudo-denormal patterns get their arithmetic value.
    const int leadingZeros = std::countl_zero(value.mantissa);
    const std::uint64_t significand = value.mantissa << leadingZeros;
    const int power = std::max(exponent, 1) - kExtendedBias - leadingZeros;
    if (power > bias)
        return sign | infinity;

    constexpr int minimumPower = 1 - bias;
    const bool subnormal = power < minimumPower;
    const int shift = (64 - SignificandBits) + (subnormal ? minimumPower - power : 0);

    std::uint64_t kept;
    if (shift > 64) {
        kept = 0;
    } else if (shift == 64) {
        // The significand's top bit is set: at or above one half of the smallest step.
        kept = significand > kIntegerBit ? 1 : 0;
    } else {
        kept = significand >> shift;
        const std::uint64_t rest = significand & ((std::uint64_t(1) << shift) - 1);
        const std::uint64_t half = std::uint64_t(1) << (shift - 1);
        if (rest > half || (rest == half && (kept & 1)))
            ++kept;
    }
    if (subnormal)
        return sign | kept;  // a carry here makes the smallest normal number, as it should
    // The hidden bit in kept adds one to the exponent field; a carry out of the
    // significand rolls over into the exponent, up to infinity.
    return sign | ((std::uint64_t(power + bias - 1) << fractionBits) + kept);
}

}  // namespace

ExtendedFloat ToExtended(double value)
{
    const auto bits = std::bit_cast<std::uint64_t>(value);
    const std::uint16_t sign = (bits >> 63) ? 0x8000 : 0;
    const int exponent = int((bits >> 52) & 0x7FF);
    const std::uint64_t fraction = bits & ((std::uint64_t(1) << 52) - 1);

    if (exponent == 0x7FF)
        return {kIntegerBit | (fraction << 11), std::uint16_t(sign | kExtendedMaxExponent)};
    if (exponent == 0) {
        if (fraction == 0)
            return {0, sign};
        // Denormal doubles are normal numbers in the wider exponent range.
        const int leadingZeros = std::countl_zero(fraction);
        const int power = -1011 - leadingZeros;
        return {fraction << leadingZeros, std::uint16_t(sign | (power + kExtendedBias))};
    }
    return {kIntegerBit | (fraction << 11), std::uint16_t(sign | (exponent - 1023 + kExtendedBias))};
}

double ExtendedToDouble(ExtendedFloat value)
{
    return std::bit_cast<double>(Narrow<53, 11>(value));
}

float ExtendedToSingle(ExtendedFloat value)
{
    return std::bit_cast<float>(std::uint32_t(Narrow<24, 8>(value)));
}
