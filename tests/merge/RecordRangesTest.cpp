/*
 * Checks that text such as "1-3,7" gives zero-based record indexes, that unusable text is refused
 * with a fitting message, and that indexes written back as text choose the same records.
 */
#include "merge/MergeError.h"
#include "merge/RecordRanges.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

QList<int> Chosen(const char *ranges, int count = 10)
{
    return ChosenRecords(QString::fromLatin1(ranges), count);
}

// Returns an empty string when nothing is thrown, so wrongly accepted text fails the expectations
// below.
QString Refusal(const char *ranges, int count = 10)
{
    try {
        Chosen(ranges, count);
    } catch (const MergeError &error) {
        return error.Message();
    }
    return {};
}

}  // namespace

TEST(RecordRangesTest, ChoosesEachRecordOnceInTheSourcesOrder)
{
    EXPECT_EQ(Chosen("1"), QList<int>({0}));
    EXPECT_EQ(Chosen("1-3,7"), QList<int>({0, 1, 2, 6}));
    // 9 gives index 8 and 2-4 gives 1, 2, 3; the final 3 is index 2 again and adds nothing.
    EXPECT_EQ(Chosen(" 9 , 2 - 4,3"), QList<int>({1, 2, 3, 8}));
    EXPECT_EQ(Chosen("10-10"), QList<int>({9}));
    EXPECT_EQ(Chosen("1-10", 10).size(), 10);
}

TEST(RecordRangesTest, RefusesWhatNamesNoRecordSayingWhichPart)
{
    EXPECT_EQ(Refusal("11"), "--records: the source has 10 records, so there is no record 11");
    EXPECT_EQ(Refusal("5-999999999"), "--records: the source has 10 records, so there is no record 999999999");
    EXPECT_EQ(Refusal("0"), "--records: '0' is not a range of records");
    EXPECT_EQ(Refusal("4-2"), "--records: '4-2' is not a range of records");
    // 99999999999 does not fit a 32-bit int and counts as malformed, while 999999999 above fits
    // and is merely out of range.
    for (const char *malformed : {"", "1,", "a", "1-", "-3", "1-2-3", "1;2", "99999999999", "+1"})
        EXPECT_TRUE(Refusal(malformed).contains("is not a record number or a range such as 1-50")) << malformed;
}

TEST(RecordRangesTest, WritesRunsAsRangesThatReadBackAsTheSameRecords)
{
    const QList<QList<int>> choices = {{0}, {0, 1, 2, 6}, {1, 3, 4, 5, 9}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, {8, 9}};
    const QStringList texts = {"1", "1-3,7", "2,4-6,10", "1-10", "9-10"};
    for (qsizetype i = 0; i < choices.size(); ++i) {
        EXPECT_EQ(RecordRangesText(choices[i]), texts[i]);
        EXPECT_EQ(ChosenRecords(RecordRangesText(choices[i]), 10), choices[i]) << texts[i].toStdString();
    }
    EXPECT_EQ(RecordRangesText({}), "");
}
