#include "envelope/EnvelopeSizeDialog.h"

#include "envelope/EnvelopeSizes.h"
#include "envelope/PrinterSupport.h"
#include "platform/widgets/DialogWindow.h"
#include "platform/widgets/HelpWindow.h"
#include "platform/widgets/WhatsThis.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>

namespace {

constexpr int kStripHeight = 49;

QPushButton *AddButton(QWidget *strip, const char *name, const QString &caption, const QRect &bounds,
                       const QString &whatsThis, int helpTopic)
{
    auto *button = new QPushButton(caption, strip);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(bounds);
    button->setAutoDefault(false);
    if (!whatsThis.isEmpty())
        AttachWhatsThis(button, whatsThis, helpTopic);
    return button;
}

}  // namespace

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

    listOfSizes_ = new QListWidget(this);
    listOfSizes_->setObjectName(QStringLiteral("ListOfSizes"));
    listOfSizes_->setGeometry(layout.list);
    listOfSizes_->setUniformItemSizes(true);
    for (const QString &name : EnvelopeSizeListNames()) {
        auto *item = new QListWidgetItem(name, listOfSizes_);
        item->setSizeHint(QSize(0, 14));
    }
    AttachWhatsThis(listOfSizes_, layout.listWhatsThis, layout.helpTopic);
    connect(listOfSizes_, &QListWidget::currentRowChanged, this, [this]() { ShowSupported(); });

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
                                  tr("Click to bring up Windows Help for the program"), layout.helpTopic);
    QPushButton *pointer = AddButton(strip, "MouseHelpButton", QString(), QRect(layout.mouseHelpLeft, 6, 37, 35),
                                     QString(), layout.helpTopic);
    pointer->setIcon(style()->standardIcon(QStyle::SP_TitleBarContextHelpButton));

    connect(ok, &QPushButton::clicked, this, &EnvelopeSizeDialog::OKButtonClick);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    const int topic = layout.helpTopic;
    connect(help, &QPushButton::clicked, this, [topic]() { ShowHelpContext(topic); });
    connect(pointer, &QPushButton::clicked, this, []() { EnterHelpPointerMode(); });
}

void EnvelopeSizeDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    FormActivate();
}

void EnvelopeSizeDialog::FormActivate()
{
    if (!firstActivation_)
        return;
    firstActivation_ = false;
    listOfSizes_->setCurrentRow(EnvelopeSizeIndex(PaperSizeCode));
    // Selecting the row the list already had sends no change.
    ShowSupported();
}

void EnvelopeSizeDialog::ShowSupported()
{
    if (!printerAvailable_)
        return;
    PaperSizeCode = EnvelopeSizeCode(listOfSizes_->currentRow(), PaperSizeCode);
    ::ShowSupported(supported_, printer_, printerAvailable_, PaperSizeCode);
}

void EnvelopeSizeDialog::OKButtonClick()
{
    PaperSizeCode = EnvelopeSizeCode(listOfSizes_->currentRow(), PaperSizeCode);
    accept();
}
