#pragma once

#include <QByteArrayView>
#include <QImage>

// Truevision TGA: uncompressed and run-length coded, true-colour (15, 16, 24, 32 bits),
// colour-mapped and grey, either origin. Null for anything damaged, truncated or too large.
QImage DecodeTga(QByteArrayView data);
