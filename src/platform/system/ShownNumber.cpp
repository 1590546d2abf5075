/*
 * Swaps the C form's point and leading minus for the default locale's, adding no digit grouping.
 */
#include "platform/system/ShownNumber.h"

#include <QLocale>

QString ShownNumber(const QString &written)
{
    const QLocale locale;
    QString shown = written;
    shown.replace(QLatin1Char('.'), locale.decimalPoint());
    if (written.startsWith(QLatin1Char('-')))
        shown.replace(0, 1, locale.negativeSign());
    return shown;
}
