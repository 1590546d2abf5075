/*
 * Turns the distances a user measures on a printed calibration page into a new calibration and
 * shows the outcome while they type. SetUp stores what the page was printed with and its size,
 * then fills the boxes; a changed box runs ShowResult, which rewrites the three lower labels.
 * Crosshair A alone feeds Correction and Result, while the scale check needs both crosshairs. OK
 * and Preview go on only if Result gives a calibration, whereas Reset closes the dialog with a
 * code of its own.
 */
#include "print/CalibrationDialog.h"

#include "platform/system/Lengths.h"
#include "platform/system/ShownNumber.h"
#include "platform/widgets/DialogWindow.h"
#include "platform/widgets/HelpWindow.h"
#include "platform/widgets/Messages.h"
#include "platform/widgets/WhatsThis.h"
#include "print/CalibrationPage.h"

#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>
#include <cmath>

namespace {

constexpr int kHelpTopic = 1019;
// Below this a difference in the crosshairs' distance is a ruler's, not a driver's.
constexpr double kScaleTolerancePercent = 0.5;

// The parent owns the box. Its range is left to SetUp, since the largest distance that can be
// measured is the envelope's own side.
QDoubleSpinBox *MeasurementBox(QWidget *parent, const char *name, const QString &accessibleName,
                               const QString &whatsThis, const QRect &bounds)
{
    auto *box = new QDoubleSpinBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setDecimals(1);
    box->setSingleStep(0.1);
    box->setGeometry(bounds);
    box->setAccessibleName(accessibleName);
    AttachWhatsThis(box, whatsThis, kHelpTopic);
    return box;
}

QLabel *Caption(const QString &text, QWidget *parent, const QRect &bounds)
{
    auto *label = new QLabel(text, parent);
    label->setGeometry(bounds);
    return label;
}

QString Percent(double value)
{
    return ShownNumber(QString::number(value, 'f', 1));
}

}  // namespace

CalibrationDialog::CalibrationDialog(QWidget *parent) : QDialog(parent, kDialogWindowFlags)
{
    setObjectName(QStringLiteral("CalibrationDialog"));
    setWindowTitle(tr("Calibrate Printer"));
    UseArialFont(*this);
    setFixedSize(560, 340);

    KeyLabel = new QLabel(this);
    KeyLabel->setObjectName(QStringLiteral("KeyLabel"));
    KeyLabel->setGeometry(12, 8, 536, 20);
    InEffectLabel = new QLabel(this);
    InEffectLabel->setObjectName(QStringLiteral("InEffectLabel"));
    InEffectLabel->setGeometry(12, 30, 536, 20);
    Caption(tr("Measure on the printed envelope, in millimetres, from its edges to the centre of each crosshair:"),
            this, QRect(12, 56, 536, 34))
        ->setWordWrap(true);

    Caption(tr("Crosshair A:"), this, QRect(12, 96, 90, 24));
    Caption(tr("from the left edge"), this, QRect(96, 96, 118, 24));
    FirstFromLeft = MeasurementBox(this, "FirstFromLeft", tr("Crosshair A from the left edge"),
                                   tr("The distance you measured from the envelope's left edge to crosshair A"),
                                   QRect(216, 96, 100, 24));
    Caption(tr("from the top edge"), this, QRect(326, 96, 120, 24));
    FirstFromTop = MeasurementBox(this, "FirstFromTop", tr("Crosshair A from the top edge"),
                                  tr("The distance you measured from the envelope's top edge to crosshair A"),
                                  QRect(448, 96, 100, 24));
    Caption(tr("Crosshair B:"), this, QRect(12, 128, 90, 24));
    Caption(tr("from the right edge"), this, QRect(96, 128, 118, 24));
    SecondFromRight = MeasurementBox(this, "SecondFromRight", tr("Crosshair B from the right edge"),
                                     tr("Optional: the distance from the envelope's right edge to crosshair B, "
                                        "to check whether the printer scales the page"),
                                     QRect(216, 128, 100, 24));
    Caption(tr("from the bottom edge"), this, QRect(326, 128, 120, 24));
    SecondFromBottom = MeasurementBox(this, "SecondFromBottom", tr("Crosshair B from the bottom edge"),
                                      tr("Optional: the distance from the envelope's bottom edge to crosshair B, "
                                         "to check whether the printer scales the page"),
                                      QRect(448, 128, 100, 24));
    // Qt shows this text in place of the number when a box is at its minimum, so 0 stands for no
    // measurement and ShowResult tests against the minimum.
    for (QDoubleSpinBox *box : {SecondFromRight, SecondFromBottom})
        box->setSpecialValueText(tr("not measured"));

    CorrectionLabel = new QLabel(this);
    CorrectionLabel->setObjectName(QStringLiteral("CorrectionLabel"));
    CorrectionLabel->setGeometry(12, 166, 536, 20);
    ResultLabel = new QLabel(this);
    ResultLabel->setObjectName(QStringLiteral("ResultLabel"));
    ResultLabel->setGeometry(12, 188, 536, 20);
    ScaleLabel = new QLabel(this);
    ScaleLabel->setObjectName(QStringLiteral("ScaleLabel"));
    ScaleLabel->setWordWrap(true);
    ScaleLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ScaleLabel->setGeometry(12, 214, 536, 60);

    OkButton = AddDialogButton(*this, "OkButton", tr("OK"), QRect(8, 300, 76, 30),
                               tr("Click to store the calibration for this printer, tray and size"), kHelpTopic);
    OkButton->setDefault(true);
    QPushButton *cancel = AddDialogButton(*this, "CancelButton", tr("Cancel"), QRect(90, 300, 76, 30),
                                          tr("Click to close without storing anything"), kHelpTopic);
    PreviewButton = AddDialogButton(*this, "PreviewButton", tr("Preview"), QRect(172, 300, 76, 30),
                                    tr("Click to preview the envelope as it prints with this calibration"), kHelpTopic);
    ResetButton = AddDialogButton(*this, "ResetButton", tr("Reset"), QRect(254, 300, 76, 30),
                                  tr("Click to clear the calibration stored for this printer, tray and size"),
                                  kHelpTopic);
    QPushButton *help = AddDialogButton(*this, "HelpButton", tr("Help"), QRect(476, 300, 76, 30),
                                        tr("Click to bring up help on calibrating a printer"), kHelpTopic);

    for (QDoubleSpinBox *box : {FirstFromLeft, FirstFromTop, SecondFromRight, SecondFromBottom})
        connect(box, &QDoubleSpinBox::valueChanged, this, &CalibrationDialog::ShowResult);
    connect(OkButton, &QPushButton::clicked, this, &CalibrationDialog::OkButtonClick);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(PreviewButton, &QPushButton::clicked, this, &CalibrationDialog::PreviewButtonClick);
    // Closes without a range check, since the measurements do not matter for clearing. The code 2
    // differs from QDialog's Accepted (1) and Rejected (0), so the caller of exec() can tell the
    // three outcomes apart.
    connect(ResetButton, &QPushButton::clicked, this, [this]() { done(ResetResult); });
    connect(help, &QPushButton::clicked, this, []() { ShowHelpContext(kHelpTopic); });
}

void CalibrationDialog::SetUp(const CalibrationKey &key, const QString &sizeName, const PrinterCalibration &printedWith,
                              double longSideInches, double shortSideInches)
{
    // These three are set before the boxes because setting a box's range or value can emit
    // valueChanged, and ShowResult then reads them at once.
    printedWith_ = printedWith;
    widthMm_ = longSideInches * kMillimetresPerInch;
    heightMm_ = shortSideInches * kMillimetresPerInch;
    // The three texts go into one arg call, which fills the places in a single pass, so a printer
    // name that contains %2 is shown as it is.
    KeyLabel->setText(tr("Printer: %1    Tray: %2    Size: %3")
                          .arg(key.Printer, key.Slot.isEmpty() ? tr("(none)") : key.Slot, sizeName));
    InEffectLabel->setText(CalibrationDescription(printedWith));
    // The ranges come before the values because a spin box clamps a value to the range it has at
    // that moment.
    FirstFromLeft->setRange(0, widthMm_);
    FirstFromTop->setRange(0, heightMm_);
    SecondFromRight->setRange(0, widthMm_);
    SecondFromBottom->setRange(0, heightMm_);
    // Starting at the ideal distances, the correction starts at none.
    FirstFromLeft->setValue(kCrosshairInsetMm);
    FirstFromTop->setValue(kCrosshairInsetMm);
    SecondFromRight->setValue(0);
    SecondFromBottom->setValue(0);
    // A box emits nothing when it is given the value it already holds, so a second SetUp with
    // another calibration could otherwise leave the old result on show.
    ShowResult();
}

PrinterCalibration CalibrationDialog::Correction() const
{
    // A crosshair too far right needs a shift to the left, so the measured distance is taken from
    // the ideal one: 27.4 mm from the left edge gives 25.4 - 27.4 = -2 mm. Positive values move
    // the print right and down.
    return {kCrosshairInsetMm - FirstFromLeft->value(), kCrosshairInsetMm - FirstFromTop->value()};
}

std::optional<PrinterCalibration> CalibrationDialog::Result() const
{
    const PrinterCalibration correction = Correction();
    // The page was printed with the old calibration already applied, so the correction is added to
    // it and does not replace it: printed with 1.5 mm to the right and corrected by -2 mm, the new
    // calibration is -0.5 mm.
    return CalibrationOf(printedWith_.RightMm + correction.RightMm, printedWith_.DownMm + correction.DownMm);
}

void CalibrationDialog::ShowResult()
{
    const PrinterCalibration correction = Correction();
    // CalibrationOf gives nothing for a shift beyond the largest; the plain correction is then
    // shown, so the user still sees the figure that is too big.
    CorrectionLabel->setText(
        tr("Correction: %1").arg(CalibrationShiftText(CalibrationOf(correction.RightMm, correction.DownMm)
                                                          .value_or(correction))));
    const std::optional<PrinterCalibration> result = Result();
    ResultLabel->setText(result ? tr("Stored on OK: %1").arg(CalibrationShiftText(*result))
                                : tr("The calibration would be more than %1 mm to a side: measure again.")
                                      .arg(kLargestCalibrationMm));

    // Both distances are needed: with only one of them entered, the scale check is left out
    // altogether.
    const bool secondMeasured = SecondFromRight->value() > SecondFromRight->minimum()
                                && SecondFromBottom->value() > SecondFromBottom->minimum();
    if (!secondMeasured) {
        ScaleLabel->setText(tr("Measure crosshair B too to check whether the printer scales the page."));
        return;
    }
    // A shift moves both crosshairs alike; only a scaled page changes the distance between them.
    const double idealAcross = widthMm_ - 2 * kCrosshairInsetMm;
    const double idealDown = heightMm_ - 2 * kCrosshairInsetMm;
    // The measured distance between the crosshairs as a percentage of the ideal one. On a 241.3 mm
    // side the ideal is 190.5 mm: readings of 25.4 and 27.3 leave 188.6 mm, or 99.0 %, which is
    // reported, while a pure 2 mm shift reads 27.4 and 23.4 and still gives 100 %.
    const double across = 100 * (widthMm_ - SecondFromRight->value() - FirstFromLeft->value()) / idealAcross;
    const double down = 100 * (heightMm_ - SecondFromBottom->value() - FirstFromTop->value()) / idealDown;
    if (std::abs(across - 100) < kScaleTolerancePercent && std::abs(down - 100) < kScaleTolerancePercent)
        ScaleLabel->setText(tr("The printer does not scale the page."));
    else
        ScaleLabel->setText(
            tr("The printer scales the page to %1 % across and %2 % down; turn off fit-to-page in the printer's settings.")
                .arg(Percent(across), Percent(down)));
}

bool CalibrationDialog::ResultInRange()
{
    if (Result())
        return true;
    ShowInformation(tr("The measurements ask for a calibration of more than %1 mm to a side, which is a measuring "
                       "mistake rather than a printer's shift. Measure crosshair A again from the envelope's edges.")
                        .arg(kLargestCalibrationMm));
    return false;
}

void CalibrationDialog::OkButtonClick()
{
    // Out of range, the dialog stays open with the entries kept, so once it is accepted the caller
    // finds a value in Result().
    if (ResultInRange())
        accept();
}

void CalibrationDialog::PreviewButtonClick()
{
    // The range check comes first, so the message appears even when no OnPreview is set, and
    // Result() is known to hold a value when it is dereferenced. The dialog stays open afterwards.
    if (ResultInRange() && OnPreview)
        OnPreview(*Result());
}
