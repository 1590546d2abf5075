/*
 * Checks how the port is cut off a printer name and where the settings file is kept.
 */
#include "app/Settings.h"

#include "StampwellTest.h"

namespace {

TEST(StripPrinterPort, KeepsWhatComesBeforeTheFirstOnInAnyCase)
{
    EXPECT_EQ(StripPrinterPort("EnvelopeWriter on LPT1:"), "EnvelopeWriter");
    EXPECT_EQ(StripPrinterPort("EnvelopeWriter ON usb://x"), "EnvelopeWriter");
    EXPECT_EQ(StripPrinterPort("Straße On Ne00:"), "Straße");
    EXPECT_EQ(StripPrinterPort("Front on desk on Ne01:"), "Front");
    // An "on" inside a word is no separator: neither "Pontoon" nor "onyx" has it standing between
    // two spaces.
    EXPECT_EQ(StripPrinterPort("Pontoon"), "Pontoon");
    EXPECT_EQ(StripPrinterPort("Office onyx"), "Office onyx");
    EXPECT_EQ(StripPrinterPort(""), "");
}

class SettingsFileTest : public StampwellTest {};

TEST_F(SettingsFileTest, TheSettingsFileLivesInTheDataFolder)
{
    EXPECT_EQ(GetSettingsFileName(), DataPath("SW.ini"));
}

}  // namespace
