#include "merge/MergeList.h"

#include "merge/MergeError.h"
#include "merge/RecordSink.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <unistd.h>
#include <vector>

namespace {

QString Text(const char *source)
{
    return QCoreApplication::translate("MergeList", source);
}

void AppendNumber(QByteArray &bytes, quint64 number)
{
    while (number >= 0x80) {
        bytes.append(char((number & 0x7F) | 0x80));
        number >>= 7;
    }
    bytes.append(char(number));
}

// Reads what AppendNumber wrote; false past the end of the bytes.
bool TakeNumber(const QByteArray &bytes, qsizetype &at, quint64 &number)
{
    number = 0;
    for (int shift = 0; shift < 64 && at < bytes.size(); shift += 7) {
        const auto byte = quint8(bytes[at++]);
        number |= quint64(byte & 0x7F) << shift;
        if (!(byte & 0x80))
            return true;
    }
    return false;
}

QString SystemReason()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

MergeError ReadBackFailure(const QString &reason)
{
    return MergeError(Text("Cannot read the address list back: %1").arg(reason));
}

}  // namespace

// The records, a block of neighbours at a time: each block is found through a small index
// and read with one call, so memory holds a few bytes for each block and none per record.
class RecordFile {
public:
    RecordFile()
    {
        const QByteArray folder = QFile::encodeName(QDir::tempPath());
        descriptor_ = ::open(folder.constData(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
        if (descriptor_ < 0) {
            QByteArray name = folder + "/stampwell-list-XXXXXX";
            descriptor_ = ::mkostemp(name.data(), O_CLOEXEC);
            if (descriptor_ >= 0)
                ::unlink(name.constData());
        }
        if (descriptor_ < 0)
            throw MergeError(Text("Cannot keep the address list in %1: %2").arg(QDir::tempPath(), SystemReason()));
    }
    ~RecordFile() { ::close(descriptor_); }
    RecordFile(const RecordFile &) = delete;
    RecordFile &operator=(const RecordFile &) = delete;

    int Count() const { return count_; }

    void Append(const QStringList &values, int line)
    {
        if (blockRecords_ == kBlockRecords || block_.size() >= kBlockBytes)
            EndBlock();
        if (blockRecords_ == 0)
            blocks_.push_back({count_, written_ + qint64(pending_.size())});
        AppendNumber(block_, quint64(line));
        AppendNumber(block_, quint64(values.size()));
        // As UTF-16 units, not UTF-8, which would lose a lone surrogate or a leading mark.
        for (const QString &value : values) {
            AppendNumber(block_, quint64(value.size()));
            block_.append(reinterpret_cast<const char *>(value.utf16()), value.size() * qsizetype(sizeof(char16_t)));
        }
        ++blockRecords_;
        ++count_;
    }

    void Finish()
    {
        EndBlock();
        Flush();
    }

    MergeRecord Read(int index, const QStringList &fieldNames) const
    {
        const auto after = std::upper_bound(blocks_.begin(), blocks_.end(), index,
                                            [](int wanted, const Block &block) { return wanted < block.first; });
        const Block &block = *(after - 1);
        const QByteArray bytes = BlockBytes(std::size_t(after - 1 - blocks_.begin()));
        qsizetype at = 0;
        for (int record = block.first;; ++record) {
            quint64 line = 0;
            quint64 count = 0;
            if (!TakeNumber(bytes, at, line) || !TakeNumber(bytes, at, count))
                break;
            QStringList values;
            for (quint64 value = 0; value < count; ++value) {
                quint64 length = 0;
                if (!TakeNumber(bytes, at, length) || length > quint64(bytes.size() - at) / sizeof(char16_t))
                    throw ReadBackFailure(Text("its temporary file was cut short"));
                const qsizetype size = qsizetype(length) * qsizetype(sizeof(char16_t));
                if (record == index) {
                    QString value(qsizetype(length), Qt::Uninitialized);
                    std::memcpy(value.data(), bytes.constData() + at, size_t(size));
                    values.append(value);
                }
                at += size;
            }
            if (record == index)
                return MergeRecord(fieldNames, values, int(line), index + 1);
        }
        throw ReadBackFailure(Text("its temporary file was cut short"));
    }

private:
    struct Block {
        int first;
        qint64 offset;
    };
    static constexpr int kBlockRecords = 32;
    static constexpr qsizetype kBlockBytes = 16 * 1024;
    static constexpr qsizetype kWriteBytes = 1024 * 1024;

    // The bytes of a block, the last block read kept: a table asks for one row after another.
    QByteArray BlockBytes(std::size_t index) const
    {
        const std::lock_guard<std::mutex> lock(cacheMutex_);
        if (cachedBlock_ == index)
            return cachedBytes_;
        const qint64 begin = blocks_[index].offset;
        const qint64 end = index + 1 < blocks_.size() ? blocks_[index + 1].offset : written_;
        QByteArray bytes(qsizetype(end - begin), Qt::Uninitialized);
        qint64 done = 0;
        while (done < bytes.size()) {
            const ssize_t got = ::pread(descriptor_, bytes.data() + done, size_t(bytes.size() - done), begin + done);
            if (got < 0 && errno == EINTR)
                continue;
            if (got <= 0)
                throw ReadBackFailure(got < 0 ? SystemReason() : Text("its temporary file was cut short"));
            done += got;
        }
        cachedBlock_ = index;
        cachedBytes_ = bytes;
        return bytes;
    }

    void EndBlock()
    {
        pending_.append(block_);
        block_.clear();
        blockRecords_ = 0;
        if (pending_.size() >= kWriteBytes)
            Flush();
    }

    void Flush()
    {
        qsizetype done = 0;
        while (done < pending_.size()) {
            const ssize_t wrote = ::write(descriptor_, pending_.constData() + done, size_t(pending_.size() - done));
            if (wrote < 0 && errno == EINTR)
                continue;
            if (wrote <= 0)
                throw MergeError(Text("Cannot keep the address list in %1: %2").arg(QDir::tempPath(), SystemReason()));
            done += wrote;
        }
        written_ += pending_.size();
        pending_.clear();
    }

    int descriptor_ = -1;
    int count_ = 0;
    qint64 written_ = 0;
    QByteArray pending_;
    QByteArray block_;
    int blockRecords_ = 0;
    std::vector<Block> blocks_;
    mutable std::mutex cacheMutex_;
    mutable std::size_t cachedBlock_ = std::size_t(-1);
    mutable QByteArray cachedBytes_;
};

// Fills a list as a reader gives it records, and keeps the reading's progress.
class MergeListBuilder : public RecordSink {
public:
    explicit MergeListBuilder(MergeListReading *reading) : reading_(reading)
    {
        list_.records_ = std::make_shared<RecordFile>();
        list_.skipped_ = std::make_shared<RecordFile>();
    }

    void SetFieldNames(const QStringList &names) override { list_.fieldNames_ = names; }
    void Add(const QStringList &values, int line) override
    {
        list_.records_->Append(values, line);
        if (reading_)
            reading_->records.store(list_.records_->Count(), std::memory_order_relaxed);
    }
    void Skip(const QString &reason) override { list_.skipped_->Append({reason}, 0); }

    MergeList Finish()
    {
        list_.records_->Finish();
        list_.skipped_->Finish();
        return std::move(list_);
    }

private:
    MergeList list_;
    MergeListReading *reading_;
};

MergeList::MergeList() = default;

MergeList::MergeList(const MergeSource &source)
{
    MergeListBuilder builder(nullptr);
    builder.SetFieldNames(source.FieldNames);
    for (const MergeRecord &record : source.Records)
        builder.Add(record.Values(), record.Line());
    for (const QString &reason : source.Skipped)
        builder.Skip(reason);
    *this = builder.Finish();
}

MergeList::~MergeList() = default;

int MergeList::Count() const
{
    return records_ ? records_->Count() : 0;
}

MergeRecord MergeList::Record(int index) const
{
    return records_->Read(index, fieldNames_);
}

int MergeList::SkippedCount() const
{
    return skipped_ ? skipped_->Count() : 0;
}

QString MergeList::Skipped(int index) const
{
    return skipped_->Read(index, {}).Values().value(0);
}

MergeList ReadMergeList(MergeSourceKind kind, QIODevice &device, const QString &name, MergeListReading *reading)
{
    MergeListBuilder builder(reading);
    if (reading)
        reading->bytesTotal = device.size();
    const auto progress = [&](qint64 position) {
        if (!reading)
            return;
        reading->bytesRead.store(position, std::memory_order_relaxed);
        if (reading->cancel.load(std::memory_order_relaxed))
            throw MergeError(Text("Reading %1 was cancelled").arg(name));
    };
    ReadListInto(kind, device, name, builder, progress);
    MergeList list = builder.Finish();
    if (list.IsEmpty()) {
        QStringList skipped;
        for (int i = 0; i < std::min(list.SkippedCount(), kSkippedNamed); ++i)
            skipped.append(list.Skipped(i));
        ThrowNoAddresses(name, skipped, list.SkippedCount());
    }
    return list;
}

MergeList LoadMergeList(const QString &path, MergeListReading *reading)
{
    const std::unique_ptr<QIODevice> device = OpenListFile(path);
    return ReadMergeList(ListKind(path), *device, ListName(path), reading);
}
