#include "platform/PrinterCheck.h"

#include <cups/cups.h>

namespace {

struct Destinations {
    Destinations() { count = cupsGetDests(&dests); }
    ~Destinations() { cupsFreeDests(count, dests); }
    Destinations(const Destinations &) = delete;
    Destinations &operator=(const Destinations &) = delete;
    cups_dest_t *dests = nullptr;
    int count = 0;
};

}  // namespace

bool HasDefaultPrinter()
{
    const Destinations destinations;
    return cupsGetDest(nullptr, nullptr, destinations.count, destinations.dests) != nullptr;
}

bool IsPrinterAvailable()
{
    const Destinations destinations;
    return destinations.count > 0
        && cupsGetDest(nullptr, nullptr, destinations.count, destinations.dests) != nullptr;
}
