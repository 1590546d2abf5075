#pragma once

#include <QByteArray>
#include <QIODevice>
#include <algorithm>

// Bytes from memory that come a few at a time, as from a pipe, so that characters, line
// breaks and byte order marks fall across the pieces a reader takes.
class TricklingDevice : public QIODevice {
public:
    TricklingDevice(const QByteArray &bytes, qint64 piece) : bytes_(bytes), piece_(piece) { open(QIODevice::ReadOnly); }
    qint64 size() const override { return bytes_.size(); }

protected:
    qint64 readData(char *data, qint64 most) override
    {
        const qint64 count = std::min({most, piece_, qint64(bytes_.size()) - pos()});
        std::copy_n(bytes_.constData() + pos(), count, data);
        return count;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray bytes_;
    qint64 piece_;
};
