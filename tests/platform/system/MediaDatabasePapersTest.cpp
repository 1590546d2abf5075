#include "platform/system/CupsDestinations.h"

#include "support/CupsServers.h"

#include <algorithm>
#include <cups/cups.h>
#include <cstring>
#include <gtest/gtest.h>

namespace {

constexpr double kPointsPerHundredth = 72.0 / 2540.0;

cups_size_t Size(const char *media, int width, int length, int left, int top, int right, int bottom)
{
    cups_size_t size{};
    std::strncpy(size.media, media, sizeof size.media - 1);
    size.width = width;
    size.length = length;
    size.left = left;
    size.top = top;
    size.right = right;
    size.bottom = bottom;
    return size;
}

void ExpectSheet(const DriverPaper &paper, const cups_size_t &size)
{
    EXPECT_NEAR(paper.points.width(), size.width * kPointsPerHundredth, 1e-9) << size.media;
    EXPECT_NEAR(paper.points.height(), size.length * kPointsPerHundredth, 1e-9) << size.media;
    EXPECT_NEAR(paper.unprintablePoints.left(), size.left * kPointsPerHundredth, 1e-9) << size.media;
    EXPECT_NEAR(paper.unprintablePoints.top(), size.top * kPointsPerHundredth, 1e-9) << size.media;
    EXPECT_NEAR(paper.unprintablePoints.right(), size.right * kPointsPerHundredth, 1e-9) << size.media;
    EXPECT_NEAR(paper.unprintablePoints.bottom(), size.bottom * kPointsPerHundredth, 1e-9) << size.media;
}

// Each paper as the media database gives it: the sheet and its strips in hundredths of a
// millimetre, named as a job asks for it, shown by its paper and sides, and given the Windows code of a paper of that sheet only.
TEST(MediaDatabasePapers, TakeEachSheetAndItsStripsFromTheDatabase)
{
    struct Case {
        cups_size_t size;
        QString text;
        int windowsCode;
    };
    const Case cases[] = {
        // An 8.5 x 13 inch sheet, whatever Qt's Folio is; left and right strips of their own.
        {Size("na_foolscap_8.5x13in", 21590, 33020, 432, 423, 432, 494),
         "Foolscap (8.5 x 13 in)", 41},
        {Size("iso_a4_210x297mm", 21000, 29700, 300, 300, 300, 300), "A4 (210 x 297 mm)", 9},
        {Size("na_letter_8.5x11in", 21590, 27940, 635, 0, 635, 1270), "Letter (8.5 x 11 in)", 1},
        {Size("iso_dl_110x220mm", 11000, 22000, 0, 0, 0, 0), "DL (110 x 220 mm)", 27},
        // A sheet of the printer's own: no paper of the program's has it.
        {Size("custom_127.71x180.62mm_127.71x180.62mm", 12771, 18062, 300, 300, 300, 494), "127.71 x 180.62 mm", 0},
        {Size("oe_photo-l_3.5x5in", 8890, 12700, 0, 0, 0, 0), "Photo-l (3.5 x 5 in)", 0},
        {Size("na_number-10_4.125x9.5in", 10477, 24130, 0, 0, 0, 0), "Number-10 (4.125 x 9.5 in)", 20},
        // A printer's own name for a paper, no PWG name: shown as it stands, known by its sheet.
        {Size("Letter", 21590, 27940, 500, 500, 500, 500), "Letter", 1},
    };
    QList<cups_size_t> sizes;
    for (const Case &paperCase : cases)
        sizes.append(paperCase.size);
    const DriverPapers papers = MediaDatabasePapers(sizes, nullptr);
    ASSERT_EQ(papers.choices.size(), std::size(cases));
    for (qsizetype index = 0; index < papers.choices.size(); ++index) {
        const DriverPaper &paper = papers.choices.at(index);
        const Case &expected = cases[index];
        EXPECT_EQ(paper.name, QLatin1String(expected.size.media));
        EXPECT_EQ(paper.text, expected.text) << expected.size.media;
        EXPECT_EQ(paper.windowsCode, expected.windowsCode) << expected.size.media;
        ExpectSheet(paper, expected.size);
    }
    EXPECT_EQ(papers.defaultIndex, 0);
}

// A sheet listed once per source, type or borderless variant is one paper, kept where it
// first came, whose strips are those every variant keeps clear; sheets of no size are none.
TEST(MediaDatabasePapers, ListEachSheetOnceWithTheStripsEveryVariantKeeps)
{
    const QList<cups_size_t> sizes{
        Size("na_letter_8.5x11in", 21590, 27940, 0, 0, 0, 0),
        Size("iso_a4_210x297mm", 21000, 29700, 300, 300, 300, 300),
        Size("na_letter_8.5x11in", 21590, 27940, 318, 635, 318, 0),
        Size("na_letter_8.5x11in", 21590, 27940, 0, 0, 423, 1270),
        Size("custom_0x0mm_0x0mm", 0, 0, 0, 0, 0, 0),
        Size("", 10000, 10000, 0, 0, 0, 0),
    };
    const DriverPapers papers = MediaDatabasePapers(sizes, "iso_a4_210x297mm");
    ASSERT_EQ(papers.choices.size(), 2);
    EXPECT_EQ(papers.choices.at(0).name, "na_letter_8.5x11in");
    ExpectSheet(papers.choices.at(0), Size("na_letter_8.5x11in", 21590, 27940, 318, 635, 423, 1270));
    EXPECT_EQ(papers.choices.at(1).name, "iso_a4_210x297mm");
    EXPECT_EQ(papers.defaultIndex, 1);

    EXPECT_EQ(MediaDatabasePapers(sizes, "na_legal_8.5x14in").defaultIndex, 0);
    EXPECT_EQ(MediaDatabasePapers({}, "na_legal_8.5x14in").defaultIndex, -1);
}

// A queue whose driver description cannot be fetched gets the papers its server's media
// database holds, the queue's default among them, and no slots nor custom sizes.
TEST(MediaDatabasePapers, AreTheDriverChoicesOfAQueueWithoutADriverDescription)
{
    REQUIRE_CUPS_SERVERS();
    OwnCupsServer own(CupsServer::Papers);
    ASSERT_TRUE(own.Started());
    ASSERT_TRUE(own.WithholdDriverDescription("FolioLaser"));
    const UseCupsServer server(own.Socket());

    const CupsDriverChoices withheld = CupsDriverChoicesOf("FolioLaser");
    QStringList names;
    for (const DriverPaper &paper : withheld.papers.choices)
        names.append(paper.name);
    EXPECT_EQ(names, (QStringList{"iso_dl_110x220mm", "iso_a4_210x297mm", "na_letter_8.5x11in",
                                  "na_foolscap_8.5x13in", "na_legal_8.5x14in"}));
    ASSERT_GE(withheld.papers.defaultIndex, 0);
    EXPECT_EQ(withheld.papers.choices.at(withheld.papers.defaultIndex).name, "na_letter_8.5x11in");
    const auto folio = std::find_if(withheld.papers.choices.begin(), withheld.papers.choices.end(),
                                    [](const DriverPaper &paper) { return paper.name == "na_foolscap_8.5x13in"; });
    ASSERT_NE(folio, withheld.papers.choices.end());
    ExpectSheet(*folio, Size("", 21590, 33020, 432, 423, 432, 423));
    EXPECT_TRUE(withheld.inputSlots.choices.isEmpty());
    EXPECT_FALSE(withheld.customSizes.has_value());

    // The queue beside it still reads its driver description.
    const CupsDriverChoices described = CupsDriverChoicesOf("PhotoInkjet");
    EXPECT_TRUE(std::any_of(described.papers.choices.begin(), described.papers.choices.end(),
                            [](const DriverPaper &paper) { return paper.name == "EnvC5Epson"; }));
}

}  // namespace

namespace {

// The custom page sizes of a queue without a driver description are the ranges its server
// gives, with the strips its margins keep clear: the envelope printer's 2 x 2 to 8.5 x 14
// inches, a quarter inch each side.
TEST(MediaDatabasePapers, ComeWithTheCustomSizesOfTheServersRanges)
{
    REQUIRE_CUPS_SERVERS();
    OwnCupsServer own(CupsServer::Printers);
    ASSERT_TRUE(own.Started());
    ASSERT_TRUE(own.WithholdDriverDescription("EnvelopeWriter"));
    const UseCupsServer server(own.Socket());

    const CupsDriverChoices withheld = CupsDriverChoicesOf("EnvelopeWriter");
    EXPECT_FALSE(withheld.papers.choices.isEmpty());
    ASSERT_TRUE(withheld.customSizes.has_value());
    EXPECT_NEAR(withheld.customSizes->smallest.width(), 144, 1e-9);
    EXPECT_NEAR(withheld.customSizes->smallest.height(), 144, 1e-9);
    EXPECT_NEAR(withheld.customSizes->largest.width(), 612, 1e-9);
    EXPECT_NEAR(withheld.customSizes->largest.height(), 1008, 1e-9);
    const QMarginsF strips = withheld.customSizes->unprintablePoints;
    for (double strip : {strips.left(), strips.top(), strips.right(), strips.bottom()})
        EXPECT_NEAR(strip, 18, 1e-9);
}

}  // namespace
