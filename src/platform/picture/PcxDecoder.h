#pragma once

#include <QByteArrayView>
#include <QImage>

// ZSoft PCX: monochrome, 4- and 16-colour (packed or planar), 256-colour with the palette
// at the end, and 24/32-bit three or four plane pictures. Null for anything damaged,
// truncated or too large.
QImage DecodePcx(QByteArrayView data);
