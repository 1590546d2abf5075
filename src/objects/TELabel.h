#pragma once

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

protected:
    // Adds "Text" and the "Rotation" submenu to the common text menu.
    void BuildObjectMenu(QMenu &menu) override;
};
