#pragma once

#include "platform/gdi/StoredColor.h"

#include <QImage>

// Pen and brush kinds in the order documents name them; the ordinal is the stored value.
enum class TPenStyle { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame };
enum class TPenMode {
    pmBlack, pmWhite, pmNop, pmNot, pmCopy, pmNotCopy, pmMergePenNot, pmMaskPenNot,
    pmMergeNotPen, pmMaskNotPen, pmMerge, pmNotMerge, pmMask, pmNotMask, pmXor, pmNotXor
};
enum class TBrushStyle { bsSolid, bsClear, bsHorizontal, bsVertical, bsFDiagonal, bsBDiagonal, bsCross, bsDiagCross };

// Width in device pixels; 0 is the device's thinnest line.
struct GdiPen {
    TColor color = clBlack;
    TPenStyle style = TPenStyle::psSolid;
    int width = 1;
    TPenMode mode = TPenMode::pmCopy;
    bool operator==(const GdiPen &) const = default;
};

struct GdiBrush {
    TColor color = clWhite;
    TBrushStyle style = TBrushStyle::bsSolid;
    QImage pattern;  // when not null, fills instead of the colour and style
    bool operator==(const GdiBrush &other) const
    {
        return color == other.color && style == other.style && pattern == other.pattern;
    }
};
