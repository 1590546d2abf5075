#include "report/RecordedPage.h"
#include "report/TBaseReport.h"

#include "support/PdfText.h"
#include "support/Sanitizers.h"
#include "support/StampwellTest.h"

#include <QFile>
#include <QFont>
#include <QPainter>
#include <new>

namespace {

// A page with one word on it, so that playing it loads a font as an envelope's text does.
RecordedPage WordPage(const QString &word)
{
    return RecordPage(QSizeF(9.5, 4.125), [&](TBaseReport &report) {
        report.Painter().setFont(QFont(QStringLiteral("DejaVu Sans"), 24));
        report.Painter().drawText(report.XDevice(1.0), report.YDevice(1.0), word);
    });
}

// A file that runs out of memory once it has taken a number of bytes, as a PDF engine's
// buffers do under a limit.
class MemoryStarvedDevice : public QIODevice {
public:
    explicit MemoryStarvedDevice(qint64 bytesBeforeFailing) : room_(bytesBeforeFailing)
    {
        open(QIODevice::WriteOnly);
    }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *, qint64 size) override
    {
        if (size > room_)
            throw std::bad_alloc();
        room_ -= size;
        return size;
    }

private:
    qint64 room_;
};

class RecordedPdfWriterTest : public StampwellTest {};

TEST_F(RecordedPdfWriterTest, PagesWrittenOnTheThreadArriveInOrder)
{
    const QString path = DataPath(QStringLiteral("pages.pdf"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    {
        RecordedPdfWriter writer(file, QStringLiteral("Pages"));
        for (int page = 1; page <= 9; ++page)
            writer.AddPage(WordPage(QStringLiteral("page%1").arg(page)));
        ASSERT_TRUE(writer.Finish());
    }
    file.close();
    const QList<PdfPage> pages = ReadPdfText(path);
    ASSERT_EQ(pages.size(), 9);
    for (int page = 0; page < 9; ++page) {
        ASSERT_EQ(pages.at(page).words.size(), 1) << page;
        EXPECT_EQ(pages.at(page).words.first().text, QStringLiteral("page%1").arg(page + 1));
    }
}

// Memory running out on the writing thread, early or late in a short or a long document,
// reaches the caller as std::bad_alloc (from a later AddPage or from Finish) instead of
// ending the program.
struct Starvation {
    qint64 bytesBeforeFailing;
    int pages;
};

void PrintTo(const Starvation &starvation, std::ostream *out)
{
    *out << starvation.pages << " pages, failing after " << starvation.bytesBeforeFailing << " bytes";
}

class RecordedPdfWriterStarvationTest : public StampwellTest, public ::testing::WithParamInterface<Starvation> {};

TEST_P(RecordedPdfWriterStarvationTest, TheThreadsFailureIsThrownToTheCaller)
{
#ifdef STAMPWELL_ADDRESS_SANITIZER
    if (GetParam().bytesBeforeFailing > 0)
        GTEST_SKIP() << "the failure unwinds through the PDF engine, which has no clean-ups for exceptions: "
                        "the leak checker would report its buffers";
#endif
    MemoryStarvedDevice device(GetParam().bytesBeforeFailing);
    bool thrown = false;
    {
        RecordedPdfWriter writer(device, QStringLiteral("Starved"));
        try {
            for (int page = 1; page <= GetParam().pages; ++page)
                writer.AddPage(WordPage(QStringLiteral("page%1").arg(page)));
            writer.Finish();
        } catch (const std::bad_alloc &) {
            thrown = true;
        }
        // Asked again after the failure: it is told once, and the end is not a success.
        EXPECT_FALSE(writer.Finish());
    }
    EXPECT_TRUE(thrown);
}

INSTANTIATE_TEST_SUITE_P(Writes, RecordedPdfWriterStarvationTest,
                         ::testing::Values(Starvation{0, 1}, Starvation{0, 40}, Starvation{64 * 1024, 400}),
                         [](const ::testing::TestParamInfo<Starvation> &info) {
                             return "After" + std::to_string(info.param.bytesBeforeFailing) + "BytesOf"
                                    + std::to_string(info.param.pages) + "Pages";
                         });

// A writer destroyed while its caller unwinds from a failure of its own neither throws nor
// waits for ever.
TEST_F(RecordedPdfWriterTest, AWriterAbandonedMidwayEndsQuietly)
{
    MemoryStarvedDevice device(0);
    EXPECT_THROW(
        {
            RecordedPdfWriter writer(device, QStringLiteral("Abandoned"));
            for (int page = 1; page <= 6; ++page)
                writer.AddPage(WordPage(QStringLiteral("page%1").arg(page)));
            throw std::runtime_error("the caller's own failure");
        },
        std::runtime_error);
}

}  // namespace
