/*
 * Checks that the feed method, the unsupported-size warning flag and the printer choices survive a
 * trip through SW.ini. One suite feeds hand-written [Envelope Feed] lines to ReadFeedMethod; the
 * fixture tests go the other way, calling the three writers on one IniFile and then comparing both
 * the values read back and the exact bytes of the file.
 */
#include "envelope/PrinterSettings.h"
#include "platform/system/IniFile.h"

#include "FileBytes.h"
#include "StampwellTest.h"

namespace {

struct FeedCase {
    const char *name;
    QByteArray section;  // the lines under [Envelope Feed], as a hand edit may leave them
    FeedMethod read;
};

void PrintTo(const FeedCase &c, std::ostream *out)
{
    *out << c.name;
}

class StoredFeed : public StampwellTest, public ::testing::WithParamInterface<FeedCase> {};

// A value out of range falls back to that field's default alone, so the others still count.
TEST_P(StoredFeed, ReadsEachFieldWithinItsRangeOrItsDefault)
{
    WriteFileBytes(DataPath("SW.ini"), "[Envelope Feed]\n" + GetParam().section);
    EXPECT_EQ(ReadFeedMethod(IniFile(DataPath("SW.ini"))), GetParam().read);
}

// OneOutOfRange shows the fields judged one by one: Orientation=0 is kept, Position=7 becomes the
// default 2, and the absent Facing and ClockWiseRotation become 1 and false. Text that is no
// number counts as out of range.
INSTANTIATE_TEST_SUITE_P(
    HandEdits, StoredFeed,
    ::testing::Values(FeedCase{"Nothing", "", FeedMethod{}},
                      FeedCase{"Every", "Orientation=0\nFacing=0\nPosition=1\nClockWiseRotation=1\n", {0, 0, 1, true}},
                      FeedCase{"OutOfRange", "Orientation=2\nFacing=-1\nPosition=3\n", FeedMethod{}},
                      FeedCase{"OneOutOfRange", "Orientation=0\nPosition=7\n", {0, 1, 2, false}},
                      FeedCase{"NotNumbers", "Orientation=up\nFacing=\nPosition=left\n", FeedMethod{}}),
    [](const auto &info) { return std::string(info.param.name); });

class PrinterSettingsTest : public StampwellTest {};

TEST_F(PrinterSettingsTest, WrittenSectionsReadBackAndLeaveOthersAlone)
{
    // A section the writers know nothing of comes first, so the byte check below shows whether
    // they keep it.
    WriteFileBytes(DataPath("SW.ini"), "[Hints]\nOn=0\n");
    IniFile settings(DataPath("SW.ini"));
    PrinterPreferences written;
    written.Printer = "PlainOffice";
    written.Bin = "Lower Tray";
    written.Paper = "Envelope #10";
    written.PrinterOrientation = 1;
    written.ShowSetupBeforePrint = false;
    WriteFeedMethod(settings, {0, 0, 1, true});
    WriteWarnIfSizeUnsupported(settings, false);
    WritePrinterChoices(settings, written);

    // The first IniFile is still alive here, so the writers must have put their values on disk
    // without waiting for its destructor.
    const IniFile reread(DataPath("SW.ini"));
    EXPECT_EQ(ReadFeedMethod(reread), (FeedMethod{0, 0, 1, true}));
    EXPECT_FALSE(ReadWarnIfSizeUnsupported(reread));
    // The bytes pin the order of sections and keys, the blank line before each added section, and
    // booleans written as 0 or 1.
    EXPECT_EQ(FileBytes(DataPath("SW.ini")),
              "[Hints]\nOn=0\n"
              "\n[Envelope Feed]\nOrientation=0\nFacing=0\nPosition=1\nClockWiseRotation=1\n"
              "\n[Warn]\nPaperSize=0\n"
              "\n[Envelope Printer]\nPrinter=PlainOffice\nBin=Lower Tray\nPaper=Envelope #10\nOrientation=1\n"
              "ShowSetupBeforePrint=0\n");
}

TEST_F(PrinterSettingsTest, WarnsUnlessTheFileSaysNot)
{
    // This test writes no settings of its own, so the answer is the default for a missing value.
    EXPECT_TRUE(ReadWarnIfSizeUnsupported(IniFile(DataPath("SW.ini"))));
}

}  // namespace
