#include "report/RecordedPage.h"

#include "platform/system/Lengths.h"
#include "report/TBaseReport.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <cmath>

namespace {

// Gathers writes into blocks for the device below, which may make a system call or a
// request of each write. The first write it refuses fails every later one.
class BlockWriter : public QIODevice {
public:
    explicit BlockWriter(QIODevice &target) : target_(target) { open(QIODevice::WriteOnly | QIODevice::Unbuffered); }

    bool isSequential() const override { return true; }

    bool Flush()
    {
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

RecordedPage RecordPage(QSizeF paperInches, const std::function<void(TBaseReport &)> &draw)
{
    RecordedPage page;
    page.paperInches = paperInches;
    QPainter painter(&page.picture);
    TBaseReport report(painter, QSizeF(kRecordingDotsPerInch, kRecordingDotsPerInch));
    draw(report);
    return page;
}

void PlayRecordedPage(QPainter &painter, const RecordedPage &page, double dotsPerInch)
{
    // Playing a picture scales it by the device's resolution over the recording's own.
    const QPaintDevice *device = painter.device();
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
    : blocks_(std::make_unique<BlockWriter>(device)), writer_(blocks_.get())
{
    writer_.setTitle(title);
    writer_.setCreator(QStringLiteral("Stampwell"));
    writer_.setResolution(int(kRecordingDotsPerInch));
    thread_ = std::thread([this] { WritePages(); });
}

RecordedPdfWriter::~RecordedPdfWriter()
{
    Finish();
}

void RecordedPdfWriter::AddPage(const RecordedPage &page)
{
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return waiting_.size() < kPagesAhead; });
    waiting_.push_back(page);
    changed_.notify_all();
}

bool RecordedPdfWriter::WaitUntilBehindBy(std::size_t pages, std::chrono::milliseconds timeout)
{
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, timeout, [this, pages] { return waiting_.size() <= pages; });
}

bool RecordedPdfWriter::Finish()
{
    {
        const std::lock_guard lock(mutex_);
        finishing_ = true;
        changed_.notify_all();
    }
    if (thread_.joinable())
        thread_.join();
    return finished_;
}

void RecordedPdfWriter::WritePages()
{
    QPainter painter;
    for (;;) {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return finishing_ || !waiting_.empty(); });
        if (waiting_.empty())
            break;
        const RecordedPage page = waiting_.front();
        waiting_.pop_front();
        changed_.notify_all();
        lock.unlock();
        // A layout set while painting applies from the next page on.
        writer_.setPageLayout(PdfPageLayout(page.paperInches));
        if (!painter.isActive())
            painter.begin(&writer_);
        else
            writer_.newPage();
        PlayRecordedPage(painter, page, kRecordingDotsPerInch);
    }
    finished_ = painter.isActive() && painter.end();
    finished_ = static_cast<BlockWriter &>(*blocks_).Flush() && finished_;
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
