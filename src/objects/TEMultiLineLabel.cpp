/*
 * Adds editing of the lines and a word wrap switch to the base label; both commands work on the
 * base class's stored values.
 */
#include "objects/TEMultiLineLabel.h"

#include "objects/ObjectDialogs.h"

#include <QMenu>

TEMultiLineLabel::TEMultiLineLabel(QWidget *parent) : TGMultiLineBaseLabel(parent) {}

void TEMultiLineLabel::EditLines()
{
    QStringList lines = Items();
    ObjectDialogs *dialogs = Dialogs();
    // The dialog edits a copy, so without a dialog or on cancel the stored lines stay untouched.
    if (!dialogs || !dialogs->EditMultiLineText(lines, Font()))
        return;
    SetItems(lines);
    NotifyChanged();
}

void TEMultiLineLabel::BuildObjectMenu(QMenu &menu)
{
    TGMultiLineBaseLabel::BuildObjectMenu(menu);
    menu.addSeparator();
    connect(menu.addAction(tr("Text")), &QAction::triggered, this, &TEMultiLineLabel::EditLines);
    wordWrapItem_ = menu.addAction(tr("Word Wrap"));
    wordWrapItem_->setCheckable(true);
    wordWrapItem_->setChecked(WordWrap());
    connect(wordWrapItem_, &QAction::triggered, this, [this]() {
        SetWordWrap(!WordWrap());
        // A click toggles a checkable item by itself; reading the tick back from WordWrap() keeps
        // it equal to the stored value.
        wordWrapItem_->setChecked(WordWrap());
    });
}

void TEMultiLineLabel::UpdateMenuChecks()
{
    TGMultiLineBaseLabel::UpdateMenuChecks();
    if (wordWrapItem_)
        wordWrapItem_->setChecked(WordWrap());
}
