#pragma once

#include <Qt>

class QDialog;
class QString;

// The window every dialog of the program opens in: a title bar without system buttons.
inline constexpr Qt::WindowFlags kDialogWindowFlags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;

// What every dialog does once laid out and sized: takes its title and opens centred
// over the main window.
void PlaceDialogWindow(QDialog &dialog, const QString &title);

// The text dialogs show their controls in Arial.
void UseArialFont(QDialog &dialog);
