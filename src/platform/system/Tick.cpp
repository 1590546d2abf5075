/*
 * Supplies the millisecond clock, either from a replaceable source or from a timer that starts at
 * the first reading.
 */
#include "platform/system/Tick.h"

#include <QElapsedTimer>

namespace {

std::function<std::uint32_t()> &TickOverride()
{
    // A function-local static is constructed on first use, whatever the order of static
    // initialisation.
    static std::function<std::uint32_t()> source;
    return source;
}

}  // namespace

std::uint32_t MillisecondTick()
{
    if (TickOverride())
        return TickOverride()();
    static QElapsedTimer timer;
    // The first reading is therefore about 1: zero elapsed plus one.
    if (!timer.isValid())
        timer.start();
    // Never 0: callers use 0 to mean "no press pending".
    return std::uint32_t(timer.elapsed()) + 1;
}

void SetTickSourceForTesting(std::function<std::uint32_t()> source)
{
    TickOverride() = std::move(source);
}
