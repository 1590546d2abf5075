#pragma once

#include <QByteArray>
#include <QString>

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
