#pragma once

#include <QSizeF>
#include <QString>
#include <array>

// The US Postal Service's Intelligent Mail barcode: 65 bars carrying a 20-digit tracking code
// and a routing code (the ZIP Code) of 0, 5, 9 or 11 digits.
namespace IntelligentMail {

// A single-line text object in this font is drawn as the barcode of its caption.
inline constexpr char kFontName[] = "Intelligent Mail";

// A bar reaches from the tracker up (ascender), down (descender), both ways (full) or
// neither (tracker).
enum class Bar : char { Full = 'F', Ascender = 'A', Descender = 'D', Tracker = 'T' };

inline constexpr int kBarCount = 65;
inline constexpr int kTrackingDigits = 20;

struct Encoding {
    QString digits;                      // tracking + routing digits, spaces and hyphens removed
    QString error;                       // empty when valid; else the reason in the user's words
    std::array<Bar, kBarCount> bars{};   // left to right; all Tracker unless valid
    bool Valid() const { return error.isEmpty(); }
};

// Encodes the digits of a caption; spaces and hyphens between them are ignored.
Encoding Encode(const QString &caption);

// The bars as letters F, A, D, T, left to right.
QString BarString(const std::array<Bar, kBarCount> &bars);

// Nominal physical sizes (USPS-B-3200), inches.
inline constexpr double kBarWidth = 0.020;
inline constexpr double kBarPitch = 1.0 / 22;
inline constexpr double kFullBarHeight = 0.145;
inline constexpr double kTrackerHeight = 0.048;
// How far an ascender or descender reaches past the tracker: a full bar is both and the tracker.
inline constexpr double kExtenderHeight = (kFullBarHeight - kTrackerHeight) / 2;

// Where a barcode is put on a letter: the bars' bottom above the envelope's bottom edge, the
// leftmost bar from its right edge.
inline constexpr double kInsertedBottomInches = 3.0 / 16;
inline constexpr double kInsertedLeftFromRightInches = 4.0;

// The barcode's box in inches: 64 pitches plus one bar wide, a full bar high.
QSizeF BoxInches();

// A bar's top and bottom, inches above the barcode's bottom edge.
struct BarSpan {
    double bottom = 0;
    double top = 0;
};
BarSpan Span(Bar bar);

}  // namespace IntelligentMail
