/*
 * Lets the user choose printer, paper, source and orientation, and touches the device only on OK.
 * The constructor fills the boxes from the device's current state. Choosing another printer
 * refills paper and source from PrinterDevice::OfferOf, which reads a printer's lists without
 * selecting it, so Cancel has nothing to undo. The box positions double as the device's indexes,
 * so the entries must stay in the order the device gave them.
 */
#include "report/PrintSetupDialog.h"

#include "platform/widgets/Messages.h"
#include "platform/widgets/WhatsThis.h"
#include "report/PrinterDevice.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// AdjustToContents lets a box grow when Refill brings longer names than it was first shown with.
QComboBox *NamedComboBox(const char *name, QWidget *parent)
{
    auto *box = new QComboBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return box;
}

// Keeps the entry of the same name when the new list has one, else takes the fallback.
void Refill(QComboBox *box, const QStringList &entries, int fallback)
{
    // Read before clear, which also empties the current text.
    const QString previous = box->currentText();
    box->clear();
    box->addItems(entries);
    // The match is exact, and -1 means the name is gone. If "Letter" was chosen and stands at 2 in
    // the new list, 2 is selected whatever the fallback is; a fallback of -1 leaves the box
    // without a selection.
    const int same = int(entries.indexOf(previous));
    box->setCurrentIndex(same >= 0 ? same : fallback);
    box->setEnabled(!entries.isEmpty());
}

}  // namespace

PrintSetupDialog::PrintSetupDialog(PrinterDevice &device, QWidget *parent) : QDialog(parent), device_(device)
{
    setObjectName(QStringLiteral("PrintSetupDialog"));
    // Named after the button that opens it: the window it opens from may be "Print Setup".
    setWindowTitle(tr("Printer Setup"));

    auto *printerGroup = new QGroupBox(tr("Printer"), this);
    auto *printerForm = new QFormLayout(printerGroup);
    printerBox_ = NamedComboBox("PrinterName", printerGroup);
    printerForm->addRow(tr("&Name:"), printerBox_);

    auto *paperGroup = new QGroupBox(tr("Paper"), this);
    auto *paperForm = new QFormLayout(paperGroup);
    paperBox_ = NamedComboBox("PaperSize", paperGroup);
    binBox_ = NamedComboBox("PaperSource", paperGroup);
    paperForm->addRow(tr("Si&ze:"), paperBox_);
    paperForm->addRow(tr("&Source:"), binBox_);

    auto *orientationGroup = new QGroupBox(tr("Orientation"), this);
    auto *orientationColumn = new QVBoxLayout(orientationGroup);
    portrait_ = new QRadioButton(tr("P&ortrait"), orientationGroup);
    portrait_->setObjectName(QStringLiteral("Portrait"));
    landscape_ = new QRadioButton(tr("&Landscape"), orientationGroup);
    landscape_->setObjectName(QStringLiteral("Landscape"));
    orientationColumn->addWidget(portrait_);
    orientationColumn->addWidget(landscape_);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // accept is virtual, so OK reaches the override below, which hands the choices to the device.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *lower = new QHBoxLayout;
    lower->addWidget(paperGroup, 1);
    lower->addWidget(orientationGroup);
    auto *column = new QVBoxLayout(this);
    column->addWidget(printerGroup);
    column->addLayout(lower);
    column->addWidget(buttons);

    // The boxes are filled before currentIndexChanged is connected. Otherwise filling the printer
    // box would call PrinterChanged, and the addItems calls after it would list each paper and
    // source twice.
    printerBox_->addItems(device_.PrinterNames());
    printerBox_->setCurrentIndex(device_.PrinterIndex());
    paperBox_->addItems(device_.PaperNames());
    // An index of -1 shows no selection. If it is still -1 on OK, SelectPaper refuses it and the
    // device keeps its sheet.
    paperBox_->setCurrentIndex(device_.CurrentPaperIndex());
    binBox_->addItems(device_.BinNames());
    binBox_->setCurrentIndex(device_.CurrentBinIndex());
    binBox_->setEnabled(binBox_->count() > 0);
    (device_.DeviceOrientation() == 1 ? landscape_ : portrait_)->setChecked(true);
    connect(printerBox_, &QComboBox::currentIndexChanged, this, &PrintSetupDialog::PrinterChanged);

    AttachWhatsThis(printerBox_, tr("Choose the printer that prints your envelopes."));
    AttachWhatsThis(paperBox_, tr("Choose the paper size the printer uses. For an envelope, choose the envelope's "
                                  "own size when the printer lists it."));
    AttachWhatsThis(binBox_, tr("Choose where the printer takes the paper from, for example its envelope feeder."));
    AttachWhatsThis(portrait_, tr("Click here when the envelope goes into the printer short edge first."));
    AttachWhatsThis(landscape_, tr("Click here when the envelope goes into the printer long edge first."));
    AttachWhatsThis(buttons->button(QDialogButtonBox::Ok), tr("Click here to use these printer settings."));
    AttachWhatsThis(buttons->button(QDialogButtonBox::Cancel),
                    tr("Click here to close this window and keep the printer settings as they were."));

    // Sized once everything is in place, so the window is centred at its final size.
    adjustSize();
    CentreOnMainForm(this);
}

void PrintSetupDialog::PrinterChanged(int index)
{
    // A combo box reports -1 when it has no current entry, and there is no name to look up then.
    if (index < 0)
        return;
    const PrinterDevice::Offer offer = PrinterDevice::OfferOf(printerBox_->itemText(index));
    Refill(paperBox_, offer.paperNames, offer.defaultPaperIndex);
    Refill(binBox_, offer.binNames, offer.defaultBinIndex);
}

void PrintSetupDialog::accept()
{
    // The printer goes first, because opening another one replaces the paper and slot lists that
    // the next two indexes refer to. Choosing the printer already open does not reopen it. If the
    // printer can no longer be opened, the paper and slot calls refuse their indexes.
    device_.SelectPrinter(printerBox_->currentIndex());
    device_.SelectPaper(paperBox_->currentIndex());
    device_.SelectBin(binBox_->currentIndex());
    device_.SetOrientation(landscape_->isChecked() ? TOrientation::poLandScape : TOrientation::poPortrait);
    QDialog::accept();
}
