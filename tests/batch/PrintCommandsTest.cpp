/*
 * Runs the program's --print and --printers commands against CUPS servers and checks exit status,
 * output, the jobs made and the pages that come out. SetUp saves a number 10 envelope holding one
 * marker word; Run passes a server's socket to the program, and Printers and Paper pick the JSON
 * answer apart. Print tests start a server of their own, run the command, wait for the job to
 * complete, then read the queue's output as PDF text. The wait has to come before the read, and
 * this process needs UseCupsServer to ask about jobs, since Run sets the server for the child
 * program.
 */
#include "CupsServers.h"
#include "FileBytes.h"
#include "PdfText.h"
#include "PrintJobTest.h"
#include "PrintTestSupport.h"
#include "StampwellTest.h"

#include "envelope/EnvelopeSizes.h"
#include "envelope/PrinterSupport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalServer>
#include <QProcess>
#include <QTest>
#include <cups/cups.h>
#include <optional>

namespace {

// Sides in inches, the short one first, then the paper code. The same 20 is the "code" of Env10 in
// the --printers answer and the key "20" in its "envelopes" map.
const EnvelopeSize kNumber10{4.125f, 9.5f, 20};

class PrintCommandsTest : public StampwellTest {
protected:
    // The base SetUp runs first, because DataPath and home_ are needed for the document written at
    // the end. The tests count on envelope.SW being there.
    void SetUp() override
    {
        StampwellTest::SetUp();
        // This can leave the test skipped. A skip returns from this function alone, so a SetUp
        // that calls this one has to check IsSkipped() before it goes on.
        REQUIRE_CUPS_SERVERS();
        WriteMarkerDocument(DataPath("envelope.SW"), kNumber10);
    }

    // Just the child program is pointed at the socket. The environment of the test process stays
    // as it is, so job queries made here need a UseCupsServer as well.
    ProgramRun Run(const QStringList &arguments, const QString &socket)
    {
        QProcessEnvironment server;
        server.insert("CUPS_SERVER", socket);
        return RunStampwell(arguments, home_.path(), server);
    }

    // Text that does not parse as a JSON array also comes back as an empty array, so tests that
    // index the result assert its size first. A non-zero exit status is recorded as a failure here
    // but does not stop the calling test.
    QJsonArray Printers(const QString &socket)
    {
        const ProgramRun run = Run({"--printers"}, socket);
        EXPECT_EQ(run.status, 0) << run.err.toStdString();
        return QJsonDocument::fromJson(run.out).array();
    }

    // Gives the first paper of that name, or an empty object when the printer has none. Tests that
    // look at several fields check for the empty object first, so that a missing paper is reported
    // by name.
    static QJsonObject Paper(const QJsonObject &printer, const QString &name)
    {
        for (const QJsonValue &paper : printer["papers"].toArray())
            if (paper["name"] == name)
                return paper.toObject();
        return {};
    }
};

// Standard output must hold the job's id and nothing else but white space, and that id must be the
// one the server reports for the completed job.
TEST_F(PrintCommandsTest, PrintSendsOneJobAsThePrintCommandDoesAndWritesItsId)
{
    OwnCupsServer own;
    ASSERT_TRUE(own.Started());
    const ProgramRun run = Run({"--print", DataPath("envelope.SW")}, own.Socket());
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    // toInt gives 0 for empty or non-numeric text, so the check for a positive number also catches
    // a message printed in place of an id.
    const int job = run.out.trimmed().toInt();
    ASSERT_GT(job, 0) << run.out.toStdString();

    // The helpers below ask the server from this process, so they need the same socket that the
    // program was given.
    const UseCupsServer server(own.Socket());
    EXPECT_EQ(WaitForCompletedJob("EnvelopeWriter"), job);
    EXPECT_EQ(JobOption(job, "job-name"), "Quillmark");
    EXPECT_EQ(JobOption(job, "media"), "Env10");
    EXPECT_EQ(JobOption(job, "copies"), "") << "one copy; the job never sets a count";

    // The same page as --pdf writes, on the envelope's own paper.
    ASSERT_EQ(RunStampwell({"--pdf", DataPath("envelope.SW"), DataPath("envelope.pdf")}, home_.path()).status, 0);
    // The queue's output can be read because WaitForCompletedJob has already seen the job finish.
    const QList<PdfPage> printed = ReadPdfText(own.OutputOf("EnvelopeWriter"));
    const QList<PdfPage> written = ReadPdfText(DataPath("envelope.pdf"));
    // The sizes are asserted before first() is called, as first() on an empty list is not allowed.
    ASSERT_EQ(printed.size(), 1);
    ASSERT_EQ(written.size(), 1);
    EXPECT_EQ(printed.first().size, written.first().size);
    ASSERT_EQ(printed.first().words.size(), 1);
    EXPECT_EQ(printed.first().words.first().text, kMarkerWord);
}

// The feed options replace fields of the saved feed method for one print, as they do for
// --pdf, and a wrong one ends before any job is made.
TEST_F(PrintCommandsTest, PrintTakesTheFeedOptionsOfThePdfCommand)
{
    OwnCupsServer own;
    ASSERT_TRUE(own.Started());
    // One list serves both commands, so a difference between the printed and the written page
    // can't come from different options.
    const QStringList feed{"--orientation", "portrait", "--position", "left", "--facing", "down"};
    const ProgramRun run = Run(QStringList{"--print", DataPath("envelope.SW")} + feed, own.Socket());
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const UseCupsServer server(own.Socket());
    ASSERT_GT(WaitForCompletedJob("EnvelopeWriter"), 0);

    ASSERT_EQ(RunStampwell(QStringList{"--pdf", DataPath("envelope.SW"), DataPath("envelope.pdf")} + feed, home_.path())
                  .status,
              0);
    const QList<PdfPage> printed = ReadPdfText(own.OutputOf("EnvelopeWriter"));
    const QList<PdfPage> written = ReadPdfText(DataPath("envelope.pdf"));
    ASSERT_EQ(printed.size(), 1);
    ASSERT_EQ(written.size(), 1);
    EXPECT_EQ(printed.first().size, written.first().size);
    ASSERT_EQ(printed.first().words.size(), 1);
    ASSERT_EQ(written.first().words.size(), 1);
    const QRectF printedBox = printed.first().words.first().box;
    const QRectF writtenBox = written.first().words.first().box;
    // The word may differ by one point, 1/72 inch, between the queue's output and the file from
    // --pdf.
    EXPECT_NEAR(printedBox.left(), writtenBox.left(), 1);
    EXPECT_NEAR(printedBox.top(), writtenBox.top(), 1);

    const ProgramRun wrong = Run({"--print", DataPath("envelope.SW"), "--facing", "sideways"}, own.Socket());
    EXPECT_EQ(wrong.status, 1);
    EXPECT_TRUE(wrong.err.contains("--facing takes one of: up, down")) << wrong.err.toStdString();
    // The one job is the completed print above. A second would mean that the wrong option was
    // noticed only after a job had been made.
    EXPECT_EQ(JobsOnServer(), 1);
}

// The queue turns the landscape page a quarter counter-clockwise onto the upright envelope,
// so a shift right shows as the word's bottom moving up and a shift down as its left moving
// right.
TEST_F(PrintCommandsTest, PrintMovesThePageByTheCalibrationOfThePrinterTrayAndSize)
{
    // Each call replaces SW.ini and starts a fresh server, so the output read belongs to the one
    // job printed under these settings. The checks inside are EXPECT, as ASSERT returns without a
    // value and can't be used in a lambda that returns a rectangle. A page or word count other
    // than one gives an empty rectangle, which the caller rejects.
    const auto printedWord = [this](const QByteArray &settings) -> QRectF {
        WriteFileBytes(DataPath("SW.ini"), settings);
        OwnCupsServer own;
        EXPECT_TRUE(own.Started());
        const ProgramRun run = Run({"--print", DataPath("envelope.SW")}, own.Socket());
        EXPECT_EQ(run.status, 0) << run.err.toStdString();
        const UseCupsServer server(own.Socket());
        EXPECT_GT(WaitForCompletedJob("EnvelopeWriter"), 0);
        const QList<PdfPage> printed = ReadPdfText(own.OutputOf("EnvelopeWriter"));
        return printed.size() == 1 && printed.first().words.size() == 1 ? printed.first().words.first().box : QRectF();
    };
    // The section name joins printer, tray and size. This one names a tray the job does not use,
    // so its 5 mm must have no effect. If it were applied, the differences below would come out as
    // +1.5 and -6.2 mm instead of -3.5 and -1.2.
    const QRectF plain = printedWord("[Calibration EnvelopeWriter|Envelope Feeder|Env10]\nRight=5\nDown=5\n");
    const QRectF shifted = printedWord("[Calibration EnvelopeWriter|Tray 1|Env10]\nRight=3.5\nDown=-1.2\n");
    ASSERT_FALSE(plain.isEmpty());
    ASSERT_FALSE(shifted.isEmpty());
    // Points in a millimetre, about 2.835. The 3.5 mm shift is thus about 9.92 points, and the
    // tolerance of 0.1 mm about 0.28 points.
    const double point = 72 / 25.4;
    EXPECT_NEAR(shifted.bottom() - plain.bottom(), -3.5 * point, 0.1 * point);
    EXPECT_NEAR(shifted.left() - plain.left(), -1.2 * point, 0.1 * point);
}

// A custom envelope goes to a printer that takes custom page sizes as a page of its own
// sides; a printer without custom sizes refuses it by name.
TEST_F(PrintCommandsTest, ACustomEnvelopePrintsOnACustomPageSize)
{
    OwnCupsServer own;
    ASSERT_TRUE(own.Started());
    // The long side is given first here, yet both the media name and the refusal below put the
    // short side first: 8.21875 x 11.625.
    const EnvelopeSize custom = CustomEnvelope(11.625, 8.21875);
    WriteMarkerDocument(DataPath("custom.SW"), custom);
    ProgramRun run = Run({"--print", DataPath("custom.SW")}, own.Socket());
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const int job = run.out.trimmed().toInt();
    const UseCupsServer server(own.Socket());
    ASSERT_EQ(WaitForCompletedJob("EnvelopeWriter"), job);
    EXPECT_EQ(JobOption(job, "media"), "Custom.8.21875x11.625in");

    // The queue's filter lays the page on the media again, to its own whole points.
    const QList<PdfPage> printed = ReadPdfText(own.OutputOf("EnvelopeWriter"));
    ASSERT_EQ(printed.size(), 1);
    // The page comes out landscape, 837 x 591.75 points. The height is no whole number of points,
    // hence the tolerance of one point.
    EXPECT_NEAR(printed.first().size.width(), 11.625 * 72, 1.0);
    EXPECT_NEAR(printed.first().size.height(), 8.21875 * 72, 1.0);
    ASSERT_EQ(printed.first().words.size(), 1);
    EXPECT_EQ(printed.first().words.first().text, kMarkerWord);

    run = Run({"--print", DataPath("custom.SW"), "--printer", "PlainOffice"}, own.Socket());
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.err.contains(UnsupportedSizeQuestion("Custom 8.21875 × 11.625 in", "PlainOffice").toUtf8()))
        << run.err.toStdString();
}

// Four runs share one server and one saved setting: the saved printer refuses the size, --force
// overrides the refusal, --printer overrides the saved printer, and an unknown name fails.
TEST_F(PrintCommandsTest, PrintUsesTheSavedPrinterOrTheOneNamed)
{
    OwnCupsServer own;
    ASSERT_TRUE(own.Started());
    WriteFileBytes(DataPath("SW.ini"), "[Envelope Printer]\nPrinter=PlainOffice\n");

    ProgramRun run = Run({"--print", DataPath("envelope.SW")}, own.Socket());
    EXPECT_EQ(run.status, 1);
    // The command has nobody to ask, so the text of the paper-size question goes to standard error
    // and the run ends with status 1.
    EXPECT_TRUE(run.err.contains(UnsupportedSizeQuestion(EnvelopeSizeName(20), "PlainOffice").toUtf8()))
        << run.err.toStdString();

    run = Run({"--print", DataPath("envelope.SW"), "--force"}, own.Socket());
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const UseCupsServer server(own.Socket());
    EXPECT_EQ(WaitForCompletedJob("PlainOffice"), run.out.trimmed().toInt());

    // A part of the name in another case is enough: "envelope" finds EnvelopeWriter, although
    // PlainOffice is still the saved printer.
    run = Run({"--print", DataPath("envelope.SW"), "--printer", "envelope"}, own.Socket());
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(WaitForCompletedJob("EnvelopeWriter"), run.out.trimmed().toInt());

    run = Run({"--print", DataPath("envelope.SW"), "--printer", "Nowhere"}, own.Socket());
    EXPECT_EQ(run.status, 1);
    // The message has to repeat the name that was asked for.
    EXPECT_TRUE(run.err.contains("Nowhere"));
}

// A server without printers and one without a default printer must give the same two lines.
// Standard output stays empty, since a script would read a job id from it.
TEST_F(PrintCommandsTest, PrintWithoutAPrinterSaysSoAndFails)
{
    for (CupsServer server : {CupsServer::Empty, CupsServer::NoDefault}) {
        const ProgramRun run = Run({"--print", DataPath("envelope.SW")}, CupsServerSocket(server));
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err, "No printers and/or no default printer found.\nPrint related action cannot continue.\n");
        EXPECT_TRUE(run.out.isEmpty());
    }
}

TEST_F(PrintCommandsTest, PrintOfAMissingDocumentFailsWithoutAJob)
{
    // This server has a default printer that takes the envelope size, so the missing document is
    // what makes the run fail.
    const ProgramRun run = Run({"--print", DataPath("missing.SW")}, CupsServerSocket(CupsServer::Printers));
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.err.contains("does not exist"));
}

// The printers, papers and sizes expected here are those of the test server's queues. Lengths in
// the JSON are inches, and margins run left, top, right, bottom.
TEST_F(PrintCommandsTest, PrintersListsEveryPrinterDefaultFirstWithPapersSlotsAndEnvelopeSupport)
{
    const QJsonArray printers = Printers(CupsServerSocket(CupsServer::Printers));
    ASSERT_EQ(printers.size(), 2);
    const QJsonObject envelopeWriter = printers[0].toObject();
    EXPECT_EQ(envelopeWriter["name"], "EnvelopeWriter");
    EXPECT_EQ(envelopeWriter["default"], true);
    EXPECT_EQ(printers[1]["name"], "PlainOffice");
    EXPECT_EQ(printers[1]["default"], false);

    const QJsonObject number10 = Paper(envelopeWriter, "Env10");
    EXPECT_EQ(number10["code"], 20);
    EXPECT_EQ(number10["width"], 4.125);
    EXPECT_EQ(number10["height"], 9.5);
    EXPECT_EQ(number10["margins"], (QJsonArray{0.25, 0.25, 0.25, 0.25}));
    EXPECT_EQ(Paper(envelopeWriter, "Letter")["code"], 1);
    // The driver's own sheet: its A4 is 595 x 842 points.
    EXPECT_EQ(Paper(envelopeWriter, "A4")["width"].toDouble(), 595 / 72.0);
    // contains compares whole objects, so a slot must have exactly these two keys. The value is
    // the driver's keyword and the name is the text shown for it.
    EXPECT_TRUE(envelopeWriter["slots"].toArray().contains(QJsonObject{{"name", "Envelope Feeder"}, {"value", "EnvelopeFeeder"}}));
    // The custom page sizes its driver takes, in inches; none for a driver without them.
    EXPECT_EQ(envelopeWriter["customSizes"],
              (QJsonObject{{"smallest", QJsonArray{2, 2}}, {"largest", QJsonArray{8.5, 14}}}));
    // isNull is false for a key that is absent, so "customSizes" has to be written out as a JSON
    // null.
    EXPECT_TRUE(printers[1]["customSizes"].isNull());

    // One answer per catalogue size, the same the size dialogs and the paper-size question give.
    for (const QJsonValue &printer : printers) {
        const QJsonObject envelopes = printer["envelopes"].toObject();
        // Together with the loop below, this proves that the map has one entry for each catalogue
        // code and no others. A missing entry would compare unequal to false as well as to true.
        EXPECT_EQ(envelopes.size(), kEnvelopeSizeCount);
        for (int index = 0; index < kEnvelopeSizeCount; ++index) {
            const int code = EnvelopeSizeCode(index, 0);
            // A size counts as supported exactly when one of the printer's papers carries its
            // code. A paper with a null code matches none.
            bool listed = false;
            for (const QJsonValue &paper : printer["papers"].toArray())
                listed = listed || paper["code"] == code;
            EXPECT_EQ(envelopes[QString::number(code)], listed) << code;
        }
    }
    EXPECT_EQ(envelopeWriter["envelopes"]["20"], true);
    EXPECT_EQ(printers[1]["envelopes"]["20"], false);
}

// Each paper is the sheet its driver describes, whatever a paper of that name is elsewhere:
// the Folio of Lexmark's and Samsung's drivers is 8.5 x 13 inches, Epson's B6 362 x 512
// points, and an envelope under a keyword of the driver's own is known by its sheet.
TEST_F(PrintCommandsTest, PrintersGivesEachPaperTheSheetAndMarginsOfItsDriver)
{
    const QJsonArray printers = Printers(CupsServerSocket(CupsServer::Papers));
    ASSERT_EQ(printers.size(), 2);
    const QJsonObject laser = printers[0].toObject();
    const QJsonObject inkjet = printers[1].toObject();
    ASSERT_EQ(laser["name"], "FolioLaser");
    ASSERT_EQ(inkjet["name"], "PhotoInkjet");

    // The driver descriptions measure in points and the JSON in inches, so the checks divide by
    // 72: the Folio's left margin of 12.24 points is 0.17 inch.
    struct Sheet {
        QJsonObject printer;
        const char *paper;
        double width, height;            // points
        double left, top, right, bottom; // points
    };
    const Sheet sheets[] = {
        {laser, "Folio", 612, 936, 12.24, 12, 12.24, 12},
        {laser, "A4", 595, 842, 12, 12, 12, 12},
        {inkjet, "B6", 362, 512, 8.5, 8.5, 8.5, 14},
        {inkjet, "A4", 595.28, 841.89, 8.5, 8.5, 8.5, 8.5},
        {inkjet, "EnvC5Epson", 459.21, 649.13, 8.5, 8.5, 8.5, 8.5},
    };
    for (const Sheet &sheet : sheets) {
        const QJsonObject paper = Paper(sheet.printer, sheet.paper);
        ASSERT_FALSE(paper.isEmpty()) << sheet.paper;
        // The tolerance leaves no room for rounding to whole points: 595.28 and 595 points already
        // differ by about 0.004 inch.
        EXPECT_NEAR(paper["width"].toDouble(), sheet.width / 72, 1e-9) << sheet.paper;
        EXPECT_NEAR(paper["height"].toDouble(), sheet.height / 72, 1e-9) << sheet.paper;
        const QJsonArray margins = paper["margins"].toArray();
        ASSERT_EQ(margins.size(), 4);
        EXPECT_NEAR(margins[0].toDouble(), sheet.left / 72, 1e-9) << sheet.paper;
        EXPECT_NEAR(margins[1].toDouble(), sheet.top / 72, 1e-9) << sheet.paper;
        EXPECT_NEAR(margins[2].toDouble(), sheet.right / 72, 1e-9) << sheet.paper;
        EXPECT_NEAR(margins[3].toDouble(), sheet.bottom / 72, 1e-9) << sheet.paper;
    }
    // No Windows paper is 362 x 512 points; the driver's own C5 and DL keywords name those
    // envelopes' sheets.
    EXPECT_TRUE(Paper(inkjet, "B6")["code"].isNull());
    EXPECT_EQ(Paper(inkjet, "EnvC5Epson")["code"], 28);
    EXPECT_EQ(Paper(inkjet, "EnvDLEpson")["code"], 27);
    EXPECT_EQ(Paper(inkjet, "EnvISOB6")["code"], 35);
    EXPECT_EQ(inkjet["envelopes"]["28"], true);
    EXPECT_EQ(inkjet["envelopes"]["27"], true);
    EXPECT_EQ(inkjet["envelopes"]["20"], false);
    EXPECT_EQ(laser["envelopes"]["27"], true);
}

// The job goes out on the driver's own sheet and the envelope is placed on it: a Monarch
// envelope fed right on the laser's 8.5-inch Folio starts an inch in, not 0.77 inch as on a
// 210 x 330 mm sheet.
TEST_F(PrintCommandsTest, PrintPlacesTheEnvelopeOnTheSheetOfTheDriver)
{
    OwnCupsServer own(CupsServer::Papers);
    ASSERT_TRUE(own.Started());
    WriteMarkerDocument(DataPath("monarch.SW"), EnvelopeSize{3.875f, 7.5f, 37});
    WriteFileBytes(DataPath("SW.ini"), "[Envelope Printer]\nPrinter=FolioLaser\nPaper=Folio\n");
    // --force prints even where the printer does not list the envelope's size. The three feed
    // options fix the placement, so the expected offset does not depend on a saved feed method.
    const ProgramRun run = Run({"--print", DataPath("monarch.SW"), "--force", "--orientation", "portrait",
                                "--facing", "up", "--position", "right"},
                               own.Socket());
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const int job = run.out.trimmed().toInt();
    const UseCupsServer server(own.Socket());
    ASSERT_EQ(WaitForCompletedJob("FolioLaser"), job);
    EXPECT_EQ(JobOption(job, "media"), "Folio");

    const QList<PdfPage> printed = ReadPdfText(own.OutputOf("FolioLaser"));
    ASSERT_EQ(printed.size(), 1);
    // The page is the whole Folio sheet, 8.5 x 13 inches at 72 points each, and not the size of
    // the envelope.
    EXPECT_EQ(printed.first().size, QSizeF(612, 936));
    ASSERT_EQ(printed.first().words.size(), 1);
    // The envelope lies with its 7.5-inch side across the sheet and against the right edge, which
    // leaves 1 inch, or 72 points, at its left. It starts at the top of the sheet, hence the 0.
    const QPointF offsetInches(8.5 - 7.5, 0);
    // The marker's area is known in inches from the envelope's corner. It is moved first and
    // scaled to points afterwards, corner and size separately, as QRectF has no multiplication.
    QRectF wordArea(kMarkerWordInches.translated(offsetInches).topLeft() * 72, kMarkerWordInches.size() * 72);
    // Half a point on each side allows for rounding in the output.
    wordArea.adjust(-0.5, -0.5, 0.5, 0.5);
    const QRectF word = printed.first().words.first().box;
    EXPECT_TRUE(wordArea.contains(word)) << word.x() << ", " << word.y();
}

// A queue whose driver description cannot be fetched: each paper is the sheet its server's
// media database gives, in hundredths of a millimetre, not Qt's paper of that name, and the
// job asks for it by its PWG name and is placed on that sheet.
class MediaDatabaseQueueTest : public PrintCommandsTest {
protected:
    void SetUp() override
    {
        PrintCommandsTest::SetUp();
        // The skip in the base SetUp returned only from there. Without this check, a skipped test
        // would still go on to the server checks below.
        if (IsSkipped())
            return;
        ASSERT_TRUE(own_.Started());
        // The server has to be running before the description is withheld. Only this queue loses
        // it, and the tests name FolioLaser for that reason.
        ASSERT_TRUE(own_.WithholdDriverDescription("FolioLaser"));
    }

    // Each test gets a new fixture and so a server of its own, which lives until the test ends.
    OwnCupsServer own_{CupsServer::Papers};
};

TEST_F(MediaDatabaseQueueTest, PrintersGivesTheSheetsAndMarginsOfTheMediaDatabase)
{
    const QJsonArray printers = Printers(own_.Socket());
    ASSERT_EQ(printers.size(), 2);
    const QJsonObject laser = printers[0].toObject();
    ASSERT_EQ(laser["name"], "FolioLaser");

    // There are 2540 hundredths of a millimetre to an inch, so a width of 21590 becomes 8.5
    // inches.
    struct Sheet {
        const char *paper;
        int width, height;               // hundredths of a millimetre
        int left, top, right, bottom;
        int code;
    };
    // The sheet's figures count, not those in its name: iso_a4_210x297mm is 20990 wide here, where
    // 210 mm would be 21000. It still gets the A4 code, 9.
    const Sheet sheets[] = {
        {"na_foolscap_8.5x13in", 21590, 33020, 432, 423, 432, 423, 41},
        {"iso_a4_210x297mm", 20990, 29704, 423, 423, 423, 423, 9},
        {"iso_dl_110x220mm", 11007, 22013, 423, 423, 423, 423, 27},
        {"na_letter_8.5x11in", 21590, 27940, 423, 423, 423, 423, 1},
    };
    for (const Sheet &sheet : sheets) {
        const QJsonObject paper = Paper(laser, sheet.paper);
        ASSERT_FALSE(paper.isEmpty()) << sheet.paper;
        EXPECT_NEAR(paper["width"].toDouble(), sheet.width / 2540.0, 1e-9) << sheet.paper;
        EXPECT_NEAR(paper["height"].toDouble(), sheet.height / 2540.0, 1e-9) << sheet.paper;
        const QJsonArray margins = paper["margins"].toArray();
        ASSERT_EQ(margins.size(), 4);
        EXPECT_NEAR(margins[0].toDouble(), sheet.left / 2540.0, 1e-9) << sheet.paper;
        EXPECT_NEAR(margins[1].toDouble(), sheet.top / 2540.0, 1e-9) << sheet.paper;
        EXPECT_NEAR(margins[2].toDouble(), sheet.right / 2540.0, 1e-9) << sheet.paper;
        EXPECT_NEAR(margins[3].toDouble(), sheet.bottom / 2540.0, 1e-9) << sheet.paper;
        EXPECT_EQ(paper["code"], sheet.code) << sheet.paper;
    }
    // The queue offers one paper beyond the four in the table, five in all.
    EXPECT_EQ(laser["papers"].toArray().size(), std::size(sheets) + 1);
    EXPECT_TRUE(laser["slots"].toArray().isEmpty());
    EXPECT_TRUE(laser["customSizes"].isNull());
    EXPECT_EQ(laser["envelopes"]["27"], true);
    EXPECT_EQ(laser["envelopes"]["20"], false);
    // The queue beside it keeps its driver's papers.
    EXPECT_FALSE(Paper(printers[1].toObject(), "EnvC5Epson").isEmpty());
}

// The saved paper name must be turned into the PWG name for the job, while the placement is worked
// out from that sheet's measurements.
TEST_F(MediaDatabaseQueueTest, PrintPlacesTheEnvelopeOnTheSheetOfTheMediaDatabase)
{
    WriteMarkerDocument(DataPath("monarch.SW"), EnvelopeSize{3.875f, 7.5f, 37});
    // The paper as the printer setup keeps it, by the name it shows. Legal, as the server's
    // filters, working without the driver description, keep its sheet as it is.
    WriteFileBytes(DataPath("SW.ini"), "[Envelope Printer]\nPrinter=FolioLaser\nPaper=Legal\n");
    const ProgramRun run = Run({"--print", DataPath("monarch.SW"), "--force", "--orientation", "portrait",
                                "--facing", "up", "--position", "right"},
                               own_.Socket());
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const int job = run.out.trimmed().toInt();
    const UseCupsServer server(own_.Socket());
    ASSERT_EQ(WaitForCompletedJob("FolioLaser"), job);
    EXPECT_EQ(JobOption(job, "media"), "na_legal_8.5x14in");

    const QList<PdfPage> printed = ReadPdfText(own_.OutputOf("FolioLaser"));
    ASSERT_EQ(printed.size(), 1);
    // 8.5 x 14 inches at 72 points each. The sheet is as wide as the Folio, so the envelope again
    // starts 1 inch in.
    EXPECT_EQ(printed.first().size, QSizeF(612, 1008));
    ASSERT_EQ(printed.first().words.size(), 1);
    const QPointF offsetInches(8.5 - 7.5, 0);
    QRectF wordArea(kMarkerWordInches.translated(offsetInches).topLeft() * 72, kMarkerWordInches.size() * 72);
    wordArea.adjust(-0.5, -0.5, 0.5, 0.5);
    const QRectF word = printed.first().words.first().box;
    EXPECT_TRUE(wordArea.contains(word)) << word.x() << ", " << word.y();
}

// Both cases count as success, as Printers also expects exit status 0. Nothing listens on the
// second socket, so the connection fails at once, unlike the server in the next test that accepts
// and stays silent.
TEST_F(PrintCommandsTest, PrintersWithNoneOrNoServerIsAnEmptyList)
{
    EXPECT_EQ(Printers(CupsServerSocket(CupsServer::Empty)), QJsonArray());
    EXPECT_EQ(Printers(DataPath("nobody-listens.sock")), QJsonArray());
}

// A server that accepts but never replies must end in an error, so that it can't be mistaken for a
// server without printers.
TEST_F(PrintCommandsTest, PrintersOnAServerThatNeverAnswersFails)
{
    QLocalServer silent;
    ASSERT_TRUE(silent.listen(DataPath("silent.sock")));
    // The process is started directly so that this thread can keep running its event loop, which
    // the silent server depends on. Being declared after the server, it is also destroyed first,
    // and its destructor kills a program that is still running.
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("STAMPWELL_HOME", home_.path());
    environment.insert("CUPS_SERVER", silent.fullServerName());
    // Without a display or a chosen Qt platform, the command has to manage with no window system.
    environment.remove("DISPLAY");
    environment.remove("QT_QPA_PLATFORM");
    program.setProcessEnvironment(environment);
    // The wait below allows 30 seconds. The program must give up by itself within that time, or
    // the test fails.
    program.start(STAMPWELL_PROGRAM, {"--printers"});
    // The silent server has to accept the connection for the program to wait on it.
    ASSERT_TRUE(QTest::qWaitFor([&]() { return program.state() == QProcess::NotRunning; }, 30000));
    EXPECT_EQ(program.exitCode(), 1);
    EXPECT_FALSE(program.readAllStandardError().trimmed().isEmpty());
    // No list may be printed, not even an empty one, because "[]" would read as a valid answer.
    EXPECT_TRUE(program.readAllStandardOutput().isEmpty());
}

}  // namespace
