/*
 * Writes a recorded page to the caller's stream as a mark, the paper size and the picture, and
 * reads such records back. Deliver and ReadPages must keep the same field order and stream
 * version, or recorded pages can't be read.
 */
#include "print/TReportFiler.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QIODevice>

namespace {

constexpr quint32 kPageMark = 0x53575047;  // "SWPG"
constexpr int kStreamVersion = QDataStream::Qt_6_0;

}  // namespace

TReportFiler::TReportFiler(QObject *parent) : ReportComponent(parent)
{
}

bool TReportFiler::Deliver(const RecordedPage &page)
{
    if (!Stream || !Stream->isWritable())
        return Fail(QCoreApplication::translate("TReportFiler", "There is no stream to record the page in."));
    QDataStream out(Stream);
    out.setVersion(kStreamVersion);
    out << kPageMark << page.paperInches << page.picture;
    if (out.status() != QDataStream::Ok)
        return Fail(QCoreApplication::translate("TReportFiler", "The page could not be recorded."));
    return true;
}

// Reads from the stream's current position to its end, all or nothing: a wrong mark or a record
// cut short also discards the pages already read.
QList<RecordedPage> TReportFiler::ReadPages(QIODevice &stream)
{
    QList<RecordedPage> pages;
    QDataStream in(&stream);
    in.setVersion(kStreamVersion);
    while (!in.atEnd()) {
        quint32 mark = 0;
        RecordedPage page;
        in >> mark;
        if (mark != kPageMark)
            return {};
        in >> page.paperInches >> page.picture;
        if (in.status() != QDataStream::Ok)
            return {};
        pages.append(page);
    }
    return pages;
}
