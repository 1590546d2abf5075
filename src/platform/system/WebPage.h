#pragma once

#include <QString>
#include <functional>

class QObject;

// Opens a web page in the user's browser through the desktop's launcher (xdg-open). The
// launcher may exist and still find no browser; both failures end in failed, called once
// on the user-interface thread while context lives.
void OpenWebPage(const QString &address, QObject *context, const std::function<void()> &failed);
