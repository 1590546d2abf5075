#pragma once

#include "platform/gdi/StoredColor.h"

#include <QFont>
#include <QPoint>
#include <QRect>
#include <QString>

class QPainter;

// A font's measures in whole screen pixels, as the text layouts of the design objects use
// them.
struct TextMetrics {
    int ascent = 0;
    int descent = 0;
    int internalLeading = 0;  // the part of the character cell above the em
    int externalLeading = 0;  // the space the face asks for between lines
    int Height() const { return ascent + descent; }
};

TextMetrics MeasureFont(const QFont &font);
int TextWidth(const QFont &font, const QString &text);

// Writes text with the top-left corner of its first character cell at origin, running
// escapement degrees counter-clockwise, cut off outside clip; both in painter coordinates.
// The background stays as it was.
void DrawTextAt(QPainter &painter, const QFont &font, TColor color, QPoint origin, int escapement,
                const QString &text, const QRect &clip);
