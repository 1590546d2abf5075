#include "envelope/EnvelopeSizes.h"
#include "envelope/PrinterSupport.h"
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
    device_->SelectPrinterByName("PlainOffice");
    ShowSupported(&supported_, &*device_, true, CatalogueEnvelope(20));
    EXPECT_EQ(supported_.text(), "This envelope size is NOT supported by the current printer: PlainOffice");
    EXPECT_EQ(supported_.palette().color(QPalette::WindowText), QColor(255, 0, 0));

    ShowSupported(&supported_, &*device_, true, CatalogueEnvelope(1));
    EXPECT_EQ(supported_.palette().color(QPalette::WindowText), QColor(0, 0, 0));
}

TEST_F(PrinterSupportTest, WithoutAPrinterTheLineStaysEmpty)
{
    ShowSupported(&supported_, &*device_, false, CatalogueEnvelope(20));
    EXPECT_TRUE(supported_.text().isEmpty());
    ShowSupported(&supported_, nullptr, false, CatalogueEnvelope(20));
    EXPECT_TRUE(supported_.text().isEmpty());
}

TEST_F(PrinterSupportTest, TheEnvelopesSizeBecomesThePaperOnlyWhenListed)
{
    EXPECT_TRUE(SelectEnvelopePaperSize(*device_, CatalogueEnvelope(37)));
    EXPECT_EQ(device_->PaperNames().value(device_->CurrentPaperIndex()), "Envelope Monarch");
    EXPECT_FALSE(SelectEnvelopePaperSize(*device_, CatalogueEnvelope(19)));
    EXPECT_EQ(device_->PaperNames().value(device_->CurrentPaperIndex()), "Envelope Monarch");
}

TEST(UnsupportedSizeQuestion, NamesTheSizeAndThePrinterAndYesGoesOn)
{
    for (const char *answer : {"Yes", "No"}) {
        QString caption, text;
        WhenModalShows([&](QWidget *dialog) {
            auto *box = qobject_cast<QMessageBox *>(dialog);
            ASSERT_NE(box, nullptr);
            caption = box->windowTitle();
            text = box->text();
            for (QAbstractButton *button : box->buttons()) {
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

}  // namespace
