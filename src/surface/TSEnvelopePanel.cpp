/*
 * Keeps a design panel at the pixel size of an envelope, creates objects on it and prints them.
 * Sides in inches become pixels in PanelSize, which both resizing and zooming go through, so they
 * agree to the pixel. DropObject builds the object for the tool that SetPanelState chose, in panel
 * pixels, while the address blocks are laid out at 100 % and placed through PlaceCreatedObject.
 * Printing takes the objects to 100 % and then back to the panel's own zoom, which stays unchanged
 * meanwhile.
 */
#include "surface/TSEnvelopePanel.h"

#include "objects/TEImage.h"
#include "objects/TELabel.h"
#include "objects/TELineShape.h"
#include "objects/TEMultiLineLabel.h"
#include "objects/TEShapes.h"
#include "objects/TESymbol.h"
#include "objects/TGGraphicControl.h"
#include "platform/system/RoundHalfEven.h"
#include "platform/system/ScreenMetrics.h"
#include "platform/widgets/Cursors.h"
#include "platform/gdi/GdiCanvas.h"
#include "platform/widgets/Messages.h"
#include "surface/PanelHistory.h"
#include "surface/stream/ObjectKindStreams.h"
#include "surface/stream/StreamClasses.h"

#include <QPainter>
#include <algorithm>

TSEnvelopePanel::TSEnvelopePanel(QWidget *parent) : TGBasePanel(parent), document_(*this)
{
    setObjectName(QStringLiteral("EnvelopePanel"));
    // So that documents, the clipboard and cloning can create every kind by its class name.
    RegisterEnvelopeStreamClasses(RegisteredStreamClasses());
    SetHistory(std::make_unique<PanelHistory>(*this));
}

void TSEnvelopePanel::SetPanelState(TLPanelState state)
{
    // Choosing the current state again leaves the screen cursor alone, even if something else has
    // set it since.
    if (state == panelState_)
        return;
    panelState_ = state;
    SetPointing(state == TLPanelState::psPointing);
    SetScreenCursor(Pointing() ? ScreenCursor::Default : ScreenCursor::Drag);
}

void TSEnvelopePanel::Paint(QPainter &painter)
{
    // The base paints first, so the guides and then the margin frame lie over what it draws.
    TGBasePanel::Paint(painter);
    if (PaintGuides)
        PaintGuides(painter);
    if (!ShowPrinterMargins)
        return;
    const float zoom = ZoomFactor();
    const ::PrinterMetrics &m = PrinterMetrics;
    GdiCanvas canvas(painter);
    canvas.SetPen({RgbColor(255, 0, 0), TPenStyle::psDot, 1, TPenMode::pmCopy});
    canvas.SetBrush({clWhite, TBrushStyle::bsClear, {}});
    // The metrics are pixels at 100 %. Wastes are subtracted from the paper size before scaling,
    // so each edge is truncated only once: 33 at zoom 1.5 is 49.5 and becomes 49.
    auto scaled = [zoom](int pixels) { return int(static_cast<long double>(pixels) * zoom); };
    canvas.Rectangle(scaled(m.LeftWastePx), scaled(m.TopWastePx), scaled(m.PaperWidthPx - m.RightWastePx),
                     scaled(m.PaperHeightPx - m.BottomWastePx));
}

int TSEnvelopePanel::InchesToPixels(double inches)
{
    return int(ScreenPixelsPerInch() * inches);
}

QSize TSEnvelopePanel::PanelSize(double shortSide, double longSide, float zoom)
{
    // The zoom is single precision; each side times the zoom is taken in double first.
    const double pixelsPerInch = ScreenPixelsPerInch();
    // At 96 pixels per inch and zoom 0.375, sides of 4.125 and 9.5 inches give 148.5 and 342. The
    // tie goes to the even number, so the panel is 342 across and 148 down.
    const auto pixels = [pixelsPerInch, zoom](double side) {
        const double length = pixelsPerInch * (side * double(zoom));
        // A zero, negative or NaN length fails the comparison and gives 0. The cap comes before
        // the rounding, so a huge length still fits an int.
        return length > 0.0 ? RoundHalfEven(std::min(length, double(QWIDGETSIZE_MAX))) : 0;
    };
    return QSize(pixels(longSide), pixels(shortSide));
}

void TSEnvelopePanel::SizeForEnvelope(TGBasePanel &panel, double shortSide, double longSide)
{
    const QSize size = PanelSize(shortSide, longSide, panel.ZoomFactor());
    const int height = size.height();
    const int width = size.width();
    if (height == panel.height() && width == panel.width())
        return;
    panel.resize(panel.width(), height);
    panel.resize(width, height);
    panel.DoLabelChanged();
}

void TSEnvelopePanel::SetEnvelopeSize(const EnvelopeSize &size)
{
    // Stored before the resize, so code that the resize runs already reads the new size from
    // Envelope(). The signal goes out even when the pixels stay the same, as when only the paper
    // code differs.
    document_.SetEnvelope(size);
    SizeForEnvelope(*this, size.ShortSideInches, size.LongSideInches);
    Q_EMIT document_.EnvelopeChanged();
}

void TSEnvelopePanel::SetEnvelopeSize(const EnvelopeSize &size, const QSize &panelPixels)
{
    document_.SetEnvelope(size);
    if (panelPixels != this->size())
        resize(panelPixels);
    Q_EMIT document_.EnvelopeChanged();
}

QSize TSEnvelopePanel::ZoomedSize(float zoom) const
{
    const auto sized = [this](float factor) {
        return PanelSize(Envelope().ShortSideInches, Envelope().LongSideInches, factor);
    };
    // The size is compared at the current zoom, so ZoomFactor() must still be the old one here. At
    // 96 pixels per inch a side of 396 pixels is 148 at zoom 0.375; scaling 148 back would give
    // about 395, but the envelope gives 396 again. A panel of another size is left to the base.
    return size() == sized(ZoomFactor()) ? sized(zoom) : TGBasePanel::ZoomedSize(zoom);
}

void TSEnvelopePanel::DropObject(const GdiRect &dropped)
{
    GdiRect rect = dropped;
    // A click or a tiny drag still gives an object large enough to see: a width of 24 becomes 50,
    // while 25 stays. The left and top edges hold.
    if (rect.Width() < 25)
        rect.right = rect.left + 50;
    if (rect.Height() < 15)
        rect.bottom = rect.top + 15;
    auto shape = [](TShapeType kind) {
        auto *object = new TEShapes;
        object->SetShape(kind);
        object->ObjectLoaded();
        return object;
    };
    auto line = [](TLineStyle style) {
        auto *object = new TELineShape;
        object->SetLineStyle(style);
        object->ObjectLoaded();
        return object;
    };
    switch (PanelState()) {
    case TLPanelState::psPointing: return;
    case TLPanelState::psLabel: {
        auto *label = new TELabel;
        label->ObjectLoaded();
        label->SetCaption(QStringLiteral("<text>"));
        label->SetFont(PanelFont());
        PlaceDroppedObject(label, rect);
        label->EditText();
        // Fitted last, so the bounds follow the caption as EditText() leaves it rather than the
        // placeholder.
        label->FitToText();
        return;
    }
    case TLPanelState::psMultiLineLabel: {
        auto *lines = new TEMultiLineLabel;
        lines->ObjectLoaded();
        lines->SetFont(PanelFont());
        PlaceDroppedObject(lines, rect);
        lines->EditLines();
        lines->FitToLines();
        return;
    }
    case TLPanelState::psRectangle: PlaceDroppedObject(shape(TShapeType::stRectangle), rect); return;
    case TLPanelState::psEllipse: PlaceDroppedObject(shape(TShapeType::stEllipse), rect); return;
    case TLPanelState::psRoundRectangle: PlaceDroppedObject(shape(TShapeType::stRoundRect), rect); return;
    case TLPanelState::psLineV: PlaceDroppedObject(line(TLineStyle::stVertical), rect); return;
    case TLPanelState::psLineH: PlaceDroppedObject(line(TLineStyle::stHorizontal), rect); return;
    case TLPanelState::psLineSU: PlaceDroppedObject(line(TLineStyle::stAngleSlopingUp), rect); return;
    case TLPanelState::psLineSD: PlaceDroppedObject(line(TLineStyle::stAngleSlopingDown), rect); return;
    case TLPanelState::psImage: {
        auto *image = new TEImage;
        image->ObjectLoaded();
        PlaceDroppedObject(image, rect);
        image->LoadImageFromDisk();
        return;
    }
    case TLPanelState::psSymbol: {
        auto *symbol = new TESymbol;
        symbol->ObjectLoaded();
        PlaceDroppedObject(symbol, rect);
        symbol->ChooseSymbol();
        return;
    }
    }
}

void TSEnvelopePanel::PlaceCreatedObject(TGGraphicControl *object, const GdiRect &rect)
{
    PlaceObject(object, object->ClassName(), rect, ZoomOfBounds::FullSize);
}

void TSEnvelopePanel::AddMailingAddress(const QStringList &lines, const StoredFont &font)
{
    // A provisional rectangle at 100 %. For sides of 4.125 and 9.5 inches at 96 pixels per inch it
    // runs from 304, 156 to 448, 252. A short side under 2.5 inches makes the top negative, which
    // does no harm because the top is set again below.
    GdiRect rect;
    rect.top = InchesToPixels(Envelope().ShortSideInches) - InchesToPixels(2.5);
    rect.left = InchesToPixels(Envelope().LongSideInches) / 3;
    rect.right = rect.left + InchesToPixels(1.5);
    rect.bottom = rect.top + InchesToPixels(1.0);
    auto *address = new TEMultiLineLabel;
    address->ObjectLoaded();
    address->SetFont(font);
    PlaceCreatedObject(address, rect);
    address->SetItems(lines);
    address->FitToLines();
    address->CenterHorizontally();
    // Centring has to follow FitToLines(), which settles the height. Here height() is the panel's
    // at its current zoom, not at 100 %.
    address->SetTop(height() / 2 - address->Height() / 2);
}

void TSEnvelopePanel::AddReturnAddress(const QStringList &lines, const StoredFont &font)
{
    auto *address = new TEMultiLineLabel;
    address->ObjectLoaded();
    address->SetFont(font);
    PlaceCreatedObject(address, {InchesToPixels(0.25), InchesToPixels(0.25), InchesToPixels(1.25), InchesToPixels(1.0)});
    address->SetItems(lines);
    address->FitToLines();
}

TEMultiLineLabel *TSEnvelopePanel::MailingAddressObject() const
{
    const QPoint centre = rect().center();
    TEMultiLineLabel *nearest = nullptr;
    qint64 nearestDistance = 0;
    for (TGGraphicControl *object : Objects()) {
        auto *lines = qobject_cast<TEMultiLineLabel *>(object);
        if (!lines)
            continue;
        const QPoint offset = lines->geometry().center() - centre;
        // The squared distance orders the objects as the distance would, without a root, and
        // widening to 64 bits first keeps large offsets from overflowing.
        const qint64 distance = qint64(offset.x()) * offset.x() + qint64(offset.y()) * offset.y();
        // Strictly less, so of two equally near objects the earlier one in Objects() wins.
        if (!nearest || distance < nearestDistance) {
            nearest = lines;
            nearestDistance = distance;
        }
    }
    return nearest;
}

void TSEnvelopePanel::PrintEnvelopeObjects(TBaseReport &report, double xOffset, double yOffset)
{
    setUpdatesEnabled(false);
    // Updates are off before the objects change zoom and come on again only once they are back, so
    // the screen shows neither step.
    ResetObjectsZoom();
    TGBasePanel::PrintEnvelopeObjects(report, xOffset, yOffset);
    ApplyZoomToObjects();
    setUpdatesEnabled(true);
}

void TSEnvelopePanel::ResetObjectsZoom()
{
    // Only the objects change; ZoomFactor() keeps the panel's zoom, from which
    // ApplyZoomToObjects() restores them.
    for (TGGraphicControl *object : Objects())
        object->SetObjectZoom(1.0f);
    ProcessMessages();
}

void TSEnvelopePanel::ApplyZoomToObjects()
{
    for (TGGraphicControl *object : Objects())
        object->SetObjectZoom(ZoomFactor());
    ProcessMessages();
}
