/*
 * Runs Qt's font dialog and takes the chosen font over only when it was accepted.
 */
#include "platform/FontDialog.h"

#include <QFontDialog>

bool ExecFontDialog(StoredFont &font, QWidget *parent)
{
    bool accepted = false;
    const QFont chosen = QFontDialog::getFont(&accepted, font.ToQFont(), parent);
    if (accepted)
        font.TakeFrom(chosen);
    return accepted;
}
