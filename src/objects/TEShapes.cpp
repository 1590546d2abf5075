/*
 * Draws a rectangle, rounded rectangle or ellipse from a stored shape, pen and brush. The square
 * and circle kinds share the drawing of the rectangle and ellipse, so equal sides come from the
 * bounds and not from here. Menu commands change the fields and report through NotifyChanged,
 * while the setters just store and repaint. Paint works in whole pixels at the current zoom,
 * PrintOnReport in inches.
 */
#include "objects/TEShapes.h"

#include "objects/ShapePen.h"
#include "platform/widgets/ColorDialog.h"
#include "platform/gdi/GdiCanvas.h"
#include "platform/system/ScreenMetrics.h"
#include "report/TBaseReport.h"

#include <QMenu>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

// A corner ellipse wider than the shape draws as the shape's own ellipse, so any stored
// percentage (beyond 100 or negative, which draws as its size) is limited here, never
// where it is stored; that also keeps the corner within the drawing arithmetic.
template <typename Real>
Real LimitedCorner(Real corner, Real longerSide)
{
    // longerSide must not be negative, as clamp needs a lower bound that is not above the upper.
    // With a longer side of 200, a corner of 300 becomes 200 and -300 becomes -200.
    return std::clamp(corner, -longerSide, longerSide);
}

}  // namespace

TEShapes::TEShapes(QWidget *parent) : TGGraphicControl(parent)
{
    // Not SetBounds: a new object's first placement must not count as a change.
    resize(25, 25);
}

bool TEShapes::Rounded() const
{
    return shape_ == TShapeType::stRoundRect || shape_ == TShapeType::stRoundSquare;
}

void TEShapes::SetShape(TShapeType shape)
{
    if (shape == shape_)
        return;
    shape_ = shape;
    update();
}

void TEShapes::SetRoundPerc(int percent)
{
    if (percent == roundPerc_)
        return;
    roundPerc_ = percent;
    update();
}

void TEShapes::SetTransparent(bool transparent)
{
    if (transparent == transparent_)
        return;
    transparent_ = transparent;
    // The brush style carries the transparency into drawing. SetBrush does not touch transparent_,
    // so the flag and the style are set separately there.
    brush_.style = transparent ? TBrushStyle::bsClear : TBrushStyle::bsSolid;
    update();
}

void TEShapes::SetPen(const GdiPen &pen)
{
    pen_ = pen;
    update();
}

void TEShapes::SetBrush(const GdiBrush &brush)
{
    brush_ = brush;
    update();
}

void TEShapes::BuildObjectMenu(QMenu &menu)
{
    TGGraphicControl::BuildObjectMenu(menu);
    menu.addSeparator();
    connect(menu.addAction(tr("Background Color")), &QAction::triggered, this, &TEShapes::ChooseBackgroundColor);
    connect(menu.addAction(tr("Line Color")), &QAction::triggered, this, &TEShapes::ChooseLineColor);
    thicknessItems_ = AddLineThicknessMenu(&menu, [this](int width) {
        pen_.width = width;
        update();
        NotifyChanged();
    });
    menu.addSeparator();
    transparentItem_ = menu.addAction(tr("Transparent"));
    transparentItem_->setCheckable(true);
    connect(transparentItem_, &QAction::triggered, this, [this]() {
        SetTransparent(!transparent_);
        NotifyChanged();
    });
    if (Rounded()) {
        menu.addSeparator();
        QMenu *rounding = menu.addMenu(tr("Degree of Rounding"));
        for (int percent = 20; percent <= 80; percent += 10)
            connect(rounding->addAction(tr("%1 %").arg(percent)), &QAction::triggered, this, [this, percent]() {
                SetRoundPerc(percent);
                NotifyChanged();
            });
    }
}

void TEShapes::UpdateMenuChecks()
{
    if (transparentItem_)
        transparentItem_->setChecked(transparent_);
    TickLineThickness(thicknessItems_, pen_.width);
}

void TEShapes::ChooseBackgroundColor()
{
    TColor color = brush_.color;
    if (!ExecColorDialog(color, this))
        return;
    brush_.color = color;
    NotifyChanged();
    // A chosen colour would not show with a clear brush. SetTransparent returns early when the
    // shape is already opaque, so the update below is still needed.
    SetTransparent(false);
    update();
}

void TEShapes::ChooseLineColor()
{
    TColor color = pen_.color;
    if (!ExecColorDialog(color, this))
        return;
    pen_.color = color;
    NotifyChanged();
    update();
}

void TEShapes::Paint(QPainter &painter)
{
    int w = ZoomedPenWidth(pen_.width, ObjectZoom());
    // A visible pen must not vanish when zoomed out: width 1 at zoom 0.25 gives 0 and is raised to
    // 1. A stored width of 0 stays 0.
    if (w <= 0 && DrawnPenWidth(pen_.width) > 0)
        w = 1;
    GdiCanvas canvas(painter);
    // The screen outline is solid whatever style is stored; PrintOnReport passes the stored style.
    canvas.SetPen({pen_.color, TPenStyle::psSolid, w, pen_.mode});
    canvas.SetBrush(brush_);
    // The outline is moved in so that even a thick pen stays inside the bounds.
    const int h = w / 2;
    // With a width of 100 and w = 5, h is 2 and the right edge is 100 - 5 + 1 + 2 = 98.
    const int right = Width() - w + 1 + h;
    const int bottom = Height() - w + 1 + h;
    switch (shape_) {
    case TShapeType::stRectangle:
    case TShapeType::stSquare: canvas.Rectangle(h, h, right, bottom); break;
    case TShapeType::stRoundRect:
    case TShapeType::stRoundSquare: {
        // The long double keeps the product with a huge stored percentage from overflowing int. A
        // 210 by 80 shape at 25 percent gives 52.5, cut to 52.
        const long double longerSide = std::max(Width(), Height());
        const int corner = int(std::trunc(LimitedCorner(longerSide * roundPerc_ * 0.01L, longerSide)));
        canvas.RoundRect(h, h, right, bottom, corner, corner);
        break;
    }
    case TShapeType::stEllipse:
    case TShapeType::stCircle: canvas.Ellipse(h, h, right, bottom); break;
    }
    TGGraphicControl::Paint(painter);
    // Bounds set while loading were not seen yet; the first paint records them.
    BoundsChanged();
}

void TEShapes::PrintOnReport(TBaseReport &report, double xOffset, double yOffset)
{
    // With 96 pixels per inch, a pen width of 10 gives 10 / 96 * 100 = 10.4, cut to 10 hundredths;
    // with 120 it gives 8.3, cut to 8. The zoom plays no part.
    const long double pixelsPerInch = ScreenPixelsPerInch();
    // The stored width is screen pixels; on paper it becomes hundredths of an inch.
    report.SelectPen(pen_.color, pen_.style, -int(std::trunc(DrawnPenWidth(pen_.width) / pixelsPerInch * 100)),
                     pen_.mode);
    report.SelectBrush(brush_.color, brush_.style);
    const auto [x1, y1, x2, y2] = InchRect(xOffset, yOffset);
    switch (shape_) {
    case TShapeType::stRectangle:
    case TShapeType::stSquare: report.DrawRectangle(x1, y1, x2, y2); break;
    case TShapeType::stRoundRect:
    case TShapeType::stRoundSquare: {
        const double longerSide = Height() < Width() ? x2 - x1 : y2 - y1;
        const double corner = LimitedCorner(roundPerc_ * 0.01 * longerSide, longerSide);
        report.DrawRoundRect(x1, y1, x2, y2, corner, corner);
        break;
    }
    case TShapeType::stEllipse:
    case TShapeType::stCircle: report.DrawEllipse(x1, y1, x2, y2); break;
    }
}
