/*
 * Writes test documents through a real envelope panel, runs the program on its own and measures
 * the ink in the resulting images. The writers share one order: set the envelope, prepare an
 * object, place it, then save. The panel belongs to a window on the stack that is never shown, and
 * goes with it. Both measuring functions rely on IsInk, so they agree on what counts as printed.
 */
#include "PrintTestSupport.h"

#include "objects/TELabel.h"
#include "objects/TEMultiLineLabel.h"
#include "objects/TEShapes.h"
#include "surface/TSEnvelopePanel.h"

#include <QProcess>
#include <QWidget>
#include <algorithm>

namespace {

// Converts the four edges, not a position and a size: kMarkerRectangleInches, 2 by 1 inches at (1,
// 0.5), becomes the pixels of 1, 0.5, 3 and 1.5 inches.
GdiRect PanelPixels(const QRectF &inches)
{
    return {TSEnvelopePanel::InchesToPixels(inches.left()), TSEnvelopePanel::InchesToPixels(inches.top()),
            TSEnvelopePanel::InchesToPixels(inches.right()), TSEnvelopePanel::InchesToPixels(inches.bottom())};
}

bool IsInk(QRgb pixel)
{
    // Pure red has a grey value of 87 and would pass as dark, so a red channel more than 50 above
    // both others rules a pixel out.
    const bool reddish = qRed(pixel) - std::max(qGreen(pixel), qBlue(pixel)) > 50;
    return qGray(pixel) < 128 && !reddish;
}

}  // namespace

void WriteAddressDocument(const QString &path, const QStringList &lines, QPoint topLeft,
                          const std::function<void(TSEnvelopePanel &)> &more)
{
    QWidget window;
    auto *panel = new TSEnvelopePanel(&window);
    panel->SetEnvelope({4.125f, 9.5f, 20});
    auto *address = new TEMultiLineLabel;
    address->ObjectLoaded();
    StoredFont font;
    font.name = QStringLiteral("Liberation Sans");
    font.SetPointSize(12);
    address->SetFont(font);
    // The 200 by 60 box is only a start, (360, 160) to (560, 220) by default; FitToLines adjusts
    // it once the lines are in.
    panel->PlaceCreatedObject(address, {topLeft.x(), topLeft.y(), topLeft.x() + 200, topLeft.y() + 60});
    address->SetItems(lines);
    address->FitToLines();
    // Runs with the address already placed, so what it adds comes after the address and is still
    // saved.
    if (more)
        more(*panel);
    panel->SaveToFile(path);
}

void WriteMarkerDocument(const QString &path, const EnvelopeSize &size)
{
    QWidget window;
    auto *panel = new TSEnvelopePanel(&window);
    panel->SetEnvelope(size);

    auto *rectangle = new TEShapes;
    rectangle->ObjectLoaded();
    rectangle->SetShape(TShapeType::stRectangle);
    // The clear pen leaves the black to the brush alone, so no outline adds to the rectangle's
    // extent.
    rectangle->SetPen({clBlack, TPenStyle::psClear, 1, TPenMode::pmCopy});
    rectangle->SetBrush({clBlack, TBrushStyle::bsSolid, {}});
    panel->PlaceCreatedObject(rectangle, PanelPixels(kMarkerRectangleInches));

    auto *word = new TELabel;
    word->ObjectLoaded();
    StoredFont font;
    font.name = QStringLiteral("Liberation Sans");
    font.SetPointSize(14);
    word->SetFont(font);
    word->SetCaption(QLatin1String(kMarkerWord));
    panel->PlaceCreatedObject(word, PanelPixels(kMarkerWordInches));
    panel->SaveToFile(path);
}

QRectF FrameInkInches(const EnvelopeSize &size)
{
    // A 9.5 by 4.125 inch envelope gives (0.25, 0.25) to (9.25, 3.875).
    return QRectF(QPointF(kFrameInsetInches, kFrameInsetInches),
                  QPointF(size.LongSideInches - kFrameInsetInches, size.ShortSideInches - kFrameInsetInches));
}

void WriteFrameDocument(const QString &path, const EnvelopeSize &size)
{
    QWidget window;
    auto *panel = new TSEnvelopePanel(&window);
    panel->SetEnvelope(size);
    const QRectF ink = FrameInkInches(size);
    auto *frame = new TEShapes;
    frame->ObjectLoaded();
    frame->SetShape(TShapeType::stRectangle);
    frame->SetPen({clBlack, TPenStyle::psSolid, 3, TPenMode::pmCopy});
    frame->SetBrush({clWhite, TBrushStyle::bsClear, {}});
    panel->PlaceCreatedObject(frame, PanelPixels(ink));
    // Only one corner is solid, so a print turned by half a circle can be told from an upright
    // one. On a 9.5 by 4.125 inch envelope it covers (9, 3.625) to (9.25, 3.875).
    auto *corner = new TEShapes;
    corner->ObjectLoaded();
    corner->SetShape(TShapeType::stRectangle);
    corner->SetPen({clBlack, TPenStyle::psClear, 1, TPenMode::pmCopy});
    corner->SetBrush({clBlack, TBrushStyle::bsSolid, {}});
    panel->PlaceCreatedObject(corner, PanelPixels(QRectF(ink.bottomRight() - QPointF(0.25, 0.25), QSizeF(0.25, 0.25))));
    panel->SaveToFile(path);
}

ProgramRun RunStampwell(const QStringList &arguments, const QString &home, const QProcessEnvironment &extra)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("STAMPWELL_HOME"), home);
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    // Inserted after the removals, so a caller can put DISPLAY or QT_QPA_PLATFORM back.
    environment.insert(extra);
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(STAMPWELL_PROGRAM), arguments);
    // A program that does not start or runs past 60 seconds gives status -1 and no output; one
    // that crashes also gives -1 but keeps its output.
    if (!process.waitForFinished(60000))
        return {};
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, process.readAllStandardOutput(),
            process.readAllStandardError()};
}

QRect PrintedInkBounds(const QImage &image)
{
    // The bounds start inside out, so the first ink pixel sets all four; right stays -1 when there
    // is none.
    int left = image.width(), top = image.height(), right = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        // Read as four bytes a pixel without converting, so the image must be in a 32-bit format
        // such as RGB32.
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (!IsInk(line[x]))
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

double PrintedInkMismatch(const QImage &a, const QImage &b)
{
    // Two null images have equal sizes but still count as a full mismatch, so failed renderings do
    // not pass as alike.
    if (a.size() != b.size() || a.isNull())
        return 1.0;
    const QImage first = a.convertToFormat(QImage::Format_RGB32);
    const QImage second = b.convertToFormat(QImage::Format_RGB32);
    qint64 differing = 0;
    qint64 inked = 0;
    for (int y = 0; y < first.height(); ++y) {
        for (int x = 0; x < first.width(); ++x) {
            const bool inFirst = IsInk(first.pixel(x, y));
            const bool inSecond = IsInk(second.pixel(x, y));
            differing += inFirst != inSecond;
            inked += inFirst || inSecond;
        }
    }
    // Measured against the ink of both, not the whole page: two images of 100 ink pixels sharing
    // 80 differ in 40 of 120, about 0.33. Two blank pages match.
    return inked == 0 ? 0.0 : double(differing) / double(inked);
}
