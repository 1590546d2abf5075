/*
 * Runs the program as a separate process with --pdf and inspects the PDF it leaves behind. Each
 * test first writes a marker document into the data folder, then starts the program with that
 * folder as its home, so a SW.ini placed there beforehand supplies the saved feed method.
 * Placement is judged by rendering small squares of the page and measuring their ink, and by
 * reading the words back with their boxes; the pdffonts and pdfimages tools report on fonts and
 * pictures. A failing run must end with status 1 and a message, and an output file that was
 * already there must survive it.
 */
#include "PdfRaster.h"
#include "PdfText.h"
#include "PrintTestSupport.h"
#include "StampwellTest.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <cmath>

namespace {

// Fine enough that the tolerance below spans several pixels: 0.1 / 25.4 * 1200 is about 4.7, so
// rounding to whole pixels cannot decide a test.
constexpr int kFineDotsPerInch = 1200;
// A tenth of a millimetre.
constexpr double kToleranceInches = 0.1 / 25.4;

// The height comes first, then the width, both in inches. On its own paper this one gives a
// landscape page of 9.5 * 72 = 684 by 4.125 * 72 = 297 points.
const EnvelopeSize kNumber10{4.125f, 9.5f, 20};
const EnvelopeSize kMonarch{3.875f, 7.5f, 37};
const EnvelopeSize kDL{4.4f, 8.8f, 27};

struct PdfCase {
    const char *name;
    EnvelopeSize envelope;
    QStringList options;
    // When empty, no SW.ini is written and the program falls back on its default feed method.
    QByteArray feedSettings;  // the saved feed method, when the case needs one
    QSizeF pagePoints;
    QPointF offsetInches;     // where the placement rules put the envelope's corner
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// type. Failure messages then show the case's name instead of a dump of its bytes.
void PrintTo(const PdfCase &c, std::ostream *out)
{
    *out << c.name;
}

class PdfCommandTest : public StampwellTest {
protected:
    QString Document() const { return DataPath("envelope.SW"); }
    QString Output() const { return DataPath("envelope.pdf"); }

    ProgramRun Pdf(const QStringList &options)
    {
        return RunStampwell(QStringList{"--pdf", Document(), Output()} + options, home_.path());
    }

    // The ink of a square around a point of the page, at a fine resolution.
    QRect InkAround(QPointF inches, int halfSide = 60) const
    {
        // The square is 120 pixels wide, so it reaches 60 / 1200 = 0.05 inch to each side of the
        // point. The ink bounds are relative to the rendered square; adding its top left corner
        // turns them into pixels of the whole page, which the caller can compare with inches *
        // 1200.
        const QPoint centre(int(std::lround(inches.x() * kFineDotsPerInch)), int(std::lround(inches.y() * kFineDotsPerInch)));
        const QRect region(centre - QPoint(halfSide, halfSide), QSize(2 * halfSide, 2 * halfSide));
        return PrintedInkBounds(RenderPdfRegion(Output(), kFineDotsPerInch, region)).translated(region.topLeft());
    }
};

class PdfPlacement : public PdfCommandTest, public ::testing::WithParamInterface<PdfCase> {};

// The rectangle's corners and the word lie where the placement rules put the envelope, to
// within a tenth of a millimetre, on a page of the paper and orientation asked for.
TEST_P(PdfPlacement, PutsThePageSizeTextAndShapesWhereThePlacementSays)
{
    const PdfCase &c = GetParam();
    WriteMarkerDocument(Document(), c.envelope);
    if (!c.feedSettings.isEmpty()) {
        // The file object lives only in this block: its destructor flushes and closes the file
        // before the program is started and reads it.
        QFile settings(DataPath("SW.ini"));
        ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
        settings.write(c.feedSettings);
    }
    const ProgramRun run = Pdf(c.options);
    ASSERT_EQ(run.status, 0) << run.err.toStdString();

    const QList<PdfPage> pages = ReadPdfText(Output());
    ASSERT_EQ(pages.size(), 1);
    EXPECT_EQ(pages.first().size, c.pagePoints);

    const QRectF expected = kMarkerRectangleInches.translated(c.offsetInches);
    // Each square shows one corner of the rectangle, and its other sides are cut off by the
    // square. So only the left and top of the first and the right and bottom of the second are
    // edges of the rectangle.
    const QRect topLeft = InkAround(expected.topLeft());
    const QRect bottomRight = InkAround(expected.bottomRight());
    const double tolerance = kToleranceInches * kFineDotsPerInch;
    EXPECT_NEAR(topLeft.left(), expected.left() * kFineDotsPerInch, tolerance);
    EXPECT_NEAR(topLeft.top(), expected.top() * kFineDotsPerInch, tolerance);
    // QRect::right() and bottom() name the last pixel inside, one less than left + width or top +
    // height; adding 1 gives the outer edge.
    EXPECT_NEAR(bottomRight.right() + 1, expected.right() * kFineDotsPerInch, tolerance);
    EXPECT_NEAR(bottomRight.bottom() + 1, expected.bottom() * kFineDotsPerInch, tolerance);

    ASSERT_EQ(pages.first().words.size(), 1);
    const PdfWord &word = pages.first().words.first();
    EXPECT_EQ(word.text, kMarkerWord);
    // Word boxes are in points, so inches are multiplied by 72. The box need only lie inside the
    // marker's area, since its exact size depends on the glyphs.
    QRectF wordArea(kMarkerWordInches.translated(c.offsetInches).topLeft() * 72,
                          kMarkerWordInches.size() * 72);
    // Glyph boxes may start a hair before the pen position.
    wordArea.adjust(-0.25, -0.25, 0.25, 0.25);
    EXPECT_TRUE(wordArea.contains(word.box)) << word.box.x() << ", " << word.box.y();
}

// A4 in landscape, in inches, derived from the whole points of the expected page. 842 / 72 is
// about 11.69 and 595 / 72 about 8.26, which puts the corner of the A4 case near (2.19, 4.14).
constexpr double kA4Width = 842 / 72.0;
constexpr double kA4Height = 595 / 72.0;

INSTANTIATE_TEST_SUITE_P(
    FeedMethodsAndPapers, PdfPlacement,
    ::testing::Values(
        PdfCase{"OwnPaperWithTheDefaultFeed", kNumber10, {}, {}, QSizeF(684, 297), QPointF(0, 0)},
        PdfCase{"OwnPaperInPortraitIsNarrower", kNumber10, {"--orientation", "portrait", "--position", "right"}, {},
                QSizeF(297, 684), QPointF(0, 0)},
        PdfCase{"LetterLandscapeUpCenter", kNumber10,
                {"--paper", "Letter", "--orientation", "landscape", "--facing", "up", "--position", "center"}, {},
                QSizeF(792, 612), QPointF(1.5, 2.1875)},
        PdfCase{"LetterLandscapeUpCenterClockwise", kNumber10,
                {"--paper", "letter", "--orientation", "landscape", "--facing", "up", "--position", "center",
                 "--clockwise"},
                {}, QSizeF(792, 612), QPointF(0, 2.1875)},
        PdfCase{"LetterByCodePortraitIsNarrower", kNumber10,
                {"--paper", "1", "--orientation", "portrait", "--facing", "up", "--position", "right"}, {},
                QSizeF(612, 792), QPointF(0, 0)},
        PdfCase{"MonarchOnLetterPortraitUpRight", kMonarch,
                {"--paper", "LETTER", "--orientation", "portrait", "--facing", "up", "--position", "right"}, {},
                QSizeF(612, 792), QPointF(1, 0)},
        PdfCase{"MonarchOnLetterPortraitDownLeftIsRight", kMonarch,
                {"--paper", "Letter", "--orientation", "portrait", "--facing", "down", "--position", "left"}, {},
                QSizeF(612, 792), QPointF(1, 0)},
        PdfCase{"A4ByCodeLandscapeDownLeft", kNumber10,
                {"--paper", "9", "--orientation", "landscape", "--facing", "down", "--position", "left"}, {},
                QSizeF(842, 595), QPointF(kA4Width - 9.5, kA4Height - 4.125)},
        PdfCase{"C5ByNameLandscapeUpRight", kNumber10,
                {"--paper", "C5", "--orientation", "landscape", "--facing", "up", "--position", "right"}, {},
                QSizeF(649, 459), QPointF(0, 459 / 72.0 - 4.125)},
        PdfCase{"DLPaperSmallerThanTheDLEnvelope", kDL, {"--paper", "dl"}, {}, QSizeF(624, 312), QPointF(0, 0)},
        PdfCase{"TheSavedFeedMethod", kNumber10, {"--paper", "Letter"},
                "[Envelope Feed]\nOrientation=1\nFacing=0\nPosition=1\nClockWiseRotation=0\n", QSizeF(792, 612),
                QPointF(1.5, 4.375)},
        PdfCase{"AnOptionReplacesOnlyItsOwnField", kNumber10, {"--paper", "Letter", "--position", "left"},
                "[Envelope Feed]\nOrientation=1\nFacing=0\nPosition=1\nClockWiseRotation=0\n", QSizeF(792, 612),
                QPointF(1.5, 0)},
        PdfCase{"TheSavedPortraitTurnsThePage", kMonarch, {"--paper", "Letter"},
                "[Envelope Feed]\nOrientation=0\nFacing=0\nPosition=2\n", QSizeF(612, 792), QPointF(0.5, 0)}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(PdfCommandTest, FontsAreEmbeddedTheTextIsSelectableAndShapesStayVectors)
{
    WriteMarkerDocument(Document(), kNumber10);
    ASSERT_EQ(Pdf({}).status, 0);
    QProcess fonts;
    // If the tool is not installed, waitForFinished() returns false and the test fails instead of
    // passing unchecked.
    fonts.start("pdffonts", {Output()});
    ASSERT_TRUE(fonts.waitForFinished());
    // The first two lines are the column titles and a rule of dashes. The list must not be empty,
    // or the loop below would check nothing.
    const QStringList lines = QString::fromUtf8(fonts.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts).mid(2);
    ASSERT_FALSE(lines.isEmpty());
    // A line ends with the columns for embedded, subset and Unicode map, then the object number
    // and generation. Only the first of the three must be yes: "yes yes no 12 0" passes, "no yes
    // yes 12 0" does not.
    for (const QString &line : lines)
        EXPECT_TRUE(line.contains(QRegularExpression("\\s+yes\\s+(yes|no)\\s+(yes|no)\\s+\\d+\\s+\\d+$"))) << line.toStdString();

    QProcess images;
    images.start("pdfimages", {"-list", Output()});
    ASSERT_TRUE(images.waitForFinished());
    EXPECT_EQ(QString::fromUtf8(images.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts).size(), 2)
        << "only the heading lines: no picture stands in for the drawing";
}

// Besides the two placeholders named below, %BAD stands for a file that is no document. They are
// replaced inside an argument too, so %DOC.missing becomes a path next to the document at which no
// file exists.
struct PdfFailure {
    const char *name;
    QStringList arguments;  // %DOC, %OUT stand for the test's files
};

void PrintTo(const PdfFailure &c, std::ostream *out)
{
    *out << c.name;
}

class PdfFailures : public PdfCommandTest, public ::testing::WithParamInterface<PdfFailure> {};

// A failure says why, ends with status 1 and leaves whatever the output path held alone.
TEST_P(PdfFailures, SayWhyAndLeaveNoPartialOutput)
{
    WriteMarkerDocument(Document(), kNumber10);
    QFile garbage(DataPath("garbage.SW"));
    ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
    garbage.write("TPF0 this is not a design");
    garbage.close();
    // Closed before the run so that its bytes are on disk, and opened again by name afterwards, so
    // a file put in its place would be noticed as well.
    QFile previous(Output());
    ASSERT_TRUE(previous.open(QIODevice::WriteOnly));
    previous.write("an earlier file");
    previous.close();

    QStringList arguments;
    // Taken by value because replace() changes the string in place and the parameter is const.
    for (QString argument : GetParam().arguments)
        arguments << argument.replace("%DOC", Document()).replace("%BAD", DataPath("garbage.SW")).replace("%OUT", Output());
    const ProgramRun run = RunStampwell(arguments, home_.path());
    EXPECT_EQ(run.status, 1);
    EXPECT_FALSE(run.err.trimmed().isEmpty());
    ASSERT_TRUE(previous.open(QIODevice::ReadOnly));
    EXPECT_EQ(previous.readAll(), "an earlier file");
    // The pattern also matches names with something after .pdf, such as envelope.pdf.tmp.
    EXPECT_EQ(QDir(home_.path()).entryList({"*.pdf*"}, QDir::Files), QStringList{"envelope.pdf"})
        << "no temporary file is left beside it";
}

INSTANTIATE_TEST_SUITE_P(
    Pdf, PdfFailures,
    ::testing::Values(PdfFailure{"MissingDocument", {"--pdf", "%DOC.missing", "%OUT"}},
                      PdfFailure{"UnreadableDocument", {"--pdf", "%BAD", "%OUT"}},
                      PdfFailure{"UnknownPaperName", {"--pdf", "%DOC", "%OUT", "--paper", "Tabloid-ish"}},
                      PdfFailure{"UnknownPaperCode", {"--pdf", "%DOC", "%OUT", "--paper", "9999"}},
                      PdfFailure{"UnknownOrientation", {"--pdf", "%DOC", "%OUT", "--orientation", "sideways"}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(PdfCommandTest, AnUnwritableOutputFailsWithoutCreatingAnything)
{
    WriteMarkerDocument(Document(), kNumber10);
    // The folder does not exist, so the output cannot be opened for writing; the message has to
    // name the full path.
    const QString output = DataPath("no-such-folder/envelope.pdf");
    const ProgramRun run = RunStampwell({"--pdf", Document(), output}, home_.path());
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.err.contains(output.toUtf8())) << run.err.toStdString();
    EXPECT_FALSE(QFile::exists(output));
}

}  // namespace
