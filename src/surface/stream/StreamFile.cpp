/*
 * Opens files for the document stream and turns failures of the file layer into StreamError,
 * wrapping a ValueWriter for writing and handing back one byte array for reading.
 */
#include "surface/stream/StreamFile.h"

#include "surface/stream/StreamError.h"

#include <QFile>

StreamFileWriter::StreamFileWriter(const QString &fileName) : file_(fileName), values_(file_)
{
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
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw StreamError::CannotOpenFile(fileName);
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw StreamError::ReadError();
    return bytes;
}
