#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QRectF>
#include <QSize>
#include <optional>

class QPainter;

// Windows metafiles as documents and clip art hold them: enhanced metafiles, and Windows
// metafiles with or without the 22-byte placeable header.

enum class MetafileKind { Windows, Enhanced };

struct MetafileInfo {
    MetafileKind kind = MetafileKind::Windows;
    bool placeable = false;
    QRectF frame;               // the picture's area in the metafile's own units
    double unitsPerInch = 2540;  // 2540 for enhanced metafiles, whose frame is in 0.01 mm

    // The natural size on a device of the given resolution; empty for an empty frame.
    QSize SizeInPixels(double pixelsPerInch) const;
};

// What the bytes hold, or nothing when they are no metafile that can be played.
std::optional<MetafileInfo> InspectMetafile(QByteArrayView bytes);

// The checksum of a placeable header: the XOR of its first ten 16-bit words.
quint16 PlaceableChecksum(QByteArrayView header);

// A plain Windows metafile given the placeable header documents keep: its frame is the
// window the records set up, or the area they draw in when they set none, at 2540 units
// per inch. Empty when the bytes are no plain Windows metafile.
QByteArray AddPlaceableHeader(QByteArrayView plainWmf);

// Plays the metafile stretched into `target` (in the painter's coordinates), as vectors on
// any painter; the painter's state is left as it was. False when the bytes are no metafile.
bool PlayMetafile(QByteArrayView bytes, QPainter &painter, const QRectF &target);
