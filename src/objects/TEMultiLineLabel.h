#pragma once

#include "objects/TGMultiLineBaseLabel.h"

// Multi-line text as placed on envelopes and stored in documents.
class TEMultiLineLabel : public TGMultiLineBaseLabel {
    Q_OBJECT
public:
    explicit TEMultiLineLabel(QWidget *parent = nullptr);
    QString ClassName() const override { return QStringLiteral("TEMultiLineLabel"); }

    // The multi-line text dialog on Items, in the object's font; the object keeps its size.
    void EditLines();
    void UpdateMenuChecks() override;

protected:
    // Adds "Text" and "Word Wrap" to the common multi-line menu.
    void BuildObjectMenu(QMenu &menu) override;

private:
    QAction *wordWrapItem_ = nullptr;
};
