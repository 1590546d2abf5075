/*
 * Moves printing choices between the settings file, the plain preference structs and the printer
 * device. LoadPrinterPreferences fills gaps in the file from the device and then sets the device
 * up; TakeDeviceChoices goes the other way, and WritePrinterChoices saves the result. Printers,
 * slots and papers are kept by name, not by list index. The feed method, the size warning and the
 * calibrations have sections of their own and are read and written separately.
 */
#include "envelope/PrinterSettings.h"

#include "platform/system/IniFile.h"
#include "platform/system/ProgramPaths.h"
#include "report/PrinterDevice.h"

#include <QStringList>

using namespace PrinterSettingsKeys;

namespace {

// Only a hand-edited file holds other values; the field's default keeps the feed diagram
// and the page placement on a case they know.
int ReadChoice(const IniFile &settings, const QString &key, int highest, int defaultValue)
{
    const int value = settings.ReadInteger(kFeedSection, key, defaultValue);
    // With highest 2 and default 2, a stored 3 becomes 2 while 0 and 1 stay.
    return value >= 0 && value <= highest ? value : defaultValue;
}

// An index of -1 gives an empty name, which LoadPrinterPreferences takes as no choice.
QString EntryAt(const QStringList &entries, int index)
{
    return index >= 0 && index < entries.size() ? entries.at(index) : QString();
}

}  // namespace

QString StripPrinterPort(const QString &name)
{
    // The spaces belong to the match: "Laser on LPT1:" becomes "Laser", but "Horizon 5" stays
    // whole.
    const qsizetype on = name.indexOf(QStringLiteral(" on "), 0, Qt::CaseInsensitive);
    return on < 0 ? name : name.left(on);
}

::FeedMethod ReadFeedMethod(const IniFile &settings)
{
    // Takes the fallbacks from the struct's own initialisers, so they are stated in one place:
    // landscape, facing down, centred, no clockwise rotation.
    const ::FeedMethod defaults;
    ::FeedMethod feed;
    feed.Orientation = ReadChoice(settings, kFeedOrientation, 1, defaults.Orientation);
    feed.Facing = ReadChoice(settings, kFeedFacing, 1, defaults.Facing);
    feed.Position = ReadChoice(settings, kFeedPosition, 2, defaults.Position);
    feed.ClockWiseRotation = settings.ReadBool(kFeedSection, kFeedClockWiseRotation, defaults.ClockWiseRotation);
    return feed;
}

// Works in two stages: first every choice is settled from the file or from the device as it stood
// on entry, then the device is changed. Mixing them would let selecting a printer alter what the
// later fallbacks read. The result holds the names asked for; TakeDeviceChoices reads back what
// the device has.
PrinterPreferences LoadPrinterPreferences(const IniFile &settings, PrinterDevice &device)
{
    const int binIndex = device.CurrentBinIndex();
    const int paperIndex = device.CurrentPaperIndex();
    const int deviceOrientation = device.DeviceOrientation();

    PrinterPreferences preferences;
    preferences.FeedMethod = ReadFeedMethod(settings);
    preferences.ShowSetupBeforePrint = settings.ReadBool(kPrinterSection, kShowSetupBeforePrint, true);
    preferences.Printer = settings.ReadString(kPrinterSection, kPrinter, QString());
    // An empty entry counts the same as a missing one.
    if (preferences.Printer.isEmpty())
        preferences.Printer = EntryAt(device.PrinterNames(), device.PrinterIndex());
    preferences.Bin = settings.ReadString(kPrinterSection, kBin, QString());
    if (preferences.Bin.isEmpty())
        preferences.Bin = EntryAt(device.BinNames(), binIndex);
    preferences.Paper = settings.ReadString(kPrinterSection, kPaper, QString());
    if (preferences.Paper.isEmpty())
        preferences.Paper = EntryAt(device.PaperNames(), paperIndex);
    // Not range-checked, unlike the feed values: a stored 5 stays 5 in the preferences and sets
    // the device to landscape below, as any nonzero value does.
    preferences.PrinterOrientation = settings.ReadInteger(kPrinterSection, kPrinterOrientation, deviceOrientation);

    // The printer comes before slot and paper, so that those are sought on the chosen printer and
    // not on the one current before. The port ending is dropped for the search alone; the
    // preferences keep the name as stored.
    if (!preferences.Printer.isEmpty())
        device.SelectPrinterByName(StripPrinterPort(preferences.Printer));
    if (!preferences.Bin.isEmpty())
        device.SelectBinByName(preferences.Bin);
    if (!preferences.Paper.isEmpty())
        device.SelectPaperByName(preferences.Paper);
    device.SetOrientation(preferences.PrinterOrientation == 0 ? TOrientation::poPortrait : TOrientation::poLandScape);
    return preferences;
}

// Leaves FeedMethod and ShowSetupBeforePrint as they were, since the device does not supply them.
// A choice the device lacks overwrites the old name with an empty one.
void TakeDeviceChoices(PrinterPreferences &preferences, const PrinterDevice &device)
{
    preferences.Printer = EntryAt(device.PrinterNames(), device.PrinterIndex());
    preferences.Bin = EntryAt(device.BinNames(), device.CurrentBinIndex());
    preferences.Paper = EntryAt(device.PaperNames(), device.CurrentPaperIndex());
    preferences.PrinterOrientation = device.DeviceOrientation();
}

bool ReadWarnIfSizeUnsupported(const IniFile &settings)
{
    return settings.ReadBool(kWarnSection, kWarnPaperSize, true);
}

PrinterCalibration ReadCalibrationFor(const PrinterDevice &device, const EnvelopeSize &envelope)
{
    // Opens the settings file itself instead of taking an IniFile as the other readers do. Select
    // the printer and slot first, because the key is made from the device's current ones.
    return ReadCalibration(IniFile(GetSettingsFileName()), CalibrationKeyOf(device, envelope));
}

// Values are written unchecked; ReadFeedMethod replaces those out of range on the next load.
void WriteFeedMethod(IniFile &settings, const ::FeedMethod &feed)
{
    settings.WriteInteger(kFeedSection, kFeedOrientation, feed.Orientation);
    settings.WriteInteger(kFeedSection, kFeedFacing, feed.Facing);
    settings.WriteInteger(kFeedSection, kFeedPosition, feed.Position);
    settings.WriteBool(kFeedSection, kFeedClockWiseRotation, feed.ClockWiseRotation);
}

void WriteWarnIfSizeUnsupported(IniFile &settings, bool warn)
{
    settings.WriteBool(kWarnSection, kWarnPaperSize, warn);
}

void WritePrinterChoices(IniFile &settings, const PrinterPreferences &preferences)
{
    settings.WriteString(kPrinterSection, kPrinter, preferences.Printer);
    settings.WriteString(kPrinterSection, kBin, preferences.Bin);
    settings.WriteString(kPrinterSection, kPaper, preferences.Paper);
    // The feed section has an "Orientation" key too; the section name alone keeps the sheet's and
    // the envelope's apart.
    settings.WriteInteger(kPrinterSection, kPrinterOrientation, preferences.PrinterOrientation);
    settings.WriteBool(kPrinterSection, kShowSetupBeforePrint, preferences.ShowSetupBeforePrint);
}
