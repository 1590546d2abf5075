#include "platform/gdi/StoredFont.h"

#include "platform/system/ScreenMetrics.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// Documents may hold any height; text is measured and drawn at most this tall, far beyond
// any real type size and near enough to keep the font engine's arithmetic in range.
constexpr int kTallestDrawnPixels = 32767;

int DrawnPixels(int height)
{
    return int(std::min<long long>(std::llabs(height), kTallestDrawnPixels));
}

}  // namespace

int StoredFont::PointSize() const
{
    // Points are 1/72 inch; a positive height counts the internal leading as well.
    const int pixels = DrawnPixels(height);
    return int(std::lround(pixels * 72.0 / ScreenPixelsPerInch()));
}

void StoredFont::SetPointSize(int points)
{
    height = -int(std::lround(points * ScreenPixelsPerInch() / 72.0));
}

QFont StoredFont::ToQFont(double scale) const
{
    QFont font(name);
    int pixels = DrawnPixels(height);
    if (height > 0) {
        // A cell height: shrink by the face's internal leading to get the character height.
        QFont probe(name);
        probe.setPixelSize(std::max(1, pixels));
        const QFontMetrics metrics(probe);
        if (metrics.height() > 0)
            pixels = int(std::lround(pixels * double(pixels) / metrics.height()));
    }
    font.setPixelSize(std::max(1, int(std::lround(pixels * scale))));
    font.setBold(Has(fsBold));
    font.setItalic(Has(fsItalic));
    font.setUnderline(Has(fsUnderline));
    font.setStrikeOut(Has(fsStrikeOut));
    if (pitch == TFontPitch::fpFixed)
        font.setFixedPitch(true);
    return font;
}

void StoredFont::TakeFrom(const QFont &font)
{
    name = font.family();
    if (font.pixelSize() > 0)
        height = -font.pixelSize();
    else
        height = -int(std::lround(font.pointSizeF() * ScreenPixelsPerInch() / 72.0));
    style = (font.bold() ? fsBold : 0) | (font.italic() ? fsItalic : 0) | (font.underline() ? fsUnderline : 0)
          | (font.strikeOut() ? fsStrikeOut : 0);
    pitch = font.fixedPitch() ? TFontPitch::fpFixed : pitch;
}
