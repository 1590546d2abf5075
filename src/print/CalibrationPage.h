#pragma once

#include "platform/system/Lengths.h"
#include "surface/stream/EnvelopeSize.h"

#include <QString>
#include <memory>

class QWidget;
class TSEnvelopePanel;

// Where the page's crosshairs lie: the first this far from the envelope's left and top
// edges, the second this far from its right and bottom edges: an inch.
constexpr double kCrosshairInsetMm = kMillimetresPerInch;

// The page File > Calibrate Printer prints: the two crosshairs, each labelled with its
// distances, and millimetre rulers along the envelope's top and left edges, as line and text
// objects on a design panel of the envelope's size. It is printed as any envelope is, so the
// feed method and the stored calibration place it, and what the user measures on it is what
// every later print does.
class CalibrationPage {
public:
    // heading: what the page was printed for, in words (printer, tray, size).
    CalibrationPage(const EnvelopeSize &envelope, const QString &heading);
    ~CalibrationPage();
    CalibrationPage(const CalibrationPage &) = delete;
    CalibrationPage &operator=(const CalibrationPage &) = delete;

    TSEnvelopePanel &Panel() const { return *panel_; }

private:
    std::unique_ptr<QWidget> window_;
    TSEnvelopePanel *panel_;
};
