/*
 * Finds the bars of a barcode in a rendered image and tells their kinds. ReadBarcodeFrom first
 * reduces the pixels to the extent of the ink in each column, then joins touching columns into
 * bars. A bar's kind depends on its neighbours, so the tracker is worked out from all the bars
 * before a second pass classifies each one.
 */
#include "BarcodeReader.h"

#include <algorithm>

namespace {

// Judging by the darkest channel counts coloured bars as ink too: pure red has a minimum of 0.
bool IsInk(QRgb pixel)
{
    return std::min({qRed(pixel), qGreen(pixel), qBlue(pixel)}) < 128;
}

struct Column {
    int top = -1;
    int bottom = -1;
};

}  // namespace

QString ReadBarcode::Letters() const
{
    QString letters;
    for (const ReadBar &bar : bars)
        letters += QLatin1Char(char(bar.kind));
    return letters;
}

ReadBarcode ReadBarcodeFrom(const QImage &image, int dotsPerInch, QPointF originInches)
{
    QList<Column> columns(image.width());
    for (int y = 0; y < image.height(); ++y) {
        // Rows are read as QRgb, so the image must be in a 32-bit format.
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (!IsInk(line[x]))
                continue;
            Column &column = columns[x];
            if (column.top < 0)
                column.top = y;
            column.bottom = y;
        }
    }
    struct Pixels {
        int left, right, top, bottom;
    };
    QList<Pixels> found;
    for (int x = 0; x < image.width(); ++x) {
        if (columns[x].top < 0)
            continue;
        // A single blank column is enough to start a new bar.
        if (found.isEmpty() || found.last().right != x - 1)
            found.append({x, x, columns[x].top, columns[x].bottom});
        Pixels &bar = found.last();
        bar.right = x;
        bar.top = std::min(bar.top, columns[x].top);
        bar.bottom = std::max(bar.bottom, columns[x].bottom);
    }
    ReadBarcode read;
    if (found.isEmpty())
        return read;
    // The tracker is what every bar covers: from the lowest top to the highest bottom.
    int trackerTop = 0;
    int trackerBottom = image.height();
    for (const Pixels &bar : found) {
        trackerTop = std::max(trackerTop, bar.top);
        trackerBottom = std::min(trackerBottom, bar.bottom);
    }
    // An ascender or descender reaches about as far again as the tracker is high; half of
    // that tells it from a bar that only rounds a pixel past the tracker.
    const int reach = std::max(2, (trackerBottom - trackerTop) / 2);
    const double inch = dotsPerInch;
    for (const Pixels &bar : found) {
        // With a tracker from row 20 to row 30 the reach is 5: a top at row 14 makes an ascender,
        // one at row 15 does not.
        const bool up = bar.top < trackerTop - reach;
        const bool down = bar.bottom > trackerBottom + reach;
        const IntelligentMail::Bar kind = up && down ? IntelligentMail::Bar::Full
                                          : up       ? IntelligentMail::Bar::Ascender
                                          : down     ? IntelligentMail::Bar::Descender
                                                     : IntelligentMail::Bar::Tracker;
        // Right and bottom are the last inked pixels, hence the added one: columns 30 to 35 at 300
        // dots per inch are 6 / 300 = 0.02 inch wide.
        const QRectF inches(originInches.x() + bar.left / inch, originInches.y() + bar.top / inch,
                            (bar.right - bar.left + 1) / inch, (bar.bottom - bar.top + 1) / inch);
        read.bars.append({inches, kind});
    }
    const Pixels &first = found.first();
    read.ink = image.pixel((first.left + first.right) / 2, (first.top + first.bottom) / 2);
    return read;
}
