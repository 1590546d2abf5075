#include "platform/system/MemoryHeadroom.h"

#include <cstdlib>
#include <new>

namespace {

// Far more than any one object needs, and below the size the C library would map afresh
// for each request, so that asking again is cheap while the memory lasts.
constexpr std::size_t kHeadroomBytes = 16 * 1024 * 1024;

}  // namespace

void RequireMemoryHeadroom()
{
    // Volatile, so that the compiler cannot drop the request as unused.
    void *volatile reserve = std::malloc(kHeadroomBytes);
    if (!reserve)
        throw std::bad_alloc();
    std::free(reserve);
}
