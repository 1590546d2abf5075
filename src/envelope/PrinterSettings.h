#pragma once

#include "envelope/FeedMethod.h"
#include "envelope/PrinterCalibration.h"
#include "envelope/PrinterPreferences.h"

#include <QLatin1StringView>
#include <QString>

class IniFile;
class PrinterDevice;

// Every key the settings file keeps about printing, by section. The calibrations' sections
// are named by CalibrationSection; their keys are here with the rest.
namespace PrinterSettingsKeys {
inline constexpr QLatin1StringView kFeedSection("Envelope Feed");
inline constexpr QLatin1StringView kFeedOrientation("Orientation");
inline constexpr QLatin1StringView kFeedFacing("Facing");
inline constexpr QLatin1StringView kFeedPosition("Position");
inline constexpr QLatin1StringView kFeedClockWiseRotation("ClockWiseRotation");

inline constexpr QLatin1StringView kPrinterSection("Envelope Printer");
inline constexpr QLatin1StringView kPrinter("Printer");
inline constexpr QLatin1StringView kBin("Bin");
inline constexpr QLatin1StringView kPaper("Paper");
inline constexpr QLatin1StringView kPrinterOrientation("Orientation");
inline constexpr QLatin1StringView kShowSetupBeforePrint("ShowSetupBeforePrint");

inline constexpr QLatin1StringView kWarnSection("Warn");
inline constexpr QLatin1StringView kWarnPaperSize("PaperSize");

inline constexpr QLatin1StringView kCalibrationSectionPrefix("Calibration ");
inline constexpr QLatin1StringView kCalibrationRight("Right");
inline constexpr QLatin1StringView kCalibrationDown("Down");
}  // namespace PrinterSettingsKeys

// A printer entry without its " on PORT" ending, matched without regard to case.
QString StripPrinterPort(const QString &name);

// How envelopes enter the printer, as the settings file keeps it; the defaults for what it
// lacks or holds out of range.
::FeedMethod ReadFeedMethod(const IniFile &settings);
// The printer choices the settings file keeps, an entry it lacks taken from the device as
// it is; the device is then set up with them.
PrinterPreferences LoadPrinterPreferences(const IniFile &settings, PrinterDevice &device);
// The device's printer, input slot, paper and orientation as it is set up now, into the
// choices to keep.
void TakeDeviceChoices(PrinterPreferences &preferences, const PrinterDevice &device);

// Whether to warn when the printer does not list the envelope's size.
bool ReadWarnIfSizeUnsupported(const IniFile &settings);

// The calibration the settings file (GetSettingsFileName) keeps for the device's current
// printer and input slot and an envelope size.
PrinterCalibration ReadCalibrationFor(const PrinterDevice &device, const EnvelopeSize &envelope);

// These throw IniWriteError when the file cannot be replaced.
void WriteFeedMethod(IniFile &settings, const ::FeedMethod &feed);
void WriteWarnIfSizeUnsupported(IniFile &settings, bool warn);
// The [Envelope Printer] section; the feed method is written on its own.
void WritePrinterChoices(IniFile &settings, const PrinterPreferences &preferences);
