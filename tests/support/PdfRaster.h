#pragma once

#include <QImage>
#include <QString>

// A page of a PDF file as poppler renders it at `dotsPerInch`, without smoothing so that
// edges land on whole pixels. A null image when the file cannot be rendered.
QImage RenderPdfPage(const QString &pdfPath, int dotsPerInch, int page = 1);
