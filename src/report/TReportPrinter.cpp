#include "report/TReportPrinter.h"

TReportPrinter::TReportPrinter(QObject *parent) : QObject(parent)
{
}
