#include "app/Settings.h"
#include "app/TMainForm.h"
#include "platform/system/IniFile.h"
#include "platform/system/ScreenMetrics.h"

#include "StampwellTest.h"

#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>

namespace {

// The offscreen screen is 800 x 800 unless a configuration says otherwise.
class PlacementTest : public StampwellTest {
protected:
    void TearDown() override
    {
        delete form_;
        StampwellTest::TearDown();
    }

    void Start()
    {
        form_ = new TMainForm;
        form_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form_));
        Settle();
        ASSERT_TRUE(form_->StartupDone());
    }

    void WriteSettingsFile(const QByteArray &bytes) const
    {
        QFile file(DataPath("SW.ini"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QByteArray SettingsBytes() const
    {
        QFile file(DataPath("SW.ini"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Left, top, right, bottom and maximised as stored.
    QList<int> Stored(const QString &section) const
    {
        const IniFile ini(DataPath("SW.ini"));
        QList<int> values;
        for (const char *key : {"Left", "Top", "Right", "Bottom", "Maximized"})
            values << ini.ReadInteger(section, key, -1);
        return values;
    }

    static QList<int> Corners(const QRect &rect, bool maximized)
    {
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
    EXPECT_EQ(Stored("TMainForm_Placement"), QList<int>({40, 30, 700, 530, 0}));
}

TEST_F(PlacementTest, ARectangleBeyondTheScreenMovesBackKeepingItsSize)
{
    WriteSettingsFile("[TMainForm_Placement]\nLeft=300\nTop=150\nRight=1300\nBottom=950\n");
    Start();
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    ASSERT_EQ(screen.size(), QSize(800, 800));
    // Where the window system finally puts a window hanging off the screen is its own affair.
    EXPECT_EQ(form_->size(), QSize(1000, 800));
    EXPECT_EQ(Stored("TMainForm_Placement"), QList<int>({-200, 0, 800, 800, 0}));
}

TEST_F(PlacementTest, NothingStoredCentresTheWindowAndStoresWhereItWent)
{
    WriteSettingsFile("[TMainForm_Placement]\nLeft=5\nTop=5\nRight=90\nBottom=0\n");
    Start();
    const QRect frame = form_->frameGeometry();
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
    ASSERT_EQ(ScreenPixelsPerInch(), 96);
    WriteSettingsFile("[TMainForm_Placement120]\nLeft=1\nTop=1\nRight=601\nBottom=401\n"
                      "\n[TMainForm_Placement]\nLeft=10\nTop=20\nRight=650\nBottom=500\n");
    Start();
    EXPECT_EQ(form_->geometry(), QRect(10, 20, 640, 480));
    EXPECT_EQ(Stored("TMainForm_Placement120"), QList<int>({1, 1, 601, 401, -1}));
}

// ctest runs this suite once more on a 120-pixels-per-inch screen.
class PlacementAt120PixelsPerInch : public PlacementTest {
protected:
    void SetUp() override
    {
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
    form_->setGeometry(110, 60, 800, 600);
    form_->close();
    EXPECT_EQ(Stored("TMainForm_Placement120"), QList<int>({110, 60, 910, 660, 0}));
    EXPECT_TRUE(SettingsBytes().startsWith(ninetySix + "\n[TMainForm_Placement120]\n"));
}

}  // namespace
