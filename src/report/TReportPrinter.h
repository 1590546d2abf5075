#pragma once

#include "report/ReportComponent.h"

// The report engine's printer component. Its device settings are those of the shared
// printer device, so every report component prints and previews on the same printer,
// paper, source and orientation. A run sends its page to the current printer as one job
// titled Title, with one copy.
class TReportPrinter : public ReportComponent {
    Q_OBJECT
public:
    explicit TReportPrinter(QObject *parent = nullptr);

    // The server's id of the last run's job; 0 when none was sent.
    int JobId() const { return jobId_; }

    // Sends a finished PDF of any number of pages to the current printer as one job, as a
    // run sends its page; false with FailureReason when the server did not take it.
    bool PrintDocument(const QByteArray &pdf);

protected:
    bool Deliver(const RecordedPage &page) override;

private:
    int jobId_ = 0;
};
