/*
 * Runs a report page by page: each page is recorded through the print handler and then given to
 * the subclass. Pending events are handled before and after the drawing, so a button can abort the
 * run there. The run then closes with FinishDelivery or, after an abort or a failed page, with
 * AbandonDelivery.
 */
#include "report/ReportComponent.h"

#include "platform/widgets/Messages.h"

#include <QLabel>

ReportComponent::ReportComponent(QObject *parent) : QObject(parent)
{
}

bool ReportComponent::RunReport()
{
    aborted_ = false;
    failure_.clear();
    pageNumber_ = 1;
    if (OnBeforePrint)
        OnBeforePrint();
    bool delivered = true;
    for (int page = 1; page <= PageCount && delivered && !aborted_; ++page) {
        pageNumber_ = page;
        UpdateStatus();
        ProcessMessages();
        if (aborted_)
            break;
        const RecordedPage recorded =
            RecordPage(QSizeF(PaperWidthInches(), PaperHeightInches()), [this](TBaseReport &report) {
                if (OnPrint)
                    OnPrint(report);
            });
        ProcessMessages();
        if (!aborted_)
            delivered = Deliver(recorded);
    }
    if (aborted_ || !delivered) {
        AbandonDelivery();
        // An abort alone returns true, since delivered is still set.
        return delivered;
    }
    return FinishDelivery();
}

void ReportComponent::UpdateStatus()
{
    if (!StatusLabel)
        return;
    QString text = StatusFormat;
    text.replace(QLatin1String("%p"), QString::number(pageNumber_));
    // Highest line number first, so that %12 is replaced before %1 could take its first digit.
    for (int line = int(StatusText.size()) - 1; line >= 0; --line)
        text.replace(QLatin1Char('%') + QString::number(line), StatusText.at(line));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    StatusLabel->setText(text);
}

bool ReportComponent::Fail(const QString &reason)
{
    failure_ = reason;
    return false;
}
