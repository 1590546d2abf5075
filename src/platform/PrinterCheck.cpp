#include "platform/PrinterCheck.h"

#include "platform/CupsDestinations.h"

bool HasDefaultPrinter()
{
    return CupsServerAnswers() && !CupsDefaultDestination().isEmpty();
}

bool IsPrinterAvailable()
{
    return CupsServerAnswers() && CupsDestinationCount() > 0 && !CupsDefaultDestination().isEmpty();
}
