#pragma once

#include "platform/system/Lengths.h"
#include "surface/stream/EnvelopeSize.h"

#include <QPointF>
#include <QString>
#include <optional>

class IniFile;
class PrinterDevice;

// How far one printer shifts envelopes of one size fed from one input slot, in millimetres
// on the printed page: right and down. The print job moves the design by it after the feed
// method has placed the envelope, so a print lands where the design says.
struct PrinterCalibration {
    double RightMm = 0;
    double DownMm = 0;

    bool IsNone() const { return RightMm == 0 && DownMm == 0; }
    QPointF Inches() const { return QPointF(RightMm, DownMm) / kMillimetresPerInch; }
    bool operator==(const PrinterCalibration &) const = default;
};

// A shift beyond this is a mistake of measurement, not a printer's.
constexpr double kLargestCalibrationMm = 20.0;

// What a calibration belongs to: the printer's queue name, the input slot as the printer
// lists it, and the envelope size's paper name ("Env10", "EnvDL", ..., "Custom.5.75x8.75in").
struct CalibrationKey {
    QString Printer;
    QString Slot;
    QString Paper;
};

// The paper name of an envelope size by its Windows paper code: the size's standard key,
// which no language setting changes; the code itself for a size without one.
QString CalibrationPaperName(int paperSizeCode);
// The same for any envelope: a custom one by its sides, as the printer gets its paper.
QString CalibrationPaperName(const EnvelopeSize &envelope);
// The device's current printer and input slot, for an envelope size.
CalibrationKey CalibrationKeyOf(const PrinterDevice &device, const EnvelopeSize &envelope);

// The settings file keeps each calibration in a section of its own,
// "[Calibration PRINTER|SLOT|PAPER]", with Right= and Down= in millimetres.
QString CalibrationSection(const CalibrationKey &key);

// The shift in 0.1 mm steps, or nothing when either value lies beyond the largest shift.
std::optional<PrinterCalibration> CalibrationOf(double rightMm, double downMm);
// "X,Y" in millimetres, as --offset takes it; nothing unless it is two numbers within range.
std::optional<PrinterCalibration> ParseCalibrationOffset(const QString &text);

// None when the file holds no calibration for the key, or one a hand edit put out of range.
PrinterCalibration ReadCalibration(const IniFile &settings, const CalibrationKey &key);
// Both throw IniWriteError when the file cannot be replaced.
void StoreCalibration(IniFile &settings, const CalibrationKey &key, const PrinterCalibration &calibration);
void ResetCalibration(IniFile &settings, const CalibrationKey &key);

// "1.5 mm right, 0.8 mm down", or "none".
QString CalibrationShiftText(const PrinterCalibration &calibration);
// "Calibration for this printer, tray and size: 1.5 mm right, 0.8 mm down", or "... none".
QString CalibrationDescription(const PrinterCalibration &calibration);
