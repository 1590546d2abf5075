#include "PrintTestSupport.h"
#include "StampwellTest.h"

#include "objects/TEShapes.h"
#include "platform/system/ScreenMetrics.h"
#include "surface/TSEnvelopePanel.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>

namespace {

int Px(double inches)
{
    return int(std::lround(inches * ScreenPixelsPerInch()));
}

// A #10 envelope whose address lines (placeholders or not) start 1.5 in from the left and
// 2.6 in from the top: three lines of 12 pt end inside the read area, six run below it.
// With a logo, a rectangle reaches into the barcode clear zone.
void WriteDesign(const QString &path, const QStringList &lines, bool logo = false)
{
    WriteAddressDocument(path, lines, QPoint(Px(1.5), Px(2.6)), [logo](TSEnvelopePanel &panel) {
        if (!logo)
            return;
        auto *shape = new TEShapes;
        shape->ObjectLoaded();
        panel.PlaceCreatedObject(shape, {Px(8.0), Px(3.3), Px(9.0), Px(3.8)});
    });
}

void WriteFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QJsonArray Findings(const ProgramRun &run)
{
    QJsonParseError error;
    const QJsonDocument json = QJsonDocument::fromJson(run.out, &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << run.out.toStdString();
    EXPECT_TRUE(json.isArray()) << run.out.toStdString();
    return json.array();
}

const QStringList kPlaceholders{"{Name}", "{Line2}", "{Line3}", "{Line4}", "{Line5}", "{Line6}"};

// Record 3 fills all six lines; the others leave three empty, which the merge drops.
const QByteArray kList = "Name,Line2,Line3,Line4,Line5,Line6\n"
                         "Ann Lee,22 Baker Street,London NW1 6XE,,,\n"
                         "Bo Chen,1 Main St,Springfield IL 62701,,,\n"
                         "Dr. Max von Hohenberg,Abteilung 7,Marienplatz 8,Hinterhaus,80331 München,Germany\n"
                         "Zoë Brown,4 Willow Row,Bristol BS1 4DJ,,,\n";

class CheckCommandTest : public StampwellTest {};

}  // namespace

// A design the post can read: an empty array and status 0.
TEST_F(CheckCommandTest, ADesignWithoutFindingsPrintsAnEmptyArrayWithStatusZero)
{
    const QString design = DataPath("good.SW");
    WriteDesign(design, {"Ann Lee", "22 Baker Street", "London NW1 6XE"});
    const ProgramRun run = RunStampwell({"--check", design}, home_.path());
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(Findings(run), QJsonArray());
    EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
}

// Findings come as an array of rule, object, record (null without a merge) and message, with
// status 3.
TEST_F(CheckCommandTest, FindingsArePrintedAsJsonWithStatusThree)
{
    const QString design = DataPath("low.SW");
    WriteDesign(design, {"Ann Lee", "22 Baker Street", "Abteilung 7", "Hinterhaus", "London", "NW1 6XE"}, true);
    const ProgramRun run = RunStampwell({"--check", design}, home_.path());
    EXPECT_EQ(run.status, 3) << run.err.toStdString();
    const QJsonArray findings = Findings(run);
    ASSERT_EQ(findings.size(), 2) << run.out.toStdString();
    const QJsonObject low = findings.at(0).toObject();
    EXPECT_EQ(low.keys(), (QStringList{"message", "object", "record", "rule"}));
    EXPECT_EQ(low.value("rule").toString(), "read-area");
    EXPECT_EQ(low.value("object").toString(), "Component0");
    EXPECT_TRUE(low.value("record").isNull());
    EXPECT_TRUE(low.value("message").toString().startsWith("The mailing address reaches 0.")) << run.out.toStdString();
    const QJsonObject logo = findings.at(1).toObject();
    EXPECT_EQ(logo.value("rule").toString(), "clear-zone");
    EXPECT_EQ(logo.value("object").toString(), "Component1");
    EXPECT_TRUE(logo.value("message").toString().contains("0.32 in above the bottom edge and 0.50 in from the right edge"))
        << run.out.toStdString();
}

// Over a list, each chosen record's envelope is checked: only record 3, whose six lines run
// out of the read area, has a finding, and it names its record.
TEST_F(CheckCommandTest, AMergeChecksEveryChosenRecord)
{
    const QString design = DataPath("merge.SW");
    const QString list = DataPath("list.csv");
    WriteDesign(design, kPlaceholders);
    WriteFile(list, kList);

    const ProgramRun all = RunStampwell({"--check", design, "--merge", list}, home_.path());
    EXPECT_EQ(all.status, 3) << all.err.toStdString();
    const QJsonArray findings = Findings(all);
    ASSERT_EQ(findings.size(), 1) << all.out.toStdString();
    EXPECT_EQ(findings.at(0).toObject().value("rule").toString(), "read-area");
    EXPECT_EQ(findings.at(0).toObject().value("record").toInt(), 3);
    EXPECT_EQ(findings.at(0).toObject().value("object").toString(), "Component0");
    EXPECT_TRUE(findings.at(0).toObject().value("message").toString().contains("from the bottom edge"));

    const ProgramRun others = RunStampwell({"--check", design, "--merge", list, "--records", "1-2,4"}, home_.path());
    EXPECT_EQ(others.status, 0) << others.err.toStdString();
    EXPECT_EQ(Findings(others), QJsonArray());

    // The design itself, its six placeholder lines as they stand, runs low too.
    const ProgramRun unmerged = RunStampwell({"--check", design}, home_.path());
    EXPECT_EQ(unmerged.status, 3);
}

// Status 1 and 2 as for the other commands.
TEST_F(CheckCommandTest, MistakesAndUnreadableInputsGiveTheUsualStatus)
{
    const QString design = DataPath("merge.SW");
    const QString list = DataPath("list.csv");
    WriteDesign(design, kPlaceholders);
    WriteFile(list, kList);
    WriteFile(DataPath("lacking.csv"), "Name\nAnn Lee\n");
    const struct {
        QStringList arguments;
        int status;
        const char *says;
    } cases[] = {
        {{"--check", DataPath("missing.SW")}, 1, "does not exist"},
        {{"--check", DataPath("list.csv")}, 1, "Unable to open"},
        {{"--check", design, "--records", "1"}, 1, "--records needs --merge"},
        {{"--check", design, "--merge", DataPath("lacking.csv")}, 1, "no field named"},
        {{"--check", design, "--merge", list, "--records", "9"}, 1, "no record 9"},
        {{"--check", design, "--paper", "A4"}, 2, "unknown option '--paper'"},
        {{"--check"}, 2, "--check needs FILE.SW"},
        {{"--check", design, design}, 2, "--check needs FILE.SW"},
        {{"--check", design, "--merge", ""}, 2, "--merge needs SOURCE"},
    };
    for (const auto &c : cases) {
        const ProgramRun run = RunStampwell(c.arguments, home_.path());
        EXPECT_EQ(run.status, c.status) << c.arguments.join(' ').toStdString() << ": " << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(c.says)) << c.arguments.join(' ').toStdString() << ": " << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
    }
}
