#pragma once

#include <QImage>
#include <QRect>
#include <QString>

// A page of a PDF file as poppler renders it at `dotsPerInch`, without smoothing so that
// edges land on whole pixels. A null image when the file cannot be rendered.
QImage RenderPdfPage(const QString &pdfPath, int dotsPerInch, int page = 1);
// Only the part of a page inside `region` (pixels at `dotsPerInch` from the page's top-left
// corner), so fine resolutions stay small.
QImage RenderPdfRegion(const QString &pdfPath, int dotsPerInch, const QRect &region, int page = 1);
