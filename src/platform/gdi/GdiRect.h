#pragma once

#include <QRect>
#include <algorithm>

// A rectangle as (left, top, right, bottom) with right and bottom exclusive.
struct GdiRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool operator==(const GdiRect &) const = default;
    // Left/top the smaller coordinate; the panel's band uses its own rule.
    GdiRect Normalized() const
    {
        return {std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom)};
    }
    QRect ToQRect() const { return QRect(left, top, right - left, bottom - top); }
};
