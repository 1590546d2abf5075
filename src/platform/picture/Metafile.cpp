/*
 * Recognises metafile bytes by their headers, works out the picture's frame and plays the records
 * through a MetafileDevice. Inspecting and playing both try the enhanced header first, then the
 * placeable one, then a plain Windows header. Playing hands the device a frame, through
 * UseReferenceDevice or UseWindowAsFrame, before a record player runs. A plain metafile that sets
 * no window has no stated size, so its records are first played into a QPicture to measure them;
 * playing such a file therefore runs its records twice.
 */
#include "platform/picture/Metafile.h"

#include "platform/picture/ByteReader.h"
#include "platform/picture/MetafileDevice.h"
#include "platform/picture/MetafilePlayers.h"
#include "platform/picture/MetafileRecords.h"

#include <QPainter>
#include <QPicture>
#include <cmath>

namespace {

constexpr double kDefaultUnitsPerInch = 2540;

struct EmfHeader {
    QRectF bounds;  // reference-device pixels
    QRectF frame;   // 0.01 mm
    QSizeF devicePixels;
    QSizeF deviceMillimetres;

    // Falls back to 96 dots per inch (about 3.78 a millimetre) when any size is zero or negative,
    // so callers may divide by the result.
    QSizeF PixelsPerMillimetre() const
    {
        if (devicePixels.width() <= 0 || devicePixels.height() <= 0 || deviceMillimetres.width() <= 0
            || deviceMillimetres.height() <= 0)
            return QSizeF(96 / 25.4, 96 / 25.4);
        return QSizeF(devicePixels.width() / deviceMillimetres.width(), devicePixels.height() / deviceMillimetres.height());
    }
};

// Reads the fields in file order and checks for running off the end once, after the last read.
// Nothing is returned unless the signature and the record size hold.
std::optional<EmfHeader> ReadEmfHeader(QByteArrayView bytes)
{
    ByteReader in(bytes);
    if (in.U32() != quint32(EmfRecord::Header))
        return std::nullopt;
    const quint32 size = in.U32();
    EmfHeader header;
    const auto rect = [&in] {
        const double left = in.I32(), top = in.I32(), right = in.I32(), bottom = in.I32();
        return QRectF(QPointF(left, top), QPointF(right, bottom)).normalized();
    };
    header.bounds = rect();
    header.frame = rect();
    // Type, size and two 16-byte rectangles put the signature at byte 40. The header must reach
    // byte 88, where the four device sizes starting at byte 72 end.
    if (in.U32() != kEmfSignature || size < 88 || size > bytes.size())
        return std::nullopt;
    in.Seek(72);
    const double deviceWidth = in.I32(), deviceHeight = in.I32();
    const double millimetresWidth = in.I32(), millimetresHeight = in.I32();
    if (in.Failed())
        return std::nullopt;
    header.devicePixels = QSizeF(deviceWidth, deviceHeight);
    header.deviceMillimetres = QSizeF(millimetresWidth, millimetresHeight);
    // Without a frame, the bounds in device pixels tell the size.
    if (header.frame.isEmpty() && !header.bounds.isEmpty()) {
        // Pixels become hundredths of a millimetre: at 96 dots per inch, bounds 96 pixels wide
        // give a frame of 2540, one inch.
        const QSizeF perMm = header.PixelsPerMillimetre();
        header.frame = QRectF(header.bounds.x() * 100 / perMm.width(), header.bounds.y() * 100 / perMm.height(),
                              header.bounds.width() * 100 / perMm.width(), header.bounds.height() * 100 / perMm.height());
    }
    return header;
}

struct Placeable {
    QRectF frame;
    double unitsPerInch = kDefaultUnitsPerInch;
};

// Success also promises that a whole placeable header is present, so callers may slice it off.
// Swapped corners are put in order, and a zero inch falls back to 2540.
std::optional<Placeable> ReadPlaceable(QByteArrayView bytes)
{
    ByteReader in(bytes);
    if (in.U32() != kPlaceableKey)
        return std::nullopt;
    in.U16();
    const double left = in.I16(), top = in.I16(), right = in.I16(), bottom = in.I16();
    const int inch = in.U16();
    if (in.Failed() || bytes.size() < kPlaceableHeaderBytes)
        return std::nullopt;
    return Placeable{QRectF(QPointF(left, top), QPointF(right, bottom)).normalized(),
                     inch > 0 ? double(inch) : kDefaultUnitsPerInch};
}

// The frame of a plain Windows metafile: the window it sets up, or what it draws.
QRectF PlainWmfFrame(QByteArrayView wmf)
{
    // An extent may be negative, hence the normalizing; a window without an origin starts at zero.
    const WmfWindow window = ScanWmfWindow(wmf);
    if (window.extent)
        return QRectF(window.origin.value_or(QPointF()), *window.extent).normalized();
    QPicture picture;
    {
        // The device is destroyed before the painter it restores, and both are gone before the
        // recorded bounds are read.
        QPainter painter(&picture);
        MetafileDevice device(painter, QRectF(0, 0, 1, 1));
        // A unit window on a unit target makes one logical unit one painter unit.
        device.UseWindowAsFrame(QRectF(0, 0, 1, 1));
        PlayWmfRecords(wmf, device);
    }
    // The device subtracts the window origin, so it is added back: with origin 100, a point at 120
    // is recorded at 20 and returns to 120.
    return QRectF(picture.boundingRect()).translated(window.origin.value_or(QPointF()));
}

// Low byte first, whatever the byte order of the host.
void PutU16(QByteArray &out, quint16 value)
{
    out.append(char(value & 0xFF));
    out.append(char(value >> 8));
}

}  // namespace

QSize MetafileInfo::SizeInPixels(double pixelsPerInch) const
{
    if (frame.isEmpty() || unitsPerInch <= 0)
        return QSize();
    // A frame 5080 wide at 2540 units per inch gives 192 pixels at 96 per inch.
    return QSize(int(std::lround(frame.width() * pixelsPerInch / unitsPerInch)),
                 int(std::lround(frame.height() * pixelsPerInch / unitsPerInch)));
}

std::optional<MetafileInfo> InspectMetafile(QByteArrayView bytes)
{
    if (const std::optional<EmfHeader> emf = ReadEmfHeader(bytes))
        return MetafileInfo{MetafileKind::Enhanced, false, emf->frame, kDefaultUnitsPerInch};
    if (const std::optional<Placeable> placeable = ReadPlaceable(bytes)) {
        // A placeable header with no Windows metafile behind it is refused here, not tried again
        // as a plain one.
        if (WmfHeaderBytes(bytes.sliced(kPlaceableHeaderBytes)) == 0)
            return std::nullopt;
        return MetafileInfo{MetafileKind::Windows, true, placeable->frame, placeable->unitsPerInch};
    }
    if (WmfHeaderBytes(bytes) == 0)
        return std::nullopt;
    return MetafileInfo{MetafileKind::Windows, false, PlainWmfFrame(bytes), kDefaultUnitsPerInch};
}

quint16 PlaceableChecksum(QByteArrayView header)
{
    ByteReader in(header);
    quint16 sum = 0;
    for (int i = 0; i < 10; ++i)
        sum ^= in.U16();
    return sum;
}

QByteArray AddPlaceableHeader(QByteArrayView plainWmf)
{
    if (WmfHeaderBytes(plainWmf) == 0 || ReadPlaceable(plainWmf))
        return {};
    const QRectF frame = PlainWmfFrame(plainWmf);
    // Values outside 16 bits stick at the limits: 40000 becomes 32767, and -5 is stored as 0xFFFB.
    const auto clamp16 = [](double value) { return quint16(qint16(std::clamp(std::lround(value), -32768L, 32767L))); };
    QByteArray out;
    out.reserve(kPlaceableHeaderBytes + plainWmf.size());
    PutU16(out, quint16(kPlaceableKey & 0xFFFF));
    PutU16(out, quint16(kPlaceableKey >> 16));
    PutU16(out, 0);
    PutU16(out, clamp16(frame.left()));
    PutU16(out, clamp16(frame.top()));
    PutU16(out, clamp16(frame.right()));
    PutU16(out, clamp16(frame.bottom()));
    PutU16(out, quint16(kDefaultUnitsPerInch));
    PutU16(out, 0);
    PutU16(out, 0);
    // Exactly 20 bytes are written by now, the ten words the checksum covers; adding a field
    // before this line would break that.
    PutU16(out, PlaceableChecksum(out));
    out.append(plainWmf.data(), plainWmf.size());
    return out;
}

bool PlayMetafile(QByteArrayView bytes, QPainter &painter, const QRectF &target)
{
    if (const std::optional<EmfHeader> emf = ReadEmfHeader(bytes)) {
        MetafileDevice device(painter, target);
        const QSizeF perMm = emf->PixelsPerMillimetre();
        // The frame goes from hundredths of a millimetre to reference-device pixels, the units the
        // device expects.
        const QRectF frame(emf->frame.x() * perMm.width() / 100, emf->frame.y() * perMm.height() / 100,
                           emf->frame.width() * perMm.width() / 100, emf->frame.height() * perMm.height() / 100);
        device.UseReferenceDevice(frame, perMm);
        return PlayEmfRecords(bytes, device);
    }
    QByteArrayView wmf = bytes;
    QRectF frame;
    if (const std::optional<Placeable> placeable = ReadPlaceable(bytes)) {
        wmf = bytes.sliced(kPlaceableHeaderBytes);
        frame = placeable->frame;
    } else {
        frame = PlainWmfFrame(bytes);
    }
    if (WmfHeaderBytes(wmf) == 0)
        return false;
    MetafileDevice device(painter, target);
    device.UseWindowAsFrame(frame);
    return PlayWmfRecords(wmf, device);
}
