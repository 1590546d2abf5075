#pragma once

#include <QString>

class QWidget;

// Modal message box captioned "Information" with a single OK button.
void ShowInformation(const QString &text);
// Modal question with Yes and No; true for Yes.
bool AskYesNo(const QString &text, const QString &caption);
// Modal error box, for failures the user must know about (a settings file that cannot be written).
void ShowError(const QString &text);

// The window that dialogs centre on and message boxes belong to.
void SetMainForm(QWidget *mainForm);
QWidget *MainForm();

// Positions a dialog before it is shown: over the main window, or on the screen when the
// main window is maximised or is the form itself.
void CentreOnMainForm(QWidget *form);

// Runs the events that are waiting, including posted ones, as handlers that yield part-way expect.
void ProcessMessages();
