/*
 * Shows the program's modal message boxes and places dialogs, both relative to one remembered main
 * window. SetMainForm records that window, and the box functions and CentreOnMainForm read it back
 * through MainForm on each call. Before it is set, or once it is destroyed, boxes have no parent
 * and dialogs centre on a screen.
 */
#include "platform/widgets/Messages.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QWidget>

namespace {

// A QPointer turns null when its widget is destroyed, so MainForm does not hand out a dangling
// pointer.
QPointer<QWidget> &MainFormPointer()
{
    static QPointer<QWidget> form;
    return form;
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
    box.exec();
}

bool AskYesNo(const QString &text, const QString &caption)
{
    QMessageBox box(QMessageBox::Question, caption, text, QMessageBox::Yes | QMessageBox::No, MainForm());
    // Esc or closing the box counts as No, so it gives false.
    return box.exec() == QMessageBox::Yes;
}

void ShowError(const QString &text)
{
    QMessageBox box(QMessageBox::Critical, QCoreApplication::translate("Messages", "Error"), text,
                    QMessageBox::Ok, MainForm());
    box.exec();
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
    // A main frame at 100 and 800 wide puts a 300 wide dialog at 100 + 250 = 350.
    form->move(frame.left() + (frame.width() - size.width()) / 2,
               frame.top() + (frame.height() - size.height()) / 2);
}

void ProcessMessages()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}
