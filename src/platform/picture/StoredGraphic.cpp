/*
 * Keeps one graphic as the bytes a document stores and decodes it only when asked. The static
 * makers assemble those bytes with the offset at which the picture file starts, and the
 * constructor works out how long that file is. Decode looks at this part once, on first use, and
 * leaves the result in a record that copies share; sizes, pixels and drawing depend on it.
 * PictureData ignores the decoded form and writes the stored bytes back, so even data that cannot
 * be decoded survives.
 */
#include "platform/picture/StoredGraphic.h"

#include "platform/picture/BmpFile.h"
#include "platform/picture/ByteReader.h"
#include "platform/picture/ImageLimits.h"
#include "platform/picture/Metafile.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImageReader>
#include <QPainter>
#include <cmath>

namespace {

// These names are matched and written in the documents themselves, so changing one would make
// existing data unreadable.
const char *const kBitmapClass = "TBitmap";
const char *const kMetafileClass = "TMetafile";
const char *const kIconClass = "TIcon";

// Writes the low byte first whatever the machine's own order: 300 becomes 2C 01 00 00.
void PutU32(QByteArray &out, quint32 value)
{
    for (int i = 0; i < 4; ++i)
        out.append(char((value >> (8 * i)) & 0xFF));
}

QString StreamReadError()
{
    return QCoreApplication::translate("StoredGraphic", "Stream read error");
}

struct IconEntry {
    QSize size;
    int bitCount = 0;
};

// Windows shows an icon at its standard size of 32 pixels: the entry nearest that size,
// then the one with most colours.
std::optional<int> BestIconEntry(QByteArrayView ico, QList<IconEntry> *entries)
{
    ByteReader in(ico);
    const int reserved = in.U16();
    const int type = in.U16();
    const int count = in.U16();
    // Each directory entry takes 16 bytes, so the whole directory must be present before the loop.
    // Type 2, a cursor, is accepted as well as type 1.
    if (in.Failed() || reserved != 0 || (type != 1 && type != 2) || count == 0 || in.Remaining() < 16 * count)
        return std::nullopt;
    std::optional<int> best;
    int bestDistance = 0;
    int bestBits = 0;
    for (int i = 0; i < count; ++i) {
        const int width = in.U8();
        const int height = in.U8();
        in.Skip(4);
        const int bitCount = in.U16();
        in.Skip(8);
        // The size fields are single bytes, and zero stands for 256.
        IconEntry entry{QSize(width ? width : 256, height ? height : 256), bitCount};
        if (entries)
            entries->append(entry);
        // An entry of 32 by 32 has distance 0, while 16 by 16 and 48 by 48 both have 32 and are
        // told apart by bit count. On a full tie the earlier entry stays.
        const int distance = std::abs(entry.size.width() - 32) + std::abs(entry.size.height() - 32);
        if (!best || distance < bestDistance || (distance == bestDistance && bitCount > bestBits)) {
            best = i;
            bestDistance = distance;
            bestBits = bitCount;
        }
    }
    return best;
}

QImage DecodeIcon(QByteArrayView ico)
{
    QList<IconEntry> entries;
    const std::optional<int> best = BestIconEntry(ico, &entries);
    if (!best)
        return {};
    const QByteArray bytes = ico.toByteArray();
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "ico");
    QImage chosen;
    if (reader.jumpToImage(*best))
        chosen = reader.read();
    // If the preferred entry cannot be read, take the first image instead, with a new reader on
    // the rewound buffer.
    if (chosen.isNull()) {
        buffer.seek(0);
        chosen = QImageReader(&buffer, "ico").read();
    }
    return chosen.isNull() ? QImage() : chosen.convertToFormat(QImage::Format_ARGB32);
}

}  // namespace

// The decoded form shared by copies. The done flag tells data not yet looked at from data that
// failed, as both leave the other fields empty.
struct StoredGraphic::Decoded {
    bool done = false;
    QImage image;
    std::optional<MetafileInfo> metafile;
};

StoredGraphic::StoredGraphic(Kind kind, QByteArray stored, qsizetype fileOffset)
    : kind_(kind), stored_(std::move(stored)), fileOffset_(fileOffset), decoded_(std::make_shared<Decoded>())
{
    // Uses the member because the parameter has already been moved from.
    fileLength_ = stored_.size() - fileOffset_;
    // Bitmaps and metafiles count their own bytes; anything after them is kept but not drawn.
    if (kind_ != Kind::Icon && stored_.size() >= 4) {
        // A bitmap's length leaves out its own four bytes and a metafile's includes them: a
        // metafile with 104 stored has a file of 100. The result is capped at the bytes present,
        // which FileBytes relies on when slicing.
        ByteReader in(stored_);
        qint64 length = in.U32();
        if (kind_ == Kind::Metafile)
            length = std::max<qint64>(length - 4, 0);
        fileLength_ = std::min<qint64>(length, stored_.size() - fileOffset_);
    }
}

PictureDataRead StoredGraphic::FromPictureData(QByteArrayView block)
{
    PictureDataRead result;
    ByteReader in(block);
    const int nameLength = in.U8();
    const QByteArrayView name = in.Bytes(nameLength);
    if (in.Failed()) {
        result.error = StreamReadError();
        return result;
    }
    // Copies everything after the name, so the graphic does not depend on the caller's block. For
    // TBitmap the data starts at byte 8: the length byte and seven letters.
    const QByteArray data = block.sliced(in.Position()).toByteArray();
    // Icon data has no length in front, so all of it is the file.
    if (name == kIconClass) {
        result.graphic = StoredGraphic(Kind::Icon, data, 0);
        return result;
    }
    if (name != kBitmapClass && name != kMetafileClass) {
        result.unknownClass = true;
        return result;
    }
    ByteReader length(data);
    const qint64 declared = length.U32();
    const bool metafile = name == kMetafileClass;
    // A metafile's length counts its own four bytes; a length of four or less holds nothing.
    const qint64 needed = metafile ? std::max<qint64>(declared, 4) : declared + 4;
    // With 100 declared, a bitmap needs 104 bytes and a metafile 100. The sums are 64-bit, so a
    // huge length cannot wrap round and pass.
    if (length.Failed() || needed > data.size()) {
        result.error = StreamReadError();
        return result;
    }
    result.graphic = StoredGraphic(metafile ? Kind::Metafile : Kind::Bitmap, data, 4);
    return result;
}

QByteArray StoredGraphic::PictureData() const
{
    const QByteArray name = ClassName().toLatin1();
    QByteArray block;
    block.reserve(1 + name.size() + stored_.size());
    block.append(char(name.size()));
    block.append(name);
    block.append(stored_);
    return block;
}

StoredGraphic StoredGraphic::FromBitmapFile(const QByteArray &bmp)
{
    QByteArray stored;
    stored.reserve(4 + bmp.size());
    PutU32(stored, quint32(bmp.size()));
    stored.append(bmp);
    return StoredGraphic(Kind::Bitmap, stored, 4);
}

StoredGraphic StoredGraphic::FromImage(const QImage &image)
{
    return FromBitmapFile(EncodeBmpFile(image));
}

std::optional<StoredGraphic> StoredGraphic::FromMetafileFile(QByteArrayView bytes)
{
    const std::optional<MetafileInfo> info = InspectMetafile(bytes);
    if (!info)
        return std::nullopt;
    const QByteArray file = (info->kind == MetafileKind::Windows && !info->placeable) ? AddPlaceableHeader(bytes)
                                                                                         : bytes.toByteArray();
    // An empty result from adding the header counts as failure, so no graphic without content is
    // made.
    if (file.isEmpty())
        return std::nullopt;
    QByteArray stored;
    stored.reserve(4 + file.size());
    // The length includes these four bytes, unlike the one in FromBitmapFile; the constructor and
    // FromPictureData expect this difference.
    PutU32(stored, quint32(file.size() + 4));
    stored.append(file);
    return StoredGraphic(Kind::Metafile, stored, 4);
}

StoredGraphic StoredGraphic::FromIconFile(const QByteArray &ico)
{
    return StoredGraphic(Kind::Icon, ico, 0);
}

QString StoredGraphic::ClassName() const
{
    switch (kind_) {
    case Kind::Bitmap: return QString::fromLatin1(kBitmapClass);
    case Kind::Metafile: return QString::fromLatin1(kMetafileClass);
    case Kind::Icon: return QString::fromLatin1(kIconClass);
    }
    return {};
}

QByteArrayView StoredGraphic::FileBytes() const
{
    return QByteArrayView(stored_).sliced(fileOffset_, fileLength_);
}

const StoredGraphic::Decoded &StoredGraphic::Decode() const
{
    Decoded &decoded = *decoded_;
    if (decoded.done)
        return decoded;
    // Set before the work starts, so data that cannot be decoded is not tried again on every call.
    decoded.done = true;
    switch (kind_) {
    case Kind::Bitmap: decoded.image = DecodeBmpFile(FileBytes()); break;
    case Kind::Icon: decoded.image = DecodeIcon(FileBytes()); break;
    case Kind::Metafile: decoded.metafile = InspectMetafile(FileBytes()); break;
    }
    return decoded;
}

QSize StoredGraphic::NaturalSize(int pixelsPerInch) const
{
    const Decoded &decoded = Decode();
    // A metafile's size depends on the resolution and is worked out on each call; bitmaps and
    // icons ignore the argument.
    if (kind_ == Kind::Metafile)
        return decoded.metafile ? decoded.metafile->SizeInPixels(pixelsPerInch) : QSize();
    return decoded.image.size();
}

QImage StoredGraphic::Image() const
{
    return Decode().image;
}

void StoredGraphic::Draw(QPainter &painter, const QRectF &target) const
{
    // IsEmpty already decodes the graphic, so below this point there is something to draw.
    if (target.isEmpty() || IsEmpty())
        return;
    if (kind_ == Kind::Metafile) {
        PlayMetafile(FileBytes(), painter, target);
        return;
    }
    // Saving and restoring keeps the smoothing hint from affecting what the caller draws next.
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.drawImage(target, Decode().image);
    painter.restore();
}

QPicture StoredGraphic::ToPicture() const
{
    QPicture picture;
    const QSize size = NaturalSize();
    if (size.isEmpty())
        return picture;
    QPainter painter(&picture);
    Draw(painter, QRectF(QPointF(0, 0), QSizeF(size)));
    // Recording has to end before the bounds are set, so that the natural size replaces the bounds
    // gathered from the drawing.
    painter.end();
    picture.setBoundingRect(QRect(QPoint(0, 0), size));
    return picture;
}
