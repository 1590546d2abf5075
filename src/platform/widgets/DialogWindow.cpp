/*
 * Gathers the set-up steps that fixed-layout dialogs share: title and position, font, and buttons.
 * The dialog owns the buttons made here, so callers need not delete them.
 */
#include "platform/widgets/DialogWindow.h"

#include "platform/widgets/Messages.h"
#include "platform/widgets/WhatsThis.h"

#include <QDialog>
#include <QPushButton>

void PlaceDialogWindow(QDialog &dialog, const QString &title)
{
    dialog.setWindowTitle(title);
    CentreOnMainForm(&dialog);
}

void UseArialFont(QDialog &dialog)
{
    // Starting from the dialog's own font keeps its size and style; just the family changes.
    QFont arial = dialog.font();
    arial.setFamily(QStringLiteral("Arial"));
    dialog.setFont(arial);
}

QPushButton *AddDialogButton(QDialog &dialog, const char *name, const QString &caption, const QRect &bounds,
                             const QString &whatsThis, int helpTopic)
{
    auto *button = new QPushButton(caption, &dialog);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(bounds);
    // Buttons inside a QDialog are auto-default unless told otherwise, and would then answer Enter
    // when focused.
    button->setAutoDefault(false);
    AttachWhatsThis(button, whatsThis, helpTopic);
    return button;
}
