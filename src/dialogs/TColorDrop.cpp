/*
 * Hands a ColorCombo its fixed list of translated colour names and values once, at construction.
 */
#include "dialogs/TColorDrop.h"

TColorDrop::TColorDrop(QWidget *parent) : ColorCombo(parent)
{
    // Red sits in the lowest byte and blue in the third: Red is 255, Blue is 255 * 65536 =
    // 16711680.
    SetEntries({
        {tr("Black"), 0},           {tr("Maroon"), 128},        {tr("Green"), 32768},
        {tr("Olive"), 32896},       {tr("Navy"), 8388608},      {tr("Purple"), 8388736},
        {tr("Teal"), 8421376},      {tr("Gray"), 8421504},      {tr("Silver"), 12632256},
        {tr("Red"), 255},           {tr("Lime"), 65280},        {tr("Yellow"), 65535},
        {tr("Blue"), 16711680},     {tr("Fuchsia"), 16711935},  {tr("Aqua"), 16776960},
        {tr("Light Gray"), 12632256}, {tr("Dark Gray"), 8421504}, {tr("White"), 16777215},
    });
}
