#pragma once

// The length units the program converts between; documents and the panel work in inches.
inline constexpr double kMillimetresPerInch = 25.4;
inline constexpr double kPointsPerInch = 72.0;
