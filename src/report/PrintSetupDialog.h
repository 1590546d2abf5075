#pragma once

#include <QDialog>

class PrinterDevice;
class QComboBox;
class QRadioButton;

// The print setup: which printer, which paper from which source, which way up. Opens on
// the device's current choice and gives the device the new one on OK.
class PrintSetupDialog : public QDialog {
    Q_OBJECT
public:
    explicit PrintSetupDialog(PrinterDevice &device, QWidget *parent = nullptr);

    void accept() override;

private:
    void PrinterChanged(int index);

    PrinterDevice &device_;
    QComboBox *printerBox_;
    QComboBox *paperBox_;
    QComboBox *binBox_;
    QRadioButton *portrait_;
    QRadioButton *landscape_;
};
