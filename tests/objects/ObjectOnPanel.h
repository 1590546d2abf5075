#pragma once

#include "PanelHarness.h"

#include "objects/TGGraphicControl.h"
#include "surface/TGBasePanel.h"

#include <QImage>
#include <QRect>

// A design panel in a window with a plain grey surface, so that a white fill, a transparent
// object and the panel itself all look different; objects are placed as the drawing tools
// place them, and can be looked at on screen and on paper.
class ObjectOnPanelTest : public PanelTest {
protected:
    static constexpr QRgb kSurface = 0xFFC8C8C8;

    void SetUp() override;

    // Created, given its menu and placed as a drawing tool does, then given these bounds.
    template <class Object>
    Object *Place(const QRect &bounds)
    {
        auto *object = new Object;
        object->ObjectLoaded();
        Adopt(object, bounds);
        return object;
    }

    // The panel's pixels over area (panel coordinates), with nothing selected.
    QImage OnScreen(const QRect &area);
    // The panel's objects printed on a white sheet at dotsPerInch, offsets in inches.
    QImage PrintedSheet(QSizeF inches, int dotsPerInch, QPointF offset = {});
    // The same through a PDF written at 300 dots per inch and read back with poppler.
    QImage PrintedPdf(QSizeF inches, QPointF offset = {});

private:
    void Adopt(TGGraphicControl *object, const QRect &bounds);
};
