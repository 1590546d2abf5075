#pragma once

#include <cmath>

// The nearest integer, halves going to the even neighbour: the rule of the zoom, the pen
// widths and the envelope's pixel size. Relies on the default rounding mode, which the
// program never changes.
inline int RoundHalfEven(long double value)
{
    return int(std::nearbyintl(value));
}
