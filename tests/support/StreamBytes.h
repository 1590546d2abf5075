#pragma once

#include "surface/stream/ValueWriter.h"

#include <QBuffer>
#include <QByteArray>
#include <QString>
#include <functional>
#include <ostream>

// Test failures show bytes as hex.
inline void PrintTo(const QByteArray &bytes, std::ostream *os)
{
    *os << bytes.toHex(' ').toStdString();
}

// Expected stream bytes written the way the format's tables read: hex for tags and
// numbers, Short for a length byte and its ASCII text.
inline QByteArray Bytes(const char *hex)
{
    return QByteArray::fromHex(QByteArray(hex));
}

inline QByteArray Short(const QByteArray &text)
{
    return char(text.size()) + text;
}

// A string value and an identifier value.
inline QByteArray Str(const QByteArray &text)
{
    return Bytes("06") + Short(text);
}

inline QByteArray Ident(const QByteArray &name)
{
    return Bytes("07") + Short(name);
}

// A property record whose value is given in hex.
inline QByteArray Property(const QByteArray &name, const char *valueHex)
{
    return Short(name) + Bytes(valueHex);
}

// A record's opening: signature, class name, object name.
inline QByteArray RecordStart(const QByteArray &className, const QByteArray &objectName)
{
    return QByteArrayLiteral("TPF0") + Short(className) + Short(objectName);
}

// The #10 envelope's list as documents end with it.
inline QByteArray Envelope10List()
{
    return Bytes("01 05 0000000000000084 0140 05 0000000000000098 0240 02 14 00");
}

// The common properties of an object at (10, 20) sized 100 x 15, neither locked nor
// unselectable, as the format's worked example has them.
inline QByteArray WorkedExampleGeometry()
{
    return Property("Left", "02 0A") + Property("Top", "02 14") + Property("Width", "02 64")
         + Property("Height", "02 0F") + Property("Locked", "08") + Property("Unselectable", "08");
}

// What the writer gives for the values written in the function.
inline QByteArray Written(const std::function<void(ValueWriter &)> &write)
{
    QByteArray bytes;
    QBuffer device(&bytes);
    device.open(QIODevice::WriteOnly);
    ValueWriter writer(device);
    write(writer);
    writer.Flush();
    return bytes;
}
