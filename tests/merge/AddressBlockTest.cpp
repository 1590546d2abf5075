/*
 * Checks how a postal address becomes the lines printed on an envelope. Tables pair an address
 * with the exact lines its block must have, and one parameterised test passes each pair to
 * ComposeAddressBlock together with the country the letter is sent from. CountryCode is then
 * tested alone on many spellings of country names, since the destination picks the layout and
 * decides whether a country line is added. A last test walks the whole CountryFormats table with
 * made-up words and looks for each of them in the result, which covers countries that have no
 * expected block written out. The tests share no state and can run in any order.
 */
#include "StampwellTest.h"

#include "merge/AddressBlock.h"
#include "merge/CountryFormats.h"

namespace {

// One row of the tables below. It is an aggregate filled by position, so the order of the members
// is part of each row: a new member belongs at the end with a default value, or the existing rows
// would have to change.
struct BlockCase {
    // Serves as the last part of the test's name, through the lambda at the end of each table, and
    // as the printed form of the row. GoogleTest wants such names unique within one instantiation
    // and free of spaces and punctuation, hence SouthAfricaRegionOnALineOfItsOwn. The two tables
    // may both have a UnitedStates, because each puts its own prefix, Countries or EveryField, in
    // front. The pointer owns nothing; string literals outlive the tests.
    const char *name;
    // Filled by position from plain strings, so two values swapped in a row still compile and show
    // up only as a failing block. The street is one value even when it has several lines: "350 5th
    // Ave\nSuite 3000" holds the two lines that the expected block lists separately.
    PostalAddress address;
    // The whole block from top to bottom, one entry for each printed line. Parts that share a line
    // share an entry: New York, NY and 10118 become "NEW YORK, NY 10118". The country line, where
    // there is one, comes last, in English capitals whatever language the address used, so Schweiz
    // gives SWITZERLAND. A name that matches no country stays as written, as Atlantis does.
    QStringList expected;
    // The country the letter is posted in. It decides the country line: the Berlin address ends at
    // "10115 Berlin" when sent from Germany, and gets GERMANY below that when sent from France.
    // Rows that leave this out are sent from Germany, so a new row with a German address expects
    // no country line unless it names another sender.
    QLocale::Territory sender = QLocale::Germany;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter, so it must stay
// in the namespace of BlockCase. Without it a failure would show the row as a dump of raw bytes,
// pointers included, which says nothing about the country and can differ from run to run.
void PrintTo(const BlockCase &block, std::ostream *out)
{
    *out << block.name;
}

// Needs no set-up of its own; it only ties the parameter type to the test. Both tables instantiate
// this one fixture, so a row added to either runs through the same check, and a second TEST_P on
// it would run for the rows of both.
class CountryBlocks : public ::testing::TestWithParam<BlockCase> {};

// Runs once for each row and covers what differs between countries: the order of the lines, the
// separators, the capitals and the prefixes. For Zürich the organisation comes before the name,
// and 8001 with the city gives "CH-8001 Zürich". For Budapest the city stands above the street and
// the postal code below it. Capitals follow the country too: the United Kingdom's row raises only
// the city, while Canada's raises the name and street as well, but not Ville-Marie, which its
// format has no place for.
TEST_P(CountryBlocks, ComposeEveryFieldAsTheDestinationsPostReadsIt)
{
    // Compares the lists as a whole, so a missing, extra or blank line, a different order or a
    // different case all fail. The separators count as well: "São Paulo-SP" with a space for the
    // hyphen would not match.
    EXPECT_EQ(ComposeAddressBlock(GetParam().address, GetParam().sender), GetParam().expected);
}

// name, organisation, street, sublocality, city, region, postal code, country
INSTANTIATE_TEST_SUITE_P(
    Countries, CountryBlocks,
    ::testing::Values(
        BlockCase{"UnitedStates", {"John Smith", "Acme Inc", "350 5th Ave\nSuite 3000", "", "New York", "NY", "10118", "USA"},
                  {"John Smith", "Acme Inc", "350 5th Ave", "Suite 3000", "NEW YORK, NY 10118", "UNITED STATES"}},
        BlockCase{"Canada", {"Jean Tremblay", "Acme Ltée", "1 rue Main", "", "Montréal", "QC", "H3Z 2Y7", "CA"},
                  {"JEAN TREMBLAY", "ACME LTÉE", "1 RUE MAIN", "MONTRÉAL QC H3Z 2Y7", "CANADA"}},
        BlockCase{"UnitedKingdom", {"Jane Doe", "Acme Ltd", "10 Downing St", "", "London", "Greater London", "SW1A 2AA", "England"},
                  {"Jane Doe", "Acme Ltd", "10 Downing St", "LONDON", "Greater London", "SW1A 2AA", "UNITED KINGDOM"}},
        BlockCase{"Australia", {"Bruce Lee", "Acme Pty Ltd", "1 George St", "", "Sydney", "NSW", "2000", "Australia"},
                  {"Acme Pty Ltd", "Bruce Lee", "1 George St", "SYDNEY NSW 2000", "AUSTRALIA"}},
        BlockCase{"Ireland", {"Seán Murphy", "Acme", "1 Main St", "", "Dublin", "Co. Dublin", "D02 X285", "Éire"},
                  {"Seán Murphy", "Acme", "1 Main St", "Dublin", "Co. Dublin", "D02 X285", "IRELAND"}},
        BlockCase{"Italy", {"Mario Rossi", "Acme SpA", "Via Roma 1", "", "Milano", "MI", "20121", "Italia"},
                  {"Mario Rossi", "Acme SpA", "Via Roma 1", "20121 Milano MI", "ITALY"}},
        BlockCase{"Brazil", {"João Silva", "Acme Ltda", "Av. Paulista 1000", "Bela Vista", "São Paulo", "SP", "01310-100", "Brasil"},
                  {"Acme Ltda", "João Silva", "Av. Paulista 1000", "Bela Vista", "São Paulo-SP", "01310-100", "BRAZIL"}},
        BlockCase{"JapanInItsOwnScript", {"山田太郎", "株式会社アクメ", "千代田1-1", "", "千代田区", "東京都", "100-0001", "日本"},
                  {"〒100-0001", "東京都千代田区", "千代田1-1", "株式会社アクメ", "山田太郎", "JAPAN"}},
        BlockCase{"JapanInLatinScript", {"Taro Yamada", "Acme KK", "1-1 Chiyoda", "", "Chiyoda-ku", "Tokyo", "100-0001", "JPN"},
                  {"Taro Yamada", "Acme KK", "1-1 Chiyoda", "Chiyoda-ku, Tokyo", "100-0001", "JAPAN"}},
        BlockCase{"ChinaInItsOwnScript", {"王伟", "阿克米公司", "天河路1号", "天河区", "广州市", "广东省", "510000", "中国"},
                  {"510000", "广东省广州市天河区", "天河路1号", "阿克米公司", "王伟", "CHINA"}},
        BlockCase{"ChinaInLatinScript", {"Wang Wei", "Acme Co", "1 Tianhe Rd", "Tianhe District", "Guangzhou", "Guangdong", "510000", "China"},
                  {"Wang Wei", "Acme Co", "1 Tianhe Rd", "Tianhe District", "Guangzhou", "Guangdong, 510000", "CHINA"}},
        BlockCase{"KoreaInItsOwnScript", {"김민준", "에이크미", "세종대로 1", "", "종로구", "서울특별시", "03154", "KOR"},
                  {"서울특별시 종로구", "세종대로 1", "에이크미", "김민준", "03154", "SOUTH KOREA"}},
        BlockCase{"France", {"Marie Dupont", "Acme SA", "1 rue de Rivoli", "", "Paris", "", "75001", "France"},
                  {"Acme SA", "Marie Dupont", "1 rue de Rivoli", "75001 Paris", "FRANCE"}},
        BlockCase{"Switzerland", {"Hans Muster", "Acme AG", "Bahnhofstrasse 1", "", "Zürich", "", "8001", "Schweiz"},
                  {"Acme AG", "Hans Muster", "Bahnhofstrasse 1", "CH-8001 Zürich", "SWITZERLAND"}},
        BlockCase{"Spain", {"Ana García", "Acme SL", "Calle Mayor 1", "", "Madrid", "Madrid", "28013", "España"},
                  {"Ana García", "Acme SL", "Calle Mayor 1", "28013 Madrid Madrid", "SPAIN"}},
        BlockCase{"Netherlands", {"Jan Jansen", "Acme BV", "Damrak 1", "", "Amsterdam", "", "1012 LG", "Nederland"},
                  {"Acme BV", "Jan Jansen", "Damrak 1", "1012 LG Amsterdam", "NETHERLANDS"}},
        BlockCase{"Sweden", {"Sven Svensson", "Acme AB", "Drottninggatan 1", "", "Stockholm", "", "111 51", "Sverige"},
                  {"Acme AB", "Sven Svensson", "Drottninggatan 1", "SE-111 51 Stockholm", "SWEDEN"}},
        BlockCase{"RussiaInCyrillic", {"Иван Петров", "ООО Акме", "ул. Тверская, д. 1", "", "Москва", "Московская область", "125009", "Россия"},
                  {"Иван Петров", "ООО Акме", "ул. Тверская, д. 1", "Москва", "Московская область", "125009", "RUSSIA"}},
        BlockCase{"Mexico", {"María López", "Acme SA de CV", "Av. Reforma 1", "Juárez", "Ciudad de México", "CDMX", "06600", "México"},
                  {"María López", "Acme SA de CV", "Av. Reforma 1", "Juárez", "06600 Ciudad de México, CDMX", "MEXICO"}},
        BlockCase{"India", {"Raj Kumar", "Acme Pvt Ltd", "12 MG Road", "", "Bengaluru", "Karnataka", "560001", "IND"},
                  {"Raj Kumar", "Acme Pvt Ltd", "12 MG Road", "Bengaluru 560001", "Karnataka", "INDIA"}},
        BlockCase{"SouthAfricaRegionOnALineOfItsOwn", {"Thabo Nkosi", "Acme", "1 Long St", "", "Cape Town", "Western Cape", "8001", "ZA"},
                  {"Thabo Nkosi", "Acme", "1 Long St", "Western Cape", "Cape Town", "8001", "SOUTH AFRICA"}},
        BlockCase{"SendersOwnCountry", {"Erika Mustermann", "Beispiel GmbH", "Heidestraße 17", "", "Köln", "", "51147", "Deutschland"},
                  {"Erika Mustermann", "Beispiel GmbH", "Heidestraße 17", "51147 Köln"}},
        BlockCase{"GermanStateKept", {"Erika Mustermann", "", "Heidestraße 17", "", "Köln", "Nordrhein-Westfalen", "51147", "DEU"},
                  {"Erika Mustermann", "Heidestraße 17", "Nordrhein-Westfalen", "51147 Köln"}},
        BlockCase{"Austria", {"Franz Huber", "Acme GmbH", "Stephansplatz 1", "", "Wien", "", "1010", "Österreich"},
                  {"Acme GmbH", "Franz Huber", "Stephansplatz 1", "1010 Wien", "AUSTRIA"}},
        BlockCase{"Poland", {"Jan Kowalski", "Acme sp. z o.o.", "ul. Marszałkowska 1", "", "Warszawa", "", "00-950", "Polska"},
                  {"Jan Kowalski", "Acme sp. z o.o.", "ul. Marszałkowska 1", "00-950 Warszawa", "POLAND"}},
        BlockCase{"Hungary", {"Kovács János", "Acme Kft", "Váci utca 1", "", "Budapest", "", "1052", "Magyarország"},
                  {"Kovács János", "Acme Kft", "Budapest", "Váci utca 1", "1052", "HUNGARY"}},
        BlockCase{"Argentina", {"Juan Pérez", "Acme SA", "Av. Corrientes 1234", "", "Buenos Aires", "CABA", "C1043AAZ", "Argentina"},
                  {"Juan Pérez", "Acme SA", "Av. Corrientes 1234", "C1043AAZ Buenos Aires", "CABA", "ARGENTINA"}},
        BlockCase{"Singapore", {"Tan Ah Kow", "Acme Pte Ltd", "1 Raffles Place", "", "", "", "048616", "SG"},
                  {"Tan Ah Kow", "Acme Pte Ltd", "1 Raffles Place", "SINGAPORE 048616", "SINGAPORE"}},
        BlockCase{"NewZealand", {"Kiri Smith", "Acme Ltd", "1 Queen St", "", "Auckland", "", "1010", "New Zealand"},
                  {"Kiri Smith", "Acme Ltd", "1 Queen St", "Auckland 1010", "NEW ZEALAND"}},
        BlockCase{"Belgium", {"Jan Peeters", "Acme NV", "Grote Markt 1", "", "Brussel", "", "1000", "België"},
                  {"Acme NV", "Jan Peeters", "Grote Markt 1", "1000 Brussel", "BELGIUM"}},
        BlockCase{"Denmark", {"Lars Hansen", "Acme A/S", "Strøget 1", "", "København K", "", "1160", "Danmark"},
                  {"Lars Hansen", "Acme A/S", "Strøget 1", "1160 København K", "DENMARK"}},
        BlockCase{"TaiwanInItsOwnScript", {"陳大文", "艾克米公司", "重慶南路一段122號", "", "中正區", "臺北市", "100", "TW"},
                  {"100", "臺北市中正區", "重慶南路一段122號", "艾克米公司", "陳大文", "TAIWAN"}},
        BlockCase{"UnknownCountryAsWritten", {"Ann Sea", "", "1 Sea Rd", "", "Poseidonia", "Deep", "12345", "Atlantis"},
                  {"Ann Sea", "1 Sea Rd", "Deep", "12345 Poseidonia", "Atlantis"}},
        BlockCase{"NoCountryIsTheSenders", {"E", "", "5 Elm St", "", "Austin", "TX", "78701", ""},
                  {"E", "5 Elm St", "AUSTIN, TX 78701"}, QLocale::UnitedStates},
        BlockCase{"GermanyFromFrance", {"A", "", "Hauptstr. 1", "", "Berlin", "", "10115", "Deutschland"},
                  {"A", "Hauptstr. 1", "10115 Berlin", "GERMANY"}, QLocale::France},
        BlockCase{"SendersOwnCountryInAThirdLanguage", {"A", "", "Hauptstr. 1", "", "Berlin", "", "10115", "Allemagne"},
                  {"A", "Hauptstr. 1", "10115 Berlin"}},
        BlockCase{"ForeignCountryInAThirdLanguage", {"S", "", "Nørregade 10", "", "København K", "", "1165", "Dänemark"},
                  {"S", "Nørregade 10", "1165 København K", "DENMARK"}, QLocale::UnitedStates},
        BlockCase{"OrganisationOnly", {"", "Acme GmbH", "Hauptstr. 1", "", "Berlin", "", "10115", ""},
                  {"Acme GmbH", "Hauptstr. 1", "10115 Berlin"}}),
    [](const auto &info) { return std::string(info.param.name); });

// A record of each country with every field filled: where its format has no place for one,
// that field stands on a line of its own before the locality lines.
INSTANTIATE_TEST_SUITE_P(
    EveryField, CountryBlocks,
    ::testing::Values(
        BlockCase{"UnitedStates",
                  {"Jane Doe", "Acme Inc", "350 Fifth Avenue\nSuite 3000", "Midtown", "New York", "NY", "10118", "United States"},
                  {"Jane Doe", "Acme Inc", "350 Fifth Avenue", "Suite 3000", "Midtown", "NEW YORK, NY 10118", "UNITED STATES"}},
        BlockCase{"Canada",
                  {"Jean Tremblay", "Acme Ltée", "1000 rue Sherbrooke O\nBureau 200", "Ville-Marie", "Montréal", "QC", "H3A 3G4", "Canada"},
                  {"JEAN TREMBLAY", "ACME LTÉE", "1000 RUE SHERBROOKE O", "BUREAU 200", "Ville-Marie", "MONTRÉAL QC H3A 3G4", "CANADA"}},
        BlockCase{"UnitedKingdom",
                  {"Jane Smith", "Acme Ltd", "Flat 2\n10 High Street", "Headingley", "Leeds", "West Yorkshire", "LS6 2AB", "UK"},
                  {"Jane Smith", "Acme Ltd", "Flat 2", "10 High Street", "Headingley", "LEEDS", "West Yorkshire", "LS6 2AB", "UNITED KINGDOM"}},
        BlockCase{"Australia",
                  {"Olivia Brown", "Acme Pty Ltd", "Level 5\n1 George Street", "The Rocks", "Sydney", "NSW", "2000", "Australia"},
                  {"Acme Pty Ltd", "Olivia Brown", "Level 5", "1 George Street", "The Rocks", "SYDNEY NSW 2000", "AUSTRALIA"}},
        BlockCase{"Ireland",
                  {"Seán Murphy", "Acme Teoranta", "Unit 4\nMain Street", "Ballsbridge", "Dublin 4", "Co. Dublin", "D04 X2Y3", "Ireland"},
                  {"Seán Murphy", "Acme Teoranta", "Unit 4", "Main Street", "Ballsbridge", "Dublin 4", "Co. Dublin", "D04 X2Y3", "IRELAND"}},
        BlockCase{"Italy",
                  {"Mario Rossi", "Acme SpA", "Via Roma 1\nScala B", "Brera", "Milano", "MI", "20121", "Italy"},
                  {"Mario Rossi", "Acme SpA", "Via Roma 1", "Scala B", "Brera", "20121 Milano MI", "ITALY"}},
        BlockCase{"Brazil",
                  {"João Silva", "Acme Ltda", "Av. Paulista, 1000\nApto 12", "Bela Vista", "São Paulo", "SP", "01310-100", "Brazil"},
                  {"Acme Ltda", "João Silva", "Av. Paulista, 1000", "Apto 12", "Bela Vista", "São Paulo-SP", "01310-100", "BRAZIL"}},
        BlockCase{"JapanInLatinScript",
                  {"Taro Yamada", "Acme KK", "1-1 Chiyoda\nRoom 101", "Marunouchi", "Chiyoda-ku", "Tokyo", "100-0001", "Japan"},
                  {"Taro Yamada", "Acme KK", "1-1 Chiyoda", "Room 101", "Marunouchi", "Chiyoda-ku, Tokyo", "100-0001", "JAPAN"}},
        BlockCase{"ChinaInItsOwnScript",
                  {"王伟", "阿克米公司", "天河路1号\n2楼", "天河区", "广州市", "广东省", "510000", "中国"},
                  {"510000", "广东省广州市天河区", "天河路1号", "2楼", "阿克米公司", "王伟", "CHINA"}},
        BlockCase{"KoreaInItsOwnScript",
                  {"김민준", "에이크미", "세종대로 1\n3층", "세종로", "종로구", "서울특별시", "03154", "대한민국"},
                  {"서울특별시 종로구세종로", "세종대로 1", "3층", "에이크미", "김민준", "03154", "SOUTH KOREA"}},
        BlockCase{"Russia",
                  {"Иван Петров", "ООО Акме", "ул. Тверская, д. 1\nкв. 5", "Тверской", "Москва", "Московская область", "125009", "Россия"},
                  {"Иван Петров", "ООО Акме", "ул. Тверская, д. 1", "кв. 5", "Тверской", "Москва", "Московская область", "125009", "RUSSIA"}},
        BlockCase{"Germany",
                  {"Erika Mustermann", "Beispiel GmbH", "Heidestraße 17\nHinterhaus", "Porz", "Köln", "Nordrhein-Westfalen", "51147", "Deutschland"},
                  {"Erika Mustermann", "Beispiel GmbH", "Heidestraße 17", "Hinterhaus", "Porz", "Nordrhein-Westfalen", "51147 Köln", "GERMANY"}, QLocale::France},
        BlockCase{"France",
                  {"Marie Dupont", "Acme SA", "12 rue de la Paix\nBâtiment B", "Opéra", "Paris", "Île-de-France", "75002", "France"},
                  {"Acme SA", "Marie Dupont", "12 rue de la Paix", "Bâtiment B", "Opéra", "Île-de-France", "75002 Paris", "FRANCE"}},
        BlockCase{"Spain",
                  {"Ana García", "Acme SL", "Calle Mayor 1\n3º B", "Sol", "Madrid", "Madrid", "28013", "España"},
                  {"Ana García", "Acme SL", "Calle Mayor 1", "3º B", "Sol", "28013 Madrid Madrid", "SPAIN"}},
        BlockCase{"Netherlands",
                  {"Jan Jansen", "Acme BV", "Damrak 1\n2e verdieping", "Centrum", "Amsterdam", "Noord-Holland", "1012 LG", "Nederland"},
                  {"Acme BV", "Jan Jansen", "Damrak 1", "2e verdieping", "Centrum", "Noord-Holland", "1012 LG Amsterdam", "NETHERLANDS"}},
        BlockCase{"Switzerland",
                  {"Hans Muster", "Acme AG", "Bahnhofstrasse 1\nPostfach", "Altstadt", "Zürich", "ZH", "8001", "Schweiz"},
                  {"Acme AG", "Hans Muster", "Bahnhofstrasse 1", "Postfach", "Altstadt", "ZH", "CH-8001 Zürich", "SWITZERLAND"}},
        BlockCase{"Sweden",
                  {"Sven Svensson", "Acme AB", "Drottninggatan 1\nLgh 1101", "Norrmalm", "Stockholm", "Stockholms län", "111 51", "Sverige"},
                  {"Acme AB", "Sven Svensson", "Drottninggatan 1", "Lgh 1101", "Norrmalm", "Stockholms län", "SE-111 51 Stockholm", "SWEDEN"}},
        BlockCase{"Mexico",
                  {"María López", "Acme SA de CV", "Av. Reforma 1\nPiso 3", "Juárez", "Ciudad de México", "CDMX", "06600", "México"},
                  {"María López", "Acme SA de CV", "Av. Reforma 1", "Piso 3", "Juárez", "06600 Ciudad de México, CDMX", "MEXICO"}},
        BlockCase{"India",
                  {"Raj Kumar", "Acme Pvt Ltd", "12 MG Road\n2nd Floor", "Ashok Nagar", "Bengaluru", "Karnataka", "560001", "India"},
                  {"Raj Kumar", "Acme Pvt Ltd", "12 MG Road", "2nd Floor", "Ashok Nagar", "Bengaluru 560001", "Karnataka", "INDIA"}},
        BlockCase{"Argentina",
                  {"Juan Pérez", "Acme SA", "Av. Corrientes 1234\nPiso 5", "San Nicolás", "Buenos Aires", "CABA", "C1043AAZ", "Argentina"},
                  {"Juan Pérez", "Acme SA", "Av. Corrientes 1234", "Piso 5", "San Nicolás", "C1043AAZ Buenos Aires", "CABA", "ARGENTINA"}},
        BlockCase{"Chile",
                  {"Pedro Soto", "Acme Ltda", "Av. Providencia 1\nOf. 3", "Providencia", "Santiago", "Región Metropolitana", "7500000", "Chile"},
                  {"Pedro Soto", "Acme Ltda", "Av. Providencia 1", "Of. 3", "Providencia", "7500000 Santiago", "Región Metropolitana", "CHILE"}},
        BlockCase{"Colombia",
                  {"Carlos Gómez", "Acme SAS", "Calle 100 # 10-20\nOficina 501", "Chicó", "Bogotá", "Cundinamarca", "110111", "Colombia"},
                  {"Carlos Gómez", "Acme SAS", "Calle 100 # 10-20", "Oficina 501", "Chicó", "Bogotá, Cundinamarca, 110111", "COLOMBIA"}},
        BlockCase{"HungaryLocalityBeforeStreet",
                  {"Kovács János", "Acme Kft", "Váci utca 1\nII. emelet", "Belváros", "Budapest", "Pest", "1052", "Magyarország"},
                  {"Kovács János", "Acme Kft", "Belváros", "Pest", "Budapest", "Váci utca 1", "II. emelet", "1052", "HUNGARY"}},
        BlockCase{"Turkey",
                  {"Ayşe Yılmaz", "Acme AŞ", "İstiklal Cd. 1\nDaire 4", "Beyoğlu", "İstanbul", "İstanbul", "34430", "Türkiye"},
                  {"Ayşe Yılmaz", "Acme AŞ", "İstiklal Cd. 1", "Daire 4", "Beyoğlu", "34430 İstanbul/İstanbul", "TURKEY"}},
        BlockCase{"SouthAfrica",
                  {"Thabo Nkosi", "Acme (Pty) Ltd", "1 Long Street\nUnit 2", "Gardens", "Cape Town", "Western Cape", "8001", "South Africa"},
                  {"Thabo Nkosi", "Acme (Pty) Ltd", "1 Long Street", "Unit 2", "Western Cape", "Gardens", "Cape Town", "8001", "SOUTH AFRICA"}},
        BlockCase{"NewZealand",
                  {"Kiri Smith", "Acme Ltd", "1 Queen Street\nLevel 2", "Ponsonby", "Auckland", "Auckland", "1011", "New Zealand"},
                  {"Kiri Smith", "Acme Ltd", "1 Queen Street", "Level 2", "Auckland", "Ponsonby", "Auckland 1011", "NEW ZEALAND"}},
        BlockCase{"ThailandInLatinScript",
                  {"Somchai Jaidee", "Acme Co Ltd", "99 Sukhumvit Road\nFloor 9", "Khlong Toei", "Bangkok", "Bangkok", "10110", "Thailand"},
                  {"Somchai Jaidee", "Acme Co Ltd", "99 Sukhumvit Road", "Floor 9", "Khlong Toei, Bangkok", "Bangkok 10110", "THAILAND"}},
        BlockCase{"Poland",
                  {"Jan Kowalski", "Acme sp. z o.o.", "ul. Marszałkowska 1\nlok. 2", "Śródmieście", "Warszawa", "mazowieckie", "00-950", "Polska"},
                  {"Jan Kowalski", "Acme sp. z o.o.", "ul. Marszałkowska 1", "lok. 2", "Śródmieście", "mazowieckie", "00-950 Warszawa", "POLAND"}},
        BlockCase{"Egypt",
                  {"Mohamed Ali", "Acme SAE", "12 Tahrir Street\nApt 3", "Garden City", "Cairo", "Cairo Governorate", "11511", "Egypt"},
                  {"Mohamed Ali", "Acme SAE", "12 Tahrir Street", "Apt 3", "Garden City", "Cairo", "Cairo Governorate", "11511", "EGYPT"}},
        BlockCase{"Indonesia",
                  {"Budi Santoso", "PT Acme", "Jl. Sudirman No. 1\nLantai 5", "Menteng", "Jakarta Pusat", "DKI Jakarta", "10310", "Indonesia"},
                  {"Budi Santoso", "PT Acme", "Jl. Sudirman No. 1", "Lantai 5", "Menteng", "Jakarta Pusat", "DKI Jakarta 10310", "INDONESIA"}},
        BlockCase{"Vietnam",
                  {"Nguyễn Văn An", "Acme JSC", "12 Lê Lợi\nTầng 3", "Bến Nghé", "Quận 1", "Hồ Chí Minh", "700000", "Việt Nam"},
                  {"Nguyễn Văn An", "Acme JSC", "12 Lê Lợi", "Tầng 3", "Bến Nghé", "Quận 1", "Hồ Chí Minh 700000", "VIETNAM"}},
        BlockCase{"Philippines",
                  {"Juan dela Cruz", "Acme Inc", "123 Ayala Avenue\nUnit 5", "Bel-Air", "Makati City", "Metro Manila", "1209", "Philippines"},
                  {"Juan dela Cruz", "Acme Inc", "123 Ayala Avenue", "Unit 5", "Bel-Air, Makati City", "1209 Metro Manila", "PHILIPPINES"}},
        BlockCase{"Malaysia",
                  {"Ahmad Ismail", "Acme Sdn Bhd", "Jalan Ampang 1\nTingkat 3", "Kampung Baru", "Kuala Lumpur", "Wilayah Persekutuan", "50450", "Malaysia"},
                  {"Ahmad Ismail", "Acme Sdn Bhd", "Jalan Ampang 1", "Tingkat 3", "Kampung Baru", "50450 Kuala Lumpur", "Wilayah Persekutuan", "MALAYSIA"}},
        BlockCase{"Ukraine",
                  {"Олена Коваленко", "ТОВ Акме", "вул. Хрещатик, 22\nкв. 5", "Печерськ", "Київ", "Київська область", "01001", "Україна"},
                  {"Олена Коваленко", "ТОВ Акме", "вул. Хрещатик, 22", "кв. 5", "Печерськ", "Київ", "Київська область", "01001", "UKRAINE"}},
        BlockCase{"Greece",
                  {"Γιώργος Παπαδόπουλος", "Άκμε ΑΕ", "Ερμού 25\n3ος όροφος", "Σύνταγμα", "Αθήνα", "Αττική", "105 63", "Ελλάδα"},
                  {"Γιώργος Παπαδόπουλος", "Άκμε ΑΕ", "Ερμού 25", "3ος όροφος", "Σύνταγμα", "Αττική", "105 63 Αθήνα", "GREECE"}}),
    [](const auto &info) { return std::string(info.param.name); });

// Tests the lookup from a written country to its two-letter code apart from the layouts, so a
// failure here points at the names and not at a format. The block rows need the same recognition:
// if Allemagne were not taken for Germany, a letter within Germany would get a country line.
// England, Scotland, Wales and Northern Ireland all lead to GB, as they have no two-letter code of
// their own.
TEST(CountryNames, NamesCodesAndCommonFormsFindTheCountry)
{
    // Each pair holds the text as somebody might type it and the code it must give. Beside full
    // names there are two-letter and three-letter codes, small letters, dots and surrounding
    // spaces: "us", "U.S.A." and " deu " must be found like "US", "USA" and "DEU". Accents may be
    // missing too, as in Osterreich and ESPANA. Atlantis is there as a name that must not be
    // matched to some country that merely looks similar.
    const std::pair<const char *, const char *> cases[] = {
        {"USA", "US"}, {"U.S.A.", "US"}, {"United States of America", "US"}, {"us", "US"},
        {"UK", "GB"}, {"Great Britain", "GB"}, {"England", "GB"}, {"Scotland", "GB"}, {"Wales", "GB"},
        {"Northern Ireland", "GB"}, {"GBR", "GB"}, {"Germany", "DE"}, {"Deutschland", "DE"}, {" deu ", "DE"},
        {"de", "DE"}, {"JPN", "JP"}, {"日本", "JP"}, {"Россия", "RU"}, {"FRA", "FR"}, {"Atlantis", ""}, {"", ""},
        // Names in a language neither English nor the country's own, with or without accents.
        {"Allemagne", "DE"}, {"Alemania", "DE"}, {"Germania", "DE"}, {"Niemcy", "DE"}, {"Германия", "DE"},
        {"ドイツ", "DE"}, {"Dänemark", "DK"}, {"Etats-Unis", "US"}, {"ÉTATS-UNIS", "US"}, {"Vereinigte Staaten", "US"},
        {"Royaume-Uni", "GB"}, {"Reino Unido", "GB"}, {"Suisse", "CH"}, {"Svizzera", "CH"}, {"Japon", "JP"},
        {"Corée du Sud", "KR"}, {"Osterreich", "AT"}, {"ESPANA", "ES"}, {"Brasilien", "BR"}, {"Ιταλία", "IT"},
    };
    // The written form holds UTF-8, so it must go through fromUtf8; read as Latin-1, the six bytes
    // of 日本 would become six characters and match no name. The codes are plain ASCII, for which
    // Latin-1 is enough. All pairs share one line in the source, so the spelling is added to the
    // message to tell which one failed, and EXPECT lets the remaining pairs run.
    for (const auto &[written, code] : cases)
        EXPECT_EQ(CountryCode(QString::fromUtf8(written)), QString::fromLatin1(code)) << written;
}

// Whatever a country's format, every field a record holds reaches its block.
TEST(CountryBlocksForEveryRegion, LoseNoField)
{
    // In the order of the address's fields, with a street of two lines. No word is contained in
    // another, which matters because the check below searches the text: if the city's word were
    // part of the region's, a lost city would go unnoticed. The letters are Latin, so countries
    // with a separate layout for their own script, such as Japan, are tried in their Latin layout
    // here; the tables above cover the other one. The postal code is no real US ZIP code, so
    // dropping codes of an unfamiliar shape would also fail.
    const QStringList values = {"Nomen", "Orgo", "Stratum 1\nAlter 2", "Subloc", "Urbs", "Regio", "Z-9876"};
    // Kept because the loop proves nothing when the table is empty: every check inside it would be
    // skipped and the test would pass. The count is checked after the loop.
    int regions = 0;
    // Takes the countries from the table itself, so a format added there is tested without a
    // change here.
    for (const CountryFormat &format : CountryFormats()) {
        // Counts each entry visited, whether or not its checks succeed; a failed EXPECT does not
        // leave the loop.
        ++regions;
        // No length is passed, so fromUtf16 reads up to the terminating zero, which the code in
        // the table must therefore have.
        const QString code = QString::fromUtf16(format.code);
        // The code stands in the country field, where a person would write a name; codes are
        // accepted there, as the row with "CA" shows. The other fields are taken from the list by
        // index, so a word added to the list must also be passed here, or the search below will
        // not find it.
        const PostalAddress address{values[0], values[1], values[2], values[3], values[4], values[5], values[6], code};
        // One fixed sender for all regions, which makes Germany the only destination inside the
        // sender's own country.
        const QStringList block = ComposeAddressBlock(address, QLocale::Germany);
        // Joined so that a word may stand on whatever line the format gives it, alone or beside
        // others as in "Z-9876 Urbs". The line break between entries keeps the end of one line and
        // the start of the next from forming a match together.
        const QString text = block.join(u'\n');
        // The street is split so that its two lines are looked for separately and a failure names
        // the missing one; the seven values make eight searches for each region. Case is ignored
        // because some formats print capitals: the city may appear as URBS, which is still the
        // city and not a lost field.
        for (const QString &value : values)
            for (const QString &part : value.split(u'\n'))
                EXPECT_TRUE(text.contains(part, Qt::CaseInsensitive)) << code.toStdString() << ": " << part.toStdString();
        // Germany is left out because a letter within the sender's country has no country line, so
        // its block rightly ends with the locality.
        if (code != QLatin1String("DE")) {
            // Abroad, something must follow the city, at least the country line; a block that
            // ended in the bare city would leave the destination's country unsaid. Calling last()
            // requires a block with at least one line.
            EXPECT_NE(block.last(), "Urbs") << code.toStdString();
        }
    }
    // Guards against a table that is empty or cut short: 241 entries are the fewest that pass. New
    // formats never break this, but removing some may, and then the limit has to be reconsidered
    // together with the table.
    EXPECT_GT(regions, 240);
}

}  // namespace
