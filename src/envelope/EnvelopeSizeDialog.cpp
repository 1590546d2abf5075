/*
 * Offers the catalogue's envelope sizes plus a last row for a custom size, and shows how the
 * printer supports the selected one. Envelope carries the starting size in and the choice out,
 * while customSize_ holds the custom sides once they are known. The first show selects the row
 * matching Envelope; later selection changes run ShowSupported, which refreshes the label when a
 * printer is available. A click on the custom row, or accepting it without a size, opens the
 * custom-size dialog through AskCustomSize.
 */
#include "envelope/EnvelopeSizeDialog.h"

#include "envelope/CustomEnvelopeSizeDialog.h"
#include "envelope/EnvelopeSizes.h"
#include "envelope/PrinterSupport.h"
#include "platform/system/ShownNumber.h"
#include "platform/widgets/DialogWindow.h"
#include "platform/widgets/HelpWindow.h"
#include "platform/widgets/WhatsThis.h"
#include "report/CustomPaper.h"

#include <QEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>
#include <algorithm>

namespace {

constexpr int kStripHeight = 49;
// Used both as each item's size hint and for the list's bottom margin; the two must agree or the
// last row would be cut.
constexpr int kRowHeight = 14;
// The custom entry follows the catalogue's sizes.
constexpr int kCustomRow = kEnvelopeSizeCount;

QPushButton *AddButton(QWidget *strip, const char *name, const QString &caption, const QRect &bounds,
                       const QString &whatsThis, int helpTopic)
{
    auto *button = new QPushButton(caption, strip);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(bounds);
    // Buttons in a QDialog are auto-default, so one that gained the focus would take over the
    // default role from Ok.
    button->setAutoDefault(false);
    if (!whatsThis.isEmpty())
        AttachWhatsThis(button, whatsThis, helpTopic);
    return button;
}

// A list whose rows all show whole: the part of its box below the last whole row is left
// blank instead of showing half a row, which reads as another size.
class WholeRowsList : public QListWidget {
public:
    using QListWidget::QListWidget;

    void ShowWholeRows(int rowHeight)
    {
        rowHeight_ = rowHeight;
        // The blank part lies outside the viewport and is painted by the list itself, so it is
        // given the background colour that item views use for their rows.
        setAutoFillBackground(true);
        setBackgroundRole(QPalette::Base);
        FitRows();
    }

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        // The remainder depends on the height, so the margin is worked out again at each resize.
        FitRows();
        QListWidget::resizeEvent(event);
    }

private:
    void FitRows()
    {
        // A resize can arrive before ShowWholeRows has set the height, and the remainder below
        // would then divide by zero.
        if (rowHeight_ <= 0)
            return;
        // With rows of 14, a box 82 high and a frame of 1, 80 pixels remain inside; 80 % 14 leaves
        // a margin of 10 and five whole rows. A box smaller than its frame gives a negative
        // remainder, which max turns into 0.
        const int inside = height() - 2 * frameWidth();
        setViewportMargins(0, 0, 0, std::max(0, inside % rowHeight_));
    }

    int rowHeight_ = 0;
};

}  // namespace

// Positions, texts and the help topic come from layout, which is used during construction and not
// kept. The printer pointer is kept and passed on at later selection changes, so the device must
// outlive the dialog's use.
EnvelopeSizeDialog::EnvelopeSizeDialog(const PrinterDevice *printer, bool printerAvailable, const Layout &layout,
                                       QWidget *parent)
    : QDialog(parent, kDialogWindowFlags),
      printer_(printer),
      printerAvailable_(printerAvailable)
{
    QFont arial(QStringLiteral("Arial"));
    arial.setPixelSize(11);
    setFont(arial);
    setFixedSize(layout.client);

    auto *list = new WholeRowsList(this);
    listOfSizes_ = list;
    listOfSizes_->setObjectName(QStringLiteral("ListOfSizes"));
    listOfSizes_->setGeometry(layout.list);
    list->ShowWholeRows(kRowHeight);
    listOfSizes_->setUniformItemSizes(true);
    // The added empty name creates the custom row, whose text ShowCustomRow fills in once the item
    // exists.
    const QStringList names = EnvelopeSizeListNames() << QString();
    for (const QString &name : names) {
        auto *item = new QListWidgetItem(name, listOfSizes_);
        item->setSizeHint(QSize(0, kRowHeight));
    }
    ShowCustomRow();
    AttachWhatsThis(listOfSizes_, layout.listWhatsThis, layout.helpTopic);
    // Moving onto the custom entry with the keys only shows it; a click on it, Enter or Ok asks.
    connect(listOfSizes_, &QListWidget::currentItemChanged, this, [this]() { ShowSupported(); });
    // Mouse presses go to the viewport, not to the list widget, so the filter has to sit there.
    listOfSizes_->viewport()->installEventFilter(this);

    supported_ = new QLabel(this);
    supported_->setObjectName(QStringLiteral("Supported"));
    supported_->setWordWrap(true);
    supported_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    supported_->setGeometry(layout.supported);

    auto *strip = new QWidget(this);
    strip->setObjectName(QStringLiteral("ButtonPanel"));
    strip->setGeometry(0, layout.client.height() - kStripHeight, layout.client.width(), kStripHeight);
    QPushButton *ok = AddButton(strip, "OKButton", tr("Ok"), QRect(17, 6, 76, 35), layout.okWhatsThis, layout.helpTopic);
    ok->setDefault(true);
    QPushButton *cancel = AddButton(strip, "Cancelbutton", tr("Cancel"), QRect(96, 6, 72, 35), layout.cancelWhatsThis,
                                    layout.helpTopic);
    QPushButton *help = AddButton(strip, "Helpbutton", tr("Help"), QRect(layout.helpLeft, 6, 72, 35),
                                  tr("Click to bring up the help for the program"), layout.helpTopic);
    QPushButton *pointer = AddButton(strip, "MouseHelpButton", QString(), QRect(layout.mouseHelpLeft, 6, 37, 35),
                                     QString(), layout.helpTopic);
    pointer->setIcon(style()->standardIcon(QStyle::SP_TitleBarContextHelpButton));

    connect(ok, &QPushButton::clicked, this, &EnvelopeSizeDialog::OKButtonClick);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Copied because the lambda runs long after the constructor, when the layout reference may no
    // longer be valid.
    const int topic = layout.helpTopic;
    connect(help, &QPushButton::clicked, this, [topic]() { ShowHelpContext(topic); });
    connect(pointer, &QPushButton::clicked, this, []() { EnterHelpPointerMode(); });
}

void EnvelopeSizeDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    FormActivate();
}

// A click on the custom entry asks for its sides, also when it is already chosen; asked once
// the list is done with the click, so the entry shows chosen meanwhile.
bool EnvelopeSizeDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == listOfSizes_->viewport() && event->type() == QEvent::MouseButtonPress
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        // The position is relative to the viewport, which is what itemAt expects; a press below
        // the last row gives null.
        const QListWidgetItem *pressed = listOfSizes_->itemAt(static_cast<QMouseEvent *>(event)->position().toPoint());
        if (pressed && listOfSizes_->row(pressed) == kCustomRow) {
            // The filter sees the press before the list does, so this is still the row selected
            // earlier. Pressing the custom entry from row 3 stores 3, the row to return to on
            // cancel. The event is then passed on so that the list makes its own selection.
            const int back = listOfSizes_->currentRow();
            QMetaObject::invokeMethod(this, [this, back]() { AskCustomSize(back); }, Qt::QueuedConnection);
        }
    }
    return QDialog::eventFilter(watched, event);
}

void EnvelopeSizeDialog::FormActivate()
{
    // A dialog can be shown again, for instance after being minimised; starting over would discard
    // the row picked since.
    if (!firstActivation_)
        return;
    firstActivation_ = false;
    // Waiting for the first show lets Envelope be set after construction. The custom sides are
    // stored before the row is selected, so that ShowSupported finds them.
    if (IsCustomEnvelope(Envelope)) {
        customSize_ = QSizeF(Envelope.LongSideInches, Envelope.ShortSideInches);
        ShowCustomRow();
    }
    {
        // The document's own size asks nothing.
        const QSignalBlocker quiet(listOfSizes_);
        listOfSizes_->setCurrentRow(IsCustomEnvelope(Envelope) ? kCustomRow : EnvelopeSizeIndex(Envelope.PaperSizeCode));
    }
    // The blocker held back the signal that would normally do this.
    ShowSupported();
}

void EnvelopeSizeDialog::ShowSupported()
{
    // Without an available printer Envelope stays as it was until OKButtonClick sets it.
    if (!printerAvailable_)
        return;
    // Envelope follows the selection while the dialog is open, not just on OK.
    Envelope = ChosenEnvelope();
    // A custom row without sides has nothing to compare with the printer, so the previous row's
    // text is removed.
    if (listOfSizes_->currentRow() == kCustomRow && !customSize_) {
        supported_->clear();
        return;
    }
    ::ShowSupported(supported_, printer_, printerAvailable_, Envelope);
}

void EnvelopeSizeDialog::OKButtonClick()
{
    // Passing the custom row itself means that cancelling leaves the selection where it is. The
    // second check then keeps this dialog open, because there is still no size to accept.
    if (listOfSizes_->currentRow() == kCustomRow && !customSize_)
        AskCustomSize(kCustomRow);
    if (listOfSizes_->currentRow() == kCustomRow && !customSize_)
        return;
    Envelope = ChosenEnvelope();
    accept();
}

void EnvelopeSizeDialog::AskCustomSize(int rowIfCancelled)
{
    // A click that came and went before the question could open asks nothing.
    if (listOfSizes_->currentRow() != kCustomRow || !isVisible())
        return;
    // The present custom size, if there is one, is shown first for editing; otherwise the other
    // dialog falls back on its recent sizes.
    CustomEnvelopeSizeDialog ask(SettingsFileName, customSize_, this);
    if (ask.exec() == QDialog::Accepted) {
        customSize_ = ask.SizeInches();
        ShowCustomRow();
        // The row has not changed, so no selection signal will refresh the label.
        ShowSupported();
    } else if (!customSize_) {
        // Reached when no custom size was ever given. With an earlier size, cancelling keeps both
        // that size and the custom row.
        listOfSizes_->setCurrentRow(rowIfCancelled);
    }
}

// The sides are shown in inches even when they were typed in millimetres. The custom row must
// already exist in the list.
void EnvelopeSizeDialog::ShowCustomRow()
{
    QString text = tr("Custom size…");
    if (customSize_)
        text += QLatin1Char(' ')
                + tr("(%1 × %2 in)").arg(ShownNumber(ShortestInches(customSize_->width())),
                                        ShownNumber(ShortestInches(customSize_->height())));
    listOfSizes_->item(kCustomRow)->setText(text);
}

EnvelopeSize EnvelopeSizeDialog::ChosenEnvelope() const
{
    const int row = listOfSizes_->currentRow();
    // With no row selected, or a custom row still lacking its sides, the present envelope is kept.
    if (row < 0)
        return Envelope;
    if (row == kCustomRow)
        return customSize_ ? CustomEnvelope(customSize_->width(), customSize_->height()) : Envelope;
    // The custom row has been dealt with above, so row is a catalogue index here.
    return CatalogueEnvelope(EnvelopeSizeCode(row, Envelope.PaperSizeCode));
}
