#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <utility>

// A print job as the CUPS server in use takes it, from a CupsDocumentStream.
struct CupsJobOptions {
    QString title;
    QList<std::pair<QByteArray, QByteArray>> options;  // name, value; an empty value is a flag
};

struct CupsJobOutcome {
    int jobId = 0;     // 0 when the server did not take the job
    QString error;     // the server's or libcups's reason, when it did not
};
