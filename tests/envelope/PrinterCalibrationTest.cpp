/*
 * Checks how a print shift is kept per printer, tray and envelope size in an ini file, and how one
 * typed as text is parsed. The first suite writes raw lines to SW.ini and reads them through
 * ReadCalibration, so it pins what a hand-edited file yields. The store test runs several keys
 * through one IniFile, looking at both the raw strings and the values read back, then resets one
 * key. The last suite needs no file and expects ParseCalibrationOffset to give a shift or nothing.
 */
#include "envelope/PrinterCalibration.h"
#include "platform/system/IniFile.h"

#include "StampwellTest.h"

#include <QFile>

namespace {

// The three parts, joined by "|" after "Calibration ", make the section name. The tests below
// spell that name out in full, so a change here must be made there too.
const CalibrationKey kFeeder{"EnvelopeWriter", "Envelope Feeder", "Env10"};

struct StoredCase {
    const char *name;
    QByteArray section;  // the lines under kFeeder's section, as a hand edit may leave them
    PrinterCalibration read;
};

// GoogleTest finds this overload through the namespace of its argument, so it has to stay beside
// the struct. Failures then show the case's name.
void PrintTo(const StoredCase &c, std::ostream *out)
{
    *out << c.name;
}

class StoredCalibration : public StampwellTest, public ::testing::WithParamInterface<StoredCase> {};

// Whatever the file holds, a print moves by a shift within range and in 0.1 mm steps, or by none.
TEST_P(StoredCalibration, ReadsAsAShiftWithinRangeOrNone)
{
    QFile file(DataPath("SW.ini"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[Calibration EnvelopeWriter|Envelope Feeder|Env10]\n" + GetParam().section);
    // Closing flushes the buffered bytes, so IniFile finds the whole section on disk.
    file.close();
    EXPECT_EQ(ReadCalibration(IniFile(file.fileName()), kFeeder), GetParam().read);
}

// A missing value reads as 0, but one bad value drops both: Right=1 is fine by itself, yet with
// Down=20.2 the result is no shift at all.
INSTANTIATE_TEST_SUITE_P(
    HandEdits, StoredCalibration,
    ::testing::Values(StoredCase{"BothValues", "Right=-1.5\nDown=0.8\n", {-1.5, 0.8}},
                      StoredCase{"OnlyOne", "Down=2\n", {0, 2}},
                      StoredCase{"RoundedToATenth", "Right=1.04\nDown=-0.96\n", {1.0, -1.0}},
                      StoredCase{"TheLimits", "Right=20\nDown=-20\n", {20, -20}},
                      StoredCase{"BeyondTheLimit", "Right=1\nDown=20.2\n", {}},
                      StoredCase{"NotANumber", "Right=1\nDown=lots\n", {}},
                      StoredCase{"Infinite", "Right=inf\nDown=1\n", {}}),
    [](const auto &info) { return std::string(info.param.name); });

class CalibrationStore : public StampwellTest {};

TEST_F(CalibrationStore, StoresEachKeyInASectionOfItsOwnAndResetsOnlyThatOne)
{
    IniFile settings(DataPath("SW.ini"));
    const CalibrationKey tray{"EnvelopeWriter", "Tray 1", "Env10"};
    const CalibrationKey size{"EnvelopeWriter", "Envelope Feeder", "EnvDL"};
    StoreCalibration(settings, kFeeder, {-1.5, 0.8});
    StoreCalibration(settings, tray, {0.3, 0});
    StoreCalibration(settings, size, {2.04, -7});
    // Read as plain strings to pin the text in the file, "-1.5" without padding digits.
    EXPECT_EQ(settings.ReadString("Calibration EnvelopeWriter|Envelope Feeder|Env10", "Right", ""), "-1.5");
    EXPECT_EQ(settings.ReadString("Calibration EnvelopeWriter|Envelope Feeder|Env10", "Down", ""), "0.8");
    EXPECT_EQ(ReadCalibration(settings, tray), (PrinterCalibration{0.3, 0}));
    EXPECT_EQ(ReadCalibration(settings, size), (PrinterCalibration{2.0, -7}));

    ResetCalibration(settings, kFeeder);
    EXPECT_TRUE(ReadCalibration(settings, kFeeder).IsNone());
    EXPECT_EQ(ReadCalibration(settings, tray), (PrinterCalibration{0.3, 0}));
    // Tray 1 and EnvDL were each stored, but not together, so a lookup that matched on fewer than
    // all three parts would find a shift here.
    EXPECT_TRUE(ReadCalibration(settings, {"EnvelopeWriter", "Tray 1", "EnvDL"}).IsNone());
}

struct OffsetCase {
    const char *text;
    std::optional<PrinterCalibration> parsed;
};

void PrintTo(const OffsetCase &c, std::ostream *out)
{
    *out << c.text;
}

class CalibrationOffset : public ::testing::TestWithParam<OffsetCase> {};

TEST_P(CalibrationOffset, IsTwoNumbersWithinTwentyMillimetres)
{
    EXPECT_EQ(ParseCalibrationOffset(QString::fromUtf8(GetParam().text)), GetParam().parsed);
}

// The limit applies to the number as typed, before rounding: 20.04 would round to 20.0 but is
// refused, while 0.26 is accepted and becomes 0.3. Spaces around a number are allowed, units and a
// third number are not.
INSTANTIATE_TEST_SUITE_P(
    Texts, CalibrationOffset,
    ::testing::Values(OffsetCase{"-1.5,0.8", PrinterCalibration{-1.5, 0.8}},
                      OffsetCase{" 2 , -3 ", PrinterCalibration{2, -3}},
                      OffsetCase{"-20,20", PrinterCalibration{-20, 20}},
                      OffsetCase{"0.26,0", PrinterCalibration{0.3, 0}},
                      OffsetCase{"20.1,0", std::nullopt},
                      OffsetCase{"0,-20.5", std::nullopt},
                      OffsetCase{"20.0001,0", std::nullopt},
                      OffsetCase{"-20.04,-20.04", std::nullopt},
                      OffsetCase{"0,20.04", std::nullopt},
                      OffsetCase{"1.5", std::nullopt},
                      OffsetCase{"1;2", std::nullopt},
                      OffsetCase{"1,2,3", std::nullopt},
                      OffsetCase{",", std::nullopt},
                      OffsetCase{"1mm,2mm", std::nullopt},
                      OffsetCase{"nan,1", std::nullopt}));

}  // namespace
