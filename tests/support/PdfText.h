#pragma once

#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>

// The words of a PDF as poppler's pdftotext reads them: positions in points from the top-left
// corner of each page.
struct PdfWord {
    QString text;
    QRectF box;
};

struct PdfPage {
    QSizeF size;
    QList<PdfWord> words;
};

QList<PdfPage> ReadPdfText(const QString &path);
