#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class QPlainTextEdit;
class QWidget;
class TMainForm;

// Answers the modal windows that come up, one answer each, in order, as a user would.
using ModalAnswer = std::function<void(QWidget *dialog)>;
void AnswerModals(QList<ModalAnswer> answers);
// Drops the answers whose windows never came up; how many there were.
int ForgetUnusedAnswers();

// Clicks a button of a message box (or any modal), noting its text and caption; a modal
// without that button is a test failure and is closed.
struct SeenMessage {
    QString caption;
    QString text;
    QStringList buttons;
};
ModalAnswer ClickButton(const QString &buttonText, SeenMessage *seen = nullptr);
// Types a path into a file dialog's name box and presses Enter; the name the dialog
// proposed is noted first.
ModalAnswer ChooseFile(const QString &path, QString *proposed = nullptr);
// The same for a file that exists, answering Yes when the dialog asks whether to replace it.
// Without the focus in its name box the dialog keeps a proposed file that exists selected
// and takes that one: use it where the proposal is a new name.
ModalAnswer ChooseFileToReplace(const QString &path);
// Cancels a file dialog, noting the name it proposed.
ModalAnswer CancelFileDialog(QString *proposed = nullptr);

// Answers the custom-size dialog: chooses the unit ("inches" or "millimetres") when given,
// types the sides over what it shows and clicks Ok.
ModalAnswer EnterCustomSize(const QString &width, const QString &height, const QString &unit = QString());
// Clicks the custom entry of an open size dialog, gives the custom-size dialog that opens
// the answer, then clicks Ok. (An answer's own queue cannot answer a window its answer
// opens: a timer does not fire again while it runs.)
ModalAnswer ChooseCustomSize(ModalAnswer ask);

// Types lines into a memo, Enter between them.
void TypeLines(QPlainTextEdit *memo, const QString &lines);
// File > New with these addresses typed into the dialog and OK; the message that follows is
// answered. Both empty makes an envelope without objects. sizeIndex picks a size of the
// list first.
void CreateEnvelope(TMainForm *form, const QString &mailing = {}, const QString &returnAddress = {},
                    int sizeIndex = -1);
// File > Open on a document that opens, its path typed into the open dialog.
void OpenDocument(TMainForm *form, const QString &path);
// A sample document of tests/data/documents copied into a folder under a name of its own.
QString CopySample(const QString &sample, const QString &folder, const QString &name);
