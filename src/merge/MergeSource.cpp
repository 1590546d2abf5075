#include "merge/MergeSource.h"

#include "merge/CsvReader.h"
#include "merge/MergeError.h"
#include "merge/PlainTextReader.h"
#include "merge/SourceText.h"
#include "merge/VCardReader.h"
#include "platform/system/BoundedFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <cstdio>
#include <utility>

namespace {

QString Text(const char *source)
{
    return QCoreApplication::translate("MergeSource", source);
}

// Larger than any address book, and still a size a list can be read in.
constexpr qint64 kLargestListBytes = qint64(1) << 30;

QByteArray ReadAll(const QString &path)
{
    if (path != QLatin1String("-")) {
        // Only a regular file: a FIFO would wait for a writer, a device never end.
        BoundedFile list = BoundedFile::Read(path, kLargestListBytes);
        if (!list.Ok())
            throw MergeError(Text("Cannot read %1: %2").arg(path, list.Message()));
        return std::move(list.bytes);
    }
    QFile file;
    if (!file.open(stdin, QIODevice::ReadOnly))
        throw MergeError(Text("Cannot read %1: %2").arg(path, file.errorString()));
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw MergeError(Text("Cannot read %1: %2").arg(path, file.errorString()));
    return bytes;
}

MergeSourceKind KindOf(const QString &path)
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

}  // namespace

MergeRecord::MergeRecord(const QStringList &fieldNames, const QStringList &values, int line)
    : fieldNames_(fieldNames), values_(values), line_(line)
{
}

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
    return index >= 0 && index < values_.size() ? values_[index] : QString();
}

bool MergeSource::HasField(const QString &name) const
{
    return FieldNames.contains(name, Qt::CaseInsensitive);
}

MergeSource ReadMergeSource(MergeSourceKind kind, const QByteArray &bytes, const QString &name)
{
    MergeSource source;
    switch (kind) {
    case MergeSourceKind::Csv: source = ReadCsv(bytes, name); break;
    case MergeSourceKind::VCard: source = ReadVCards(bytes, name); break;
    case MergeSourceKind::PlainText: source = ReadPlainText(DecodeSourceText(bytes)); break;
    }
    if (source.Records.isEmpty())
        throw MergeError(Text("%1 holds no addresses").arg(name));
    return source;
}

MergeSource LoadMergeSource(const QString &path)
{
    const MergeSourceKind kind = KindOf(path);
    const QString name = path == QLatin1String("-") ? Text("Standard input") : path;
    return ReadMergeSource(kind, ReadAll(path), name);
}
