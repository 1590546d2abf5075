#include "platform/widgets/DialogWindow.h"

#include "platform/widgets/Messages.h"

#include <QDialog>

void PlaceDialogWindow(QDialog &dialog, const QString &title)
{
    dialog.setWindowTitle(title);
    CentreOnMainForm(&dialog);
}

void UseArialFont(QDialog &dialog)
{
    QFont arial = dialog.font();
    arial.setFamily(QStringLiteral("Arial"));
    dialog.setFont(arial);
}
