#pragma once

#include "objects/TGBaseLabel.h"

// Single-line text that behaves as the envelope's; the effects dialog shows one as its live
// sample. Documents never hold one.
class TGPLabel : public TGBaseLabel {
    Q_OBJECT
public:
    explicit TGPLabel(QWidget *parent = nullptr);
    QString ClassName() const override { return QStringLiteral("TGPLabel"); }

    // The text dialog on Caption; on OK the object grows to the new text.
    void EditText() { RunTextDialog(); }
    // Refits to the text after a font was chosen.
    bool ChooseFont() override;

protected:
    // Adds "Text" and the "Rotation" submenu to the common text menu.
    void BuildObjectMenu(QMenu &menu) override;
};
