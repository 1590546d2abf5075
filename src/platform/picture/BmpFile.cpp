/*
 * Reads and writes BMP pictures, both as whole files and as packed DIBs, which lack the 14-byte
 * file header. Decoding checks the header here, puts a file header before data that has none and
 * leaves the pixels to Qt; the other decoders all end in DecodeBmpFile, so its checks cover them
 * too. Encoding writes the bytes itself: uncompressed, bottom-up, with a palette where the image
 * has a usable one and 24 bits per pixel otherwise. Refused input gives a null image or an empty
 * result.
 */
#include "platform/picture/BmpFile.h"

#include "platform/picture/ByteReader.h"
#include "platform/picture/ImageLimits.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <cstring>
#include <limits>

namespace {

constexpr int kFileHeaderBytes = 14;
constexpr int kBiRgb = 0;
constexpr int kBiRle8 = 1;
constexpr int kBiRle4 = 2;
constexpr int kBiBitfields = 3;
constexpr int kBiAlphaBitfields = 6;

// Lowest byte first, as the format requires, whatever the machine's own order; bits above 16 are
// dropped.
void PutU16(QByteArray &out, quint32 value)
{
    out.append(char(value & 0xFF));
    out.append(char((value >> 8) & 0xFF));
}

void PutU32(QByteArray &out, quint32 value)
{
    PutU16(out, value & 0xFFFF);
    PutU16(out, value >> 16);
}

bool ValidBitCount(int bitCount, int compression)
{
    switch (compression) {
    case kBiRgb: return bitCount == 1 || bitCount == 4 || bitCount == 8 || bitCount == 16 || bitCount == 24 || bitCount == 32;
    case kBiRle8: return bitCount == 8;
    case kBiRle4: return bitCount == 4;
    case kBiBitfields:
    case kBiAlphaBitfields: return bitCount == 16 || bitCount == 32;
    default: return false;
    }
}

QImage DecodeWithQt(const QByteArray &file)
{
    QBuffer buffer;
    buffer.setData(file);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "bmp");
    QImage image = reader.read();
    if (image.isNull())
        return {};
    // Palette and 16-bit images come back in several formats; callers expect one.
    if (image.hasAlphaChannel())
        return image.convertToFormat(QImage::Format_ARGB32);
    return image.convertToFormat(QImage::Format_RGB32);
}

// Fills `colors` with the table to write. A table with transparent entries is refused, so
// EncodeBmpFile flattens such an image to true colour instead.
bool IsPaletteImage(const QImage &image, QList<QRgb> &colors)
{
    if (image.format() == QImage::Format_Indexed8 || image.format() == QImage::Format_Mono
        || image.format() == QImage::Format_MonoLSB) {
        if (image.hasAlphaChannel())
            return false;
        colors = image.colorTable();
        return !colors.isEmpty() && colors.size() <= 256;
    }
    if (image.format() == QImage::Format_Grayscale8) {
        colors.clear();
        for (int i = 0; i < 256; ++i)
            colors.append(qRgb(i, i, i));
        return true;
    }
    return false;
}

// Whether run-length coded bits reach the end-of-bitmap code or fill every row; Qt shows
// the rows a cut-off stream never reaches as blank.
bool RunLengthComplete(QByteArrayView bits, const DibHeader &header)
{
    const bool fourBit = header.compression == kBiRle4;
    qint64 row = 0;
    qsizetype i = 0;
    while (i + 1 < bits.size()) {
        const uchar count = uchar(bits[i]);
        const uchar code = uchar(bits[i + 1]);
        i += 2;
        // An encoded run is just this pair, a length and a colour, so there is nothing more to
        // skip.
        if (count > 0)
            continue;
        switch (code) {
        case 0: ++row; break;
        case 1: return true;
        // Delta: two more bytes, columns then rows; only the rows matter here.
        case 2:
            if (i + 1 >= bits.size())
                return false;
            row += uchar(bits[i + 1]);
            i += 2;
            break;
        default: {
            // Literal pixels, padded to an even byte count. Code 5 at 4 bits takes (5 + 1) / 2 = 3
            // bytes and advances 4.
            const qsizetype bytes = fourBit ? (code + 1) / 2 : code;
            i += bytes + (bytes & 1);
            if (i > bits.size())
                return false;
            break;
        }
        }
        // Rows are counted by line ends and deltas alone, so a stream without an end code passes
        // once it has left the last row.
        if (row >= header.height)
            return true;
    }
    return false;
}

}  // namespace

qint64 DibHeader::UncompressedBitsBytes() const
{
    // Run-length data has no size that follows from the header; 0 tells the caller so.
    if (compression != kBiRgb && compression != kBiBitfields && compression != kBiAlphaBitfields)
        return 0;
    // Rows are padded to 4 bytes: 5 pixels at 24 bits are 120 bits, (120 + 31) / 32 = 4 words, so
    // 16 bytes.
    const qint64 stride = ((qint64(width) * bitCount + 31) / 32) * 4;
    return stride * height;
}

std::optional<DibHeader> ParseDibHeader(QByteArrayView dib)
{
    ByteReader in(dib);
    DibHeader header;
    header.headerBytes = int(in.U32());
    int colorsUsed = 0;
    int paletteEntryBytes = 4;
    switch (header.headerBytes) {
    // The old core header has unsigned 16-bit sizes, 3-byte colour entries and no compression
    // field.
    case 12:
        header.width = in.U16();
        header.height = in.U16();
        in.U16();
        header.bitCount = in.U16();
        paletteEntryBytes = 3;
        break;
    case 40: case 52: case 56: case 64: case 108: case 124: {
        header.width = in.I32();
        const qint64 height = in.I32();
        in.U16();
        header.bitCount = in.U16();
        header.compression = int(in.U32());
        in.Skip(12);
        const quint32 used = in.U32();
        // The lowest 32-bit value has no positive counterpart in int, and the limit on colours
        // keeps the table size computed below in range.
        if (height == std::numeric_limits<qint32>::min() || used > 0x10000)
            return std::nullopt;
        header.topDown = height < 0;
        header.height = int(height < 0 ? -height : height);
        colorsUsed = int(used);
        break;
    }
    default:
        return std::nullopt;
    }
    // The reads above are not checked one by one; this test covers them all before the header is
    // accepted.
    if (in.Failed() || dib.size() < header.headerBytes || !ValidBitCount(header.bitCount, header.compression)
        || !ImageSizeAcceptable(header.width, header.height))
        return std::nullopt;
    // The format allows run-length coding only for bottom-up pictures.
    if (header.topDown && (header.compression == kBiRle4 || header.compression == kBiRle8))
        return std::nullopt;
    // A count of 0 stands for a full table: 256 entries at 8 bits, which is 1024 bytes, or 768
    // with 3-byte entries.
    if (colorsUsed == 0 && header.bitCount <= 8)
        colorsUsed = 1 << header.bitCount;
    if (header.bitCount <= 8 && colorsUsed > (1 << header.bitCount))
        return std::nullopt;
    header.colorTableBytes = colorsUsed * paletteEntryBytes;
    // A plain info header leaves the channel masks to follow it.
    if (header.headerBytes == 40 && header.compression == kBiBitfields)
        header.colorTableBytes += 12;
    else if (header.headerBytes == 40 && header.compression == kBiAlphaBitfields)
        header.colorTableBytes += 16;
    return header;
}

std::optional<DibHeader> ParseBmpFileHeader(QByteArrayView file)
{
    // The size test comes first because it also guards the two byte accesses and the slice below.
    if (file.size() < kFileHeaderBytes || file[0] != 'B' || file[1] != 'M')
        return std::nullopt;
    return ParseDibHeader(file.sliced(kFileHeaderBytes));
}

QByteArray BmpFileFromPackedDib(QByteArrayView dib)
{
    const std::optional<DibHeader> header = ParseDibHeader(dib);
    if (!header)
        return {};
    QByteArray file;
    file.reserve(kFileHeaderBytes + dib.size());
    file.append("BM");
    PutU32(file, quint32(kFileHeaderBytes + dib.size()));
    PutU32(file, 0);
    // In a packed DIB the pixels directly follow the header and its table, so their offset can be
    // computed.
    PutU32(file, quint32(kFileHeaderBytes + header->BitsOffset()));
    file.append(dib.data(), dib.size());
    return file;
}

QImage DecodeBmpFile(QByteArrayView file)
{
    const std::optional<DibHeader> header = ParseBmpFileHeader(file);
    if (!header)
        return {};
    ByteReader in(file, 10);
    const qint64 bitsOffset = in.U32();
    const qint64 tableEnd = kFileHeaderBytes + header->BitsOffset();
    // Pixels may start later than the table's end, but not inside the table or past the file.
    if (bitsOffset < tableEnd || bitsOffset > file.size())
        return {};
    // Qt pads a short file with blank rows; a picture cut off part-way is damaged.
    const qint64 bitsBytes = header->UncompressedBitsBytes();
    // For run-length data just one 2-byte code is required here; the stream itself is checked
    // next.
    if (file.size() - bitsOffset < (bitsBytes > 0 ? bitsBytes : 2))
        return {};
    if ((header->compression == kBiRle4 || header->compression == kBiRle8)
        && !RunLengthComplete(file.sliced(bitsOffset), *header))
        return {};
    return DecodeWithQt(file.toByteArray());
}

QImage DecodePackedDib(QByteArrayView dib)
{
    const QByteArray file = BmpFileFromPackedDib(dib);
    return file.isEmpty() ? QImage() : DecodeBmpFile(file);
}

// `info` is taken to end where the pixels begin. If it is too short for its colour table, the
// offset check in DecodeBmpFile refuses it.
QImage DecodeDibParts(QByteArrayView info, QByteArrayView bits)
{
    if (!ParseDibHeader(info))
        return {};
    QByteArray file;
    file.reserve(kFileHeaderBytes + info.size() + bits.size());
    file.append("BM");
    PutU32(file, quint32(kFileHeaderBytes + info.size() + bits.size()));
    PutU32(file, 0);
    PutU32(file, quint32(kFileHeaderBytes + info.size()));
    file.append(info.data(), info.size());
    file.append(bits.data(), bits.size());
    return DecodeBmpFile(file);
}

QByteArray EncodeBmpFile(const QImage &source)
{
    if (source.isNull())
        return {};
    QList<QRgb> colors;
    QImage image = source;
    const bool palette = IsPaletteImage(image, colors);
    int bitCount = 24;
    if (palette) {
        if (image.format() == QImage::Format_Mono || image.format() == QImage::Format_MonoLSB) {
            bitCount = 1;
            // Both 1-bit formats become the one with the leftmost pixel in the top bit, as the
            // file needs.
            image = image.convertToFormat(QImage::Format_Mono);
        } else {
            bitCount = 8;
            if (image.format() == QImage::Format_Grayscale8)
                image = image.convertToFormat(QImage::Format_Indexed8, colors);
        }
    } else if (image.hasAlphaChannel()) {
        // 24-bit pixels carry no alpha, so transparent areas are blended onto white.
        QImage flat(image.size(), QImage::Format_RGB32);
        flat.fill(Qt::white);
        QPainter painter(&flat);
        painter.drawImage(0, 0, image);
        painter.end();
        image = flat;
    } else {
        image = image.convertToFormat(QImage::Format_RGB32);
    }
    const int width = image.width();
    const int height = image.height();
    const int stride = ((width * bitCount + 31) / 32) * 4;
    const int tableBytes = palette ? int(colors.size()) * 4 : 0;
    const int bitsOffset = kFileHeaderBytes + 40 + tableBytes;

    QByteArray out;
    out.reserve(bitsOffset + stride * height);
    out.append("BM");
    PutU32(out, quint32(bitsOffset + stride * height));
    PutU32(out, 0);
    PutU32(out, quint32(bitsOffset));
    PutU32(out, 40);
    PutU32(out, quint32(width));
    // A positive height means bottom-up, which the loop from the last row matches.
    PutU32(out, quint32(height));
    PutU16(out, 1);
    PutU16(out, quint32(bitCount));
    PutU32(out, kBiRgb);
    PutU32(out, quint32(stride * height));
    PutU32(out, 0);
    PutU32(out, 0);
    PutU32(out, palette ? quint32(colors.size()) : 0);
    PutU32(out, 0);
    // Entries are blue, green, red and a zero byte; for true colour the list is empty and nothing
    // is written.
    for (QRgb color : colors) {
        out.append(char(qBlue(color)));
        out.append(char(qGreen(color)));
        out.append(char(qRed(color)));
        out.append(char(0));
    }
    // Reused for every row: the padding bytes are never written, so they stay zero.
    QByteArray row(stride, '\0');
    for (int y = height - 1; y >= 0; --y) {
        const uchar *line = image.constScanLine(y);
        if (bitCount == 24) {
            const QRgb *pixels = reinterpret_cast<const QRgb *>(line);
            for (int x = 0; x < width; ++x) {
                row[3 * x] = char(qBlue(pixels[x]));
                row[3 * x + 1] = char(qGreen(pixels[x]));
                row[3 * x + 2] = char(qRed(pixels[x]));
            }
        } else if (bitCount == 8) {
            std::memcpy(row.data(), line, size_t(width));
        } else {
            // For width 10 this copies 2 bytes; the mask 0xFF00 >> 2 has the low byte 0xC0, which
            // keeps the two pixels in the second byte.
            std::memcpy(row.data(), line, size_t((width + 7) / 8));
            // Qt leaves the bits past the last pixel undefined; keep the file reproducible.
            if (width % 8)
                row[(width - 1) / 8] = char(uchar(row[(width - 1) / 8]) & uchar(0xFF00 >> (width % 8)));
        }
        out.append(row);
    }
    return out;
}

// Dropping the file header loses nothing the decoder needs: BmpFileFromPackedDib rebuilds it from
// the DIB header.
QByteArray EncodePackedDib(const QImage &image)
{
    const QByteArray file = EncodeBmpFile(image);
    return file.isEmpty() ? file : file.sliced(kFileHeaderBytes);
}
