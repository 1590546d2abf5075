/*
 * Reads address lists through MergeList and compares the result with expected rows, or with what
 * LoadMergeSource gives for the same file. FromList empties a list into a plain Read, so that
 * whole lists compare at once, and MergeFailure turns a thrown MergeError into its message. One
 * table of byte strings is read in pieces of several sizes. The other tests cover pasted text,
 * access out of order, standard input, progress, cancelling and files refused before reading.
 */
#include "StampwellTest.h"
#include "TricklingDevice.h"

#include "merge/MergeError.h"
#include "merge/MergeList.h"
#include "merge/MergeSource.h"
#include "merge/PlainTextReader.h"

#include <QFile>
#include <QIODevice>
#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Rows = QList<QStringList>;

struct Read {
    QStringList fields;
    Rows records;
    QList<int> lines;
    QStringList skipped;
};

Read FromList(const MergeList &list)
{
    Read read{list.FieldNames(), {}, {}, {}};
    for (int entry = 0; entry < list.SkippedCount(); ++entry)
        read.skipped.append(list.Skipped(entry));
    for (int index = 0; index < list.Count(); ++index) {
        const MergeRecord record = list.Record(index);
        read.records.append(record.Values());
        read.lines.append(record.Line());
    }
    return read;
}

// Gives the message of the MergeError the action throws, or an empty string when it throws none;
// other exceptions pass through.
QString MergeFailure(const std::function<void()> &action)
{
    try {
        action();
    } catch (const MergeError &error) {
        return error.Message();
    }
    return QString();
}

struct ListCase {
    const char *name;
    MergeSourceKind kind;
    QByteArray bytes;
    QStringList fields;
    Rows records;
    QList<int> lines;
};

// GoogleTest finds this overload by argument-dependent lookup, so it must stay in the namespace of
// ListCase; without it a failing case is printed as raw bytes.
void PrintTo(const ListCase &list, std::ostream *out)
{
    *out << list.name;
}

QByteArray Utf16LittleEndian(const QString &text)
{
    QByteArray bytes("\xff\xfe", 2);
    // Low byte first: ö, U+00F6, becomes F6 00. A character beyond U+FFFF is two QChars and comes
    // out as a surrogate pair.
    for (QChar c : text) {
        bytes.append(char(c.unicode() & 0xFF));
        bytes.append(char(c.unicode() >> 8));
    }
    return bytes;
}

// Rows enough to pass the first piece the reader takes, so that a byte near the end decides
// how all the rows before it read.
QByteArray ManyRows(const QByteArray &row, int count)
{
    QByteArray rows;
    for (int i = 0; i < count; ++i)
        rows += row;
    return rows;
}

class ListOfRecords : public StampwellTest, public ::testing::WithParamInterface<ListCase> {};

// The list gives the same records however its bytes arrive, and the encoding is decided
// by the whole of the bytes, not by the piece a record stands in.
TEST_P(ListOfRecords, ReadsTheSameWhateverPiecesTheBytesComeIn)
{
    const ListCase &c = GetParam();
    // Pieces of 1, 3 and 7 bytes cut through UTF-16 units, multi-byte characters and CR LF pairs;
    // 1 << 20 is more than the longest case, about 120,000 bytes.
    for (const qint64 piece : {qint64(1), qint64(3), qint64(7), qint64(1) << 20}) {
        TricklingDevice device(c.bytes, piece);
        const Read read = FromList(ReadMergeList(c.kind, device, QStringLiteral("list")));
        EXPECT_EQ(read.fields, c.fields) << piece;
        EXPECT_EQ(read.records.size(), c.records.size()) << piece;
        // The sizes are expected, not asserted, to match, so the loop ends with the shorter list
        // to keep both indexes in range.
        for (qsizetype i = 0; i < std::min(read.records.size(), c.records.size()); ++i) {
            EXPECT_EQ(read.records[i], c.records[i]) << piece << " record " << i;
        }
        if (!c.lines.isEmpty()) {
            EXPECT_EQ(read.lines, c.lines) << piece;
        }
    }
}

// The count includes the last row: 10001 gives 10000 copies of row and then last.
Rows Repeated(const QStringList &row, int count, const QStringList &last)
{
    Rows rows;
    for (int i = 0; i + 1 < count; ++i)
        rows.append(row);
    rows.append(last);
    return rows;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ListOfRecords,
    ::testing::Values(
        ListCase{"CsvWithQuotedBreaksAndCrLf", MergeSourceKind::Csv,
                 "\xef\xbb\xbfName;Ma\xc3\x9f" "e\r\n\"M\xc3\xbcller\";\"Heide\r\n17\"\r\n\r\nZo\xc3\xab;\xe2\x82\xac\r\n",
                 {"Name", "Maße"}, {{"Müller", "Heide\n17"}, {"Zoë", "€"}}, {2, 5}},
        ListCase{"CsvWindows1252OnlyAtTheEnd", MergeSourceKind::Csv,
                 "Name,Notiz\n" + ManyRows("Erika,K\xc3\xb6ln\n", 10000) + "M\xfcller,Köln\n", {"Name", "Notiz"},
                 Repeated({"Erika", "KÃ¶ln"}, 10001, {"Müller", "KÃ¶ln"}), {}},
        ListCase{"CsvUtf16WithItsMark", MergeSourceKind::Csv, Utf16LittleEndian("Name\tNotiz\r\nAnna\tK\u00f6ln\r\n"),
                 {"Name", "Notiz"}, {{"Anna", "Köln"}}, {2}},
        ListCase{"Utf16ValuesKeptUnitForUnit", MergeSourceKind::Csv, QByteArray("\xff\xfeN\0\n\0\xff\xfe\x00\xd8x\0\n\0", 14),
                 {"N"}, {{QString(QChar(0xFEFF)) + QChar(QChar::ReplacementCharacter) + u'x'}}, {2}},
        ListCase{"CsvCutInsideACharacter", MergeSourceKind::Csv, "Name\nA\xc3", {"Name"}, {{"AÃ"}}, {2}},
        ListCase{"VCardsFoldedAndQuotedPrintable", MergeSourceKind::VCard,
                 "BEGIN:VCARD\r\nFN:Anna\r\n  Schmidt\r\nADR;ENCODING=QUOTED-PRINTABLE:;;Haupt=\r\nstra=C3=9Fe 1;Berlin;;10115;\r\n"
                 "END:VCARD\r\nBEGIN:VCARD\r\nFN:Nobody\r\nEND:VCARD\r\nBEGIN:VCARD\nFN:Bob\nADR:;;1 Elm St;Leeds;;LS1;UK\nEND:VCARD\n",
                 {"FN", "Given", "Family", "ORG", "Street", "City", "Region", "PostalCode", "Country", "Address"},
                 {{"Anna Schmidt", "", "", "", "Hauptstraße 1", "Berlin", "", "10115", "", "Anna Schmidt\nHauptstraße 1\n10115 Berlin"},
                  {"Bob", "", "", "", "1 Elm St", "Leeds", "", "LS1", "UK", "Bob\n1 Elm St\nLEEDS\nLS1\nUNITED KINGDOM"}},
                 {1, 8}},
        ListCase{"PastedBlocks", MergeSourceKind::PlainText, "\n  Anna Schmidt \r\nBerlin\r\n\r\n\rBob\rLeeds",
                 {"Address"}, {{"Anna Schmidt\nBerlin"}, {"Bob\nLeeds"}}, {2, 6}}),
    [](const auto &info) { return std::string(info.param.name); });

// A lone surrogate, which a UTF-16 list may hold, does not keep pasted text from splitting
// into its blocks and lines.
TEST(PastedText, WithALoneSurrogateSplitsIntoItsBlocks)
{
    const QString lone(QChar(0xD800));
    const MergeSource source = ReadPlainText("Anna " + lone + "\r\nBerlin\r\n\rBob\nLeeds");
    ASSERT_EQ(source.Records.size(), 2);
    EXPECT_EQ(source.Records[0].Value("Address"), "Anna " + lone + "\nBerlin");
    EXPECT_EQ(source.Records[1].Value("Address"), "Bob\nLeeds");
    EXPECT_EQ(source.Records[1].Line(), 4);
}

class MergeListFile : public StampwellTest {
protected:
    // Returns the full path. The QFile closes as it goes out of scope, so the bytes are flushed
    // before the caller reads the file.
    QString Write(const QString &name, const QByteArray &bytes)
    {
        QFile file(DataPath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }
};

// Records are read back from the list's file in any order, long fields whole.
TEST_F(MergeListFile, GivesEveryRecordBackInAnyOrder)
{
    QByteArray csv = "Name,Note\n";
    // Every 97th row, from row 0, has a note of 40000 characters, the others one of three. The
    // letter follows the row (97 % 26 is 19, a t), so a mix-up of neighbouring records shows.
    const auto note = [](int row) { return QString(row % 97 == 0 ? 40000 : 3, QChar(u'a' + row % 26)); };
    for (int row = 0; row < 2000; ++row)
        csv += "Nr " + QByteArray::number(row) + "," + note(row).toUtf8() + "\n";
    const MergeList list = LoadMergeList(Write("list.csv", csv));
    ASSERT_EQ(list.Count(), 2000);
    // Steps of 7 backwards keep each read from following on from the last; rows 1649, 970 and 291
    // have long notes.
    for (int row = 1999; row >= 0; row -= 7) {
        const MergeRecord record = list.Record(row);
        EXPECT_EQ(record.Value("name"), QStringLiteral("Nr %1").arg(row));
        EXPECT_EQ(record.Value("Note"), note(row)) << row;
        EXPECT_EQ(record.Line(), row + 2);
    }
    const MergeList copy = list;
    EXPECT_EQ(copy.Record(97).Value("Note"), note(97));
}

// The files of the other readers, and standard input, read as LoadMergeSource reads them.
TEST_F(MergeListFile, ReadsEveryKindAsTheSourceReaderDoes)
{
    const QString data = STAMPWELL_TEST_DATA "/merge/";
    for (const char *name : {"addresses.csv", "addresses.tsv", "contacts.vcf", "pasted.txt"}) {
        const MergeSource source = LoadMergeSource(data + name);
        const Read read = FromList(LoadMergeList(data + name));
        EXPECT_EQ(read.fields, source.FieldNames) << name;
        EXPECT_EQ(read.skipped, source.Skipped) << name;
        ASSERT_EQ(read.records.size(), source.Records.size()) << name;
        for (qsizetype i = 0; i < read.records.size(); ++i) {
            EXPECT_EQ(read.records[i], source.Records[i].Values()) << name;
            EXPECT_EQ(read.lines[i], source.Records[i].Line()) << name;
        }
    }
    const int saved = dup(STDIN_FILENO);
    const int input = open(QFile::encodeName(data + "addresses.tsv").constData(), O_RDONLY);
    dup2(input, STDIN_FILENO);
    close(input);
    // FromList fetches the records while the descriptor still points at the file.
    const Read piped = FromList(LoadMergeList("-"));
    dup2(saved, STDIN_FILENO);
    close(saved);
    // Reading to the end can leave the end-of-file flag set on stdin, and dup2 does not clear it.
    clearerr(stdin);
    // Asserted only after standard input is restored, since a failed assertion leaves the function
    // at once.
    ASSERT_EQ(piped.records.size(), 2);
    EXPECT_EQ(piped.records[0].mid(0, 2), (QStringList{"Anna Schmidt", "Berlin"}));
    EXPECT_EQ(piped.records[1].mid(0, 2), (QStringList{"Bob Jones", "Leeds"}));
}

// The reading tells how far it has come, and stops when asked to.
TEST_F(MergeListFile, TellsItsProgressAndStopsWhenCancelled)
{
    const QString path = Write("list.csv", "Name\n" + ManyRows("Anna\n", 30000));
    MergeListReading reading;
    EXPECT_EQ(LoadMergeList(path, &reading).Count(), 30000);
    EXPECT_EQ(reading.records, 30000);
    EXPECT_EQ(reading.bytesRead, reading.bytesTotal);
    EXPECT_EQ(reading.bytesTotal, QFile(path).size());

    MergeListReading cancelled;
    // Set before the reading starts, so the load must end in a MergeError instead of a list.
    cancelled.cancel = true;
    EXPECT_EQ(MergeFailure([&]() { LoadMergeList(path, &cancelled); }), "Reading " + path + " was cancelled");
}

struct RefusedFile {
    const char *name;
    // Called inside the test, where the folder is known; an empty path means the file could not be
    // made.
    std::function<QString(const QString &folder)> make;  // gives the list's path
    QString reason;
};

void PrintTo(const RefusedFile &c, std::ostream *out)
{
    *out << c.name;
}

class RefusedListFile : public StampwellTest, public ::testing::WithParamInterface<RefusedFile> {};

// A list that is no regular file is never opened for reading, so a FIFO or a device never
// blocks or streams without end; one over a gigabyte is refused by its size. Both readers
// refuse alike.
TEST_P(RefusedListFile, IsRefusedWithoutReadingIt)
{
    const QString path = GetParam().make(home_.path());
    ASSERT_FALSE(path.isEmpty());
    const QString message = "Cannot read " + path + ": " + GetParam().reason;
    EXPECT_EQ(MergeFailure([&]() { LoadMergeList(path); }), message);
    EXPECT_EQ(MergeFailure([&]() { LoadMergeSource(path); }), message);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedListFile,
    ::testing::Values(
        RefusedFile{"Fifo",
                    [](const QString &folder) {
                        const QString path = folder + "/list.csv";
                        // Nothing writes to this FIFO, so opening it for reading would block the
                        // test.
                        return mkfifo(QFile::encodeName(path).constData(), 0600) == 0 ? path : QString();
                    },
                    "not a regular file"},
        RefusedFile{"LinkToADevice",
                    [](const QString &folder) {
                        // The link's target has to decide: /dev/zero gives bytes without ever
                        // reaching an end.
                        const QString path = folder + "/zero.vcf";
                        return QFile::link("/dev/zero", path) ? path : QString();
                    },
                    "not a regular file"},
        RefusedFile{"OverAGigabyte",
                    [](const QString &folder) {
                        // One byte past the limit; resize sets the length without writing that
                        // many bytes.
                        QFile file(folder + "/huge.txt");
                        return file.open(QIODevice::WriteOnly) && file.resize(kMaximumListBytes + 1) ? file.fileName() : QString();
                    },
                    QStringLiteral("too large (%1 bytes)").arg(kMaximumListBytes + 1)}),
    [](const auto &info) { return std::string(info.param.name); });

}  // namespace
