/*
 * Adds refitting after a confirmed font choice, and the extra text commands, to the base
 * single-line label.
 */
#include "objects/TGPLabel.h"

TGPLabel::TGPLabel(QWidget *parent) : TGBaseLabel(parent) {}

bool TGPLabel::ChooseFont()
{
    if (!TGBaseLabel::ChooseFont())
        return false;
    FitToText();
    return true;
}

void TGPLabel::BuildObjectMenu(QMenu &menu)
{
    TGBaseLabel::BuildObjectMenu(menu);
    AppendTextCommands(menu);
}
