#pragma once

#include "envelope/PrinterCalibration.h"

#include <QDialog>
#include <functional>
#include <optional>

class QDoubleSpinBox;
class QLabel;
class QPushButton;

// "Calibrate Printer": after the calibration page has printed, takes the user's measurements
// of its crosshairs and works out the calibration that puts the page where it should be. The
// first crosshair gives the shift; the second, when measured, only tells whether the printer
// scales the page, which no shift can undo. The dialog stores nothing itself: on OK the
// caller stores Result(), on ResetResult it clears the stored calibration.
class CalibrationDialog : public QDialog {
    Q_OBJECT
public:
    explicit CalibrationDialog(QWidget *parent = nullptr);

    // Given before showing: what the page was printed for, the size's name as users know it,
    // the calibration it was printed with, and the envelope's sides.
    void SetUp(const CalibrationKey &key, const QString &sizeName, const PrinterCalibration &printedWith,
               double longSideInches, double shortSideInches);

    // What the measurements ask for: the page's ideal distances less the measured ones.
    PrinterCalibration Correction() const;
    // The calibration printed with plus the correction; nothing when that lies beyond the
    // largest shift.
    std::optional<PrinterCalibration> Result() const;

    // Shows the envelope as it would print with a calibration; set by the caller.
    std::function<void(const PrinterCalibration &)> OnPreview;

    // The result of exec() after Reset.
    static constexpr int ResetResult = 2;

    QLabel *KeyLabel;
    QLabel *InEffectLabel;
    QDoubleSpinBox *FirstFromLeft;
    QDoubleSpinBox *FirstFromTop;
    // At their minimum they show "not measured", and the scale is not checked.
    QDoubleSpinBox *SecondFromRight;
    QDoubleSpinBox *SecondFromBottom;
    QLabel *CorrectionLabel;
    QLabel *ResultLabel;
    QLabel *ScaleLabel;
    QPushButton *OkButton;
    QPushButton *PreviewButton;
    QPushButton *ResetButton;

private:
    void ShowResult();
    // False after telling the user the measurements lead beyond the largest shift.
    bool ResultInRange();
    void OkButtonClick();
    void PreviewButtonClick();

    PrinterCalibration printedWith_;
    double widthMm_ = 0;
    double heightMm_ = 0;
};
