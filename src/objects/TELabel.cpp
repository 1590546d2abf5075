#include "objects/TELabel.h"

TELabel::TELabel(QWidget *parent) : TGBaseLabel(parent) {}

bool TELabel::ChooseFont()
{
    if (!TGBaseLabel::ChooseFont())
        return false;
    FitToText();
    return true;
}

void TELabel::ObjectLoaded()
{
    TGBaseLabel::ObjectLoaded();
    AppendTextCommands();
}
