/*
 * Puts an envelope panel of 400 by 300 pixels on a flat grey surface and gives shape tests the
 * means to see an object on it, work its menu and print it. Placing an object ends with changes_
 * at zero, so a test counts what it causes itself. Pixel checks go through Rendered, which
 * Mismatches compares with a function of the object's own coordinates. The colour dialog answer
 * has to be armed before the command that opens the dialog.
 */
#include "ShapeTestPanel.h"

#include "objects/TGGraphicControl.h"
#include "report/TBaseReport.h"
#include "support/MenuDriver.h"
#include "support/ModalDriver.h"
#include "support/PdfRaster.h"

#include <QAbstractButton>
#include <QApplication>
#include <QColorDialog>
#include <QMenu>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTest>
#include <sstream>

void ShapeTestPanel::SetUp()
{
    StampwellTest::SetUp();
    panel_ = std::make_unique<TSEnvelopePanel>();
    panel_->resize(400, 300);
    QImage surface(1, 1, QImage::Format_RGB32);
    surface.fill(kSurface);
    panel_->SetColorPicture(surface);
    panel_->LabelChangedEvent = [this]() { ++changes_; };
    panel_->show();
    Settle();
}

void ShapeTestPanel::TearDown()
{
    // The panel goes before the base fixture is torn down; left to the unique_ptr, it would live
    // on until the fixture itself is destroyed.
    panel_.reset();
    StampwellTest::TearDown();
}

void ShapeTestPanel::Adopt(TGGraphicControl *object, const QRect &bounds)
{
    object->ObjectLoaded();
    // QRect::right() is the last column inside, while this rectangle takes the edge after it:
    // QRect(10, 20, 30, 40) becomes {10, 20, 40, 60}.
    panel_->PlaceDroppedObject(object, GdiRect{bounds.left(), bounds.top(), bounds.right() + 1, bounds.bottom() + 1});
    object->SetBounds(bounds.x(), bounds.y(), bounds.width(), bounds.height());
    Settle();
    // Zeroed after Settle, so that reports still pending from the placing are not counted.
    changes_ = 0;
}

ShapeTestPanel::Pixels ShapeTestPanel::Rendered(const TGGraphicControl *object)
{
    panel_->ClearSelection();
    Settle();
    const QRect area = object->geometry().adjusted(-3, -3, 3, 3);
    // The origin undoes the margin: At(-3, -3) reads image pixel (0, 0). RGB32 makes the alpha
    // 0xFF, as in the colour constants compared with it.
    return {panel_->grab(area).toImage().convertToFormat(QImage::Format_RGB32), QPoint(3, 3)};
}

std::string ShapeTestPanel::Mismatches(const TGGraphicControl *object,
                                       const std::function<QRgb(int x, int y)> &expected)
{
    const Pixels pixels = Rendered(object);
    std::ostringstream out;
    int count = 0;
    for (int y = -3; y < object->Height() + 3; ++y)
        for (int x = -3; x < object->Width() + 3; ++x) {
            // `expected` is asked only about points inside the object; the ring of 3 pixels around
            // it must be bare surface, which catches drawing beyond the bounds.
            const QRgb want = x >= 0 && y >= 0 && x < object->Width() && y < object->Height() ? expected(x, y) : kSurface;
            if (pixels.At(x, y) != want && ++count <= 10)
                out << "(" << x << ", " << y << ") ";
        }
    if (count > 10)
        out << "and " << count - 10 << " more";
    return out.str();
}

bool ShapeTestPanel::ChooseFromObjectMenu(TGGraphicControl *object, const QStringList &captions)
{
    QTest::mouseClick(object, Qt::RightButton, Qt::NoModifier, QPoint(object->Width() / 2, object->Height() / 2));
    const bool chosen = ChooseInOpenMenu(captions);
    // When a caption is missing the menu is still open, possibly with submenus; an open popup
    // would swallow the clicks that follow.
    while (QWidget *popup = QApplication::activePopupWidget())
        popup->close();
    Settle();
    return chosen;
}

QStringList ShapeTestPanel::MenuAsShown(TGGraphicControl *object, const QStringList &path)
{
    QTest::mouseClick(object, Qt::RightButton, Qt::NoModifier, QPoint(object->Width() / 2, object->Height() / 2));
    QStringList shown;
    if (ChooseInOpenMenu(path))
        if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
            const QStringList captions = MenuCaptions(menu);
            const QList<QAction *> actions = menu->actions();
            // Captions and actions are paired by index, so MenuCaptions must return one entry for
            // each action, separators included.
            for (int i = 0; i < actions.size(); ++i)
                shown.append((actions[i]->isChecked() ? QStringLiteral("[x] ") : QString()) + captions[i]);
        }
    while (QWidget *popup = QApplication::activePopupWidget())
        popup->close();
    Settle();
    return shown;
}

void ShapeTestPanel::AnswerColorDialog(const QColor &color)
{
    WhenModalShows([color](QWidget *dialog) {
        auto *colors = qobject_cast<QColorDialog *>(dialog);
        // Some other dialog is closed too, or its modal loop would keep the test waiting.
        if (!colors) {
            dialog->close();
            return;
        }
        if (!color.isValid()) {
            colors->reject();
            return;
        }
        colors->setCurrentColor(color);
        for (QAbstractButton *button : colors->findChildren<QAbstractButton *>())
            if (button->text().remove(QLatin1Char('&')) == QStringLiteral("OK"))
                button->click();
    });
}

QImage ShapeTestPanel::PrintedSheet(double widthInches, double heightInches, int dotsPerInch, double xOffset,
                                    double yOffset)
{
    // Fractions of a dot are cut off: 8.27 inches at 300 give 2481 pixels.
    QImage sheet(int(widthInches * dotsPerInch), int(heightInches * dotsPerInch), QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    TBaseReport report(painter, QSizeF(dotsPerInch, dotsPerInch));
    panel_->SetPrinting(true);
    panel_->PrintEnvelopeObjects(report, xOffset, yOffset);
    panel_->SetPrinting(false);
    return sheet;
}

QImage ShapeTestPanel::PrintedPdf(double widthInches, double heightInches, double xOffset, double yOffset)
{
    const QString path = DataPath(QStringLiteral("printed.pdf"));
    {
        // The block ends before the file is read: the painter is destroyed first, then the writer,
        // which completes the PDF.
        QPdfWriter writer(path);
        writer.setResolution(300);
        writer.setPageSize(QPageSize(QSizeF(widthInches, heightInches), QPageSize::Inch));
        writer.setPageMargins(QMarginsF());
        QPainter painter(&writer);
        TBaseReport report(painter, QSizeF(300, 300));
        panel_->SetPrinting(true);
        panel_->PrintEnvelopeObjects(report, xOffset, yOffset);
        panel_->SetPrinting(false);
    }
    // Read back at the writer's resolution, so one printed dot is one pixel.
    return RenderPdfPage(path, 300);
}
