/*
 * Builds an enhanced metafile in memory. Each drawing call packs its arguments into a payload and
 * hands it to Record, which appends the framed record to records_ and counts it, so records stand
 * in call order. The creating calls also take a number from nextObject_ and return it for use with
 * Select and Delete. Finish puts a header in front and an end record behind; the header holds
 * totals over all of them, so it is built last. Arguments are written as given, so their ranges
 * are up to the caller.
 */
#include "EmfWriter.h"

#include "platform/picture/BmpFile.h"

#include <cstring>

namespace {

// Low byte first on any machine, as the format requires: 0x1234 becomes 34 12.
void Put16(QByteArray &out, quint16 value)
{
    out.append(char(value & 0xFF));
    out.append(char(value >> 8));
}

void Put32(QByteArray &out, quint32 value)
{
    Put16(out, quint16(value & 0xFFFF));
    Put16(out, quint16(value >> 16));
}

void PutI32(QByteArray &out, int value)
{
    // The cast keeps the two's complement bits, so -1 is written as FF FF FF FF.
    Put32(out, quint32(value));
}

void PutFloat(QByteArray &out, float value)
{
    quint32 bits;
    // Copies the bit pattern, where a cast would convert the value: 1.0 has to go out as
    // 0x3F800000, not as the integer 1.
    std::memcpy(&bits, &value, sizeof bits);
    Put32(out, bits);
}

void PutRect(QByteArray &out, int left, int top, int right, int bottom)
{
    PutI32(out, left);
    PutI32(out, top);
    PutI32(out, right);
    PutI32(out, bottom);
}

void PutXform(QByteArray &out, const QTransform &t)
{
    PutFloat(out, float(t.m11()));
    PutFloat(out, float(t.m12()));
    PutFloat(out, float(t.m21()));
    PutFloat(out, float(t.m22()));
    PutFloat(out, float(t.dx()));
    PutFloat(out, float(t.dy()));
}

// Packs each coordinate into 16 signed bits, which is what the records with 16 in their names
// hold. Points must lie within -32768 to 32767.
QByteArray Points16(const QPolygon &points)
{
    QByteArray out;
    for (const QPoint &p : points) {
        Put16(out, quint16(qint16(p.x())));
        Put16(out, quint16(qint16(p.y())));
    }
    return out;
}

// The box of a point list has right() and bottom() equal to the largest coordinates, so x values
// from 10 to 50 give 10 and 50. These edges are inclusive, unlike the rectangles in
// SelectClipRegion.
QByteArray Bounds(const QPolygon &points)
{
    QByteArray out;
    const QRect box = points.boundingRect();
    PutRect(out, box.left(), box.top(), box.right(), box.bottom());
    return out;
}

// A fixed reference device, so the output does not depend on the screen of the machine that runs
// this: 1920 pixels over 508 mm, or 20 inches, is 96 to the inch.
constexpr int kDevicePixelsX = 1920;
constexpr int kDevicePixelsY = 1080;
constexpr int kDeviceMillimetresX = 508;
constexpr int kDeviceMillimetresY = 286;

}  // namespace

EmfWriter::EmfWriter(QRect frame) : frame_(frame) {}

// Frames a payload with its type and size. The size counts the 8 bytes of these two fields and the
// padding: a 5 byte payload is padded to 8 and recorded as 16. Records must be a multiple of four
// bytes long, or a reader loses its place in the ones that follow.
void EmfWriter::Record(EmfRecord type, const QByteArray &payload)
{
    QByteArray padded = payload;
    while (padded.size() % 4)
        padded.append('\0');
    Put32(records_, quint32(type));
    Put32(records_, quint32(8 + padded.size()));
    records_.append(padded);
    ++records_count_;
}

int EmfWriter::CreatePen(int style, int width, TColor color)
{
    // Pens, brushes and fonts draw on this one counter, so a number is unique across kinds. Delete
    // does not give numbers back.
    const int index = nextObject_++;
    QByteArray p;
    Put32(p, quint32(index));
    Put32(p, quint32(style));
    PutI32(p, width);
    // The pen width is stored as a point, of which GDI uses only x.
    PutI32(p, 0);
    Put32(p, color);
    Record(EmfRecord::CreatePen, p);
    return index;
}

int EmfWriter::ExtCreatePen(int style, int width, TColor color, const QList<quint32> &dashes)
{
    const int index = nextObject_++;
    QByteArray p;
    Put32(p, quint32(index));
    // The offsets and sizes of a pattern bitmap, all zero because this pen has none.
    for (int i = 0; i < 4; ++i)
        Put32(p, 0);
    Put32(p, quint32(style));
    Put32(p, quint32(width));
    Put32(p, gdi::BrushSolid);
    Put32(p, color);
    Put32(p, 0);
    // The count must come before the dash lengths; an empty list writes zero and nothing after it.
    Put32(p, quint32(dashes.size()));
    for (quint32 dash : dashes)
        Put32(p, dash);
    Record(EmfRecord::ExtCreatePen, p);
    return index;
}

int EmfWriter::CreateBrush(int style, TColor color, int hatch)
{
    const int index = nextObject_++;
    QByteArray p;
    Put32(p, quint32(index));
    Put32(p, quint32(style));
    Put32(p, color);
    Put32(p, quint32(hatch));
    Record(EmfRecord::CreateBrushIndirect, p);
    return index;
}

int EmfWriter::CreateFont(int height, const QString &face, int weight, int escapement, int charset)
{
    const int index = nextObject_++;
    QByteArray p;
    Put32(p, quint32(index));
    PutI32(p, height);
    PutI32(p, 0);
    PutI32(p, escapement);
    // Written twice, as the angle of the line and again as the angle of the characters, so that
    // the letters turn with the line.
    PutI32(p, escapement);
    PutI32(p, weight);
    // Italic, underline and strikeout, all off; the character set is the fourth byte of this
    // group.
    p.append(char(0));
    p.append(char(0));
    p.append(char(0));
    p.append(char(charset));
    p.append(QByteArray(4, '\0'));
    // The name field is always 32 UTF-16 units, with zeros after a shorter name. A name of up to
    // 31 units leaves room for the closing zero.
    for (int i = 0; i < 32; ++i)
        Put16(p, i < face.size() ? face[i].unicode() : 0);
    Record(EmfRecord::ExtCreateFontIndirectW, p);
    return index;
}

void EmfWriter::Select(quint32 object)
{
    QByteArray p;
    Put32(p, object);
    Record(EmfRecord::SelectObject, p);
}

void EmfWriter::Delete(quint32 object)
{
    QByteArray p;
    Put32(p, object);
    Record(EmfRecord::DeleteObject, p);
}

void EmfWriter::SetMapMode(int mode)
{
    QByteArray p;
    Put32(p, quint32(mode));
    Record(EmfRecord::SetMapMode, p);
}

void EmfWriter::SetWindowOrg(int x, int y)
{
    QByteArray p;
    PutI32(p, x);
    PutI32(p, y);
    Record(EmfRecord::SetWindowOrgEx, p);
}

void EmfWriter::SetWindowExt(int width, int height)
{
    QByteArray p;
    PutI32(p, width);
    PutI32(p, height);
    Record(EmfRecord::SetWindowExtEx, p);
}

void EmfWriter::SetViewportOrg(int x, int y)
{
    QByteArray p;
    PutI32(p, x);
    PutI32(p, y);
    Record(EmfRecord::SetViewportOrgEx, p);
}

void EmfWriter::SetViewportExt(int width, int height)
{
    QByteArray p;
    PutI32(p, width);
    PutI32(p, height);
    Record(EmfRecord::SetViewportExtEx, p);
}

void EmfWriter::SetWorldTransform(const QTransform &transform)
{
    QByteArray p;
    PutXform(p, transform);
    Record(EmfRecord::SetWorldTransform, p);
}

void EmfWriter::ModifyWorldTransform(const QTransform &transform, int mode)
{
    QByteArray p;
    PutXform(p, transform);
    Put32(p, quint32(mode));
    Record(EmfRecord::ModifyWorldTransform, p);
}

void EmfWriter::SetBkMode(int mode)
{
    QByteArray p;
    Put32(p, quint32(mode));
    Record(EmfRecord::SetBkMode, p);
}

void EmfWriter::SetTextColor(TColor color)
{
    QByteArray p;
    Put32(p, color);
    Record(EmfRecord::SetTextColor, p);
}

void EmfWriter::SetTextAlign(int align)
{
    QByteArray p;
    Put32(p, quint32(align));
    Record(EmfRecord::SetTextAlign, p);
}

void EmfWriter::SetPolyFillMode(int mode)
{
    QByteArray p;
    Put32(p, quint32(mode));
    Record(EmfRecord::SetPolyFillMode, p);
}

void EmfWriter::SaveDc() { Record(EmfRecord::SaveDc, {}); }

// As in GDI, a negative number counts back from the latest save, so -1 undoes the last SaveDc.
void EmfWriter::RestoreDc(int which)
{
    QByteArray p;
    PutI32(p, which);
    Record(EmfRecord::RestoreDc, p);
}

void EmfWriter::IntersectClipRect(int left, int top, int right, int bottom)
{
    QByteArray p;
    PutRect(p, left, top, right, bottom);
    Record(EmfRecord::IntersectClipRect, p);
}

// Writes the rectangles as a region: a 32 byte header with count, byte size and bounds, then 16
// bytes for each. Two rectangles make 64 bytes of data. The far edges are left + width and top +
// height, since a region excludes them and QRect's right() is one less.
void EmfWriter::SelectClipRegion(const QList<QRect> &deviceRects, int mode)
{
    QByteArray data;
    Put32(data, 32);
    Put32(data, 1);
    Put32(data, quint32(deviceRects.size()));
    Put32(data, quint32(deviceRects.size() * 16));
    QRect bounds;
    for (const QRect &rect : deviceRects)
        bounds = bounds.united(rect);
    PutRect(data, bounds.left(), bounds.top(), bounds.left() + bounds.width(), bounds.top() + bounds.height());
    for (const QRect &rect : deviceRects)
        PutRect(data, rect.left(), rect.top(), rect.left() + rect.width(), rect.top() + rect.height());
    QByteArray p;
    // An empty list gives a size of zero and no region data at all, not a region with no
    // rectangles.
    Put32(p, quint32(deviceRects.isEmpty() ? 0 : data.size()));
    Put32(p, quint32(mode));
    if (!deviceRects.isEmpty())
        p.append(data);
    Record(EmfRecord::ExtSelectClipRgn, p);
}

void EmfWriter::MoveTo(int x, int y)
{
    QByteArray p;
    PutI32(p, x);
    PutI32(p, y);
    Record(EmfRecord::MoveToEx, p);
}

void EmfWriter::LineTo(int x, int y)
{
    QByteArray p;
    PutI32(p, x);
    PutI32(p, y);
    Record(EmfRecord::LineTo, p);
}

void EmfWriter::Rectangle(int left, int top, int right, int bottom)
{
    QByteArray p;
    PutRect(p, left, top, right, bottom);
    Record(EmfRecord::Rectangle, p);
}

void EmfWriter::Ellipse(int left, int top, int right, int bottom)
{
    QByteArray p;
    PutRect(p, left, top, right, bottom);
    Record(EmfRecord::Ellipse, p);
}

void EmfWriter::Pie(int left, int top, int right, int bottom, QPoint start, QPoint end)
{
    QByteArray p;
    PutRect(p, left, top, right, bottom);
    PutI32(p, start.x());
    PutI32(p, start.y());
    PutI32(p, end.x());
    PutI32(p, end.y());
    Record(EmfRecord::Pie, p);
}

void EmfWriter::Polygon16(const QPolygon &points)
{
    QByteArray p = Bounds(points);
    Put32(p, quint32(points.size()));
    p.append(Points16(points));
    Record(EmfRecord::Polygon16, p);
}

void EmfWriter::Polyline16(const QPolygon &points)
{
    QByteArray p = Bounds(points);
    Put32(p, quint32(points.size()));
    p.append(Points16(points));
    Record(EmfRecord::Polyline16, p);
}

// Readers need the lengths to split the points again, so these come first. Two rectangles give 2,
// 8, 4, 4 and then the eight points in one run.
void EmfWriter::PolyPolygon16(const QList<QPolygon> &polygons)
{
    QPolygon all;
    for (const QPolygon &polygon : polygons)
        all << polygon;
    QByteArray p = Bounds(all);
    Put32(p, quint32(polygons.size()));
    Put32(p, quint32(all.size()));
    for (const QPolygon &polygon : polygons)
        Put32(p, quint32(polygon.size()));
    p.append(Points16(all));
    Record(EmfRecord::PolyPolygon16, p);
}

// Expects a start point and then three points for each curve, so two curves take seven; the count
// is written as it comes.
void EmfWriter::PolyBezier16(const QPolygon &points)
{
    QByteArray p = Bounds(points);
    Put32(p, quint32(points.size()));
    p.append(Points16(points));
    Record(EmfRecord::PolyBezier16, p);
}

void EmfWriter::BeginPath() { Record(EmfRecord::BeginPath, {}); }
void EmfWriter::EndPath() { Record(EmfRecord::EndPath, {}); }
void EmfWriter::CloseFigure() { Record(EmfRecord::CloseFigure, {}); }

void EmfWriter::FillPath()
{
    QByteArray p;
    // The path's extent is not tracked here, so the bounds field is left as zeros.
    PutRect(p, 0, 0, 0, 0);
    Record(EmfRecord::FillPath, p);
}

void EmfWriter::StrokeAndFillPath()
{
    QByteArray p;
    PutRect(p, 0, 0, 0, 0);
    Record(EmfRecord::StrokeAndFillPath, p);
}

void EmfWriter::ExtTextOutW(QPoint at, const QString &text, const QList<int> &dx)
{
    // Offsets in this record count from its start, so the 8 bytes that Record adds later are
    // included. The rest is the bounds, the mode with two scales, and the text block, which gives
    // 76.
    constexpr int kFixedBytes = 8 + 16 + 12 + 40;
    const int stringOffset = kFixedBytes;
    const int stringBytes = int(text.size()) * 2;
    // The advances start on a multiple of four. Three characters take 6 bytes, rounded up to 8,
    // which puts them at 84.
    const int dxOffset = stringOffset + ((stringBytes + 3) / 4) * 4;
    QByteArray p;
    PutRect(p, 0, 0, 0, 0);
    Put32(p, 1);
    PutFloat(p, 1);
    PutFloat(p, 1);
    PutI32(p, at.x());
    PutI32(p, at.y());
    Put32(p, quint32(text.size()));
    Put32(p, quint32(stringOffset));
    Put32(p, 0);
    PutRect(p, 0, 0, 0, 0);
    Put32(p, dx.isEmpty() ? 0 : quint32(dxOffset));
    for (QChar c : text)
        Put16(p, c.unicode());
    // Has to add the same padding that dxOffset allowed for, or the advances would not be where
    // the record says.
    while ((8 + p.size()) % 4)
        p.append('\0');
    // The record has no count for these: a reader takes one for each character, so dx should be
    // empty or as long as text.
    for (int advance : dx)
        PutI32(p, advance);
    Record(EmfRecord::ExtTextOutW, p);
}

void EmfWriter::StretchDiBits(int left, int top, int width, int height, const QImage &image, quint32 rop)
{
    const QByteArray dib = EncodePackedDib(image);
    // The encoded image is parsed again to learn where its pixels begin, because the record gives
    // the header with its colour table and the pixels as two separate blocks.
    const std::optional<DibHeader> header = ParseDibHeader(dib);
    const int infoBytes = int(header->BitsOffset());
    constexpr int kFixedBytes = 8 + 72;
    QByteArray p;
    PutRect(p, left, top, left + width, top + height);
    PutI32(p, left);
    PutI32(p, top);
    PutI32(p, 0);
    PutI32(p, 0);
    PutI32(p, image.width());
    PutI32(p, image.height());
    // Both offsets count from the start of the record. The fixed part is 80 bytes, so 40 bytes of
    // header information would place the pixels at 120.
    Put32(p, kFixedBytes);
    Put32(p, quint32(infoBytes));
    Put32(p, quint32(kFixedBytes + infoBytes));
    Put32(p, quint32(dib.size() - infoBytes));
    Put32(p, 0);
    Put32(p, rop);
    PutI32(p, width);
    PutI32(p, height);
    p.append(dib);
    Record(EmfRecord::StretchDiBits, p);
}

QByteArray EmfWriter::Finish() const
{
    // The frame is in 0.01 mm of the reference device.
    const double mmPerPixelX = double(kDeviceMillimetresX) / kDevicePixelsX;
    const double mmPerPixelY = double(kDeviceMillimetresY) / kDevicePixelsY;
    QByteArray end;
    // The end record is put together by hand because Record would alter the stored state, and
    // Finish is const. Its size, 20, appears again as the last field, which lets a reader find it
    // from the end of the file.
    Put32(end, quint32(EmfRecord::Eof));
    Put32(end, 20);
    Put32(end, 0);
    Put32(end, 16);
    Put32(end, 20);
    constexpr int kHeaderBytes = 108;
    QByteArray header;
    Put32(header, quint32(EmfRecord::Header));
    Put32(header, kHeaderBytes);
    PutRect(header, frame_.left(), frame_.top(), frame_.left() + frame_.width(), frame_.top() + frame_.height());
    // Turns pixels into hundredths of a millimetre, dropping fractions: 960 pixels across are 254
    // mm, about 25400 units.
    PutRect(header, int(frame_.left() * mmPerPixelX * 100), int(frame_.top() * mmPerPixelY * 100),
            int((frame_.left() + frame_.width()) * mmPerPixelX * 100),
            int((frame_.top() + frame_.height()) * mmPerPixelY * 100));
    Put32(header, kEmfSignature);
    Put32(header, 0x10000);
    Put32(header, quint32(kHeaderBytes + records_.size() + end.size()));
    // Adds the header and the end record, which did not go through Record.
    Put32(header, quint32(records_count_ + 2));
    // One past the last number handed out, so the reader's handle table also has room for entry 0,
    // which belongs to the metafile itself.
    Put16(header, quint16(nextObject_));
    Put16(header, 0);
    Put32(header, 0);
    Put32(header, 0);
    Put32(header, 0);
    PutI32(header, kDevicePixelsX);
    PutI32(header, kDevicePixelsY);
    PutI32(header, kDeviceMillimetresX);
    PutI32(header, kDeviceMillimetresY);
    Put32(header, 0);
    Put32(header, 0);
    Put32(header, 0);
    // The device size again, now in micrometres; these two fields bring the header to its 108
    // bytes.
    PutI32(header, kDeviceMillimetresX * 1000);
    PutI32(header, kDeviceMillimetresY * 1000);
    return header + records_ + end;
}
