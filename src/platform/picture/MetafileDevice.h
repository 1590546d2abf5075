#pragma once

#include "platform/picture/MetafileRecords.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>
#include <optional>
#include <vector>

// The graphics objects a metafile creates, selects and deletes by table index.
struct MetaPen {
    int style = gdi::PenSolid;  // style, end cap and join bits
    double width = 0;           // logical units; 0 is the device's thinnest line
    QColor color = Qt::black;
    bool geometric = false;     // an extended pen whose pattern scales with its width
    QList<qreal> userDashes;    // logical units, for user-styled extended pens
};

struct MetaBrush {
    int style = gdi::BrushSolid;
    QColor color = Qt::white;
    int hatch = 0;
    QImage pattern;
};

struct MetaFont {
    double height = 0;  // logical units; negative is the character height, positive the cell height
    double width = 0;
    int escapement = 0;  // tenths of a degree, counter-clockwise
    int weight = 400;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    int charset = 0;
    QString face;
};

struct MetaObject {
    enum class Kind { Empty, Pen, Brush, Font, Region, Palette, Other };
    Kind kind = Kind::Empty;
    MetaPen pen;
    MetaBrush brush;
    MetaFont font;
    QPainterPath region;  // logical units, except clip regions of enhanced metafiles (device units)
};

// What SaveDC keeps.
struct DcState {
    MetaPen pen;
    MetaBrush brush;
    MetaFont font;
    QColor textColor = Qt::black;
    QColor bkColor = Qt::white;
    int bkMode = gdi::Opaque;
    int polyFillMode = gdi::Alternate;
    int rop2 = gdi::R2CopyPen;
    int textAlign = 0;
    int stretchMode = 0;
    int mapMode = gdi::MapText;
    int arcDirection = gdi::CounterClockwise;
    QPointF windowOrg;
    QSizeF windowExt{1, 1};
    QPointF viewportOrg;
    QSizeF viewportExt{1, 1};
    QTransform world;
    QPointF position;
    double miterLimit = 10;
    std::optional<QPainterPath> clip;  // in the painter's coordinates at the start of play
};

// A GDI device context played onto a QPainter: the metafile's logical coordinates go
// through its mapping onto a target rectangle. Records only ever reach the painter through
// here, so every player shares one set of drawing rules. Leaves the painter as it found it.
class MetafileDevice {
public:
    enum class ArcKind { Arc, ArcTo, Chord, Pie };
    enum class TextEncoding { Ansi, Utf16 };

    MetafileDevice(QPainter &painter, const QRectF &target);
    ~MetafileDevice();
    MetafileDevice(const MetafileDevice &) = delete;
    MetafileDevice &operator=(const MetafileDevice &) = delete;

    // A Windows metafile played into a rectangle owns only its window: the window maps onto
    // the target, whatever map mode and viewport the records ask for.
    void UseWindowAsFrame(const QRectF &window);
    // An enhanced metafile draws in the pixels of its reference device; the frame (in those
    // pixels) maps onto the target.
    void UseReferenceDevice(const QRectF &framePixels, QSizeF pixelsPerMillimetre);

    DcState &State() { return state_; }
    const DcState &State() const { return state_; }

    int AddObject(const MetaObject &object);
    void PutObject(quint32 index, const MetaObject &object);
    void SelectObject(quint32 index);
    void DeleteObject(quint32 index);
    const MetaObject *Object(quint32 index) const;

    void SaveDc();
    void RestoreDc(int which);

    void SetMapMode(int mode);
    void SetWindowOrg(QPointF origin);
    void SetWindowExt(QSizeF extent);
    void SetViewportOrg(QPointF origin);
    void SetViewportExt(QSizeF extent);
    void SetWorldTransform(const QTransform &transform);
    void ModifyWorldTransform(const QTransform &transform, int mode);

    void IntersectClipRect(const QRectF &logical);
    void ExcludeClipRect(const QRectF &logical);
    void OffsetClip(QPointF logical);
    // `region` in logical units (Windows metafiles) or reference-device pixels (enhanced).
    void SelectClipRegion(const std::optional<QPainterPath> &region, int mode, bool deviceUnits);

    void BeginPath();
    void EndPath();
    void AbortPath();
    void CloseFigure();
    void FillPath();
    void StrokePath();
    void StrokeAndFillPath();
    void SelectClipPath(int mode);

    void MoveTo(QPointF point);
    void LineTo(QPointF point);
    void Polyline(const QPolygonF &points);
    void PolylineTo(const QPolygonF &points);
    void Polygon(const QPolygonF &points);
    void PolyPolygon(const QList<QPolygonF> &polygons);
    void PolyPolyline(const QList<QPolygonF> &polylines);
    void PolyBezier(const QPolygonF &points, bool fromCurrentPosition);
    void PolyDraw(const QPolygonF &points, const QByteArray &types);
    void Rectangle(const QRectF &rect);
    void RoundRect(const QRectF &rect, QSizeF corner);
    void Ellipse(const QRectF &rect);
    void ArcFigure(ArcKind kind, const QRectF &rect, QPointF start, QPointF end);
    void AngleArc(QPointF centre, double radius, double startDegrees, double sweepDegrees);
    void SetPixel(QPointF point, const QColor &color);

    void FillRegion(const QPainterPath &region, const MetaBrush &brush);
    void FrameRegion(const QPainterPath &region, const MetaBrush &brush, QSizeF frame);
    void InvertRegion(const QPainterPath &region);
    void PatBlt(const QRectF &rect, quint32 rop);
    // source in the image's own (top-down) pixels; dest in logical units, possibly mirrored.
    void DrawBitmap(const QImage &image, const QRectF &source, const QRectF &dest, quint32 rop);

    // codes are bytes (Ansi) or UTF-16 units; dx, when given, holds each character's advance.
    void TextOut(QPointF at, const QList<uint> &codes, TextEncoding encoding, const QList<double> &dx,
                 int options, const std::optional<QRectF> &rect);

    static QColor ColorFromRef(quint32 colorRef);

    // Whether a transform is finite, invertible and of a sane scale.
    static bool IsUsableTransform(const QTransform &transform);

private:
    struct SavedState {
        DcState state;
        std::optional<QPainterPath> path;
    };
    // How the current binary raster operation is drawn on this device.
    struct RopPlan {
        bool skip = false;
        std::optional<QColor> forced;
        bool invert = false;
        QPainter::CompositionMode mode = QPainter::CompositionMode_SourceOver;
        QColor Apply(const QColor &color) const;
    };
    // A bitmap ANDed onto a device without raster operations, waiting to see whether the
    // picture of a transparent-bitmap pair follows.
    struct PendingMask {
        QImage image;
        QRectF source;
        QRectF dest;
        QTransform logicalToTarget;
    };

    QTransform PageTransform() const;
    QTransform LogicalToTarget() const;
    bool ApplyTransform();
    void ApplyClip();
    void Emit(const QPainterPath &figure, bool closed);
    void Draw(const QPainterPath &figure, bool fill, bool stroke);
    QPen CurrentPen(bool &visible) const;
    QBrush BrushFor(const MetaBrush &brush) const;
    RopPlan PlanRop2() const;
    void CombineClip(const QPainterPath &area, int mode);
    QRectF ArcBox(const QRectF &rect) const;
    QPainterPath ArcPath(ArcKind kind, const QRectF &rect, QPointF start, QPointF end, QPointF *last) const;
    bool Flipped() const;
    bool HasRasterOperations() const;
    void Blit(const QImage &image, const QRectF &source, const QRectF &dest, const QTransform &logical,
              QPainter::CompositionMode mode);
    void FlushPendingMask();

    QPainter &painter_;
    QRectF target_;
    QTransform base_;
    std::optional<QPainterPath> initialClip_;
    QTransform deviceToTarget_;
    bool windowIsFrame_ = true;
    QSizeF pixelsPerMillimetre_{96 / 25.4, 96 / 25.4};
    DcState state_;
    std::vector<MetaObject> objects_;
    std::vector<SavedState> saved_;
    std::optional<QPainterPath> path_;  // an open or closed path bracket, logical units
    bool pathOpen_ = false;
    std::optional<PendingMask> pendingMask_;
};
