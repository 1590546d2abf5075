#pragma once

#include <QApplication>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <functional>

class QDoubleSpinBox;

// Acts on the next modal dialog or message box once it is showing, as a user would.
void WhenModalShows(std::function<void(QWidget *dialog)> action);
// Clicks the button with the given text on the next modal window.
void ClickInNextModal(const QString &buttonText);
// Replaces a number box's text by the value typed in the box's locale, as a user does.
void TypeNumber(QDoubleSpinBox *box, double value, int decimals);

// Acts on the next modal window of the kind once it shows, leaving any other alone. The
// watch ends when it has acted or when the returned timer is deleted.
template <typename Window>
QPointer<QTimer> WhenShown(std::function<void(Window *)> action)
{
    auto *timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, action]() {
        auto *window = qobject_cast<Window *>(QApplication::activeModalWidget());
        if (!window || !window->isVisible())
            return;
        timer->stop();
        timer->deleteLater();
        action(window);
    });
    timer->start();
    return timer;
}
