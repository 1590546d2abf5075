#pragma once

#include "report/PrinterDevice.h"
#include "report/RecordedPage.h"

#include <QObject>
#include <QStringList>
#include <functional>

class QLabel;
class TBaseReport;

// What the report components share: a run that draws its pages one after another through
// the print handler on the shared printer device's sheet, the status line it keeps up to
// date, and the abort. A run records each page first and hands it on only when it was not
// aborted meanwhile; an abort withdraws what was handed on, so an abort at any point leaves
// nothing delivered and stops at a page boundary.
class ReportComponent : public QObject, public PrinterDevice {
    Q_OBJECT
public:
    explicit ReportComponent(QObject *parent = nullptr);

    // The label shows StatusFormat with %p the page number and %0, %1 … the lines of
    // StatusText; "\r" is a line break.
    QLabel *StatusLabel = nullptr;
    QString StatusFormat;
    QStringList StatusText;
    QString Title;
    std::function<void()> OnBeforePrint;
    // Called once for each page; PageNumber says which.
    std::function<void(TBaseReport &)> OnPrint;
    // How many pages a run draws.
    int PageCount = 1;
    // The page the run is at, from 1.
    int PageNumber() const { return pageNumber_; }

    // Lets the window's events run before, between and after the pages, so a button
    // pressed meanwhile is answered during the run. False when the pages could not be
    // delivered (FailureReason says why); an aborted run is not a failure.
    bool RunReport();
    void AbortReport() { aborted_ = true; }
    bool Aborted() const { return aborted_; }
    QString FailureReason() const { return failure_; }
    void UpdateStatus();

protected:
    // Hands the recorded page to where the component sends it; false after setting the
    // reason with Fail.
    virtual bool Deliver(const RecordedPage &page) = 0;
    // After the last page was handed on; false after setting the reason with Fail.
    virtual bool FinishDelivery() { return true; }
    // After an abort or a failed page: takes back what was handed on, where it can.
    virtual void AbandonDelivery() {}
    bool Fail(const QString &reason);

private:
    bool aborted_ = false;
    QString failure_;
    int pageNumber_ = 0;
};
