/*
 * Runs one envelope through two output paths and compares the pages they give: a job completed on
 * the EnvelopeWriter queue, and a PDF written by a separate run of the program. Each case writes
 * its feed and calibration settings first, then starts the fixture, so both paths work from one
 * design. The comparison goes page by page, first on the bounds of the rendered ink, then word by
 * word on text and position. A table of feeds crossed with calibration and merging supplies the
 * cases.
 */
#include "CupsServers.h"
#include "PdfRaster.h"
#include "PdfText.h"
#include "PrintJobTest.h"
#include "PrintTestSupport.h"

#include "merge/MergeSource.h"
#include "print/MergedEnvelopes.h"
#include "surface/TSEnvelopePanel.h"

#include <QFile>
#include <QProcessEnvironment>
#include <QTransform>
#include <ostream>
#include <string>
#include <vector>

namespace {

struct ParityCase {
    std::string name;
    FeedMethod feed;
    bool calibrated;
    bool merged;
};

FeedMethod Feed(int orientation, int facing, int position, bool clockwise)
{
    FeedMethod feed;
    feed.Orientation = orientation;
    feed.Facing = facing;
    feed.Position = position;
    feed.ClockWiseRotation = clockwise;
    return feed;
}

// The page the queue printed, turned back when the queue stood it upright, so that it lies
// as the page --pdf wrote.
struct ReadBackPage {
    QImage ink;
    QList<PdfWord> words;
};

// Pages count from 1. A page beyond the end of the document comes back without words, and the
// caller's word count check then fails.
ReadBackPage ReadBack(const QString &pdf, int page, const QSize &expectedSize)
{
    // Has to match the resolution the test renders the written page at, because the two pixel
    // sizes are compared directly.
    constexpr int kDotsPerInch = 100;
    ReadBackPage read;
    read.ink = RenderPdfPage(pdf, kDotsPerInch, page);
    const QList<PdfPage> pages = ReadPdfText(pdf);
    if (page > pages.size())
        return read;
    read.words = pages.at(page - 1).words;
    // Only an exact swap of width and height counts as a turned page: 412 by 950 against an
    // expected 950 by 412 is turned. Other sizes are returned untouched, so the caller's size
    // assertion reports them.
    if (read.ink.size() == expectedSize || read.ink.size().transposed() != expectedSize)
        return read;
    // The queue turns a landscape page a quarter counter-clockwise onto the upright envelope.
    read.ink = read.ink.transformed(QTransform().rotate(90));
    const double width = pages.at(page - 1).size.width();
    for (PdfWord &word : read.words)
        word.box = QRectF(QPointF(width - word.box.bottom(), word.box.left()), word.box.size().transposed());
    return read;
}

// GoogleTest finds this by argument-dependent lookup and shows the case name in its messages
// instead of raw bytes.
void PrintTo(const ParityCase &parity, std::ostream *out)
{
    *out << parity.name;
}

// WithParamInterface adds only the parameter, since the fixture already brings in the GoogleTest
// base class.
class PrintPdfParity : public PrintJobTest, public ::testing::WithParamInterface<ParityCase> {};

// File > Print (or the merge window's Print) on the queue and --pdf --printer for that queue
// draw the same page: the same settings, calibration and records put every object at the
// same place.
TEST_P(PrintPdfParity, ThePrintedPageAndThePdfForThatPrinterPutEveryObjectAtTheSamePlace)
{
    const ParityCase &parity = GetParam();
    // The feed labelled LandscapeUpRightClockwise becomes Orientation=1, Facing=0, Position=1,
    // ClockWiseRotation=1.
    QByteArray settings = QStringLiteral("[Envelope Printer]\nShowSetupBeforePrint=0\n"
                                         "[Envelope Feed]\nOrientation=%1\nFacing=%2\nPosition=%3\n"
                                         "ClockWiseRotation=%4\n")
                              .arg(parity.feed.Orientation)
                              .arg(parity.feed.Facing)
                              .arg(parity.feed.Position)
                              .arg(parity.feed.ClockWiseRotation ? 1 : 0)
                              .toUtf8();
    if (parity.calibrated)
        settings += "[Calibration EnvelopeWriter|Tray 1|Env10]\nRight=-1.5\nDown=2.5\n";
    WriteSettingsFile(settings);
    Start();
    const QString design = DataPath("design.SW");
    WriteAddressDocument(design, {"{Name}", "{City}"});
    QFile list(DataPath("list.csv"));
    ASSERT_TRUE(list.open(QIODevice::WriteOnly));
    list.write("Name,City\nAnn Lee,London\nJohn Public,Boston\n");
    // Closing flushes the buffered rows to disk before the merge source or the other process reads
    // them.
    list.close();
    ASSERT_TRUE(form_->OpenEnvelopeFile(design));
    Settle();

    QStringList arguments{"--pdf", design, DataPath("page.pdf"), "--printer", "EnvelopeWriter"};
    if (parity.merged) {
        // The merge window prints on a copy of the design that still holds the placeholders.
        QWidget window;
        // The window owns the copy through Qt parenting. The merged pages are declared later and
        // so are destroyed before both.
        auto *copy = new TSEnvelopePanel(&window);
        copy->LoadFromFile(design);
        MergedEnvelopes pages(*copy, LoadMergeSource(DataPath("list.csv")), {0, 1});
        form_->PrintMergedEnvelopes(pages, true);
        arguments << "--merge" << DataPath("list.csv");
    } else {
        Trigger("mnuPrint");
    }
    // The queue's output is read further down, so the job has to be complete first.
    ASSERT_GT(WaitForCompletedJob("EnvelopeWriter"), 0);
    QProcessEnvironment server;
    server.insert("CUPS_SERVER", own_.Socket());
    const ProgramRun run = RunStampwell(arguments, home_.path(), server);
    ASSERT_EQ(run.status, 0) << run.err.toStdString();

    const QString printed = own_.OutputOf("EnvelopeWriter");
    const QList<PdfPage> written = ReadPdfText(DataPath("page.pdf"));
    // Equal page counts let the loop use one page number for both documents.
    ASSERT_EQ(ReadPdfText(printed).size(), written.size());
    ASSERT_EQ(written.size(), parity.merged ? 2 : 1);
    for (int page = 1; page <= written.size(); ++page) {
        SCOPED_TRACE(page);
        const QImage expectedInk = RenderPdfPage(DataPath("page.pdf"), 100, page);
        const ReadBackPage fromQueue = ReadBack(printed, page, expectedInk.size());
        ASSERT_EQ(fromQueue.ink.size(), expectedInk.size());
        const QRect inkPrinted = PrintedInkBounds(fromQueue.ink);
        const QRect inkWritten = PrintedInkBounds(expectedInk);
        // Two blank pages would have matching bounds and pass the checks below.
        ASSERT_FALSE(inkWritten.isEmpty());
        // One pixel of tolerance at 100 dots per inch is 0.01 inch.
        EXPECT_NEAR(inkPrinted.left(), inkWritten.left(), 1);
        EXPECT_NEAR(inkPrinted.top(), inkWritten.top(), 1);
        EXPECT_NEAR(inkPrinted.right(), inkWritten.right(), 1);
        EXPECT_NEAR(inkPrinted.bottom(), inkWritten.bottom(), 1);
        const QList<PdfWord> &words = written.at(page - 1).words;
        ASSERT_EQ(fromQueue.words.size(), words.size());
        for (int index = 0; index < words.size(); ++index) {
            EXPECT_EQ(fromQueue.words.at(index).text, words.at(index).text);
            // poppler measures a turned word by its glyphs' advances rather than its origin.
            EXPECT_NEAR(fromQueue.words.at(index).box.left(), words.at(index).box.left(), 1.0)
                << words.at(index).text.toStdString();
            EXPECT_NEAR(fromQueue.words.at(index).box.top(), words.at(index).box.top(), 0.3)
                << words.at(index).text.toStdString();
        }
    }
    // Parity alone would still hold if both paths repeated the first record, so the second page
    // must start with the second record's name.
    if (parity.merged) {
        EXPECT_EQ(written.at(1).words.first().text, "John");
    }
}

// Four feeds, with and without calibration, with and without merging, make 16 cases.
std::vector<ParityCase> ParityCases()
{
    const std::pair<const char *, FeedMethod> feeds[] = {
        {"Default", FeedMethod()},
        {"PortraitDownCentre", Feed(0, 1, 2, false)},
        {"LandscapeUpRightClockwise", Feed(1, 0, 1, true)},
        {"LandscapeDownLeft", Feed(1, 1, 0, false)},
    };
    std::vector<ParityCase> cases;
    for (const auto &[feedName, feed] : feeds)
        for (const bool calibrated : {false, true})
            for (const bool merged : {false, true}) {
                // GoogleTest needs unique names of letters, digits or underscores. The suffixes
                // give that, from Default up to LandscapeDownLeftCalibratedMerged.
                cases.push_back({std::string(feedName) + (calibrated ? "Calibrated" : "") + (merged ? "Merged" : ""),
                                 feed, calibrated, merged});
            }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(FeedCalibrationMerge, PrintPdfParity, ::testing::ValuesIn(ParityCases()),
                         [](const ::testing::TestParamInfo<ParityCase> &info) { return info.param.name; });

}  // namespace
