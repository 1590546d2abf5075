/*
 * Builds the row of buttons for a dialog and connects them. Ok and Cancel go straight to the
 * dialog's accept and reject, so keeping or dropping the edits is up to the dialog. The two help
 * buttons call the help functions instead, and one topic number serves the Help button and the
 * What's This texts.
 */
#include "dialogs/DialogButtonStrip.h"

#include "platform/widgets/HelpWindow.h"
#include "platform/widgets/WhatsThis.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>

DialogButtonStrip::DialogButtonStrip(QDialog *dialog, int helpTopic) : QWidget(dialog)
{
    setFixedHeight(kHeight);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(10, 0, 10, 0);

    mouseHelp_ = new QPushButton(QStringLiteral("?"), this);
    mouseHelp_->setObjectName(QStringLiteral("MouseHelpButton"));
    // Push buttons in a dialog are auto-default and take over Enter while they have the focus.
    // This is turned off for all but Ok, so Enter stays with Ok.
    mouseHelp_->setAutoDefault(false);
    // A width taken from the height keeps this one-character button nearly square.
    mouseHelp_->setFixedWidth(mouseHelp_->sizeHint().height() + 4);
    mouseHelp_->setToolTip(tr("Context help"));
    mouseHelp_->setAccessibleName(tr("Context help"));
    AttachWhatsThis(mouseHelp_, tr("Click here, then click any part of this window to find out what it does."),
                    helpTopic);
    connect(mouseHelp_, &QPushButton::clicked, this, []() { EnterHelpPointerMode(); });

    ok_ = new QPushButton(tr("Ok"), this);
    ok_->setObjectName(QStringLiteral("OKButton"));
    ok_->setDefault(true);
    AttachWhatsThis(ok_, tr("Click here to accept your changes and close this window."), helpTopic);
    connect(ok_, &QPushButton::clicked, dialog, &QDialog::accept);

    cancel_ = new QPushButton(tr("Cancel"), this);
    cancel_->setObjectName(QStringLiteral("Cancelbutton"));
    cancel_->setAutoDefault(false);
    AttachWhatsThis(cancel_, tr("Click here to close this window without making any changes."), helpTopic);
    connect(cancel_, &QPushButton::clicked, dialog, &QDialog::reject);

    help_ = new QPushButton(tr("Help"), this);
    help_->setObjectName(QStringLiteral("Helpbutton"));
    help_->setAutoDefault(false);
    AttachWhatsThis(help_, tr("Click here to read about this window in the help."), helpTopic);
    // The topic is captured by value, because the constructor's parameter is gone when the click
    // comes.
    connect(help_, &QPushButton::clicked, this, [helpTopic]() { ShowHelpContext(helpTopic); });

    layout->addWidget(mouseHelp_);
    layout->addStretch();
    layout->addWidget(ok_);
    layout->addWidget(cancel_);
    layout->addWidget(help_);
}
