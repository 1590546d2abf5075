#pragma once

#include "objects/ObjectTypes.h"
#include "objects/TGGraphicControl.h"
#include "platform/gdi/GdiStyles.h"

#include <QList>

class QAction;

// A rectangle, rounded rectangle or ellipse filling its bounds. On screen the outline is
// kept inside the bounds at the zoomed pen width; on paper it is centred on the object's
// rectangle, its width converted to hundredths of an inch.
class TEShapes : public TGGraphicControl {
    Q_OBJECT
public:
    explicit TEShapes(QWidget *parent = nullptr);
    QString ClassName() const override { return QStringLiteral("TEShapes"); }

    // The stored properties. The setters only store and repaint, so readers may call them
    // while Loading() is set.
    TShapeType Shape() const { return shape_; }
    void SetShape(TShapeType shape);
    // Corner size of the rounded kinds, percent of the longer side: any value, kept as set;
    // drawing limits the corner ellipse to the shape.
    int RoundPerc() const { return roundPerc_; }
    void SetRoundPerc(int percent);
    // True: the brush style is clear; false: solid.
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool transparent);
    // Width in screen pixels at zoom 1.0.
    const GdiPen &Pen() const { return pen_; }
    void SetPen(const GdiPen &pen);
    const GdiBrush &Brush() const { return brush_; }
    void SetBrush(const GdiBrush &brush);

    void UpdateMenuChecks() override;
    void PrintOnReport(TBaseReport &report, double xOffset, double yOffset) override;

protected:
    // The menu's "Degree of Rounding" exists only when Shape is rounded at this point.
    void BuildObjectMenu(QMenu &menu) override;
    void Paint(QPainter &painter) override;

private:
    void ChooseBackgroundColor();
    void ChooseLineColor();
    bool Rounded() const;

    TShapeType shape_ = TShapeType::stRectangle;
    int roundPerc_ = 25;
    bool transparent_ = false;
    GdiPen pen_;
    GdiBrush brush_;
    QAction *transparentItem_ = nullptr;
    QList<QAction *> thicknessItems_;
};
