#pragma once

#include "envelope/FeedMethod.h"
#include "surface/stream/EnvelopeSize.h"

#include <QDialog>

class PrinterDevice;
class QCheckBox;
class QLabel;
class QPushButton;

// The pre-print dialog ("Print Envelope", "Preview Envelope" or "Print Setup"): the printer,
// paper, source and orientation the job will use beside the feed method, a warning when the
// printer's sheet does not match the envelope, the calibration of the printer, slot and size,
// and whether to show it before every job.
// Printer Setup acts on the shared device at once, whatever closes the dialog; the feed
// method reaches the caller only through OK.
class TEnvelopePrePrint : public QDialog {
    Q_OBJECT
public:
    explicit TEnvelopePrePrint(QWidget *parent = nullptr);

    PrinterDevice *PrintEngine = nullptr;  // not owned
    ::FeedMethod FeedMethod;
    EnvelopeSize Envelope;
    // The settings file the calibration in effect is read from; none is shown without one.
    QString SettingsFileName;
    QCheckBox *DoNotShowSetupWhenPrinting;
    QPushButton *OkButton;

    void ShowPrintSetup();
    void ShowFeedMethod();
    // Adds the envelope check's line ("Envelope check: 2 findings") below the calibration,
    // with a Details button that lists details; without findings (details empty) the button
    // is disabled. Called before the dialog shows; a dialog never given one has no such line.
    void ShowEnvelopeCheck(const QString &line, const QString &details);

    QLabel *PrinterLabel;
    QLabel *PaperLabel;
    QLabel *BinLabel;
    QLabel *OrientationLabel;
    QLabel *PageSizeWarning;
    QLabel *Page;
    QLabel *PaperFeedDesc;
    QLabel *CalibrationLabel;
    QLabel *EnvelopeCheckLabel = nullptr;
    QPushButton *CheckDetailsButton = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void FormActivate();
    void PrinterSetupClick();
    void ChangeFeedMethodButtonClick();
    void CheckDetailsButtonClick();

    QString checkDetails_;
};
