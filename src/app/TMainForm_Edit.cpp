/*
 * Builds the Edit menu and carries out its commands on the envelope panel. Entries are registered
 * by name in actions_, which is how the enabling pass that runs as the menu opens finds them
 * again. Undo and redo come from the panel's history, and the clipboard, clone and select commands
 * go straight to the panel. The barcode command collects the design's field names, asks for the
 * barcode in a dialog, works out its place and closes the insertion as an undo step.
 */
#include "app/TMainForm.h"

#include "app/IntelligentMailDialog.h"
#include "merge/Placeholders.h"
#include "objects/TELabel.h"
#include "objects/TGGraphicControl.h"
#include "platform/system/ScreenMetrics.h"
#include "platform/widgets/Messages.h"
#include "surface/PanelHistory.h"
#include "surface/TGHandle.h"
#include "surface/TSEnvelopePanel.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <cmath>

// The panel and its history must exist before this runs: both are dereferenced here, and the
// handlers keep the panel's pointer.
void TMainForm::CreateEditMenu()
{
    PanelHistory *history = envelopePanel_->History();
    auto add = [this](QAction *action, const char *name) {
        action->setObjectName(QLatin1String(name));
        actions_.insert(QLatin1String(name), action);
        editMenu_->addAction(action);
        return action;
    };
    // The handler may be a lambda or a member function. Passing this as the context drops the
    // connection when the window is destroyed.
    auto command = [this, &add](const char *name, const QString &caption, auto handler) {
        QAction *action = add(new QAction(caption, this), name);
        connect(action, &QAction::triggered, this, handler);
        return action;
    };
    editMenu_ = menuBar()->addMenu(tr("&Edit"));
    editMenu_->setObjectName(QStringLiteral("EditMenu"));
    add(history->CreateUndoAction(this), "mnuUndo");
    add(history->CreateRedoAction(this), "mnuRedo");
    editMenu_->addSeparator();
    TSEnvelopePanel *panel = envelopePanel_;
    command("mnuCut", tr("Cu&t"), [panel]() { panel->SelectionClipboardAction(TClipboardAction::caCut); });
    command("mnuCopy", tr("&Copy"), [panel]() { panel->SelectionClipboardAction(TClipboardAction::caCopy); });
    command("mnuPaste", tr("&Paste"), [panel]() { panel->SelectionClipboardAction(TClipboardAction::caPaste); });
    command("mnuDelete", tr("&Delete"), [panel]() { panel->SelectionClipboardAction(TClipboardAction::caDelete); });
    editMenu_->addSeparator();
    // Each selected object clones as its own menu's Clone does; the copies become the selection.
    command("mnuClone", tr("C&lone"), [panel]() {
        for (TGGraphicControl *object : panel->Frame()->SelectedObjects())
            object->Clone();
    });
    command("mnuSelectAll", tr("Select &All"), [panel]() { panel->SelectAll(); })->setShortcut(QKeySequence::SelectAll);
    editMenu_->addSeparator();
    command("mnuInsertBarcode", tr("Insert Intelligent Mail &Barcode…"), &TMainForm::InsertIntelligentMailBarcode);
    connect(editMenu_, &QMenu::aboutToShow, this, &TMainForm::UpdateEditItems);

    connect(history, &PanelHistory::ModifiedChanged, this, &TMainForm::SetButtons);
    connect(&envelopePanel_->Document(), &EnvelopeDocument::EnvelopeChanged, this, &TMainForm::FitPanelContainer);
}

// Runs on the menu's aboutToShow, so the entries reflect the selection and the clipboard file at
// that moment.
void TMainForm::UpdateEditItems()
{
    const bool anySelected = DocumentOpen() && envelopePanel_->SelectedCount() > 0;
    for (const char *name : {"mnuCut", "mnuCopy", "mnuDelete", "mnuClone"})
        Action(QLatin1String(name))->setEnabled(anySelected);
    // Paste depends on the clipboard file and needs no selection.
    Action(QStringLiteral("mnuPaste"))->setEnabled(DocumentOpen() && QFile::exists(envelopePanel_->ClipboardFileName()));
    Action(QStringLiteral("mnuSelectAll"))->setEnabled(DocumentOpen());
    Action(QStringLiteral("mnuInsertBarcode"))->setEnabled(DocumentOpen());
}

namespace {

// The fields the design's text takes from an address list, each once, offered for the
// barcode's routing code.
QStringList DesignFields(const TSEnvelopePanel &panel)
{
    QStringList fields;
    for (const DesignTexts::TextObject &text : panel.TextObjects()) {
        const QStringList texts = text.kind == DesignTexts::TextKind::Caption ? QStringList{panel.CaptionOf(*text.object)}
                                                                              : panel.LinesOf(*text.object);
        // Names are compared without regard to case and the first spelling wins: with "Zip"
        // already listed, a later "ZIP" is skipped. Record numbers and Address are left out.
        for (const QString &line : texts)
            for (const QString &name : PlaceholderNames(line))
                if (!IsRecordNumber(name) && name.compare(QLatin1String("Address"), Qt::CaseInsensitive) != 0
                    && !fields.contains(name, Qt::CaseInsensitive))
                    fields.append(name);
    }
    return fields;
}

}  // namespace

void TMainForm::InsertIntelligentMailBarcode()
{
    if (!DocumentOpen())
        return;
    IntelligentMailDialog dialog(DesignFields(*envelopePanel_), this);
    CentreOnMainForm(&dialog);
    if (dialog.exec() != QDialog::Accepted)
        return;
    TSEnvelopePanel &panel = *envelopePanel_;
    auto *barcode = new TELabel;
    barcode->ObjectLoaded();
    // Starting from the panel's font keeps its other attributes; just the name and colour are
    // replaced.
    StoredFont font = panel.PanelFont();
    font.name = QLatin1String(IntelligentMail::kFontName);
    font.color = clBlack;
    barcode->SetFont(font);
    barcode->SetCaption(dialog.Caption());
    // The standard's place in the clear zone, in pixels at 100 %.
    const double pixelsPerInch = ScreenPixelsPerInch();
    const QSizeF box = IntelligentMail::BoxInches() * pixelsPerInch;
    // Rounded up so that the object is never smaller than the box: 300.2 pixels become 301.
    const int width = int(std::ceil(box.width()));
    const int height = int(std::ceil(box.height()));
    const EnvelopeSize &envelope = panel.Envelope();
    // Measured back from the right edge. On an envelope shorter than that distance the result
    // would be negative, say -0.25 inch or -24 pixels at 96 per inch, and becomes 0.
    const int left = std::max(0, int(std::lround((envelope.LongSideInches - IntelligentMail::kInsertedLeftFromRightInches)
                                                 * pixelsPerInch)));
    const int bottom = int(std::lround((envelope.ShortSideInches - IntelligentMail::kInsertedBottomInches) * pixelsPerInch));
    // These are left, top, right and bottom edges, while the QRect below takes a width and a
    // height.
    panel.PlaceCreatedObject(barcode, {left, bottom - height, left + width, bottom});
    // Placing keeps objects at least a text line high; the bars' bottom stays where it belongs.
    barcode->SetStoredBounds(QRect(left, bottom - height, width, height));
    if (PanelHistory *history = panel.History()) {
        // Named before the commit, so that the step being closed carries this text.
        history->NameChange(tr("Insert Barcode"));
        history->Commit();
    }
}
