#pragma once

#include <QByteArray>
#include <QString>

// Address lists come as UTF-8, with or without a byte order mark, or from older programs as
// Windows-1252; bytes that are not valid UTF-8 are read as the latter. UTF-16 is known by
// its byte order mark, or without one by its NUL bytes.
QString DecodeSourceText(const QByteArray &bytes);
