#pragma once

#include "envelope/FeedMethod.h"

#include <QString>

// The printer choices the settings file keeps: the device as the user set it up, how
// envelopes enter it, and whether the pre-print dialog comes first.
struct PrinterPreferences {
    QString Printer;
    QString Bin;
    QString Paper;
    int PrinterOrientation = 0;  // 0 portrait, 1 landscape
    ::FeedMethod FeedMethod;
    bool ShowSetupBeforePrint = true;

    bool operator==(const PrinterPreferences &) const = default;
};
