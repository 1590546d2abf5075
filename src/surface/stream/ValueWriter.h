#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>

class QIODevice;

// Writes the tagged values of the document stream to a device, buffered. Every call either
// completes its value or throws StreamError, which carries the device's errorString() when
// the device refused bytes; Flush must run before the device is closed.
class ValueWriter {
public:
    explicit ValueWriter(QIODevice &device);
    ValueWriter(const ValueWriter &) = delete;
    ValueWriter &operator=(const ValueWriter &) = delete;

    void WriteListStart();
    void WriteListEnd();
    // The smallest of the three integer forms that holds the value.
    void WriteInteger(std::int32_t value);
    void WriteFloat(double value);
    // Tag 6 up to 255 bytes of text, tag 12 beyond.
    void WriteString(const QString &text);
    void WriteIdentifier(const QString &name);
    void WriteBoolean(bool value);
    void WriteSet(const QStringList &members);
    void WriteBinary(const QByteArray &data);

    // Untagged pieces: a length byte and up to 255 bytes of text (cut there), raw bytes.
    void WriteShortString(const QString &text);
    void WriteRaw(const QByteArray &bytes);

    void Flush();

private:
    void Tag(std::uint8_t tag);
    void Int(std::int64_t value, int size);
    void FlushIfFull();

    QIODevice &device_;
    QByteArray buffer_;
};
