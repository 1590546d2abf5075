#pragma once

#include "surface/stream/EnvelopeSize.h"

#include <QRectF>
#include <QString>

class QPainter;

// Where the post's reading machines look on a letter-size envelope. Lengths are inches; the
// rectangles are in the envelope's own coordinates, from its top-left corner with the long
// side across, as the panel shows it.

// The address the post reads lies between these heights above the bottom edge and at least
// kReadAreaSideInches from the left and the right edge.
constexpr double kReadAreaBottomInches = 5.0 / 8.0;
constexpr double kReadAreaTopInches = 2.75;
constexpr double kReadAreaSideInches = 0.5;
// The bottom strip at the right that holds nothing but a postal barcode.
constexpr double kClearZoneHeightInches = 5.0 / 8.0;
constexpr double kClearZoneWidthInches = 4.75;
// An Intelligent Mail barcode's leftmost bar lies this far from the right edge.
constexpr double kBarcodeNearestRightInches = 3.5;
constexpr double kBarcodeFarthestRightInches = 4.25;
// Address type smaller than this, at print size, the machines may misread.
constexpr double kSmallestAddressPoints = 8.0;

// Letter size: 5 to 11 1/2 in long, 3 1/2 to 6 1/8 in high, the length 1.3 to 2.5 times the
// height. The length is the side across the design, parallel to the address lines.
bool IsLetterSize(const EnvelopeSize &size);
// Why an envelope is not letter size, in a sentence naming its sides; empty when it is.
QString NotLetterSizeReason(const EnvelopeSize &size);

// Meaningful for any size, though the post applies them to letter size only.
QRectF ReadAreaInches(const EnvelopeSize &size);
QRectF ClearZoneInches(const EnvelopeSize &size);

// The read area as a dashed blue frame and the clear zone as a light hatched area, on a
// panel at the zoom; nothing for an envelope that is not letter size.
void DrawPostalGuides(QPainter &painter, const EnvelopeSize &size, float zoom);
