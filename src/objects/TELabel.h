#pragma once

#include "barcode/IntelligentMail.h"
#include "objects/TGBaseLabel.h"

// Single-line text as placed on envelopes and stored in documents.
class TELabel : public TGBaseLabel {
    Q_OBJECT
public:
    explicit TELabel(QWidget *parent = nullptr);
    QString ClassName() const override { return QStringLiteral("TELabel"); }

    // The text dialog on Caption; on OK the object grows to the new text.
    void EditText() { RunTextDialog(); }
    // Refits to the text after a font was chosen.
    bool ChooseFont() override;

    // In the Intelligent Mail font the caption is drawn as that barcode of its digits, upright
    // whatever the rotation: its leftmost bar at the object's left edge, the bars' bottom at
    // its bottom edge, every bar at its physical size at any zoom and font size, in the text
    // colour. Invalid data shows as red text in a dashed frame on screen and prints nothing.
    bool IsBarcode() const;
    IntelligentMail::Encoding Barcode() const { return IntelligentMail::Encode(Caption()); }
    // The box the bars take on the envelope, in inches from its top-left corner: from the
    // stored bounds' bottom-left corner, BoxInches large.
    QRectF BarcodeInches() const;
    // A barcode grows to hold its bars, keeping its left and bottom edges; text as before.
    void FitToText() override;

    void PrintOnReport(TBaseReport &report, double xOffset, double yOffset) override;

protected:
    // Adds "Text" and the "Rotation" submenu to the common text menu.
    void BuildObjectMenu(QMenu &menu) override;
    void Paint(QPainter &painter) override;

private:
    void PaintBarcode(QPainter &painter);
};
