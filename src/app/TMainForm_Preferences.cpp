/*
 * Moves the main window's preferences between memory and the settings file, and keeps the envelope
 * panel informed of the printer's margins and paper size. StartPrinter creates the print engine
 * when a printer is available, then loads. The fonts have a load and save pair of their own; the
 * warning tick, the hints and the printer choices travel together through LoadPreferences and
 * SavePreferences. The printer part of both needs PrintEngine, so without one they stop after the
 * settings that concern no printer.
 */
#include "app/TMainForm.h"

#include "app/Settings.h"
#include "envelope/PrinterSettings.h"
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
const QString kHints = QStringLiteral("Hints");
const QString kOn = QStringLiteral("On");

const char *const kWarnAction = "mnuWarnifEnvelopeSizeNotSupported";
const char *const kHintAction = "mnuShowHint";

FontPreference ReadFont(const IniFile &ini, const QString &section)
{
    // A default-constructed FontPreference supplies the fallback for each key, so a missing
    // section or a partly written one still yields a complete font.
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
    // Runs with or without a printer, and after the engine is set, because LoadPreferences decides
    // by PrintEngine how much to read.
    LoadPreferences();
}

// The warning and the hints concern no printer, so they are read and written whether or
// not one exists; otherwise a choice made without a printer would be lost at the next start.
void TMainForm::LoadPreferences()
{
    {
        const IniFile ini(GetSettingsFileName());
        Action(QLatin1String(kWarnAction))->setChecked(ReadWarnIfSizeUnsupported(ini));
        SetHintsOn(ini.ReadBool(kHints, kOn, true));
    }
    if (!PrintEngine)
        return;
    // Replaces preferences_ as a whole, so changes held only in memory are lost here unless
    // SavePreferences ran first.
    preferences_ = LoadPrinterPreferences(IniFile(GetSettingsFileName()), *PrintEngine);
    FillPrinterMetrics();
}

void TMainForm::SavePreferences()
{
    // The menu item holds the current choice; HintsOn is refreshed from it before either branch
    // writes it.
    HintsOn = Action(QLatin1String(kHintAction))->isChecked();
    if (!PrinterAvailable || !PrintEngine) {
        WriteSettings([this]() {
            IniFile ini(GetSettingsFileName());
            WriteWarnIfSizeUnsupported(ini, Action(QLatin1String(kWarnAction))->isChecked());
            ini.WriteBool(kHints, kOn, HintsOn);
        });
        return;
    }
    // Has to come before the write, which stores preferences_ as it stands at that moment.
    TakeDeviceChoices(preferences_, *PrintEngine);

    WriteSettings([this]() {
        IniFile ini(GetSettingsFileName());
        // Section by section in this order, so a new file reads as it always has.
        WriteFeedMethod(ini, preferences_.FeedMethod);
        WriteWarnIfSizeUnsupported(ini, Action(QLatin1String(kWarnAction))->isChecked());
        WritePrinterChoices(ini, preferences_);
        ini.WriteBool(kHints, kOn, HintsOn);
    });
    FillPrinterMetrics();
}

bool TMainForm::CheckSupportNewPaperSize()
{
    // The tests run left to right, so the engine is used only once it is known to exist. A size
    // the printer accepts is saved at once; a refusal leaves the settings file untouched.
    if (!PrinterAvailable || !PrintEngine || !SelectEnvelopePaperSize(*PrintEngine, Envelope()))
        return false;
    SavePreferences();
    return true;
}

// Uses PrintEngine without testing it: both callers return early when there is none, and a new
// caller must do the same.
void TMainForm::FillPrinterMetrics()
{
    const int pixelsPerInch = ScreenPixelsPerInch();
    // The cast drops the fraction: at 96 pixels per inch a margin of 0.17 inch is 16.32 and
    // becomes 16 pixels.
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
