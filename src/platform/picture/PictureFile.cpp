/*
 * Recognises a picture by its content, checks that it can be decoded, and wraps it as a
 * StoredGraphic. LoadPictureFile reads the file and passes it to LoadPictureBytes, which guards
 * DecodePicture against running out of memory. DecodePicture tries bitmap, metafile, icon and
 * packed DIB in that order, and a match settles the matter even if the data then proves bad. What
 * remains goes to the TGA or PCX decoder or to Qt and is stored as a bitmap. Each failure comes
 * back as nullopt, with no reason given.
 */
#include "platform/picture/PictureFile.h"

#include "platform/picture/BmpFile.h"
#include "platform/picture/ByteReader.h"
#include "platform/picture/ImageLimits.h"
#include "platform/picture/Metafile.h"
#include "platform/picture/PcxDecoder.h"
#include "platform/picture/TgaDecoder.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <new>

namespace {

bool IsTgaSuffix(const QString &suffix)
{
    static const QStringList suffixes = {QStringLiteral("tga"), QStringLiteral("vda"), QStringLiteral("icb"),
                                         QStringLiteral("vst")};
    return suffixes.contains(suffix.toLower());
}

bool IsIconFile(QByteArrayView bytes)
{
    // Each U16 moves the reader on, so the order of the tests is the order of the fields: zero,
    // type 1, then a count that must not be zero.
    ByteReader in(bytes);
    return in.U16() == 0 && in.U16() == 1 && in.U16() > 0 && !in.Failed();
}

// A Windows metafile that ends before the size its header gives, in 16-bit words.
bool WmfIsCutShort(QByteArrayView bytes, const MetafileInfo &info)
{
    if (info.kind != MetafileKind::Windows)
        return false;
    // The size field belongs to the ordinary header, so the placeable one is dropped first.
    const QByteArrayView wmf = info.placeable ? bytes.sliced(22) : bytes;
    ByteReader in(wmf);
    in.Skip(6);
    const qint64 declaredWords = in.U32();
    // A declared size of 500 words needs 1000 bytes. The 64-bit type keeps the doubling from
    // overflowing, and bytes beyond the declared size are accepted.
    return in.Failed() || 2 * declaredWords > wmf.size();
}

bool IsPackedDib(QByteArrayView bytes)
{
    return ParseDibHeader(bytes).has_value();
}

// The kinds Qt decodes for us; its own TGA reader is left out, as it takes too few of them.
std::optional<QImage> ReadWithQt(QByteArrayView bytes)
{
    static const QList<QByteArray> formats = {"jpeg", "png", "gif", "tiff", "webp"};
    QByteArray data = bytes.toByteArray();
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    const QByteArray format = QImageReader::imageFormat(&buffer);
    // The two kinds of failure differ: nullopt means a format not handled here, so the caller goes
    // on to try TGA, while a null image means a known format that is refused for good.
    if (!formats.contains(format))
        return std::nullopt;
    if (format == "jpeg" && !JpegIsComplete(bytes))
        return QImage();
    buffer.seek(0);
    QImageReader reader(&buffer, format);
    // The limit is given in megabytes, reckoned at four bytes a pixel.
    reader.setAllocationLimit(int(kMaxImagePixels * 4 / (1024 * 1024)));
    // Checks the size the header claims before any pixels are decoded; a format that cannot tell
    // it yet is left to the allocation limit.
    const QSize claimed = reader.size();
    if (claimed.isValid() && !ImageSizeAcceptable(claimed.width(), claimed.height()))
        return QImage();
    return reader.read();
}

}  // namespace

// Walks from marker to marker by their lengths and succeeds only on reaching the end marker, 0xD9.
// Bytes after that are not looked at.
bool JpegIsComplete(QByteArrayView bytes)
{
    const auto at = [&](qsizetype i) { return uchar(bytes[i]); };
    if (bytes.size() < 4 || at(0) != 0xFF || at(1) != 0xD8)
        return false;
    qsizetype i = 2;
    while (i + 1 < bytes.size()) {
        if (at(i) != 0xFF)
            return false;
        const uchar marker = at(i + 1);
        // Extra 0xFF bytes may pad the space before a marker; step over them one at a time.
        if (marker == 0xFF) {
            ++i;
            continue;
        }
        if (marker == 0xD9)
            return true;
        // These markers stand alone, with no length after them.
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
            i += 2;
            continue;
        }
        if (i + 3 >= bytes.size())
            return false;
        // The length counts its own two bytes but not the marker, so less than 2 is invalid and a
        // length of 16 moves on by 18.
        const int length = (at(i + 2) << 8) | at(i + 3);
        if (length < 2)
            return false;
        i += 2 + length;
        if (marker == 0xDA) {
            // Coded data: a 0xFF there is followed by a stuffed zero or a restart marker.
            while (i + 1 < bytes.size()) {
                // Stops on a real marker and leaves it to the outer loop, since a progressive
                // picture has several scans. If the data ends first, the outer loop ends too and
                // the result is false.
                if (at(i) == 0xFF && at(i + 1) != 0x00 && !(at(i + 1) >= 0xD0 && at(i + 1) <= 0xD7))
                    break;
                ++i;
            }
        }
    }
    return false;
}

namespace {

std::optional<StoredGraphic> DecodePicture(QByteArrayView bytes, const QString &suffix)
{
    if (bytes.isEmpty() || bytes.size() > kMaxPictureFileBytes)
        return std::nullopt;
    if (bytes.size() >= 2 && bytes[0] == 'B' && bytes[1] == 'M') {
        if (DecodeBmpFile(bytes).isNull())
            return std::nullopt;
        return StoredGraphic::FromBitmapFile(bytes.toByteArray());
    }
    if (const std::optional<MetafileInfo> info = InspectMetafile(bytes)) {
        if (info->SizeInPixels(ScreenPixelsPerInch()).isEmpty() || WmfIsCutShort(bytes, *info))
            return std::nullopt;
        return StoredGraphic::FromMetafileFile(bytes);
    }
    if (IsIconFile(bytes)) {
        StoredGraphic icon = StoredGraphic::FromIconFile(bytes.toByteArray());
        if (icon.IsEmpty())
            return std::nullopt;
        return icon;
    }
    if (IsPackedDib(bytes)) {
        // A packed DIB lacks the file header, so one is built first and the finished file is what
        // gets tested and stored.
        const QByteArray file = BmpFileFromPackedDib(bytes);
        if (DecodeBmpFile(file).isNull())
            return std::nullopt;
        return StoredGraphic::FromBitmapFile(file);
    }
    QImage image;
    // TGA has no signature at its start, so the suffix decides, and a failure here is final. A
    // failed PCX, by contrast, still goes on to Qt and then to TGA, because a first byte of 0x0A
    // is weak evidence.
    if (IsTgaSuffix(suffix)) {
        image = DecodeTga(bytes);
    } else if (uchar(bytes[0]) == 0x0A) {
        image = DecodePcx(bytes);
    }
    if (image.isNull() && !IsTgaSuffix(suffix)) {
        const std::optional<QImage> read = ReadWithQt(bytes);
        if (read)
            image = *read;
        else
            image = DecodeTga(bytes);
    }
    if (image.isNull())
        return std::nullopt;
    return StoredGraphic::FromImage(image);
}

}  // namespace

std::optional<StoredGraphic> LoadPictureBytes(QByteArrayView bytes, const QString &suffix)
{
    try {
        return DecodePicture(bytes, suffix);
    } catch (const std::bad_alloc &) {
        // A picture there is no memory for cannot be taken, like a damaged one.
        return std::nullopt;
    }
}

std::optional<StoredGraphic> LoadPictureFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxPictureFileBytes)
        return std::nullopt;
    // readAll allocates before LoadPictureBytes is entered, outside the reach of the handler
    // there.
    try {
        return LoadPictureBytes(file.readAll(), QFileInfo(path).suffix());
    } catch (const std::bad_alloc &) {
        return std::nullopt;
    }
}

QStringList ReadablePictureSuffixes()
{
    return {QStringLiteral("bmp"), QStringLiteral("dib"), QStringLiteral("rle"), QStringLiteral("jpg"),
            QStringLiteral("jpeg"), QStringLiteral("jif"), QStringLiteral("pcx"), QStringLiteral("tga"),
            QStringLiteral("wmf"), QStringLiteral("emf"), QStringLiteral("ico"), QStringLiteral("png"),
            QStringLiteral("gif"), QStringLiteral("tif"), QStringLiteral("tiff"), QStringLiteral("webp")};
}
