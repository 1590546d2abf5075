#pragma once

#include "envelope/CustomSizeMemory.h"

#include <QDialog>
#include <QSizeF>
#include <optional>

class QComboBox;
class QLineEdit;
class QListWidget;

// "Custom Envelope Size": the width (across) and height (down) of an envelope of the
// user's own, typed in inches or millimetres, with the sizes entered lately to pick from.
// OK refuses sides outside the custom limits with a message; an accepted size goes to the
// front of the recent sizes and, with the unit, into the settings file.
class CustomEnvelopeSizeDialog : public QDialog {
    Q_OBJECT
public:
    // settingsFileName may be empty: then nothing is remembered. initial is the size shown
    // first, width by height in inches; without it, the latest recent size.
    CustomEnvelopeSizeDialog(const QString &settingsFileName, std::optional<QSizeF> initial, QWidget *parent = nullptr);

    static constexpr int kHelpTopic = 1082;

    // Width by height in inches, as single-precision sides hold them; valid after OK.
    QSizeF SizeInches() const { return sizeInches_; }

    QLineEdit *WidthEdit() const { return width_; }
    QLineEdit *HeightEdit() const { return height_; }
    QComboBox *UnitBox() const { return unit_; }
    QListWidget *RecentSizes() const { return recent_; }

private:
    LengthUnit Unit() const;
    QString SideText(double inches) const;
    // The side typed in the box, in the unit given, as inches.
    static std::optional<double> SideInches(const QLineEdit *edit, LengthUnit unit);
    void ShowSize(QSizeF inches);
    void ShowRecentSizes();
    void UnitChanged(LengthUnit previous);
    void OKButtonClick();

    QString settingsFileName_;
    CustomSizeMemory memory_;
    QSizeF sizeInches_;
    QLineEdit *width_;
    QLineEdit *height_;
    QComboBox *unit_;
    QListWidget *recent_;
};
