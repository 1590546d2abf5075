#include "DocumentDriver.h"

#include "MenuDriver.h"
#include "ModalDriver.h"
#include "StampwellTest.h"

#include "app/TMainForm.h"
#include "envelope/TCreateEnvelope.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTest>
#include <gtest/gtest.h>

void AnswerModals(QList<ModalAnswer> answers)
{
    if (answers.isEmpty())
        return;
    const ModalAnswer first = answers.takeFirst();
    WhenModalShows([first, answers](QWidget *dialog) {
        // The next answer waits for the next window: this one closes before it can appear.
        AnswerModals(answers);
        first(dialog);
    });
}

ModalAnswer ClickButton(const QString &buttonText, SeenMessage *seen)
{
    return [buttonText, seen](QWidget *dialog) {
        if (seen) {
            seen->caption = dialog->windowTitle();
            auto *box = qobject_cast<QMessageBox *>(dialog);
            seen->text = box ? box->text() : QString();
        }
        for (QAbstractButton *button : dialog->findChildren<QAbstractButton *>()) {
            if (button->text().remove(QLatin1Char('&')) == buttonText) {
                QTest::mouseClick(button, Qt::LeftButton);
                return;
            }
        }
        ADD_FAILURE() << "no button " << buttonText.toStdString() << " on " << dialog->windowTitle().toStdString();
        dialog->close();
    };
}

namespace {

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
        // Pasted whole: typed letter by letter, the box's completion would step into folders.
        box->setText(path);
        QTest::keyClick(box, Qt::Key_Return);
    };
}

ModalAnswer CancelFileDialog(QString *proposed)
{
    return [proposed](QWidget *dialog) {
        if (FileNameBox(dialog, proposed))
            QTest::keyClick(dialog, Qt::Key_Escape);
    };
}

void CreateEnvelope(TMainForm *form, const QString &mailing, const QString &returnAddress)
{
    AnswerModals({[mailing, returnAddress](QWidget *dialog) {
                      auto *create = qobject_cast<TCreateEnvelope *>(dialog);
                      if (!create) {
                          ADD_FAILURE() << "expected the new-envelope dialog";
                          dialog->close();
                          return;
                      }
                      create->ReturnAddress()->selectAll();
                      QTest::keyClick(create->ReturnAddress(), Qt::Key_Delete);
                      QTest::keyClicks(create->MailingAddress(), mailing);
                      QTest::keyClicks(create->ReturnAddress(), returnAddress);
                      QTest::mouseClick(create->findChild<QAbstractButton *>(QStringLiteral("OKButton")),
                                        Qt::LeftButton);
                  },
                  ClickButton(QStringLiteral("OK"))});
    ASSERT_TRUE(ChooseMenuCommand(form, {QStringLiteral("File"), QStringLiteral("New")}));
    Settle();
}

void OpenDocument(TMainForm *form, const QString &path)
{
    AnswerModals({ChooseFile(path)});
    EXPECT_TRUE(ChooseMenuCommand(form, {QStringLiteral("File"), QStringLiteral("Open")}));
    Settle();
    EXPECT_EQ(form->CurrentFileName().toStdString(), path.toStdString());
}

QString CopySample(const QString &sample, const QString &folder, const QString &name)
{
    const QString target = QDir(folder).filePath(name);
    QFile::remove(target);
    EXPECT_TRUE(QFile::copy(QStringLiteral(STAMPWELL_TEST_DATA "/documents/") + sample, target)) << sample.toStdString();
    QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
    return target;
}
