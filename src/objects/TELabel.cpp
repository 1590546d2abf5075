/*
 * Shows a caption as ordinary text or, when the label's font carries the barcode font's name, as
 * Intelligent Mail bars. Fitting, painting and printing each ask IsBarcode and hand ordinary text
 * to TGBaseLabel. ForEachBar lays the bars out in inches from the bottom-left corner; the screen
 * scales them by resolution and zoom, while paper places them by the stored bounds.
 */
#include "objects/TELabel.h"

#include "platform/gdi/StoredColor.h"
#include "platform/system/ScreenMetrics.h"
#include "report/TBaseReport.h"

#include <QPainter>
#include <cmath>

namespace {

// Each bar as a rectangle in inches from the barcode's bottom-left corner, y growing down.
template <typename Fill>
void ForEachBar(const IntelligentMail::Encoding &encoding, Fill fill)
{
    // Spans are measured upward and so negated: a bar reaching 0.1 inch above the bottom gets a
    // top of -0.1. Both callers check Valid() first.
    for (int index = 0; index < IntelligentMail::kBarCount; ++index) {
        const IntelligentMail::BarSpan span = IntelligentMail::Span(encoding.bars[std::size_t(index)]);
        const double left = index * IntelligentMail::kBarPitch;
        fill(left, -span.top, left + IntelligentMail::kBarWidth, -span.bottom);
    }
}

QSize BoxPixels(double pixelsPerInch)
{
    const QSizeF box = IntelligentMail::BoxInches() * pixelsPerInch;
    // Rounded up so the box is never smaller than the barcode: 201.3 pixels become 202.
    return {int(std::ceil(box.width())), int(std::ceil(box.height()))};
}

}  // namespace

TELabel::TELabel(QWidget *parent) : TGBaseLabel(parent) {}

bool TELabel::ChooseFont()
{
    if (!TGBaseLabel::ChooseFont())
        return false;
    // The new font may have switched the label between text and bars, so the fit is worked out
    // again.
    FitToText();
    return true;
}

bool TELabel::IsBarcode() const
{
    return Font().name.compare(QLatin1String(IntelligentMail::kFontName), Qt::CaseInsensitive) == 0;
}

QRectF TELabel::BarcodeInches() const
{
    const double pixelsPerInch = ScreenPixelsPerInch();
    const QRect stored = StoredBounds();
    const QSizeF box = IntelligentMail::BoxInches();
    // QRect::bottom() would be one pixel short, hence top() + height(). At 96 pixels per inch, a
    // stored top of 48 and height of 48 put the corner 1 inch down, and the box rises from there.
    const QPointF bottomLeft(stored.left() / pixelsPerInch, (stored.top() + stored.height()) / pixelsPerInch);
    return {bottomLeft - QPointF(0, box.height()), box};
}

void TELabel::FitToText()
{
    if (!IsBarcode()) {
        TGBaseLabel::FitToText();
        return;
    }
    const QSize box = BoxPixels(ScreenPixelsPerInch() * double(ObjectZoom()));
    if (Width() >= box.width() && Height() >= box.height())
        return;
    // The label only grows, and upward, because the bars stand on its bottom edge. With top 100,
    // height 20 and a box 30 high, the new top is 90 and the bottom stays at 120.
    const int height = std::max(Height(), box.height());
    SetBounds(Left(), Top() + Height() - height, std::max(Width(), box.width()), height);
    update();
}

void TELabel::Paint(QPainter &painter)
{
    if (!IsBarcode()) {
        TGBaseLabel::Paint(painter);
        return;
    }
    PaintBarcode(painter);
    TGGraphicControl::Paint(painter);
}

void TELabel::PaintBarcode(QPainter &painter)
{
    painter.save();
    if (!Transparent())
        painter.fillRect(rect(), ToQColor(BackColor()));
    const IntelligentMail::Encoding encoding = Barcode();
    if (encoding.Valid()) {
        const double pixelsPerInch = ScreenPixelsPerInch() * double(ObjectZoom());
        const QColor color = ToQColor(Font().color);
        ForEachBar(encoding, [&](double left, double top, double right, double bottom) {
            painter.fillRect(QRectF(QPointF(left * pixelsPerInch, Height() + top * pixelsPerInch),
                                    QPointF(right * pixelsPerInch, Height() + bottom * pixelsPerInch)),
                             color);
        });
    } else {
        // Without a valid encoding the caption itself appears in red. The frame is pulled in by
        // one pixel so that its right and bottom lines stay inside the label.
        painter.setFont(CanvasFont());
        painter.setPen(Qt::red);
        painter.drawText(rect().adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, Caption());
        painter.setPen(QPen(Qt::red, 1, Qt::DashLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    painter.restore();
}

void TELabel::PrintOnReport(TBaseReport &report, double xOffset, double yOffset)
{
    if (!IsBarcode()) {
        TGBaseLabel::PrintOnReport(report, xOffset, yOffset);
        return;
    }
    // Placed by the stored bounds: the bars keep their physical size whatever the pixels.
    QPainter &painter = report.Painter();
    if (!Transparent()) {
        const InchBounds object = InchRect(xOffset, yOffset);
        painter.fillRect(report.InchRectToDevice(object.left, object.top, object.right, object.bottom),
                         ToQColor(BackColor()));
    }
    const QRectF bars = BarcodeInches().translated(xOffset, yOffset);
    const double left = bars.left();
    const double bottom = bars.bottom();
    const IntelligentMail::Encoding encoding = Barcode();
    // The background is already filled by now, so an invalid caption leaves at most that on paper,
    // without the red text shown on screen.
    if (!encoding.Valid())
        return;
    const QColor color = ToQColor(Font().color);
    ForEachBar(encoding, [&](double barLeft, double barTop, double barRight, double barBottom) {
        painter.fillRect(report.InchRectToDevice(left + barLeft, bottom + barTop, left + barRight, bottom + barBottom),
                         color);
    });
}

void TELabel::BuildObjectMenu(QMenu &menu)
{
    TGBaseLabel::BuildObjectMenu(menu);
    AppendTextCommands(menu);
}
