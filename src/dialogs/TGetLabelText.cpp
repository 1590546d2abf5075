/*
 * Asks for one line of text in a small modal dialog. ExecLabelTextDialog() fills the field from
 * the caption, runs the dialog and writes the field back only on OK; the constructor just builds
 * and places the window.
 */
#include "dialogs/TGetLabelText.h"

#include "dialogs/DialogButtonStrip.h"
#include "platform/widgets/DialogWindow.h"
#include "objects/ObjectDialogs.h"
#include "platform/widgets/Messages.h"
#include "platform/widgets/WhatsThis.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

TGetLabelText::TGetLabelText(QWidget *parent)
    : QDialog(parent, kDialogWindowFlags)
{
    UseArialFont(*this);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto *fields = new QVBoxLayout;
    fields->setContentsMargins(16, 12, 16, 8);
    label1_ = new QLabel(tr("Enter Text"), this);
    label1_->setObjectName(QStringLiteral("Label1"));
    labelText_ = new QLineEdit(this);
    labelText_->setObjectName(QStringLiteral("LabelText"));
    labelText_->setMinimumWidth(321);
    label1_->setBuddy(labelText_);
    AttachWhatsThis(labelText_, tr("Type the text this object shows."), kHelpTopic);
    fields->addWidget(label1_);
    fields->addWidget(labelText_);
    fields->addStretch();
    layout->addLayout(fields);
    buttons_ = new DialogButtonStrip(this, kHelpTopic);
    layout->addWidget(buttons_);

    resize(356, 133);
    // The field gets the focus at once, so the selected text can be overtyped without a click.
    labelText_->setFocus();
    PlaceDialogWindow(*this, tr("Text"));
}

bool ExecLabelTextDialog(QString &caption)
{
    TGetLabelText dialog(MainForm());
    dialog.LabelText()->setText(caption);
    // Typing replaces the whole text, as when an edit field is entered from the keyboard.
    dialog.LabelText()->selectAll();
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // Cancel has returned above with caption untouched. An empty field is accepted here like any
    // other text and gives an empty caption.
    caption = dialog.LabelText()->text();
    return true;
}
