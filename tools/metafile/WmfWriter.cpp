/*
 * Turns drawing calls into the bytes of a 16-bit Windows metafile. Drawing and state calls arrange
 * their arguments as 16-bit words and hand them to Record, which frames them, appends them to one
 * growing buffer and tracks the largest record. Calls that create an object also claim an index in
 * a slot table that imitates the player's object table, so the returned numbers hold only if
 * creations and deletions go through these methods in playing order. Plain puts a header before
 * the accumulated records and an end record after them, and Placeable puts a bounding box header
 * before that result.
 */
#include "WmfWriter.h"

#include "platform/picture/BmpFile.h"
#include "platform/picture/Metafile.h"

namespace {

// Low byte first whatever the host's byte order, as the metafile format requires.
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

// Negative values keep their two's complement pattern, so -1 becomes 0xFFFF. Values beyond 16 bits
// silently lose their upper bits: 70000 becomes 4464, so callers must keep coordinates within the
// signed 16-bit range.
quint16 Word(int value)
{
    return quint16(qint16(value));
}

// Low word first, so that writing the two words in turn gives the same bytes as Put32: 0x00123456
// becomes 0x3456, 0x0012.
QList<quint16> ColorWords(TColor color)
{
    return {quint16(color & 0xFFFF), quint16(color >> 16)};
}

QList<quint16> RopWords(quint32 rop)
{
    return {quint16(rop & 0xFFFF), quint16(rop >> 16)};
}

// Record sizes are counted in 16-bit words, so an odd byte run gets one zero byte; an even or
// empty one is unchanged.
QByteArray EvenPadded(QByteArray bytes)
{
    if (bytes.size() % 2)
        bytes.append('\0');
    return bytes;
}

}  // namespace

// Scans from index 0 so that a deleted object's index is reused before the table grows. With 0, 1
// and 2 taken and 1 deleted, the next creation gets 1 and the one after it gets 3.
int WmfWriter::TakeSlot()
{
    for (size_t i = 0; i < slots_.size(); ++i) {
        if (!slots_[i]) {
            slots_[i] = true;
            return int(i);
        }
    }
    slots_.push_back(true);
    return int(slots_.size() - 1);
}

// The general way in, also open to callers for records without a method of their own. It claims no
// slot, so writing a creation record directly through it would put later indexes out of step with
// the player's table.
void WmfWriter::Record(WmfRecord function, const QList<quint16> &words, const QByteArray &tail)
{
    const QByteArray padded = EvenPadded(tail);
    // The size covers the record's own header: two words of size and one of function. One
    // parameter and a 5-byte tail give 3 + 1 + 3 = 7 words.
    const int size = 3 + int(words.size()) + int(padded.size() / 2);
    largestRecordWords_ = std::max(largestRecordWords_, size);
    Put32(records_, quint32(size));
    Put16(records_, quint16(function));
    for (quint16 word : words)
        Put16(records_, word);
    records_.append(padded);
}

int WmfWriter::CreatePen(int style, int width, TColor color)
{
    // The pen's width is stored as a point, whose y is the 0 after the width.
    Record(WmfRecord::CreatePenIndirect, {Word(style), Word(width), 0, ColorWords(color)[0], ColorWords(color)[1]});
    return TakeSlot();
}

int WmfWriter::CreateBrush(int style, TColor color, int hatch)
{
    Record(WmfRecord::CreateBrushIndirect, {Word(style), ColorWords(color)[0], ColorWords(color)[1], Word(hatch)});
    return TakeSlot();
}

int WmfWriter::CreatePatternBrush(const QImage &pattern)
{
    Record(WmfRecord::DibCreatePatternBrush, {Word(gdi::BrushDibPatternPt), 0}, EncodePackedDib(pattern));
    return TakeSlot();
}

int WmfWriter::CreateFont(int height, const QString &face, int weight, int escapement, bool italic, int charset,
                          int width)
{
    QByteArray tail;
    tail.append(char(italic ? 1 : 0));
    tail.append(char(0));
    tail.append(char(0));
    tail.append(char(charset));
    tail.append(QByteArray(4, '\0'));
    // Cutting at 31 characters leaves room for at least one terminating zero in the fixed 32-byte
    // name field. The fill count therefore can't go negative.
    QByteArray name = face.toLatin1().left(31);
    name.append(QByteArray(32 - name.size(), '\0'));
    tail.append(name);
    // The angle goes in twice because the record has separate fields for the escapement of the
    // line and the orientation of the characters.
    Record(WmfRecord::CreateFontIndirect, {Word(height), Word(width), Word(escapement), Word(escapement), Word(weight)},
           tail);
    return TakeSlot();
}

// Each rectangle becomes a scan of its own, in the order given, without sorting or merging. The
// scans are gathered separately because their total size, their count and the bounds come before
// them in the record.
int WmfWriter::CreateRegion(const QList<QRect> &rects)
{
    QByteArray region;
    Put16(region, 0);
    Put16(region, 6);
    Put32(region, 0);
    QByteArray scans;
    QRect bounds;
    for (const QRect &rect : rects) {
        bounds = bounds.united(rect);
        Put16(scans, 2);
        Put16(scans, Word(rect.top()));
        // QRect::bottom() and right() are one less than top plus height and left plus width, so
        // the exclusive edges are computed: top 20 and height 40 give 60, not 59.
        Put16(scans, Word(rect.top() + rect.height()));
        Put16(scans, Word(rect.left()));
        Put16(scans, Word(rect.left() + rect.width()));
        Put16(scans, 2);
    }
    // The size is in bytes: 22 for the fixed part and 12 for each scan, so two rectangles give 46.
    // An empty list gives 22 and zero bounds.
    Put16(region, Word(22 + int(scans.size())));
    Put16(region, Word(int(rects.size())));
    Put16(region, 2);
    Put16(region, Word(bounds.left()));
    Put16(region, Word(bounds.top()));
    Put16(region, Word(bounds.left() + bounds.width()));
    Put16(region, Word(bounds.top() + bounds.height()));
    region.append(scans);
    Record(WmfRecord::CreateRegion, {}, region);
    return TakeSlot();
}

int WmfWriter::CreatePalette()
{
    // Version, entry count, then one four-byte entry of zeros. A palette takes an index from the
    // same table as pens, brushes, fonts and regions.
    Record(WmfRecord::CreatePalette, {0x0300, 1, 0, 0});
    return TakeSlot();
}

void WmfWriter::Select(int object) { Record(WmfRecord::SelectObject, {Word(object)}); }

// The record is written even for an index outside the table; the check only guards the slot
// update. Freeing a slot doesn't shrink the table.
void WmfWriter::Delete(int object)
{
    Record(WmfRecord::DeleteObject, {Word(object)});
    if (object >= 0 && size_t(object) < slots_.size())
        slots_[size_t(object)] = false;
}

void WmfWriter::SetMapMode(int mode) { Record(WmfRecord::SetMapMode, {Word(mode)}); }
// Parameters are stored last to first, so y precedes x here and in the records below that take
// coordinates as plain parameters. Point arrays keep x before y.
void WmfWriter::SetWindowOrg(int x, int y) { Record(WmfRecord::SetWindowOrg, {Word(y), Word(x)}); }
void WmfWriter::SetWindowExt(int width, int height) { Record(WmfRecord::SetWindowExt, {Word(height), Word(width)}); }
void WmfWriter::SetViewportOrg(int x, int y) { Record(WmfRecord::SetViewportOrg, {Word(y), Word(x)}); }
void WmfWriter::SetViewportExt(int width, int height) { Record(WmfRecord::SetViewportExt, {Word(height), Word(width)}); }
void WmfWriter::SetBkMode(int mode) { Record(WmfRecord::SetBkMode, {Word(mode)}); }
void WmfWriter::SetBkColor(TColor color) { Record(WmfRecord::SetBkColor, ColorWords(color)); }
void WmfWriter::SetTextColor(TColor color) { Record(WmfRecord::SetTextColor, ColorWords(color)); }
void WmfWriter::SetTextAlign(int align) { Record(WmfRecord::SetTextAlign, {Word(align)}); }
void WmfWriter::SetPolyFillMode(int mode) { Record(WmfRecord::SetPolyFillMode, {Word(mode)}); }
void WmfWriter::SetRop2(int mode) { Record(WmfRecord::SetRop2, {Word(mode)}); }
void WmfWriter::SaveDc() { Record(WmfRecord::SaveDc, {}); }
void WmfWriter::RestoreDc(int which) { Record(WmfRecord::RestoreDc, {Word(which)}); }

void WmfWriter::IntersectClipRect(int left, int top, int right, int bottom)
{
    Record(WmfRecord::IntersectClipRect, {Word(bottom), Word(right), Word(top), Word(left)});
}

void WmfWriter::ExcludeClipRect(int left, int top, int right, int bottom)
{
    Record(WmfRecord::ExcludeClipRect, {Word(bottom), Word(right), Word(top), Word(left)});
}

void WmfWriter::SelectClipRegion(int region) { Record(WmfRecord::SelectClipRegion, {Word(region)}); }
void WmfWriter::MoveTo(int x, int y) { Record(WmfRecord::MoveTo, {Word(y), Word(x)}); }
void WmfWriter::LineTo(int x, int y) { Record(WmfRecord::LineTo, {Word(y), Word(x)}); }

void WmfWriter::Rectangle(int left, int top, int right, int bottom)
{
    Record(WmfRecord::Rectangle, {Word(bottom), Word(right), Word(top), Word(left)});
}

void WmfWriter::RoundRect(int left, int top, int right, int bottom, int cornerWidth, int cornerHeight)
{
    Record(WmfRecord::RoundRect, {Word(cornerHeight), Word(cornerWidth), Word(bottom), Word(right), Word(top), Word(left)});
}

void WmfWriter::Ellipse(int left, int top, int right, int bottom)
{
    Record(WmfRecord::Ellipse, {Word(bottom), Word(right), Word(top), Word(left)});
}

// The caller picks the record type, so shapes that share this layout of box, start and end point
// can share the method.
void WmfWriter::Arc(WmfRecord kind, int left, int top, int right, int bottom, QPoint start, QPoint end)
{
    Record(kind, {Word(end.y()), Word(end.x()), Word(start.y()), Word(start.x()), Word(bottom), Word(right), Word(top),
                  Word(left)});
}

void WmfWriter::Polygon(const QPolygon &points)
{
    QList<quint16> words = {Word(int(points.size()))};
    for (const QPoint &p : points)
        words << Word(p.x()) << Word(p.y());
    Record(WmfRecord::Polygon, words);
}

void WmfWriter::Polyline(const QPolygon &points)
{
    QList<quint16> words = {Word(int(points.size()))};
    for (const QPoint &p : points)
        words << Word(p.x()) << Word(p.y());
    Record(WmfRecord::Polyline, words);
}

// All the point counts come before the first point, hence two passes. A triangle and a square give
// 2, 3, 4 and then 14 coordinate words.
void WmfWriter::PolyPolygon(const QList<QPolygon> &polygons)
{
    QList<quint16> words = {Word(int(polygons.size()))};
    for (const QPolygon &polygon : polygons)
        words << Word(int(polygon.size()));
    for (const QPolygon &polygon : polygons) {
        for (const QPoint &p : polygon)
            words << Word(p.x()) << Word(p.y());
    }
    Record(WmfRecord::PolyPolygon, words);
}

void WmfWriter::TextOut(QPoint at, const QByteArray &text)
{
    // The count is taken before padding, so a reader can tell the filler from text. "ABC" gives 3,
    // 0x4241, 0x0043.
    QList<quint16> words = {Word(int(text.size()))};
    const QByteArray padded = EvenPadded(text);
    // The uchar casts stop bytes from 0x80 up from being sign-extended, which would overwrite the
    // other half of the word.
    for (qsizetype i = 0; i < padded.size(); i += 2)
        words << quint16(uchar(padded[i]) | (uchar(padded[i + 1]) << 8));
    words << Word(at.y()) << Word(at.x());
    Record(WmfRecord::TextOut, words);
}

void WmfWriter::ExtTextOut(QPoint at, const QByteArray &text, int options, QRect rect, const QList<int> &dx)
{
    QList<quint16> words = {Word(at.y()), Word(at.x()), Word(int(text.size())), Word(options)};
    // The rectangle is present only when one of these options is set, and a reader relies on the
    // same flags to find where the text starts. Unlike the plain parameters it runs left, top,
    // right, bottom.
    if (options & (gdi::TextOpaque | gdi::TextClipped))
        words << Word(rect.left()) << Word(rect.top()) << Word(rect.left() + rect.width()) << Word(rect.top() + rect.height());
    const QByteArray padded = EvenPadded(text);
    for (qsizetype i = 0; i < padded.size(); i += 2)
        words << quint16(uchar(padded[i]) | (uchar(padded[i + 1]) << 8));
    // Advances follow the padded text and are left out when the list is empty. Their number isn't
    // checked against the text length.
    for (int advance : dx)
        words << Word(advance);
    Record(WmfRecord::ExtTextOut, words);
}

void WmfWriter::PatBlt(int left, int top, int width, int height, quint32 rop)
{
    Record(WmfRecord::PatBlt, {RopWords(rop)[0], RopWords(rop)[1], Word(height), Word(width), Word(top), Word(left)});
}

void WmfWriter::StretchDib(int left, int top, int width, int height, const QImage &image, quint32 rop, QRect source)
{
    if (source.isNull())
        source = image.rect();
    // Rows count from the bottom of the bottom-up bitmap.
    const int ySource = image.height() - source.top() - source.height();
    // In a 100-row image, a source with top 10 and height 20 starts at row 70 from the bottom; the
    // whole image starts at 0. The source rectangle precedes the destination, again last to first.
    Record(WmfRecord::StretchDib,
           {RopWords(rop)[0], RopWords(rop)[1], 0, Word(source.height()), Word(source.width()), Word(ySource),
            Word(source.left()), Word(height), Word(width), Word(top), Word(left)},
           EncodePackedDib(image));
}

// Always takes the whole image, so the source origin is 0, 0 and needs no conversion from top-down
// rows.
void WmfWriter::DibStretchBlt(int left, int top, int width, int height, const QImage &image, quint32 rop)
{
    Record(WmfRecord::DibStretchBlt,
           {RopWords(rop)[0], RopWords(rop)[1], Word(image.height()), Word(image.width()), 0, 0, Word(height), Word(width),
            Word(top), Word(left)},
           EncodePackedDib(image));
}

QByteArray WmfWriter::Plain() const
{
    // The end record goes on a copy, so the writer stays unchanged and can take more records or be
    // written out again.
    QByteArray body = records_;
    Put32(body, 3);
    Put16(body, 0);
    QByteArray out;
    Put16(out, 1);
    Put16(out, 9);
    Put16(out, 0x0300);
    // The total is in words and includes the 18-byte header. With no records the body is the
    // 6-byte end record, giving 12.
    Put32(out, quint32((18 + body.size()) / 2));
    // As freed slots are reused and the table never shrinks, this is the largest number of objects
    // alive at once, not the number created.
    Put16(out, quint16(slots_.size()));
    Put32(out, quint32(largestRecordWords_));
    Put16(out, 0);
    out.append(body);
    return out;
}

QByteArray WmfWriter::Placeable(int left, int top, int right, int bottom, int unitsPerInch) const
{
    QByteArray header;
    Put32(header, kPlaceableKey);
    Put16(header, 0);
    Put16(header, Word(left));
    Put16(header, Word(top));
    Put16(header, Word(right));
    Put16(header, Word(bottom));
    Put16(header, quint16(unitsPerInch));
    Put32(header, 0);
    // Must come last: the checksum is computed over the 20 bytes written so far and then appended
    // to them.
    Put16(header, PlaceableChecksum(header));
    return header + Plain();
}
