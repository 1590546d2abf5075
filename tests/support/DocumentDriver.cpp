/*
 * Answers modal windows from inside the event loop, so that a test can drive dialogs that block
 * their caller. AnswerModals puts a list of answers on a timer, which hands each new active modal
 * window to the next answer. The functions returning a ModalAnswer build such answers, and
 * CreateEnvelope and OpenDocument pair them with the menu command that opens the window. Answers
 * must be queued before the action that brings up the window, because that action may not return
 * until the window closes. Timers with answers left stay in one shared list, which
 * ForgetUnusedAnswers empties.
 */
#include "DocumentDriver.h"

#include "MenuDriver.h"
#include "StampwellTest.h"

#include "app/TMainForm.h"
#include "envelope/CustomEnvelopeSizeDialog.h"
#include "envelope/TCreateEnvelope.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QPlainTextEdit>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <utility>

namespace {

// The answers still waiting, over all AnswerModals calls.
QList<QTimer *> &WaitingAnswers()
{
    static QList<QTimer *> timers;
    return timers;
}

}  // namespace

void AnswerModals(QList<ModalAnswer> answers)
{
    // The timer callback takes from the queue without checking, so a queue must start with at
    // least one answer.
    if (answers.isEmpty())
        return;
    auto *timer = new QTimer;
    timer->setInterval(5);
    // The count is mirrored on the timer because the queue itself is reachable only from the
    // callback.
    timer->setProperty("waiting", int(answers.size()));
    WaitingAnswers().append(timer);
    auto queue = std::make_shared<QList<ModalAnswer>>(std::move(answers));
    // A QPointer turns null when its window is destroyed, so a later window at the same address is
    // not mistaken for the one just answered.
    auto answered = std::make_shared<QPointer<QWidget>>();
    QObject::connect(timer, &QTimer::timeout, [timer, queue, answered]() {
        QWidget *modal = QApplication::activeModalWidget();
        // A window just answered may still be on its way out.
        if (!modal || !modal->isVisible() || modal == answered->data())
            return;
        *answered = modal;
        const ModalAnswer answer = queue->takeFirst();
        timer->setProperty("waiting", int(queue->size()));
        // With the last answer taken, the timer leaves the list before that answer runs, so a
        // window that did come up is not counted as unused.
        if (queue->isEmpty()) {
            timer->stop();
            WaitingAnswers().removeAll(timer);
            timer->deleteLater();
        }
        // Runs last and from a local copy: an answer may run the event loop or queue further
        // answers, and nothing here touches the timer or queue afterwards.
        answer(modal);
    });
    timer->start();
}

int ForgetUnusedAnswers()
{
    int unused = 0;
    // The list is emptied first, so a second call returns 0. A timer given three answers of which
    // one was used adds 2.
    for (QTimer *timer : std::exchange(WaitingAnswers(), {})) {
        unused += timer->property("waiting").toInt();
        timer->stop();
        timer->deleteLater();
    }
    return unused;
}

// The answer keeps the bare pointer, so what seen points to must live until the window has been
// answered.
ModalAnswer ClickButton(const QString &buttonText, SeenMessage *seen)
{
    return [buttonText, seen](QWidget *dialog) {
        if (seen) {
            seen->caption = dialog->windowTitle();
            // Other dialogs have no message text to read: they leave text and buttons empty, and
            // only the caption is noted.
            auto *box = qobject_cast<QMessageBox *>(dialog);
            seen->text = box ? box->text() : QString();
            seen->buttons.clear();
            if (box)
                for (QAbstractButton *button : box->buttons())
                    seen->buttons.append(button->text().remove(QLatin1Char('&')));
        }
        // Takes the first button whose whole text matches once '&' is removed, so "Yes" finds
        // "&Yes". Everything in seen is noted before the click, which may close the dialog.
        for (QAbstractButton *button : dialog->findChildren<QAbstractButton *>()) {
            if (button->text().remove(QLatin1Char('&')) == buttonText) {
                QTest::mouseClick(button, Qt::LeftButton);
                return;
            }
        }
        ADD_FAILURE() << "no button " << buttonText.toStdString() << " on " << dialog->windowTitle().toStdString();
        // Closing ends the modal wait, so the test fails here instead of hanging.
        dialog->close();
    };
}

namespace {

// Null means that the failure is already recorded and the dialog closed, so callers just stop.
QLineEdit *FileNameBox(QWidget *dialog, QString *proposed)
{
    auto *files = qobject_cast<QFileDialog *>(dialog);
    auto *box = files ? files->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")) : nullptr;
    if (!box) {
        ADD_FAILURE() << "expected a file dialog, got " << dialog->windowTitle().toStdString();
        dialog->close();
        return nullptr;
    }
    if (proposed)
        *proposed = box->text();
    return box;
}

}  // namespace

ModalAnswer ChooseFile(const QString &path, QString *proposed)
{
    return [path, proposed](QWidget *dialog) {
        QLineEdit *box = FileNameBox(dialog, proposed);
        if (!box)
            return;
        // Typed into the box, as a user clicks into it first: with the focus elsewhere the
        // dialog takes the proposed file when it exists. Pasted whole: typed letter by
        // letter, the box's completion would step into folders.
        dialog->activateWindow();
        // A widget gets the keyboard focus only in the active window, so the activation has to
        // arrive before setFocus.
        EXPECT_TRUE(QTest::qWaitForWindowActive(dialog));
        box->setFocus(Qt::MouseFocusReason);
        box->setText(path);
        QTest::keyClick(box, Qt::Key_Return);
    };
}

ModalAnswer ChooseFileToReplace(const QString &path)
{
    return [path](QWidget *dialog) {
        // The question comes up inside the file dialog's own answer.
        AnswerModals({ClickButton(QStringLiteral("Yes"))});
        // Return in the name box brings up the question before it comes back, which is why the Yes
        // is queued ahead of it.
        ChooseFile(path)(dialog);
    };
}

ModalAnswer CancelFileDialog(QString *proposed)
{
    return [proposed](QWidget *dialog) {
        if (FileNameBox(dialog, proposed))
            QTest::keyClick(dialog, Qt::Key_Escape);
    };
}

void TypeLines(QPlainTextEdit *memo, const QString &lines)
{
    // Empty parts are kept: "a\n\nb" gives three parts and two Returns, so the blank line
    // survives. An empty string gives one empty part and types nothing.
    const QStringList each = lines.split(QLatin1Char('\n'));
    for (qsizetype index = 0; index < each.size(); ++index) {
        if (index > 0)
            QTest::keyClick(memo, Qt::Key_Return);
        QTest::keyClicks(memo, each.at(index));
    }
}

void CreateEnvelope(TMainForm *form, const QString &mailing, const QString &returnAddress, int sizeIndex)
{
    AnswerModals({[mailing, returnAddress, sizeIndex](QWidget *dialog) {
                      auto *create = qobject_cast<TCreateEnvelope *>(dialog);
                      if (!create) {
                          ADD_FAILURE() << "expected the new-envelope dialog";
                          dialog->close();
                          return;
                      }
                      // A negative index leaves the size the dialog came up with.
                      if (sizeIndex >= 0)
                          create->ListOfSizes()->setCurrentRow(sizeIndex);
                      // Only the return address is emptied first; the mailing address is typed
                      // into its memo as it stands.
                      create->ReturnAddress()->selectAll();
                      QTest::keyClick(create->ReturnAddress(), Qt::Key_Delete);
                      TypeLines(create->MailingAddress(), mailing);
                      TypeLines(create->ReturnAddress(), returnAddress);
                      QTest::mouseClick(create->findChild<QAbstractButton *>(QStringLiteral("OKButton")),
                                        Qt::LeftButton);
                  },
                  ClickButton(QStringLiteral("OK"))});
    // The ASSERT leaves only this function: the calling test goes on unless it checks for the
    // failure itself.
    ASSERT_TRUE(ChooseMenuCommand(form, {QStringLiteral("File"), QStringLiteral("New")}));
    Settle();
}

void OpenDocument(TMainForm *form, const QString &path)
{
    AnswerModals({ChooseFile(path)});
    EXPECT_TRUE(ChooseMenuCommand(form, {QStringLiteral("File"), QStringLiteral("Open")}));
    Settle();
    // Compares the spelling of the paths, so path must be written the way the form reports it.
    EXPECT_EQ(form->CurrentFileName().toStdString(), path.toStdString());
}

QString CopySample(const QString &sample, const QString &folder, const QString &name)
{
    const QString target = QDir(folder).filePath(name);
    // QFile::copy does not overwrite, so a file left under that name would make it fail.
    QFile::remove(target);
    EXPECT_TRUE(QFile::copy(QStringLiteral(STAMPWELL_TEST_DATA "/documents/") + sample, target)) << sample.toStdString();
    // The copy takes over the sample's permissions, so one made from a read-only sample could not
    // be saved to.
    QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
    return target;
}

ModalAnswer EnterCustomSize(const QString &width, const QString &height, const QString &unit)
{
    return [width, height, unit](QWidget *dialog) {
        auto *custom = qobject_cast<CustomEnvelopeSizeDialog *>(dialog);
        ASSERT_NE(custom, nullptr) << dialog->windowTitle().toStdString();
        // The unit is set before the sides, so they are typed with it already chosen. It must
        // match an entry's text exactly.
        if (!unit.isEmpty()) {
            QComboBox *units = custom->UnitBox();
            units->setCurrentIndex(units->findText(unit));
        }
        for (const auto &[edit, text] : {std::pair(custom->WidthEdit(), width), std::pair(custom->HeightEdit(), height)}) {
            edit->selectAll();
            QTest::keyClicks(edit, text);
        }
        QTest::mouseClick(custom->findChild<QAbstractButton *>("OKButton"), Qt::LeftButton);
    };
}

ModalAnswer ChooseCustomSize(ModalAnswer ask)
{
    return [ask](QWidget *dialog) {
        auto *sizes = dialog->findChild<QListWidget *>("ListOfSizes");
        // The custom entry is taken to be the last row of the list.
        QListWidgetItem *custom = sizes->item(sizes->count() - 1);
        // The click goes to a point in the viewport, so the row has to be scrolled into view
        // before its rectangle is asked for.
        sizes->scrollToItem(custom);
        AnswerModals({ask});
        QTest::mouseClick(sizes->viewport(), Qt::LeftButton, {}, sizes->visualItemRect(custom).center());
        // The question opens from a posted call and is answered before this returns.
        Settle();
        QTest::mouseClick(dialog->findChild<QAbstractButton *>("OKButton"), Qt::LeftButton);
    };
}
