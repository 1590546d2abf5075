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
    ExpectLines({"{Name}", "{Company}", "{Street}"}, {"Anna Schmidt", "Hauptstr. 1", "Hinterhaus"});
    ExpectLines({"{Company} {Empty}", "  {Company}", "Attn: {Company}"}, {"Attn: "});
    ExpectLines({"", "{Name}", "   "}, {"", "Anna Schmidt", "   "});
    ExpectLines({"{{Company}}", "c/o {Street}"}, {"{Company}", "c/o Hauptstr. 1", "Hinterhaus"});
    ExpectLines({"{Company}"}, {});
}

TEST(Placeholders, NamesAreListedAsWritten)
{
    EXPECT_EQ(PlaceholderNames("{A} {{B}} { C }{A}{}"), (QStringList{"A", "C", "A"}));
}

}  // namespace
