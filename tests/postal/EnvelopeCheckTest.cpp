#include "StampwellTest.h"

#include "barcode/IntelligentMail.h"
#include "envelope/EnvelopeSizes.h"
#include "merge/MergeList.h"
#include "merge/MergeSource.h"
#include "objects/TELabel.h"
#include "objects/TELineShape.h"
#include "objects/TEMultiLineLabel.h"
#include "objects/TEShapes.h"
#include "platform/system/ScreenMetrics.h"
#include "postal/CheckSummary.h"
#include "postal/EnvelopeCheck.h"
#include "postal/PostalZones.h"
#include "surface/TSEnvelopePanel.h"

#include <QWidget>
#include <cmath>

namespace {

constexpr double kNudgeInches = 1.0 / 32;
const EnvelopeSize kNo10{4.125f, 9.5f, 20};

int Px(double inches)
{
    return int(std::lround(inches * ScreenPixelsPerInch()));
}

StoredFont SansFont(int pixelHeight = -13)
{
    StoredFont font;
    font.name = QStringLiteral("Liberation Sans");
    font.height = pixelHeight;
    return font;
}

// A design on a panel of its own, at 100 %, built from places in inches: what a user lays
// out with the mouse, measured by the check as the post measures the printed envelope.
class Design {
public:
    explicit Design(const EnvelopeSize &size = kNo10)
    {
        panel->SetEnvelopeSize(size);
        Return = AddLines({"Ada Gardener", "4 Willow Row", "Bristol BS1 4DJ"}, 0.25, 1.0, SansFont());
    }

    double Across() const { return panel->Envelope().LongSideInches; }
    double Down() const { return panel->Envelope().ShortSideInches; }

    // Lines fitted to their text, the left edge and the bottom edge of their box where given.
    TEMultiLineLabel *AddLines(const QStringList &lines, double left, double bottom, const StoredFont &font)
    {
        auto *object = new TEMultiLineLabel;
        object->ObjectLoaded();
        object->SetFont(font);
        panel->PlaceCreatedObject(object, {0, 0, 1, 1});
        object->SetItems(lines);
        object->FitToLines();
        MoveTo(object, left, bottom);
        return object;
    }

    // The mailing address: three lines, nearer the centre than any other text.
    TEMultiLineLabel *AddAddress(double left, double bottom, const StoredFont &font = SansFont(-16))
    {
        Address = AddLines({"Mr and Mrs T. Hughes", "27 Harbour View", "Penzance TR18 4AA"}, left, bottom, font);
        return Address;
    }

    TEShapes *AddRectangle(double left, double top, double right, double bottom)
    {
        auto *shape = new TEShapes;
        shape->ObjectLoaded();
        panel->PlaceCreatedObject(shape, {Px(left), Px(top), Px(right), Px(bottom)});
        return shape;
    }

    TELineShape *AddLine(double left, double top, double right, double bottom)
    {
        auto *line = new TELineShape;
        line->ObjectLoaded();
        panel->PlaceCreatedObject(line, {Px(left), Px(top), Px(right), Px(bottom)});
        return line;
    }

    TELabel *AddText(const QString &caption, double left, double top, int angle)
    {
        auto *label = new TELabel;
        label->ObjectLoaded();
        label->SetFont(SansFont());
        label->SetCaption(caption);
        label->SetAngle(angle);
        panel->PlaceCreatedObject(label, {Px(left), Px(top), Px(left) + 20, Px(top) + 20});
        label->FitToText();
        return label;
    }

    // An Intelligent Mail barcode: its leftmost bar fromRight inches from the right edge, the
    // bars' bottom fromBottom inches above the bottom edge.
    TELabel *AddBarcode(const QString &digits, double fromRight, double fromBottom)
    {
        auto *label = new TELabel;
        label->ObjectLoaded();
        StoredFont font = SansFont();
        font.name = QLatin1String(IntelligentMail::kFontName);
        label->SetFont(font);
        label->SetCaption(digits);
        panel->PlaceCreatedObject(label, {0, 0, 40, 20});
        const QRect bounds = label->StoredBounds();
        label->SetStoredBounds(QRect(QPoint(Px(Across() - fromRight), Px(Down() - fromBottom) - bounds.height()), bounds.size()));
        return label;
    }

    static void MoveTo(TGGraphicControl *object, double left, double bottom)
    {
        const QRect bounds = object->StoredBounds();
        object->SetStoredBounds(QRect(QPoint(Px(left), Px(bottom) - bounds.height()), bounds.size()));
    }
    // Inches of the object's stored width.
    static double WidthOf(const TGGraphicControl *object) { return object->StoredBounds().width() / double(ScreenPixelsPerInch()); }

    QList<EnvelopeFinding> Findings(const QString &rule = {}) const
    {
        QList<EnvelopeFinding> found;
        for (const EnvelopeFinding &finding : CheckEnvelope(*panel))
            if (rule.isEmpty() || finding.rule == rule)
                found.append(finding);
        return found;
    }

    QWidget window;
    TSEnvelopePanel *panel = new TSEnvelopePanel(&window);
    TEMultiLineLabel *Return = nullptr;
    TEMultiLineLabel *Address = nullptr;
};

QStringList Rules(const QList<EnvelopeFinding> &findings)
{
    QStringList rules;
    for (const EnvelopeFinding &finding : findings)
        rules.append(finding.rule);
    return rules;
}

class EnvelopeCheckTest : public StampwellTest {};


}  // namespace

// A #10 envelope laid out as the post wants it: return address at the top left, the mailing
// address in the read area, nothing in the clear zone.
TEST_F(EnvelopeCheckTest, AnEnvelopeWithinEveryZoneHasNoFindings)
{
    Design design;
    design.AddAddress(3.5, 2.6);
    design.AddText("Season's Greetings", 6.0, 0.3, 0);
    EXPECT_EQ(Rules(design.Findings()), QStringList());
}

// The address just inside and just outside each edge of the read area: the rule fires only
// outside, once, naming the address and the distance measured.
struct ReadAreaCase {
    const char *name;
    bool inside;
    const char *figure;  // in the message when outside
    std::function<void(Design &)> place;
};

class ReadAreaTest : public StampwellTest, public ::testing::WithParamInterface<ReadAreaCase> {};

TEST_P(ReadAreaTest, FiresOnlyOutsideTheEdgeWithTheDistanceMeasured)
{
    Design design;
    GetParam().place(design);
    const QList<EnvelopeFinding> found = design.Findings(QStringLiteral("read-area"));
    if (GetParam().inside) {
        EXPECT_EQ(found.size(), 0) << (found.isEmpty() ? "" : found.first().message.toStdString());
        return;
    }
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(found.first().object, design.Address->objectName());
    EXPECT_EQ(found.first().record, std::nullopt);
    EXPECT_TRUE(found.first().message.contains(QLatin1String(GetParam().figure))) << found.first().message.toStdString();
    EXPECT_TRUE(found.first().message.startsWith(QLatin1String("The mailing address"))) << found.first().message.toStdString();
}

double AddressHeight(Design &design)
{
    return design.Address->StoredBounds().height() / double(ScreenPixelsPerInch());
}

INSTANTIATE_TEST_SUITE_P(
    EachEdge, ReadAreaTest,
    ::testing::Values(
        ReadAreaCase{"BottomInside", true, "", [](Design &d) { d.AddAddress(2.0, d.Down() - 0.625 - kNudgeInches); }},
        ReadAreaCase{"BottomOutside", false, "0.59 in from the bottom edge",
                     [](Design &d) { d.AddAddress(2.0, d.Down() - 0.625 + kNudgeInches); }},
        ReadAreaCase{"TopInside", true, "",
                     [](Design &d) {
                         d.AddAddress(3.0, 2.0);
                         Design::MoveTo(d.Address, 3.0, d.Down() - 2.75 + kNudgeInches + AddressHeight(d));
                     }},
        ReadAreaCase{"TopOutside", false, "2.78 in above the bottom edge",
                     [](Design &d) {
                         d.AddAddress(3.0, 2.0);
                         Design::MoveTo(d.Address, 3.0, d.Down() - 2.75 - kNudgeInches + AddressHeight(d));
                     }},
        ReadAreaCase{"LeftInside", true, "", [](Design &d) { d.AddAddress(0.5 + kNudgeInches, 2.0); }},
        ReadAreaCase{"LeftOutside", false, "0.47 in from the left edge",
                     [](Design &d) { d.AddAddress(0.5 - kNudgeInches, 2.0); }},
        ReadAreaCase{"RightInside", true, "",
                     [](Design &d) {
                         d.AddAddress(3.0, 2.0);
                         Design::MoveTo(d.Address, d.Across() - 0.5 - kNudgeInches - Design::WidthOf(d.Address), 2.0);
                     }},
        ReadAreaCase{"RightOutside", false, "0.47 in from the right edge",
                     [](Design &d) {
                         d.AddAddress(3.0, 2.0);
                         Design::MoveTo(d.Address, d.Across() - 0.5 + kNudgeInches - Design::WidthOf(d.Address), 2.0);
                     }}),
    [](const ::testing::TestParamInfo<ReadAreaCase> &info) { return std::string(info.param.name); });

// The address is measured by the lines it draws: a frame drawn wide past the margin with its
// lines right-aligned well inside it is within the read area, and a frame drawn down to the
// bottom edge whose lines end higher is too.
TEST_F(EnvelopeCheckTest, TheAddressIsMeasuredByItsDrawnLinesNotItsFrame)
{
    Design design;
    TEMultiLineLabel *address = design.AddAddress(3.0, 2.0);
    const QRect fitted = address->StoredBounds();
    // Wider to the left, past the left margin, with the lines kept right-aligned where they were.
    address->SetAlignment(TAlignment::taRightJustify);
    address->SetStoredBounds(QRect(Px(0.2), fitted.top(), fitted.right() + 2 - Px(0.2), fitted.height() + Px(1.5)));
    EXPECT_EQ(Rules(design.Findings()), QStringList());

    // Left-aligned the same lines start 0.2 in from the left edge.
    address->SetAlignment(TAlignment::taLeftJustify);
    const QList<EnvelopeFinding> found = design.Findings(QStringLiteral("read-area"));
    ASSERT_EQ(found.size(), 1);
    EXPECT_TRUE(found.first().message.contains(QLatin1String("0.20 in from the left edge"))) << found.first().message.toStdString();
}

// The address is the multi-line text nearest the centre: a second block at the top right is
// no address, whatever it holds or wherever it is.
TEST_F(EnvelopeCheckTest, OnlyTheTextNearestTheCentreIsTheAddress)
{
    Design design;
    design.AddAddress(3.5, 2.6);
    TEMultiLineLabel *corner = design.AddLines({"Stamp here"}, design.Across() - 1.0, 0.5, SansFont(-8));
    EXPECT_EQ(Rules(design.Findings()), QStringList());
    design.Address->SetFont(SansFont(-8));
    const QList<EnvelopeFinding> found = design.Findings(QStringLiteral("small-type"));
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(found.first().object, design.Address->objectName());
    EXPECT_NE(found.first().object, corner->objectName());
}

// Objects touching the clear zone by 1/32 in from above or from the left, and missing it by
// as much.
TEST_F(EnvelopeCheckTest, AnObjectFiresTheClearZoneWhenItReachesIntoIt)
{
    struct Case {
        const char *name;
        double left, top, right, bottom;  // inches from the bottom-right corner's edges
        bool fires;
    };
    const double zoneTop = 0.625;
    const double zoneLeft = 4.75;
    const Case cases[] = {
        {"from above, touching", 3.0, 1.2, 2.0, zoneTop - kNudgeInches, true},
        {"from above, missing", 3.0, 1.2, 2.0, zoneTop + kNudgeInches, false},
        {"from the left, touching", 6.0, 0.5, zoneLeft - kNudgeInches, 0.1, true},
        {"from the left, missing", 6.0, 0.5, zoneLeft + kNudgeInches, 0.1, false},
    };
    for (const Case &c : cases) {
        Design design;
        design.AddAddress(1.5, 2.3);
        TEShapes *logo = design.AddRectangle(design.Across() - c.left, design.Down() - c.top, design.Across() - c.right,
                                             design.Down() - c.bottom);
        const QList<EnvelopeFinding> found = design.Findings(QStringLiteral("clear-zone"));
        ASSERT_EQ(found.size(), c.fires ? 1 : 0) << c.name;
        if (!c.fires)
            continue;
        EXPECT_EQ(found.first().object, logo->objectName()) << c.name;
        const QString figures = QStringLiteral("%1 in above the bottom edge and %2 in from the right edge")
                                    .arg(c.bottom, 0, 'f', 2)
                                    .arg(c.right, 0, 'f', 2);
        EXPECT_TRUE(found.first().message.contains(figures)) << c.name << ": " << found.first().message.toStdString();
    }
}

// 7.5 pt is too small for the post's machines, 8 pt is not; the size is the one printed.
TEST_F(EnvelopeCheckTest, AddressTypeBelowEightPointFires)
{
    for (const auto &[points, fires] : {std::pair{7.5, true}, std::pair{8.0, false}, std::pair{12.0, false}}) {
        Design design;
        StoredFont font = SansFont();
        font.height = -int(std::ceil(points * ScreenPixelsPerInch() / 72.0 - 1e-9));
        design.AddAddress(3.0, 2.6, font);
        const QList<EnvelopeFinding> found = design.Findings(QStringLiteral("small-type"));
        ASSERT_EQ(found.size(), fires ? 1 : 0) << points;
        if (fires) {
            EXPECT_TRUE(found.first().message.contains(QLatin1String("7.5 pt"))) << found.first().message.toStdString();
        }
    }
}

// Text turned where the address goes fires; turned text at the edge (a "PRIORITY" up the
// side) and level text at the centre do not.
TEST_F(EnvelopeCheckTest, TurnedTextWhereTheAddressGoesFires)
{
    {
        Design design;
        design.AddAddress(0.7, 1.0);
        TELabel *turned = design.AddText("27 Harbour View", 4.5, 1.2, 90);
        const QList<EnvelopeFinding> found = design.Findings(QStringLiteral("rotated-address"));
        ASSERT_EQ(found.size(), 1);
        EXPECT_EQ(found.first().object, turned->objectName());
        EXPECT_TRUE(found.first().message.contains(QStringLiteral("90°"))) << found.first().message.toStdString();
    }
    {
        Design design;
        design.AddText("Penzance TR18 4AA", 4.0, 2.0, 180);
        EXPECT_EQ(Rules(design.Findings(QStringLiteral("rotated-address"))), QStringList{"rotated-address"});
    }
    {
        Design design;
        design.AddAddress(3.5, 1.5);
        design.AddText("PRIORITY", 0.1, 2.0, 270);
        design.AddText("Level", 4.5, 2.3, 0);
        EXPECT_EQ(Rules(design.Findings(QStringLiteral("rotated-address"))), QStringList());
    }
}

// A rule under the address inside the read area fires; one beside the address, one above
// it and one below the read area do not.
TEST_F(EnvelopeCheckTest, AnObjectBelowTheAddressInsideTheReadAreaFires)
{
    Design design;
    design.AddAddress(3.0, 2.0);
    const double addressBottom = design.Address->StoredBounds().bottom() + 1;
    const double bottomInches = addressBottom / ScreenPixelsPerInch();
    TELineShape *under = design.AddLine(3.0, bottomInches + 0.1, 5.0, bottomInches + 0.3);
    design.AddLine(6.5, bottomInches - 0.4, 8.0, bottomInches - 0.05);  // beside, above its last line
    design.AddLine(1.0, design.Down() - 0.5, 3.0, design.Down() - 0.3);  // below the read area
    const QList<EnvelopeFinding> found = design.Findings(QStringLiteral("below-address"));
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(found.first().object, under->objectName());
    EXPECT_TRUE(found.first().message.contains(QLatin1String("0.30 in below"))) << found.first().message.toStdString();
}

// Each edge an object reaches past is a finding with the overhang.
TEST_F(EnvelopeCheckTest, AnObjectPastTheEnvelopesEdgeFiresForEachEdge)
{
    Design design;
    design.AddAddress(3.0, 2.0);
    TEShapes *bleed = design.AddRectangle(design.Across() - 1.0, -0.125, design.Across() + 0.25, 0.5);
    const QList<EnvelopeFinding> found = design.Findings(QStringLiteral("off-envelope"));
    ASSERT_EQ(found.size(), 2);
    for (const EnvelopeFinding &finding : found)
        EXPECT_EQ(finding.object, bleed->objectName());
    EXPECT_TRUE(found.at(0).message.contains(QLatin1String("0.13 in past the envelope's top edge"))) << found.at(0).message.toStdString();
    EXPECT_TRUE(found.at(1).message.contains(QLatin1String("0.25 in past the envelope's right edge"))) << found.at(1).message.toStdString();
}

// Sizes the post does not take as letters get the rules that hold for any mail: the same
// faults on a C5 envelope and on a 12 in long one give only small-type, below-address and
// off-envelope.
TEST_F(EnvelopeCheckTest, NonLetterSizesGetOnlyTheGeneralRules)
{
    const auto faults = [](const EnvelopeSize &size) {
        Design design(size);
        StoredFont small = SansFont();
        small.height = -10;
        design.AddAddress(0.3, design.Down() - 0.8, small);
        design.AddRectangle(design.Across() - 2.0, design.Down() - 0.75, design.Across() + 0.1, design.Down() - 0.1);
        QStringList rules = Rules(design.Findings());
        rules.removeDuplicates();
        return rules;
    };
    for (const EnvelopeSize &size : {CatalogueEnvelope(28), CustomEnvelope(12.0, 5.0), CustomEnvelope(5.0, 4.5)}) {
        ASSERT_FALSE(IsLetterSize(size)) << EnvelopeSizeName(size).toStdString();
        EXPECT_EQ(faults(size), (QStringList{"small-type", "below-address", "off-envelope"}))
            << EnvelopeSizeName(size).toStdString();
    }
    EXPECT_EQ(faults(kNo10), (QStringList{"read-area", "clear-zone", "small-type", "below-address", "off-envelope"}));
}

// The letter-size limits, taken as the post gives them.
TEST_F(EnvelopeCheckTest, LetterSizeIsTheLengthHeightAndTheirRatio)
{
    const struct {
        double across, down;
        bool letter;
    } cases[] = {{9.5, 4.125, true},  {5.0, 3.5, true},    {11.5, 6.125, true}, {4.9, 3.5, false},
                 {11.6, 6.0, false},  {9.0, 3.4, false},   {8.0, 6.2, false},   {6.0, 5.0, false},
                 {10.0, 3.9, false},  {4.125, 9.5, false}, {8.75, 3.5, true}};
    for (const auto &c : cases)
        EXPECT_EQ(IsLetterSize(CustomEnvelope(c.across, c.down)), c.letter) << c.across << " × " << c.down;
    EXPECT_TRUE(IsLetterSize(CatalogueEnvelope(20)));
    EXPECT_FALSE(IsLetterSize(CatalogueEnvelope(28)));
    EXPECT_TRUE(NotLetterSizeReason(CatalogueEnvelope(20)).isEmpty());
    EXPECT_TRUE(NotLetterSizeReason(CustomEnvelope(12.0, 5.0)).contains(QLatin1String("12 in long and 5 in high")));
}

// Over a merge each record's filled design is checked, and the findings name their record;
// the design holds its placeholders afterwards.
TEST_F(EnvelopeCheckTest, AMergeChecksEveryChosenRecordsEnvelope)
{
    Design design;
    const QStringList placeholders{"{Name}", "{Line2}", "{Line3}", "{Line4}", "{Line5}", "{Line6}"};
    design.Address = design.AddLines(placeholders, 3.0, 3.0, SansFont(-16));
    // Three lines end above the read area's bottom edge, six run out of it.
    const QRect fitted = design.Address->StoredBounds();
    design.Address->SetStoredBounds(QRect(QPoint(Px(1.5), Px(2.6)), fitted.size()));
    MergeSource source;
    source.FieldNames = {"Name", "Line2", "Line3", "Line4", "Line5", "Line6"};
    const QList<QStringList> rows{{"Ann Lee", "22 Baker Street", "London", "", "", ""},
                                  {"Bo Chen", "1 Main St", "Springfield IL 62701", "", "", ""},
                                  {"Dr. Max von Hohenberg", "Abteilung 7", "Marienplatz 8", "Hinterhaus",
                                   "80331 München", "Germany"},
                                  {"Zoë Brown", "4 Willow Row", "Bristol", "", "", ""}};
    for (const QStringList &row : rows)
        source.Records.append(MergeRecord(source.FieldNames, row, int(source.Records.size()) + 2));
    QList<EnvelopeFinding> found;
    CheckMergedEnvelopes(*design.panel, MergeList(source), {0, 1, 2, 3}, [&](const EnvelopeFinding &f) { found.append(f); });
    ASSERT_EQ(found.size(), 1) << found.last().message.toStdString();
    EXPECT_EQ(found.first().rule, "read-area");
    EXPECT_EQ(found.first().record, 3);
    EXPECT_TRUE(found.first().message.contains(QLatin1String("from the bottom edge")));
    EXPECT_EQ(design.Address->Items(), placeholders);

    CheckSummary summary;
    for (const EnvelopeFinding &finding : found)
        summary.Add(finding);
    EXPECT_EQ(summary.Line(), "Envelope check: 1 finding");
    EXPECT_TRUE(summary.Details().contains(QLatin1String("Record 3:")));
}

// The dialog's line counts the findings; for a long merge the details list the first 20
// records concerned after how many there are.
TEST_F(EnvelopeCheckTest, TheSummaryListsTheFirstTwentyRecordsAndTheirCount)
{
    CheckSummary none;
    EXPECT_EQ(none.Line(), "Envelope check: no findings");
    CheckSummary two;
    two.Add({"read-area", "Component2", std::nullopt, "first"});
    two.Add({"small-type", "Component2", std::nullopt, "second"});
    EXPECT_EQ(two.Line(), "Envelope check: 2 findings");
    EXPECT_EQ(two.Details(), "first\nsecond");

    CheckSummary merged;
    for (int record = 1; record <= 30; ++record) {
        merged.Add({"read-area", "Component2", record, QStringLiteral("low %1").arg(record)});
        merged.Add({"clear-zone", "Component2", record, QStringLiteral("zone %1").arg(record)});
    }
    EXPECT_EQ(merged.Line(), "Envelope check: 60 findings");
    const QString details = merged.Details();
    EXPECT_TRUE(details.startsWith(QLatin1String("30 records have findings; the first 20:"))) << details.toStdString();
    EXPECT_TRUE(details.contains(QLatin1String("Record 20:\n  low 20\n  zone 20")));
    EXPECT_FALSE(details.contains(QLatin1String("Record 21")));
}

// The standard's worked example, where Insert puts it, is no finding; each kind of bad data
// is one, with the reason; a barcode is never "something in the clear zone".
TEST_F(EnvelopeCheckTest, ABarcodesDataIsCheckedWithTheReason)
{
    const struct {
        const char *digits;
        const char *reason;  // empty: valid
    } cases[] = {
        {"01234567094987654321", ""},
        {"01 234 567094 987654321 01234", ""},
        {"01234567094987654321-01234567891", ""},
        {"05234567094987654321", "second digit of the barcode identifier"},
        {"0123456709498765432", "needs 20 digits"},
        {"01234567094987654321 012", "0, 5, 9 or 11 digits; it has 3"},
        {"01234567094987654321 O1234", "only digits"},
    };
    for (const auto &c : cases) {
        Design design;
        design.AddAddress(3.0, 2.6);
        TELabel *barcode = design.AddBarcode(QLatin1String(c.digits), 4.0, 3.0 / 16);
        const QList<EnvelopeFinding> found = design.Findings();
        if (!*c.reason) {
            EXPECT_EQ(Rules(found), QStringList()) << c.digits;
            continue;
        }
        ASSERT_EQ(Rules(found), QStringList{"barcode-data"}) << c.digits;
        EXPECT_EQ(found.first().object, barcode->objectName());
        EXPECT_TRUE(found.first().message.contains(QLatin1String(c.reason))) << found.first().message.toStdString();
    }
}

// The leftmost bar 3 1/2 to 4 1/4 in from the right edge and the whole barcode inside the
// clear zone; 1/32 in beyond either limit fires.
TEST_F(EnvelopeCheckTest, ABarcodesPlaceIsCheckedAgainstTheStandardsLimits)
{
    const double highest = 0.625 - IntelligentMail::BoxInches().height();
    const struct {
        double fromRight, fromBottom;
        const char *figure;  // empty: in place
    } cases[] = {
        {4.0, 3.0 / 16, ""},
        {3.5 + kNudgeInches, 3.0 / 16, ""},
        {3.5 - kNudgeInches, 3.0 / 16, "lies 3.47 in from the right edge"},
        {4.25 - kNudgeInches, 3.0 / 16, ""},
        {4.25 + kNudgeInches, 3.0 / 16, "lies 4.28 in from the right edge"},
        {4.0, highest - kNudgeInches, ""},
        {4.0, highest + kNudgeInches, "outside the barcode clear zone"},
        {4.0, -kNudgeInches, "outside the barcode clear zone"},
    };
    for (const auto &c : cases) {
        Design design;
        design.AddAddress(3.0, 2.6);
        design.AddBarcode(QStringLiteral("01234567094987654321"), c.fromRight, c.fromBottom);
        QList<EnvelopeFinding> found = design.Findings(QStringLiteral("barcode-position"));
        if (!*c.figure) {
            EXPECT_EQ(Rules(found), QStringList()) << c.fromRight << " " << c.fromBottom;
            continue;
        }
        ASSERT_EQ(found.size(), 1) << c.fromRight << " " << c.fromBottom;
        EXPECT_TRUE(found.first().message.contains(QLatin1String(c.figure))) << found.first().message.toStdString();
    }
    // Off a letter-size envelope a barcode is not the post's business.
    Design flat(CatalogueEnvelope(28));
    flat.AddAddress(3.0, 4.0);
    flat.AddBarcode(QStringLiteral("05234567094987654321"), 6.0, 3.0);
    EXPECT_EQ(Rules(flat.Findings()), QStringList());
}
