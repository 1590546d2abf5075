#include "surface/TSEnvelopePanel.h"

#include "objects/TGGraphicControl.h"
#include "platform/Cursors.h"
#include "platform/GdiCanvas.h"
#include "platform/Messages.h"
#include "surface/stream/ObjectKindStreams.h"
#include "surface/stream/StreamClasses.h"

#include <QPainter>

TSEnvelopePanel::TSEnvelopePanel(QWidget *parent) : TGBasePanel(parent)
{
    setObjectName(QStringLiteral("EnvelopePanel"));
    // So that documents, the clipboard and cloning can create every kind by its class name.
    RegisterEnvelopeStreamClasses(RegisteredStreamClasses());
}

void TSEnvelopePanel::SetPanelState(TLPanelState state)
{
    if (state == panelState_)
        return;
    panelState_ = state;
    SetPointing(state == TLPanelState::psPointing);
    SetScreenCursor(Pointing() ? ScreenCursor::Default : ScreenCursor::Drag);
}

void TSEnvelopePanel::Paint(QPainter &painter)
{
    TGBasePanel::Paint(painter);
    if (!ShowPrinterMargins)
        return;
    const float zoom = ZoomFactor();
    const ::PrinterMetrics &m = PrinterMetrics;
    GdiCanvas canvas(painter);
    canvas.SetPen({RgbColor(255, 0, 0), TPenStyle::psDot, 1, TPenMode::pmCopy});
    canvas.SetBrush({clWhite, TBrushStyle::bsClear, {}});
    canvas.Rectangle(int(m.LeftWastePx * zoom), int(m.TopWastePx * zoom), int((m.PaperWidthPx - m.RightWastePx) * zoom),
                     int((m.PaperHeightPx - m.BottomWastePx) * zoom));
}

void TSEnvelopePanel::ResetObjectsZoom()
{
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
