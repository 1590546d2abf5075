#pragma once

#include <Qt>

class QDialog;
class QPushButton;
class QRect;
class QString;

// The window every dialog of the program opens in: a title bar without system buttons.
inline constexpr Qt::WindowFlags kDialogWindowFlags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;

// What every dialog does once laid out and sized: takes its title and opens centred
// over the main window.
void PlaceDialogWindow(QDialog &dialog, const QString &title);

// The text dialogs show their controls in Arial.
void UseArialFont(QDialog &dialog);

// A push button of a fixed-layout dialog: named, placed at bounds, never the default on its
// own, with its "What's this?" text and the dialog's help topic.
QPushButton *AddDialogButton(QDialog &dialog, const char *name, const QString &caption, const QRect &bounds,
                             const QString &whatsThis, int helpTopic);
