/*
 * Decides whether an envelope counts as letter size and works out, in inches, where the read area
 * and the clear zone lie on it. The functions work from the envelope's two sides and keep no
 * state. NotLetterSizeReason and DrawPostalGuides ask IsLetterSize first, while the two rectangles
 * come out for any size and leave that test to the caller.
 */
#include "postal/PostalZones.h"

#include "platform/system/ScreenMetrics.h"
#include "platform/system/ShownNumber.h"

#include <QCoreApplication>
#include <QPainter>
#include <cmath>

namespace {

// Stored sides are single precision; a side typed as 11.5 must count as 11.5.
constexpr double kSlackInches = 1e-4;

double Across(const EnvelopeSize &size)
{
    return size.LongSideInches;
}

double Down(const EnvelopeSize &size)
{
    return size.ShortSideInches;
}

QString Inches(double inches)
{
    // Rounding to thousandths hides single-precision noise, so 11.499999 is shown as 11.5 while
    // 6.125 keeps its digits.
    return ShownNumber(QString::number(std::round(inches * 1000) / 1000, 'g', 6));
}

}  // namespace

bool IsLetterSize(const EnvelopeSize &size)
{
    const double length = Across(size);
    const double height = Down(size);
    if (length < 5.0 - kSlackInches || length > 11.5 + kSlackInches)
        return false;
    if (height < 3.5 - kSlackInches || height > 6.125 + kSlackInches)
        return false;
    // Sides that pass one by one can still fail together: 6 by 6 in is within both ranges, but its
    // ratio of 1 is below 1.3.
    const double ratio = length / height;
    return ratio >= 1.3 - kSlackInches && ratio <= 2.5 + kSlackInches;
}

QString NotLetterSizeReason(const EnvelopeSize &size)
{
    if (IsLetterSize(size))
        return {};
    return QCoreApplication::translate("PostalZones",
                                       "The post's zones are for letter-size envelopes: 5 to 11 1/2 in long, "
                                       "3 1/2 to 6 1/8 in high and 1.3 to 2.5 times as long as high. This envelope "
                                       "is %1 in long and %2 in high.")
        .arg(Inches(Across(size)), Inches(Down(size)));
}

QRectF ReadAreaInches(const EnvelopeSize &size)
{
    const double across = Across(size);
    const double down = Down(size);
    // Heights are given up from the bottom edge but y runs down, hence the subtraction: at 9.5 by
    // 4.125 in the area runs from (0.5, 1.375) to (9, 3.5).
    return QRectF(QPointF(kReadAreaSideInches, down - kReadAreaTopInches),
                  QPointF(across - kReadAreaSideInches, down - kReadAreaBottomInches));
}

QRectF ClearZoneInches(const EnvelopeSize &size)
{
    const double across = Across(size);
    const double down = Down(size);
    return QRectF(QPointF(across - kClearZoneWidthInches, down - kClearZoneHeightInches), QPointF(across, down));
}

void DrawPostalGuides(QPainter &painter, const EnvelopeSize &size, float zoom)
{
    if (!IsLetterSize(size))
        return;
    const double pixelsPerInch = ScreenPixelsPerInch() * double(zoom);
    const auto pixels = [pixelsPerInch](const QRectF &inches) {
        return QRectF(inches.topLeft() * pixelsPerInch, inches.bottomRight() * pixelsPerInch);
    };
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    const QColor guideBlue(0, 90, 220);

    const QRectF zone = pixels(ClearZoneInches(size));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(225, 235, 250));
    painter.drawRect(zone);
    // The pattern brush paints only its lines, so the solid fill has to go first to show between
    // them.
    painter.setBrush(QBrush(QColor(150, 180, 230), Qt::BDiagPattern));
    painter.drawRect(zone);

    // Half a pixel in, so the one-pixel dashes fall on whole pixels.
    const QRectF area = pixels(ReadAreaInches(size)).adjusted(0.5, 0.5, -0.5, -0.5);
    QPen dashed(guideBlue, 1, Qt::DashLine);
    painter.setPen(dashed);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(area);
    painter.restore();
}
