#pragma once

#include "merge/DesignTexts.h"
#include "surface/EnvelopeDocument.h"
#include "surface/HistorySubject.h"
#include "surface/TGBasePanel.h"
#include "surface/stream/EnvelopeSize.h"

#include <QByteArray>
#include <QStringList>
#include <functional>

class TEMultiLineLabel;
class ValueWriter;

enum class TLPanelState {
    psPointing, psLabel, psMultiLineLabel, psRectangle, psEllipse, psRoundRectangle,
    psLineV, psLineH, psLineSU, psLineSD, psImage, psSymbol
};

// The current printer's unprintable margins and paper size, in screen pixels at 100 %.
struct PrinterMetrics {
    int LeftWastePx = 0;
    int TopWastePx = 0;
    int RightWastePx = 0;
    int BottomWastePx = 0;
    int PaperHeightPx = 0;
    int PaperWidthPx = 0;
};

// The envelope itself: a design panel whose size is the envelope's at the current zoom,
// with the drawing tools, the envelope's size fields and the printable-area frame. A merge
// fills its text objects through DesignTexts, undo takes and restores it through
// HistorySubject.
class TSEnvelopePanel : public TGBasePanel, public DesignTexts, public HistorySubject {
    Q_OBJECT
public:
    explicit TSEnvelopePanel(QWidget *parent = nullptr);

    TLPanelState PanelState() const { return panelState_; }
    void SetPanelState(TLPanelState state);

    ::PrinterMetrics PrinterMetrics;
    bool ShowPrinterMargins = false;
    // Drawn over the envelope and under the objects on screen only, never on paper: the
    // window's guides. Empty for none.
    std::function<void(QPainter &)> PaintGuides;
    // The open document: its envelope size, file name, whether one is open and modified.
    EnvelopeDocument &Document() { return document_; }
    const EnvelopeDocument &Document() const { return document_; }
    // The document's envelope size; SetEnvelope stores it without resizing the panel.
    const EnvelopeSize &Envelope() const { return document_.Envelope(); }
    void SetEnvelope(const EnvelopeSize &size) { document_.SetEnvelope(size); }
    // The one way the envelope changes size: stores it in the document and sizes the panel
    // for it at the zoom (a change the panel reports when its pixels change).
    void SetEnvelopeSize(const EnvelopeSize &size);
    // The same with the panel given exactly these pixels, reported as no change: undo's
    // restore, where a panel that was not its envelope's size comes back as it was.
    void SetEnvelopeSize(const EnvelopeSize &size, const QSize &panelPixels) override;
    // Sizes a panel for an envelope's sides at its zoom, reporting a change when that
    // moved its pixels.
    static void SizeForEnvelope(TGBasePanel &panel, double shortSide, double longSide);

    void ResetObjectsZoom();
    void ApplyZoomToObjects();

    // Creates the current tool's object in a creation rectangle of panel pixels.
    void DropObject(const GdiRect &rect) override;
    // Places a new object from a rectangle in 100 % pixels, scaled to the zoom.
    void PlaceCreatedObject(TGGraphicControl *object, const GdiRect &rect);
    // The address blocks of a new envelope: the mailing address centred both ways, the
    // return address a quarter inch from the top-left corner.
    void AddMailingAddress(const QStringList &lines, const StoredFont &font);
    void AddReturnAddress(const QStringList &lines, const StoredFont &font);
    // The mailing address: documents do not mark it, so it is the multi-line text object
    // whose centre lies nearest the envelope's, where AddMailingAddress puts it. Null when
    // the design has no multi-line text.
    TEMultiLineLabel *MailingAddressObject() const;
    // Every object from its 100 % geometry, back to front, without showing the jump.
    void PrintEnvelopeObjects(TBaseReport &report, double xOffset, double yOffset) override;

    // Screen pixels for a length in inches at 100 %, truncated.
    static int InchesToPixels(double inches);
    // The panel's size for an envelope at a zoom: the long side across, the short side
    // down, in whole screen pixels rounded half to even, within what a widget can be.
    static QSize PanelSize(double shortSide, double longSide, float zoom);

    // The design and the envelope fields as a document file, geometry at 100 %. Errors are
    // StreamError; a failed save leaves the file as it was, a failed load leaves the
    // objects read so far on the panel (none when memory ran out). Loading a file that does
    // not exist changes nothing.
    // Objects read are named "Component" with the first free numbers, whatever they were,
    // those a save would keep (on the envelope at the panel's zoom) before the others.
    // SaveToFile refuses, and touches nothing, when the file is one of inputs.
    void SaveToFile(const QString &fileName, const QStringList &inputs = {});
    void LoadFromFile(const QString &fileName);
    // The design and the envelope fields as SaveToFile writes them, without touching undo's
    // saved state; LoadFromBytes reads them as LoadFromFile reads a file. A copy of the design is one panel's bytes loaded onto another.
    QByteArray DocumentBytes() const;
    void LoadFromBytes(const QByteArray &bytes);

    // DesignTexts
    QList<TextObject> TextObjects() const override;
    QString CaptionOf(const QObject &object) const override;
    void SetCaptionOf(QObject &object, const QString &caption) override;
    QStringList LinesOf(const QObject &object) const override;
    void SetLinesOf(QObject &object, const QStringList &lines) override;
    void FitToText(QObject &object) override;
    QRect StoredBoundsOf(const QObject &object) const override;
    void SetStoredBoundsOf(QObject &object, const QRect &bounds) override;
    void ChangeQuietly(const std::function<void()> &change) override;

    // HistorySubject
    PanelGesture::State GestureInProgress() const override { return Gesture().Current(); }
    PanelGesture::State GestureEnded() const override { return Gesture().Ended(); }
    void ForgetGestureEnded() override { ForgetEndedGesture(); }
    QList<TGGraphicControl *> DesignObjects() const override { return Objects(); }
    QList<TGGraphicControl *> SelectedDesignObjects() const override;
    EnvelopeSize DesignEnvelope() const override { return Envelope(); }
    QSize DesignPixelSize() const override { return size(); }
    float DesignZoom() const override { return ZoomFactor(); }
    QSize EnvelopePixelSize(const EnvelopeSize &size, float zoom) const override;
    void ClearDesign() override { ClearObjects(); }
    QList<TGGraphicControl *> ReadDesignObjects(ValueReader &values) override;
    void HookDesignObjects(const QList<TGGraphicControl *> &objects) override;
    void SelectDesignObject(TGGraphicControl *object) override { AddToSelection(object); }
    void RepaintDesign() override { update(); }

protected:
    void Paint(QPainter &painter) override;
    // A panel the size of its envelope is sized for the envelope again, so no run of zooms
    // takes it a pixel away from that size.
    QSize ZoomedSize(float zoom) const override;

private:
    void WriteDocument(ValueWriter &values) const;
    void ReadDocument(const QByteArray &bytes);
    void NameAsSaveKeeps(QList<TGGraphicControl *> objects, const QSize &panelSize);

    TLPanelState panelState_ = TLPanelState::psPointing;
    EnvelopeDocument document_;
};
