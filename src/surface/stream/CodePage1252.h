#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// Documents hold 8-bit text in the Western Windows code page; the program works in Unicode.
// A character the code page cannot hold becomes one "?". The five unassigned bytes map to
// the control characters of the same number, so every byte sequence survives a round trip.
QByteArray EncodeCodePage1252(const QString &text);
QString DecodeCodePage1252(QByteArrayView bytes);
