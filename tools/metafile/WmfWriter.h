#pragma once

#include "platform/picture/MetafileRecords.h"
#include "platform/gdi/StoredColor.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QPolygon>
#include <QRect>
#include <vector>

// Writes a Windows metafile record by record; the shipped clip art and the test pictures
// are made with it. Coordinates are logical units; rectangles are left, top, right, bottom.
class WmfWriter {
public:
    // Each returns the object's table index, the lowest free one as GDI assigns them.
    int CreatePen(int style, int width, TColor color);
    int CreateBrush(int style, TColor color, int hatch = 0);
    int CreatePatternBrush(const QImage &pattern);
    int CreateFont(int height, const QString &face, int weight = 400, int escapement = 0, bool italic = false,
                   int charset = 0, int width = 0);
    int CreateRegion(const QList<QRect> &rects);
    int CreatePalette();
    void Select(int object);
    void Delete(int object);

    void SetMapMode(int mode);
    void SetWindowOrg(int x, int y);
    void SetWindowExt(int width, int height);
    void SetViewportOrg(int x, int y);
    void SetViewportExt(int width, int height);
    void SetBkMode(int mode);
    void SetBkColor(TColor color);
    void SetTextColor(TColor color);
    void SetTextAlign(int align);
    void SetPolyFillMode(int mode);
    void SetRop2(int mode);
    void SaveDc();
    void RestoreDc(int which);
    void IntersectClipRect(int left, int top, int right, int bottom);
    void ExcludeClipRect(int left, int top, int right, int bottom);
    void SelectClipRegion(int region);

    void MoveTo(int x, int y);
    void LineTo(int x, int y);
    void Rectangle(int left, int top, int right, int bottom);
    void RoundRect(int left, int top, int right, int bottom, int cornerWidth, int cornerHeight);
    void Ellipse(int left, int top, int right, int bottom);
    void Arc(WmfRecord kind, int left, int top, int right, int bottom, QPoint start, QPoint end);
    void Polygon(const QPolygon &points);
    void Polyline(const QPolygon &points);
    void PolyPolygon(const QList<QPolygon> &polygons);
    void TextOut(QPoint at, const QByteArray &text);
    void ExtTextOut(QPoint at, const QByteArray &text, int options = 0, QRect rect = {}, const QList<int> &dx = {});
    void PatBlt(int left, int top, int width, int height, quint32 rop);
    // Source rectangle in the image's pixels (top-down); the whole image when null.
    void StretchDib(int left, int top, int width, int height, const QImage &image, quint32 rop = gdi::kSrcCopy,
                    QRect source = {});
    void DibStretchBlt(int left, int top, int width, int height, const QImage &image, quint32 rop = gdi::kSrcCopy);

    void Record(WmfRecord function, const QList<quint16> &words, const QByteArray &tail = {});

    // The records behind the standard header, ended by the end record.
    QByteArray Plain() const;
    // The same behind a placeable header with this bounding box.
    QByteArray Placeable(int left, int top, int right, int bottom, int unitsPerInch = 1440) const;

private:
    int TakeSlot();

    QByteArray records_;
    std::vector<bool> slots_;
    int largestRecordWords_ = 3;
};
