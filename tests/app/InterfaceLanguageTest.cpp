/*
 * Checks how the interface language is picked and how long it lasts. The table runs Choose over
 * lists of preferred languages, one test per row; the other tests cover the environment variable
 * and the texts themselves, which change when an InterfaceLanguage is constructed and change back
 * when it is destroyed.
 */
#include "StampwellTest.h"

#include "app/InterfaceLanguage.h"

#include <QCoreApplication>

namespace {

struct ChoiceCase {
    // Becomes the end of the test's name, so it must be unique and made of letters and digits.
    const char *name;
    QStringList preferred;
    const char *chosen;
};

// The list is walked in order and the first language the program has wins: Spanish is passed over
// and French taken, though German follows. English and C count as an answer too, so the German
// after them is not reached.
const ChoiceCase kChoices[] = {
    {"GermanOfSwitzerland", {"de-CH"}, "de"},
    {"FrenchOfBelgiumAsTheEnvironmentWritesIt", {"fr_BE.UTF-8"}, "fr"},
    {"TheFirstLanguageSpokenWins", {"es-ES", "fr-FR", "de-DE"}, "fr"},
    {"EnglishBeforeATranslationStaysEnglish", {"en-GB", "de"}, "en"},
    {"TheCLocaleEndsTheList", {"C", "de"}, "en"},
    {"ALanguageNotShippedIsEnglish", {"pt-BR"}, "en"},
    {"NoLanguageIsEnglish", {}, "en"},
};

class InterfaceLanguageChoiceTest : public ::testing::TestWithParam<ChoiceCase> {};

}  // namespace

TEST_P(InterfaceLanguageChoiceTest, TheFirstOfTheUsersLanguagesThatTheProgramSpeaksIsChosen)
{
    EXPECT_EQ(InterfaceLanguage::Choose(GetParam().preferred), QString::fromLatin1(GetParam().chosen));
}

INSTANTIATE_TEST_SUITE_P(Preferences, InterfaceLanguageChoiceTest, ::testing::ValuesIn(kChoices),
                         [](const ::testing::TestParamInfo<ChoiceCase> &info) { return std::string(info.param.name); });

// English and every translation built in are offered, and STAMPWELL_LANGUAGE overrides the
// locale, which the tests keep at C.
TEST(InterfaceLanguageTest, StampwellLanguageOverridesTheLocale)
{
    EXPECT_TRUE(InterfaceLanguage::Available().contains(QStringLiteral("en")));
    EXPECT_TRUE(InterfaceLanguage::Available().contains(QStringLiteral("de")));
    EXPECT_TRUE(InterfaceLanguage::Available().contains(QStringLiteral("fr")));
    EXPECT_EQ(InterfaceLanguage::FromEnvironment(), QStringLiteral("en"));
    qputenv("STAMPWELL_LANGUAGE", "fr");
    EXPECT_EQ(InterfaceLanguage::FromEnvironment(), QStringLiteral("fr"));
    // A language the program does not have gives English, not an error.
    qputenv("STAMPWELL_LANGUAGE", "xx");
    EXPECT_EQ(InterfaceLanguage::FromEnvironment(), QStringLiteral("en"));
    // The variable belongs to the whole process, so it is removed for the tests that follow.
    qunsetenv("STAMPWELL_LANGUAGE");
}

// The program's texts come in the language while it is installed, and in English again after.
TEST(InterfaceLanguageTest, TextsFollowTheInstalledLanguageUntilItGoes)
{
    // Translates anew on each call, so it shows the language installed at that moment.
    const auto cancel = []() { return QCoreApplication::translate("DialogButtonStrip", "Cancel"); };
    {
        // The object needs a name and a block of its own: the texts are German just as long as it
        // lives.
        const InterfaceLanguage german(QStringLiteral("de"));
        EXPECT_EQ(cancel(), QStringLiteral("Abbrechen"));
    }
    EXPECT_EQ(cancel(), QStringLiteral("Cancel"));
    const InterfaceLanguage english(QStringLiteral("en"));
    EXPECT_EQ(cancel(), QStringLiteral("Cancel"));
}
