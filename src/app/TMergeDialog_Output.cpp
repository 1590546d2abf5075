/*
 * Turns the ticked records into output by merging them into a private copy of the design, so the
 * panel on screen can go on showing a record meanwhile. RunMerge takes the design's bytes, loads
 * them into the copy and wraps copy, list and chosen records as pages. Preview and print hand
 * those pages to the main form, while PDF builds an envelope job here and writes it to a file the
 * user picks.
 */
#include "app/TMergeDialog.h"

#include "app/MergeRecordsModel.h"
#include "app/Settings.h"
#include "app/TMainForm.h"
#include "envelope/EnvelopeSizes.h"
#include "platform/system/AtomicFileWriter.h"
#include "platform/system/IniFile.h"
#include "platform/system/ProgramPaths.h"
#include "platform/widgets/Messages.h"
#include "print/EnvelopeJob.h"
#include "print/MergedEnvelopes.h"
#include "surface/TSEnvelopePanel.h"
#include "surface/stream/StreamError.h"

#include <QFileDialog>
#include <QFileInfo>

namespace {

// A design copied onto a panel of its own, never shown, at 100 %.
struct DesignCopy {
    QWidget window;
    // The window is the panel's parent and deletes it, so it has to be declared first.
    TSEnvelopePanel *panel = new TSEnvelopePanel(&window);
};

}  // namespace

void TMergeDialog::RunMerge(MergeOutput output)
{
    const QList<int> records = records_->Chosen();
    // Nothing runs with no record ticked, or while the design names a field the list lacks.
    if (records.isEmpty() || !missingFields_.isEmpty())
        return;
    // The copy holds the placeholders, whatever record the panel shows.
    preview_.ShowDesign();
    const QByteArray design = panel_.DocumentBytes();
    // The record is put back before the bytes are loaded, so the early return below still leaves
    // it on show.
    ShowCurrentRecord();
    DesignCopy copy;
    try {
        copy.panel->LoadFromBytes(design);
    } catch (const StreamError &error) {
        ShowError(error.Message());
        return;
    }
    SetEnvelopeSizeFromInches(*copy.panel, copy.panel->Envelope().ShortSideInches,
                              copy.panel->Envelope().LongSideInches);
    copy.panel->HookAllObjects();
    MergedEnvelopes pages(*copy.panel, records_->Source(), records);
    switch (output) {
    case MergeOutput::Preview: form_.PrintMergedEnvelopes(pages, false); break;
    case MergeOutput::Print: form_.PrintMergedEnvelopes(pages, true); break;
    case MergeOutput::Pdf: SaveMergedPdf(pages, copy.panel->Envelope()); break;
    }
}

void TMergeDialog::SaveMergedPdf(MergedEnvelopes &pages, const EnvelopeSize &envelope)
{
    EnvelopeJobChoices choices;
    choices.merged = &pages;
    choices.envelope = envelope;
    choices.feed = ReadFeedMethod(IniFile(GetSettingsFileName()));
    const EnvelopeJob job = MakeEnvelopeJob(choices);
    // Checked before the file dialog opens, so the user isn't asked for a name in vain.
    if (const QString reason = job.InvalidBarcode(); !reason.isEmpty()) {
        ShowError(reason);
        return;
    }
    QFileDialog dialog(this, tr("Save as PDF"), DocumentsFolder(), tr("PDF files (*.pdf)"));
    dialog.setObjectName(QStringLiteral("SavePdfDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    // Only the last suffix is dropped: a document "fair.2.env" suggests "fair.2.pdf".
    if (!documentPath_.isEmpty())
        dialog.selectFile(QFileInfo(documentPath_).completeBaseName() + QStringLiteral(".pdf"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString path = dialog.selectedFiles().first();
    AtomicFileWriter file(path);
    file.SetInputs({documentPath_, sourcePath_, GetSettingsFileName()});
    // Commit is reached only after the file has opened and the whole job has run; a failure at any
    // of the three steps ends in the message below.
    if (file.open(QIODevice::WriteOnly) && RunEnvelopeJob(job, &file) && file.Commit())
        return;
    ShowError(tr("Unable to write %1: %2").arg(QDir::toNativeSeparators(path), file.errorString()));
}
