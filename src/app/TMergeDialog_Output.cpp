#include "app/TMergeDialog.h"

#include "app/MergeRecordsModel.h"
#include "app/PrintCommands.h"
#include "app/Settings.h"
#include "app/TMainForm.h"
#include "envelope/EnvelopeSizes.h"
#include "merge/DesignMerge.h"
#include "platform/system/AtomicFileWriter.h"
#include "platform/system/ProgramPaths.h"
#include "platform/widgets/Messages.h"
#include "print/EnvelopePage.h"
#include "report/RecordedPage.h"
#include "surface/TSEnvelopePanel.h"
#include "surface/stream/StreamError.h"

#include <QFileDialog>
#include <QFileInfo>

namespace {

// A design copied onto a panel of its own, never shown, at 100 %.
struct DesignCopy {
    QWidget window;
    TSEnvelopePanel *panel = new TSEnvelopePanel(&window);
};

}  // namespace

void TMergeDialog::RunMerge(MergeOutput output)
{
    const QList<int> records = records_->Chosen();
    if (records.isEmpty() || !missingFields_.isEmpty())
        return;
    // The copy holds the placeholders, whatever record the panel shows.
    preview_.ShowDesign();
    const QByteArray design = panel_.DocumentBytes();
    ShowCurrentRecord();
    DesignCopy copy;
    try {
        copy.panel->LoadFromBytes(design);
    } catch (const StreamError &error) {
        ShowError(error.Message());
        return;
    }
    SetEnvelopeSizeFromInches(*copy.panel, copy.panel->Envelope().ShortSideInches, copy.panel->Envelope().LongSideInches);
    copy.panel->HookAllObjects();
    switch (output) {
    case MergeOutput::Pdf: SaveMergedPdf(*copy.panel, records); break;
    case MergeOutput::Preview:
    case MergeOutput::Print: break;
    }
}

void TMergeDialog::SaveMergedPdf(TSEnvelopePanel &copy, const QList<int> &records)
{
    QFileDialog dialog(this, tr("Save as PDF"), DocumentsFolder(), tr("PDF files (*.pdf)"));
    dialog.setObjectName(QStringLiteral("SavePdfDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    if (!documentPath_.isEmpty())
        dialog.selectFile(QFileInfo(documentPath_).completeBaseName() + QStringLiteral(".pdf"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString path = dialog.selectedFiles().first();
    const EnvelopeSheet sheet = PdfEnvelopeSheet(copy.Envelope(), ReadFeedMethod());
    const MergeSource &source = records_->Source();
    AtomicFileWriter file(path);
    if (file.open(QIODevice::WriteOnly)) {
        RecordedPdfWriter writer(file, QLatin1String(kJobTitle));
        DesignMerger merger(copy);
        for (const int index : records) {
            merger.Apply(source.Records.at(index));
            writer.AddPage(RecordPage(sheet.paperInches, [&](TBaseReport &report) { PrintEnvelopePage(report, copy, sheet); }));
        }
        if (writer.Finish() && file.Commit())
            return;
    }
    ShowError(tr("Unable to write %1: %2").arg(QDir::toNativeSeparators(path), file.errorString()));
}
