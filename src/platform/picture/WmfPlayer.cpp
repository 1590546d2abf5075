/*
 * Plays the records of a Windows metafile onto a MetafileDevice. PlayWmfRecords checks the header,
 * walks the records by their length in words and hands the parameters of each to Dispatch, which
 * changes the device's state, adds to its object table or draws. Drawing relies on the state and
 * the numbered objects left by earlier records, so the records must be played in file order.
 * ScanWmfWindow walks the same records without a device, just to find the window.
 */
#include "platform/picture/BmpFile.h"
#include "platform/picture/ByteReader.h"
#include "platform/picture/MetafileDevice.h"
#include "platform/picture/MetafilePlayers.h"
#include "platform/system/Windows1252.h"

namespace {

// A record's parameters: 16-bit words, many of them listed last coordinate first.
class Params {
public:
    explicit Params(QByteArrayView bytes) : bytes_(bytes) {}

    int Words() const { return int(bytes_.size() / 2); }
    qint16 I16(int word) const { return qint16(U16(word)); }
    // Little-endian, so the hex bytes 34 12 read as 0x1234. A word that is not wholly inside the
    // parameters reads as 0, which lets Dispatch index fixed words of a short record without
    // checking its length first.
    quint16 U16(int word) const
    {
        if (word < 0 || 2 * qsizetype(word) + 2 > bytes_.size())
            return 0;
        return quint16(uchar(bytes_[2 * word]) | (uchar(bytes_[2 * word + 1]) << 8));
    }
    quint32 U32(int word) const { return U16(word) | (quint32(U16(word + 1)) << 16); }
    QPointF Point(int word) const { return QPointF(I16(word), I16(word + 1)); }
    // The rectangle stored as bottom, right, top, left from `word` on.
    QRectF ReversedRect(int word) const
    {
        // For word 0 the left and top come from words 3 and 2, the right and bottom from words 1
        // and 0.
        return QRectF(QPointF(I16(word + 3), I16(word + 2)), QPointF(I16(word + 1), I16(word)));
    }
    QByteArrayView From(int word) const
    {
        const qsizetype start = 2 * qsizetype(word);
        return start <= bytes_.size() ? bytes_.sliced(start) : QByteArrayView();
    }

private:
    QByteArrayView bytes_;
};

// Each point takes two words, x first, so 3 points from word 1 need a record of 7 words. When they
// do not all fit, the polygon comes back empty rather than cut short.
QPolygonF Points(const Params &p, int word, int count)
{
    QPolygonF points;
    if (count <= 0 || word + 2 * qint64(count) > p.Words())
        return points;
    points.reserve(count);
    for (int i = 0; i < count; ++i)
        points.append(p.Point(word + 2 * i));
    return points;
}

QString FaceName(QByteArrayView bytes)
{
    const qsizetype end = bytes.indexOf('\0');
    return FromWindows1252(end >= 0 ? bytes.first(end) : bytes.first(std::min<qsizetype>(bytes.size(), 32)));
}

// Word 3, the orientation, is not read. Byte-sized fields start at word 5: italic, underline,
// strike-out, charset and four more that are passed over, then the face name. A record too short
// for those eight bytes keeps MetaFont's defaults for them and for the face.
MetaFont ReadFont(const Params &p)
{
    MetaFont font;
    font.height = p.I16(0);
    font.width = p.I16(1);
    font.escapement = p.I16(2);
    font.weight = p.I16(4);
    const QByteArrayView flags = p.From(5);
    if (flags.size() >= 8) {
        font.italic = flags[0] != 0;
        font.underline = flags[1] != 0;
        font.strikeOut = flags[2] != 0;
        font.charset = uchar(flags[3]);
        font.face = FaceName(flags.sliced(8));
    }
    return font;
}

// A device-dependent monochrome or colour bitmap of the oldest kind, as pattern brushes hold them.
QImage ReadBitmap16(QByteArrayView bytes)
{
    ByteReader in(bytes);
    in.I16();
    const int width = in.I16();
    const int height = in.I16();
    const int widthBytes = in.I16();
    const int planes = in.U8();
    const int bitsPixel = in.U8();
    // Only one plane of one bit per pixel, up to 256 on a side, is taken. The row test also turns
    // away a negative widthBytes and keeps x / 8 inside its row.
    if (in.Failed() || width <= 0 || height <= 0 || width > 256 || height > 256 || planes != 1 || bitsPixel != 1
        || widthBytes * 8 < width)
        return {};
    const QByteArrayView bits = in.Bytes(qsizetype(widthBytes) * height);
    if (in.Failed())
        return {};
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The leftmost pixel is the highest bit: x = 10 is byte 1 of the row, shifted right by
            // 5.
            const bool set = (uchar(bits[y * widthBytes + x / 8]) >> (7 - x % 8)) & 1;
            image.setPixel(x, y, set ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
        }
    }
    return image;
}

// Rebuilds a region from its scans, each a band from top to bottom holding left and right pairs. A
// scan's count is of coordinates, not pairs, so 4 means two rectangles. A region cut short keeps
// the rectangles read before the end.
QPainterPath ReadRegion(QByteArrayView bytes)
{
    ByteReader in(bytes);
    in.Skip(10);
    const int scanCount = in.I16();
    in.Skip(10);
    QPainterPath region;
    for (int scan = 0; scan < scanCount && !in.Failed(); ++scan) {
        const int count = in.U16();
        const int top = in.I16();
        const int bottom = in.I16();
        for (int i = 0; i + 1 < count && !in.Failed(); i += 2) {
            const int left = in.I16();
            const int right = in.I16();
            if (!in.Failed())
                region.addRect(QRectF(QPointF(left, top), QPointF(right, bottom)));
        }
        // The count is repeated after the pairs and has to be consumed, or the next scan would
        // start one word early.
        in.U16();
    }
    // Winding fill keeps overlapping rectangles filled; under the odd-even default their overlap
    // would become a hole.
    region.setFillRule(Qt::WindingFill);
    return region;
}

// Source rectangles of the DIB records count rows from the bitmap's last row when it is
// stored bottom-up; the decoded image always runs top-down.
QRectF DibSource(const DibHeader &header, double x, double y, double width, double height)
{
    if (header.topDown)
        return QRectF(x, y, width, height);
    // With 100 rows, y 0 and height 20 mean the last 20 rows of the decoded image, from 100 - 0 -
    // 20 = 80.
    return QRectF(x, header.height - y - height, width, height);
}

// Draws the packed DIB that ends a record, or nothing when its header cannot be parsed.
// dibCoordinates is true for StretchDib and SetDibToDevice, whose source rows follow the storage
// order, and false for DibStretchBlt and DibBitBlt, which count from the top.
void DrawDib(MetafileDevice &device, QByteArrayView dib, quint32 rop, double xSrc, double ySrc, double srcWidth,
             double srcHeight, const QRectF &dest, bool dibCoordinates)
{
    const std::optional<DibHeader> header = ParseDibHeader(dib);
    if (!header)
        return;
    const QImage image = DecodePackedDib(dib);
    const QRectF source = dibCoordinates ? DibSource(*header, xSrc, ySrc, srcWidth, srcHeight)
                                         : QRectF(xSrc, ySrc, srcWidth, srcHeight);
    device.DrawBitmap(image, source, dest, rop);
}

void TextRecord(MetafileDevice &device, QPointF at, QByteArrayView text, const QList<double> &dx, int options,
                const std::optional<QRectF> &rect)
{
    QList<uint> codes;
    codes.reserve(text.size());
    // Without the cast to uchar, bytes from 0x80 up would turn into huge codes where char is
    // signed.
    for (char c : text)
        codes.append(uchar(c));
    device.TextOut(at, codes, MetafileDevice::TextEncoding::Ansi, dx, options, rect);
}

MetaObject Pen(const Params &p)
{
    MetaObject object;
    object.kind = MetaObject::Kind::Pen;
    object.pen.style = p.U16(0);
    object.pen.width = std::abs(p.I16(1));
    object.pen.color = MetafileDevice::ColorFromRef(p.U32(3));
    return object;
}

MetaObject Brush(const Params &p)
{
    MetaObject object;
    object.kind = MetaObject::Kind::Brush;
    object.brush.style = p.U16(0);
    object.brush.color = MetafileDevice::ColorFromRef(p.U32(1));
    object.brush.hatch = p.U16(3);
    return object;
}

// The object is returned even when its pattern could not be decoded, because the create record
// still has to take its number in the object table.
MetaObject PatternBrush(const Params &p, bool dibRecord)
{
    MetaObject object;
    object.kind = MetaObject::Kind::Brush;
    object.brush.style = gdi::BrushPattern;
    object.brush.color = Qt::gray;
    if (dibRecord) {
        const int style = p.U16(0);
        object.brush.pattern = style == gdi::BrushPattern ? ReadBitmap16(p.From(2)) : DecodePackedDib(p.From(2));
    } else {
        object.brush.pattern = ReadBitmap16(p.From(0));
    }
    return object;
}

// Carries out one record; those without a case are passed over. Parameters mostly run backwards
// from the order of the GDI call, so a point has y in word 0 and x in word 1. recordWords counts
// the three header words too and serves only to recognise blits without a bitmap.
void Dispatch(MetafileDevice &device, WmfRecord function, const Params &p, int recordWords)
{
    DcState &state = device.State();
    switch (function) {
    case WmfRecord::SetBkMode: state.bkMode = p.U16(0); break;
    case WmfRecord::SetMapMode: device.SetMapMode(p.U16(0)); break;
    case WmfRecord::SetRop2: state.rop2 = p.U16(0); break;
    case WmfRecord::SetPolyFillMode: state.polyFillMode = p.U16(0); break;
    case WmfRecord::SetTextAlign: state.textAlign = p.U16(0); break;
    case WmfRecord::SetStretchBltMode: state.stretchMode = p.U16(0); break;
    case WmfRecord::SetBkColor: state.bkColor = MetafileDevice::ColorFromRef(p.U32(0)); break;
    case WmfRecord::SetTextColor: state.textColor = MetafileDevice::ColorFromRef(p.U32(0)); break;
    case WmfRecord::SetWindowOrg: device.SetWindowOrg(QPointF(p.I16(1), p.I16(0))); break;
    case WmfRecord::SetWindowExt: device.SetWindowExt(QSizeF(p.I16(1), p.I16(0))); break;
    case WmfRecord::SetViewportOrg: device.SetViewportOrg(QPointF(p.I16(1), p.I16(0))); break;
    case WmfRecord::SetViewportExt: device.SetViewportExt(QSizeF(p.I16(1), p.I16(0))); break;
    case WmfRecord::OffsetWindowOrg:
        device.SetWindowOrg(state.windowOrg + QPointF(p.I16(1), p.I16(0)));
        break;
    case WmfRecord::OffsetViewportOrg:
        device.SetViewportOrg(state.viewportOrg + QPointF(p.I16(1), p.I16(0)));
        break;
    case WmfRecord::ScaleWindowExt:
    case WmfRecord::ScaleViewportExt: {
        // Multiplied before divided, in floating point: a width of 200 scaled by 1 over 2 becomes
        // 100. A zero divisor on either axis drops the whole record.
        const double yDenominator = p.I16(0);
        const double yNumerator = p.I16(1);
        const double xDenominator = p.I16(2);
        const double xNumerator = p.I16(3);
        if (xDenominator == 0 || yDenominator == 0)
            break;
        const QSizeF old = function == WmfRecord::ScaleWindowExt ? state.windowExt : state.viewportExt;
        const QSizeF scaled(old.width() * xNumerator / xDenominator, old.height() * yNumerator / yDenominator);
        if (function == WmfRecord::ScaleWindowExt)
            device.SetWindowExt(scaled);
        else
            device.SetViewportExt(scaled);
        break;
    }
    case WmfRecord::MoveTo: device.MoveTo(QPointF(p.I16(1), p.I16(0))); break;
    case WmfRecord::LineTo: device.LineTo(QPointF(p.I16(1), p.I16(0))); break;
    case WmfRecord::Polygon: device.Polygon(Points(p, 1, p.I16(0))); break;
    case WmfRecord::Polyline: device.Polyline(Points(p, 1, p.I16(0))); break;
    case WmfRecord::PolyPolygon: {
        const int polygons = p.U16(0);
        QList<QPolygonF> shapes;
        // The counts come first, then the points of the polygons end to end. With counts 3 and 4,
        // the first polygon starts at word 1 + 2 = 3 and the second at word 3 + 2 * 3 = 9.
        int word = 1 + polygons;
        for (int i = 0; i < polygons && word <= p.Words(); ++i) {
            const int count = p.U16(1 + i);
            shapes.append(Points(p, word, count));
            word += 2 * count;
        }
        device.PolyPolygon(shapes);
        break;
    }
    case WmfRecord::Rectangle: device.Rectangle(p.ReversedRect(0)); break;
    case WmfRecord::Ellipse: device.Ellipse(p.ReversedRect(0)); break;
    case WmfRecord::RoundRect: device.RoundRect(p.ReversedRect(2), QSizeF(p.I16(1), p.I16(0))); break;
    case WmfRecord::Arc:
    case WmfRecord::Pie:
    case WmfRecord::Chord: {
        const MetafileDevice::ArcKind kind = function == WmfRecord::Arc ? MetafileDevice::ArcKind::Arc
                                           : function == WmfRecord::Pie ? MetafileDevice::ArcKind::Pie
                                                                        : MetafileDevice::ArcKind::Chord;
        // The end point is stored first, in words 0 and 1, then the start point in 2 and 3 and the
        // bounding rectangle in 4 to 7.
        device.ArcFigure(kind, p.ReversedRect(4), QPointF(p.I16(3), p.I16(2)), QPointF(p.I16(1), p.I16(0)));
        break;
    }
    case WmfRecord::SetPixel: device.SetPixel(QPointF(p.I16(3), p.I16(2)), MetafileDevice::ColorFromRef(p.U32(0))); break;
    case WmfRecord::PatBlt:
        device.PatBlt(QRectF(p.I16(5), p.I16(4), p.I16(3), p.I16(2)), p.U32(0));
        break;
    case WmfRecord::SaveDc: device.SaveDc(); break;
    case WmfRecord::RestoreDc: device.RestoreDc(p.I16(0)); break;
    case WmfRecord::SelectObject: device.SelectObject(p.U16(0)); break;
    case WmfRecord::DeleteObject: device.DeleteObject(p.U16(0)); break;
    case WmfRecord::SelectClipRegion: {
        const MetaObject *region = device.Object(p.U16(0));
        if (region && region->kind == MetaObject::Kind::Region)
            device.SelectClipRegion(region->region, gdi::RegionCopy, false);
        else
            device.SelectClipRegion(std::nullopt, gdi::RegionCopy, false);
        break;
    }
    case WmfRecord::IntersectClipRect: device.IntersectClipRect(p.ReversedRect(0)); break;
    case WmfRecord::ExcludeClipRect: device.ExcludeClipRect(p.ReversedRect(0)); break;
    case WmfRecord::OffsetClipRegion: device.OffsetClip(QPointF(p.I16(1), p.I16(0))); break;
    case WmfRecord::FillRegion:
    case WmfRecord::FrameRegion: {
        const MetaObject *region = device.Object(p.U16(0));
        const MetaObject *brush = device.Object(p.U16(1));
        if (!region || region->kind != MetaObject::Kind::Region || !brush || brush->kind != MetaObject::Kind::Brush)
            break;
        if (function == WmfRecord::FrameRegion)
            device.FrameRegion(region->region, brush->brush, QSizeF(p.I16(3), p.I16(2)));
        else
            device.FillRegion(region->region, brush->brush);
        break;
    }
    case WmfRecord::PaintRegion:
    case WmfRecord::InvertRegion: {
        const MetaObject *region = device.Object(p.U16(0));
        if (!region || region->kind != MetaObject::Kind::Region)
            break;
        if (function == WmfRecord::PaintRegion)
            device.FillRegion(region->region, state.brush);
        else
            device.InvertRegion(region->region);
        break;
    }
    case WmfRecord::CreatePenIndirect: device.AddObject(Pen(p)); break;
    case WmfRecord::CreateBrushIndirect: device.AddObject(Brush(p)); break;
    case WmfRecord::CreateFontIndirect: {
        MetaObject font;
        font.kind = MetaObject::Kind::Font;
        font.font = ReadFont(p);
        device.AddObject(font);
        break;
    }
    case WmfRecord::DibCreatePatternBrush: device.AddObject(PatternBrush(p, true)); break;
    case WmfRecord::CreatePatternBrush: device.AddObject(PatternBrush(p, false)); break;
    case WmfRecord::CreatePalette: {
        // The palette's contents are not read, but it must still take a slot: later records select
        // objects by number, and leaving it out would shift the numbers of those created after it.
        MetaObject palette;
        palette.kind = MetaObject::Kind::Palette;
        device.AddObject(palette);
        break;
    }
    case WmfRecord::CreateRegion: {
        MetaObject region;
        region.kind = MetaObject::Kind::Region;
        region.region = ReadRegion(p.From(0));
        device.AddObject(region);
        break;
    }
    case WmfRecord::TextOut: {
        const int count = p.I16(0);
        // The string is padded to whole words and followed by y and x. A count of 5 takes 3 words,
        // so y is word 4, x is word 5 and the record needs 6.
        if (count <= 0 || 1 + (count + 1) / 2 + 2 > p.Words())
            break;
        const int after = 1 + (count + 1) / 2;
        TextRecord(device, QPointF(p.I16(after + 1), p.I16(after)), p.From(1).first(count), {}, 0, std::nullopt);
        break;
    }
    case WmfRecord::ExtTextOut: {
        const QPointF at(p.I16(1), p.I16(0));
        const int count = p.I16(2);
        const int options = p.U16(3);
        int word = 4;
        std::optional<QRectF> rect;
        if (options & (gdi::TextOpaque | gdi::TextClipped)) {
            // Stored left, top, right, bottom, unlike the reversed rectangles elsewhere, and
            // present only with one of these two options; otherwise the string starts at word 4.
            rect = QRectF(QPointF(p.I16(4), p.I16(5)), QPointF(p.I16(6), p.I16(7)));
            word = 8;
        }
        if (count <= 0 || word + (count + 1) / 2 > p.Words())
            break;
        const QByteArrayView text = p.From(word).first(count);
        word += (count + 1) / 2;
        QList<double> dx;
        // Advances are optional and used only when there is one for each byte of text. Without a
        // rectangle, a count of 3 puts text in words 4 and 5 and advances in 6 to 8. If dx stays
        // empty, the font's own widths apply.
        if (word + count <= p.Words()) {
            for (int i = 0; i < count; ++i)
                dx.append(p.I16(word + i));
        }
        TextRecord(device, at, text, dx, options, rect);
        break;
    }
    case WmfRecord::StretchDib:
        DrawDib(device, p.From(11), p.U32(0), p.I16(6), p.I16(5), p.I16(4), p.I16(3),
                QRectF(p.I16(10), p.I16(9), p.I16(8), p.I16(7)), true);
        break;
    case WmfRecord::DibStretchBlt:
        // The function number's high byte gives the parameter words of the form without a bitmap:
        // 11 here, so a record of 11 + 3 = 14 words is that form. It has an unused word before the
        // destination, hence indices one higher than below.
        if (recordWords == (int(function) >> 8) + 3) {
            device.PatBlt(QRectF(p.I16(10), p.I16(9), p.I16(8), p.I16(7)), p.U32(0));
            break;
        }
        DrawDib(device, p.From(10), p.U32(0), p.I16(5), p.I16(4), p.I16(3), p.I16(2),
                QRectF(p.I16(9), p.I16(8), p.I16(7), p.I16(6)), false);
        break;
    case WmfRecord::DibBitBlt:
        if (recordWords == (int(function) >> 8) + 3) {
            device.PatBlt(QRectF(p.I16(8), p.I16(7), p.I16(6), p.I16(5)), p.U32(0));
            break;
        }
        // The record holds a single size, so words 5 and 4 serve as width and height of both the
        // source and the destination.
        DrawDib(device, p.From(8), p.U32(0), p.I16(3), p.I16(2), p.I16(5), p.I16(4),
                QRectF(p.I16(7), p.I16(6), p.I16(5), p.I16(4)), false);
        break;
    case WmfRecord::SetDibToDevice:
        DrawDib(device, p.From(9), gdi::kSrcCopy, p.I16(4), p.I16(3), p.I16(6), p.I16(5),
                QRectF(p.I16(8), p.I16(7), p.I16(6), p.I16(5)), true);
        break;
    default: break;
    }
}

}  // namespace

// The type must be 1 or 2, the header 9 words long and the version one of two values. A placeable
// header fails the type test, so it has to be cut off beforehand.
int WmfHeaderBytes(QByteArrayView wmf)
{
    ByteReader in(wmf);
    const int type = in.U16();
    const int headerWords = in.U16();
    const int version = in.U16();
    if (in.Failed() || (type != 1 && type != 2) || headerWords != 9 || (version != 0x0100 && version != 0x0300))
        return 0;
    return wmf.size() >= 18 ? 18 : 0;
}

// False means only that the header was not accepted; a broken record ends the loop, and what was
// played before it still counts as success.
bool PlayWmfRecords(QByteArrayView wmf, MetafileDevice &device)
{
    const int headerBytes = WmfHeaderBytes(wmf);
    if (headerBytes == 0)
        return false;
    qsizetype position = headerBytes;
    while (position + 6 <= wmf.size()) {
        ByteReader in(wmf, position);
        const qint64 words = in.U32();
        const auto function = WmfRecord(in.U16());
        if (function == WmfRecord::Eof)
            break;
        // The length includes the three words of size and function, so 5 words are 10 bytes with 4
        // of parameters. Below 3 the parameter length would be negative, and at 0 the position
        // would never move on.
        if (words < 3 || position + 2 * words > wmf.size())
            break;
        Dispatch(device, function, Params(wmf.sliced(position + 6, 2 * words - 6)), int(std::min<qint64>(words, INT_MAX)));
        position += 2 * words;
    }
    return true;
}

// Takes the first origin and, independently, the first extent with neither side zero, and stops
// once it has both. Offset and scale records are not followed.
WmfWindow ScanWmfWindow(QByteArrayView wmf)
{
    WmfWindow window;
    const int headerBytes = WmfHeaderBytes(wmf);
    if (headerBytes == 0)
        return window;
    qsizetype position = headerBytes;
    while (position + 6 <= wmf.size() && !(window.origin && window.extent)) {
        ByteReader in(wmf, position);
        const qint64 words = in.U32();
        const auto function = WmfRecord(in.U16());
        if (function == WmfRecord::Eof || words < 3 || position + 2 * words > wmf.size())
            break;
        const Params p(wmf.sliced(position + 6, 2 * words - 6));
        if (function == WmfRecord::SetWindowOrg && !window.origin)
            window.origin = QPointF(p.I16(1), p.I16(0));
        else if (function == WmfRecord::SetWindowExt && !window.extent && p.I16(0) != 0 && p.I16(1) != 0)
            window.extent = QSizeF(p.I16(1), p.I16(0));
        position += 2 * words;
    }
    return window;
}
