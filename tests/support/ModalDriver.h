#pragma once

#include <QString>
#include <functional>

class QWidget;

// Acts on the next modal dialog or message box once it is showing, as a user would.
void WhenModalShows(std::function<void(QWidget *dialog)> action);
// Clicks the button with the given text on the next modal window.
void ClickInNextModal(const QString &buttonText);
