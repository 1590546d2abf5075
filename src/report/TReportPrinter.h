#pragma once

#include "report/ReportComponent.h"

#include <cstddef>
#include <memory>

class CupsDocumentStream;
class RecordedPdfWriter;

// The report engine's printer component. Its device settings are those of the shared
// printer device, so every report component prints and previews on the same printer,
// paper, source and orientation. A run sends its pages to the current printer as one job
// titled Title, with one copy: the job starts with the first page and takes each page as it
// is drawn, so a run of any length holds only a few pages; an aborted run cancels its job.
class TReportPrinter : public ReportComponent {
    Q_OBJECT
public:
    explicit TReportPrinter(QObject *parent = nullptr);
    ~TReportPrinter() override;

    // The server's id of the last run's job; 0 when none was printed.
    int JobId() const { return jobId_; }

protected:
    bool Deliver(const RecordedPage &page) override;
    bool FinishDelivery() override;
    void AbandonDelivery() override;

private:
    bool FailWithServersReason();
    // Until the writer is at most pagesBehind pages behind, or the server refused it; false
    // when the run was aborted meanwhile.
    bool WaitForTheWriter(std::size_t pagesBehind);

    std::unique_ptr<CupsDocumentStream> job_;
    std::unique_ptr<RecordedPdfWriter> pdf_;
    int jobId_ = 0;
};
