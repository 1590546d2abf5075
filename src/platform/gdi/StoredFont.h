#pragma once

#include "platform/gdi/StoredColor.h"

#include <QFont>
#include <QString>

enum class TFontPitch { fpDefault, fpVariable, fpFixed };

// A font as documents keep it. Height < 0 is the character height in pixels, > 0 the cell
// height; the size in points follows from the screen's pixels per inch.
struct StoredFont {
    enum Style { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };

    QString name = QStringLiteral("Arial");
    int height = -13;
    TColor color = clBlack;
    TFontPitch pitch = TFontPitch::fpDefault;
    int style = 0;

    bool operator==(const StoredFont &) const = default;

    int PointSize() const;
    void SetPointSize(int points);
    bool Has(Style member) const { return (style & member) != 0; }

    // The Qt font at the given scale (1.0 = design pixels).
    QFont ToQFont(double scale = 1.0) const;
    // Name, size, style and pitch from a Qt font; the colour stays.
    void TakeFrom(const QFont &font);
};
