/*
 * Walks the records of an enhanced metafile in order and turns each into calls on a
 * MetafileDevice, which does the mapping and drawing. PlayEmfRecords checks the header, cuts the
 * bytes into records and hands each one to Dispatch, which either reads the few fields a simple
 * record has or passes the record to a helper for polygons, text or bitmaps. Simple attributes are
 * written straight into the device's current state, while mapping, clipping, objects and figures
 * go through its methods. Fields are read in sequence through a cursor, so the order of reads must
 * match the record layout; strings, advances and bitmaps are fetched by offset instead. Whatever
 * does not fit inside its record is dropped, and playing goes on with the next one.
 */
#include "platform/picture/BmpFile.h"
#include "platform/picture/ByteReader.h"
#include "platform/picture/MetafileDevice.h"
#include "platform/picture/MetafilePlayers.h"
#include "platform/system/Windows1252.h"

namespace {

// The type and the size, four bytes each. The size counts these bytes too, so no valid record
// claims less than this.
constexpr int kRecordHeaderBytes = 8;
constexpr int kGlyphIndexOption = 0x0010;
constexpr int kDxDyOption = 0x2000;

// One record, read from just after its type and size; offsets inside records count from
// the record's first byte.
class Record {
public:
    // The cursor starts past the type and size, while At() still counts from the first byte, as
    // the offsets stored in records do.
    explicit Record(QByteArrayView bytes) : bytes_(bytes), in_(bytes, kRecordHeaderBytes) {}

    ByteReader &In() { return in_; }
    // The x value gets its own statement because C++ leaves the order of evaluating arguments
    // open; two reads in one call could swap x and y. The other pair readers here do the same.
    QPointF PointL() { const double x = in_.I32(); return QPointF(x, in_.I32()); }
    QPointF PointS() { const double x = in_.I16(); return QPointF(x, in_.I16()); }
    QSizeF SizeL() { const double w = in_.I32(); return QSizeF(w, in_.I32()); }
    QRectF RectL()
    {
        const QPointF topLeft = PointL();
        return QRectF(topLeft, PointL());
    }
    QTransform Xform()
    {
        // Declarators in one declaration are initialised left to right, so several reads on a line
        // keep the order of the record. The functions below rely on this as well.
        const double m11 = in_.F32(), m12 = in_.F32(), m21 = in_.F32(), m22 = in_.F32(), dx = in_.F32(), dy = in_.F32();
        return QTransform(m11, m12, m21, m22, dx, dy);
    }
    QPolygonF Points(qint64 count, bool shortPoints)
    {
        QPolygonF points;
        const int size = shortPoints ? 4 : 8;
        // The count comes from the file, so it is checked against the bytes left before anything
        // is reserved. With short points, 100 points need 400 bytes; if fewer remain, the result
        // is empty and the cursor has not moved. The 64-bit count keeps the product from
        // overflowing.
        if (count <= 0 || count * size > in_.Remaining())
            return points;
        points.reserve(qsizetype(count));
        for (qint64 i = 0; i < count; ++i)
            points.append(shortPoints ? PointS() : PointL());
        return points;
    }
    QByteArrayView At(quint32 offset, quint32 length) const
    {
        // The length is compared with what remains after the offset instead of adding the two,
        // since a 32-bit sum could wrap: 0xFFFFFFF0 plus 0x20 gives 0x10, which would look as if
        // it fitted. Out-of-range requests give an empty view, which callers treat as absent data.
        if (offset > bytes_.size() || length > bytes_.size() - offset)
            return {};
        return bytes_.sliced(offset, length);
    }

private:
    QByteArrayView bytes_;
    ByteReader in_;
};

// Builds one path from the rectangles of a region: a header giving its own size, a type, and the
// rectangle count, then 16 bytes for each rectangle. The result is in the units the data uses; no
// mapping is applied here.
QPainterPath ReadRegionData(QByteArrayView data)
{
    ByteReader in(data);
    const quint32 headerBytes = in.U32();
    in.U32();
    const quint32 count = in.U32();
    // A header size below the standard 32 bytes or beyond the data is ignored, and the rectangles
    // are taken to start right after a standard header.
    in.Seek(headerBytes >= 32 && headerBytes <= quint32(data.size()) ? headerBytes : 32);
    QPainterPath region;
    // With the default odd-even rule, an area covered by two rectangles would become a hole;
    // winding fill makes it part of the region.
    region.setFillRule(Qt::WindingFill);
    // A count that does not fit the remaining bytes gives an empty region, not the part that could
    // be read.
    if (qint64(count) * 16 > in.Remaining())
        return region;
    for (quint32 i = 0; i < count; ++i) {
        const double left = in.I32(), top = in.I32(), right = in.I32(), bottom = in.I32();
        region.addRect(QRectF(QPointF(left, top), QPointF(right, bottom)));
    }
    return region;
}

// Decodes a bitmap whose header and pixels sit at separate offsets of the record. A missing or
// out-of-range header gives a null image, so callers that need a picture test for that.
QImage RecordBitmap(const Record &record, quint32 offInfo, quint32 infoBytes, quint32 offBits, quint32 bitsBytes)
{
    const QByteArrayView info = record.At(offInfo, infoBytes);
    const QByteArrayView bits = record.At(offBits, bitsBytes);
    if (info.isEmpty())
        return {};
    return DecodeDibParts(info, bits);
}

// Blending bitmaps keep premultiplied alpha in the fourth byte that plain 32-bit bitmaps
// leave unused, so they are read here rather than through the bitmap decoder.
QImage PremultipliedBitmap(const Record &record, quint32 offInfo, quint32 infoBytes, quint32 offBits, quint32 bitsBytes)
{
    const std::optional<DibHeader> header = ParseDibHeader(record.At(offInfo, infoBytes));
    if (!header || header->bitCount != 32 || header->compression != 0)
        return {};
    const QByteArrayView bits = record.At(offBits, bitsBytes);
    // Rows are padded to four bytes, and 32-bit pixels meet that without padding, so width times
    // four is the exact row length.
    const qint64 stride = qint64(header->width) * 4;
    if (bits.size() < stride * header->height)
        return {};
    QImage image(header->width, header->height, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return {};
    for (int row = 0; row < header->height; ++row) {
        const int y = header->topDown ? row : header->height - 1 - row;
        const uchar *in = reinterpret_cast<const uchar *>(bits.data()) + row * stride;
        QRgb *out = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < header->width; ++x, in += 4) {
            const int alpha = in[3];
            // The bytes are in the order blue, green, red, alpha. A premultiplied colour may not
            // exceed its alpha, so a red of 200 with an alpha of 128 is held to 128; larger values
            // would break the image format's rule and blend wrongly.
            out[x] = qRgba(std::min<int>(in[2], alpha), std::min<int>(in[1], alpha), std::min<int>(in[0], alpha), alpha);
        }
    }
    return image;
}

std::optional<DibHeader> RecordDibHeader(const Record &record, quint32 offInfo, quint32 infoBytes)
{
    return ParseDibHeader(record.At(offInfo, infoBytes));
}

void Polys(MetafileDevice &device, EmfRecord type, Record &r)
{
    // Relies on the numbering of the record types: among those sent here, the 16-bit variants all
    // come after the 32-bit ones. A new type added to this function has to fit that order.
    const bool shortPoints = type >= EmfRecord::PolyBezier16;
    // Read only to move the cursor past the bounding rectangle, which drawing does not need. Other
    // helpers that discard a RectL do it for the same reason.
    r.RectL();
    const quint32 count = r.In().U32();
    const QPolygonF points = r.Points(count, shortPoints);
    if (points.isEmpty())
        return;
    switch (type) {
    case EmfRecord::PolyBezier:
    case EmfRecord::PolyBezier16: device.PolyBezier(points, false); break;
    case EmfRecord::PolyBezierTo:
    case EmfRecord::PolyBezierTo16: device.PolyBezier(points, true); break;
    case EmfRecord::Polygon:
    case EmfRecord::Polygon16: device.Polygon(points); break;
    case EmfRecord::Polyline:
    case EmfRecord::Polyline16: device.Polyline(points); break;
    case EmfRecord::PolylineTo:
    case EmfRecord::PolylineTo16: device.PolylineTo(points); break;
    default: break;
    }
}

void PolyPolys(MetafileDevice &device, EmfRecord type, Record &r)
{
    const bool shortPoints = type == EmfRecord::PolyPolyline16 || type == EmfRecord::PolyPolygon16;
    r.RectL();
    const quint32 polygons = r.In().U32();
    const quint32 total = r.In().U32();
    // Each shape has a four-byte point count, so the number of shapes is limited by the bytes left
    // before the list grows.
    if (qint64(polygons) * 4 > r.In().Remaining())
        return;
    QList<quint32> counts;
    qint64 sum = 0;
    for (quint32 i = 0; i < polygons; ++i) {
        counts.append(r.In().U32());
        sum += counts.last();
    }
    // The counts must add up to the stated total, or the slices below would not match the points.
    // The sum is kept in 64 bits so that large counts cannot wrap round to a matching value.
    if (sum != total)
        return;
    const QPolygonF points = r.Points(total, shortPoints);
    if (qint64(points.size()) != qint64(total))
        return;
    QList<QPolygonF> shapes;
    qsizetype start = 0;
    for (quint32 count : counts) {
        // Consecutive slices of one shared list: counts of 3 and 4 take points 0 to 2 and then 3
        // to 6.
        shapes.append(points.mid(start, count));
        start += count;
    }
    if (type == EmfRecord::PolyPolygon || type == EmfRecord::PolyPolygon16)
        device.PolyPolygon(shapes);
    else
        device.PolyPolyline(shapes);
}

// Plays a text record with either byte codes or UTF-16 units. The fixed fields are read first,
// then the string and the optional advances are fetched by their offsets. A string that lies
// outside the record drops the text; unusable advances only leave the list empty, and the text is
// still passed on.
void ExtTextOut(MetafileDevice &device, Record &r, bool wide)
{
    r.RectL();
    r.In().Skip(12);
    const QPointF reference = r.PointL();
    const quint32 count = r.In().U32();
    const quint32 offString = r.In().U32();
    const quint32 options = r.In().U32();
    const QRectF rect = r.RectL();
    const quint32 offDx = r.In().U32();
    // Glyph indices are numbers inside one particular font, not characters, so they cannot be
    // drawn as text in another. The cap of 0x100000 characters also keeps the 32-bit byte counts
    // below in range: at most eight bytes of advances each, or 8 MiB.
    if (r.In().Failed() || count == 0 || count > 0x100000 || (options & kGlyphIndexOption))
        return;
    const QByteArrayView text = r.At(offString, count * (wide ? 2 : 1));
    if (text.isEmpty())
        return;
    QList<uint> codes;
    codes.reserve(count);
    // UTF-16 units are put together from the low byte and then the high byte: 0x41 0x26 becomes
    // 0x2641. The casts to uchar stop bytes above 127 from being sign-extended.
    for (quint32 i = 0; i < count; ++i)
        codes.append(wide ? uint(uchar(text[2 * i]) | (uchar(text[2 * i + 1]) << 8)) : uint(uchar(text[i])));
    QList<double> dx;
    // With this option, each character has a horizontal and a vertical advance. Both must be read
    // to stay in step, but only the horizontal one is kept.
    const int step = (options & kDxDyOption) ? 2 : 1;
    const QByteArrayView advances = offDx ? r.At(offDx, count * 4 * step) : QByteArrayView();
    if (!advances.isEmpty()) {
        ByteReader in(advances);
        for (quint32 i = 0; i < count; ++i) {
            dx.append(in.I32());
            if (step == 2)
                in.I32();
        }
    }
    std::optional<QRectF> box;
    // The rectangle has a meaning only when the text is to be clipped to it or given an opaque
    // background; otherwise the device gets none.
    if (options & (gdi::TextOpaque | gdi::TextClipped))
        box = rect;
    device.TextOut(reference, codes, wide ? MetafileDevice::TextEncoding::Utf16 : MetafileDevice::TextEncoding::Ansi,
                   dx, int(options), box);
}

// Reads a logical font from the cursor. The loop stops at the terminating zero and leaves the
// cursor inside the 32-unit name field, so a caller that needs anything after the font must seek
// to it.
MetaFont ReadLogFontW(ByteReader &in)
{
    MetaFont font;
    font.height = in.I32();
    font.width = in.I32();
    font.escapement = in.I32();
    // The orientation of single characters is skipped; only the escapement, the slope of the whole
    // line, is kept.
    in.I32();
    font.weight = in.I32();
    font.italic = in.U8() != 0;
    font.underline = in.U8() != 0;
    font.strikeOut = in.U8() != 0;
    font.charset = in.U8();
    in.Skip(4);
    QString face;
    for (int i = 0; i < 32; ++i) {
        const char16_t unit = in.U16();
        if (unit == 0 || in.Failed())
            break;
        face.append(QChar(unit));
    }
    font.face = face;
    return font;
}

// Plays the blits that share one layout up to the bitmap offsets. The field read as the raster
// operation holds a blend function for AlphaBlend and a colour key for TransparentBlt, so those
// branches work the effect into the image's alpha and then ask for a plain source copy.
void Blt(MetafileDevice &device, EmfRecord type, Record &r)
{
    ByteReader &in = r.In();
    r.RectL();
    const double xDest = in.I32(), yDest = in.I32(), cxDest = in.I32(), cyDest = in.I32();
    const quint32 rop = in.U32();
    const double xSrc = in.I32(), ySrc = in.I32();
    const QTransform sourceTransform = r.Xform();
    in.U32();
    in.U32();
    const quint32 offInfo = in.U32(), infoBytes = in.U32(), offBits = in.U32(), bitsBytes = in.U32();
    // BitBlt and MaskBlt store no source size because they do not scale; their source is as large
    // as the destination.
    double cxSrc = cxDest;
    double cySrc = cyDest;
    if (type != EmfRecord::BitBlt && type != EmfRecord::MaskBlt) {
        cxSrc = in.I32();
        cySrc = in.I32();
    }
    if (in.Failed())
        return;
    const QRectF dest(xDest, yDest, cxDest, cyDest);
    // Without a source bitmap, the operation involves only the brush and the destination.
    if (infoBytes == 0) {
        device.PatBlt(dest, rop);
        return;
    }
    QImage image = RecordBitmap(r, offInfo, infoBytes, offBits, bitsBytes);
    if (image.isNull())
        return;
    // The source rectangle is in the logical units of the source device context, and the recorded
    // transform takes it to bitmap pixels. A transform that cannot be used is ignored, not allowed
    // to spoil the rectangle.
    const QRectF source = MetafileDevice::IsUsableTransform(sourceTransform)
                              ? sourceTransform.mapRect(QRectF(xSrc, ySrc, cxSrc, cySrc))
                              : QRectF(xSrc, ySrc, cxSrc, cySrc);
    quint32 drawRop = rop;
    if (type == EmfRecord::AlphaBlend) {
        // The blend function: constant alpha in the third byte, per-pixel alpha flag in the fourth.
        const int constantAlpha = (rop >> 16) & 0xFF;
        // For a field of 0x01800000, the constant alpha is 0x80, or 128, and the per-pixel flag is
        // set. If the alpha cannot be read, the picture decoded above stays in use.
        const bool pixelAlpha = (rop >> 24) & 0x01;
        if (pixelAlpha) {
            const QImage withAlpha = PremultipliedBitmap(r, offInfo, infoBytes, offBits, bitsBytes);
            if (!withAlpha.isNull())
                image = withAlpha;
        }
        image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        if (constantAlpha < 255) {
            // Painting onto a cleared image scales colour and alpha together, which keeps the
            // pixels premultiplied; 128 gives an opacity of about 0.5. The fill is needed because
            // a new QImage starts with undefined contents.
            QImage faded(image.size(), QImage::Format_ARGB32_Premultiplied);
            faded.fill(Qt::transparent);
            QPainter painter(&faded);
            painter.setOpacity(constantAlpha / 255.0);
            painter.drawImage(0, 0, image);
            painter.end();
            image = faded;
        }
        drawRop = gdi::kSrcCopy;
    } else if (type == EmfRecord::TransparentBlt) {
        const QRgb key = MetafileDevice::ColorFromRef(rop).rgb();
        image = image.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < image.height(); ++y) {
            QRgb *line = reinterpret_cast<QRgb *>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                // The alpha byte is left out of the comparison, so a pixel matches on colour
                // alone. A match becomes fully transparent, and the source copy then leaves the
                // destination visible there.
                if ((line[x] & 0xFFFFFF) == (key & 0xFFFFFF))
                    line[x] = 0;
            }
        }
        drawRop = gdi::kSrcCopy;
    } else if (type == EmfRecord::MaskBlt) {
        drawRop = gdi::kSrcCopy;
    }
    device.DrawBitmap(image, source, dest, drawRop);
}

void StretchDiBits(MetafileDevice &device, EmfRecord type, Record &r)
{
    ByteReader &in = r.In();
    r.RectL();
    const double xDest = in.I32(), yDest = in.I32(), xSrc = in.I32(), ySrc = in.I32(), cxSrc = in.I32(), cySrc = in.I32();
    const quint32 offInfo = in.U32(), infoBytes = in.U32(), offBits = in.U32(), bitsBytes = in.U32();
    in.U32();
    quint32 rop = gdi::kSrcCopy;
    // SetDiBitsToDevice does not scale and carries no destination size or raster operation, so the
    // source size and a plain copy stand unless the stretching record replaces them.
    double cxDest = cxSrc;
    double cyDest = cySrc;
    if (type == EmfRecord::StretchDiBits) {
        rop = in.U32();
        cxDest = in.I32();
        cyDest = in.I32();
    }
    if (in.Failed())
        return;
    const std::optional<DibHeader> header = RecordDibHeader(r, offInfo, infoBytes);
    if (!header)
        return;
    const QImage image = RecordBitmap(r, offInfo, infoBytes, offBits, bitsBytes);
    // For bottom-up bitmaps, the source position counts from the bottom edge, while the device
    // expects top-down pixels. With a height of 100, a start of 10 and 30 rows, the rectangle
    // begins at 100 - 10 - 30 = 60.
    const QRectF source = header->topDown ? QRectF(xSrc, ySrc, cxSrc, cySrc)
                                          : QRectF(xSrc, header->height - ySrc - cySrc, cxSrc, cySrc);
    device.DrawBitmap(image, source, QRectF(xDest, yDest, cxDest, cyDest), rop);
}

void Dispatch(MetafileDevice &device, EmfRecord type, Record &r)
{
    ByteReader &in = r.In();
    // A reference to the device's live state, so assignments below take effect for the records
    // that follow and are part of what SaveDc keeps.
    DcState &state = device.State();
    switch (type) {
    case EmfRecord::PolyBezier:
    case EmfRecord::Polygon:
    case EmfRecord::Polyline:
    case EmfRecord::PolyBezierTo:
    case EmfRecord::PolylineTo:
    case EmfRecord::PolyBezier16:
    case EmfRecord::Polygon16:
    case EmfRecord::Polyline16:
    case EmfRecord::PolyBezierTo16:
    case EmfRecord::PolylineTo16: Polys(device, type, r); break;
    case EmfRecord::PolyPolyline:
    case EmfRecord::PolyPolygon:
    case EmfRecord::PolyPolyline16:
    case EmfRecord::PolyPolygon16: PolyPolys(device, type, r); break;
    case EmfRecord::PolyDraw:
    case EmfRecord::PolyDraw16: {
        r.RectL();
        const quint32 count = in.U32();
        const QPolygonF points = r.Points(count, type == EmfRecord::PolyDraw16);
        // One type byte for each point follows directly after the points, so the points must be
        // read first. If the points were refused, their size is zero and nothing is drawn.
        const QByteArrayView types = in.Bytes(points.size());
        if (!in.Failed() && !points.isEmpty())
            device.PolyDraw(points, types.toByteArray());
        break;
    }
    case EmfRecord::SetWindowExtEx: device.SetWindowExt(r.SizeL()); break;
    case EmfRecord::SetWindowOrgEx: device.SetWindowOrg(r.PointL()); break;
    case EmfRecord::SetViewportExtEx: device.SetViewportExt(r.SizeL()); break;
    case EmfRecord::SetViewportOrgEx: device.SetViewportOrg(r.PointL()); break;
    case EmfRecord::ScaleViewportExtEx:
    case EmfRecord::ScaleWindowExtEx: {
        const double xNum = in.I32(), xDenom = in.I32(), yNum = in.I32(), yDenom = in.I32();
        // A zero divisor would make the extent infinite or undefined, so the record is ignored.
        // Otherwise the current extent is scaled: 300 with 2 over 3 becomes 200.
        if (xDenom == 0 || yDenom == 0)
            break;
        if (type == EmfRecord::ScaleWindowExtEx)
            device.SetWindowExt(QSizeF(state.windowExt.width() * xNum / xDenom, state.windowExt.height() * yNum / yDenom));
        else
            device.SetViewportExt(
                QSizeF(state.viewportExt.width() * xNum / xDenom, state.viewportExt.height() * yNum / yDenom));
        break;
    }
    case EmfRecord::SetPixelV: {
        // The position is read before the call because it precedes the colour in the record, and
        // argument order would not guarantee that.
        const QPointF at = r.PointL();
        device.SetPixel(at, MetafileDevice::ColorFromRef(in.U32()));
        break;
    }
    case EmfRecord::SetMapMode: device.SetMapMode(int(in.U32())); break;
    case EmfRecord::SetBkMode: state.bkMode = int(in.U32()); break;
    case EmfRecord::SetPolyFillMode: state.polyFillMode = int(in.U32()); break;
    case EmfRecord::SetRop2: state.rop2 = int(in.U32()); break;
    case EmfRecord::SetTextAlign: state.textAlign = int(in.U32()); break;
    case EmfRecord::SetStretchBltMode: state.stretchMode = int(in.U32()); break;
    case EmfRecord::SetTextColor: state.textColor = MetafileDevice::ColorFromRef(in.U32()); break;
    case EmfRecord::SetBkColor: state.bkColor = MetafileDevice::ColorFromRef(in.U32()); break;
    case EmfRecord::SetArcDirection: state.arcDirection = int(in.U32()); break;
    case EmfRecord::SetMiterLimit: {
        const quint32 limit = in.U32();
        if (limit >= 1 && limit <= 1000)
            state.miterLimit = limit;
        break;
    }
    case EmfRecord::OffsetClipRgn: device.OffsetClip(r.PointL()); break;
    case EmfRecord::MoveToEx: device.MoveTo(r.PointL()); break;
    case EmfRecord::LineTo: device.LineTo(r.PointL()); break;
    case EmfRecord::ExcludeClipRect: device.ExcludeClipRect(r.RectL()); break;
    case EmfRecord::IntersectClipRect: device.IntersectClipRect(r.RectL()); break;
    case EmfRecord::SaveDc: device.SaveDc(); break;
    case EmfRecord::RestoreDc: device.RestoreDc(in.I32()); break;
    case EmfRecord::SetWorldTransform: device.SetWorldTransform(r.Xform()); break;
    case EmfRecord::ModifyWorldTransform: {
        const QTransform transform = r.Xform();
        device.ModifyWorldTransform(transform, int(in.U32()));
        break;
    }
    case EmfRecord::SelectObject: device.SelectObject(in.U32()); break;
    case EmfRecord::DeleteObject: device.DeleteObject(in.U32()); break;
    case EmfRecord::CreatePen: {
        const quint32 index = in.U32();
        MetaObject pen;
        pen.kind = MetaObject::Kind::Pen;
        pen.pen.style = int(in.U32());
        pen.pen.width = std::abs(in.I32());
        // The pen width is stored as a point, of which only x counts; y is read to reach the
        // colour.
        in.I32();
        pen.pen.color = MetafileDevice::ColorFromRef(in.U32());
        device.PutObject(index, pen);
        break;
    }
    case EmfRecord::ExtCreatePen: {
        const quint32 index = in.U32();
        // Skips the offsets and sizes of a pattern bitmap; such a pen is drawn in its plain
        // colour.
        in.Skip(16);
        MetaObject pen;
        pen.kind = MetaObject::Kind::Pen;
        const quint32 style = in.U32();
        // The low 16 bits hold the line style, caps and joins, and the next bit marks a geometric
        // pen: 0x00010200 gives style 0x0200 with geometric set.
        pen.pen.style = int(style & 0xFFFF);
        pen.pen.geometric = (style & 0x00010000) != 0;
        pen.pen.width = in.U32();
        const quint32 brushStyle = in.U32();
        pen.pen.color = MetafileDevice::ColorFromRef(in.U32());
        in.U32();
        const quint32 entries = in.U32();
        // The number of dashes comes from the file, so the loop is bounded both by 64 and by the
        // end of the record.
        for (quint32 i = 0; i < entries && i < 64 && !in.Failed(); ++i)
            pen.pen.userDashes.append(in.U32());
        if (brushStyle == gdi::BrushNull)
            pen.pen.style = (pen.pen.style & ~gdi::kPenStyleMask) | gdi::PenNull;
        device.PutObject(index, pen);
        break;
    }
    case EmfRecord::CreateBrushIndirect: {
        const quint32 index = in.U32();
        MetaObject brush;
        brush.kind = MetaObject::Kind::Brush;
        brush.brush.style = int(in.U32());
        brush.brush.color = MetafileDevice::ColorFromRef(in.U32());
        brush.brush.hatch = int(in.U32());
        device.PutObject(index, brush);
        break;
    }
    case EmfRecord::CreateMonoBrush:
    case EmfRecord::CreateDibPatternBrushPt: {
        const quint32 index = in.U32();
        in.U32();
        const quint32 offInfo = in.U32(), infoBytes = in.U32(), offBits = in.U32(), bitsBytes = in.U32();
        MetaObject brush;
        brush.kind = MetaObject::Kind::Brush;
        brush.brush.style = gdi::BrushDibPatternPt;
        brush.brush.color = Qt::gray;
        brush.brush.pattern = RecordBitmap(r, offInfo, infoBytes, offBits, bitsBytes);
        // Stored even when the bitmap could not be decoded, so the index still holds a brush with
        // a null pattern.
        device.PutObject(index, brush);
        break;
    }
    case EmfRecord::ExtCreateFontIndirectW: {
        const quint32 index = in.U32();
        MetaObject font;
        font.kind = MetaObject::Kind::Font;
        font.font = ReadLogFontW(in);
        device.PutObject(index, font);
        break;
    }
    case EmfRecord::CreatePalette: {
        MetaObject palette;
        palette.kind = MetaObject::Kind::Palette;
        // Only the index is read. The entry keeps the slot filled with an object of the right
        // kind; its colours are not used.
        device.PutObject(in.U32(), palette);
        break;
    }
    case EmfRecord::AngleArc: {
        const QPointF centre = r.PointL();
        const double radius = in.U32();
        const double start = in.F32();
        const double sweep = in.F32();
        device.AngleArc(centre, radius, start, sweep);
        break;
    }
    case EmfRecord::Ellipse: device.Ellipse(r.RectL()); break;
    case EmfRecord::Rectangle: device.Rectangle(r.RectL()); break;
    case EmfRecord::RoundRect: {
        const QRectF box = r.RectL();
        device.RoundRect(box, r.SizeL());
        break;
    }
    case EmfRecord::Arc:
    case EmfRecord::ArcTo:
    case EmfRecord::Chord:
    case EmfRecord::Pie: {
        const QRectF box = r.RectL();
        const QPointF start = r.PointL();
        const QPointF end = r.PointL();
        const MetafileDevice::ArcKind kind = type == EmfRecord::Arc     ? MetafileDevice::ArcKind::Arc
                                           : type == EmfRecord::ArcTo   ? MetafileDevice::ArcKind::ArcTo
                                           : type == EmfRecord::Chord   ? MetafileDevice::ArcKind::Chord
                                                                        : MetafileDevice::ArcKind::Pie;
        device.ArcFigure(kind, box, start, end);
        break;
    }
    case EmfRecord::BeginPath: device.BeginPath(); break;
    case EmfRecord::EndPath: device.EndPath(); break;
    case EmfRecord::CloseFigure: device.CloseFigure(); break;
    case EmfRecord::AbortPath: device.AbortPath(); break;
    case EmfRecord::FillPath: device.FillPath(); break;
    case EmfRecord::StrokePath: device.StrokePath(); break;
    case EmfRecord::StrokeAndFillPath: device.StrokeAndFillPath(); break;
    case EmfRecord::SelectClipPath: device.SelectClipPath(int(in.U32())); break;
    case EmfRecord::FillRgn:
    case EmfRecord::FrameRgn: {
        r.RectL();
        const quint32 dataBytes = in.U32();
        const MetaObject *brush = device.Object(in.U32());
        QSizeF frame;
        // The frame size lies between the brush index and the region data, so it must be read here
        // or the region would start eight bytes too early.
        if (type == EmfRecord::FrameRgn)
            frame = r.SizeL();
        const QByteArrayView data = in.Bytes(std::min<qint64>(dataBytes, in.Remaining()));
        // An index that names no object, or one of another kind, skips the record.
        if (!brush || brush->kind != MetaObject::Kind::Brush)
            break;
        if (type == EmfRecord::FillRgn)
            device.FillRegion(ReadRegionData(data), brush->brush);
        else
            device.FrameRegion(ReadRegionData(data), brush->brush, frame);
        break;
    }
    case EmfRecord::InvertRgn:
    case EmfRecord::PaintRgn: {
        r.RectL();
        const quint32 dataBytes = in.U32();
        const QPainterPath region = ReadRegionData(in.Bytes(std::min<qint64>(dataBytes, in.Remaining())));
        if (type == EmfRecord::PaintRgn)
            device.FillRegion(region, state.brush);
        else
            device.InvertRegion(region);
        break;
    }
    case EmfRecord::ExtSelectClipRgn: {
        const quint32 dataBytes = in.U32();
        const int mode = int(in.U32());
        // No data means no region at all, which differs from an empty region that would clip
        // everything away. The final true says that the coordinates are device pixels, not logical
        // units.
        if (dataBytes == 0)
            device.SelectClipRegion(std::nullopt, mode, true);
        else
            device.SelectClipRegion(ReadRegionData(in.Bytes(std::min<qint64>(dataBytes, in.Remaining()))), mode, true);
        break;
    }
    case EmfRecord::BitBlt:
    case EmfRecord::StretchBlt:
    case EmfRecord::MaskBlt:
    case EmfRecord::AlphaBlend:
    case EmfRecord::TransparentBlt: Blt(device, type, r); break;
    case EmfRecord::StretchDiBits:
    case EmfRecord::SetDiBitsToDevice: StretchDiBits(device, type, r); break;
    case EmfRecord::ExtTextOutA: ExtTextOut(device, r, false); break;
    case EmfRecord::ExtTextOutW: ExtTextOut(device, r, true); break;
    default: break;
    }
}

}  // namespace

// Returns false only when the header is refused, before anything has been drawn. A damaged record
// later on ends the loop, and the result is still true with the earlier records played. The target
// mapping is not set here, so the device needs it beforehand.
bool PlayEmfRecords(QByteArrayView emf, MetafileDevice &device)
{
    ByteReader header(emf);
    if (header.U32() != quint32(EmfRecord::Header))
        return false;
    const quint32 headerBytes = header.U32();
    // The signature sits at byte 40, after the two rectangles of the header. 88 bytes is the size
    // of the smallest header.
    header.Seek(40);
    if (header.U32() != kEmfSignature || headerBytes < 88 || headerBytes > emf.size())
        return false;
    qsizetype position = headerBytes;
    while (position + kRecordHeaderBytes <= emf.size()) {
        ByteReader in(emf, position);
        const auto type = EmfRecord(in.U32());
        const quint32 size = in.U32();
        if (type == EmfRecord::Eof)
            break;
        // A size of at least eight guarantees that the loop moves forward, and the upper bound
        // keeps the slice inside the file.
        if (size < kRecordHeaderBytes || size > emf.size() - position)
            break;
        Record record(emf.sliced(position, size));
        Dispatch(device, type, record);
        // Advances by the stated size and not by what was read, so skipped types and fields left
        // unread do not disturb the next record.
        position += size;
    }
    return true;
}
