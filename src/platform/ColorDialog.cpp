/*
 * Runs Qt's colour dialog and writes the colour back only when the returned one is valid.
 */
#include "platform/ColorDialog.h"

#include <QColorDialog>

bool ExecColorDialog(TColor &color, QWidget *parent)
{
    const QColor chosen = QColorDialog::getColor(ToQColor(color), parent);
    if (!chosen.isValid())
        return false;
    color = FromQColor(chosen);
    return true;
}
