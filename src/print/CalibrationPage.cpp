#include "print/CalibrationPage.h"

#include "envelope/EnvelopeSizes.h"
#include "objects/TELabel.h"
#include "objects/TELineShape.h"
#include "platform/system/Lengths.h"
#include "platform/system/ScreenMetrics.h"
#include "surface/TSEnvelopePanel.h"

#include <QCoreApplication>
#include <QPointF>
#include <QWidget>
#include <cmath>

namespace {

constexpr double kCrosshairArmMm = 8;
constexpr double kTickMm = 2;
constexpr double kFiveTickMm = 3.5;
constexpr double kTenTickMm = 5;
constexpr double kNumberGapMm = 0.8;
constexpr double kLabelGapMm = 2;
constexpr int kNumberPoints = 6;
constexpr int kLabelPoints = 8;

// The file's texts, under one name for the translations.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(CalibrationPage)
};

int Pixels(double millimetres)
{
    return int(std::lround(millimetres / kMillimetresPerInch * ScreenPixelsPerInch()));
}

QString Millimetres(double millimetres)
{
    return QString::number(millimetres, 'f', 1);
}

// A millimetre is no whole number of screen pixels, and object bounds are whole pixels. The
// line's bounds are the nearest ones; on paper it is moved by what that rounding took, so it
// prints where the page says to far better than a pixel.
class ExactLine : public TELineShape {
public:
    ExactLine(double leftMm, double topMm)
        : leftInches_(leftMm / kMillimetresPerInch), topInches_(topMm / kMillimetresPerInch)
    {
    }

    void PrintOnReport(TBaseReport &report, double xOffset, double yOffset) override
    {
        const double pixelsPerInch = ScreenPixelsPerInch();
        TELineShape::PrintOnReport(report, xOffset + leftInches_ - Left() / pixelsPerInch,
                                   yOffset + topInches_ - Top() / pixelsPerInch);
    }

private:
    double leftInches_;
    double topInches_;
};

class PageBuilder {
public:
    explicit PageBuilder(TSEnvelopePanel &panel) : panel_(panel) {}

    // From (leftMm, topMm), lengthMm to the right or down, one hundredth of an inch thick.
    void Line(TLineStyle style, double leftMm, double topMm, double lengthMm)
    {
        auto *line = new ExactLine(leftMm, topMm);
        line->SetLineStyle(style);
        line->ObjectLoaded();
        const int left = Pixels(leftMm);
        const int top = Pixels(topMm);
        const int length = std::max(1, Pixels(lengthMm));
        panel_.PlaceCreatedObject(line, {left, top, left + 1, top + 1});
        // Placing keeps objects large enough to grab; nobody grabs these.
        if (style == TLineStyle::stHorizontal)
            line->SetBounds(left, top, length, 1);
        else
            line->SetBounds(left, top, 1, length);
    }

    // Text whose box is anchored at xMm by its left edge, centre or right edge (by the
    // alignment), and whose top, centre or bottom lies at yMm (by vertical).
    enum class Vertical { Top, Centre, Bottom };
    void Text(const QString &caption, int points, TAlignment alignment, double xMm, double yMm, Vertical vertical)
    {
        auto *label = new TELabel;
        label->ObjectLoaded();
        label->SetCaption(caption);
        StoredFont font;
        font.SetPointSize(points);
        label->SetFont(font);
        label->SetAlignment(alignment);
        panel_.PlaceCreatedObject(label, {0, 0, 1, 1});
        label->SetBounds(0, 0, 1, 1);
        label->FitToText();
        const int width = label->Width();
        const int height = label->Height();
        int left = Pixels(xMm);
        if (alignment == TAlignment::taCenter)
            left -= width / 2;
        else if (alignment == TAlignment::taRightJustify)
            left -= width;
        int top = Pixels(yMm);
        if (vertical == Vertical::Centre)
            top -= height / 2;
        else if (vertical == Vertical::Bottom)
            top -= height;
        label->SetBounds(left, top, width, height);
    }

    void Crosshair(double xMm, double yMm)
    {
        Line(TLineStyle::stHorizontal, xMm - kCrosshairArmMm, yMm, 2 * kCrosshairArmMm);
        Line(TLineStyle::stVertical, xMm, yMm - kCrosshairArmMm, 2 * kCrosshairArmMm);
    }

    static double TickLength(int millimetre)
    {
        return millimetre % 10 == 0 ? kTenTickMm : millimetre % 5 == 0 ? kFiveTickMm : kTickMm;
    }

    // Ticks down from the top edge, numbered every 10 mm where the number fits.
    void TopRuler(double lengthMm)
    {
        for (int millimetre = 0; millimetre <= int(lengthMm); ++millimetre) {
            Line(TLineStyle::stVertical, millimetre, 0, TickLength(millimetre));
            if (millimetre % 10 == 0 && millimetre > 0 && millimetre + 3 < lengthMm)
                Text(QString::number(millimetre), kNumberPoints, TAlignment::taCenter, millimetre,
                     kTenTickMm + kNumberGapMm, Vertical::Top);
        }
    }

    // Ticks right from the left edge, numbered every 10 mm where the number fits.
    void LeftRuler(double lengthMm)
    {
        for (int millimetre = 0; millimetre <= int(lengthMm); ++millimetre) {
            Line(TLineStyle::stHorizontal, 0, millimetre, TickLength(millimetre));
            if (millimetre % 10 == 0 && millimetre > 0 && millimetre + 2 < lengthMm)
                Text(QString::number(millimetre), kNumberPoints, TAlignment::taLeftJustify, kTenTickMm + kNumberGapMm,
                     millimetre, Vertical::Centre);
        }
    }

private:
    TSEnvelopePanel &panel_;
};

}  // namespace

CalibrationPage::CalibrationPage(const EnvelopeSize &envelope, const QString &heading)
    : window_(std::make_unique<QWidget>()), panel_(new TSEnvelopePanel(window_.get()))
{
    panel_->SetEnvelope(envelope);
    SetEnvelopeSizeFromInches(*panel_, envelope.ShortSideInches, envelope.LongSideInches);
    const double widthMm = envelope.LongSideInches * kMillimetresPerInch;
    const double heightMm = envelope.ShortSideInches * kMillimetresPerInch;
    const QPointF first(kCrosshairInsetMm, kCrosshairInsetMm);
    const QPointF second(widthMm - kCrosshairInsetMm, heightMm - kCrosshairInsetMm);
    const QString inset = Millimetres(kCrosshairInsetMm);

    const TGBasePanel::ObjectBatch batch(*panel_);
    PageBuilder page(*panel_);
    page.TopRuler(widthMm);
    page.LeftRuler(heightMm);
    page.Crosshair(first.x(), first.y());
    page.Text(Tr::tr("A: %1 mm from left, %2 mm from top").arg(inset, inset), kLabelPoints, TAlignment::taLeftJustify,
              first.x() + kLabelGapMm, first.y() + kLabelGapMm, PageBuilder::Vertical::Top);
    page.Crosshair(second.x(), second.y());
    page.Text(Tr::tr("B: %1 mm from right, %2 mm from bottom").arg(inset, inset), kLabelPoints,
              TAlignment::taRightJustify, second.x() - kLabelGapMm, second.y() - kLabelGapMm,
              PageBuilder::Vertical::Bottom);
    page.Text(heading, kLabelPoints, TAlignment::taCenter, widthMm / 2, heightMm / 2, PageBuilder::Vertical::Bottom);
    page.Text(Tr::tr("Measure from the envelope's edges to the centre of each crosshair."), kLabelPoints,
              TAlignment::taCenter, widthMm / 2, heightMm / 2, PageBuilder::Vertical::Top);
}

CalibrationPage::~CalibrationPage() = default;
