/*
 * Checks the conversions between double or single and the 80-bit extended form, held as a 64-bit
 * mantissa with an explicit leading one and a 16-bit word of sign and biased exponent. Two tables
 * of fixed cases cover widening and narrowing, and a short loop takes a set of singles there and
 * back. On x86 builds a fixture also moves values in and out of long double, so that random input
 * can be compared with the hardware's own conversion. The tables compare bit patterns, which keeps
 * the two zeros apart and shows an error in the last place.
 */
#include "surface/stream/ExtendedFloat.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>

namespace {

struct WideningCase {
    const char *name;
    double value;
    // The exponent is biased by 16383 and the mantissa's top bit stands for one. 4.125 is 1.03125
    // times 2^2, so the exponent is 16383 + 2 = 0x4001 and the mantissa 1.03125 times 2^63 =
    // 0x8400000000000000.
    ExtendedFloat extended;

    // GoogleTest finds this by argument-dependent lookup and prints the case name instead of a
    // dump of the struct's bytes.
    friend void PrintTo(const WideningCase &c, std::ostream *os) { *os << c.name; }
};

class WideningTest : public ::testing::TestWithParam<WideningCase> {};

// Every double has exactly one extended form; these are the bytes documents hold.
TEST_P(WideningTest, DoubleWidensToItsExactExtendedForm)
{
    const WideningCase &c = GetParam();
    const ExtendedFloat extended = ToExtended(c.value);
    EXPECT_EQ(extended.mantissa, c.extended.mantissa);
    EXPECT_EQ(extended.signExponent, c.extended.signExponent);
    // The way back must be exact, because the 53 significant bits of a double fit into the 64 of
    // the mantissa. Comparing bits also catches a lost sign on -0.0, which compares equal to 0.0
    // as a value.
    const double back = ExtendedToDouble(extended);
    EXPECT_EQ(std::bit_cast<std::uint64_t>(back), std::bit_cast<std::uint64_t>(c.value));
}

// Denormal doubles come out normalised, since the extended exponent reaches far lower: the
// smallest is 2^-1074, giving 16383 - 1074 = 0x3BCD with just the leading bit set. For normal
// values the 53 bits move up by 11, which is why the mantissa of 0.1 ends in 0xD000 and that of
// the largest double in 0xF800.
INSTANTIATE_TEST_SUITE_P(
    Values, WideningTest,
    ::testing::Values(WideningCase{"Zero", 0.0, {0, 0x0000}}, WideningCase{"NegativeZero", -0.0, {0, 0x8000}},
                      WideningCase{"One", 1.0, {0x8000000000000000, 0x3FFF}},
                      WideningCase{"ShortSideOfNo10", 4.125, {0x8400000000000000, 0x4001}},
                      WideningCase{"LongSideOfNo10", 9.5, {0x9800000000000000, 0x4002}},
                      WideningCase{"MinusTwo", -2.0, {0x8000000000000000, 0xC000}},
                      WideningCase{"OneTenth", 0.1, {0xCCCCCCCCCCCCD000, 0x3FFB}},
                      WideningCase{"SingleDL", double(8.8f), {0x8CCCCD0000000000, 0x4002}},
                      WideningCase{"SmallestDenormal", std::numeric_limits<double>::denorm_min(),
                                   {0x8000000000000000, 0x3BCD}},
                      WideningCase{"LargestDenormal", std::bit_cast<double>(std::uint64_t(0x000FFFFFFFFFFFFF)),
                                   {0xFFFFFFFFFFFFF000, 0x3C00}},
                      WideningCase{"SmallestNormal", std::numeric_limits<double>::min(), {0x8000000000000000, 0x3C01}},
                      WideningCase{"Largest", std::numeric_limits<double>::max(), {0xFFFFFFFFFFFFF800, 0x43FE}},
                      WideningCase{"Infinity", std::numeric_limits<double>::infinity(), {0x8000000000000000, 0x7FFF}},
                      WideningCase{"MinusInfinity", -std::numeric_limits<double>::infinity(),
                                   {0x8000000000000000, 0xFFFF}}),
    [](const ::testing::TestParamInfo<WideningCase> &info) { return std::string(info.param.name); });

struct NarrowingCase {
    const char *name;
    ExtendedFloat extended;
    std::uint64_t doubleBits;
    // The single is narrowed straight from the extended value, so it can differ from what
    // narrowing doubleBits again would give.
    std::uint32_t singleBits;

    friend void PrintTo(const NarrowingCase &c, std::ostream *os) { *os << c.name; }
};

class NarrowingTest : public ::testing::TestWithParam<NarrowingCase> {};

TEST_P(NarrowingTest, ExtendedRoundsToNearestEven)
{
    const NarrowingCase &c = GetParam();
    EXPECT_EQ(std::bit_cast<std::uint64_t>(ExtendedToDouble(c.extended)), c.doubleBits);
    EXPECT_EQ(std::bit_cast<std::uint32_t>(ExtendedToSingle(c.extended)), c.singleBits);
}

// A double keeps the top 53 mantissa bits, so the low 11 are rounded off and 0x400 there is
// exactly half a step. 0xC00 is an odd last bit plus a half, so it goes up to the even pattern
// ending in 2. Below the normal range fewer bits are kept: 0x3BCC is 2^-1075, half the smallest
// denormal, and ties to zero. An unnormal has its top bit clear, so 0x4000000000000000 with
// exponent 0x4000 is 0.5 times 2, or 1. A NaN comes out with its quiet bit set.
INSTANTIATE_TEST_SUITE_P(
    Values, NarrowingTest,
    ::testing::Values(
        NarrowingCase{"AllOnesRoundsUpToTwo", {0xFFFFFFFFFFFFFFFF, 0x3FFF}, 0x4000000000000000, 0x40000000},
        // 1 + 2^-53 lies halfway between two doubles: the even one wins.
        NarrowingCase{"TieGoesDownToEven", {0x8000000000000400, 0x3FFF}, 0x3FF0000000000000, 0x3F800000},
        NarrowingCase{"TieGoesUpToEven", {0x8000000000000C00, 0x3FFF}, 0x3FF0000000000002, 0x3F800000},
        // 1 + 2^-24 + 2^-60: through double it would tie and fall to 1; directly it rounds up.
        NarrowingCase{"SingleRoundsOnceNotTwice", {0x8000008000000008, 0x3FFF}, 0x3FF0000010000000, 0x3F800001},
        NarrowingCase{"BeyondDoubleIsInfinity", {0x8000000000000000, 0x43FF}, 0x7FF0000000000000, 0x7F800000},
        NarrowingCase{"LargestDoublePlusHalfStepOverflows", {0xFFFFFFFFFFFFFC00, 0x43FE}, 0x7FF0000000000000,
                      0x7F800000},
        NarrowingCase{"NegativeOverflow", {0x8000000000000000, 0xC3FF}, 0xFFF0000000000000, 0xFF800000},
        NarrowingCase{"SmallestDenormal", {0x8000000000000000, 0x3BCD}, 0x0000000000000001, 0x00000000},
        NarrowingCase{"HalfSmallestDenormalTiesToZero", {0x8000000000000000, 0x3BCC}, 0x0000000000000000,
                      0x00000000},
        NarrowingCase{"AboveHalfSmallestDenormalRoundsUp", {0xC000000000000000, 0x3BCC}, 0x0000000000000001,
                      0x00000000},
        NarrowingCase{"DenormalCarriesIntoSmallestNormal", {0xFFFFFFFFFFFFFFF0, 0x3C00}, 0x0010000000000000,
                      0x00000000},
        NarrowingCase{"FarBelowEverythingIsSignedZero", {0x8000000000000000, 0x8001}, 0x8000000000000000,
                      0x80000000},
        NarrowingCase{"SingleDenormal", {0x8000000000000000, 0x3F6A}, 0x36A0000000000000, 0x00000001},
        NarrowingCase{"UnnormalKeepsItsValue", {0x4000000000000000, 0x4000}, 0x3FF0000000000000, 0x3F800000},
        NarrowingCase{"PseudoDenormalKeepsItsValue", {0x8000000000000000, 0x0000}, 0x0000000000000000,
                      0x00000000},
        NarrowingCase{"Infinity", {0x8000000000000000, 0x7FFF}, 0x7FF0000000000000, 0x7F800000},
        NarrowingCase{"QuietNaNKeepsItsPayload", {0xC000000000000800, 0x7FFF}, 0x7FF8000000000001, 0x7FC00000},
        NarrowingCase{"SignallingNaNIsQuieted", {0x8000000000000800, 0x7FFF}, 0x7FF8000000000001, 0x7FC00000}),
    [](const ::testing::TestParamInfo<NarrowingCase> &info) { return std::string(info.param.name); });

TEST(ExtendedFloatTest, SinglesOfTheCatalogueSurviveTheRoundTrip)
{
    // Sides such as 4.4f have no exact binary form, so the test asks for the same single back and
    // not for the decimal number.
    for (const float side : {3.875f, 4.125f, 4.4f, 4.56f, 6.48f, 7.04f, 8.8f, 9.16f, 12.96f, 14.12f})
        EXPECT_EQ(std::bit_cast<std::uint32_t>(ExtendedToSingle(ToExtended(side))), std::bit_cast<std::uint32_t>(side))
            << side;
}

#if defined(__x86_64__) || defined(__i386__)
// The helpers below copy ten raw bytes, which is right only for this layout. Where long double has
// another precision the build stops here.
static_assert(LDBL_MANT_DIG == 64, "the x87 extended format is the reference here");

// The x87 unit converts in hardware with round-to-nearest-even: a reference to check the
// bit arithmetic against over the whole range, denormals and overflow included.
class HardwareReference : public ::testing::Test {
protected:
    static long double ToLongDouble(ExtendedFloat value)
    {
        // A long double takes 12 or 16 bytes but only ten carry the value, so the padding is
        // zeroed first. x86 is little-endian: the mantissa fills the first eight bytes, sign and
        // exponent the next two.
        unsigned char bytes[sizeof(long double)] = {};
        std::memcpy(bytes, &value.mantissa, 8);
        std::memcpy(bytes + 8, &value.signExponent, 2);
        long double result;
        std::memcpy(&result, bytes, sizeof result);
        return result;
    }

    static ExtendedFloat FromLongDouble(long double value)
    {
        ExtendedFloat result;
        // The buffer takes the whole object, and only the ten value bytes go on, so padding never
        // reaches a comparison.
        unsigned char bytes[sizeof(long double)];
        std::memcpy(bytes, &value, sizeof value);
        std::memcpy(&result.mantissa, bytes, 8);
        std::memcpy(&result.signExponent, bytes + 8, 2);
        return result;
    }

    // Exponents crowd where double and single precision begin and end.
    std::uint16_t RandomExponent()
    {
        // Case 0 covers every exponent, with 0x7FFF for infinity and NaN among them. Case 1 spans
        // 2^-1100 to 2^-1011, around the double denormals; case 2 spans 2^1000 to 2^1039, across
        // double overflow; case 3 spans 2^-170 to 2^-111, around the single denormals. The default
        // covers the range of singles and some way past both ends.
        switch (random_() % 5) {
        case 0: return std::uint16_t(random_() % 0x8000);
        case 1: return std::uint16_t(16383 - 1100 + random_() % 90);
        case 2: return std::uint16_t(16383 + 1000 + random_() % 40);
        case 3: return std::uint16_t(16383 - 170 + random_() % 60);
        default: return std::uint16_t(16383 - 200 + random_() % 400);
        }
    }

    ExtendedFloat RandomCanonicalExtended()
    {
        const std::uint16_t exponent = RandomExponent();
        std::uint64_t mantissa = random_();
        // Hardware refuses unnormals; low bits often zero or one make the ties.
        if (random_() % 4 == 0)
            mantissa &= ~std::uint64_t(0) << (random_() % 48);
        // The top bit must agree with the exponent: clear for exponent zero, set for the others.
        // Clearing the low 10 bits above leaves bit 10 as the highest one rounded off for a
        // double, so whenever it is set the value is an exact tie.
        mantissa = exponent == 0 ? mantissa & ~(std::uint64_t(1) << 63) : mantissa | (std::uint64_t(1) << 63);
        const std::uint16_t sign = (random_() & 1) ? 0x8000 : 0;
        return {mantissa, std::uint16_t(sign | exponent)};
    }

    // The fixed seed gives the same sequence on each run, so a failing value comes up again.
    std::mt19937_64 random_{20240611};
};

TEST_F(HardwareReference, NarrowingMatchesTheFloatingPointUnit)
{
    for (int i = 0; i < 200000; ++i) {
        const ExtendedFloat value = RandomCanonicalExtended();
        const long double reference = ToLongDouble(value);
        const double asDouble = ExtendedToDouble(value);
        const float asSingle = ExtendedToSingle(value);
        // For NaN the payload is not compared here; the fixed table covers it.
        if (std::isnan(reference)) {
            ASSERT_TRUE(std::isnan(asDouble) && std::isnan(asSingle));
            continue;
        }
        // Both references are cast from the long double itself, so each is rounded once, as the
        // functions under test must do.
        ASSERT_EQ(std::bit_cast<std::uint64_t>(asDouble), std::bit_cast<std::uint64_t>(double(reference)))
            << std::hex << value.mantissa << " " << value.signExponent;
        ASSERT_EQ(std::bit_cast<std::uint32_t>(asSingle), std::bit_cast<std::uint32_t>(float(reference)))
            << std::hex << value.mantissa << " " << value.signExponent;
    }
}

TEST_F(HardwareReference, WideningMatchesTheFloatingPointUnit)
{
    for (int i = 0; i < 200000; ++i) {
        // Plain random bits seldom give a tiny exponent. Shifting right by up to 11 pushes zeros
        // into sign and exponent, and at 11 what is left is a denormal or a number just above
        // them.
        const auto value = std::bit_cast<double>(random_() >> (random_() % 2 ? 0 : random_() % 12));
        if (std::isnan(value))
            continue;
        const ExtendedFloat reference = FromLongDouble(static_cast<long double>(value));
        ASSERT_EQ(ToExtended(value), reference) << value;
    }
}
#endif

}  // namespace
