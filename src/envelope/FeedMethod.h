#pragma once

// How envelopes enter the printer; the print job places the design on the page by it.
struct FeedMethod {
    int Orientation = 1;  // 0 portrait, 1 landscape
    int Facing = 1;       // 0 up, 1 down
    int Position = 2;     // 0 left, 1 right, 2 centre
    bool ClockWiseRotation = false;
    bool operator==(const FeedMethod &) const = default;
};
