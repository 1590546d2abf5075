/*
 * Operates the printer setup dialog through its own widgets and checks that the choices reach the
 * PrinterDevice on OK and are dropped on Cancel or Escape. The dialog is modal, so a test first
 * hands a callback to WhenModalShows and then calls ShowPrinterSetupDialog, which blocks while the
 * callback works and closes the dialog. What the callback reads goes into the test's locals and is
 * compared after the call returns.
 */
#include "report/PrinterDevice.h"

#include "ModalDriver.h"
#include "PrinterDeviceFixture.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <optional>

namespace {

class PrintSetupDialogTest : public PrinterDeviceFixture {
protected:
    static QComboBox *Box(QWidget *dialog, const char *name) { return dialog->findChild<QComboBox *>(name); }

    // Moves to the entry with arrow keys, as a user would, so the dialog gets the signals of a
    // real choice. The entry must match exactly.
    static void Choose(QWidget *dialog, const char *box, const QString &entry)
    {
        QComboBox *combo = Box(dialog, box);
        ASSERT_NE(combo, nullptr);
        // Guards the loop below: for a missing entry findText gives -1, and the loop would press
        // Up without end.
        ASSERT_GE(combo->findText(entry), 0) << entry.toStdString();
        combo->setFocus();
        while (combo->currentText() != entry)
            QTest::keyClick(combo, combo->currentIndex() < combo->findText(entry) ? Qt::Key_Down : Qt::Key_Up);
    }

    static void Click(QWidget *dialog, QDialogButtonBox::StandardButton which)
    {
        QTest::mouseClick(dialog->findChild<QDialogButtonBox *>()->button(which), Qt::LeftButton);
    }

    // value() turns the index -1 of a device without a current paper into an empty string, where
    // at() would be out of range.
    QString CurrentPaper() const { return device_->PaperNames().value(device_->CurrentPaperIndex()); }
    QString CurrentBin() const { return device_->BinNames().value(device_->CurrentBinIndex()); }

};

TEST_F(PrintSetupDialogTest, OpensOnTheDevicesCurrentChoice)
{
    // The three settings differ from what the device starts with, so a dialog that showed mere
    // defaults would fail.
    device_->SelectPaperSize(20);
    device_->SelectBinByName("Envelope Feeder");
    device_->SetOrientation(TOrientation::poLandScape);
    QString printer, paper, bin;
    bool landscape = false;
    WhenModalShows([&](QWidget *dialog) {
        printer = Box(dialog, "PrinterName")->currentText();
        paper = Box(dialog, "PaperSize")->currentText();
        bin = Box(dialog, "PaperSource")->currentText();
        landscape = dialog->findChild<QRadioButton *>("Landscape")->isChecked();
        Click(dialog, QDialogButtonBox::Cancel);
    });
    EXPECT_FALSE(device_->ShowPrinterSetupDialog());
    EXPECT_EQ(printer, "EnvelopeWriter");
    EXPECT_EQ(paper, "Envelope #10");
    EXPECT_EQ(bin, "Envelope Feeder");
    EXPECT_TRUE(landscape);
}

TEST_F(PrintSetupDialogTest, AnotherPrinterOffersItsOwnPapersAndSlotsAndOkGivesTheDeviceTheChoice)
{
    QStringList officePapers, officeBins;
    QString keptPaper, defaultBin;
    WhenModalShows([&](QWidget *dialog) {
        // The printer comes first because choosing one refills the paper and slot lists.
        Choose(dialog, "PrinterName", "PlainOffice");
        QComboBox *papers = Box(dialog, "PaperSize");
        for (int index = 0; index < papers->count(); ++index)
            officePapers << papers->itemText(index);
        // US Letter was current on the first printer and is carried over, as PlainOffice lists it
        // too; the slot has no counterpart there and falls back to the printer's default.
        keptPaper = papers->currentText();
        defaultBin = Box(dialog, "PaperSource")->currentText();
        Choose(dialog, "PaperSize", "A4");
        Choose(dialog, "PaperSource", "Lower Tray");
        QTest::mouseClick(dialog->findChild<QRadioButton *>("Landscape"), Qt::LeftButton);
        Click(dialog, QDialogButtonBox::Ok);
    });
    EXPECT_TRUE(device_->ShowPrinterSetupDialog());
    EXPECT_EQ(officePapers, QStringList({"US Letter", "A4"}));
    EXPECT_EQ(keptPaper, "US Letter");
    EXPECT_EQ(defaultBin, "Upper Tray");

    EXPECT_EQ(device_->PrinterDeviceName(), "PlainOffice");
    EXPECT_EQ(CurrentPaper(), "A4");
    EXPECT_EQ(CurrentBin(), "Lower Tray");
    // 1 stands for landscape, 0 for portrait.
    EXPECT_EQ(device_->DeviceOrientation(), 1);
}

TEST_F(PrintSetupDialogTest, CancelLeavesTheDeviceAsItWas)
{
    WhenModalShows([&](QWidget *dialog) {
        // Something has to be changed before Escape, or there would be nothing to discard.
        Choose(dialog, "PrinterName", "PlainOffice");
        QTest::mouseClick(dialog->findChild<QRadioButton *>("Landscape"), Qt::LeftButton);
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    EXPECT_FALSE(device_->ShowPrinterSetupDialog());
    EXPECT_EQ(device_->PrinterDeviceName(), "EnvelopeWriter");
    EXPECT_EQ(CurrentPaper(), "US Letter");
    EXPECT_EQ(CurrentBin(), "Tray 1");
    EXPECT_EQ(device_->DeviceOrientation(), 0);
}

}  // namespace
