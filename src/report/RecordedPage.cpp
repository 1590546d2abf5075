#include "report/RecordedPage.h"

#include "platform/system/Lengths.h"
#include "platform/system/MemoryHeadroom.h"
#include "report/TBaseReport.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <cmath>
#include <system_error>
#include <utility>

namespace {

// Gathers writes into blocks for the device below, which may make a system call or a
// request of each write. The first write it refuses fails every later one.
class BlockWriter : public QIODevice {
public:
    explicit BlockWriter(QIODevice &target) : target_(target) { open(QIODevice::WriteOnly | QIODevice::Unbuffered); }

    bool isSequential() const override { return true; }

    bool Flush()
    {
        // A short write counts as a refusal too. The block is dropped either way, so refused bytes
        // are not sent again.
        if (!refused_ && !block_.isEmpty())
            refused_ = target_.write(block_) != block_.size();
        block_.clear();
        return !refused_;
    }

protected:
    qint64 readData(char *, qint64) override { return -1; }

    qint64 writeData(const char *data, qint64 size) override
    {
        constexpr qsizetype kBlockBytes = 64 * 1024;
        if (refused_)
            return -1;
        block_.append(data, size);
        // The limit is a minimum, not a block size: a single 200 KB write goes down whole.
        if (block_.size() >= kBlockBytes && !Flush())
            return -1;
        return size;
    }

private:
    QIODevice &target_;
    QByteArray block_;
    bool refused_ = false;
};

// PDF pages are whole points; a sheet wider than tall is a portrait size turned.
QPageLayout PdfPageLayout(QSizeF paperInches)
{
    const double width = std::round(paperInches.width() * kPointsPerInch);
    const double height = std::round(paperInches.height() * kPointsPerInch);
    const QPageSize size(QSizeF(std::min(width, height), std::max(width, height)), QPageSize::Point, QString(),
                         QPageSize::ExactMatch);
    return QPageLayout(size, width > height ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF());
}

}  // namespace

// The PDF being written: the engine, the painter on it, and the blocks below it.
struct RecordedPdfWriter::Document {
    explicit Document(QIODevice &device) : blocks(device), writer(&blocks) {}

    BlockWriter blocks;
    QPdfWriter writer;
    QPainter painter;
    Document *nextAbandoned = nullptr;
};

RecordedPdfWriter::Document *RecordedPdfWriter::abandoned_ = nullptr;

namespace {

std::mutex abandonedMutex;

}  // namespace

RecordedPage RecordPage(QSizeF paperInches, const std::function<void(TBaseReport &)> &draw)
{
    // Drawing text loads fonts, and fontconfig does not survive an allocation failing inside it.
    RequireMemoryHeadroom();
    RecordedPage page;
    page.paperInches = paperInches;
    // Ending the painter writes the rest of the recording, which may take the last memory:
    // that must not happen in a destructor, nor while an exception is on its way.
    auto painter = std::make_unique<QPainter>(&page.picture);
    try {
        {
            TBaseReport report(*painter, QSizeF(kRecordingDotsPerInch, kRecordingDotsPerInch));
            draw(report);
        }
        painter->end();
    } catch (...) {
        // A painter left halfway is never ended; it is never used again either.
        if (painter->isActive()) {
            [[maybe_unused]] QPainter *abandoned = painter.release();
        }
        throw;
    }
    return page;
}

void PlayRecordedPage(QPainter &painter, const RecordedPage &page, double dotsPerInch)
{
    // Playing a picture scales it by the device's resolution over the recording's own.
    const QPaintDevice *device = painter.device();
    // If the device has 1200 dots per inch and the picture reports 96, playing enlarges 12.5
    // times; dividing by that leaves dotsPerInch over the recording's 1200.
    const double automaticX = device ? double(device->logicalDpiX()) / page.picture.logicalDpiX() : 1.0;
    const double automaticY = device ? double(device->logicalDpiY()) / page.picture.logicalDpiY() : 1.0;
    painter.save();
    painter.scale(dotsPerInch / kRecordingDotsPerInch / automaticX, dotsPerInch / kRecordingDotsPerInch / automaticY);
    painter.drawPicture(0, 0, page.picture);
    painter.restore();
}

QSizeF PdfSheetInches(QSizeF paperInches)
{
    return PdfPageLayout(paperInches).fullRect(QPageLayout::Point).size() / kPointsPerInch;
}

RecordedPdfWriter::RecordedPdfWriter(QIODevice &device, const QString &title)
    : document_(std::make_unique<Document>(device))
{
    document_->writer.setTitle(title);
    document_->writer.setCreator(QStringLiteral("Stampwell"));
    document_->writer.setResolution(int(kRecordingDotsPerInch));
    try {
        thread_ = std::thread([this] { WritePages(); });
    } catch (const std::system_error &) {
        // No room for another thread's stack: AddPage writes each page itself.
    }
}

RecordedPdfWriter::~RecordedPdfWriter()
{
    try {
        Finish();
    } catch (...) {
        // Nobody asked for the outcome: the caller is unwinding from a failure of its own.
    }
    if (failed_ && document_->painter.isActive()) {
        const std::lock_guard lock(abandonedMutex);
        document_->nextAbandoned = abandoned_;
        abandoned_ = document_.release();
    }
}

void RecordedPdfWriter::AddPage(const RecordedPage &page)
{
    if (!thread_.joinable()) {
        RethrowFailure();
        if (failed_ || finishing_)
            return;
        try {
            WritePage(page);
        } catch (...) {
            failed_ = true;
            throw;
        }
        return;
    }
    {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return failed_ || waiting_.size() < kPagesAhead; });
        if (!failed_) {
            waiting_.push_back(page);
            changed_.notify_all();
            return;
        }
    }
    Finish();
}

bool RecordedPdfWriter::WaitUntilBehindBy(std::size_t pages, std::chrono::milliseconds timeout)
{
    std::unique_lock lock(mutex_);
    // A failed thread takes no more pages; the next AddPage or Finish reports why.
    return changed_.wait_for(lock, timeout, [this, pages] { return failed_ || waiting_.size() <= pages; });
}

bool RecordedPdfWriter::Finish()
{
    {
        const std::lock_guard lock(mutex_);
        finishing_ = true;
        changed_.notify_all();
    }
    if (thread_.joinable()) {
        thread_.join();
    } else if (!failed_ && !finished_) {
        try {
            EndDocument();
        } catch (...) {
            failed_ = true;
            throw;
        }
    }
    RethrowFailure();
    return finished_;
}

void RecordedPdfWriter::RethrowFailure()
{
    if (failure_)
        std::rethrow_exception(std::exchange(failure_, nullptr));
}

void RecordedPdfWriter::WritePages()
{
    try {
        for (;;) {
            std::unique_lock lock(mutex_);
            changed_.wait(lock, [this] { return finishing_ || !waiting_.empty(); });
            if (waiting_.empty())
                break;
            const RecordedPage page = std::move(waiting_.front());
            waiting_.pop_front();
            changed_.notify_all();
            lock.unlock();
            WritePage(page);
        }
        EndDocument();
    } catch (...) {
        const std::lock_guard lock(mutex_);
        failure_ = std::current_exception();
        failed_ = true;
        waiting_.clear();
        changed_.notify_all();
    }
}

void RecordedPdfWriter::WritePage(const RecordedPage &page)
{
    // Playing a page loads its fonts on this thread, and fontconfig does not survive an
    // allocation failing inside it: fail first, while there is room to say so.
    RequireMemoryHeadroom();
    // A layout set while painting applies from the next page on.
    Document &document = *document_;
    document.writer.setPageLayout(PdfPageLayout(page.paperInches));
    if (!document.painter.isActive())
        document.painter.begin(&document.writer);
    else
        document.writer.newPage();
    PlayRecordedPage(document.painter, page, kRecordingDotsPerInch);
}

void RecordedPdfWriter::EndDocument()
{
    // Ending embeds the fonts' subsets.
    RequireMemoryHeadroom();
    const bool ended = document_->painter.isActive() && document_->painter.end();
    finished_ = document_->blocks.Flush() && ended;
}

QByteArray RecordedPageToPdf(const RecordedPage &page, const QString &title)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    RecordedPdfWriter writer(buffer, title);
    writer.AddPage(page);
    writer.Finish();
    return bytes;
}
