/*
 * Renders one PDF page by running poppler's pdftoppm and loading the PNG it writes. Both public
 * functions go through Render and differ only in the crop arguments they pass.
 */
#include "PdfRaster.h"

#include <QProcess>
#include <QTemporaryDir>

namespace {

QImage Render(const QString &pdfPath, int dotsPerInch, int page, const QStringList &crop)
{
    // The folder and the PNG in it are deleted on return, by which time the image has been loaded
    // into memory.
    QTemporaryDir out;
    if (!out.isValid())
        return {};
    const QString prefix = out.filePath(QStringLiteral("page"));
    QStringList arguments{QStringLiteral("-r"), QString::number(dotsPerInch), QStringLiteral("-f"),
                          QString::number(page), QStringLiteral("-l"), QString::number(page)};
    // With -singlefile the output is named prefix.png, without a page number, which is the name
    // loaded below.
    arguments << crop << QStringLiteral("-singlefile") << QStringLiteral("-aa") << QStringLiteral("no")
              << QStringLiteral("-aaVector") << QStringLiteral("no") << QStringLiteral("-png") << pdfPath << prefix;
    QProcess pdftoppm;
    pdftoppm.start(QStringLiteral("pdftoppm"), arguments);
    // The wait also fails when pdftoppm cannot be started, so a machine without it gets a null
    // image.
    if (!pdftoppm.waitForFinished(60000) || pdftoppm.exitStatus() != QProcess::NormalExit || pdftoppm.exitCode() != 0)
        return {};
    return QImage(prefix + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

}  // namespace

QImage RenderPdfPage(const QString &pdfPath, int dotsPerInch, int page)
{
    return Render(pdfPath, dotsPerInch, page, {});
}

QImage RenderPdfRegion(const QString &pdfPath, int dotsPerInch, const QRect &region, int page)
{
    return Render(pdfPath, dotsPerInch, page,
                  {QStringLiteral("-x"), QString::number(region.x()), QStringLiteral("-y"), QString::number(region.y()),
                   QStringLiteral("-W"), QString::number(region.width()), QStringLiteral("-H"),
                   QString::number(region.height())});
}
