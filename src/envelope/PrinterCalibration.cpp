/*
 * Turns a measured print shift into text and back, and keeps it in the settings file under the
 * printer, input slot and paper it was measured for. CalibrationKeyOf gathers those three names
 * from the device and the envelope, and CalibrationSection joins them into the section name that
 * reading and storing share. Values from the file, from typed text and from callers pass through
 * CalibrationOf, which rounds to tenths and applies the limit. A shift that cannot be read counts
 * as no shift.
 */
#include "envelope/PrinterCalibration.h"

#include "envelope/EnvelopeSizes.h"
#include "envelope/PrinterSettings.h"
#include "platform/system/IniFile.h"
#include "platform/system/ShownNumber.h"
#include "report/CustomPaper.h"
#include "report/PrinterDevice.h"

#include <QCoreApplication>
#include <QPageSize>
#include <QStringList>
#include <cmath>

namespace {

// Existing settings files hold these key names; under a new name a stored shift would be missed
// and read as 0.
const QString kRight = PrinterSettingsKeys::kCalibrationRight;
const QString kDown = PrinterSettingsKeys::kCalibrationDown;

// With nothing selected the key part is empty, where indexing the list directly would be out of
// bounds.
QString EntryAt(const QStringList &entries, int index)
{
    return index >= 0 && index < entries.size() ? entries.at(index) : QString();
}

// Halves round away from zero: 0.25 becomes 0.3 and -0.25 becomes -0.3.
double ToTenths(double millimetres)
{
    return std::round(millimetres * 10) / 10;
}

std::optional<double> Millimetres(const QString &text)
{
    bool isNumber = false;
    const double value = text.trimmed().toDouble(&isNumber);
    return isNumber && std::isfinite(value) ? std::optional(value) : std::nullopt;
}

// The file's texts, under one name for the translations.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(PrinterCalibration)
};

// Written with a decimal point, as Millimetres reads it, and one decimal: 2 becomes "2.0".
QString Stored(double millimetres)
{
    return QString::number(millimetres, 'f', 1);
}

}  // namespace

// Qt answers Custom for a Windows code it does not know, and the number then serves as the name,
// so such sizes still have separate sections.
QString CalibrationPaperName(int paperSizeCode)
{
    const QPageSize::PageSizeId id = QPageSize::id(paperSizeCode);
    return id == QPageSize::Custom ? QString::number(paperSizeCode) : QPageSize::key(id);
}

// All custom envelopes share one code, so the code alone would give them a common calibration; the
// sides keep them apart.
QString CalibrationPaperName(const EnvelopeSize &envelope)
{
    return IsCustomEnvelope(envelope) ? CustomPaperKey(QSizeF(envelope.LongSideInches, envelope.ShortSideInches))
                                      : CalibrationPaperName(envelope.PaperSizeCode);
}

CalibrationKey CalibrationKeyOf(const PrinterDevice &device, const EnvelopeSize &envelope)
{
    return {EntryAt(device.PrinterNames(), device.PrinterIndex()), EntryAt(device.BinNames(), device.CurrentBinIndex()),
            CalibrationPaperName(envelope)};
}

QString CalibrationSection(const CalibrationKey &key)
{
    // The three names go into one arg call, which fills the places in a single pass. With chained
    // calls a printer name containing "%2" would be filled in by the slot.
    return PrinterSettingsKeys::kCalibrationSectionPrefix + QStringLiteral("%1|%2|%3").arg(key.Printer, key.Slot, key.Paper);
}

std::optional<PrinterCalibration> CalibrationOf(double rightMm, double downMm)
{
    const PrinterCalibration calibration{ToTenths(rightMm), ToTenths(downMm)};
    // Rounding has come first, so 20.04 passes as 20.0 while 20.06 becomes 20.1 and is refused.
    // The negated comparison also refuses NaN, which would slip past a plain "greater than" test.
    if (!(std::abs(calibration.RightMm) <= kLargestCalibrationMm && std::abs(calibration.DownMm) <= kLargestCalibrationMm))
        return std::nullopt;
    // No "-0.0" in the file or the dialog.
    return PrinterCalibration{calibration.RightMm + 0.0, calibration.DownMm + 0.0};
}

std::optional<PrinterCalibration> ParseCalibrationOffset(const QString &text)
{
    // The comma separates the two values and cannot be a decimal sign: "1,5" means 1 right and 5
    // down, and "1,5,0,8" has four parts and is refused.
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() != 2)
        return std::nullopt;
    const std::optional<double> right = Millimetres(parts.at(0));
    const std::optional<double> down = Millimetres(parts.at(1));
    if (!right || !down)
        return std::nullopt;
    // As typed: 20.04 is beyond the largest shift even though its tenths are not.
    if (!(std::abs(*right) <= kLargestCalibrationMm && std::abs(*down) <= kLargestCalibrationMm))
        return std::nullopt;
    return CalibrationOf(*right, *down);
}

PrinterCalibration ReadCalibration(const IniFile &settings, const CalibrationKey &key)
{
    const QString section = CalibrationSection(key);
    const std::optional<double> right = Millimetres(settings.ReadString(section, kRight, QStringLiteral("0")));
    const std::optional<double> down = Millimetres(settings.ReadString(section, kDown, QStringLiteral("0")));
    // One unreadable value drops both, so half a calibration is not applied.
    if (!right || !down)
        return {};
    return CalibrationOf(*right, *down).value_or(PrinterCalibration{});
}

void StoreCalibration(IniFile &settings, const CalibrationKey &key, const PrinterCalibration &calibration)
{
    // A shift beyond the limit is written as zero without notice; a caller that must tell the user
    // has to check with CalibrationOf first.
    const PrinterCalibration stored = CalibrationOf(calibration.RightMm, calibration.DownMm).value_or(PrinterCalibration{});
    const QString section = CalibrationSection(key);
    settings.WriteString(section, kRight, Stored(stored.RightMm));
    settings.WriteString(section, kDown, Stored(stored.DownMm));
}

// The section stays in the file with both values at 0.0, which reads back as no shift.
void ResetCalibration(IniFile &settings, const CalibrationKey &key)
{
    StoreCalibration(settings, key, PrinterCalibration{});
}

QString CalibrationShiftText(const PrinterCalibration &calibration)
{
    if (calibration.IsNone())
        return Tr::tr("none");
    // The sign picks the word and the number is shown without it: -1.5 reads "1.5 mm left". A zero
    // beside a nonzero shift takes "right" or "down".
    const QString across = calibration.RightMm < 0 ? Tr::tr("%1 mm left") : Tr::tr("%1 mm right");
    const QString down = calibration.DownMm < 0 ? Tr::tr("%1 mm up") : Tr::tr("%1 mm down");
    return Tr::tr("%1, %2").arg(across.arg(ShownNumber(Stored(std::abs(calibration.RightMm)))),
                                down.arg(ShownNumber(Stored(std::abs(calibration.DownMm)))));
}

QString CalibrationDescription(const PrinterCalibration &calibration)
{
    return Tr::tr("Calibration for this printer, tray and size: %1").arg(CalibrationShiftText(calibration));
}
