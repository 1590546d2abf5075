/*
 * Runs whole merges and checks the PDF or the error text they leave. The first suite reads its
 * expectations from a .blocks file, merges the list beside it with that file's sender locale and
 * compares text page by page, so the envelopes in the file must stand in the order of the pages.
 * The second suite renders a merged page to pixels and compares the height of its ink with the
 * same text painted directly by Qt. The last test takes a list that yields no envelope, where the
 * exit status, the absent PDF and the error lines are the result.
 */
#include "MergedPages.h"
#include "PdfRaster.h"
#include "PdfText.h"
#include "StampwellTest.h"

#include <QFile>
#include <QImage>
#include <QPainter>

namespace {

// An address list as a program exported it (tests/data/merge/real, SOURCES.md says where
// each comes from) and the envelopes it must give: a .blocks file holds each envelope's
// lines as the destination's post reads them, envelopes parted by an empty line, after a
// "sender:" line naming the locale the merge runs in; "skipped:" lines are what the
// summary must say besides.
struct RealExport {
    // Becomes the end of the test's name through the lambda given to the instantiation, so it must
    // be unique in the suite and hold letters and digits alone.
    const char *name;
    // File name within merge/real. Two entries may share a list if their names differ.
    const char *list;
    // File name in the same directory. It carries the sender's locale too, so one list can be
    // tried from two countries with two such files.
    const char *blocks;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// RealExport. Without it a failure would show the struct's raw bytes.
void PrintTo(const RealExport &each, std::ostream *out)
{
    *out << each.list;
}

// What ReadBlocks makes of one .blocks file.
struct Expected {
    // Stays empty when the file has no "sender: " line, and is handed to the merge as it is.
    QString sender;
    // In file order: entry i is compared with page i of the PDF.
    QList<QStringList> envelopes;
    // Pieces of text looked for anywhere in the program's error output, not whole lines to be
    // matched.
    QStringList skipped;
};

// Goes through the file once, collecting lines into an open envelope until an empty line closes
// it. A file that cannot be opened gives an empty result, which the test reports by its check for
// envelopes.
Expected ReadBlocks(const QString &path)
{
    QFile file(path);
    Expected expected;
    if (!file.open(QIODevice::ReadOnly))
        return expected;
    QStringList envelope;
    // An envelope without lines is not added, so several empty lines in a row, or one after the
    // "sender: " line, make no blank envelope.
    const auto close = [&] {
        if (!envelope.isEmpty())
            expected.envelopes.append(envelope);
        envelope.clear();
    };
    // The split keeps empty parts, since they are what separates envelopes. The file is read
    // without text translation, so a carriage return before the newline would stay in an address
    // line and make it differ from the page.
    for (const QString &line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        // A '#' line is passed over without closing the envelope, so a remark may stand between
        // two address lines. It also means an address line cannot begin with '#'.
        if (line.startsWith(u'#'))
            continue;
        // 8 is the length of "sender: ", as 9 is that of "skipped: " below: "sender: de_DE" leaves
        // "de_DE".
        if (line.startsWith(QLatin1String("sender: ")))
            expected.sender = line.mid(8).trimmed();
        else if (line.startsWith(QLatin1String("skipped: ")))
            expected.skipped.append(line.mid(9));
        else if (line.trimmed().isEmpty())
            close();
        else
            envelope.append(line);
    }
    // The last envelope needs no empty line after it.
    close();
    return expected;
}

// The PDF's text layer names a glyph that several code points share by one of them: a Han
// character may come back as its Kangxi radical (compatibility forms) or as a radical of the
// supplement, which is the same glyph on the envelope.
bool SameLine(const QString &page, const QString &expected)
{
    // Both sides are folded, so a Kangxi radical such as U+2F08 becomes the ordinary character
    // U+4EBA. Full-width and ordinary digits become equal as well, so this comparison does not
    // tell them apart.
    const QString read = page.normalized(QString::NormalizationForm_KC);
    const QString meant = expected.normalized(QString::NormalizationForm_KC);
    // The loop below uses one index for both strings and relies on equal lengths.
    if (read.size() != meant.size())
        return false;
    for (qsizetype i = 0; i < read.size(); ++i) {
        // Normalization leaves most of the supplement, U+2E80 to U+2EFF, as it is, so a radical
        // from there is accepted for whichever Han character is expected. The allowance goes one
        // way: a radical in the expected text must be met exactly.
        const bool radical = read[i].unicode() >= 0x2E80 && read[i].unicode() <= 0x2EFF;
        if (read[i] != meant[i] && !(radical && meant[i].script() == QChar::Script_Han))
            return false;
    }
    return true;
}

// Serves as the predicate of EXPECT_PRED2, which prints both lists when it returns false.
bool SameLines(const QStringList &page, const QStringList &expected)
{
    // A missing or extra line fails here, before the loop indexes both lists.
    if (page.size() != expected.size())
        return false;
    for (qsizetype i = 0; i < page.size(); ++i)
        if (!SameLine(page[i], expected[i]))
            return false;
    return true;
}

// Joins the shared fixture, which supplies home_, with one RealExport for each run.
class RealExports : public StampwellTest, public ::testing::WithParamInterface<RealExport> {};

TEST_P(RealExports, EveryEnvelopeReadsAsThePostOfItsCountryExpects)
{
    const QString data = QStringLiteral(STAMPWELL_TEST_DATA "/merge/real/");
    const Expected expected = ReadBlocks(data + QString::fromUtf8(GetParam().blocks));
    // An unreadable or empty .blocks file must fail here, or a merge that gave no pages would
    // agree with it.
    ASSERT_FALSE(expected.envelopes.isEmpty()) << GetParam().blocks;
    const QString pdf = DataPath("merged.pdf");
    const ProgramRun run = MergeOntoAddressDesign({"{Address}"}, DataPath("design.SW"),
                                                  data + QString::fromUtf8(GetParam().list), pdf, home_.path(), expected.sender);
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const QList<PdfPage> pages = ReadPdfText(pdf);
    // This has to stop the test, because the loop below indexes the expected envelopes by page.
    ASSERT_EQ(pages.size(), expected.envelopes.size()) << run.err.toStdString();
    // A mismatch does not end the loop, so one run reports each envelope that differs, counted
    // from 1.
    for (qsizetype i = 0; i < pages.size(); ++i)
        EXPECT_PRED2(SameLines, PageLines(pages[i]), expected.envelopes[i]) << "envelope " << i + 1;
    // Text in the summary beyond the expected pieces goes unnoticed here.
    for (const QString &skipped : expected.skipped)
        EXPECT_TRUE(QString::fromUtf8(run.err).contains(skipped)) << run.err.toStdString() << " lacks " << skipped.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Lists, RealExports,
    ::testing::Values(RealExport{"EvolutionTwoOne", "eds-3.vcf", "eds-3.blocks"},
                      RealExport{"EvolutionTwoOneCanada", "eds-4.vcf", "eds-4.blocks"},
                      RealExport{"Evolution", "ezvcard-evolution.vcf", "ezvcard-evolution.blocks"},
                      RealExport{"Gmail", "ezvcard-gmail-single.vcf", "ezvcard-gmail-single.blocks"},
                      RealExport{"Outlook2003", "ezvcard-outlook-2003.vcf", "ezvcard-outlook-2003.blocks"},
                      RealExport{"Outlook", "ezvcard-ms-outlook.vcf", "ezvcard-ms-outlook.blocks"},
                      RealExport{"LotusNotes", "ezvcard-lotus-notes.vcf", "ezvcard-lotus-notes.blocks"},
                      RealExport{"MacAddressBook", "ezvcard-mac-address-book.vcf", "ezvcard-mac-address-book.blocks"},
                      RealExport{"MacAddressBookFromGermany", "ezvcard-mac-address-book.vcf",
                                 "ezvcard-mac-address-book.de.blocks"},
                      RealExport{"ThunderbirdExtension", "ezvcard-thunderbird.vcf", "ezvcard-thunderbird.blocks"},
                      RealExport{"KhardPostAddress", "khard-post.vcf", "khard-post.blocks"},
                      RealExport{"KhardMultipleValues", "khard-multiple-values.vcf", "khard-multiple-values.blocks"},
                      RealExport{"ZxingCards", "zxing-cards.vcf", "zxing-cards.blocks"},
                      RealExport{"VObjectFourZero", "vobject-vcard40-full.vcf", "vobject-vcard40-full.blocks"},
                      RealExport{"Windows1251TwoOne", "built-windows-1251.vcf", "built-windows-1251.blocks"},
                      RealExport{"ShiftJisTwoOne", "built-shift-jis.vcf", "built-shift-jis.blocks"},
                      RealExport{"NineCharacterSetsTwoOne", "built-charsets.vcf", "built-charsets.blocks"},
                      RealExport{"ThirteenCountries", "built-countries.vcf", "built-countries.blocks"},
                      RealExport{"SpreadsheetWithSemicolons", "built-semicolons.csv", "built-semicolons.blocks"},
                      RealExport{"SpreadsheetUnicodeText", "built-unicode-text.txt", "built-unicode-text.blocks"},
                      RealExport{"GoogleContactsCsv", "built-google-contacts.csv", "built-google-contacts.blocks"},
                      RealExport{"OutlookCsv", "built-outlook.csv", "built-outlook.blocks"},
                      RealExport{"ThunderbirdCsv", "built-thunderbird.csv", "built-thunderbird.blocks"},
                      RealExport{"OutlookCsvInGerman", "built-outlook-de.csv", "built-outlook-de.blocks"},
                      RealExport{"OutlookCsvInFrench", "built-outlook-fr.csv", "built-outlook-fr.blocks"},
                      RealExport{"OutlookCsvInItalian", "built-outlook-it.csv", "built-outlook-it.blocks"},
                      RealExport{"OutlookCsvInSpanish", "built-outlook-es.csv", "built-outlook-es.blocks"},
                      RealExport{"ThunderbirdCsvInGerman", "built-thunderbird-de.csv", "built-thunderbird-de.blocks"},
                      RealExport{"ThunderbirdCsvInFrench", "built-thunderbird-fr.csv", "built-thunderbird-fr.blocks"},
                      RealExport{"ThunderbirdCsvInSpanish", "built-thunderbird-es.csv", "built-thunderbird-es.blocks"},
                      RealExport{"ThunderbirdCsvInItalian", "built-thunderbird-it.csv", "built-thunderbird-it.blocks"},
                      RealExport{"ThunderbirdCsvInDutch", "built-thunderbird-nl.csv", "built-thunderbird-nl.blocks"},
                      RealExport{"ThunderbirdCsvInBrazilianPortuguese", "built-thunderbird-pt.csv", "built-thunderbird-pt.blocks"},
                      RealExport{"SpreadsheetInGerman", "built-excel-de.csv", "built-excel-de.blocks"},
                      RealExport{"SpreadsheetInFrench", "built-excel-fr.csv", "built-excel-fr.blocks"}),
    [](const auto &info) { return std::string(info.param.name); });

// The first and last rows of a page that hold ink.
std::pair<int, int> InkRows(const QImage &page)
{
    // A page without ink returns {-1, -1}, which the caller has to check before using the
    // difference.
    int first = -1, last = -1;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (qGray(page.pixel(x, y)) < 128) {
                // Rows are visited downwards, so the first hit fixes the top and each later one
                // moves the bottom. One dark pixel settles a row; pixels of grey 128 or lighter,
                // such as faint smoothed edges, do not count.
                if (first < 0)
                    first = y;
                last = y;
                break;
            }
    return {first, last};
}

// The same text drawn straight onto an image, in the design's face at 12 points and 300
// dots an inch, with whatever fallback faces font merging brings.
std::pair<int, int> InkRowsDrawnStraight(const QString &text)
{
    // With the baseline at row 120, the 200 rows leave room above and below letters of 50 pixels,
    // so nothing is cut off in the reference itself.
    QImage image(2000, 200, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QFont face(QStringLiteral("Liberation Sans"));
    // 12 points are 12/72 inch, which at 300 dots an inch is 50 pixels. Setting pixels keeps the
    // size independent of the image's own resolution.
    face.setPixelSize(50);
    painter.setFont(face);
    painter.setPen(Qt::black);
    // The y of the point is the baseline, not the top of the text.
    painter.drawText(QPoint(10, 120), text);
    painter.end();
    return InkRows(image);
}

// One run of MergedScripts; the text is UTF-8 and becomes the card's FN.
struct ScriptCase {
    const char *name;
    const char *text;  // a name in a script the design's face lacks
};

void PrintTo(const ScriptCase &each, std::ostream *out)
{
    *out << each.name;
}

class MergedScripts : public StampwellTest, public ::testing::WithParamInterface<ScriptCase> {};

// Letters the design's face lacks print in a fallback face as whole as when drawn straight,
// not lowered below their line and cut off at its foot.
TEST_P(MergedScripts, LettersFromAFallbackFacePrintWhole)
{
    const QString list = DataPath("cards.vcf");
    const QString name = QString::fromUtf8(GetParam().text);
    // The design prints {FN} alone, so the address does not add ink to the page.
    WriteList(list, "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:" + name.toUtf8() + "\r\nADR:;;1 Main St;Town;;12345;\r\nEND:VCARD\r\n");
    const QString pdf = DataPath("merged.pdf");
    const ProgramRun run = MergeOntoAddressDesign({"{FN}"}, DataPath("design.SW"), list, pdf, home_.path());
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    // Rendered at the 300 dots an inch the straight drawing assumes, so the rows of both can be
    // compared without scaling.
    const auto [top, bottom] = InkRows(RenderPdfPage(pdf, 300));
    const auto [straightTop, straightBottom] = InkRowsDrawnStraight(name);
    // Without this a blank page would give a height of -1 - -1 = 0 and hide the real failure.
    ASSERT_GE(top, 0);
    // Heights are compared, not positions, since the text stands elsewhere on the page. Letters
    // cut off at the foot would shorten the first span; 3 rows, a hundredth of an inch, allow for
    // differences in rendering.
    EXPECT_NEAR(bottom - top, straightBottom - straightTop, 3);
}

// The names are written as UTF-8 bytes, which the test reads back with QString::fromUtf8.
INSTANTIATE_TEST_SUITE_P(Scripts, MergedScripts,
                         ::testing::Values(ScriptCase{"Han", "\xe9\x88\xb4\xe6\x9c\xa8\xe4\xb8\x80\xe9\x83\x8e"},
                                           ScriptCase{"Hangul", "\xea\xb9\x80\xeb\xaf\xbc\xec\x88\x98"},
                                           ScriptCase{"Devanagari", "\xe0\xa4\x85\xe0\xa4\xae\xe0\xa4\xbf\xe0\xa4\xa4"}),
                         [](const auto &info) { return std::string(info.param.name); });

class ExportWithoutAddresses : public StampwellTest {};

// A phone's export of cards without a postal address: no envelope, and the summary names
// every card, those without a name by their place.
TEST_F(ExportWithoutAddresses, NamesEveryCardAndWritesNoPdf)
{
    const QString pdf = DataPath("merged.pdf");
    const QString list = QStringLiteral(STAMPWELL_TEST_DATA "/merge/real/ezvcard-android.vcf");
    const ProgramRun run = MergeOntoAddressDesign({"{Address}"}, DataPath("design.SW"), list, pdf, home_.path());
    EXPECT_EQ(run.status, 1);
    EXPECT_FALSE(QFile::exists(pdf));
    // Dropping empty parts keeps the newline at the end from counting as a line.
    const QStringList said = QString::fromUtf8(run.err).split(u'\n', Qt::SkipEmptyParts);
    // One heading and six cards. It must stop the test, as the loop below reads up to said[6].
    ASSERT_EQ(said.size(), 7) << run.err.toStdString();
    EXPECT_EQ(said[0], list + " holds no addresses; left out:");
    const QStringList cards = {", card 1: no address", ", card 2: no address", ", card 3 (Ñ Ñ Ñ Ñ Ñ): no address",
                               ", card 4 (Ñ Ñ Ñ Ñ Ñ Ñ Ñ Ñ Ñ Ñ Ñ): no address", ", card 5 (Ñ Ñ Ñ Ñ): no address",
                               ", card 6 (ÑÑÑÑ): no address"};
    // said[0] is the heading, so card i stands at i + 1.
    for (qsizetype i = 0; i < cards.size(); ++i)
        EXPECT_EQ(said[i + 1], list + cards[i]);
}

}  // namespace
