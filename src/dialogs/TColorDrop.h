#pragma once

#include "platform/widgets/ColorCombo.h"

// The colour drop-down of the effects dialog: the eighteen named colours, black first.
// Values that appear twice select their first name ("Gray", "Silver").
class TColorDrop : public ColorCombo {
    Q_OBJECT
public:
    explicit TColorDrop(QWidget *parent = nullptr);
};
