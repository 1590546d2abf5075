/*
 * Drives a real TMainForm inside the test process and checks how its position is read from SW.ini
 * and written back. A test writes the settings file, calls Start(), which shows the window and
 * waits until its startup is done, and then compares the window's geometry with what Stored()
 * reads from the file. Beyond plain round trips, the parameterised suites feed in unusable
 * rectangles, which must end up centred, and rectangles that do not fit the screen, which must be
 * brought onto it. Both then close the window and start a second one to show that the stored
 * placement reproduces itself.
 */
#include "app/Settings.h"
#include "app/TMainForm.h"
#include "platform/system/IniFile.h"
#include "platform/system/ScreenMetrics.h"

#include "FileBytes.h"
#include "StampwellTest.h"

#include <QFile>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QTest>
#include <algorithm>

namespace {

// The offscreen screen is 800 x 800 unless a configuration says otherwise.
class PlacementTest : public StampwellTest {
protected:
    // Also runs when SetUp() skipped the test; form_ is then still null and deleting it does
    // nothing.
    void TearDown() override
    {
        delete form_;
        StampwellTest::TearDown();
    }

    // The settings file must be written before this call, since the placement is applied during
    // startup. form_ is overwritten, so a test that starts twice has to delete the first window
    // itself. A failed ASSERT here leaves only this helper, not the calling test.
    void Start()
    {
        form_ = new TMainForm;
        form_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form_));
        Settle();
        ASSERT_TRUE(form_->StartupDone());
    }

    void WriteSettingsFile(const QByteArray &bytes) const { WriteFileBytes(DataPath("SW.ini"), bytes); }

    QByteArray SettingsBytes() const { return FileBytes(DataPath("SW.ini")); }

    // Left, top, right, bottom and maximised as stored.
    QList<int> Stored(const QString &section) const
    {
        const IniFile ini(DataPath("SW.ini"));
        QList<int> values;
        // A missing key reads as -1, which differs from both values of Maximized and so shows that
        // the key was never written.
        for (const char *key : {"Left", "Top", "Right", "Bottom", "Maximized"})
            values << ini.ReadInteger(section, key, -1);
        return values;
    }

    static QList<int> Corners(const QRect &rect, bool maximized)
    {
        // The stored right and bottom are left + width and top + height, one more than
        // QRect::right() and bottom(). QRect(40, 30, 660, 500) gives 40, 30, 700, 530.
        return {rect.left(), rect.top(), rect.left() + rect.width(), rect.top() + rect.height(), maximized ? 1 : 0};
    }

    TMainForm *form_ = nullptr;
};

TEST_F(PlacementTest, TheStoredRectangleIsRestoredAndWrittenBackAtOnce)
{
    WriteSettingsFile("[TMainForm_Placement]\nLeft=40\nTop=30\nRight=700\nBottom=530\nMaximized=0\n");
    Start();
    EXPECT_EQ(form_->geometry(), QRect(40, 30, 660, 500));
    EXPECT_FALSE(form_->isMaximized());
    // Read while the window is still open: the placement is stored during startup and not only on
    // closing.
    EXPECT_EQ(Stored("TMainForm_Placement"), QList<int>({40, 30, 700, 530, 0}));
}

TEST_F(PlacementTest, NothingStoredCentresTheWindowAndStoresWhereItWent)
{
    // With Bottom=0 the section counts as holding no placement, so the window must not appear at
    // 5, 5.
    WriteSettingsFile("[TMainForm_Placement]\nLeft=5\nTop=5\nRight=90\nBottom=0\n");
    Start();
    const QRect frame = form_->frameGeometry();
    // The frame is what gets centred, while the stored numbers describe the area inside it. The
    // division drops a half: a frame 641 wide would start at 79.
    EXPECT_EQ(frame.left(), (800 - frame.width()) / 2);
    EXPECT_EQ(frame.top(), (800 - frame.height()) / 2);
    EXPECT_EQ(Stored("TMainForm_Placement"), Corners(form_->geometry(), false));
}

TEST_F(PlacementTest, AMaximisedWindowComesBackMaximisedOverItsNormalRectangle)
{
    WriteSettingsFile("[TMainForm_Placement]\nLeft=20\nTop=20\nRight=660\nBottom=460\nMaximized=1\n");
    Start();
    EXPECT_TRUE(form_->isMaximized());
    EXPECT_EQ(form_->normalGeometry(), QRect(20, 20, 640, 440));
    // The normal rectangle is stored next to the flag, not the maximised one, so the window still
    // has a size to return to.
    EXPECT_EQ(Stored("TMainForm_Placement"), QList<int>({20, 20, 660, 460, 1}));
}

TEST_F(PlacementTest, ClosingTheWindowWritesItsPlacement)
{
    Start();
    form_->setGeometry(60, 70, 640, 480);
    form_->close();
    EXPECT_EQ(Stored("TMainForm_Placement"), QList<int>({60, 70, 700, 550, 0}));
}

TEST_F(PlacementTest, AtNinetySixPixelsPerInchTheSectionHasNoNumber)
{
    // The section's name depends on the resolution, so the rest means nothing on any other screen.
    ASSERT_EQ(ScreenPixelsPerInch(), 96);
    WriteSettingsFile("[TMainForm_Placement120]\nLeft=1\nTop=1\nRight=601\nBottom=401\n"
                      "\n[TMainForm_Placement]\nLeft=10\nTop=20\nRight=650\nBottom=500\n");
    Start();
    EXPECT_EQ(form_->geometry(), QRect(10, 20, 640, 480));
    // The last value is -1 because the section was written without Maximized; storing a placement
    // there would have added the key.
    EXPECT_EQ(Stored("TMainForm_Placement120"), QList<int>({1, 1, 601, 401, -1}));
}

struct HostileSection {
    const char *name;
    QByteArray keys;
};

void PrintTo(const HostileSection &section, std::ostream *out)
{
    *out << section.name;
}

class HostilePlacementTest : public PlacementTest, public ::testing::WithParamInterface<HostileSection> {};

// None of these can be used as it stands, each for its own reason. The outermost integers give a
// width of 2147483647 + 2147483648 = 4294967295, too large for a 32-bit int, so a plain
// subtraction would overflow. NearTheUpperLimit has a sound size of 600 by 400 but lies far off
// the screen, and BelowTheMinimumSize is only 2 by 1.
INSTANTIATE_TEST_SUITE_P(
    Sections, HostilePlacementTest,
    ::testing::Values(
        HostileSection{"ZeroWidth", "Left=200\nTop=100\nRight=200\nBottom=500\n"},
        HostileSection{"ZeroHeight", "Left=100\nTop=300\nRight=700\nBottom=300\n"},
        HostileSection{"Inverted", "Left=700\nTop=500\nRight=100\nBottom=50\n"},
        HostileSection{"OutermostIntegers", "Left=-2147483648\nTop=-2147483648\nRight=2147483647\nBottom=2147483647\n"},
        HostileSection{"OutermostIntegersInverted", "Left=2147483647\nTop=2147483647\nRight=-2147483648\nBottom=-2147483648\n"},
        HostileSection{"NearTheUpperLimit", "Left=2147483000\nTop=2147483000\nRight=2147483600\nBottom=2147483400\n"},
        HostileSection{"BelowTheMinimumSize", "Left=100\nTop=100\nRight=102\nBottom=101\n"},
        HostileSection{"LeftOfEveryScreen", "Left=-3000\nTop=100\nRight=-2400\nBottom=500\n"},
        HostileSection{"AboveEveryScreen", "Left=100\nTop=-3000\nRight=700\nBottom=-2600\n"},
        HostileSection{"Garbage", "Left=x1\nTop=0x\nRight=--5\nBottom=\xff\xfe\n"},
        HostileSection{"GarbageAroundANumber", "Left=abc\nTop=12junk\nRight=\nBottom=-7\n"},
        HostileSection{"InvertedAndMaximised", "Left=600\nTop=600\nRight=0\nBottom=1\nMaximized=1\n"}),
    [](const ::testing::TestParamInfo<HostileSection> &info) { return std::string(info.param.name); });

// Whatever the section holds, the window comes up on the screen, centred, and what is
// stored afterwards brings it back to the same place.
TEST_P(HostilePlacementTest, TheWindowIsCentredOnTheScreenAndASoundPlacementIsStored)
{
    WriteSettingsFile("[TMainForm_Placement]\n" + GetParam().keys);
    Start();
    ASSERT_TRUE(form_->isVisible());
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // The flag is honoured even when the rectangle beside it is rejected.
    const bool maximized = GetParam().keys.contains("Maximized=1");
    EXPECT_EQ(form_->isMaximized(), maximized);
    // A maximised window's geometry() is the maximised area; the rectangle under test is the one
    // it would return to.
    const QRect normal = maximized ? form_->normalGeometry() : form_->geometry();
    EXPECT_TRUE(screen.contains(normal)) << normal.x() << "," << normal.y() << " " << normal.width() << "x" << normal.height();
    EXPECT_GE(normal.width(), form_->minimumSizeHint().width());
    EXPECT_GE(normal.height(), form_->minimumSizeHint().height());
    if (!maximized) {
        const QRect frame = form_->frameGeometry();
        EXPECT_EQ(frame.left(), (screen.width() - frame.width()) / 2);
        EXPECT_EQ(frame.top(), (screen.height() - frame.height()) / 2);
    }
    const QList<int> stored = Stored("TMainForm_Placement");
    EXPECT_EQ(stored, Corners(normal, maximized));

    form_->close();
    delete form_;
    // Cleared so that TearDown() cannot delete the same window again if the next start fails
    // early. The second window sees only what the first one stored.
    form_ = nullptr;
    Start();
    EXPECT_EQ(maximized ? form_->normalGeometry() : form_->geometry(), normal);
    EXPECT_EQ(Stored("TMainForm_Placement"), stored);
}

struct OffScreenSection {
    const char *name;
    QByteArray keys;
    QSize size;  // as stored; the window keeps it where it fits on the screen
};

void PrintTo(const OffScreenSection &section, std::ostream *out)
{
    *out << section.name;
}

class OffScreenPlacementTest : public PlacementTest, public ::testing::WithParamInterface<OffScreenSection> {};

// Each size is right minus left by bottom minus top: 10 + 700 = 710 by 10 + 500 = 510 in the first
// case. Unlike the hostile sections, these have a usable size, which the window keeps as far as
// the 800 by 800 screen allows.
INSTANTIATE_TEST_SUITE_P(
    Sections, OffScreenPlacementTest,
    ::testing::Values(
        OffScreenSection{"AboveAndLeftOfTheScreen", "Left=-700\nTop=-500\nRight=10\nBottom=10\n", {710, 510}},
        OffScreenSection{"HangingPartlyOffTheTopLeft", "Left=-300\nTop=-100\nRight=400\nBottom=400\n", {700, 500}},
        OffScreenSection{"FarLargerThanTheScreen", "Left=0\nTop=0\nRight=20000\nBottom=20000\n", {20000, 20000}},
        OffScreenSection{"LargerAndBeyondTheBottomRight", "Left=1590\nTop=990\nRight=3000\nBottom=3000\n",
                         {1410, 2010}},
        OffScreenSection{"WiderAndTallerThanTheScreen", "Left=300\nTop=150\nRight=1300\nBottom=950\n", {1000, 800}},
        OffScreenSection{"BeyondTheBottomRight", "Left=500\nTop=600\nRight=1100\nBottom=1050\n", {600, 450}}),
    [](const ::testing::TestParamInfo<OffScreenSection> &info) { return std::string(info.param.name); });

// The window comes up whole on the screen's work area, frame and all, so its title bar and
// menu bar can be reached; it is as large as stored where that fits, and it comes back to
// the same place.
TEST_P(OffScreenPlacementTest, TheWindowIsLimitedToTheWorkAreaWithItsTitleBarAndMenuBarOnIt)
{
    WriteSettingsFile("[TMainForm_Placement]\n" + GetParam().keys);
    Start();
    const QRect area = form_->screen()->availableGeometry();
    const QRect frame = form_->frameGeometry();
    EXPECT_TRUE(area.contains(frame)) << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height();
    // The menu bar's geometry is relative to the window, so it is moved by the window's top left
    // corner to get screen coordinates.
    EXPECT_TRUE(area.contains(form_->menuBar()->geometry().translated(form_->geometry().topLeft())));
    // The largest size the window can have inside its frame: the work area less what the frame
    // adds.
    const QSize room = area.size() - (frame.size() - form_->size());
    // boundedTo() takes the smaller width and the smaller height, so this holds only if the window
    // is no larger than stored in either direction.
    EXPECT_EQ(form_->size(), GetParam().size.boundedTo(form_->size()));
    // Together with the check above this fixes the size where it fits. With a room 800 wide, a
    // stored 600 needs at least min(600, 720) = 600 and so exactly 600, while a stored 1000 may
    // come out anywhere from 720 up.
    EXPECT_GE(form_->width(), std::min(GetParam().size.width(), room.width() * 9 / 10));
    EXPECT_GE(form_->height(), std::min(GetParam().size.height(), room.height() * 9 / 10));
    const QList<int> stored = Stored("TMainForm_Placement");
    EXPECT_EQ(stored, Corners(form_->geometry(), false));

    const QRect shown = form_->geometry();
    form_->close();
    delete form_;
    form_ = nullptr;
    Start();
    EXPECT_EQ(form_->geometry(), shown);
    EXPECT_EQ(Stored("TMainForm_Placement"), stored);
}

// ctest runs this suite once more on a 120-pixels-per-inch screen.
class PlacementAt120PixelsPerInch : public PlacementTest {
protected:
    void SetUp() override
    {
        // The base fixture is set up first, because TearDown() runs even for a skipped test.
        PlacementTest::SetUp();
        if (ScreenPixelsPerInch() != 120)
            GTEST_SKIP() << "runs on the 120-pixels-per-inch screen ctest sets up";
    }
};

TEST_F(PlacementAt120PixelsPerInch, TheSectionNamesTheResolutionAndTheOtherIsLeftAlone)
{
    const QByteArray ninetySix = "[TMainForm_Placement]\nLeft=10\nTop=20\nRight=650\nBottom=500\nMaximized=0\n";
    WriteSettingsFile(ninetySix + "\n[TMainForm_Placement120]\nLeft=100\nTop=50\nRight=900\nBottom=650\n");
    Start();
    EXPECT_EQ(form_->geometry(), QRect(100, 50, 800, 600));
    // Moved by 10 each way, so the values stored on closing differ from those read at the start.
    form_->setGeometry(110, 60, 800, 600);
    form_->close();
    EXPECT_EQ(Stored("TMainForm_Placement120"), QList<int>({110, 60, 910, 660, 0}));
    // Compared as bytes: the other section, the blank line and this section's heading must survive
    // exactly and in order. The comparison stops there because the values below have changed.
    EXPECT_TRUE(SettingsBytes().startsWith(ninetySix + "\n[TMainForm_Placement120]\n"));
}

}  // namespace
