#pragma once

#include "platform/gdi/StoredColor.h"

#include <QComboBox>
#include <QList>
#include <QString>

// A drop-down of named colours, each shown with a swatch. The selected colour is the value
// of the entry the user chose last; SetColor picks the first entry with the value and keeps
// the selection when no entry has it.
class ColorCombo : public QComboBox {
    Q_OBJECT
public:
    struct Entry {
        QString name;
        TColor color;
    };

    explicit ColorCombo(QWidget *parent = nullptr);

    void SetEntries(const QList<Entry> &entries);
    void AddEntry(const Entry &entry);
    TColor Color() const { return color_; }
    // False when no entry has the colour.
    bool SetColor(TColor color);
    int IndexOfColor(TColor color) const;
    TColor EntryColor(int index) const;

Q_SIGNALS:
    // Only for the user's choice, never for SetColor.
    void ColorChanged(TColor color);

private:
    void EntryChosen(int index);

    TColor color_ = clBlack;
};
