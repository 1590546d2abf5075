#pragma once

#include "print/EnvelopeJob.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QIODevice;
class ReportComponent;
class TReportFiler;
class TReportPrinter;

// "Print Status" / "Preview Status": runs one print or preview job while it is shown, with a Cancel (print) or Stop (preview) button that is answered during the run.
// After a normal run it closes itself; after a failure it stays, with OK, until closed. With
// merged envelopes a print is one job of all their pages, counted on the label and cancelled
// at a page boundary; a preview run prepares the first of them, the preview drawing the
// others when it shows them.
class TPrintStatus : public QDialog {
    Q_OBJECT
public:
    explicit TPrintStatus(QWidget *parent = nullptr);
    ~TPrintStatus() override;

    // Set before the window is shown. A preview job records into previewStream.
    void Prepare(const EnvelopeJob &job, QIODevice *previewStream = nullptr);

    ReportComponent *ActiveReport() const { return activeReport_; }
    TReportPrinter *TestReportPrinter;
    TReportFiler *TestReportFiler;
    bool StopRequested = false;
    // The reason the last run failed; empty after a normal or cancelled run.
    QString Failure() const { return failure_; }

    QLabel *Label1;
    QPushButton *CancelButton;

protected:
    void showEvent(QShowEvent *event) override;
    // Esc and the window's close box act as the button does, so they never end a run.
    void reject() override { CancelButtonClick(); }

private:
    void FormActivate();
    void BeforePrintEnvelope();
    void CancelButtonClick();

    EnvelopeJob job_;
    bool isPrinting_ = true;
    ReportComponent *activeReport_ = nullptr;
    QString failure_;
    bool firstActivation_ = true;
};
