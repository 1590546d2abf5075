/*
 * Works out where on the sheet the envelope's corner goes, purely from the sizes and the feed
 * method. It first rules out a sheet that matches the envelope and fields out of range, then
 * shares out the room left beside the envelope, and last raises a negative offset to 0.
 */
#include "print/EnvelopePlacement.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kPortrait = 0;
constexpr int kLandscape = 1;
constexpr int kUp = 0;
constexpr int kDown = 1;
constexpr int kLeft = 0;
constexpr int kRight = 1;
constexpr int kCenter = 2;

bool SameToATenth(double a, double b)
{
    // Cuts off and doesn't round: 4.125 and 4.19 both become 41, while 4.2 becomes 42.
    return std::trunc(a * 10) == std::trunc(b * 10);
}

// The offset along the axis the position governs; facing down mirrors Left and Right.
double AlongPosition(int position, bool mirrored, double room)
{
    switch (position) {
    case kLeft: return mirrored ? room : 0.0;
    case kRight: return mirrored ? 0.0 : room;
    case kCenter: return room / 2;
    default: return 0.0;
    }
}

}  // namespace

QPointF EnvelopeOffset(QSizeF paperInches, double longSideInches, double shortSideInches, const FeedMethod &feed)
{
    if (SameToATenth(paperInches.width(), longSideInches) && SameToATenth(paperInches.height(), shortSideInches))
        return {};
    if ((feed.Orientation != kPortrait && feed.Orientation != kLandscape) || (feed.Facing != kUp && feed.Facing != kDown))
        return {};
    const double roomAcross = paperInches.width() - longSideInches;
    const double roomDown = paperInches.height() - shortSideInches;
    const bool mirrored = feed.Facing == kDown;
    // The job keeps its offsets in single precision.
    float x = 0;
    float y = 0;
    if (feed.Orientation == kPortrait) {
        x = float(AlongPosition(feed.Position, mirrored, roomAcross));
    } else {
        // In landscape the position governs y alone: 11 by 8.5 paper and a 9.5 by 4.125 envelope
        // leave 1.5 across and 4.375 down, so centred and not rotated clockwise gives (1.5,
        // 2.1875).
        x = feed.ClockWiseRotation ? 0.0f : float(roomAcross);
        y = float(AlongPosition(feed.Position, mirrored, roomDown));
    }
    return {std::max(0.0f, x), std::max(0.0f, y)};
}
