/*
 * Keeps a list of named colours in a combo box, with each value stored as its item's data. The
 * current colour is also held in color_, which changes along with the selection in SetEntries,
 * SetColor and EntryChosen.
 */
#include "platform/widgets/ColorCombo.h"

#include <QPainter>
#include <QPixmap>

namespace {

constexpr int kSwatchWidth = 24;
constexpr int kSwatchHeight = 12;

QIcon Swatch(TColor color)
{
    QPixmap pixmap(kSwatchWidth, kSwatchHeight);
    pixmap.fill(ToQColor(color));
    QPainter painter(&pixmap);
    painter.setPen(Qt::black);
    // A one-pixel outline covers one pixel more than the given size, so 23 by 11 frames the 24 by
    // 12 swatch exactly.
    painter.drawRect(0, 0, kSwatchWidth - 1, kSwatchHeight - 1);
    return QIcon(pixmap);
}

}  // namespace

ColorCombo::ColorCombo(QWidget *parent) : QComboBox(parent)
{
    setIconSize(QSize(kSwatchWidth, kSwatchHeight));
    // activated fires for the user's choice but not for setCurrentIndex, which keeps SetColor
    // silent.
    connect(this, &QComboBox::activated, this, &ColorCombo::EntryChosen);
}

void ColorCombo::SetEntries(const QList<Entry> &entries)
{
    clear();
    for (const Entry &entry : entries)
        AddEntry(entry);
    // An empty list leaves color_ at its previous value.
    if (count() > 0) {
        setCurrentIndex(0);
        color_ = EntryColor(0);
    }
}

void ColorCombo::AddEntry(const Entry &entry)
{
    addItem(Swatch(entry.color), entry.name, QVariant::fromValue(uint(entry.color)));
}

TColor ColorCombo::EntryColor(int index) const
{
    // An index without an entry gives an invalid variant, which reads as 0.
    return TColor(itemData(index).toUInt());
}

int ColorCombo::IndexOfColor(TColor color) const
{
    for (int index = 0; index < count(); ++index)
        if (EntryColor(index) == color)
            return index;
    return -1;
}

bool ColorCombo::SetColor(TColor color)
{
    const int index = IndexOfColor(color);
    if (index < 0)
        return false;
    setCurrentIndex(index);
    color_ = color;
    return true;
}

void ColorCombo::EntryChosen(int index)
{
    if (index < 0)
        return;
    color_ = EntryColor(index);
    Q_EMIT ColorChanged(color_);
}
