#include "surface/stream/StreamFile.h"

#include "platform/system/BoundedFile.h"
#include "surface/stream/StreamError.h"

#include <utility>

namespace {

// Far beyond any design (10,000 objects take a few megabytes), and still a size that can be
// held while it is read.
constexpr qint64 kLargestDocumentBytes = qint64(256) << 20;

}  // namespace

StreamFileWriter::StreamFileWriter(const QString &fileName, const QStringList &inputs)
    : file_(fileName), values_(file_)
{
    file_.SetInputs(inputs);
    if (!file_.open(QIODevice::WriteOnly))
        throw StreamError::CannotCreateFile(fileName, file_.errorString());
}

void StreamFileWriter::Commit()
{
    // Bytes still in the writer's buffer must reach file_ before it is committed.
    values_.Flush();
    if (!file_.Commit())
        throw StreamError::WriteError(file_.errorString());
}

QByteArray ReadStreamFile(const QString &fileName)
{
    BoundedFile file = BoundedFile::Read(fileName, kLargestDocumentBytes);
    if (!file.Ok())
        throw StreamError::CannotOpenFile(fileName, file.Message());
    return std::move(file.bytes);
}
