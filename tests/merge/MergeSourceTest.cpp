/*
 * Turns bytes and files in CSV, vCard and plain text form into a MergeSource and compares its
 * field names, values, line numbers and skipped cards with expected ones. Two tables hold most
 * cases, one for CSV and one for vCards, and each is run by a single parameterised test. Bytes
 * that must not read are checked by the message of the MergeError, which MergeFailure catches. The
 * last tests go through LoadMergeSource, which picks the reader by the file's extension and reads
 * standard input for the name -.
 */
#include "StampwellTest.h"

#include "merge/CsvReader.h"
#include "merge/MergeError.h"
#include "merge/MergeSource.h"
#include "merge/PlainTextReader.h"
#include "merge/VCardReader.h"

#include <QFile>
#include <fcntl.h>
#include <functional>
#include <unistd.h>

namespace {

using Rows = QList<QStringList>;

Rows ValuesOf(const MergeSource &source)
{
    Rows rows;
    for (const MergeRecord &record : source.Records)
        rows.append(record.Values());
    return rows;
}

// The values of the list's own first columns, without the fields composed from them.
Rows OwnValuesOf(const MergeSource &source, qsizetype columns)
{
    Rows rows;
    for (const MergeRecord &record : source.Records)
        rows.append(record.Values().mid(0, columns));
    return rows;
}

// The message of the MergeError the action throws; empty when it throws none.
QString MergeFailure(const std::function<void()> &action)
{
    try {
        action();
    } catch (const MergeError &error) {
        return error.Message();
    }
    return QString();
}

// The bytes of a literal that holds NULs, as UTF-16 text does.
template <std::size_t N>
QByteArray WithNuls(const char (&bytes)[N])
{
    // N counts the NUL that ends the literal, so one byte is left off. Giving the size outright
    // keeps the NULs inside from ending the text early.
    return QByteArray(bytes, N - 1);
}

struct CsvCase {
    const char *name;
    QByteArray bytes;
    QStringList fields;
    Rows records;
    QString error;  // a part of the message, when the bytes must not read
};

void PrintTo(const CsvCase &csv, std::ostream *out)
{
    *out << csv.name;
}

class CsvSource : public StampwellTest, public ::testing::WithParamInterface<CsvCase> {};

TEST_P(CsvSource, ReadsFieldsAndRecordsOrNamesTheBadLine)
{
    const CsvCase &csv = GetParam();
    MergeSource source;
    // The lambda fills source by reference, so a throw leaves it empty and only the message
    // remains. Here list.csv is just the name used in messages; the bytes come from the case.
    const QString failure = MergeFailure([&]() { source = ReadMergeSource(MergeSourceKind::Csv, csv.bytes, "list.csv"); });
    // A case with an error compares part of the message and nothing else, since no source came
    // back.
    if (!csv.error.isEmpty()) {
        EXPECT_TRUE(failure.contains(csv.error)) << failure.toStdString();
        return;
    }
    // Ends the test when the bytes did not read, so that an empty source is not compared with the
    // expected rows.
    ASSERT_EQ(failure, QString());
    EXPECT_EQ(source.FieldNames, csv.fields);
    EXPECT_EQ(ValuesOf(source), csv.records);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CsvSource,
    ::testing::Values(
        CsvCase{"Plain", "Name,City\nAnna,Berlin\nBob,Leeds\n", {"Name", "City", "Address"},
                {{"Anna", "Berlin", "Anna\nBerlin"}, {"Bob", "Leeds", "Bob\nLeeds"}}, {}},
        CsvCase{"QuotesDelimitersAndDoubledQuotes", "Name,Company\r\n\"Smith, John\",\"ACME \"\"Rockets\"\"\"\r\n",
                {"Name", "Company"}, {{"Smith, John", "ACME \"Rockets\""}}, {}},
        CsvCase{"QuotedLineBreaksBecomeLineBreaks", "Name,Street\r\n\"Jane\",\"1 Main St\r\nSuite 2\"\n\"Bob\",\"A\rB\"",
                {"Name", "Street", "Address"},
                {{"Jane", "1 Main St\nSuite 2", "Jane\n1 Main St\nSuite 2"}, {"Bob", "A\nB", "Bob\nA\nB"}}, {}},
        CsvCase{"ByteOrderMark", "\xef\xbb\xbfName\nM\xc3\xbcller\n", {"Name"}, {{"Müller"}}, {}},
        CsvCase{"Utf16WithByteOrderMark", WithNuls("\xff\xfeN\0a\0m\0e\0\t\0N\0o\0t\0i\0z\0\n\0\xfc\0\t\0\xac\x20\n\0"),
                {"Name", "Notiz"}, {{"ü", "€"}}, {}},
        CsvCase{"Utf16BigEndianWithByteOrderMark", WithNuls("\xfe\xff\0N\0\n\0\xfc\0\n"), {"N"}, {{"ü"}}, {}},
        CsvCase{"Utf16WithoutByteOrderMark", WithNuls("N\0a\0m\0e\0\t\0N\0o\0t\0i\0z\0\n\0\xfc\0\t\0\xac\x20\n\0"),
                {"Name", "Notiz"}, {{"ü", "€"}}, {}},
        CsvCase{"Utf16BigEndianWithoutByteOrderMark", WithNuls("\0N\0a\0m\0e\0,\0N\0o\0t\0i\0z\0\n\x4e\x2d\0,\0\xfc\0\n"),
                {"Name", "Notiz"}, {{"中", "ü"}}, {}},
        CsvCase{"Utf16WithALoneSurrogate", WithNuls("N\0\n\0\x00\xdcx\0\n\0\x3d\xd8\x00\xde\n\0"), {"N"},
                {{"\xef\xbf\xbdx"}, {"\xf0\x9f\x98\x80"}}, {}},
        CsvCase{"StrayNulInEightBitText", WithNuls("Name,Notiz\nAnn\0,Bath\nBo,York\nCy,Ely\nDi,Hull\n"), {"Name", "Notiz"},
                {{QString("Ann") + QChar(0), "Bath"}, {"Bo", "York"}, {"Cy", "Ely"}, {"Di", "Hull"}}, {}},
        CsvCase{"Windows1252Bytes", "Name;Notiz\nM\xfcller;K\xf6ln \x80\n", {"Name", "Notiz"}, {{"Müller", "Köln €"}}, {}},
        CsvCase{"SemicolonsWithCommasInValues", "Name;Notiz\nSmith, J.;Leeds\n", {"Name", "Notiz"}, {{"Smith, J.", "Leeds"}}, {}},
        CsvCase{"Tabs", "Name\tNotiz\nAnna\tBerlin, Mitte\n", {"Name", "Notiz"}, {{"Anna", "Berlin, Mitte"}}, {}},
        CsvCase{"BlankRowsSkipped", "\nName,Notiz\n\n\nAnna,Berlin\n,\n\r\nBob,\n", {"Name", "Notiz"}, {{"Anna", "Berlin"}, {"Bob", ""}}, {}},
        CsvCase{"HeaderNamesTrimmed", "Name , Notiz\nA,B\n", {"Name", "Notiz"}, {{"A", "B"}}, {}},
        CsvCase{"EmptyQuotedFields", "A,B,C\n\"\",x,\"\"\n", {"A", "B", "C"}, {{"", "x", ""}}, {}},
        CsvCase{"RowWithMoreFields", "Name,City\nAnna,Berlin\nBob,Leeds,UK\n", {}, {}, "list.csv, line 3: 3 fields where the header has 2"},
        CsvCase{"RowWithFewerFieldsAfterAQuotedBreak", "Name,Notiz\n\"A\nB\",C\nBob\n", {"Name", "Notiz"}, {{"A\nB", "C"}, {"Bob", ""}}, {}},
        CsvCase{"QuoteNeverClosed", "Name,City\nAnna,Berlin\nBob,\"Leeds\n\n", {}, {}, "list.csv, line 3: a quoted field is never closed"},
        CsvCase{"TextAfterClosingQuote", "Name\n\"Anna\"x\n", {}, {}, "list.csv, line 2: a quoted field must end"},
        CsvCase{"HeaderOnly", "Name,City\r\n", {}, {}, "list.csv holds no addresses"},
        CsvCase{"Empty", "", {}, {}, "list.csv holds no addresses"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(CsvRecords, KnowTheLineTheyBeginOn)
{
    const MergeSource source = ReadCsv("Name,Street\nA,\"1\n2\"\n\nB,3\n", "list.csv");
    ASSERT_EQ(source.Records.size(), 2);
    EXPECT_EQ(source.Records[0].Line(), 2);
    EXPECT_EQ(source.Records[1].Line(), 5);
    // Names match without regard to case, and a name the list lacks gives an empty value, not an
    // error.
    EXPECT_EQ(source.Records[1].Value("street"), "3");
    EXPECT_EQ(source.Records[1].Value("Nothing"), QString());
}

struct VCardCase {
    const char *name;
    QByteArray bytes;
    QStringList record;  // FN, Given, Family, ORG, Street, City, Region, PostalCode, Country, Address
};

void PrintTo(const VCardCase &card, std::ostream *out)
{
    *out << card.name;
}

class VCardSource : public StampwellTest, public ::testing::WithParamInterface<VCardCase> {};

TEST_P(VCardSource, GivesTheNamedFieldsAndTheAddressLines)
{
    // Germany is the sender's country here: an address there gets no country line, while one
    // abroad ends in its country's name.
    const MergeSource source = ReadVCards(GetParam().bytes, "cards.vcf", QLocale::Germany);
    EXPECT_EQ(source.FieldNames, (QStringList{"FN", "Given", "Family", "ORG", "Street", "City", "Region", "PostalCode",
                                              "Country", "Address"}));
    // Asserted, because the next line indexes the first record.
    ASSERT_EQ(source.Records.size(), 1);
    EXPECT_EQ(source.Records[0].Values(), GetParam().record);
}

// Unfolding removes the break and one space, so Muster and mann join, while Pennsylvania and Ave,
// folded with two spaces, stay apart. N gives the family name first. ORG parts are joined by a
// comma, and Apt 4 follows the street. The address marked PREF wins though it stands second of
// three. A LABEL does not replace the lines built from ADR, so Mrs C does not appear. Deutschland
// is left off the lines but kept in the Country field. Card D names no country and gets the German
// order, code before city, with ON on its own line.
INSTANTIATE_TEST_SUITE_P(
    Cases, VCardSource,
    ::testing::Values(
        VCardCase{"Version3FoldedWithEscapes",
                  "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Erika Muster\r\n mann\r\nN:Mustermann;Erika;;;\r\n"
                  "ORG:Beispiel\\, GmbH;Einkauf\r\nADR;TYPE=WORK:;;Heidestra\xc3\x9f""e 17\\nHinterhaus;K\xc3\xb6ln;;51147;\r\nEND:VCARD\r\n",
                  {"Erika Mustermann", "Erika", "Mustermann", "Beispiel, GmbH, Einkauf", "Heidestraße 17\nHinterhaus", "Köln", "",
                   "51147", "", "Erika Mustermann\nBeispiel, GmbH, Einkauf\nHeidestraße 17\nHinterhaus\n51147 Köln"}},
        VCardCase{"Version4UnitedStatesAbroad",
                  "BEGIN:VCARD\nVERSION:4.0\nFN:John Public\nN:Public;John;;;\n"
                  "ADR;TYPE=home:;Apt 4;1600 Pennsylvania\n  Ave NW;Washington;DC;20500;USA\nEND:VCARD\n",
                  {"John Public", "John", "Public", "", "1600 Pennsylvania Ave NW\nApt 4", "Washington", "DC", "20500", "USA",
                   "John Public\n1600 Pennsylvania Ave NW\nApt 4\nWASHINGTON, DC 20500\nUNITED STATES"}},
        VCardCase{"SendersCountryLeftOff",
                  "BEGIN:VCARD\nVERSION:4.0\nFN:A\nADR:;;Hauptstr. 1;Berlin;;10115;Deutschland\nEND:VCARD\n",
                  {"A", "", "", "", "Hauptstr. 1", "Berlin", "", "10115", "Deutschland", "A\nHauptstr. 1\n10115 Berlin"}},
        VCardCase{"QuotedPrintableWithSoftBreaks",
                  "BEGIN:VCARD\r\nVERSION:3.0\r\nFN;ENCODING=QUOTED-PRINTABLE;CHARSET=UTF-8:J=C3=BCrgen M=\r\n=C3=BCller\r\n"
                  "ADR;HOME;ENCODING=QUOTED-PRINTABLE:;;Stra=C3=9Fe 1;Wien;;1010;=C3=96sterreich\r\nEND:VCARD\r\n",
                  {"Jürgen Müller", "", "", "", "Straße 1", "Wien", "", "1010", "Österreich", "Jürgen Müller\nStraße 1\n1010 Wien\nAUSTRIA"}},
        VCardCase{"PreferredAddressChosen",
                  "BEGIN:VCARD\nVERSION:3.0\nFN:B\nADR;TYPE=postal:;;PO Box 9;Leeds;;LS1;UK\n"
                  "ADR;TYPE=HOME,PREF:;;2 Home Rd;York;;YO1;UK\nADR;TYPE=WORK:;;3 Work St;Hull;;HU1;UK\nEND:VCARD\n",
                  {"B", "", "", "", "2 Home Rd", "York", "", "YO1", "UK", "B\n2 Home Rd\nYORK\nYO1\nUNITED KINGDOM"}},
        VCardCase{"Version3StructuredAddressBeforeLabel",
                  "BEGIN:VCARD\nVERSION:3.0\nFN:C\nADR;TYPE=home:;;1 A St;Ottawa;ON;K1A 0B1;Canada\n"
                  "LABEL;TYPE=work:Work label\nLABEL;TYPE=home:Mrs C\\n1 A St\\nOttawa ON  K1A 0B1\nEND:VCARD\n",
                  {"C", "", "", "", "1 A St", "Ottawa", "ON", "K1A 0B1", "Canada", "C\n1 A ST\nOTTAWA ON K1A 0B1\nCANADA"}},
        VCardCase{"Version4StructuredAddressBeforeLabelParameter",
                  "BEGIN:VCARD\nVERSION:4.0\nFN:D\nADR;LABEL=\"1 B St\\nToronto, ON M5V 2T6\";TYPE=work:;;1 B St;Toronto;ON;M5V 2T6;\nEND:VCARD\n",
                  {"D", "", "", "", "1 B St", "Toronto", "ON", "M5V 2T6", "", "D\n1 B St\nON\nM5V 2T6 Toronto"}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(VCardSources, NorthAmericanSendersWriteCityRegionAndCode)
{
    // The card names no country, so the sender's layout applies: city, region and code share one
    // line, where the German sender above puts the code before the city.
    const MergeSource source =
        ReadVCards("BEGIN:VCARD\nVERSION:4.0\nFN:E\nADR:;;5 Elm St;Austin;TX;78701;\nEND:VCARD\n", "cards.vcf", QLocale::UnitedStates);
    ASSERT_EQ(source.Records.size(), 1);
    EXPECT_EQ(source.Records[0].Value("Address"), "E\n5 Elm St\nAUSTIN, TX 78701");
}

TEST(VCardSources, ReadSeveralCardsAndListThoseWithoutAnAddress)
{
    QFile file(STAMPWELL_TEST_DATA "/merge/contacts.vcf");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const MergeSource source = ReadVCards(file.readAll(), "contacts.vcf", QLocale::Germany);
    ASSERT_EQ(source.Records.size(), 2);
    EXPECT_EQ(source.Records[0].Value("Address"), "Erika Mustermann\nBeispiel GmbH, Einkauf\nHeidestraße 17\n51147 Köln");
    EXPECT_EQ(source.Records[1].Value("Address"), "John Q. Public\n1600 Pennsylvania Ave NW\nApt 4\nWASHINGTON, DC 20500\nUNITED STATES");
    // The third card gives no record but is not lost: it is listed with its number, counted from
    // 1, and the reason.
    EXPECT_EQ(source.Skipped, QStringList{"contacts.vcf, card 3 (No Address): no address"});
}

TEST(PlainTextSources, SplitAtRunsOfBlankLines)
{
    const MergeSource source = ReadPlainText("\n\n  Anna Schmidt  \nBerlin\n\n \t\n\r\nBob\r\nLeeds\r\n\rCarol\n\n");
    EXPECT_EQ(source.FieldNames, QStringList{"Address"});
    EXPECT_EQ(ValuesOf(source), (Rows{{"Anna Schmidt\nBerlin"}, {"Bob\nLeeds"}, {"Carol"}}));
    EXPECT_EQ(source.Records[1].Line(), 8);
}

class SourceFiles : public StampwellTest {};

// Each kind of file, by its extension, and standard input as CSV.
TEST_F(SourceFiles, AreReadByTheirExtension)
{
    const QString data = STAMPWELL_TEST_DATA "/merge/";
    const MergeSource csv = LoadMergeSource(data + "addresses.csv");
    EXPECT_EQ(csv.FieldNames, (QStringList{"Name", "Company", "Street", "City", "Address"}));
    // The first four columns come from the file; the fifth, Address, is composed from them and so
    // left out here.
    EXPECT_EQ(OwnValuesOf(csv, 4), (Rows{{"Erika Mustermann", "", "Heidestraße 17", "51147 Köln"},
                                   {"Smith, John", "ACME \"Rockets\"", "1 Main St\nSuite 200", "Springfield, IL 62701"},
                                   {"Jane Doe", "Doe & Co", "12 High Street", "London"}}));
    EXPECT_EQ(OwnValuesOf(LoadMergeSource(data + "addresses.tsv"), 2), (Rows{{"Anna Schmidt", "Berlin"}, {"Bob Jones", "Leeds"}}));
    EXPECT_EQ(LoadMergeSource(data + "contacts.vcf").Records.size(), 2);
    EXPECT_EQ(LoadMergeSource(data + "pasted.txt").Records.size(), 3);

    // The name - reads the process's own standard input, so the descriptor itself is swapped for
    // the file, and saved keeps the original to put back.
    const int saved = dup(STDIN_FILENO);
    const int input = open(QFile::encodeName(data + "addresses.tsv").constData(), O_RDONLY);
    dup2(input, STDIN_FILENO);
    close(input);
    const MergeSource piped = LoadMergeSource("-");
    dup2(saved, STDIN_FILENO);
    close(saved);
    // Clears an end-of-file mark the reading may have left on stdin, which putting the descriptor
    // back does not touch.
    clearerr(stdin);
    EXPECT_EQ(piped.Records.size(), 2);
}

TEST_F(SourceFiles, ThatCannotBeReadGiveAClearMessage)
{
    EXPECT_TRUE(MergeFailure([&]() { LoadMergeSource(DataPath("missing.csv")); }).startsWith("Cannot read " + DataPath("missing.csv")));
    // Opening for writing and closing at once leaves a file of zero bytes, which can be opened but
    // holds no card.
    QFile empty(DataPath("empty.vcf"));
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.close();
    EXPECT_EQ(MergeFailure([&]() { LoadMergeSource(DataPath("empty.vcf")); }), DataPath("empty.vcf") + " holds no addresses");
    // No list.xlsx is created here, yet the message is about its kind and not about a missing
    // file, so the extension is judged first.
    EXPECT_TRUE(MergeFailure([&]() { LoadMergeSource(DataPath("list.xlsx")); }).contains("is not an address list"));
}

}  // namespace
