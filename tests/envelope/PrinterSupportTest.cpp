/*
 * Checks how an envelope size is matched against what a printer can take, and what the user is
 * told about it. The fixture tests run against its printer device: they look at the text and
 * colour of the support line, and at the paper that is current after SelectEnvelopePaperSize. The
 * custom-size suite follows such a size through to the job's "media" option. The question box and
 * the sheet orientation are tested without a device, the first by answering the modal dialog from
 * a handler, the second by comparing plain numbers.
 */
#include "envelope/EnvelopeSizes.h"
#include "envelope/PrinterSupport.h"
#include "report/CustomPaper.h"
#include "report/PrinterDevice.h"

#include "ModalDriver.h"
#include "PrinterDeviceFixture.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMessageBox>
#include <optional>

namespace {

class PrinterSupportTest : public PrinterDeviceFixture {
protected:
    QLabel supported_;
};

TEST_F(PrinterSupportTest, ASizeThePrinterListsShowsTheSupportedLineInBlack)
{
    ShowSupported(&supported_, &*device_, true, CatalogueEnvelope(20));
    EXPECT_EQ(supported_.text(), "This envelope size is supported by the current printer: EnvelopeWriter");
    EXPECT_EQ(supported_.palette().color(QPalette::WindowText), QColor(0, 0, 0));
}

TEST_F(PrinterSupportTest, ASizeThePrinterLacksShowsTheNotLineInPureRed)
{
    // PlainOffice lacks size 20 but has size 1, so one printer gives both outcomes.
    device_->SelectPrinterByName("PlainOffice");
    ShowSupported(&supported_, &*device_, true, CatalogueEnvelope(20));
    EXPECT_EQ(supported_.text(), "This envelope size is NOT supported by the current printer: PlainOffice");
    EXPECT_EQ(supported_.palette().color(QPalette::WindowText), QColor(255, 0, 0));

    // The same label is used again, so this also shows that the red of the call before is taken
    // back.
    ShowSupported(&supported_, &*device_, true, CatalogueEnvelope(1));
    EXPECT_EQ(supported_.palette().color(QPalette::WindowText), QColor(0, 0, 0));
}

TEST_F(PrinterSupportTest, WithoutAPrinterTheLineStaysEmpty)
{
    // The flag decides even though a device exists. With the flag false the device may also be
    // null, as in the second call, so it must not be dereferenced before the flag is checked.
    ShowSupported(&supported_, &*device_, false, CatalogueEnvelope(20));
    EXPECT_TRUE(supported_.text().isEmpty());
    ShowSupported(&supported_, nullptr, false, CatalogueEnvelope(20));
    EXPECT_TRUE(supported_.text().isEmpty());
}

TEST_F(PrinterSupportTest, TheEnvelopesSizeBecomesThePaperOnlyWhenListed)
{
    EXPECT_TRUE(SelectEnvelopePaperSize(*device_, CatalogueEnvelope(37)));
    EXPECT_EQ(device_->PaperNames().value(device_->CurrentPaperIndex()), "Envelope Monarch");
    // A refused size must leave the current paper as it was, which is why Monarch is expected a
    // second time.
    EXPECT_FALSE(SelectEnvelopePaperSize(*device_, CatalogueEnvelope(19)));
    EXPECT_EQ(device_->PaperNames().value(device_->CurrentPaperIndex()), "Envelope Monarch");
}

struct CustomSupportCase {
    const char *name;
    const char *printer;
    EnvelopeSize envelope;
    bool supported;
};

void PrintTo(const CustomSupportCase &c, std::ostream *out)
{
    *out << c.name;
}

class CustomSupportTest : public PrinterSupportTest, public ::testing::WithParamInterface<CustomSupportCase> {};

// A custom envelope is supported by a printer whose driver takes custom page sizes, within
// its limits (2 x 2 to 8.5 x 14 inches for the envelope printer), the short side across the
// sheet; selecting it makes it the paper and the job asks for it as a custom size.
TEST_P(CustomSupportTest, TheDriversCustomPageSizesDecide)
{
    const CustomSupportCase &c = GetParam();
    ASSERT_TRUE(device_->SelectPrinterByName(c.printer));
    // Starting from A4 gives the refused cases a known paper to find unchanged.
    ASSERT_TRUE(device_->SelectPaperByName("A4"));
    EXPECT_EQ(EnvelopeSizeSupported(*device_, c.envelope), c.supported);
    EXPECT_EQ(SelectEnvelopePaperSize(*device_, c.envelope), c.supported);
    // Runs at once, after the selection above, and picks the value of "media" from the job's name
    // and value pairs. If there is no such option the result is an empty string, which fails
    // either comparison below.
    const auto media = [&]() {
        for (const auto &[name, value] : device_->JobOptions())
            if (name == "media")
                return QString::fromUtf8(value);
        return QString();
    }();
    // The sizes checked further down hold just for a paper that was selected; here the job must
    // still ask for A4.
    if (!c.supported) {
        EXPECT_EQ(media, "A4");
        return;
    }
    // The sides are put in order first, so Greeting (8.75 x 5.75) and TallGreeting (5.75 x 8.75)
    // both expect a paper 5.75 wide and 8.75 long.
    const double shorter = std::min(c.envelope.ShortSideInches, c.envelope.LongSideInches);
    const double longer = std::max(c.envelope.ShortSideInches, c.envelope.LongSideInches);
    // The paper's width and height follow the orientation, so it is set to portrait before the
    // short side is compared with the width.
    device_->SetOrientation(TOrientation::poPortrait);
    // Qt lays pages out in whole points.
    EXPECT_NEAR(device_->PaperWidthInches(), shorter, 0.5 / 72);
    EXPECT_NEAR(device_->PaperHeightInches(), longer, 0.5 / 72);
    EXPECT_EQ(media, CustomPaperKey(QSizeF(shorter, longer)));
}

// AtTheLargest lies exactly on both limits and passes. 12 x 9 fails because its short side, 9, is
// over 8.5; 15 x 4 fails because its long side is over 14. LongAcross needs the half-point
// tolerance: 8.21875 inches is 591.75 points, a quarter point from a whole one.
INSTANTIATE_TEST_SUITE_P(
    PrintersAndSizes, CustomSupportTest,
    ::testing::Values(
        CustomSupportCase{"Greeting", "EnvelopeWriter", CustomEnvelope(8.75, 5.75), true},
        CustomSupportCase{"TallGreeting", "EnvelopeWriter", CustomEnvelope(5.75, 8.75), true},
        CustomSupportCase{"LongAcross", "EnvelopeWriter", CustomEnvelope(11.625, 8.21875), true},
        CustomSupportCase{"AtTheLargest", "EnvelopeWriter", CustomEnvelope(14, 8.5), true},
        CustomSupportCase{"TooWideForTheFeeder", "EnvelopeWriter", CustomEnvelope(12, 9), false},
        CustomSupportCase{"TooLongForTheFeeder", "EnvelopeWriter", CustomEnvelope(15, 4), false},
        CustomSupportCase{"NoCustomSizesAtAll", "PlainOffice", CustomEnvelope(8.75, 5.75), false}),
    [](const ::testing::TestParamInfo<CustomSupportCase> &info) { return std::string(info.param.name); });

TEST(UnsupportedSizeQuestion, NamesTheSizeAndThePrinterAndYesGoesOn)
{
    for (const char *answer : {"Yes", "No"}) {
        QString caption, text;
        // The handler is set up before the question is asked, because that call blocks until a
        // button is pressed. It copies the caption and text before clicking, as the click ends the
        // dialog. A failed ASSERT leaves just the handler, not the test.
        WhenModalShows([&](QWidget *dialog) {
            auto *box = qobject_cast<QMessageBox *>(dialog);
            ASSERT_NE(box, nullptr);
            caption = box->windowTitle();
            text = box->text();
            for (QAbstractButton *button : box->buttons()) {
                // The caption may carry an "&" for its shortcut key, so that is removed before
                // comparing; text() returns a copy, and the button itself is not changed.
                if (button->text().remove('&') == answer)
                    button->click();
            }
        });
        const bool goOn = AskToPrintOnUnsupportedSize("ENVELOPE #10 4 1/8 X 9 1/2 INCHES", "PlainOffice");
        EXPECT_EQ(goOn, QString(answer) == "Yes");
        EXPECT_EQ(caption, "PAPER SIZE NOT SUPPORTED");
        EXPECT_EQ(text, "This envelope size \n   ENVELOPE #10 4 1/8 X 9 1/2 INCHES\n"
                        "is not supported by the current printer: \n   PlainOffice\n\n"
                        "Errors may result. Continue anyway?");
    }
}

// Both orientation fields use 0 for portrait and 1 for landscape.
struct SheetCase {
    const char *name;
    EnvelopeSize envelope;
    QSizeF paperInches;
    int feedOrientation;
    int orientation;
};

void PrintTo(const SheetCase &c, std::ostream *out)
{
    *out << c.name;
}

class SheetOrientation : public ::testing::TestWithParam<SheetCase> {};

// The design is never turned: a custom or tall envelope on a paper of its own size gets the
// sheet that holds it; everything else keeps the feed method's orientation.
TEST_P(SheetOrientation, HoldsACustomOrTallEnvelopeOnItsOwnPaper)
{
    const SheetCase &c = GetParam();
    EXPECT_EQ(EnvelopeSheetOrientation(c.paperInches, c.envelope, c.feedOrientation), c.orientation);
    // Drivers may list the same paper as 5 x 7 or 7 x 5, so swapping the sides must not change the
    // answer.
    EXPECT_EQ(EnvelopeSheetOrientation(c.paperInches.transposed(), c.envelope, c.feedOrientation), c.orientation)
        << "whichever way round the paper is given";
}

// A 5 x 7 envelope on 5 x 7 paper gives portrait even when the feed says landscape, and 9 x 4 on 4
// x 9 paper gives landscape against a portrait feed. On Letter the paper is not the envelope's
// own, so the feed's value stands. A square fits either way and keeps it too. Number 10 is a
// catalogue size wider than it is tall, so it follows the feed even on its own paper.
INSTANTIATE_TEST_SUITE_P(
    Papers, SheetOrientation,
    ::testing::Values(SheetCase{"TallCustomOnItsOwnLandscapeFeed", CustomEnvelope(5, 7), {5, 7}, 1, 0},
                      SheetCase{"TallCustomOnItsOwnPortraitFeed", CustomEnvelope(5, 7), {5, 7}, 0, 0},
                      SheetCase{"WideCustomOnItsOwnPortraitFeed", CustomEnvelope(9, 4), {4, 9}, 0, 1},
                      SheetCase{"TallCustomOnLetterKeepsTheFeed", CustomEnvelope(5, 7), {8.5, 11}, 1, 1},
                      SheetCase{"SquareCustomKeepsTheFeed", CustomEnvelope(6, 6), {6, 6}, 0, 0},
                      SheetCase{"B6OnMetricB6Paper", CatalogueEnvelope(35), {125 / 25.4, 176 / 25.4}, 1, 0},
                      SheetCase{"B6OnLetterKeepsTheFeed", CatalogueEnvelope(35), {8.5, 11}, 1, 1},
                      SheetCase{"Number10OnItsOwnPortraitFeedIsAsFed", CatalogueEnvelope(20), {4.125, 9.5}, 0, 0},
                      SheetCase{"Number10OnItsOwnLandscapeFeed", CatalogueEnvelope(20), {4.125, 9.5}, 1, 1}),
    [](const auto &info) { return std::string(info.param.name); });

}  // namespace
