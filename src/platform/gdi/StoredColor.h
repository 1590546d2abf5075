#pragma once

#include <QColor>
#include <cstdint>

// A colour as documents store it: 0x00BBGGRR, or a system colour when the top bit is set.
using TColor = std::uint32_t;

constexpr TColor clBlack = 0x000000;
constexpr TColor clGray = 0x808080;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clAqua = 0xFFFF00;
constexpr TColor clNone = 0x1FFFFFFF;

constexpr TColor RgbColor(int red, int green, int blue)
{
    return TColor(red & 0xFF) | (TColor(green & 0xFF) << 8) | (TColor(blue & 0xFF) << 16);
}

// System colours resolve through the application's palette.
QColor ToQColor(TColor color);
TColor FromQColor(const QColor &color);
