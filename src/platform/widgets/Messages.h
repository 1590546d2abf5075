#pragma once

#include <QString>

class QWidget;

// Modal message box captioned "Information" with a single OK button.
void ShowInformation(const QString &text);
enum class DefaultAnswer { Yes, No };
// Modal question with Yes and No; true for Yes. Enter gives the default answer.
bool AskYesNo(const QString &text, const QString &caption, DefaultAnswer defaultAnswer = DefaultAnswer::Yes);
enum class Answer { Yes, No, Cancel };
// Modal question with Yes (the default), No and Cancel; Esc and closing the box are Cancel.
Answer AskYesNoCancel(const QString &text, const QString &caption);
// Modal error box, for failures the user must know about (a settings file that cannot be written).
void ShowError(const QString &text);

// From now on every message box takes its default answer: the boxes showing are answered
// as if Enter was pressed, later ones are not shown at all. For a program that is ending.
void AnswerMessagesByDefault();
bool AnsweringMessagesByDefault();

// The window that dialogs centre on and message boxes belong to.
void SetMainForm(QWidget *mainForm);
QWidget *MainForm();

// Positions a dialog before it is shown: over the main window, or on the screen when the
// main window is maximised or is the form itself.
void CentreOnMainForm(QWidget *form);

// Runs the events that are waiting, including posted ones, as handlers that yield part-way expect.
void ProcessMessages();
