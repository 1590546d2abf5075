/*
 * Gives the panel its keyboard commands and its popup menu. Clipboard keys and clipboard entries
 * both end in SelectionClipboardAction; stacking and selecting go through the frame, while
 * aligning, centring, locking and fonts are applied to the objects directly. BuildPanelMenu sorts
 * the entries that depend on something into groups, and UpdatePopupItems enables or greys those
 * groups whenever the menu is about to show. BuildPanelMenu has to run before PopupPanelMenu,
 * which uses panelMenu_ without a check.
 */
#include "surface/TGBasePanel.h"

#include "objects/TGGraphicControl.h"
#include "platform/widgets/FontDialog.h"
#include "surface/TGHandle.h"

#include <QFile>
#include <QKeyEvent>
#include <QMenu>

void TGBasePanel::keyPressEvent(QKeyEvent *event)
{
    KeyDownHandling(event);
    // Accepted last, so the key does not travel on to the parent widget whatever a handler did to
    // the event.
    event->accept();
}

// With Ctrl held only the three letters count, so Ctrl+Delete deletes nothing here. Other
// modifiers are not ruled out: Ctrl+Shift+C still copies.
void TGBasePanel::KeyDownHandling(QKeyEvent *event)
{
    const bool control = event->modifiers() & Qt::ControlModifier;
    if (control) {
        switch (event->key()) {
        case Qt::Key_C: SelectionClipboardAction(TClipboardAction::caCopy); break;
        case Qt::Key_V: SelectionClipboardAction(TClipboardAction::caPaste); break;
        case Qt::Key_X: SelectionClipboardAction(TClipboardAction::caCut); break;
        default: break;
        }
    } else if (event->key() == Qt::Key_Delete) {
        SelectionClipboardAction(TClipboardAction::caDelete);
    }
    // Called for every key, also one that has just run a clipboard command, and after that
    // command.
    if (OnKeyDown)
        OnKeyDown(event);
}

void TGBasePanel::PopupPanelMenu(const QPoint &globalPosition)
{
    panelMenu_->popup(globalPosition);
}

void TGBasePanel::BuildPanelMenu()
{
    panelMenu_ = new QMenu(this);
    QMenu *menu = panelMenu_;
    // A null group leaves the entry out of the enabling by selection or objects. The panel is the
    // connection's context, so the handlers end with it.
    auto add = [&](const QString &caption, auto handler, QList<QAction *> *group) {
        QAction *item = menu->addAction(caption);
        connect(item, &QAction::triggered, this, handler);
        if (group)
            group->append(item);
        return item;
    };
    add(tr("Bring To Front"), [this]() {
        if (Selected().isEmpty())
            return;
        frame_->BringSelectionToFront();
        DoLabelChanged();
    }, &needSelection_);
    add(tr("Send To Back"), [this]() {
        if (Selected().isEmpty())
            return;
        // The frame lowers what it holds, so the selection may be cleared only afterwards.
        frame_->SendSelectionToBack();
        frame_->ClearSelection();
        DoLabelChanged();
    }, &needSelection_);
    menu->addSeparator();
    add(tr("Cut"), [this]() { SelectionClipboardAction(TClipboardAction::caCut); }, &needSelection_);
    add(tr("Copy"), [this]() { SelectionClipboardAction(TClipboardAction::caCopy); }, &needSelection_);
    pasteItem_ = add(tr("Paste"), [this]() { SelectionClipboardAction(TClipboardAction::caPaste); }, nullptr);
    menu->addSeparator();
    add(tr("Delete"), [this]() { SelectionClipboardAction(TClipboardAction::caDelete); }, &needSelection_);
    menu->addSeparator();
    // The numbers are AlignSelection's edges: 0 left, 1 right, 2 top, and anything else bottom.
    add(tr("Align Left"), [this]() { AlignSelection(0); }, &needSelection_);
    add(tr("Align Right"), [this]() { AlignSelection(1); }, &needSelection_);
    add(tr("Align Tops"), [this]() { AlignSelection(2); }, &needSelection_);
    add(tr("Align Bottoms"), [this]() { AlignSelection(3); }, &needSelection_);
    menu->addSeparator();
    add(tr("Center Vertically"), [this]() {
        for (TGGraphicControl *object : Selected())
            object->CenterVertically();
        update();
    }, &needSelection_);
    add(tr("Center Horizontally"), [this]() {
        for (TGGraphicControl *object : Selected())
            object->CenterHorizontally();
        update();
    }, &needSelection_);
    menu->addSeparator();
    add(tr("Lock All"), [this]() {
        for (TGGraphicControl *object : Objects())
            if (!object->Locked())
                object->SetLocked(true);
    }, &needObjects_);
    add(tr("Unlock All"), [this]() {
        for (TGGraphicControl *object : Objects())
            if (object->Locked())
                object->SetLocked(false);
    }, &needObjects_);
    menu->addSeparator();
    add(tr("Mark All Selectable"), [this]() {
        for (TGGraphicControl *object : Objects())
            object->SetUnselectable(false);
    }, nullptr);
    add(tr("Mark All Unselectable"), [this]() {
        for (TGGraphicControl *object : Objects())
            object->SetUnselectable(true);
    }, nullptr);
    add(tr("Select All"), [this]() { SelectAll(); }, nullptr);
    menu->addSeparator();
    add(tr("Font"), [this]() { ChooseObjectsFont(); }, &needSelection_);
    connect(menu, &QMenu::aboutToShow, this, &TGBasePanel::UpdatePopupItems);
}

// Clearing first makes the selection order that of Objects(), whatever was selected before.
// Unselectable objects stay out, because the frame's AddToSelection refuses them.
void TGBasePanel::SelectAll()
{
    frame_->ClearSelection();
    for (TGGraphicControl *object : Objects())
        frame_->AddToSelection(object);
}

void TGBasePanel::UpdatePopupItems()
{
    const bool anySelected = frame_->SelectedCount() > 0;
    for (QAction *item : needSelection_)
        item->setEnabled(anySelected);
    const bool anyObjects = !Objects().isEmpty();
    for (QAction *item : needObjects_)
        item->setEnabled(anyObjects);
    // The clipboard is a file, so Paste depends on that file existing and not on the selection.
    pasteItem_->setEnabled(QFile::exists(clipboard_.FileName()));
}

// Works in two passes: the first finds the outermost edge among the selected objects, the second
// moves each object to it. Sizes stay as they are.
void TGBasePanel::AlignSelection(int edge)
{
    const QList<TGGraphicControl *> selected = Selected();
    if (selected.isEmpty())
        return;
    DoLabelChanged();
    switch (edge) {
    case 0: {
        // Starting from the panel's width limits the result: objects that all begin beyond the
        // right side are brought to that side.
        int left = width();
        for (TGGraphicControl *object : selected)
            left = std::min(left, object->Left());
        for (TGGraphicControl *object : selected)
            object->SetLeft(left);
        break;
    }
    case 1: {
        int right = 0;
        for (TGGraphicControl *object : selected)
            right = std::max(right, object->Left() + object->Width());
        // Objects at 30 and 50 with widths 20 and 40 end at 50 and 90; right becomes 90, and they
        // move to 70 and 50.
        for (TGGraphicControl *object : selected)
            object->SetLeft(right - object->Width());
        break;
    }
    case 2: {
        int top = height();
        for (TGGraphicControl *object : selected)
            top = std::min(top, object->Top());
        for (TGGraphicControl *object : selected)
            object->SetTop(top);
        break;
    }
    default: {
        int bottom = 0;
        for (TGGraphicControl *object : selected)
            bottom = std::max(bottom, object->Top() + object->Height());
        for (TGGraphicControl *object : selected)
            object->SetTop(bottom - object->Height());
        break;
    }
    }
    update();
}

void TGBasePanel::ChooseObjectsFont()
{
    const QList<TGGraphicControl *> selected = Selected();
    if (selected.isEmpty())
        return;
    // The dialog edits a copy, so the panel's own font stays unchanged. Cancelling leaves the
    // objects alone too.
    StoredFont font = panelFont_;
    if (!ExecFontDialog(font, this))
        return;
    for (TGGraphicControl *object : selected)
        object->SetObjectFont(font);
    update();
}
