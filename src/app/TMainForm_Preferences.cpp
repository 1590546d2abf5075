#include "app/TMainForm.h"

#include "app/Settings.h"
#include "envelope/PrinterSupport.h"
#include "platform/system/IniFile.h"
#include "platform/system/PrinterCheck.h"
#include "platform/system/ScreenMetrics.h"
#include "report/TReportPrinter.h"
#include "surface/TSEnvelopePanel.h"

#include <QAction>

namespace {

const QString kAddressFont = QStringLiteral("AddressFont");
const QString kReturnFont = QStringLiteral("ReturnFont");
const QString kFeed = QStringLiteral("Envelope Feed");
const QString kWarn = QStringLiteral("Warn");
const QString kEnvelopePrinter = QStringLiteral("Envelope Printer");
const QString kHints = QStringLiteral("Hints");

const QString kOrientation = QStringLiteral("Orientation");
const QString kFacing = QStringLiteral("Facing");
const QString kPosition = QStringLiteral("Position");
const QString kClockWiseRotation = QStringLiteral("ClockWiseRotation");
const QString kPaperSize = QStringLiteral("PaperSize");
const QString kPrinter = QStringLiteral("Printer");
const QString kBin = QStringLiteral("Bin");
const QString kPaper = QStringLiteral("Paper");
const QString kShowSetupBeforePrint = QStringLiteral("ShowSetupBeforePrint");
const QString kOn = QStringLiteral("On");

const char *const kWarnAction = "mnuWarnifEnvelopeSizeNotSupported";
const char *const kHintAction = "mnuShowHint";

FontPreference ReadFont(const IniFile &ini, const QString &section)
{
    const FontPreference defaults;
    FontPreference font;
    font.Name = ini.ReadString(section, QStringLiteral("Name"), defaults.Name);
    font.Size = ini.ReadInteger(section, QStringLiteral("Size"), defaults.Size);
    font.Color = TColor(ini.ReadInteger(section, QStringLiteral("Color"), int(defaults.Color)));
    font.Bold = ini.ReadBool(section, QStringLiteral("Bold"), defaults.Bold);
    font.Italic = ini.ReadBool(section, QStringLiteral("Italic"), defaults.Italic);
    font.Underline = ini.ReadBool(section, QStringLiteral("Underline"), defaults.Underline);
    return font;
}

void WriteFont(IniFile &ini, const QString &section, const FontPreference &font)
{
    ini.WriteString(section, QStringLiteral("Name"), font.Name);
    ini.WriteInteger(section, QStringLiteral("Size"), font.Size);
    ini.WriteInteger(section, QStringLiteral("Color"), int(font.Color));
    ini.WriteBool(section, QStringLiteral("Bold"), font.Bold);
    ini.WriteBool(section, QStringLiteral("Italic"), font.Italic);
    ini.WriteBool(section, QStringLiteral("Underline"), font.Underline);
}

// Only a hand-edited file holds other values; the field's default keeps the feed diagram
// and the page placement on a case they know.
int ReadChoice(const IniFile &ini, const QString &key, int highest, int defaultValue)
{
    const int value = ini.ReadInteger(kFeed, key, defaultValue);
    return value >= 0 && value <= highest ? value : defaultValue;
}

QString EntryAt(const QStringList &entries, int index)
{
    return index >= 0 && index < entries.size() ? entries.at(index) : QString();
}

}  // namespace

void TMainForm::LoadFontPreferences()
{
    const IniFile ini(GetSettingsFileName());
    AddressFont = ReadFont(ini, kAddressFont);
    ReturnFont = ReadFont(ini, kReturnFont);
}

void TMainForm::SaveFontPreferences()
{
    WriteSettings([this]() {
        IniFile ini(GetSettingsFileName());
        WriteFont(ini, kAddressFont, AddressFont);
        WriteFont(ini, kReturnFont, ReturnFont);
    });
}

void TMainForm::StartPrinter()
{
    if (IsPrinterAvailable()) {
        PrintEngine = new TReportPrinter(this);
        PrinterAvailable = true;
    }
    LoadPreferences();
}

::FeedMethod ReadFeedMethod()
{
    const IniFile ini(GetSettingsFileName());
    const ::FeedMethod defaults;
    ::FeedMethod feed;
    feed.Orientation = ReadChoice(ini, kOrientation, 1, defaults.Orientation);
    feed.Facing = ReadChoice(ini, kFacing, 1, defaults.Facing);
    feed.Position = ReadChoice(ini, kPosition, 2, defaults.Position);
    feed.ClockWiseRotation = ini.ReadBool(kFeed, kClockWiseRotation, defaults.ClockWiseRotation);
    return feed;
}

PrinterPreferences LoadPrinterPreferences(PrinterDevice &device)
{
    const int binIndex = device.CurrentBinIndex();
    const int paperIndex = device.CurrentPaperIndex();
    const int deviceOrientation = device.DeviceOrientation();
    const IniFile ini(GetSettingsFileName());

    PrinterPreferences preferences;
    preferences.FeedMethod = ReadFeedMethod();
    preferences.ShowSetupBeforePrint = ini.ReadBool(kEnvelopePrinter, kShowSetupBeforePrint, true);
    preferences.Printer = ini.ReadString(kEnvelopePrinter, kPrinter, QString());
    if (preferences.Printer.isEmpty())
        preferences.Printer = EntryAt(device.PrinterNames(), device.PrinterIndex());
    preferences.Bin = ini.ReadString(kEnvelopePrinter, kBin, QString());
    if (preferences.Bin.isEmpty())
        preferences.Bin = EntryAt(device.BinNames(), binIndex);
    preferences.Paper = ini.ReadString(kEnvelopePrinter, kPaper, QString());
    if (preferences.Paper.isEmpty())
        preferences.Paper = EntryAt(device.PaperNames(), paperIndex);
    preferences.PrinterOrientation = ini.ReadInteger(kEnvelopePrinter, kOrientation, deviceOrientation);

    if (!preferences.Printer.isEmpty())
        device.SelectPrinterByName(StripPrinterPort(preferences.Printer));
    if (!preferences.Bin.isEmpty())
        device.SelectBinByName(preferences.Bin);
    if (!preferences.Paper.isEmpty())
        device.SelectPaperByName(preferences.Paper);
    device.SetOrientation(preferences.PrinterOrientation == 0 ? TOrientation::poPortrait : TOrientation::poLandScape);
    return preferences;
}

// The warning and the hints concern no printer, so they are read and written whether or
// not one exists; otherwise a choice made without a printer would be lost at the next start.
void TMainForm::LoadPreferences()
{
    {
        const IniFile ini(GetSettingsFileName());
        Action(QLatin1String(kWarnAction))->setChecked(ini.ReadBool(kWarn, kPaperSize, true));
        SetHintsOn(ini.ReadBool(kHints, kOn, true));
    }
    if (!PrintEngine)
        return;
    preferences_ = LoadPrinterPreferences(*PrintEngine);
    FillPrinterMetrics();
}

void TMainForm::SavePreferences()
{
    HintsOn = Action(QLatin1String(kHintAction))->isChecked();
    if (!PrinterAvailable || !PrintEngine) {
        WriteSettings([this]() {
            IniFile ini(GetSettingsFileName());
            ini.WriteBool(kWarn, kPaperSize, Action(QLatin1String(kWarnAction))->isChecked());
            ini.WriteBool(kHints, kOn, HintsOn);
        });
        return;
    }
    preferences_.Printer = EntryAt(PrintEngine->PrinterNames(), PrintEngine->PrinterIndex());
    preferences_.Bin = EntryAt(PrintEngine->BinNames(), PrintEngine->CurrentBinIndex());
    preferences_.Paper = EntryAt(PrintEngine->PaperNames(), PrintEngine->CurrentPaperIndex());
    preferences_.PrinterOrientation = PrintEngine->DeviceOrientation();

    WriteSettings([this]() {
        IniFile ini(GetSettingsFileName());
        ini.WriteInteger(kFeed, kOrientation, preferences_.FeedMethod.Orientation);
        ini.WriteInteger(kFeed, kFacing, preferences_.FeedMethod.Facing);
        ini.WriteInteger(kFeed, kPosition, preferences_.FeedMethod.Position);
        ini.WriteBool(kFeed, kClockWiseRotation, preferences_.FeedMethod.ClockWiseRotation);
        ini.WriteBool(kWarn, kPaperSize, Action(QLatin1String(kWarnAction))->isChecked());
        ini.WriteString(kEnvelopePrinter, kPrinter, preferences_.Printer);
        ini.WriteString(kEnvelopePrinter, kBin, preferences_.Bin);
        ini.WriteString(kEnvelopePrinter, kPaper, preferences_.Paper);
        ini.WriteInteger(kEnvelopePrinter, kOrientation, preferences_.PrinterOrientation);
        ini.WriteBool(kEnvelopePrinter, kShowSetupBeforePrint, preferences_.ShowSetupBeforePrint);
        ini.WriteBool(kHints, kOn, HintsOn);
    });
    FillPrinterMetrics();
}

bool TMainForm::CheckSupportNewPaperSize()
{
    if (!PrinterAvailable || !PrintEngine || !SelectEnvelopePaperSize(*PrintEngine, Envelope()))
        return false;
    SavePreferences();
    return true;
}

void TMainForm::FillPrinterMetrics()
{
    const int pixelsPerInch = ScreenPixelsPerInch();
    auto pixels = [pixelsPerInch](double inches) { return int(inches * pixelsPerInch); };
    ::PrinterMetrics &metrics = envelopePanel_->PrinterMetrics;
    metrics.LeftWastePx = pixels(PrintEngine->UnprintableLeft());
    metrics.TopWastePx = pixels(PrintEngine->UnprintableTop());
    metrics.RightWastePx = pixels(PrintEngine->UnprintableRight());
    metrics.BottomWastePx = pixels(PrintEngine->UnprintableBottom());
    metrics.PaperHeightPx = pixels(PrintEngine->PaperHeightInches());
    metrics.PaperWidthPx = pixels(PrintEngine->PaperWidthInches());
    envelopePanel_->update();
}
