/*
 * Checks the colour drop-down: its entries, which entry a colour value selects, and the signal
 * sent when a user picks one. Colours are TColor numbers with red in the low byte, so 255 is Red
 * and 16711680 is Blue.
 */
#include "StampwellTest.h"

#include "dialogs/TColorDrop.h"

#include <QAbstractItemView>
#include <QSignalSpy>
#include <QTest>

namespace {

struct Swatch {
    const char *name;
    TColor value;
};

// Gray and Dark Gray share one value, and so do Silver and Light Gray, so eighteen names stand for
// sixteen colours.
const Swatch kSwatches[] = {
    {"Black", 0},           {"Maroon", 128},          {"Green", 32768},      {"Olive", 32896},
    {"Navy", 8388608},      {"Purple", 8388736},      {"Teal", 8421376},     {"Gray", 8421504},
    {"Silver", 12632256},   {"Red", 255},             {"Lime", 65280},       {"Yellow", 65535},
    {"Blue", 16711680},     {"Fuchsia", 16711935},    {"Aqua", 16776960},    {"Light Gray", 12632256},
    {"Dark Gray", 8421504}, {"White", 16777215},
};

class ColorDropTest : public StampwellTest {};

}  // namespace

TEST_F(ColorDropTest, OffersTheEighteenColoursInOrderBlackSelected)
{
    TColorDrop drop;
    ASSERT_EQ(drop.count(), 18);
    for (int i = 0; i < 18; ++i) {
        EXPECT_EQ(drop.itemText(i), kSwatches[i].name) << i;
        EXPECT_EQ(drop.EntryColor(i), kSwatches[i].value) << kSwatches[i].name;
        EXPECT_FALSE(drop.itemIcon(i).isNull()) << kSwatches[i].name;
    }
    EXPECT_EQ(drop.currentText(), "Black");
    EXPECT_EQ(drop.Color(), clBlack);
}

TEST_F(ColorDropTest, SettingAColourSelectsItsFirstNameAndKeepsTheSelectionOtherwise)
{
    TColorDrop drop;
    QSignalSpy changes(&drop, &TColorDrop::ColorChanged);
    EXPECT_TRUE(drop.SetColor(8421504));
    EXPECT_EQ(drop.currentText(), "Gray");
    EXPECT_TRUE(drop.SetColor(12632256));
    EXPECT_EQ(drop.currentText(), "Silver");
    EXPECT_FALSE(drop.SetColor(0x123456));
    EXPECT_EQ(drop.currentText(), "Silver");
    EXPECT_EQ(drop.Color(), 12632256u);
    // Colours set from code are not announced, whether SetColor accepts them or not.
    EXPECT_EQ(changes.count(), 0);
}

TEST_F(ColorDropTest, ChoosingFromTheOpenListSetsTheColourAndTellsOnce)
{
    TColorDrop drop;
    drop.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&drop));
    QSignalSpy changes(&drop, &TColorDrop::ColorChanged);
    drop.showPopup();
    QAbstractItemView *list = drop.view();
    // Row 16 is Dark Gray, which has the same value as Gray in row 7. The user's choice must keep
    // its own name and not jump to the first match.
    const QModelIndex dark = drop.model()->index(16, 0);
    // The click needs a position inside the visible part of the list, so the row is scrolled into
    // view first.
    list->scrollTo(dark);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(dark).center());
    EXPECT_EQ(drop.currentText(), "Dark Gray");
    EXPECT_EQ(drop.Color(), 8421504u);
    ASSERT_EQ(changes.count(), 1);
    EXPECT_EQ(changes.first().first().value<TColor>(), 8421504u);
}
