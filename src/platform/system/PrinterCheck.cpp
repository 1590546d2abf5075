/*
 * True only with a destination and a default; a silent server gives false.
 */
#include "platform/system/PrinterCheck.h"

#include "platform/system/CupsDestinations.h"

bool HasDefaultPrinter()
{
    return !CupsDefaultDestination().isEmpty();
}

bool IsPrinterAvailable()
{
    return CupsDestinationCount() > 0 && HasDefaultPrinter();
}
