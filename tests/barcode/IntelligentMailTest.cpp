/*
 * Checks the Intelligent Mail encoder on its own, without a window or a printer: a caption goes
 * in, and digits and bars or a reason for refusal come out. One table gives captions with the bar
 * letters they must produce, another gives captions to refuse with a piece of the message. The
 * remaining tests cover separators, the allowed identifiers and the measures of the box and bars
 * in inches.
 */
#include "StampwellTest.h"

#include "barcode/IntelligentMail.h"

namespace {

using IntelligentMail::Encode;

// The bars are written one letter each: A for ascender, D for descender, F for full and T for
// tracker.
struct Example {
    const char *caption;
    const char *bars;
};

// The encoding examples of USPS-B-3200: one tracking code with each length of routing code.
const Example kStandardExamples[] = {
    {"01234567094987654321", "ATTFATTDTTADTAATTDTDTATTDAFDDFADFDFTFFFFFTATFAAAATDFFTDAADFTFDTDT"},
    {"01234567094987654321-01234", "DTTAFADDTTFTDTFTFDTDDADADAFADFATDDFTAAAFDTTADFAAATDFDTDFADDDTDFFT"},
    {"01234567094987654321-012345678", "ADFTTAFDTTTTFATTADTAAATFTFTATDAAAFDDADATATDTDTTDFDTDATADADTDFFTFA"},
    {"01234567094987654321-01234567891", "AADTFFDFTDADTAADAATFDTDDAAADDTDTTDAFADADDDTFFFDDTTTADFAAADFTDAADA"},
};

TEST(IntelligentMail, StandardExamplesGiveTheirBars)
{
    for (const Example &example : kStandardExamples) {
        const IntelligentMail::Encoding encoding = Encode(QString::fromLatin1(example.caption));
        EXPECT_TRUE(encoding.Valid()) << example.caption << ": " << encoding.error.toStdString();
        EXPECT_EQ(IntelligentMail::BarString(encoding.bars), QString::fromLatin1(example.bars)) << example.caption;
    }
}

TEST(IntelligentMail, SpacesAndHyphensAreIgnored)
{
    // Without its separators, including those at both ends and the run of three in the middle, the
    // caption leaves 20 tracking and 11 routing digits. They are the digits of the fourth standard
    // example, so index 3 supplies the bars.
    const IntelligentMail::Encoding spaced = Encode(" 01 234 567094 987654321 - 01234-5678-91 ");
    ASSERT_TRUE(spaced.Valid()) << spaced.error.toStdString();
    EXPECT_EQ(spaced.digits, "0123456709498765432101234567891");
    EXPECT_EQ(IntelligentMail::BarString(spaced.bars), QString::fromLatin1(kStandardExamples[3].bars));
}

struct Refusal {
    const char *caption;
    const char *reason;  // a piece of the message
};

// The routing lengths lie right beside the allowed ones. The caption ending in the letter O has
// only 19 digits, yet the letter is the reason expected, so characters have to be judged before
// lengths.
const Refusal kRefusals[] = {
    {"", "no digits"},
    {"  - ", "no digits"},
    {"0123456709498765432", "20 digits; the barcode holds only 19"},
    {"01234567094987654321-0123", "0, 5, 9 or 11 digits; it has 4"},
    {"01234567094987654321-012345", "0, 5, 9 or 11 digits; it has 6"},
    {"01234567094987654321-0123456789", "0, 5, 9 or 11 digits; it has 10"},
    {"01234567094987654321-012345678901", "0, 5, 9 or 11 digits; it has 12"},
    {"05234567094987654321", "barcode identifier must be 0 to 4; it is 5"},
    {"09234567094987654321-01234", "barcode identifier must be 0 to 4; it is 9"},
    {"0123456709498765432O", "only digits, spaces and hyphens; it holds \"O\""},
    {"01234567094987654321/01234", "it holds \"/\""},
    {"{Record:9}", "it holds \"{\""},
};

TEST(IntelligentMail, InvalidDataIsRefusedWithItsReason)
{
    for (const Refusal &refusal : kRefusals) {
        const IntelligentMail::Encoding encoding = Encode(QString::fromLatin1(refusal.caption));
        EXPECT_FALSE(encoding.Valid()) << refusal.caption;
        EXPECT_TRUE(encoding.error.contains(QString::fromLatin1(refusal.reason)))
            << refusal.caption << ": " << encoding.error.toStdString();
    }
}

TEST(IntelligentMail, EveryAllowedIdentifierAndMailerLengthEncodes)
{
    // A six-digit mailer identifier with a nine-digit serial, and a nine-digit one beginning
    // with 9 with a six-digit serial, at each second digit of the barcode identifier allowed.
    for (const char *caption : {"00040123456123456789", "14300987654321001234-12345", "22270123456000000001",
                                "33300999999999999999-99999999999", "44700900000000000000-000000000"}) {
        const IntelligentMail::Encoding encoding = Encode(QString::fromLatin1(caption));
        EXPECT_TRUE(encoding.Valid()) << caption << ": " << encoding.error.toStdString();
        // No digit may be lost or added: 14300987654321001234-12345 must keep 25.
        EXPECT_EQ(encoding.digits.size(), QString::fromLatin1(caption).remove(QLatin1Char('-')).size());
    }
}

TEST(IntelligentMail, BoxIsSixtyFourPitchesAndABarWideAndAFullBarHigh)
{
    // The 65 bars have 64 pitches of 1/22 in between them, and the last bar adds its own width:
    // 2.9091 + 0.020 = 2.9291 in.
    const QSizeF box = IntelligentMail::BoxInches();
    EXPECT_NEAR(box.width(), 64.0 / 22 + 0.020, 1e-12);
    EXPECT_NEAR(box.height(), 0.145, 1e-12);
    // Spans are measured upward from the foot of a full bar, so top is the larger number, a
    // descender begins at 0 and an ascender ends at 0.145.
    EXPECT_NEAR(IntelligentMail::Span(IntelligentMail::Bar::Tracker).top -
                    IntelligentMail::Span(IntelligentMail::Bar::Tracker).bottom, 0.048, 1e-12);
    EXPECT_NEAR(IntelligentMail::Span(IntelligentMail::Bar::Ascender).top, 0.145, 1e-12);
    EXPECT_NEAR(IntelligentMail::Span(IntelligentMail::Bar::Descender).bottom, 0.0, 1e-12);
}

}  // namespace
