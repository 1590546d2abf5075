#pragma once

#include "platform/system/AtomicFileWriter.h"
#include "surface/stream/ValueWriter.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// A file being written through the stream. The file on disk is replaced only by Commit, so
// a failed write, or a writer left by an exception, leaves what was there before.
class StreamFileWriter {
public:
    // Throws "Cannot create file ...: reason" when the file cannot be made or is one of the
    // inputs (AtomicFileWriter::SetInputs).
    explicit StreamFileWriter(const QString &fileName, const QStringList &inputs = {});

    ValueWriter &Values() { return values_; }
    // Throws "Stream write error: reason" when the data did not all reach the disk.
    void Commit();

private:
    AtomicFileWriter file_;
    ValueWriter values_;
};

// The whole file, for a ValueReader; "Cannot open file ...: reason" when it cannot be read,
// also when it is no regular file (a FIFO, a device) or larger than any document.
QByteArray ReadStreamFile(const QString &fileName);
