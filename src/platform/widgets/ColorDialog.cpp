/*
 * Runs Qt's colour dialog modally, converting the stored colour both ways; cancelling leaves color
 * untouched.
 */
#include "platform/widgets/ColorDialog.h"

#include <QColorDialog>

bool ExecColorDialog(TColor &color, QWidget *parent)
{
    QColorDialog dialog(ToQColor(color), parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    color = FromQColor(dialog.selectedColor());
    return true;
}
