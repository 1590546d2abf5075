#pragma once

#include <QImage>

// The pictures of the feed-method diagram: the sheet with its feed arrow, and the envelope
// from the address side and from the back, each also turned a quarter either way.
enum class FeedPicture {
    PageOrig,  // 100 x 127
    Front,     // 60 x 36, stamp top right
    Back,      // 60 x 36, flap tip pointing down
    Frontrr,   // 36 x 60, Front turned clockwise
    Frontrl,   // 36 x 60, Front turned counter-clockwise
    Backrr,    // 36 x 60, Back turned clockwise
    Backrl,    // 36 x 60, Back turned counter-clockwise
};

QImage DrawFeedPicture(FeedPicture picture);

// The feed diagram for a feed method: the sheet with the envelope picture of its facing and
// orientation drawn at the top, on the side its position names. Values outside their
// ranges show as landscape, facing down, centred.
QImage DrawFeedDiagram(int orientation, int facing, int position, bool clockWiseRotation);
