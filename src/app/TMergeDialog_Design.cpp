#include "app/TMergeDialog.h"

#include "app/MergeRecordsModel.h"
#include "merge/DesignMerge.h"
#include "objects/TELabel.h"
#include "objects/TEMultiLineLabel.h"
#include "surface/PanelHistory.h"
#include "surface/TGHandle.h"
#include "surface/TSEnvelopePanel.h"

#include <QComboBox>
#include <QListWidget>
#include <QSignalBlocker>

namespace {

QString Placeholder(const QString &field)
{
    return QLatin1Char('{') + field + QLatin1Char('}');
}

bool IsTextObject(const TGGraphicControl *object)
{
    return qobject_cast<const TELabel *>(object) || qobject_cast<const TEMultiLineLabel *>(object);
}

// An object as the list names it: its text as the design has it, on one line.
QString TextObjectName(const TGGraphicControl *object)
{
    if (const auto *label = qobject_cast<const TELabel *>(object))
        return label->Caption().isEmpty() ? TMergeDialog::tr("(empty text)") : label->Caption();
    const QStringList lines = qobject_cast<const TEMultiLineLabel *>(object)->Items();
    return lines.isEmpty() ? TMergeDialog::tr("(empty lines)") : lines.join(QStringLiteral(" / "));
}

}  // namespace

TGGraphicControl *TMergeDialog::SelectedTextObject() const
{
    const QList<TGGraphicControl *> selected = panel_.Frame()->SelectedObjects();
    if (selected.size() != 1)
        return nullptr;
    TGGraphicControl *object = selected.first();
    return IsTextObject(object) ? object : nullptr;
}

TGGraphicControl *TMergeDialog::TargetTextObject() const
{
    const int place = targetList_->currentIndex();
    return place >= 0 && place < targets_.size() ? targets_.at(place) : nullptr;
}

void TMergeDialog::ListTextObjects()
{
    // The design's own texts: the list is made while no record is shown.
    TGGraphicControl *keep = TargetTextObject();
    if (TGGraphicControl *selected = SelectedTextObject())
        keep = selected;
    targets_.clear();
    for (TGGraphicControl *object : panel_.Objects())
        if (IsTextObject(object))
            targets_.append(object);
    const QSignalBlocker quiet(targetList_);
    targetList_->clear();
    for (const TGGraphicControl *object : std::as_const(targets_)) {
        const QString name = TextObjectName(object);
        targetList_->addItem(targetList_->fontMetrics().elidedText(name, Qt::ElideRight, 240));
        targetList_->setItemData(targetList_->count() - 1, name, Qt::ToolTipRole);
    }
    const qsizetype kept = targets_.indexOf(keep);
    targetList_->setCurrentIndex(kept >= 0 ? int(kept) : targets_.isEmpty() ? -1 : 0);
}

void TMergeDialog::TargetChosen()
{
    TGGraphicControl *object = TargetTextObject();
    if (!object)
        return;
    // Selected on the envelope too, so the user sees which text the field goes into.
    panel_.ClearSelection();
    panel_.AddToSelection(object);
    UpdateControls();
}

void TMergeDialog::InsertField()
{
    TGGraphicControl *object = TargetTextObject();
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
    ListTextObjects();
    ShowCurrentRecord();
}
