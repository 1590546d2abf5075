#pragma once

#include <QString>

// The start-up printer check: at least one installed printer and a default destination
// (the system's or the user's own from lpoptions). Never shows a message.
bool IsPrinterAvailable();
bool HasDefaultPrinter();

// The same check, telling a print server that does not answer within its deadline from one
// that answered without printers (or that is not there at all).
enum class PrinterCheck {
    Available,
    NoPrinter,
    ServerSilent,
};
PrinterCheck CheckPrinters();

// What a print command says when the check is not Available.
QString PrinterCheckMessage(PrinterCheck check);
// What is said of a print server that stopped answering.
QString ServerSilentMessage();
