/*
 * Merges address lists into an envelope design through the real program and checks the resulting
 * PDF pages, messages and print jobs. Each test starts with a fresh design holding field names in
 * braces and a CSV list with matching headers. Correct pages are found by comparison: the same
 * address is typed into a second design, written with the same options, and the words and their
 * positions must agree. The failure tests check that no output appears and that an earlier file
 * stays as it was. The print tests start a CUPS server of their own and read back its jobs.
 */
#include "CupsServers.h"
#include "PdfText.h"
#include "PrintTestSupport.h"
#include "StampwellTest.h"

#include <QFile>
#include <QProcess>
#include <cups/cups.h>
#include <sys/stat.h>

namespace {

const QStringList kAddressLines{"{Name}", "{Street}", "{City}"};

struct Addressee {
    QString name, street, city;
};

// No value may contain a comma, because AddressList() joins the fields without quoting. The
// letters beyond ASCII check that UTF-8 survives from the list to the page.
const QList<Addressee> kAddressees{
    {"Erika Mustermann", "Heidestraße 17", "51147 Köln"},
    {"John Q. Public", "1600 Pennsylvania Avenue", "Washington DC 20500"},
    {"Ann Lee", "22 Baker Street", "London NW1 6XE"},
    {"Dr. Maximilian von Hohenberg-Wittelsbach", "Marienplatz 8", "80331 München"},
    {"Zoë Brown", "4 Willow Row", "Bristol BS1 4DJ"},
};

// A failed ASSERT leaves this helper but not the test that called it. The file is closed on
// return, so its bytes are written out before the program starts.
void WriteFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray AddressList()
{
    QByteArray csv = "Name,Street,City\n";
    for (const Addressee &addressee : kAddressees)
        csv += QStringList{addressee.name, addressee.street, addressee.city}.join(',').toUtf8() + '\n';
    return csv;
}

QStringList Words(const PdfPage &page)
{
    QStringList words;
    for (const PdfWord &word : page.words)
        words.append(word.text);
    return words;
}

class MergeCommandsTest : public StampwellTest {
protected:
    void SetUp() override
    {
        StampwellTest::SetUp();
        WriteAddressDocument(Design(), kAddressLines);
        WriteFile(List(), AddressList());
    }

    QString Design() const { return DataPath("design.SW"); }
    QString List() const { return DataPath("list.csv"); }
    QString Output() const { return DataPath("merged.pdf"); }

    // The page --pdf writes for the addressee's lines typed into the design by hand.
    PdfPage TypedPage(const Addressee &addressee, const QStringList &options)
    {
        const QString document = DataPath("typed.SW");
        const QString pdf = DataPath("typed.pdf");
        WriteAddressDocument(document, {addressee.name, addressee.street, addressee.city});
        const ProgramRun run = RunStampwell(QStringList{"--pdf", document, pdf} + options, home_.path());
        EXPECT_EQ(run.status, 0) << run.err.toStdString();
        const QList<PdfPage> pages = ReadPdfText(pdf);
        // Anything but one page gives an empty page, so the caller's comparison fails where
        // first() on an empty list would be an error.
        return pages.size() == 1 ? pages.first() : PdfPage();
    }

    // The records are indexes into kAddressees and count from 0, while --records counts from 1;
    // their order is the expected order of the pages.
    void ExpectPagesOf(const QList<PdfPage> &pages, const QList<int> &records, const QStringList &options)
    {
        ASSERT_EQ(pages.size(), records.size());
        for (int i = 0; i < pages.size(); ++i) {
            const PdfPage typed = TypedPage(kAddressees.at(records.at(i)), options);
            EXPECT_EQ(pages[i].size, typed.size) << "page " << i + 1;
            // The loop below reads both word lists with one index, so they must have the same
            // length and text first.
            ASSERT_EQ(Words(pages[i]), Words(typed)) << "page " << i + 1;
            for (int w = 0; w < typed.words.size(); ++w) {
                // The boxes are in points, so 0.05 is less than a thousandth of an inch. Comparing
                // the left and top edges is enough to catch a shifted word.
                const QRectF merged = pages[i].words[w].box, expected = typed.words[w].box;
                EXPECT_NEAR(merged.left(), expected.left(), 0.05) << typed.words[w].text.toStdString();
                EXPECT_NEAR(merged.top(), expected.top(), 0.05) << typed.words[w].text.toStdString();
            }
        }
    }
};

// Each chosen record's page is the page of the design with its address typed in, placed
// by the feed options as a single envelope is; the summary counts what was written.
TEST_F(MergeCommandsTest, PdfHasAPageForEachChosenRecordAsIfTypedByHand)
{
    const QStringList feed{"--paper", "Letter", "--orientation", "landscape", "--facing", "up", "--position", "center"};
    const ProgramRun all = RunStampwell(QStringList{"--pdf", Design(), Output(), "--merge", List()} + feed, home_.path());
    ASSERT_EQ(all.status, 0) << all.err.toStdString();
    EXPECT_EQ(all.err, "5 of 5 records written to " + Output().toUtf8() + "\n");
    ExpectPagesOf(ReadPdfText(Output()), {0, 1, 2, 3, 4}, feed);

    // Record 5 is named twice and the parts are out of order, yet the pages come once each and in
    // list order: records 2, 4 and 5, which are indexes 1, 3 and 4.
    const ProgramRun some =
        RunStampwell({"--pdf", Design(), Output(), "--merge", List(), "--records", "4-5, 2,5"}, home_.path());
    ASSERT_EQ(some.status, 0) << some.err.toStdString();
    EXPECT_EQ(some.err, "3 of 5 records written to " + Output().toUtf8() + "\n");
    ExpectPagesOf(ReadPdfText(Output()), {1, 3, 4}, {});
}

TEST_F(MergeCommandsTest, ListOnStandardInputAndSkippedCardsAreSummed)
{
    // QProcess is driven directly here because the list has to be written to the program's
    // standard input.
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("STAMPWELL_HOME", home_.path());
    environment.remove("DISPLAY");
    environment.remove("QT_QPA_PLATFORM");
    program.setProcessEnvironment(environment);
    program.start(STAMPWELL_PROGRAM, {"--pdf", Design(), Output(), "--merge", "-", "--records", "3"});
    program.write(AddressList());
    // This gives the program its end of file; without it, reading the list to the end would never
    // finish.
    program.closeWriteChannel();
    ASSERT_TRUE(program.waitForFinished(60000));
    ASSERT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
    ExpectPagesOf(ReadPdfText(Output()), {2}, {});

    WriteAddressDocument(Design(), {"{FN}"});
    const QString cards = QStringLiteral(STAMPWELL_TEST_DATA "/merge/contacts.vcf");
    const ProgramRun run = RunStampwell({"--pdf", Design(), Output(), "--merge", cards}, home_.path());
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    // One line counts the records, one the skipped cards, and one gives the reason.
    const QStringList summary = QString::fromUtf8(run.err).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(summary.size(), 3) << run.err.toStdString();
    EXPECT_EQ(summary[0], "2 of 2 records written to " + Output());
    EXPECT_EQ(summary[1], "Entries of " + cards + " skipped: 1");
    EXPECT_TRUE(summary[2].contains("no address")) << summary[2].toStdString();
    const QList<PdfPage> pages = ReadPdfText(Output());
    ASSERT_EQ(pages.size(), 2);
    EXPECT_EQ(Words(pages[0]), QStringList({"Erika", "Mustermann"}));
    EXPECT_EQ(Words(pages[1]), QStringList({"John", "Q.", "Public"}));
}

struct BadMerge {
    const char *name;
    QByteArray list;          // written to list.csv unless empty
    QStringList options;      // after --pdf DESIGN OUT
    const char *message;      // what standard error says
};

void PrintTo(const BadMerge &c, std::ostream *out)
{
    *out << c.name;
}

// WithParamInterface adds the parameter alone; TestWithParam would bring in a second Test base
// beside the fixture's.
class BadMergeInput : public MergeCommandsTest, public ::testing::WithParamInterface<BadMerge> {};

// Nothing is drawn before the whole list is read and checked, and the file is written all
// at once or not at all: the earlier file stays byte for byte.
TEST_P(BadMergeInput, FailsWithStatusOneAMessageAndNoPdf)
{
    const BadMerge &c = GetParam();
    // With an empty list the good one from SetUp() stays in place, so the options alone cause the
    // failure.
    if (!c.list.isEmpty())
        WriteFile(List(), c.list);
    QStringList options;
    for (const QString &option : c.options)
        options.append(QString(option).replace("LIST", List()).replace("HOME", home_.path()));
    const ProgramRun fresh = RunStampwell(QStringList{"--pdf", Design(), Output()} + options, home_.path());
    EXPECT_EQ(fresh.status, 1);
    EXPECT_TRUE(QString::fromUtf8(fresh.err).contains(QString::fromUtf8(c.message))) << fresh.err.toStdString();
    EXPECT_FALSE(QFile::exists(Output()));

    // The second run meets an existing file, which a program that opened its output too early
    // would have emptied.
    WriteFile(Output(), "earlier");
    EXPECT_EQ(RunStampwell(QStringList{"--pdf", Design(), Output()} + options, home_.path()).status, 1);
    QFile earlier(Output());
    ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
    EXPECT_EQ(earlier.readAll(), "earlier");
}

// RaggedRow has four values under three headers on its third line. The range 2-6 goes past the
// five records, so 6 is named, and 1,,2 has an empty part in the middle, quoted as ''.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadMergeInput,
    ::testing::Values(
        BadMerge{"Unreadable", {}, {"--merge", "HOME/missing.csv"}, "Cannot read "},
        BadMerge{"RaggedRow", "Name,Street,City\nA,B,C\nD,E,F,G\n", {"--merge", "LIST"}, "list.csv, line 3: 4 fields"},
        BadMerge{"UnknownField", "Name,Road,City\nA,B,C\n", {"--merge", "LIST"}, "The address list has no field named {Street}"},
        BadMerge{"OnlyAHeader", "Name,Street,City\n", {"--merge", "LIST"}, "holds no addresses"},
        BadMerge{"RecordBeyondTheList", {}, {"--merge", "LIST", "--records", "2-6"}, "there is no record 6"},
        BadMerge{"RecordZero", {}, {"--merge", "LIST", "--records", "0"}, "'0' is not a range of records"},
        BadMerge{"BackwardsRange", {}, {"--merge", "LIST", "--records", "3-2"}, "'3-2' is not a range"},
        BadMerge{"NotARange", {}, {"--merge", "LIST", "--records", "1,,2"}, "'' is not a record number"},
        BadMerge{"RecordsWithoutMerge", {}, {"--records", "1"}, "--records needs --merge"}),
    [](const auto &info) { return std::string(info.param.name); });

// A list that is a FIFO or a device is refused without waiting on it or reading it without
// end, and one over a gigabyte by its size: status 1, the reason, and no PDF.
TEST_F(MergeCommandsTest, AListThatIsNoRegularFileOrTooLargeIsRefused)
{
    const QString fifo = DataPath("fifo.csv");
    // Opening a FIFO to read blocks until a writer comes, and none does here.
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString device = DataPath("zero.csv");
    ASSERT_TRUE(QFile::link("/dev/zero", device));
    QFile huge(DataPath("huge.csv"));
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
    huge.write("Name,Street,City\n");
    // Resizing sets the length without writing the data: 2^30 + 1 is 1073741825 bytes, the number
    // in the expected message.
    ASSERT_TRUE(huge.resize((qint64(1) << 30) + 1));
    huge.close();
    const std::pair<QString, QString> cases[] = {
        {fifo, "not a regular file"}, {device, "not a regular file"}, {huge.fileName(), "too large (1073741825 bytes)"}};
    for (const auto &[list, reason] : cases) {
        const ProgramRun run = RunStampwell({"--pdf", Design(), Output(), "--merge", list}, home_.path());
        EXPECT_EQ(run.status, 1) << list.toStdString();
        EXPECT_TRUE(QString::fromUtf8(run.err).contains("Cannot read " + list + ": " + reason)) << run.err.toStdString();
        EXPECT_FALSE(QFile::exists(Output()));
    }
}

// One job of as many pages as records, each with its record's address, to the envelope queue.
TEST_F(MergeCommandsTest, PrintSendsOneJobWithAPagePerRecord)
{
    REQUIRE_CUPS_SERVERS();
    OwnCupsServer own;
    ASSERT_TRUE(own.Started());
    QProcessEnvironment server;
    server.insert("CUPS_SERVER", own.Socket());
    const ProgramRun run =
        RunStampwell({"--print", Design(), "--merge", List(), "--records", "1-2,5"}, home_.path(), server);
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    // toInt() gives 0 for text that is not a number, so the next check also catches a missing job
    // number.
    const int job = run.out.trimmed().toInt();
    ASSERT_GT(job, 0) << run.out.toStdString();
    EXPECT_EQ(run.err, "3 of 5 records printed on EnvelopeWriter\n");

    // The program found the server through its environment; this turns the test's own CUPS calls
    // to it.
    const UseCupsServer use(own.Socket());
    EXPECT_EQ(WaitForCompletedJob("EnvelopeWriter"), job);
    cups_job_t *jobs = nullptr;
    // The job has completed by now, so asking for active jobs alone would miss it. Just the count
    // is used, so the array is freed at once.
    const int jobCount = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, "EnvelopeWriter", 0, CUPS_WHICHJOBS_ALL);
    cupsFreeJobs(jobCount, jobs);
    EXPECT_EQ(jobCount, 1) << "the records come as one job";
    const QList<PdfPage> printed = ReadPdfText(own.OutputOf("EnvelopeWriter"));
    ASSERT_EQ(printed.size(), 3);
    for (int i = 0; i < 3; ++i) {
        const Addressee &addressee = kAddressees.at(QList<int>{0, 1, 4}.at(i));
        EXPECT_EQ(Words(printed[i]).join(' '), QStringList({addressee.name, addressee.street, addressee.city}).join(' '));
    }
}

// A queue that takes no jobs fails the print with the server's own reason, and nothing is
// printed or left queued.
TEST_F(MergeCommandsTest, PrintToAQueueRefusingJobsFailsWithTheServersReason)
{
    REQUIRE_CUPS_SERVERS();
    OwnCupsServer own;
    ASSERT_TRUE(own.Started());
    const UseCupsServer use(own.Socket());
    ipp_t *request = ippNewRequest(IPP_OP_CUPS_REJECT_JOBS);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr,
                 "ipp://localhost/printers/EnvelopeWriter");
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
    // cupsDoRequest() frees the request itself, so just the response is left to delete.
    ippDelete(cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/admin/"));
    // Unless the queue really refuses jobs, the run below would prove nothing.
    ASSERT_EQ(cupsLastError(), IPP_STATUS_OK) << cupsLastErrorString();

    QProcessEnvironment server;
    server.insert("CUPS_SERVER", own.Socket());
    const ProgramRun run = RunStampwell({"--print", Design(), "--merge", List()}, home_.path(), server);
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
    EXPECT_TRUE(run.err.contains("not accepting jobs")) << run.err.toStdString();
    cups_job_t *jobs = nullptr;
    // No queue name means all queues, so a job that landed elsewhere would count too.
    const int jobCount = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, nullptr, 0, CUPS_WHICHJOBS_ALL);
    cupsFreeJobs(jobCount, jobs);
    EXPECT_EQ(jobCount, 0);
}

}  // namespace
