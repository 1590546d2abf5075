/*
 * Converts between a stored colour number and a QColor. Decoding tests the special no-colour value
 * first, then the top bit that marks a system colour, and otherwise unpacks three bytes with red
 * lowest. Encoding packs red, green and blue only.
 */
#include "platform/gdi/StoredColor.h"

#include <QGuiApplication>
#include <QPalette>

namespace {

QColor SystemColor(unsigned index)
{
    // Fetched on each call, so a palette change shows at the next lookup.
    const QPalette palette = QGuiApplication::palette();
    switch (index) {
    case 1: case 12: return palette.color(QPalette::Window);            // background, app workspace
    case 2: case 13: return palette.color(QPalette::Highlight);         // active caption, highlight
    case 9: case 14: return palette.color(QPalette::HighlightedText);   // caption text, highlight text
    case 3: case 15: case 22: return palette.color(QPalette::Button);  // inactive caption, face, light
    case 4: case 5: return palette.color(QPalette::Base);               // menu, window
    case 6: case 21: return palette.color(QPalette::Shadow);            // frame, dark shadow
    case 7: case 8: case 18: return palette.color(QPalette::Text);      // menu text, window text, button text
    case 16: return palette.color(QPalette::Dark);
    case 17: return palette.color(QPalette::Disabled, QPalette::Text);
    case 20: return palette.color(QPalette::Light);
    case 23: return palette.color(QPalette::ToolTipText);
    case 24: return palette.color(QPalette::ToolTipBase);
    default: return palette.color(QPalette::Mid);
    }
}

}  // namespace

QColor ToQColor(TColor color)
{
    // Must come first: clNone has a clear top bit, so the last line would turn it into opaque
    // white.
    if (color == clNone)
        return QColor(Qt::transparent);
    if (color & 0x80000000u)
        return SystemColor(color & 0xFFu);
    return QColor(int(color & 0xFF), int((color >> 8) & 0xFF), int((color >> 16) & 0xFF));
}

// Alpha is dropped: clNone decoded and encoded again gives clBlack.
TColor FromQColor(const QColor &color)
{
    return RgbColor(color.red(), color.green(), color.blue());
}
