/*
 * Rounds the primary screen's logical resolution to a whole number, with 96 standing in when there
 * is no screen or the result is not positive.
 */
#include "platform/system/ScreenMetrics.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

int ScreenPixelsPerInch()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return 96;
    const int dpi = int(std::lround(screen->logicalDotsPerInch()));
    return dpi > 0 ? dpi : 96;
}
