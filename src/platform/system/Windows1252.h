#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QChar>
#include <QString>

// The Western code page that old Windows programs wrote their 8-bit text in: Latin-1 with
// typographic characters in 0x80..0x9F.
QChar Windows1252Char(uchar code);
QString FromWindows1252(QByteArrayView bytes);
// The byte for a character, or -1 when the code page has none.
int Windows1252Byte(QChar character);
// Text in the code page; a character it cannot hold (a surrogate pair counts as one)
// becomes "?", so the byte count never depends on what was lost.
QByteArray ToWindows1252(const QString &text);
