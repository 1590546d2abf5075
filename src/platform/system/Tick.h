#pragma once

#include <cstdint>
#include <functional>

// Milliseconds since an arbitrary start, wrapping like the system tick count.
std::uint32_t MillisecondTick();

// Lets tests drive the clock that the drag timings read; an empty function restores it.
void SetTickSourceForTesting(std::function<std::uint32_t()> source);
