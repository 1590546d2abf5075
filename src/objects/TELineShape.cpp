/*
 * Draws one line inside the object's bounds, on screen in pixels and on paper in inches, with the
 * style choosing which edge or diagonal it follows. The style, colour and thickness commands
 * change a field, ask for a repaint and report the change through NotifyChanged, while the setters
 * themselves do not report. Paint scales the pen with the zoom; PrintOnReport starts from the
 * unzoomed width and places the line through InchRect.
 */
#include "objects/TELineShape.h"

#include "objects/DesignSurface.h"
#include "objects/ShapePen.h"
#include "platform/widgets/ColorDialog.h"
#include "platform/gdi/GdiCanvas.h"
#include "platform/system/ScreenMetrics.h"
#include "report/TBaseReport.h"

#include <QMenu>
#include <QPainter>

TELineShape::TELineShape(QWidget *parent) : TGGraphicControl(parent)
{
    // Not SetBounds: a new object's first placement must not count as a change.
    resize(10, 10);
}

void TELineShape::SetLineStyle(TLineStyle style)
{
    if (style == lineStyle_)
        return;
    lineStyle_ = style;
    update();
}

void TELineShape::SetPen(const GdiPen &pen)
{
    pen_ = pen;
    update();
}

void TELineShape::StretchToEdges()
{
    DesignSurface *surface = Surface();
    if (!surface)
        return;
    const QWidget *panel = surface->SurfaceWidget();
    // Just the long dimension and its starting edge change: a horizontal line keeps its top and
    // height, a vertical one its left and width.
    if (lineStyle_ == TLineStyle::stHorizontal)
        SetBounds(0, Top(), panel->width(), Height());
    else if (lineStyle_ == TLineStyle::stVertical)
        SetBounds(Left(), 0, Width(), panel->height());
    update();
}

void TELineShape::BuildObjectMenu(QMenu &menu)
{
    TGGraphicControl::BuildObjectMenu(menu);
    menu.addSeparator();
    QMenu *styles = menu.addMenu(tr("Style"));
    // The items of an earlier menu must go first, because UpdateMenuChecks matches items to styles
    // by position.
    styleItems_.clear();
    // The order must be that of TLineStyle, since the index in styleItems_ is compared with the
    // style's ordinal.
    const std::pair<TLineStyle, QString> choices[] = {
        {TLineStyle::stHorizontal, tr("Horizontal")},
        {TLineStyle::stVertical, tr("Vertical")},
        {TLineStyle::stAngleSlopingUp, tr("Angled Sloping Up")},
        {TLineStyle::stAngleSlopingDown, tr("Angled Sloping Down")},
    };
    for (const auto &choice : choices) {
        const TLineStyle style = choice.first;
        QAction *item = styles->addAction(choice.second);
        item->setCheckable(true);
        connect(item, &QAction::triggered, this, [this, style = style]() {
            NotifyChanged();
            SetLineStyle(style);
        });
        styleItems_.append(item);
    }
    connect(menu.addAction(tr("Color")), &QAction::triggered, this, &TELineShape::ChooseColor);
    thicknessItems_ = AddLineThicknessMenu(&menu, [this](int width) {
        pen_.width = width;
        update();
        NotifyChanged();
    });
    menu.addSeparator();
    connect(menu.addAction(tr("Stretch To Edges")), &QAction::triggered, this, &TELineShape::StretchToEdges);
}

void TELineShape::UpdateMenuChecks()
{
    for (int i = 0; i < styleItems_.size(); ++i)
        styleItems_[i]->setChecked(i == int(lineStyle_));
    TickLineThickness(thicknessItems_, pen_.width);
}

void TELineShape::ChooseColor()
{
    TColor color = pen_.color;
    // The dialog works on a copy, so a cancel leaves the pen as it was.
    if (!ExecColorDialog(color, this))
        return;
    NotifyChanged();
    pen_.color = color;
    update();
}

void TELineShape::Paint(QPainter &painter)
{
    // No minimum: a width that zooms to 0 is the thinnest line.
    const int w = ZoomedPenWidth(pen_.width, ObjectZoom());
    GdiCanvas canvas(painter);
    canvas.SetPen({pen_.color, pen_.style, w, pen_.mode});
    // Half the pen width moves a horizontal or vertical line in from the edge. With an object 100
    // wide and w = 4, h is 2 and the horizontal line runs from 2 to 100 - 4 + 1 + 2 = 99.
    const int h = w / 2;
    switch (lineStyle_) {
    case TLineStyle::stHorizontal:
        canvas.MoveTo(h, h);
        canvas.LineTo(Width() - w + 1 + h, h);
        break;
    case TLineStyle::stVertical:
        canvas.MoveTo(h, h);
        canvas.LineTo(h, Height() - w + 1 + h);
        break;
    case TLineStyle::stAngleSlopingUp:
        canvas.MoveTo(Width(), 0);
        canvas.LineTo(0, Height());
        break;
    case TLineStyle::stAngleSlopingDown:
        canvas.MoveTo(0, 0);
        canvas.LineTo(Width(), Height());
        break;
    }
    // Bounds set while loading were not seen yet; the first paint records them.
    BoundsChanged();
    TGGraphicControl::Paint(painter);
}

void TELineShape::PrintOnReport(TBaseReport &report, double xOffset, double yOffset)
{
    const double p = ScreenPixelsPerInch();
    const int width = DrawnPenWidth(pen_.width);
    // Halved in screen pixels, then divided by pixels per inch to give inches: width 5 at 96
    // pixels per inch shifts the line by 2 / 96, about 0.021 inch.
    const int h = width / 2;
    // The negated width stands for hundredths of an inch, so a stored 3 prints 0.03 inch wide at
    // whatever zoom the screen has.
    report.SelectPen(pen_.color, pen_.style, -width, TPenMode::pmCopy);
    const InchBounds place = InchRect(xOffset, yOffset);
    const double x1 = place.left;
    const double x2 = place.right;
    // Only the y coordinates take the half pen width, as the line's placement always has.
    const double y1 = place.top + h / p;
    const double y2 = place.bottom + h / p;
    switch (lineStyle_) {
    case TLineStyle::stHorizontal:
        report.MoveToPoint(x1, y1);
        report.LineToPoint(x2, y1);
        break;
    case TLineStyle::stVertical:
        report.MoveToPoint(x1, y1);
        report.LineToPoint(x1, y2);
        break;
    case TLineStyle::stAngleSlopingUp:
        report.MoveToPoint(x1, y2);
        report.LineToPoint(x2, y1);
        break;
    case TLineStyle::stAngleSlopingDown:
        report.MoveToPoint(x1, y1);
        report.LineToPoint(x2, y2);
        break;
    }
}
