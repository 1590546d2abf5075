#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <utility>

// One print job handed to the CUPS server in use: a whole PDF document, sent only once it
// is complete, so a run that is abandoned leaves nothing queued.
struct CupsJobOptions {
    QString title;
    QList<std::pair<QByteArray, QByteArray>> options;  // name, value; an empty value is a flag
};

struct CupsJobOutcome {
    int jobId = 0;     // 0 when the server did not take the job
    QString error;     // the server's or libcups's reason, when it did not
};

CupsJobOutcome SubmitPdfJob(const QString &printer, const QByteArray &pdf, const CupsJobOptions &job);
