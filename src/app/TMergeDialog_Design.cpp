#include "app/TMergeDialog.h"

#include "app/MergeRecordsModel.h"
#include "merge/DesignMerge.h"
#include "objects/TELabel.h"
#include "objects/TEMultiLineLabel.h"
#include "surface/PanelHistory.h"
#include "surface/TGHandle.h"
#include "surface/TSEnvelopePanel.h"

#include <QListWidget>

namespace {

QString Placeholder(const QString &field)
{
    return QLatin1Char('{') + field + QLatin1Char('}');
}

}  // namespace

TGGraphicControl *TMergeDialog::SelectedTextObject() const
{
    const QList<TGGraphicControl *> selected = panel_.Frame()->SelectedObjects();
    if (selected.size() != 1)
        return nullptr;
    TGGraphicControl *object = selected.first();
    return qobject_cast<TELabel *>(object) || qobject_cast<TEMultiLineLabel *>(object) ? object : nullptr;
}

void TMergeDialog::InsertField()
{
    TGGraphicControl *object = SelectedTextObject();
    const QListWidgetItem *field = fieldList_->currentItem();
    if (!object || !field)
        return;
    const QString placeholder = Placeholder(field->text());
    EditDesign(tr("Insert Field"), [object, placeholder]() {
        // A caption takes the field at its end, as typed there; lines take it as a line of
        // its own, the way an address is built up.
        if (auto *label = qobject_cast<TELabel *>(object)) {
            label->SetCaption(label->Caption() + placeholder);
            label->FitToText();
        } else if (auto *lines = qobject_cast<TEMultiLineLabel *>(object)) {
            lines->SetItems(lines->Items() << placeholder);
            lines->FitToLines();
            lines->NotifyChanged();
        }
    });
}

void TMergeDialog::UseAddressField()
{
    TEMultiLineLabel *address = panel_.MailingAddressObject();
    if (!address)
        return;
    EditDesign(tr("Use {Address}"), [address]() {
        address->SetItems({Placeholder(QStringLiteral("Address"))});
        address->FitToLines();
        address->NotifyChanged();
    });
}

void TMergeDialog::EditDesign(const QString &name, const std::function<void()> &edit)
{
    // The edit goes to the design, not to the record on show, and is one undo step of its
    // own before any record is shown again.
    preview_.ShowDesign();
    edit();
    if (PanelHistory *history = panel_.History()) {
        history->NameChange(name);
        history->Commit();
    }
    DesignChanged();
}

void TMergeDialog::DesignChanged()
{
    preview_.ShowDesign();
    missingFields_ = records_->Source().IsEmpty() ? QStringList() : MissingFields(panel_, records_->Source());
    ShowCurrentRecord();
}
