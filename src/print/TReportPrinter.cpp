/*
 * Constructs the printer component and hands its parent to Qt.
 */
#include "print/TReportPrinter.h"

TReportPrinter::TReportPrinter(QObject *parent) : QObject(parent)
{
}
