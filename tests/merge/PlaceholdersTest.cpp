/*
 * Fills placeholders such as {Name} from a record and compares the text. FillCaption gives one
 * string, while FillLines may return more or fewer lines than it was given. The later tests cover
 * the record's number and the listing of names.
 */
#include "StampwellTest.h"

#include "merge/Placeholders.h"

namespace {

const MergeRecord kRecord({"Name", "Company", "Street", "Empty"}, {"Anna Schmidt", "", "Hauptstr. 1\nHinterhaus", ""}, 2);

void ExpectCaption(const QString &caption, const QString &filled)
{
    EXPECT_EQ(FillCaption(caption, kRecord), filled) << caption.toStdString();
}

void ExpectLines(const QStringList &lines, const QStringList &filled)
{
    EXPECT_EQ(FillLines(lines, kRecord), filled) << lines.join('|').toStdString();
}

TEST(Placeholders, InACaptionTakeTheRecordsValues)
{
    // Doubled braces stand for one literal brace, so {{{Name}}} gives {Anna Schmidt}. A break in a
    // value becomes a comma and a space, and braces that enclose no name stay.
    ExpectCaption("Dear {Name},", "Dear Anna Schmidt,");
    ExpectCaption("{name}/{ Name }", "Anna Schmidt/Anna Schmidt");
    ExpectCaption("{Street}", "Hauptstr. 1, Hinterhaus");
    ExpectCaption("{Company}", "");
    ExpectCaption("{{Name}} {{{Name}}}", "{Name} {Anna Schmidt}");
    ExpectCaption("}} {} { {Name", "} {} { {Name");
    ExpectCaption("{Na{Name}", "{NaAnna Schmidt");
    ExpectCaption("No fields", "No fields");
}

TEST(Placeholders, InLinesSplitAtValueBreaksAndDropLinesLeftBlank)
{
    // A line goes only when its placeholders leave it blank; one written blank stays, as does one
    // with other text.
    ExpectLines({"{Name}", "{Company}", "{Street}"}, {"Anna Schmidt", "Hauptstr. 1", "Hinterhaus"});
    ExpectLines({"{Company} {Empty}", "  {Company}", "Attn: {Company}"}, {"Attn: "});
    ExpectLines({"", "{Name}", "   "}, {"", "Anna Schmidt", "   "});
    ExpectLines({"{{Company}}", "c/o {Street}"}, {"{Company}", "c/o Hauptstr. 1", "Hinterhaus"});
    ExpectLines({"{Company}"}, {});
}

TEST(Placeholders, RecordIsTheRecordsNumberPaddedAsAsked)
{
    const MergeRecord record({"Zip"}, {"12345"}, 9, 214);
    // The width pads but does not cut: 214 at width 2 stays 214. Width 20 is accepted, 0 and 21
    // are not.
    const std::pair<const char *, const char *> cases[] = {
        {"{Record}", "214"},
        {"{record}", "214"},
        {"{ Record:9 }", "000000214"},
        {"{Record:3}", "214"},
        {"{Record:2}", "214"},
        {"{Record:20}", "00000000000000000214"},
        {"00 270 123456 {Record:9} {Zip}", "00 270 123456 000000214 12345"},
        {"{{Record}}", "{Record}"},
        // Not the number: the list's own fields of these names, which this one lacks.
        {"{Record:0}", ""},
        {"{Record:21}", ""},
        {"{Record:x}", ""},
        {"{Record:-3}", ""},
        {"{Records}", ""},
    };
    for (const auto &[caption, filled] : cases)
        EXPECT_EQ(FillCaption(caption, record), filled) << caption;
    EXPECT_EQ(FillLines({"No. {Record:4}"}, record), QStringList{"No. 0214"});
    EXPECT_TRUE(IsRecordNumber("Record:9"));
    EXPECT_FALSE(IsRecordNumber("Record:21"));
}

TEST(Placeholders, AListsOwnRecordFieldWins)
{
    // The field gives A-7 for {Record}, but no field is named Record:3, so that takes the number
    // 1, padded to 001.
    const MergeRecord record({"Record"}, {"A-7"}, 2, 1);
    EXPECT_EQ(FillCaption("{Record} {Record:3}", record), "A-7 001");
}

TEST(Placeholders, NamesAreListedAsWritten)
{
    // Doubled braces and {} give no name, and A is listed once for each use.
    EXPECT_EQ(PlaceholderNames("{A} {{B}} { C }{A}{}"), (QStringList{"A", "C", "A"}));
}

}  // namespace
