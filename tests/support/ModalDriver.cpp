/*
 * Schedules an action for the next modal window and types into number boxes. The scheduling
 * functions return at once, so they are called before the code that opens the window and blocks.
 */
#include "ModalDriver.h"

#include <QAbstractButton>
#include <QDoubleSpinBox>
#include <QTest>
#include <QWidget>
#include <utility>

void WhenModalShows(std::function<void(QWidget *dialog)> action)
{
    WhenShown<QWidget>(std::move(action));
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
    // Selecting everything makes the typed text replace the old number. With one decimal, 2.5 is
    // typed as "2,5" where the box's locale uses a comma.
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, box->locale().toString(value, 'f', decimals));
}
