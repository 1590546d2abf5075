#pragma once

#include "report/PrinterDevice.h"

#include <QObject>

// The report engine's printer component. Its device settings are those of the shared
// printer device, so every report component prints and previews on the same printer,
// paper, source and orientation.
class TReportPrinter : public QObject, public PrinterDevice {
    Q_OBJECT
public:
    explicit TReportPrinter(QObject *parent = nullptr);
};
