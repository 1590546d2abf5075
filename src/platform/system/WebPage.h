#pragma once

#include <QString>
#include <functional>

class QObject;

// Opens a web page in the user's browser through the desktop's launcher (xdg-open). False at
// once when there is no launcher to ask. A launcher may still find no browser: when it says
// so within the first moment, while the user has not moved on (no dialog or menu is open),
// failed is called once on the user-interface thread while context lives; a failure that
// comes later is not reported, as it would land in the middle of other work.
bool OpenWebPage(const QString &address, QObject *context, const std::function<void()> &failed);
