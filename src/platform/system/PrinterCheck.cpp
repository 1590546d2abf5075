/*
 * Boils one listing of the CUPS destinations down to a three-way verdict and words it for the
 * user; the yes-or-no check compares that same verdict, while the default-printer test asks CUPS
 * on its own.
 */
#include "platform/system/PrinterCheck.h"

#include "platform/system/CupsDestinations.h"

#include <QCoreApplication>

bool HasDefaultPrinter()
{
    return !CupsDefaultDestination().isEmpty();
}

bool IsPrinterAvailable()
{
    return CheckPrinters() == PrinterCheck::Available;
}

PrinterCheck CheckPrinters()
{
    const CupsDestinationList destinations = CupsListDestinations();
    // An unanswered listing means silence only if a server still listens; with none listening it
    // is the same as having no printer.
    if (!destinations.answered)
        return CupsServerListens() ? PrinterCheck::ServerSilent : PrinterCheck::NoPrinter;
    // Two printers with an empty default name still give NoPrinter.
    return destinations.count > 0 && !destinations.defaultName.isEmpty() ? PrinterCheck::Available
                                                                          : PrinterCheck::NoPrinter;
}

QString ServerSilentMessage()
{
    return QCoreApplication::translate("CupsJob", "The print server does not answer.");
}

QString PrinterCheckMessage(PrinterCheck check)
{
    if (check == PrinterCheck::ServerSilent)
        return ServerSilentMessage();
    return QCoreApplication::translate(
        "PrintCommands", "No printers and/or no default printer found.\nPrint related action cannot continue.");
}
