#pragma once

#include "platform/picture/MetafileRecords.h"
#include "platform/gdi/StoredColor.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QPolygon>
#include <QRect>
#include <QString>
#include <QTransform>

// Writes an enhanced metafile record by record, for test pictures. Coordinates are
// logical units; rectangles are left, top, right, bottom. The reference device has 96
// pixels to the inch.
class EmfWriter {
public:
    // frame: the picture's area in reference-device pixels.
    explicit EmfWriter(QRect frame);

    // Objects get table indexes from 1 upwards; stock objects are named with gdi::kStockObjectFlag.
    int CreatePen(int style, int width, TColor color);
    int ExtCreatePen(int style, int width, TColor color, const QList<quint32> &dashes = {});
    int CreateBrush(int style, TColor color, int hatch = 0);
    int CreateFont(int height, const QString &face, int weight = 400, int escapement = 0, int charset = 0);
    void Select(quint32 object);
    void Delete(quint32 object);

    void SetMapMode(int mode);
    void SetWindowOrg(int x, int y);
    void SetWindowExt(int width, int height);
    void SetViewportOrg(int x, int y);
    void SetViewportExt(int width, int height);
    void SetWorldTransform(const QTransform &transform);
    void ModifyWorldTransform(const QTransform &transform, int mode);
    void SetBkMode(int mode);
    void SetTextColor(TColor color);
    void SetTextAlign(int align);
    void SetPolyFillMode(int mode);
    void SaveDc();
    void RestoreDc(int which);
    void IntersectClipRect(int left, int top, int right, int bottom);
    void SelectClipRegion(const QList<QRect> &deviceRects, int mode);

    void MoveTo(int x, int y);
    void LineTo(int x, int y);
    void Rectangle(int left, int top, int right, int bottom);
    void Ellipse(int left, int top, int right, int bottom);
    void Pie(int left, int top, int right, int bottom, QPoint start, QPoint end);
    void Polygon16(const QPolygon &points);
    void Polyline16(const QPolygon &points);
    void PolyPolygon16(const QList<QPolygon> &polygons);
    void PolyBezier16(const QPolygon &points);
    void BeginPath();
    void EndPath();
    void CloseFigure();
    void FillPath();
    void StrokeAndFillPath();
    void ExtTextOutW(QPoint at, const QString &text, const QList<int> &dx = {});
    void StretchDiBits(int left, int top, int width, int height, const QImage &image, quint32 rop = gdi::kSrcCopy);

    void Record(EmfRecord type, const QByteArray &payload);

    // The header, the records and the end record.
    QByteArray Finish() const;

private:
    QRect frame_;
    QByteArray records_;
    int records_count_ = 0;
    int nextObject_ = 1;
};
