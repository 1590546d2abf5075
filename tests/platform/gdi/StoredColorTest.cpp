/*
 * Pins the stored colour layout to 0xBBGGRR: 0x0000FF is red and RgbColor(1, 2, 3) is 0x030201.
 */
#include "platform/gdi/StoredColor.h"

#include <gtest/gtest.h>

TEST(StoredColorTest, RedLivesInTheLowByte)
{
    EXPECT_EQ(ToQColor(0x0000FF), QColor(255, 0, 0));
    EXPECT_EQ(ToQColor(0xFF0000), QColor(0, 0, 255));
    EXPECT_EQ(FromQColor(QColor(0, 128, 0)), 0x008000u);
    EXPECT_EQ(RgbColor(1, 2, 3), 0x030201u);
}
