#pragma once

#include "envelope/FeedMethod.h"

#include <QPointF>
#include <QSizeF>

// Where the envelope's top-left corner lies on the printer's sheet, in inches from the
// sheet's top-left corner, for the way the user feeds envelopes. The design is never
// turned: its long side always runs along the sheet's width, and the feed method only
// picks the corner or edge of the sheet it is put against. A sheet that is the envelope
// to within a tenth of an inch, a field outside its range, and a sheet smaller than the
// envelope all leave the offset concerned at 0.
QPointF EnvelopeOffset(QSizeF paperInches, double longSideInches, double shortSideInches, const FeedMethod &feed);
