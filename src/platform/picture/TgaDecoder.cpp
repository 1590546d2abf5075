/*
 * Decodes a TGA byte stream into a QImage, or gives back a null image. The header is read and
 * checked first, then the colour map is decoded or stepped over, and the image is allocated only
 * once enough bytes are known to remain. Raw pixels and run-length packets share two steps:
 * toColor turns file bytes into a colour, and put stores it at a cursor that follows the file's
 * origin. A last look at the alpha channel drops it when it is zero throughout.
 */
#include "platform/picture/TgaDecoder.h"

#include "platform/picture/ByteReader.h"
#include "platform/picture/ImageLimits.h"

#include <QList>

namespace {

enum ImageType { kColorMapped = 1, kTrueColor = 2, kGrey = 3, kRleColorMapped = 9, kRleTrueColor = 10, kRleGrey = 11 };

struct TgaHeader {
    int idLength = 0;
    int colorMapType = 0;
    int imageType = 0;
    int mapFirst = 0;
    int mapLength = 0;
    int mapEntryBits = 0;
    int width = 0;
    int height = 0;
    int pixelBits = 0;
    int alphaBits = 0;
    bool rightToLeft = false;
    bool topDown = false;

    // Run-length types are the plain ones plus 8, so 10 counts as compressed and has base type 2.
    // An unknown type such as 12 becomes 4, which ValidHeader refuses.
    bool Compressed() const { return imageType >= kRleColorMapped; }
    int BaseType() const { return Compressed() ? imageType - 8 : imageType; }
    int PixelBytes() const { return (pixelBits + 7) / 8; }
};

int Expand5(int value)
{
    // Repeats the top three bits at the bottom so that the full range is reached: 31 gives 248 | 7
    // = 255, where the shift alone would stop at 248.
    return (value << 3) | (value >> 2);
}

// Colour from a little-endian pixel of the given width; `alpha` says whether the file's
// alpha bits mean anything.
QRgb TrueColor(const uchar *p, int bits, bool alpha)
{
    switch (bits) {
    case 15:
    case 16: {
        const int v = p[0] | (p[1] << 8);
        const int a = (alpha && bits == 16) ? ((v & 0x8000) ? 255 : 0) : 255;
        return qRgba(Expand5((v >> 10) & 0x1F), Expand5((v >> 5) & 0x1F), Expand5(v & 0x1F), a);
    }
    case 24: return qRgb(p[2], p[1], p[0]);
    default: return qRgba(p[2], p[1], p[0], alpha ? p[3] : 255);
    }
}

bool ValidHeader(const TgaHeader &h)
{
    if (!ImageSizeAcceptable(h.width, h.height))
        return false;
    switch (h.BaseType()) {
    case kColorMapped:
        // The pixel is an index here, so its width is checked apart from that of the map entries,
        // which must be one that TrueColor can read.
        return h.colorMapType == 1 && (h.pixelBits == 8 || h.pixelBits == 16) && h.mapLength > 0
            && (h.mapEntryBits == 15 || h.mapEntryBits == 16 || h.mapEntryBits == 24 || h.mapEntryBits == 32);
    case kTrueColor:
        return h.pixelBits == 15 || h.pixelBits == 16 || h.pixelBits == 24 || h.pixelBits == 32;
    case kGrey:
        return h.pixelBits == 8 || h.pixelBits == 16;
    default:
        return false;
    }
}

}  // namespace

QImage DecodeTga(QByteArrayView data)
{
    ByteReader in(data);
    TgaHeader h;
    h.idLength = in.U8();
    h.colorMapType = in.U8();
    h.imageType = in.U8();
    h.mapFirst = in.U16();
    h.mapLength = in.U16();
    h.mapEntryBits = in.U8();
    in.Skip(4);
    h.width = in.U16();
    h.height = in.U16();
    h.pixelBits = in.U8();
    const int descriptor = in.U8();
    h.alphaBits = descriptor & 0x0F;
    h.rightToLeft = descriptor & 0x10;
    h.topDown = descriptor & 0x20;
    if (in.Failed() || h.colorMapType > 1 || !ValidHeader(h))
        return {};
    in.Skip(h.idLength);
    if (in.Failed())
        return {};

    // A colour map may be present even when the pixels do not use it.
    QList<QRgb> map;
    // The map lies between the ID field and the pixels, so its bytes must be consumed even for a
    // true-colour or grey image; otherwise the pixels would be read from the wrong place.
    if (h.colorMapType == 1) {
        const int entryBytes = (h.mapEntryBits + 7) / 8;
        const QByteArrayView entries = in.Bytes(qsizetype(h.mapLength) * entryBytes);
        if (in.Failed())
            return {};
        if (h.BaseType() == kColorMapped) {
            map.reserve(h.mapLength);
            for (int i = 0; i < h.mapLength; ++i)
                map.append(TrueColor(reinterpret_cast<const uchar *>(entries.data()) + i * entryBytes,
                                     h.mapEntryBits, h.alphaBits > 0));
        }
    }

    const qint64 pixels = qint64(h.width) * h.height;
    const int pixelBytes = h.PixelBytes();
    // Refuse before allocating: a run packet covers at most 128 pixels.
    const qint64 leastBytes = h.Compressed() ? (pixels + 127) / 128 * (1 + pixelBytes) : pixels * pixelBytes;
    // For 1000 pixels of 24 bits this asks for 3000 bytes when raw, but only for 8 packets of 4
    // bytes, 32 in all, when compressed.
    if (in.Remaining() < leastBytes)
        return {};

    const bool greyAlpha = h.BaseType() == kGrey && h.pixelBits == 16;
    // Widths of 15 and 24 bits have no room for alpha, so a declared alpha depth is ignored for
    // them.
    const bool alpha = h.alphaBits > 0 && (h.pixelBits == 32 || h.pixelBits == 16 || greyAlpha)
                    && h.BaseType() != kColorMapped;
    const bool mapAlpha = h.BaseType() == kColorMapped && h.alphaBits > 0 && (h.mapEntryBits == 32 || h.mapEntryBits == 16);
    QImage image(h.width, h.height, (alpha || mapAlpha) ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (image.isNull())
        return {};

    const auto toColor = [&](const uchar *p) -> QRgb {
        switch (h.BaseType()) {
        case kColorMapped: {
            // Pixel values count from mapFirst: with mapFirst 16, a pixel of 20 picks entry 4. An
            // index outside the map gives black instead of failing the whole image.
            const int index = (h.pixelBits == 8 ? p[0] : (p[0] | (p[1] << 8))) - h.mapFirst;
            return (index >= 0 && index < map.size()) ? map[index] : qRgb(0, 0, 0);
        }
        case kGrey: return qRgba(p[0], p[0], p[0], greyAlpha && alpha ? p[1] : 255);
        default: return TrueColor(p, h.pixelBits, alpha);
        }
    };
    // Pixels arrive in file order; the cursor walks the rows the way the origin says.
    uchar *const bits = image.bits();
    const qsizetype bytesPerLine = image.bytesPerLine();
    const auto lineOf = [&](int row) {
        return reinterpret_cast<QRgb *>(bits + (h.topDown ? row : h.height - 1 - row) * bytesPerLine);
    };
    int column = 0;
    int row = 0;
    QRgb *line = lineOf(0);
    const auto put = [&](QRgb color) {
        line[h.rightToLeft ? h.width - 1 - column : column] = color;
        if (++column == h.width) {
            column = 0;
            // After the last pixel the row equals the height, so the line pointer must not be
            // moved again.
            if (++row < h.height)
                line = lineOf(row);
        }
    };

    qint64 index = 0;
    if (!h.Compressed()) {
        const uchar *p = reinterpret_cast<const uchar *>(in.Bytes(pixels * pixelBytes).data());
        for (; index < pixels; ++index, p += pixelBytes)
            put(toColor(p));
    } else {
        // Runs may carry on from one row into the next.
        while (index < pixels) {
            const int packet = in.U8();
            // The low seven bits hold the count less one, the top bit the kind: 0x83 repeats one
            // pixel 4 times, while 0x03 is followed by 4 separate pixels.
            const int count = (packet & 0x7F) + 1;
            if (packet & 0x80) {
                const QByteArrayView value = in.Bytes(pixelBytes);
                if (in.Failed())
                    return {};
                const QRgb color = toColor(reinterpret_cast<const uchar *>(value.data()));
                // The test on index cuts off a last packet that claims more pixels than the image
                // has left.
                for (int i = 0; i < count && index < pixels; ++i, ++index)
                    put(color);
            } else {
                const QByteArrayView values = in.Bytes(qsizetype(count) * pixelBytes);
                if (in.Failed())
                    return {};
                const uchar *p = reinterpret_cast<const uchar *>(values.data());
                for (int i = 0; i < count && index < pixels; ++i, ++index, p += pixelBytes)
                    put(toColor(p));
            }
        }
    }

    // Many writers declare alpha bits and then leave every one of them at zero.
    if (image.format() == QImage::Format_ARGB32) {
        // One pixel with nonzero alpha is enough to keep the channel. If there is none, the image
        // is made opaque, since it would otherwise be wholly invisible.
        bool anyVisible = false;
        for (int y = 0; y < h.height && !anyVisible; ++y) {
            const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
            for (int x = 0; x < h.width; ++x) {
                if (qAlpha(line[x]) != 0) {
                    anyVisible = true;
                    break;
                }
            }
        }
        if (!anyVisible)
            image = image.convertToFormat(QImage::Format_RGB32);
    }
    return image;
}
