#pragma once

#include "report/ReportComponent.h"

#include <QList>

class QIODevice;

// The report engine's recording component: a run writes its page, as recorded, to the
// caller's stream for a TFilePreview to show. Its sheet is the shared printer device's.
class TReportFiler : public ReportComponent {
    Q_OBJECT
public:
    explicit TReportFiler(QObject *parent = nullptr);

    // Not owned; open for writing before the run.
    QIODevice *Stream = nullptr;

    // The pages written to a stream by runs, in order; none when it holds anything else.
    static QList<RecordedPage> ReadPages(QIODevice &stream);

protected:
    bool Deliver(const RecordedPage &page) override;
};
