#include "ModalDriver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDoubleSpinBox>
#include <QTest>
#include <QTimer>
#include <QWidget>

void WhenModalShows(std::function<void(QWidget *dialog)> action)
{
    auto *timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, action]() {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        timer->stop();
        timer->deleteLater();
        action(modal);
    });
    timer->start();
}

void ClickInNextModal(const QString &buttonText)
{
    WhenModalShows([buttonText](QWidget *dialog) {
        for (QAbstractButton *button : dialog->findChildren<QAbstractButton *>()) {
            if (button->text().remove(QLatin1Char('&')) == buttonText) {
                button->click();
                return;
            }
        }
    });
}

void TypeNumber(QDoubleSpinBox *box, double value, int decimals)
{
    box->setFocus();
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, box->locale().toString(value, 'f', decimals));
}
