#pragma once

#include "platform/gdi/StoredColor.h"

#include <QString>

// A remembered font for the addresses of a new envelope.
struct FontPreference {
    QString Name = QStringLiteral("Arial");
    int Size = 10;  // points
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    TColor Color = clBlack;
    bool operator==(const FontPreference &) const = default;
};
