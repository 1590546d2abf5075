/*
 * Takes an envelope from the menu command to the printer or the preview window. The print,
 * preview, merge and calibration commands first refuse when there is no printer, then set
 * IsPrinting, and all end in RunPrintJob, which reads that flag to choose between printing and
 * recording for a preview. RunPrintJob settles paper size, preferences and orientation in that
 * order, offers the setup dialog, builds the job, runs it under a status dialog and saves the
 * preferences. Print Setup shares the preparation but starts no job.
 */
#include "app/TMainForm.h"

#include "app/Settings.h"
#include "app/TMergeDialog.h"
#include "envelope/EnvelopeSizes.h"
#include "envelope/PrinterSupport.h"
#include "envelope/TEnvelopePrePrint.h"
#include "platform/system/IniFile.h"
#include "platform/system/PrinterCheck.h"
#include "platform/widgets/Cursors.h"
#include "merge/MergeError.h"
#include "platform/widgets/Messages.h"
#include "postal/CheckSummary.h"
#include "postal/EnvelopeCheck.h"
#include "print/CalibrationDialog.h"
#include "print/CalibrationPage.h"
#include "print/EnvelopeJob.h"
#include "print/MergedEnvelopes.h"
#include "print/TFilePreview.h"
#include "print/TPreviewForm.h"
#include "print/TPrintStatus.h"
#include "report/ReportComponent.h"
#include "report/TReportPrinter.h"
#include "surface/TSEnvelopePanel.h"
#include "surface/stream/StreamError.h"

#include <QAction>
#include <QBuffer>
#include <QCheckBox>
#include <QPushButton>
#include <optional>

namespace {

const char *const kWarnAction = "mnuWarnifEnvelopeSizeNotSupported";

// What the envelope check finds on the design or, for a merge, on every record's envelope;
// nothing when the design could not be copied or a record read back, which the print then
// reports.
std::optional<CheckSummary> CheckBeforePrinting(const TSEnvelopePanel &design, MergedEnvelopes *merge)
{
    CheckSummary summary;
    if (!merge) {
        // Measured on a copy at 100 %, as it prints: the panel's word wrap follows its zoom.
        QWidget window;
        // The local window owns the copy, so both go on every way out and the panel on screen is
        // never touched.
        auto *copy = new TSEnvelopePanel(&window);
        try {
            copy->LoadFromBytes(design.DocumentBytes());
        } catch (const StreamError &) {
            return std::nullopt;
        }
        SetEnvelopeSizeFromInches(*copy, copy->Envelope().ShortSideInches, copy->Envelope().LongSideInches);
        for (const EnvelopeFinding &finding : CheckEnvelope(*copy))
            summary.Add(finding);
        return summary;
    }
    // Pages are numbered by chosen record, not by place in the list, so each page is turned back
    // into its record index before the check.
    QList<int> records;
    for (int page = 0; page < merge->PageCount(); ++page)
        records.append(merge->RecordIndex(page));
    try {
        CheckMergedEnvelopes(merge->Copy(), merge->Source(), records,
                             [&summary](const EnvelopeFinding &finding) { summary.Add(finding); });
    } catch (const MergeError &) {
        return std::nullopt;
    }
    return summary;
}

}  // namespace

// Returns true when the caller must stop, after telling the user why. Callers rely on it before
// they dereference PrintEngine.
bool TMainForm::RefuseWithoutPrinter()
{
    if (PrinterAvailable && PrintEngine)
        return false;
    // Only a server that answered can be said to have no printers.
    if (CheckPrinters() == PrinterCheck::ServerSilent)
        ShowInformation(ServerSilentMessage());
    else
        ShowInformation(tr("No printers and/or no default printer found.\nPrint related action cannot continue."));
    return true;
}

void TMainForm::mnuPrintClick()
{
    if (RefuseWithoutPrinter())
        return;
    // Set before DoPrint, since the job takes its titles, its barcode test and its output from
    // this flag.
    IsPrinting = true;
    DoPrint();
}

void TMainForm::mnuPreviewClick()
{
    if (RefuseWithoutPrinter())
        return;
    IsPrinting = false;
    DoPrint();
}

void TMainForm::DoPrint(MergedEnvelopes *merge)
{
    RunPrintJob(*envelopePanel_, true, std::nullopt, merge);
}

// Returns true only when the job ran to its end without being aborted or failing; a declined
// warning, a cancelled setup or an invalid barcode gives false. Callers must have ruled out a
// missing printer, as the engine is dereferenced throughout. With a calibration given, that one is
// used in place of the stored one.
bool TMainForm::RunPrintJob(TSEnvelopePanel &panel, bool offerSetup, const std::optional<PrinterCalibration> &calibration,
                            MergedEnvelopes *merge)
{
    // The size test comes first because it also selects the paper and saves on success. The
    // question is asked only when the size is unsupported and the warning is ticked; with the
    // warning off, the job goes on regardless.
    if (!CheckSupportNewPaperSize() && Action(QLatin1String(kWarnAction))->isChecked()
        && !AskToPrintOnUnsupportedSize(EnvelopeSizeName(Envelope()), PrintEngine->PrinterDeviceName()))
        return false;

    // The reload replaces preferences_, so the paper size and the orientation are set after it:
    // the orientation depends on the feed method just read.
    LoadPreferences();
    SelectEnvelopePaperSize(*PrintEngine, Envelope());
    PrintEngine->SetOrientation(EnvelopeOrientation(*PrintEngine, Envelope(), preferences_.FeedMethod));

    if (offerSetup && preferences_.ShowSetupBeforePrint) {
        TEnvelopePrePrint setup(this);
        setup.setWindowTitle(IsPrinting ? tr("Print Envelope") : tr("Preview Envelope"));
        setup.OkButton->setText(IsPrinting ? tr("Print") : tr("Preview"));
        setup.PrintEngine = PrintEngine;
        setup.FeedMethod = preferences_.FeedMethod;
        setup.Envelope = Envelope();
        setup.SettingsFileName = GetSettingsFileName();
        setup.DoNotShowSetupWhenPrinting->setChecked(!preferences_.ShowSetupBeforePrint);
        // Only the window's own envelope is checked. Another panel, such as the calibration page,
        // gets the setup dialog without a check result.
        if (&panel == envelopePanel_) {
            ShowBusyCursor();
            const std::optional<CheckSummary> check = CheckBeforePrinting(panel, merge);
            ShowNormalCursor();
            if (check)
                setup.ShowEnvelopeCheck(check->Line(), check->Details());
        }
        CentreOnMainForm(&setup);
        const bool accepted = setup.exec() == QDialog::Accepted;
        if (accepted)
            preferences_.FeedMethod = setup.FeedMethod;
        preferences_.ShowSetupBeforePrint = !setup.DoNotShowSetupWhenPrinting->isChecked();
        if (!accepted)
            return false;
        // Saved before the job is built, so the dialog's feed method and the printer choices are
        // on file even if the job is then aborted.
        SavePreferences();
    }

    EnvelopeJobChoices choices;
    choices.design = &panel;
    choices.merged = merge;
    choices.envelope = Envelope();
    choices.feed = preferences_.FeedMethod;
    choices.printer = PrintEngine;
    choices.calibration = calibration.value_or(ReadCalibrationFor(*PrintEngine, Envelope()));
    choices.preview = !IsPrinting;
    const EnvelopeJob job = MakeEnvelopeJob(choices);
    // An invalid barcode stops a print but not a preview, where the user can still look at the
    // envelope.
    if (IsPrinting) {
        if (const QString reason = job.InvalidBarcode(); !reason.isEmpty()) {
            ShowError(reason);
            return false;
        }
    }

    // Holds the recorded pages in memory. It is declared outside the next block because the
    // preview reads it after the status dialog is gone.
    QByteArray recorded;
    QBuffer previewStream(&recorded);
    previewStream.open(QIODevice::ReadWrite);
    bool aborted = false;
    bool failed = false;
    {
        TPrintStatus status(this);
        status.Prepare(job, &previewStream);
        CentreOnMainForm(&status);
        status.exec();
        // The outcome is copied out here, as the status dialog and its report are out of reach
        // once the block ends.
        aborted = status.ActiveReport()->Aborted();
        failed = !status.Failure().isEmpty();
    }

    if (!IsPrinting && !aborted) {
        TPreviewForm preview(this);
        CentreOnMainForm(&preview);
        preview.setWindowTitle(tr("Preview Envelope"));
        job.ShowIn(*preview.FilePreview1, previewStream);
        preview.StartingZoomMode = TPreviewForm::WholePage;
        RestoreFormPlacement(&preview);
        preview.exec();
        SaveFormPlacement(&preview);
    }
    SavePreferences();
    return !aborted && !failed;
}

void TMainForm::mnuPrintSetupClick()
{
    if (RefuseWithoutPrinter())
        return;
    // The same preparation as in RunPrintJob, so the dialog opens with the engine already set for
    // the current envelope and feed method.
    LoadPreferences();
    SelectEnvelopePaperSize(*PrintEngine, Envelope());
    PrintEngine->SetOrientation(EnvelopeOrientation(*PrintEngine, Envelope(), preferences_.FeedMethod));
    {
        TEnvelopePrePrint setup(this);
        setup.setWindowTitle(tr("Print Setup"));
        setup.OkButton->setText(tr("Save"));
        setup.PrintEngine = PrintEngine;
        setup.FeedMethod = preferences_.FeedMethod;
        setup.Envelope = Envelope();
        setup.SettingsFileName = GetSettingsFileName();
        setup.DoNotShowSetupWhenPrinting->setChecked(!preferences_.ShowSetupBeforePrint);
        CentreOnMainForm(&setup);
        // The feed method and the setup tick are taken over only on Save, unlike the device's own
        // choices, which are stored below in either case.
        if (setup.exec() == QDialog::Accepted) {
            preferences_.FeedMethod = setup.FeedMethod;
            preferences_.ShowSetupBeforePrint = !setup.DoNotShowSetupWhenPrinting->isChecked();
        }
    }
    ProcessMessages();
    // Printer choices made with the dialog's Printer Setup survive a Cancel.
    SavePreferences();
}

void TMainForm::mnuCalibrateClick()
{
    if (RefuseWithoutPrinter())
        return;
    const QString sizeName = EnvelopeSizeName(Envelope());
    IsPrinting = true;
    {
        // The page owns the panel being printed, so it has to live until RunPrintJob returns.
        // Anything short of a completed print ends the command, since there would be no sheet to
        // measure.
        const CalibrationPage page(Envelope(), tr("Stampwell calibration page, %1").arg(sizeName));
        if (!RunPrintJob(page.Panel(), true))
            return;
    }

    // The page went out on the device as the job left it, with the calibration stored for it.
    const CalibrationKey key = CalibrationKeyOf(*PrintEngine, Envelope());
    CalibrationDialog measurements(this);
    measurements.SetUp(key, sizeName, ReadCalibrationFor(*PrintEngine, Envelope()),
                       Envelope().LongSideInches, Envelope().ShortSideInches);
    // Previews the envelope with the measurements being tried, without the setup dialog. They are
    // handed over as an argument, so nothing is stored until the dialog is accepted.
    measurements.OnPreview = [this](const PrinterCalibration &calibration) {
        IsPrinting = false;
        RunPrintJob(*envelopePanel_, false, calibration);
    };
    CentreOnMainForm(&measurements);
    const int result = measurements.exec();
    // Accepting stores the measurements under the key and a reset removes what was stored; any
    // other result leaves the settings alone.
    if (result == QDialog::Accepted)
        WriteSettings([&]() {
            IniFile settings(GetSettingsFileName());
            StoreCalibration(settings, key, *measurements.Result());
        });
    else if (result == CalibrationDialog::ResetResult)
        WriteSettings([&]() {
            IniFile settings(GetSettingsFileName());
            ResetCalibration(settings, key);
        });
}

void TMainForm::mnuMergePrintClick()
{
    if (!DocumentOpen())
        return;
    TMergeDialog dialog(*this);
    dialog.PlaceClearOfEnvelope();
    dialog.exec();
}

// The pages are only borrowed: the job runs inside this call, so the caller must keep them alive
// until it returns.
void TMainForm::PrintMergedEnvelopes(MergedEnvelopes &pages, bool printing)
{
    if (RefuseWithoutPrinter())
        return;
    IsPrinting = printing;
    DoPrint(&pages);
}
