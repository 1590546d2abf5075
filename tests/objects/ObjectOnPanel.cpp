/*
 * Helpers that place an object on the panel and picture it as seen on screen, as printed onto an
 * image, or as printed to a PDF and rendered back. Both print paths switch the panel to printing
 * only around the call that prints.
 */
#include "ObjectOnPanel.h"

#include "PdfRaster.h"
#include "report/TBaseReport.h"

#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <cmath>

void ObjectOnPanelTest::SetUp()
{
    PanelTest::SetUp();
    // One pixel of a known colour serves as the panel's picture.
    QImage surface(1, 1, QImage::Format_RGB32);
    surface.fill(kSurface);
    panel_->SetColorPicture(surface);
    Settle();
}

void ObjectOnPanelTest::Adopt(TGGraphicControl *object, const QRect &bounds)
{
    // QRect::right() and bottom() name the last pixel inside, so 1 is added to get the outer
    // edges.
    panel_->PlaceDroppedObject(object, GdiRect{bounds.left(), bounds.top(), bounds.right() + 1, bounds.bottom() + 1});
    object->SetBounds(bounds.x(), bounds.y(), bounds.width(), bounds.height());
    Settle();
    // Cleared last, so that placing the object is not counted.
    changes_ = 0;
}

QImage ObjectOnPanelTest::OnScreen(const QRect &area)
{
    // Keeps selection marks out of the picture.
    panel_->ClearSelection();
    Settle();
    return panel_->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
}

QImage ObjectOnPanelTest::PrintedSheet(QSizeF inches, int dotsPerInch, QPointF offset)
{
    QImage sheet(int(inches.width() * dotsPerInch), int(inches.height() * dotsPerInch), QImage::Format_RGB32);
    // An inch is 0.0254 metres: 300 dots an inch give 11811 a metre.
    sheet.setDotsPerMeterX(int(std::lround(dotsPerInch / 0.0254)));
    sheet.setDotsPerMeterY(int(std::lround(dotsPerInch / 0.0254)));
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    TBaseReport report(painter, QSizeF(dotsPerInch, dotsPerInch));
    panel_->SetPrinting(true);
    panel_->PrintEnvelopeObjects(report, offset.x(), offset.y());
    panel_->SetPrinting(false);
    return sheet;
}

QImage ObjectOnPanelTest::PrintedPdf(QSizeF inches, QPointF offset)
{
    // The inner block destroys the painter and then the writer, which completes the file before it
    // is rendered.
    const QString path = DataPath(QStringLiteral("printed.pdf"));
    {
        QPdfWriter writer(path);
        writer.setResolution(300);
        writer.setPageSize(QPageSize(inches, QPageSize::Inch));
        writer.setPageMargins(QMarginsF());
        QPainter painter(&writer);
        TBaseReport report(painter, QSizeF(300, 300));
        panel_->SetPrinting(true);
        panel_->PrintEnvelopeObjects(report, offset.x(), offset.y());
        panel_->SetPrinting(false);
    }
    return RenderPdfPage(path, 300);
}
