#pragma once

#include <QtGlobal>

// The largest picture we decode. A header may claim anything; a decoder checks the claim
// against these before it allocates, so a small hostile file cannot exhaust memory.
constexpr qint64 kMaxImageSide = 32767;
constexpr qint64 kMaxImagePixels = qint64(1) << 25;  // 128 MiB at four bytes a pixel
// Picture files are read whole; anything beyond this is refused unread.
constexpr qint64 kMaxPictureFileBytes = qint64(256) << 20;

constexpr bool ImageSizeAcceptable(qint64 width, qint64 height)
{
    return width > 0 && height > 0 && width <= kMaxImageSide && height <= kMaxImageSide
        && width * height <= kMaxImagePixels;
}
