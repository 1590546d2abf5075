#pragma once

#include <QByteArray>
#include <QPdfWriter>
#include <QPicture>
#include <QSizeF>
#include <QString>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

class QIODevice;
class TBaseReport;

// One page drawn through a report and kept as its drawing calls, so that a preview, a
// printer and a PDF file all replay the very same drawing.
struct RecordedPage {
    QSizeF paperInches;  // the whole sheet, in the orientation it was drawn in
    QPicture picture;    // pixels at kRecordingDotsPerInch from the sheet's top-left corner
};

// Fine enough that rounding to whole pixels moves nothing by a visible amount.
constexpr double kRecordingDotsPerInch = 1200.0;

RecordedPage RecordPage(QSizeF paperInches, const std::function<void(TBaseReport &)> &draw);

// Replays the page on a painter whose coordinates are pixels at dotsPerInch from the
// sheet's top-left corner.
void PlayRecordedPage(QPainter &painter, const RecordedPage &page, double dotsPerInch);

// The sheet of a PDF page for a paper: PDF pages are whole points, so the sheet drawn on
// must be the one the file will declare.
QSizeF PdfSheetInches(QSizeF paperInches);

// A one-page PDF document of the page: fonts embedded, text selectable, shapes as vectors.
QByteArray RecordedPageToPdf(const RecordedPage &page, const QString &title);

// A PDF document written onto a device a page at a time, so that a run of any length holds
// no more than a few pages. The pages are written on a thread of the writer's own while the
// next ones are drawn (on the caller's thread when no thread can be started), and reach the
// device in blocks of many of the PDF engine's small writes. Until Finish has succeeded the
// device holds an unfinished file, which an AtomicFileWriter never turns into its target.
// An exception met while writing (std::bad_alloc when memory runs out) ends the writing and
// is thrown to the caller by the next AddPage or by Finish.
class RecordedPdfWriter {
public:
    RecordedPdfWriter(QIODevice &device, const QString &title);
    ~RecordedPdfWriter();
    RecordedPdfWriter(const RecordedPdfWriter &) = delete;
    RecordedPdfWriter &operator=(const RecordedPdfWriter &) = delete;

    // How far behind the thread may be: enough to keep it busy, few enough to keep memory flat.
    static constexpr std::size_t kPagesAhead = 4;
    // Waits while the thread is kPagesAhead pages behind.
    void AddPage(const RecordedPage &page);
    // Waits no longer than timeout for the thread to be at most pages behind; whether it is.
    bool WaitUntilBehindBy(std::size_t pages, std::chrono::milliseconds timeout);
    // Ends the document; false when it has no page or the device refused its bytes.
    bool Finish();

private:
    void WritePages();
    void WritePage(const RecordedPage &page);
    void EndDocument();
    void RethrowFailure();

    struct Document;
    std::unique_ptr<Document> document_;  // used by one thread at a time: the writing thread while it runs
    // Documents that an exception left halfway: ending their painter would go on writing
    // through an engine left halfway too, so they stay as they are for the rest of the run.
    // Linked, so that keeping one takes no memory.
    static Document *abandoned_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<RecordedPage> waiting_;
    bool finishing_ = false;
    bool finished_ = false;
    std::exception_ptr failure_;  // what ended the writing, until thrown to the caller
    bool failed_ = false;
    std::thread thread_;
};
