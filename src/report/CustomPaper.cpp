#include "report/CustomPaper.h"

#include <algorithm>
#include <charconv>

QString ShortestInches(double inches)
{
    char text[32];
    const std::to_chars_result written = std::to_chars(text, text + sizeof text, float(inches));
    return QString::fromLatin1(text, written.ptr - text);
}

QString CustomPaperKey(QSizeF inches)
{
    return QStringLiteral("Custom.%1x%2in")
        .arg(ShortestInches(std::min(inches.width(), inches.height())),
             ShortestInches(std::max(inches.width(), inches.height())));
}
