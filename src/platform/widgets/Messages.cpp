/*
 * Shows the program's message boxes over the main window and turns the button pressed into a plain
 * answer. Every box goes through Run, which keeps it in a shared list while it waits.
 * AnswerMessagesByDefault sets a flag that makes Run return the default without showing anything,
 * and presses the default button of boxes already up, so the program can end without waiting for
 * the user. The main window set by SetMainForm is also what CentreOnMainForm places forms by.
 */
#include "platform/widgets/Messages.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QList>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QWidget>

namespace {

// Turns null when the main window is destroyed; boxes then open without a parent.
QPointer<QWidget> &MainFormPointer()
{
    static QPointer<QWidget> form;
    return form;
}

bool answeringByDefault = false;

// Innermost last: a box may come up while another waits.
QList<QPointer<QMessageBox>> &ShowingBoxes()
{
    static QList<QPointer<QMessageBox>> boxes;
    return boxes;
}

// The button the user clicked, Esc giving the escape button; the default one, unshown, while
// the program is ending.
QMessageBox::StandardButton Run(QMessageBox &box, QMessageBox::StandardButton defaultButton,
                                QMessageBox::StandardButton escapeButton)
{
    box.setDefaultButton(defaultButton);
    box.setEscapeButton(escapeButton);
    if (answeringByDefault)
        return defaultButton;
    ShowingBoxes().append(&box);
    box.exec();
    ShowingBoxes().removeAll(&box);
    // No clicked button counts as the escape answer.
    QAbstractButton *clicked = box.clickedButton();
    return clicked ? box.standardButton(clicked) : escapeButton;
}

}  // namespace

void SetMainForm(QWidget *mainForm)
{
    MainFormPointer() = mainForm;
}

QWidget *MainForm()
{
    return MainFormPointer();
}

void ShowInformation(const QString &text)
{
    QMessageBox box(QMessageBox::Information, QCoreApplication::translate("Messages", "Information"),
                    text, QMessageBox::Ok, MainForm());
    // An address or a file name in the message can be copied from it.
    box.setTextInteractionFlags(Qt::TextSelectableByMouse);
    Run(box, QMessageBox::Ok, QMessageBox::Ok);
}

// Closing the box or pressing Esc means No even when Yes is the default; once messages are
// answered by default, the default counts instead.
bool AskYesNo(const QString &text, const QString &caption, DefaultAnswer defaultAnswer)
{
    QMessageBox box(QMessageBox::Question, caption, text, QMessageBox::Yes | QMessageBox::No, MainForm());
    return Run(box, defaultAnswer == DefaultAnswer::Yes ? QMessageBox::Yes : QMessageBox::No, QMessageBox::No)
           == QMessageBox::Yes;
}

Answer AskYesNoCancel(const QString &text, const QString &caption)
{
    QMessageBox box(QMessageBox::Question, caption, text, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                    MainForm());
    switch (Run(box, QMessageBox::Yes, QMessageBox::Cancel)) {
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    default: return Answer::Cancel;
    }
}

void ShowError(const QString &text)
{
    QMessageBox box(QMessageBox::Critical, QCoreApplication::translate("Messages", "Error"), text,
                    QMessageBox::Ok, MainForm());
    Run(box, QMessageBox::Ok, QMessageBox::Ok);
}

void AnswerMessagesByDefault()
{
    // Set first, so that code resuming after a click cannot put up another box through Run.
    answeringByDefault = true;
    // A copy, because each Run takes its box off the shared list. The newest is pressed first, as
    // an outer box's exec cannot return before the inner one's.
    const QList<QPointer<QMessageBox>> showing = ShowingBoxes();
    for (auto box = showing.rbegin(); box != showing.rend(); ++box)
        if (*box && (*box)->defaultButton())
            (*box)->defaultButton()->click();
}

bool AnsweringMessagesByDefault()
{
    return answeringByDefault;
}

void CentreOnMainForm(QWidget *form)
{
    QWidget *main = MainForm();
    const QSize size = form->frameGeometry().size();
    if (!main || form == main || main->isMaximized()) {
        const QScreen *screen = form->screen() ? form->screen() : QGuiApplication::primaryScreen();
        const QRect area = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
        form->move((area.width() - size.width()) / 2, (area.height() - size.height()) / 2);
        return;
    }
    const QRect frame = main->frameGeometry();
    // A main window at 100 and 1000 wide puts a form 400 wide at 100 + 300 = 400.
    form->move(frame.left() + (frame.width() - size.width()) / 2,
               frame.top() + (frame.height() - size.height()) / 2);
}

// User input is handled here too, so a caller may be entered again before this returns.
void ProcessMessages()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}
