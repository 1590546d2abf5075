#pragma once

#include "objects/TGGraphicControl.h"

// A plain filled box: the smallest design object, for exercising the panel and the frame.
class TestObject : public TGGraphicControl {
    Q_OBJECT
public:
    explicit TestObject(QWidget *parent = nullptr);
    QString ClassName() const override { return QStringLiteral("TTestObject"); }

protected:
    void Paint(QPainter &painter) override;
};
