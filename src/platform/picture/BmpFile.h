#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QImage>
#include <QSize>
#include <optional>

// Windows bitmaps: complete .BMP files, and the packed form (info header, colour table,
// bits) that metafiles embed and bare .DIB files hold.

struct DibHeader {
    int headerBytes = 0;
    int width = 0;
    int height = 0;  // always positive; topDown says which way the rows run
    bool topDown = false;
    int bitCount = 0;
    int compression = 0;
    int colorTableBytes = 0;  // the colour table plus any bit-field masks after the header

    QSize Size() const { return QSize(width, height); }
    qsizetype BitsOffset() const { return headerBytes + colorTableBytes; }
    // Bytes of pixel data an uncompressed bitmap of this shape needs; 0 for compressed ones.
    qint64 UncompressedBitsBytes() const;
};

// The info header at the start of a packed bitmap, or nothing when it is not one we can
// draw or claims a size beyond the decoding limits.
std::optional<DibHeader> ParseDibHeader(QByteArrayView dib);
// The same for a .BMP file (after checking its "BM" file header).
std::optional<DibHeader> ParseBmpFileHeader(QByteArrayView file);

// A packed bitmap given its own 14-byte file header; empty when the header is not valid.
QByteArray BmpFileFromPackedDib(QByteArrayView dib);

// Null when the data is damaged, truncated or too large.
QImage DecodeBmpFile(QByteArrayView file);
QImage DecodePackedDib(QByteArrayView dib);
// A bitmap kept as its info header (with colour table) and its bits in separate places.
QImage DecodeDibParts(QByteArrayView info, QByteArrayView bits);

// A bottom-up BMP file: 1 or 8 bits a pixel with a colour table for palette images,
// otherwise 24 bits. Transparent parts are laid over white, as on an envelope.
QByteArray EncodeBmpFile(const QImage &image);
QByteArray EncodePackedDib(const QImage &image);
