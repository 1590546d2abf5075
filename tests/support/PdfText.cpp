/*
 * Runs pdftotext with -bbox and walks its markup once, adding each word to the page element opened
 * last.
 */
#include "PdfText.h"

#include <QProcess>
#include <QXmlStreamReader>

QList<PdfPage> ReadPdfText(const QString &path)
{
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")});
    if (!pdftotext.waitForFinished(30000))
        return {};
    QList<PdfPage> pages;
    QXmlStreamReader xml(pdftotext.readAllStandardOutput());
    // Malformed markup also ends the loop, and the pages read up to there are returned.
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes attributes = xml.attributes();
        auto number = [&attributes](const char *name) { return attributes.value(QLatin1String(name)).toDouble(); };
        if (xml.name() == QLatin1String("page")) {
            pages.append({QSizeF(number("width"), number("height")), {}});
        } else if (xml.name() == QLatin1String("word") && !pages.isEmpty()) {
            // Built from two corners, not a corner and a size: xMin 10 and xMax 35 give a box 25
            // points wide.
            const QRectF box(QPointF(number("xMin"), number("yMin")), QPointF(number("xMax"), number("yMax")));
            pages.last().words.append({xml.readElementText(), box});
        }
    }
    return pages;
}
