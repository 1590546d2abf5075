/*
 * Extends the base label with a refit after a font choice and with text commands.
 */
#include "objects/TELabel.h"

TELabel::TELabel(QWidget *parent) : TGBaseLabel(parent) {}

bool TELabel::ChooseFont()
{
    if (!TGBaseLabel::ChooseFont())
        return false;
    FitToText();
    return true;
}

void TELabel::BuildObjectMenu(QMenu &menu)
{
    TGBaseLabel::BuildObjectMenu(menu);
    AppendTextCommands(menu);
}
