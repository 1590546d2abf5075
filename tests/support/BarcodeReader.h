#pragma once

#include "barcode/IntelligentMail.h"

#include <QImage>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>

// The Intelligent Mail barcode read back from a rendered page, as a sorting machine reads
// it: each bar found as a run of inked columns, then told by its top and bottom against the
// tracker (the part every bar has).
struct ReadBar {
    QRectF inches;  // on the page, from its top-left corner
    IntelligentMail::Bar kind = IntelligentMail::Bar::Tracker;
};

struct ReadBarcode {
    QList<ReadBar> bars;  // left to right
    QRgb ink = 0;         // the colour of the first bar's middle

    QString Letters() const;
};

// image: a part of a page rendered at dotsPerInch whose top-left corner lies at originInches.
// Ink is any pixel with a channel darker than mid grey.
ReadBarcode ReadBarcodeFrom(const QImage &image, int dotsPerInch, QPointF originInches);
