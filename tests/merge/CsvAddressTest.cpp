/*
 * Reads small address lists, written out as string literals, through the CSV, vCard and plain text
 * readers, and compares the fields, records, composed {Address} and notes on skipped rows that
 * come back. The contact exports are data: each ExportCase holds one list with its expected
 * results, and a single parameterised test body runs over them. The later tests cover what that
 * body does not: a list with its own Address column, rows shorter than the header, lists that end
 * up with no record, and telling a tabbed table from pasted addresses.
 */
#include "StampwellTest.h"

#include "merge/CsvReader.h"
#include "merge/MergeError.h"
#include "merge/MergeList.h"
#include "merge/RecordSink.h"
#include "merge/MergeSource.h"

namespace {

// One list and what reading it must give. The tables below fill the members by position, so their
// order is part of every case; a new member belongs at the end, with a default.
struct ExportCase {
    const char *name;
    // Holds the separator as the export would write it, commas in some cases and semicolons in
    // others. ReadCsv is not told which one to expect.
    QByteArray csv;
    // Names and addresses run parallel in record order, and a row that is left out takes no slot:
    // GoogleContacts has four rows but three entries in each list.
    QStringList names;      // {Name} of each record
    QStringList addresses;  // {Address} of each record, lines joined by "\n"
    // Empty by default, so a case without skipped rows can end after its addresses. The test still
    // compares it, which makes an unexpected note a failure.
    QStringList skipped = {};
};

// GoogleTest finds this function by argument-dependent lookup, so it has to stay in the namespace
// of ExportCase. Without it a failing case would be printed as raw bytes instead of its name.
void PrintTo(const ExportCase &list, std::ostream *out)
{
    *out << list.name;
}

// TestWithParam derives from ::testing::Test itself, so beside a fixture of the project's own only
// the parameter half is mixed in.
class ContactExports : public StampwellTest, public ::testing::WithParamInterface<ExportCase> {};

TEST_P(ContactExports, ComposeNameAndAddressFromTheirColumns)
{
    // Germany acts as the home country. An address there loses its country line, while a composed
    // foreign one ends in the English country name in capitals: in the Thunderbird case
    // "Deutschland" disappears and "IT" becomes ITALY.
    const MergeSource source = ReadCsv(GetParam().csv, "contacts.csv", QLocale::Germany);
    // Neither field needs a column of that name. The Outlook case has only name parts and street,
    // city and similar columns, so both fields must have been composed there.
    ASSERT_TRUE(source.HasField("Address"));
    ASSERT_TRUE(source.HasField("Name"));
    QStringList names, addresses;
    for (const MergeRecord &record : source.Records) {
        names.append(record.Value("Name"));
        addresses.append(record.Value("Address"));
    }
    // Comparing whole lists makes a lost, extra or reordered record fail too, with no index that
    // could run past the end.
    EXPECT_EQ(names, GetParam().names);
    EXPECT_EQ(addresses, GetParam().addresses);
    EXPECT_EQ(source.Skipped, GetParam().skipped);
}

// A contact can have several address sets, and the first filled one in column order is used: Max
// has both and gets Bahnhofstr. 1 from the business columns, while Jane's business columns are
// empty and her home address is taken. The company is kept apart from the sets, so it appears
// above Jane's home address too. Person and company do not stand in one fixed order: the Swiss
// block starts with Muster AG, the British one with Jane Doe. The closing lambda makes the case
// name part of the test name, so names must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Exports, ContactExports,
    ::testing::Values(
        ExportCase{"GoogleContacts",
                   "Name,Given Name,Family Name,Organization 1 - Name,Address 1 - Type,Address 1 - Formatted,Address 1 - Street,"
                   "Address 1 - City,Address 1 - PO Box,Address 1 - Region,Address 1 - Postal Code,Address 1 - Country,"
                   "Address 1 - Extended Address,Address 2 - Street,Address 2 - City,Address 2 - Country\n"
                   "John Public,John,Public,Acme Inc,Work,,350 5th Ave,New York,,NY,10118,United States,Suite 3000,,,\n"
                   ",Anna,Schmidt,,,,,,,,,,,Hauptstr. 1,Berlin,Germany\n"
                   "Only Formatted,,,,,\"9 Rue X\n75001 Paris\nFrance\",,,,,,,,,,\n"
                   "Nobody,,,,,,,,,,,,,,,\n",
                   // The export's own "Name" column stands; the block names the person anyway.
                   {"John Public", "", "Only Formatted"},
                   {"John Public\nAcme Inc\n350 5th Ave\nSuite 3000\nNEW YORK, NY 10118\nUNITED STATES",
                    "Anna Schmidt\nHauptstr. 1\nBerlin", "Only Formatted\n9 Rue X\n75001 Paris\nFrance"},
                   {"contacts.csv, line 7: no address"}},
        ExportCase{"OutlookFirstFilledSetInColumnOrder",
                   "First Name,Middle Name,Last Name,Company,Business Street,Business Street 2,Business City,Business State,"
                   "Business Postal Code,Business Country/Region,Home Street,Home City,Home State,Home Postal Code,Home Country/Region\n"
                   "Jane,,Doe,Doe & Co,,,,,,,12 High Street,London,,NW1 6XE,United Kingdom\n"
                   "Max,A.,Muster,Muster AG,Bahnhofstr. 1,Gebäude 2,Zürich,ZH,8001,Schweiz,1 Home Rd,Bern,,3000,Schweiz\n",
                   {"Jane Doe", "Max A. Muster"},
                   {"Jane Doe\nDoe & Co\n12 High Street\nLONDON\nNW1 6XE\nUNITED KINGDOM",
                    "Muster AG\nMax A. Muster\nBahnhofstr. 1\nGebäude 2\nZH\nCH-8001 Zürich\nSWITZERLAND"}},
        ExportCase{"Thunderbird",
                   "First Name,Last Name,Display Name,Organization,Home Address,Home Address 2,Home City,Home State,Home ZipCode,"
                   "Home Country,Work Address,Work City,Work ZipCode,Work Country\n"
                   "Erika,Mustermann,Erika M.,,Heidestraße 17,Hinterhaus,Köln,NRW,51147,Deutschland,,,,\n"
                   "Mario,Rossi,,Acme SpA,,,,,,,Via Roma 1,Milano,20121,IT\n",
                   {"Erika M.", "Mario Rossi"},
                   {"Erika M.\nHeidestraße 17\nHinterhaus\nNRW\n51147 Köln", "Mario Rossi\nAcme SpA\nVia Roma 1\n20121 Milano\nITALY"}},
        ExportCase{"PlainHeadersAnyCapitalisation",
                   "NAME;company;Street;street2;Town;County;Postcode;COUNTRY\n"
                   "Seán Murphy;;1 Main St;;Dublin;Co. Dublin;D02 X285;Ireland\n"
                   "Ann Lee;;22 Baker Street;Flat 3;London;;NW1 6XE;UK\n",
                   {"Seán Murphy", "Ann Lee"},
                   {"Seán Murphy\n1 Main St\nDublin\nCo. Dublin\nD02 X285\nIRELAND",
                    "Ann Lee\n22 Baker Street\nFlat 3\nLONDON\nNW1 6XE\nUNITED KINGDOM"}}),
    [](const auto &info) { return std::string(info.param.name); });

// Address books write their header in the user's language; the same columns are found in
// every language they export in, whatever the capitalisation.
INSTANTIATE_TEST_SUITE_P(
    Languages, ContactExports,
    ::testing::Values(
        // Outlook's "Ort" is the contact's location: no address of its own.
        ExportCase{"OutlookInGerman",
                   "Vorname,Nachname,Firma,Straße geschäftlich,Ort geschäftlich,Postleitzahl geschäftlich,"
                   "Land/Region geschäftlich,Straße privat,Ort privat,Postleitzahl privat,Land/Region privat,Ort\n"
                   "Eva,Roth,Roth KG,Marktplatz 1,Bremen,28195,Deutschland,,,,,Empfang\n"
                   "Tom,Berg,,,,,,Ringstraße 2,Linz,4020,Österreich,\n"
                   "Ida,Leer,,,,,,,,,,Kantine\n",
                   {"Eva Roth", "Tom Berg"},
                   {"Eva Roth\nRoth KG\nMarktplatz 1\n28195 Bremen", "Tom Berg\nRingstraße 2\n4020 Linz\nAUSTRIA"},
                   {"contacts.csv, line 4: no address"}},
        ExportCase{"OutlookInFrench",
                   "Prénom;Nom;Société;Rue (bureau);Ville (bureau);Code postal (bureau);Pays/Région (bureau);"
                   "Rue (domicile);Ville (domicile);Code postal (domicile);Pays/Région (domicile)\n"
                   "Paul;Girard;;;;;;4 place Bellecour;Lyon;69002;France\n",
                   {"Paul Girard"},
                   {"Paul Girard\n4 place Bellecour\n69002 Lyon\nFRANCE"}},
        // Saved or typed without their accents.
        ExportCase{"OutlookInFrenchWithoutAccents",
                   "PRENOM;Nom;Societe;Rue (bureau);Ville (bureau);Code postal (bureau);Pays/Region (bureau)\n"
                   "Rene;Faure;Faure SA;2 rue Nationale;Lille;59000;France\n",
                   {"Rene Faure"},
                   {"Faure SA\nRene Faure\n2 rue Nationale\n59000 Lille\nFRANCE"}},
        ExportCase{"OutlookInItalian",
                   "Nome,Cognome,Società,Via (uff.),Città (uff.),Provincia (uff.),CAP (uff.),Paese/area geografica (uff.),"
                   "Altra via,Altra città,Altra provincia,Altro CAP,Altro paese/area geografica\n"
                   "Sara,Neri,,,,,,,Via Po 3,Torino,TO,10123,Italia\n",
                   {"Sara Neri"},
                   {"Sara Neri\nVia Po 3\n10123 Torino TO\nITALY"}},
        // Thunderbird in French and Dutch names both sets' columns alike: each belongs to the
        // set it follows.
        ExportCase{"ThunderbirdInFrench",
                   "Prénom,Nom de famille,Nom à afficher,Adresse privée,Adresse privée 2,Ville,Pays/État,Code postal,"
                   "Pays/Région (domicile),Adresse professionnelle,Adresse professionnelle 2,Ville,Pays/État,Code postal,"
                   "Pays/Région (bureau),Société,\n"
                   "Marie,Blanc,,,,,,,,1 quai Est,,Nantes,,44000,France,Blanc SARL,\n",
                   {"Marie Blanc"},
                   {"Blanc SARL\nMarie Blanc\n1 quai Est\n44000 Nantes\nFRANCE"}},
        ExportCase{"ThunderbirdInDutch",
                   "Voornaam,Achternaam,Weergavenaam,Adres,Adres 2,Woonplaats,Provincie,Postcode,Land,Werkadres,Werkadres 2,"
                   "Werklocatie,Werkprovincie,Werkpostcode,Werkland,Organisatie,\n"
                   "Jan,de Vries,Jan de Vries,Keizersgracht 123,,Amsterdam,,1015 CJ,Nederland,,,,,,,,\n"
                   "Els,Peeters,,,,,,,,Meir 10,,Antwerpen,,2000,België,Peeters NV,\n",
                   {"Jan de Vries", "Els Peeters"},
                   {"Jan de Vries\nKeizersgracht 123\n1015 CJ Amsterdam\nNETHERLANDS",
                    "Peeters NV\nEls Peeters\nMeir 10\n2000 Antwerpen\nBELGIUM"}},
        ExportCase{"ThunderbirdInSpanish",
                   "Nombre,Apellidos,Nombre mostrado,Dirección personal,Dirección personal 2,Ciudad donde vive,Provincia,"
                   "Código postal,País de residencia,Dirección de trabajo,Ciudad (Trabajo),Código postal (Trabajo),País (Trabajo)\n"
                   "Ana,Ruiz,,Calle Mayor 8,,Sevilla,Sevilla,41001,España,,,,\n",
                   {"Ana Ruiz"},
                   {"Ana Ruiz\nCalle Mayor 8\n41001 Sevilla Sevilla\nSPAIN"}},
        ExportCase{"ThunderbirdInBrazilianPortuguese",
                   "Primeiro nome,Sobrenome,Nome de exibição,Apelido,Endereço,Endereço 2,Cidade,Estado,CEP,País,"
                   "Endereço comercial,Cidade de trabalho,CEP comercial,País de trabalho\n"
                   "João,Silva,,Zé,Rua Augusta 1500,apto 12,São Paulo,SP,01304-001,Brasil,,,,\n",
                   {"João Silva"},
                   {"João Silva\nRua Augusta 1500\napto 12\nSão Paulo-SP\n01304-001\nBRAZIL"}},
        // Typed headers: the house number in a column of its own goes after the street.
        ExportCase{"PlainGermanAnyCapitalisation",
                   "NAME;STRASSE;hausnummer;plz;ORT;Land\nMax Muster;Hauptstr.;5;10115;Berlin;\n",
                   {"Max Muster"},
                   {"Max Muster\nHauptstr. 5\n10115 Berlin"}},
        ExportCase{"PlainFrench",
                   "Nom;Adresse;Code postal;Ville;Pays\nDupont;5 rue Victor Hugo;13001;Marseille;France\n",
                   {"Dupont"},
                   {"Dupont\n5 rue Victor Hugo\n13001 Marseille\nFRANCE"}},
        ExportCase{"PlainDutch",
                   "Naam,Straat,Huisnummer,Postcode,Plaats,Land\nPiet Bakker,Dorpsstraat,12,3511 AB,Utrecht,NL\n",
                   {"Piet Bakker"},
                   {"Piet Bakker\nDorpsstraat 12\n3511 AB Utrecht\nNETHERLANDS"}},
        ExportCase{"PlainItalian",
                   "Nome;Cognome;Indirizzo;CAP;Città;Provincia;Nazione\nLuca;Verdi;Via Roma 1;00184;Roma;RM;Italia\n",
                   {"Luca Verdi"},
                   {"Luca Verdi\nVia Roma 1\n00184 Roma RM\nITALY"}}),
    [](const auto &info) { return std::string(info.param.name); });

// Here Address is the only address column besides the city, and its text is taken as it stands:
// Leeds is not worked into it. By contrast, PlainFrench has "Adresse" beside postcode, town and
// country, and there it serves as the street line.
TEST(ContactExportColumns, ALoneAddressColumnIsTheListsOwn)
{
    const MergeSource source = ReadCsv("Name,Address,City\nAnn,As typed,Leeds\n", "list.csv", QLocale::Germany);
    // The header must come back unchanged, with no second Address behind it.
    EXPECT_EQ(source.FieldNames, (QStringList{"Name", "Address", "City"}));
    ASSERT_EQ(source.Records.size(), 1);
    EXPECT_EQ(source.Records[0].Value("Address"), "As typed");
}

}  // namespace

namespace {

// A spreadsheet leaves a row's empty values off its end: the row reads with them empty and
// the summary names its line; a row with more values than the header stays an error.
TEST(RaggedRows, ShortRowsReadEmptyAndAreNoted)
{
    // Ann's row ends after the postcode, so Country and Phone are missing. Bob's row has all six
    // values and must leave no note.
    const MergeSource source = ReadCsv("Name,Street,City,Zip,Country,Phone\nAnn,1 Elm St,Leeds,LS1 1AA\n"
                                       "Bob,2 Oak Rd,York,YO1 7HH,UK,0123\n",
                                       "sheet.csv", QLocale::UnitedKingdom);
    ASSERT_EQ(source.Records.size(), 2);
    // Only the six columns of the header are compared, so anything the record holds after them,
    // such as a composed address, does not matter here.
    EXPECT_EQ(source.Records[0].Values().mid(0, 6), (QStringList{"Ann", "1 Elm St", "Leeds", "LS1 1AA", "", ""}));
    // With Country missing, the address follows the locale passed in, the United Kingdom: town in
    // capitals, postcode on its own line and no country line.
    EXPECT_EQ(source.Records[0].Value("Address"), "Ann\n1 Elm St\nLEEDS\nLS1 1AA");
    // A note does not mean a lost record: Ann's row is in Records and is noted as well.
    EXPECT_EQ(source.Skipped, QStringList{"sheet.csv, line 2: 4 of 6 values"});
}

}  // namespace

namespace {

// A list whose every entry is left out says which and why, not only that it has none.
TEST(NoRecordLeft, TheErrorNamesTheEntriesLeftOut)
{
    QByteArray rows = "Name,Street,City\n";
    for (int i = 0; i < 12; ++i)
        rows += "Someone,,\n";
    // Stays empty if nothing is thrown, and an empty message cannot equal the expected lines, so a
    // missing error fails the comparison without a check of its own.
    QString message;
    try {
        ReadMergeSource(MergeSourceKind::Csv, rows, "list.csv");
    } catch (const MergeError &error) {
        message = error.Message();
    }
    QStringList expected{"list.csv holds no addresses; left out:"};
    for (int line = 2; line < 12; ++line)
        expected.append(QStringLiteral("list.csv, line %1: no address").arg(line));
    expected.append("and 2 more");
    EXPECT_EQ(message.split(u'\n'), expected);
    // The same from the list the merge window and --merge read, which keeps them in its file.
    QString streamed;
    try {
        ReadMergeList(MergeSourceKind::Csv, *BytesDevice(rows), "list.csv");
    } catch (const MergeError &error) {
        streamed = error.Message();
    }
    EXPECT_EQ(streamed.split(u'\n'), expected);

    QString cards;
    try {
        // The card has a name but no address property. Notes on cards give the card's number and
        // name instead of a line, and with a single entry there is no closing count.
        ReadMergeSource(MergeSourceKind::VCard, "BEGIN:VCARD\nFN:Ann\nEND:VCARD\n", "cards.vcf");
    } catch (const MergeError &error) {
        cards = error.Message();
    }
    EXPECT_EQ(cards, "cards.vcf holds no addresses; left out:\ncards.vcf, card 1 (Ann): no address");
}

}  // namespace

namespace {

// Puts a byte order mark first and then each code unit with its low byte first, so a surrogate
// pair comes out as two units, as UTF-16 requires. Mask and shift make the result independent of
// the machine's own byte order: ü, U+00FC, becomes FC 00.
QByteArray Utf16LittleEndianWithMark(const QString &text)
{
    QByteArray bytes("\xff\xfe", 2);
    for (QChar c : text) {
        // Appending single chars keeps the zero high bytes of Latin letters, at which a C string
        // would end.
        bytes.append(char(c.unicode() & 0xff));
        bytes.append(char(c.unicode() >> 8));
    }
    return bytes;
}

// A spreadsheet's "Unicode text" is a table; other text stays addresses separated by blank
// lines, tabs and all.
TEST(PlainTextTables, TabsOnEveryLineMakeATable)
{
    // The kind passed in is plain text, so the reader has to recognise the table from its content.
    // The blank line between the two rows has no tab, yet it neither stops the list from being a
    // table nor counts as a record.
    const MergeSource table = ReadMergeSource(
        MergeSourceKind::PlainText,
        Utf16LittleEndianWithMark("Name\tStreet\tCity\tCountry\r\nJürgen Müller\tAm Hang 3\tDresden\tDE\r\n\r\n"
                                  "Ann Lee\t22 Baker Street\tLondon\tUK\r\n"),
        "sheet.txt");
    // Address is not in the header: it is composed from the columns and put last.
    EXPECT_EQ(table.FieldNames, (QStringList{"Name", "Street", "City", "Country", "Address"}));
    ASSERT_EQ(table.Records.size(), 2);
    EXPECT_EQ(table.Records[0].Value("Street"), "Am Hang 3");
    EXPECT_EQ(table.Records[1].Value("City"), "London");

    // Some lines hold tabs, but "22 Baker Street" and "Leeds" do not, so this is no table and the
    // blank line parts it into two addresses.
    const MergeSource pasted =
        ReadMergeSource(MergeSourceKind::PlainText, "Ann\tLee\tSr\n22 Baker Street\n\nBob\tJones\tJr\tX\nLeeds\n", "pasted.txt");
    // Read as a table, the first line would have given the field names Ann, Lee and Sr.
    EXPECT_EQ(pasted.FieldNames, QStringList{"Address"});
    EXPECT_EQ(pasted.Records.size(), 2);
}

}  // namespace
