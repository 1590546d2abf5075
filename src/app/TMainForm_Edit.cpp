#include "app/TMainForm.h"

#include "objects/TGGraphicControl.h"
#include "surface/PanelHistory.h"
#include "surface/TGHandle.h"
#include "surface/TSEnvelopePanel.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QMenuBar>

void TMainForm::CreateEditMenu()
{
    PanelHistory *history = envelopePanel_->History();
    auto add = [this](QAction *action, const char *name) {
        action->setObjectName(QLatin1String(name));
        actions_.insert(QLatin1String(name), action);
        editMenu_->addAction(action);
        return action;
    };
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
    connect(editMenu_, &QMenu::aboutToShow, this, &TMainForm::UpdateEditItems);

    connect(history, &PanelHistory::ModifiedChanged, this, &TMainForm::SetButtons);
    connect(&envelopePanel_->Document(), &EnvelopeDocument::EnvelopeChanged, this, &TMainForm::FitPanelContainer);
}

void TMainForm::UpdateEditItems()
{
    const bool anySelected = DocumentOpen() && envelopePanel_->SelectedCount() > 0;
    for (const char *name : {"mnuCut", "mnuCopy", "mnuDelete", "mnuClone"})
        Action(QLatin1String(name))->setEnabled(anySelected);
    Action(QStringLiteral("mnuPaste"))->setEnabled(DocumentOpen() && QFile::exists(envelopePanel_->ClipboardFileName()));
    Action(QStringLiteral("mnuSelectAll"))->setEnabled(DocumentOpen());
}
