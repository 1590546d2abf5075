/*
 * Carries out the File menu's document commands: new, open, save, save as, cancel changes and
 * change of envelope size. New, Open and the recent files first pass through CheckSaveNeeded,
 * which may stop them. The ways of opening shown here end in OpenEnvelopeFile and the ways of
 * saving in SaveEnvelopeFile, so the document's name, its open flag and the error messages are
 * handled in one place each. The document itself belongs to the panel; besides it, the code keeps
 * the return address in a file of its own, for the next new envelope.
 */
#include "app/TMainForm.h"

#include "app/Settings.h"
#include "app/TMRUFileList.h"
#include "envelope/EnvelopeSizes.h"
#include "envelope/TChooseEnvelopeLayout.h"
#include "envelope/TCreateEnvelope.h"
#include "platform/system/Windows1252.h"
#include "platform/system/AtomicFileWriter.h"
#include "platform/system/ProgramPaths.h"
#include "platform/widgets/Messages.h"
#include "report/TReportPrinter.h"
#include "surface/PanelHistory.h"
#include "surface/TSEnvelopePanel.h"
#include "surface/stream/StreamError.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QStringDecoder>

namespace {

const QString kReturnAddressFile = QStringLiteral("ra.dat");

// Used for reading, for writing and in the list handed to SaveToFile, so the three agree on the
// location.
QString ReturnAddressPath()
{
    return DataFolder() + kReturnAddressFile;
}

// The one place ra.dat is written; empty on success, else the system's reason.
QString WriteReturnAddressFile(const QString &path, const QByteArray &bytes)
{
    // The steps stop at the first failure, and a short write counts as one. Commit comes last, so
    // it is not reached unless all the bytes were accepted.
    AtomicFileWriter file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.Commit())
        return file.errorString();
    return {};
}

// A file written by the Windows program is in its code page; ours are UTF-8.
QString DecodeReturnAddress(const QByteArray &bytes)
{
    // The decoder must run before hasError is asked. Plain ASCII passes as UTF-8; a lone byte E9
    // followed by a letter, an accented e in Windows-1252, is invalid UTF-8 and sends the whole
    // file through the code page instead.
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(bytes);
    return utf8.hasError() ? FromWindows1252(bytes) : text;
}

// Packs the three style switches into one set of flags, so bold with italic gives fsBold |
// fsItalic. Preference below is the reverse and must be kept in step when a field is added.
StoredFont MemoFont(const FontPreference &preference)
{
    StoredFont font;
    font.name = preference.Name;
    font.SetPointSize(preference.Size);
    font.color = preference.Color;
    font.style = (preference.Bold ? StoredFont::fsBold : 0) | (preference.Italic ? StoredFont::fsItalic : 0)
                 | (preference.Underline ? StoredFont::fsUnderline : 0);
    return font;
}

FontPreference Preference(const StoredFont &font)
{
    FontPreference preference;
    preference.Name = font.name;
    preference.Size = font.PointSize();
    preference.Bold = font.Has(StoredFont::fsBold);
    preference.Italic = font.Has(StoredFont::fsItalic);
    preference.Underline = font.Has(StoredFont::fsUnderline);
    preference.Color = font.color;
    return preference;
}

// Takes what follows the last dot, in either case: "a.b.sw" passes, while a name without a dot has
// an empty suffix and does not.
bool HasStampwellExtension(const QString &path)
{
    return QFileInfo(path).suffix().toUpper() == QLatin1String("SW");
}

// Just marked for translation here; the dialogs look it up with tr when they are built, in the
// same TMainForm context.
const char *const kFileFilter = QT_TRANSLATE_NOOP("TMainForm", "Stampwell File (*.SW *.sw)");

}  // namespace

// Finds the actions by name, so they must already be in actions_ under exactly these names.
void TMainForm::ConnectFileCommands()
{
    connect(Action(QStringLiteral("mnuNew")), &QAction::triggered, this, &TMainForm::mnuNewClick);
    connect(Action(QStringLiteral("mnuOpen")), &QAction::triggered, this, &TMainForm::mnuOpenClick);
    connect(Action(QStringLiteral("EnvelopeSize1")), &QAction::triggered, this, &TMainForm::EnvelopeSize1Click);
    connect(Action(QStringLiteral("mnuSave")), &QAction::triggered, this, &TMainForm::mnuSaveClick);
    connect(Action(QStringLiteral("mnuSaveAs")), &QAction::triggered, this, &TMainForm::mnuSaveAsClick);
    connect(Action(QStringLiteral("mnuCancel")), &QAction::triggered, this, &TMainForm::mnuCancelClick);
}

bool TMainForm::CheckSaveNeeded()
{
    if (!Modified())
        return true;
    switch (AskYesNoCancel(tr("Save changes?"), tr("Save"))) {
    case Answer::Cancel: return false;
    case Answer::No: return true;
    case Answer::Yes: break;
    }
    // An envelope without a name has no path to write to and goes through Save As. Failed alone
    // stops the caller there; a cancelled Save As is no failure.
    const bool failed = CurrentFileName().isEmpty() ? SaveAs() == SaveOutcome::Failed
                                                    : !SaveEnvelopeFile(CurrentFileName());
    if (failed)
        return false;
    // Also after a cancelled Save As: the user chose not to keep the design.
    envelopePanel_->History()->SetClean();
    return true;
}

void TMainForm::mnuNewClick()
{
    if (!CheckSaveNeeded())
        return;
    // Must come before the dialog is filled, since ReturnFont and AddressFont are handed to it
    // below.
    LoadFontPreferences();
    TCreateEnvelope dialog(PrintEngine, PrinterAvailable, this);
    dialog.Envelope = Envelope();
    dialog.SettingsFileName = GetSettingsFileName();
    GetReturnAddress(dialog.ReturnAddress());
    dialog.SetReturnFont(MemoFont(ReturnFont));
    dialog.SetMailingFont(MemoFont(AddressFont));
    if (dialog.exec() == QDialog::Accepted) {
        // Nothing of the open design is touched before the dialog is accepted, so cancelling it
        // leaves the size, objects and name as they are.
        envelopePanel_->SetEnvelopeSize(dialog.Envelope);
        envelopePanel_->ClearObjects();
        // The old design's steps go; placing the two addresses is the new envelope's first.
        envelopePanel_->History()->Clear();
        // Never saved, it differs from any file even with nothing on it.
        envelopePanel_->History()->MarkChanged();
        // Comes after the new size is set, because it selects the paper for the envelope's current
        // size.
        CheckSupportNewPaperSize();
        EnvelopeDocument &document = envelopePanel_->Document();
        // The empty name makes a later save ask for one, and keeps the new envelope from being
        // written over the file that was open before.
        document.SetFileName({});
        document.SetOpen(true);
        const QStringList mailing = TCreateEnvelope::Lines(dialog.MailingAddress());
        if (!mailing.isEmpty())
            envelopePanel_->AddMailingAddress(mailing, dialog.MailingFont());
        const QStringList returnAddress = TCreateEnvelope::Lines(dialog.ReturnAddress());
        // An empty address is neither placed nor saved, so the address stored earlier is offered
        // again next time.
        if (!returnAddress.isEmpty()) {
            envelopePanel_->AddReturnAddress(returnAddress, dialog.ReturnFont());
            SaveReturnAddress(returnAddress);
        }
        // The fonts are kept even when an address was left empty, and become the dialog's starting
        // fonts for the next envelope.
        ReturnFont = Preference(dialog.ReturnFont());
        AddressFont = Preference(dialog.MailingFont());
        SaveFontPreferences();
        ShowInformation(tr("A new envelope has been created.\n\nTo change the contents of the Mailing Address or \n"
                           "Return Address objects, right-click the object with\nthe mouse and select Text from "
                           "the menu.\n\nTo change the envelope size, select Change Envelope\nSize from the File "
                           "menu."));
    }
    envelopePanel_->update();
    SetButtons();
}

void TMainForm::GetReturnAddress(QPlainTextEdit *memo)
{
    // Without a readable file the memo is left untouched and no message appears, as on a first
    // start.
    QFile file(ReturnAddressPath());
    if (!file.open(QIODevice::ReadOnly))
        return;
    TCreateEnvelope::SetLines(memo, TCreateEnvelope::Lines(DecodeReturnAddress(file.readAll())));
}

void TMainForm::SaveReturnAddress(const QStringList &lines)
{
    // Every line gets an ending, the last one too: "A" and "B" are stored as the six bytes A, CR,
    // LF, B, CR, LF.
    QByteArray bytes;
    for (const QString &line : lines)
        bytes += line.toUtf8() + "\r\n";
    const QString path = ReturnAddressPath();
    const QString reason = WriteReturnAddressFile(path, bytes);
    // A failure is reported and goes no further; the new envelope already holds the address.
    if (!reason.isEmpty())
        ShowError(tr("Unable to save ") + path + QLatin1Char('.') + QLatin1Char('\n') + reason);
}

QString TMainForm::DialogFolder() const
{
    // The folder is checked because it may have gone since the document was opened, for example
    // with a removed drive.
    if (DocumentOpen() && !CurrentFileName().isEmpty()) {
        const QFileInfo document(CurrentFileName());
        if (document.absoluteDir().exists())
            return document.absolutePath();
    }
    return DocumentsFolder();
}

void TMainForm::mnuOpenClick()
{
    if (!CheckSaveNeeded())
        return;
    QFileDialog dialog(this, tr("Open Envelope File"), DialogFolder(), tr(kFileFilter));
    dialog.setObjectName(QStringLiteral("OpenDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setOption(QFileDialog::ReadOnly);
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        OpenChosenFile(dialog.selectedFiles().first());
}

// The extension is tested first, so a missing "letter.txt" is refused for its type and not for its
// absence. Callers ask this before OpenEnvelopeFile, which closes the open document at once.
bool TMainForm::RefuseToOpen(const QString &path)
{
    if (!HasStampwellExtension(path)) {
        ShowInformation(tr("Must be a Stampwell file (*.SW)"));
        return true;
    }
    if (!QFileInfo::exists(path)) {
        ShowInformation(tr("File %1 does not exist").arg(path));
        return true;
    }
    return false;
}

void TMainForm::OpenChosenFile(const QString &path)
{
    if (!RefuseToOpen(path))
        OpenEnvelopeFile(path);
}

// By value: Cancel Changes passes the file name that this clears.
bool TMainForm::OpenEnvelopeFile(QString path)
{
    // Set for the whole load, so that the changes it makes on the panel do not mark the document
    // modified. It is cleared after the history, and before SetButtons.
    updating_ = true;
    EnvelopeDocument &document = envelopePanel_->Document();
    // The old document is closed before the new file is looked at. A failure therefore ends with
    // no envelope open, not with the old one back.
    document.SetOpen(false);
    document.SetFileName({});
    envelopePanel_->ClearObjects();
    bool opened = false;
    if (!QFileInfo::exists(path)) {
        LoadDefaultEnvelopeValues();
        ShowInformation(tr("File ") + path + tr(" no longer exists"));
    } else {
        try {
            envelopePanel_->LoadFromFile(path);
            // Read, the envelope is the file's; the panel takes its size.
            envelopePanel_->SetEnvelopeSize(envelopePanel_->Envelope());
            envelopePanel_->HookAllObjects();
            // The open flag, the name and the recent list follow the load, so a file that throws
            // StreamError gets none of them.
            document.SetOpen(true);
            document.SetFileName(path);
            recentFiles_->Add(path);
            recentFiles_->WriteToSettings();
            opened = true;
        } catch (const StreamError &) {
            // A read that broke off may have left some objects on the panel.
            envelopePanel_->ClearObjects();
            LoadDefaultEnvelopeValues();
            document.SetOpen(false);
            ShowInformation(tr("Unable to open ") + path + tr(". Possibly corrupted, possibly not a Stampwell file"));
        }
    }
    ProcessMessages();
    // Whatever came before, and the panel taking the envelope's size, is nothing to undo.
    envelopePanel_->History()->Clear();
    updating_ = false;
    SetButtons();
    envelopePanel_->update();
    return opened;
}

// Leaves the panel empty, unnamed and at a catalogue size. The open flag is not changed here, so
// callers set it themselves.
void TMainForm::LoadDefaultEnvelopeValues()
{
    envelopePanel_->SetEnvelopeSize(CatalogueEnvelope(20));
    envelopePanel_->ClearObjects();
    envelopePanel_->Document().SetFileName({});
}

bool TMainForm::SaveEnvelopeFile(const QString &path)
{
    bool saved = false;
    try {
        envelopePanel_->PurgeObjects();
        // The files the window reads besides the document; saving over the document it was
        // read from is what Save does.
        envelopePanel_->SaveToFile(path,
                                   {GetSettingsFileName(), ReturnAddressPath(), envelopePanel_->ClipboardFileName()});
        // Reached when SaveToFile has not thrown, so a failed save leaves the document under its
        // earlier name.
        envelopePanel_->Document().SetFileName(path);
        saved = true;
    } catch (const StreamError &error) {
        ShowError(tr("Unable to save ") + path + QLatin1Char('.') + QLatin1Char('\n') + error.Message());
    }
    ProcessMessages();
    SetButtons();
    return saved;
}

void TMainForm::mnuSaveClick()
{
    // An envelope without a name is not saved here; choosing one is the task of Save As.
    if (!CurrentFileName().isEmpty())
        SaveEnvelopeFile(CurrentFileName());
}

void TMainForm::mnuSaveAsClick()
{
    SaveAs();
}

QString TMainForm::ProposedFileName(const QDir &folder) const
{
    if (!CurrentFileName().isEmpty())
        return QFileInfo(CurrentFileName()).fileName();
    // ENV0001.SW to ENV9999.SW, then ENV0000.SW: the first that is free.
    for (int n = 10001; n <= 20000; ++n) {
        const QString name = QStringLiteral("ENV") + QString::number(n).mid(1, 4) + QStringLiteral(".SW");
        // A link to nowhere is taken too: saving there would write wherever it points.
        const QFileInfo candidate(folder.filePath(name));
        if (!candidate.exists() && !candidate.isSymLink())
            return name;
    }
    return {};
}

TMainForm::SaveOutcome TMainForm::SaveAs()
{
    // A program that is ending asks nothing more.
    if (AnsweringMessagesByDefault())
        return SaveOutcome::Cancelled;
    QFileDialog dialog(this, tr("Save Envelope File"), DialogFolder(), tr(kFileFilter));
    dialog.setObjectName(QStringLiteral("SaveDialog1"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // A name typed without an extension gets this one, so "letter" becomes "letter.SW", which
    // RefuseToOpen accepts later.
    dialog.setDefaultSuffix(QStringLiteral("SW"));
    // The dialog opens elsewhere when the documents folder is missing: the name must be
    // free where the user is shown.
    const QString proposed = ProposedFileName(dialog.directory());
    if (!proposed.isEmpty())
        dialog.selectFile(proposed);
    // Stands for a dismissed dialog and for an empty selection alike. CheckSaveNeeded relies on
    // the difference between this and Failed.
    SaveOutcome outcome = SaveOutcome::Cancelled;
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
        const QString path = dialog.selectedFiles().first();
        outcome = SaveEnvelopeFile(path) ? SaveOutcome::Saved : SaveOutcome::Failed;
        // A file that was not written is no recent document.
        if (outcome == SaveOutcome::Saved) {
            recentFiles_->Add(path);
            recentFiles_->WriteToSettings();
        }
    }
    SetButtons();
    envelopePanel_->update();
    return outcome;
}

void TMainForm::mnuCancelClick()
{
    // Esc asks this, so Esc then Enter must not throw the work away.
    if (AskYesNo(tr("Cancel all changes?"), tr("CANCEL"), DefaultAnswer::No) && !CurrentFileName().isEmpty())
        OpenEnvelopeFile(CurrentFileName());
}

void TMainForm::RecentFileClick(const QString &path)
{
    if (!CheckSaveNeeded())
        return;
    // Back at the top when it opens; a file that is gone stays off the list.
    recentFiles_->Remove(path);
    OpenEnvelopeFile(path);
}

void TMainForm::EnvelopeSize1Click()
{
    // The dialog works on its own envelope value, so cancelling changes nothing in the document.
    TChooseEnvelopeLayout dialog(PrintEngine, PrinterAvailable, this);
    dialog.Envelope = Envelope();
    dialog.SettingsFileName = GetSettingsFileName();
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Also a size confirmed as it was, which leaves no step to undo.
    envelopePanel_->History()->MarkChanged();
    // The size comes first, then the objects are clamped and the paper is chosen; the last two
    // steps depend on the new size.
    envelopePanel_->SetEnvelopeSize(dialog.Envelope);
    envelopePanel_->ClampObjects();
    CheckSupportNewPaperSize();
    envelopePanel_->update();
    SetButtons();
}
