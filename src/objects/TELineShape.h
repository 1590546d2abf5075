#pragma once

#include "objects/ObjectTypes.h"
#include "objects/TGGraphicControl.h"
#include "platform/gdi/GdiStyles.h"

#include <QList>

class QAction;

// One straight line in its bounds: along the top edge, along the left edge, or corner to
// corner. It is selected and moved by its bounding rectangle like any other object.
class TELineShape : public TGGraphicControl {
    Q_OBJECT
public:
    explicit TELineShape(QWidget *parent = nullptr);
    QString ClassName() const override { return QStringLiteral("TELineShape"); }

    // The stored properties. The setters only store and repaint, so readers may call them
    // while Loading() is set.
    TLineStyle LineStyle() const { return lineStyle_; }
    void SetLineStyle(TLineStyle style);
    // Width in screen pixels at zoom 1.0; on paper the same number of hundredths of an inch.
    const GdiPen &Pen() const { return pen_; }
    void SetPen(const GdiPen &pen);

    // Horizontal lines span the panel's width, vertical ones its height; sloping ones stay.
    void StretchToEdges();

    void UpdateMenuChecks() override;
    void PrintOnReport(TBaseReport &report, double xOffset, double yOffset) override;

protected:
    void BuildObjectMenu(QMenu &menu) override;
    void Paint(QPainter &painter) override;

private:
    void ChooseColor();

    TLineStyle lineStyle_ = TLineStyle::stHorizontal;
    GdiPen pen_;
    QList<QAction *> styleItems_;
    QList<QAction *> thicknessItems_;
};
