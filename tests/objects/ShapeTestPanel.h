#pragma once

#include "support/StampwellTest.h"
#include "surface/TSEnvelopePanel.h"

#include <QColor>
#include <QImage>
#include <QStringList>
#include <functional>
#include <memory>
#include <string>

class TGGraphicControl;
class TBaseReport;

// An envelope panel on screen with a grey surface, so that a white fill, a transparent
// shape and the panel itself all look different; counts the changes it reports.
class ShapeTestPanel : public StampwellTest {
protected:
    static constexpr QRgb kSurface = 0xFFC8C8C8;
    static constexpr QRgb kInk = 0xFF000000;
    static constexpr QRgb kWhite = 0xFFFFFFFF;

    void SetUp() override;
    void TearDown() override;

    // Creates the object as the drawing tools do, then gives it exactly these bounds.
    template <class Object>
    Object *Place(const QRect &bounds, const std::function<void(Object &)> &before = {})
    {
        auto *object = new Object;
        if (before)
            before(*object);
        Adopt(object, bounds);
        return object;
    }

    // The panel's pixels about the object, read at the object's own coordinates.
    struct Pixels {
        QImage image;
        QPoint origin;
        QRgb At(int x, int y) const { return image.pixel(origin.x() + x, origin.y() + y); }
        bool Dark(int x, int y) const { return qGray(At(x, y)) < 128; }
    };
    Pixels Rendered(const TGGraphicControl *object);
    // Every pixel about the object (3 pixels beyond its bounds) that differs from `expected`.
    std::string Mismatches(const TGGraphicControl *object, const std::function<QRgb(int x, int y)> &expected);

    // Right-clicks the object and clicks through its menu; false when an item is missing.
    bool ChooseFromObjectMenu(TGGraphicControl *object, const QStringList &captions);
    // Opens the object's menu with a right click and hands back the item captions of the
    // menu or submenu named by `path`, with their ticks ("[x] 3 Point"), then closes it.
    QStringList MenuAsShown(TGGraphicControl *object, const QStringList &path = {});
    // The next colour dialog picks `color` and confirms, or is cancelled when invalid.
    static void AnswerColorDialog(const QColor &color);

    // The panel's objects printed on a white sheet at `dotsPerInch`, offsets in inches.
    QImage PrintedSheet(double widthInches, double heightInches, int dotsPerInch, double xOffset, double yOffset);
    // The same through a PDF written at 300 dots per inch and read back with poppler.
    QImage PrintedPdf(double widthInches, double heightInches, double xOffset, double yOffset);

    std::unique_ptr<TSEnvelopePanel> panel_;
    int changes_ = 0;

private:
    void Adopt(TGGraphicControl *object, const QRect &bounds);
};
