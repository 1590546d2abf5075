#pragma once

#include <QChar>
#include <QString>

// A caption as it shows: its lone '&' gone, a doubled one shown as one.
inline QString WithoutMnemonic(QString text)
{
    text.replace(QLatin1String("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QChar(1), QLatin1Char('&'));
    return text;
}

// The letter Alt reaches a caption by, lower case: the one after a lone '&'; none without.
inline QChar Mnemonic(const QString &text)
{
    for (qsizetype at = 0; at + 1 < text.size(); ++at) {
        if (text.at(at) != QLatin1Char('&'))
            continue;
        if (text.at(at + 1) == QLatin1Char('&')) {
            ++at;
            continue;
        }
        return text.at(at + 1).toLower();
    }
    return {};
}
