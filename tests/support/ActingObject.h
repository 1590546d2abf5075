#pragma once

#include "objects/TGGraphicControl.h"

#include <functional>

// An object that does something of the test's while a print or preview draws it, as a
// user's click arriving mid-run would. It draws nothing.
class ActingObject : public TGGraphicControl {
    Q_OBJECT
public:
    std::function<void()> WhileDrawn;
    QString ClassName() const override { return QStringLiteral("TActingObject"); }
    void PrintOnReport(TBaseReport &report, double offsetX, double offsetY) override;
};
