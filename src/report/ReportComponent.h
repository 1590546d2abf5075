#pragma once

#include "report/PrinterDevice.h"
#include "report/RecordedPage.h"

#include <QObject>
#include <QStringList>
#include <functional>

class QLabel;
class TBaseReport;

// What the report components share: a run that draws one page through the print handler
// on the shared printer device's sheet, the status line it keeps up to date, and the abort.
// A run records the page first and hands it on only when it was not aborted, so an abort
// at any point leaves nothing delivered.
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
    std::function<void(TBaseReport &)> OnPrint;

    // Lets the window's events run before, between and after the handlers, so a button
    // pressed meanwhile is answered during the run. False when the page could not be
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
    bool Fail(const QString &reason);

private:
    bool aborted_ = false;
    QString failure_;
    int pageNumber_ = 0;
};
