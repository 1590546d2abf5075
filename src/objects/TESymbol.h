#pragma once

#include "objects/TGSymbolLabel.h"

// The symbol as placed on envelopes and stored in documents.
class TESymbol : public TGSymbolLabel {
    Q_OBJECT
public:
    explicit TESymbol(QWidget *parent = nullptr);
    QString ClassName() const override { return QStringLiteral("TESymbol"); }
};
