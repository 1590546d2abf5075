/*
 * Turns paper sides in inches into short text, portrait order and a custom media name.
 */
#include "report/CustomPaper.h"

#include <algorithm>
#include <charconv>

QString ShortestInches(double inches)
{
    char text[32];
    // Narrowing to float keeps digits beyond single precision out of the text. to_chars writes no
    // terminator, so the length comes from its end pointer.
    const std::to_chars_result written = std::to_chars(text, text + sizeof text, float(inches));
    return QString::fromLatin1(text, written.ptr - text);
}

QSizeF ShortSideFirst(QSizeF sides)
{
    return {std::min(sides.width(), sides.height()), std::max(sides.width(), sides.height())};
}

QString CustomPaperKey(QSizeF inches)
{
    const QSizeF portrait = ShortSideFirst(inches);
    return QStringLiteral("Custom.%1x%2in").arg(ShortestInches(portrait.width()), ShortestInches(portrait.height()));
}
