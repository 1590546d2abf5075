/*
 * Checks which name and which address ReadVCards picks from a card and how it lays them out as the
 * lines of an envelope. Most cases go straight to the reader in memory, with Germany as the
 * sender's country, and read the record's "Address" value. The last test writes a list to disk and
 * runs the whole merge for a sender in the United States, so that the same blocks are read back
 * from PDF pages.
 */
#include "MergedPages.h"
#include "PdfText.h"
#include "StampwellTest.h"

#include "merge/MergeSource.h"
#include "merge/VCardReader.h"


namespace {

// One card and the block it must give.
struct CardCase {
    const char *name;
    // Each line must end in \r\n, the last one too, because the test appends END:VCARD directly.
    QByteArray card;  // the lines between BEGIN and END
    // Empty parts of the card leave no empty line here.
    QString address;  // the block, lines joined by "\n"
};

// Shows the case's name in failures instead of the bytes of its strings.
void PrintTo(const CardCase &card, std::ostream *out)
{
    *out << card.name;
}

class CardBlocks : public StampwellTest, public ::testing::WithParamInterface<CardCase> {};

TEST_P(CardBlocks, NameTheAddresseeAndComposeTheChosenAddress)
{
    // The sender's country decides the last line of the block: an address in Germany, or one that
    // names no country, ends without a country line, while one abroad gets it.
    const MergeSource source =
        ReadVCards("BEGIN:VCARD\r\n" + GetParam().card + "END:VCARD\r\n", "cards.vcf", QLocale::Germany);
    // Stops before Records[0] is read when the card was left out, and shows the reader's own
    // reason.
    ASSERT_EQ(source.Records.size(), 1) << source.Skipped.join(u'\n').toStdString();
    EXPECT_EQ(source.Records[0].Value("Address"), GetParam().address);
}

// The cases fall into three groups: where the name comes from, which of several addresses wins,
// and when a label stands in for a structured address. In LowestPrefWins the addresses carry
// PREF=3, PREF=2 and none, and the one with 2 is taken, so a missing PREF ranks behind a stated
// one. With no preference at all the first address in the card is used. A label's text is kept as
// written, so its "United Kingdom" is not put in capitals as the country of a structured address
// is.
INSTANTIATE_TEST_SUITE_P(
    Cards, CardBlocks,
    ::testing::Values(
        CardCase{"NameFromFn", "VERSION:3.0\r\nFN:Dr. Anna Schmidt\r\nN:Schmidt;Anna;;Dr.;\r\nADR:;;Hauptstr. 1;Berlin;;10115;\r\n",
                 "Dr. Anna Schmidt\nHauptstr. 1\n10115 Berlin"},
        CardCase{"Version21NameFromN", "VERSION:2.1\r\nN:Schmidt;Anna;Maria;Dr.;MBA\r\nADR;HOME:;;Hauptstr. 1;Berlin;;10115;\r\n",
                 "Dr. Anna Maria Schmidt MBA\nHauptstr. 1\n10115 Berlin"},
        CardCase{"EmptyFnNameFromN", "VERSION:3.0\r\nFN:\r\nN:Public;John;Q.;;\r\nADR:;;1 Elm St;Austin;TX;78701;US\r\n",
                 "John Q. Public\n1 Elm St\nAUSTIN, TX 78701\nUNITED STATES"},
        CardCase{"JapaneseFamilyNameFirst",
                 "VERSION:3.0\r\nN:\xe5\xb1\xb1\xe7\x94\xb0;\xe5\xa4\xaa\xe9\x83\x8e;;;\r\n"
                 "ADR:;;\xe5\x8d\x83\xe4\xbb\xa3\xe7\x94\xb0""1-1;\xe5\x8d\x83\xe4\xbb\xa3\xe7\x94\xb0\xe5\x8c\xba;"
                 "\xe6\x9d\xb1\xe4\xba\xac\xe9\x83\xbd;100-0001;Japan\r\n",
                 "〒100-0001\n東京都千代田区\n千代田1-1\n山田太郎\nJAPAN"},
        CardCase{"KoreanFamilyNameFirst", "VERSION:4.0\r\nN:\xea\xb9\x80;\xeb\xaf\xbc\xec\xa4\x80;;;\r\nADR:;;1 Sejong-daero;Jongno-gu;Seoul;03154;KR\r\n",
                 "김민준\n1 Sejong-daero\nJongno-gu\nSeoul\n03154\nSOUTH KOREA"},
        CardCase{"OrganisationWhenNoName", "VERSION:3.0\r\nORG:Acme GmbH;Einkauf\r\nADR:;;Hauptstr. 1;Berlin;;10115;\r\n",
                 "Acme GmbH, Einkauf\nHauptstr. 1\n10115 Berlin"},
        CardCase{"NeitherNameNorOrganisation", "VERSION:3.0\r\nADR:;;Hauptstr. 1;Berlin;;10115;\r\n", "Hauptstr. 1\n10115 Berlin"},
        CardCase{"TypePrefWins",
                 "VERSION:3.0\r\nFN:B\r\nADR;TYPE=WORK:;;3 Work St;Hull;;HU1 1AA;UK\r\nADR;TYPE=HOME,PREF:;;2 Home Rd;York;;YO1 7HH;UK\r\n",
                 "B\n2 Home Rd\nYORK\nYO1 7HH\nUNITED KINGDOM"},
        CardCase{"LowestPrefWins",
                 "VERSION:4.0\r\nFN:B\r\nADR;PREF=3:;;3 Work St;Hull;;HU1 1AA;UK\r\nADR;TYPE=home;PREF=2:;;2 Home Rd;York;;YO1 7HH;UK\r\n"
                 "ADR;TYPE=work:;;9 Other St;Leeds;;LS1 1AA;UK\r\n",
                 "B\n2 Home Rd\nYORK\nYO1 7HH\nUNITED KINGDOM"},
        CardCase{"ApplesLowerCaseTypePref",
                 "VERSION:3.0\r\nFN:B\r\nitem1.ADR;type=WORK:;;3 Work St;Wien;;1010;Austria\r\n"
                 "item2.ADR;type=HOME;type=pref:;;2 Home Rd;Graz;;8010;Austria\r\n",
                 "B\n2 Home Rd\n8010 Graz\nAUSTRIA"},
        CardCase{"Version21BarePref",
                 "VERSION:2.1\r\nFN:B\r\nADR;WORK:;;3 Work St;Wien;;1010;AT\r\nADR;HOME;PREF:;;2 Home Rd;Graz;;8010;AT\r\n",
                 "B\n2 Home Rd\n8010 Graz\nAUSTRIA"},
        CardCase{"FirstWhenNoneIsPreferred",
                 "VERSION:3.0\r\nFN:B\r\nADR;TYPE=postal:;;PO Box 9;Wien;;1010;AT\r\nADR;TYPE=HOME:;;2 Home Rd;Graz;;8010;AT\r\n",
                 "B\nPO Box 9\n1010 Wien\nAUSTRIA"},
        CardCase{"StructuredAddressBeforeItsLabel",
                 "VERSION:3.0\r\nFN:C\r\nADR;TYPE=home:;;1 Elm St;Austin;TX;78701;USA\r\nLABEL;TYPE=home:Mrs C\\n1 Elm St\\nAustin TX\r\n",
                 "C\n1 Elm St\nAUSTIN, TX 78701\nUNITED STATES"},
        CardCase{"LabelWithoutStructuredAddressDropsNameAndSendersCountry",
                 "VERSION:3.0\r\nFN:Anna Schmidt\r\nLABEL;TYPE=home:Anna Schmidt\\nHauptstr. 1\\n10115 Berlin\\nGermany\r\n",
                 "Anna Schmidt\nHauptstr. 1\n10115 Berlin"},
        CardCase{"LabelKeepsAForeignCountry",
                 "VERSION:3.0\r\nFN:Ann Lee\r\nORG:Acme\r\nLABEL:22 Baker Street\\nLondon NW1 6XE\\nUnited Kingdom\r\n",
                 "Ann Lee\nAcme\n22 Baker Street\nLondon NW1 6XE\nUnited Kingdom"},
        CardCase{"Version4LabelParameterOfAnEmptyAddress",
                 "VERSION:4.0\r\nFN:D\r\nADR;LABEL=\"1 B St\\nToronto ON M5V 2T6\\nCanada\":;;;;;;\r\n",
                 "D\n1 B St\nToronto ON M5V 2T6\nCanada"},
        CardCase{"NoLabelOfAnotherAddressMixedIn",
                 "VERSION:3.0\r\nFN:E\r\nADR;TYPE=work:;;5 Work Rd;Bonn;;53111;\r\nLABEL;TYPE=home:9 Home Rd\\n80331 M\xc3\xbcnchen\r\n",
                 "E\n5 Work Rd\n53111 Bonn"}),
    [](const auto &info) { return std::string(info.param.name); });

// vCard 2.1 values in the character set they declare, quoted-printable or 8-bit, in a file
// that is not UTF-8 as a whole; a set the system does not know is named in the summary.
TEST(VCardCharsets, DecodeEachValueInItsDeclaredSet)
{
    // Some literals are broken in the middle of a value because a hex escape in C++ takes in every
    // hex digit after it: "\x93" directly followed by "c1" would be read as one escape. In the
    // first card =3B is an encoded semicolon, so the quoted-printable text has to be decoded
    // before the name is split into family and given name.
    const QByteArray cards =
        "BEGIN:VCARD\r\nVERSION:2.1\r\nN;CHARSET=SHIFT_JIS;ENCODING=QUOTED-PRINTABLE:=8E=52=93=63=3B=91=BE=98=59\r\n"
        "ADR;HOME;CHARSET=Shift_JIS:" ";;\x90\xe7\x91\xe3\x93" "c1-1;\x90\xe7\x91\xe3\x93" "c\x8b\xe6;\x93\x8c\x8b\x9e\x93s;100-0001;\x93\xfa\x96{" "\r\nEND:VCARD\r\n"
        "BEGIN:VCARD\r\nVERSION:2.1\r\nFN;CHARSET=windows-1251:" "\xc8\xe2\xe0\xed \xcf\xe5\xf2\xf0\xee\xe2" "\r\n"
        "ADR;CHARSET=windows-1251:" ";;\xf3\xeb. \xd2\xe2\xe5\xf0\xf1\xea\xe0\xff 1;\xcc\xee\xf1\xea\xe2\xe0;;125009;\xd0\xee\xf1\xf1\xe8\xff" "\r\nEND:VCARD\r\n"
        "BEGIN:VCARD\r\nVERSION:2.1\r\nFN;CHARSET=X-BOGUS:Bob\r\nADR:;;Hauptstr. 1;Berlin;;10115;\r\nEND:VCARD\r\n";
    const MergeSource source = ReadVCards(cards, "cards.vcf", QLocale::Germany);
    // The card with the unknown set counts too: it is still merged, not left out.
    ASSERT_EQ(source.Records.size(), 3);
    EXPECT_EQ(source.Records[0].Value("Address"), "〒100-0001\n東京都千代田区\n千代田1-1\n山田太郎\nJAPAN");
    EXPECT_EQ(source.Records[1].Value("Address"), "Иван Петров\nул. Тверская 1\nМосква\n125009\nRUSSIA");
    EXPECT_EQ(source.Records[2].Value("Address"), "Bob\nHauptstr. 1\n10115 Berlin");
    // Skipped therefore also holds notes on cards that did become records. The whole list is
    // compared, so a further note about the first two cards would fail.
    EXPECT_EQ(source.Skipped, QStringList{"cards.vcf, card 3 (Bob): unknown character set X-BOGUS, read as the file's own text"});
}

class MergedAddressPages : public StampwellTest {};

// What the envelopes of a real vCard list say, for a sender in the United States.
TEST_F(MergedAddressPages, PrintEachCardsWholeBlock)
{
    const QString list = DataPath("cards.vcf");
    // The first card has all its parts, the second has no FN and names its country in German, and
    // the third lists its less preferred address first.
    WriteList(list, "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:John Q. Public\r\nN:Public;John;Q.;;\r\n"
                    "ADR;TYPE=home:;Apt 4;1600 Pennsylvania Ave NW;Washington;DC;20500;USA\r\nEND:VCARD\r\n"
                    "BEGIN:VCARD\r\nVERSION:2.1\r\nN:Mustermann;Erika;;;\r\nORG:Beispiel GmbH\r\n"
                    "ADR;WORK:;;Heidestrasse 17;Koeln;NRW;51147;Deutschland\r\nEND:VCARD\r\n"
                    "BEGIN:VCARD\r\nVERSION:4.0\r\nFN:Ann Lee\r\nADR;PREF=2:;;1 Old Rd;Leeds;;LS1 1AA;UK\r\n"
                    "ADR;PREF=1:;;22 Baker Street;London;;NW1 6XE;England\r\nEND:VCARD\r\n");
    const QString pdf = DataPath("merged.pdf");
    // "en_US" makes the United States the home country, so here the German address gets a country
    // line and the American one does not.
    const ProgramRun run = MergeOntoAddressDesign({"{Address}"}, DataPath("design.SW"), list, pdf, home_.path(), "en_US");
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const QList<PdfPage> pages = ReadPdfText(pdf);
    // Stops the test before pages are read by index.
    ASSERT_EQ(pages.size(), 3);
    // "Apt 4" comes before the street in the ADR value but is printed below it, and USA is dropped
    // as the sender's own country.
    EXPECT_EQ(PageLines(pages[0]), (QStringList{"John Q. Public", "1600 Pennsylvania Ave NW", "Apt 4", "WASHINGTON, DC 20500"}));
    // The name is put together from N, the organisation follows on its own line, and "Deutschland"
    // is recognised and printed as GERMANY.
    EXPECT_EQ(PageLines(pages[1]),
              (QStringList{"Erika Mustermann", "Beispiel GmbH", "Heidestrasse 17", "NRW", "51147 Koeln", "GERMANY"}));
    // PREF=1 wins over the PREF=2 address that stands earlier in the card, and "England" is
    // printed as UNITED KINGDOM.
    EXPECT_EQ(PageLines(pages[2]), (QStringList{"Ann Lee", "22 Baker Street", "LONDON", "NW1 6XE", "UNITED KINGDOM"}));
}

}  // namespace
