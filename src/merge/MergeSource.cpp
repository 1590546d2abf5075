#include "merge/MergeSource.h"

#include "merge/CsvReader.h"
#include "merge/MergeError.h"
#include "merge/PlainTextReader.h"
#include "merge/SourceText.h"
#include "merge/RecordSink.h"
#include "merge/VCardReader.h"
#include "platform/system/BoundedFile.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <cstdio>
#include <unistd.h>

namespace {

QString Text(const char *source)
{
    return QCoreApplication::translate("MergeSource", source);
}

constexpr qint64 kCopyBytes = 64 * 1024;

}  // namespace

MergeRecord::MergeRecord(const QStringList &fieldNames, const QStringList &values, int line, int number)
    : fieldNames_(fieldNames), values_(values), line_(line), number_(number)
{
}

// With duplicate field names the first one wins.
int MergeRecord::IndexOf(const QString &name) const
{
    for (qsizetype i = 0; i < fieldNames_.size(); ++i)
        if (fieldNames_[i].compare(name, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

QString MergeRecord::Value(const QString &name) const
{
    const int index = IndexOf(name);
    // An unknown name and a record with too few values both give an empty string.
    return index >= 0 && index < values_.size() ? values_[index] : QString();
}

bool MergeSource::HasField(const QString &name) const
{
    return FieldNames.contains(name, Qt::CaseInsensitive);
}

MergeSourceKind ListKind(const QString &path)
{
    if (path == QLatin1String("-"))
        return MergeSourceKind::Csv;
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("csv") || suffix == QLatin1String("tsv"))
        return MergeSourceKind::Csv;
    if (suffix == QLatin1String("vcf"))
        return MergeSourceKind::VCard;
    if (suffix == QLatin1String("txt"))
        return MergeSourceKind::PlainText;
    throw MergeError(Text("%1 is not an address list: use a .csv, .tsv, .vcf or .txt file").arg(path));
}

QString ListName(const QString &path)
{
    return path == QLatin1String("-") ? Text("Standard input") : path;
}

std::unique_ptr<QIODevice> OpenListFile(const QString &path)
{
    const auto cannotRead = [&](const QString &reason) {
        return MergeError(Text("Cannot read %1: %2").arg(path, reason));
    };
    if (path == QLatin1String("-")) {
        // Read again after its encoding is found, so kept where it can be.
        auto spool = std::make_unique<QTemporaryFile>();
        QFile input;
        if (!spool->open() || !input.open(stdin, QIODevice::ReadOnly))
            throw cannotRead(spool->errorString());
        QByteArray piece;
        while (!(piece = input.read(kCopyBytes)).isEmpty()) {
            if (spool->size() + piece.size() > kMaximumListBytes) {
                BoundedFile tooLarge;
                tooLarge.failure = BoundedFile::Failure::TooLarge;
                tooLarge.size = spool->size() + piece.size();
                throw cannotRead(tooLarge.Message());
            }
            if (spool->write(piece) != piece.size())
                throw cannotRead(spool->errorString());
        }
        if (input.error() != QFileDevice::NoError)
            throw cannotRead(input.errorString());
        spool->seek(0);
        return spool;
    }
    int descriptor = -1;
    const BoundedFile checked = BoundedFile::Open(path, kMaximumListBytes, descriptor);
    if (!checked.Ok())
        throw cannotRead(checked.Message());
    auto file = std::make_unique<QFile>();
    if (!file->open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        throw cannotRead(file->errorString());
    }
    return file;
}

std::unique_ptr<QIODevice> BytesDevice(const QByteArray &bytes)
{
    auto buffer = std::make_unique<QBuffer>();
    buffer->setData(bytes);
    buffer->open(QIODevice::ReadOnly);
    return buffer;
}

void ThrowNoAddresses(const QString &name, const QStringList &skipped, int skippedCount)
{
    if (skippedCount == 0)
        throw MergeError(Text("%1 holds no addresses").arg(name));
    QString message = Text("%1 holds no addresses; left out:").arg(name);
    for (const QString &reason : skipped)
        message += u'\n' + reason;
    if (skippedCount > skipped.size())
        message += u'\n' + Text("and %1 more").arg(skippedCount - skipped.size());
    throw MergeError(message);
}

namespace {

// What a spreadsheet's "Unicode text" and the address books' tab exports save: a first line
// of two or more tabs, and as many on every line that is not empty.
bool TabTable(QIODevice &device, const SourceEncoding &encoding, const std::function<void(qint64)> &progress)
{
    SourceTextReader text(device, encoding, progress);
    QString line;
    qsizetype tabs = -1;
    while (text.ReadLine(line)) {
        if (line.isEmpty())
            continue;
        const qsizetype count = line.count(u'\t');
        if (tabs < 0 && count < 2)
            return false;
        if (tabs >= 0 && count != tabs)
            return false;
        tabs = count;
    }
    return tabs >= 2;
}

}  // namespace

void ReadListInto(MergeSourceKind kind, QIODevice &device, const QString &name, RecordSink &sink,
                  const std::function<void(qint64)> &progress)
{
    // The pass that finds the encoding is only a check: the progress counts the records' pass.
    const auto checking = [&](qint64) {
        if (progress)
            progress(0);
    };
    ListInput input{device, DetectSourceEncoding(device, checking), progress};
    switch (kind) {
    case MergeSourceKind::Csv: ReadCsv(input, name, sink, QLocale::system().territory()); break;
    case MergeSourceKind::VCard: ReadVCards(input, name, sink, QLocale::system().territory()); break;
    case MergeSourceKind::PlainText: {
        if (TabTable(device, input.encoding, checking)) {
            ReadCsv(input, name, sink, QLocale::system().territory(), u'\t');
            break;
        }
        SourceTextReader text(device, input.encoding, progress);
        ReadPlainText([&](QString &line) { return text.ReadLine(line); }, sink);
        break;
    }
    }
}

MergeSource ReadMergeSource(MergeSourceKind kind, const QByteArray &bytes, const QString &name)
{
    MergeSource source;
    SourceSink sink(source);
    ReadListInto(kind, *BytesDevice(bytes), name, sink);
    if (source.Records.isEmpty())
        ThrowNoAddresses(name, source.Skipped.mid(0, kSkippedNamed), int(source.Skipped.size()));
    return source;
}

MergeSource LoadMergeSource(const QString &path)
{
    const MergeSourceKind kind = ListKind(path);
    const std::unique_ptr<QIODevice> device = OpenListFile(path);
    MergeSource source;
    SourceSink sink(source);
    ReadListInto(kind, *device, ListName(path), sink);
    if (source.Records.isEmpty())
        ThrowNoAddresses(ListName(path), source.Skipped.mid(0, kSkippedNamed), int(source.Skipped.size()));
    return source;
}
