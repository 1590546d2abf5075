/*
 * Checks how the calibration dialog turns distances measured on a printed test page into a stored
 * shift and a report on scaling. Open shows the dialog for a #10 envelope with the calibration the
 * page was printed with, and Measure types the distances of the crosshairs from the sheet's edges.
 * The first crosshair gives the shift, which is added to that calibration; the second one serves
 * the scaling check alone. Distances are in millimetres, positive to the right and down.
 */
#include "ModalDriver.h"
#include "StampwellTest.h"

#include "print/CalibrationDialog.h"

#include <QDoubleSpinBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <memory>

namespace {

// A #10 envelope: the crosshairs lie 190.5 mm apart across and 53.975 mm down.
constexpr double kLongSideInches = 9.5;
// The sheet is 241.3 by 104.775 mm. Each crosshair is meant to lie 25.4 mm in from its two edges,
// which leaves 241.3 - 50.8 = 190.5 and 104.775 - 50.8 = 53.975 between them.
constexpr double kShortSideInches = 4.125;

class CalibrationDialogTest : public StampwellTest {
protected:
    void Open(const PrinterCalibration &printedWith)
    {
        dialog_ = std::make_unique<CalibrationDialog>();
        dialog_->SetUp({"EnvelopeWriter", "Tray 1", "Env10"}, "ENVELOPE #10", printedWith, kLongSideInches,
                       kShortSideInches);
        dialog_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog_.get()));
    }

    void Measure(double fromLeft, double fromTop, double fromRight = 0, double fromBottom = 0)
    {
        TypeNumber(dialog_->FirstFromLeft, fromLeft, 1);
        TypeNumber(dialog_->FirstFromTop, fromTop, 1);
        // Zero stands for not measured: the field is left as it is, without typing a 0 into it.
        if (fromRight > 0)
            TypeNumber(dialog_->SecondFromRight, fromRight, 1);
        if (fromBottom > 0)
            TypeNumber(dialog_->SecondFromBottom, fromBottom, 1);
    }

    std::unique_ptr<CalibrationDialog> dialog_;
};

struct ScaleCase {
    const char *name;
    double fromLeft, fromTop, fromRight, fromBottom;
    // The scale compares the measured distance of the crosshairs with the intended one.
    // ShrunkAcross has 241.3 - 25.4 - 28.1 = 187.8 across, and 187.8 / 190.5 is 98.6 %.
    // MovedAsAWhole has 241.3 - 26.4 - 24.4 = 190.5, so nothing is scaled.
    const char *scale;
    // The shift is 25.4 minus the measured distance. With 26.4 from the left and 24.9 from the top
    // it is -1.0 and 0.5, shown as 1.0 mm left and 0.5 mm down.
    const char *stored;
};

class ScaleCheckTest : public CalibrationDialogTest, public ::testing::WithParamInterface<ScaleCase> {};

// The second crosshair only tells whether the driver scales the page: a page moved as a whole
// keeps the crosshairs' distance, a scaled one does not, and neither changes the shift.
TEST_P(ScaleCheckTest, TheSecondCrosshairReportsAScaledPageWithoutCorrectingIt)
{
    const ScaleCase &c = GetParam();
    // Starts from no calibration, so the stored text shows the measured shift alone.
    Open({});
    Measure(c.fromLeft, c.fromTop, c.fromRight, c.fromBottom);
    EXPECT_EQ(dialog_->ScaleLabel->text(), c.scale);
    EXPECT_EQ(dialog_->ResultLabel->text(), c.stored);
}

INSTANTIATE_TEST_SUITE_P(
    Measurements, ScaleCheckTest,
    ::testing::Values(
        ScaleCase{"NotMeasured", 26.4, 24.9, 0, 0,
                  "Measure crosshair B too to check whether the printer scales the page.",
                  "Stored on OK: 1.0 mm left, 0.5 mm down"},
        ScaleCase{"MovedAsAWhole", 26.4, 24.9, 24.4, 25.9, "The printer does not scale the page.",
                  "Stored on OK: 1.0 mm left, 0.5 mm down"},
        ScaleCase{"ShrunkAcross", 25.4, 25.4, 28.1, 25.4,
                  "The printer scales the page to 98.6 % across and 100.0 % down; turn off fit-to-page in the "
                  "printer's settings.",
                  "Stored on OK: none"},
        // 97 % from the sheet's corner, as a fit-to-page driver does: the first crosshair moves
        // too, and only it makes the shift.
        ScaleCase{"ShrunkFromTheCorner", 24.6, 24.6, 31.9, 27.8,
                  "The printer scales the page to 97.0 % across and 97.0 % down; turn off fit-to-page in the "
                  "printer's settings.",
                  "Stored on OK: 0.8 mm right, 0.8 mm down"}),
    [](const ::testing::TestParamInfo<ScaleCase> &info) { return std::string(info.param.name); });

// A calibration beyond 20 mm to a side is a measuring mistake: OK and Preview refuse it with
// a message and the dialog stays; exactly 20 mm is taken.
TEST_F(CalibrationDialogTest, MeasurementsBeyondTheLargestShiftAreRefused)
{
    Open({15, 0});
    int previews = 0;
    dialog_->OnPreview = [&](const PrinterCalibration &) { ++previews; };
    // The shift adds to the 15 mm the page was printed with: 15 + (25.4 - 19.3) = 21.1, which is
    // over the limit of 20 although 6.1 alone would not be.
    Measure(19.3, 25.4);
    EXPECT_EQ(dialog_->ResultLabel->text(), "The calibration would be more than 20 mm to a side: measure again.");
    EXPECT_FALSE(dialog_->Result());
    for (QPushButton *button : {dialog_->OkButton, dialog_->PreviewButton}) {
        QString said;
        // Arranged before the click, because the message box is modal and the click does not
        // return until it is closed.
        WhenShown<QMessageBox>([&](QMessageBox *box) {
            said = box->text();
            box->accept();
        });
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_TRUE(said.startsWith("The measurements ask for a calibration of more than 20 mm to a side"))
            << said.toStdString();
        EXPECT_TRUE(dialog_->isVisible());
    }
    EXPECT_EQ(previews, 0);

    // Gives 15 + 5 = 20 to the right and 0 + 20 = 20 down, the limit on both axes at once.
    Measure(20.4, 5.4);
    ASSERT_TRUE(dialog_->Result());
    EXPECT_EQ(*dialog_->Result(), (PrinterCalibration{20, 20}));
    // Preview leaves the dialog open, so OK can still be pressed after it.
    QTest::mouseClick(dialog_->PreviewButton, Qt::LeftButton);
    EXPECT_EQ(previews, 1);
    QTest::mouseClick(dialog_->OkButton, Qt::LeftButton);
    EXPECT_EQ(dialog_->result(), QDialog::Accepted);
}

TEST_F(CalibrationDialogTest, ShowsTheKeyAndTheCalibrationInEffectAndResetEndsWithItsOwnResult)
{
    Open({-1.5, 0.8});
    // The size is shown by its readable name, not by the "Env10" of the key.
    EXPECT_EQ(dialog_->KeyLabel->text(), "Printer: EnvelopeWriter    Tray: Tray 1    Size: ENVELOPE #10");
    EXPECT_EQ(dialog_->InEffectLabel->text(), "Calibration for this printer, tray and size: 1.5 mm left, 0.8 mm down");
    // Nothing has been typed yet: the correction covers new measurements alone, apart from the
    // calibration in effect.
    EXPECT_EQ(dialog_->CorrectionLabel->text(), "Correction: none");
    QTest::mouseClick(dialog_->ResetButton, Qt::LeftButton);
    // A result code of its own lets the caller tell a reset from OK and Cancel.
    EXPECT_EQ(dialog_->result(), CalibrationDialog::ResetResult);
}

}  // namespace
