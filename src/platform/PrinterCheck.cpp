/*
 * Answers printer questions from CUPS; being available takes both a destination and a default.
 */
#include "platform/PrinterCheck.h"

#include "platform/CupsDestinations.h"

bool HasDefaultPrinter()
{
    return !CupsDefaultDestination().isEmpty();
}

bool IsPrinterAvailable()
{
    return CupsDestinationCount() > 0 && HasDefaultPrinter();
}
