/*
 * Decides which properties reach a concrete sink and breaks contained objects into their single
 * properties. Overloads with a default ask Puts first, while those without one go straight to the
 * virtual Put function. Font, pen and brush call these same public functions between
 * BeginContained and EndContained, so the skipping rule holds inside them too.
 */
#include "surface/stream/PropertySink.h"

#include "platform/gdi/GdiStyles.h"
#include "platform/gdi/StoredFont.h"
#include "surface/stream/PictureData.h"

void PropertySink::Integer(const QString &name, std::int32_t value)
{
    PutInteger(name, value);
}

void PropertySink::Integer(const QString &name, std::int32_t value, std::int32_t defaultValue)
{
    // With a default of 0, a value of 0 is dropped by a skipping sink but put by one made with
    // Defaults::Put; 5 reaches both.
    if (Puts(value == defaultValue))
        PutInteger(name, value);
}

void PropertySink::Boolean(const QString &name, bool value)
{
    PutBoolean(name, value);
}

void PropertySink::Boolean(const QString &name, bool value, bool defaultValue)
{
    if (Puts(value == defaultValue))
        PutBoolean(name, value);
}

void PropertySink::Color(const QString &name, TColor value)
{
    PutColor(name, value);
}

void PropertySink::Color(const QString &name, TColor value, TColor defaultValue)
{
    if (Puts(value == defaultValue))
        PutColor(name, value);
}

void PropertySink::String(const QString &name, const QString &value)
{
    // An empty text counts as the default, so reading such a document back leaves whatever the new
    // object started with.
    if (Puts(value.isEmpty()))
        PutString(name, value);
}

void PropertySink::FontStyles(const QString &name, int style)
{
    // Put even when no style is set, as an empty member list.
    PutFontStyles(name, FontStyleMembers(style));
}

void PropertySink::Font(const QString &name, const StoredFont &font)
{
    // Begin and end must stay paired, since a sink may keep state for the owner between them.
    BeginContained(name);
    // Colour, height and style have no default here and are put for every font; only an empty name
    // or a default pitch can be left out.
    Color(QStringLiteral("Color"), font.color);
    Integer(QStringLiteral("Height"), font.height);
    String(QStringLiteral("Name"), font.name);
    Enumeration(QStringLiteral("Pitch"), font.pitch, TFontPitch::fpDefault);
    FontStyles(QStringLiteral("Style"), font.style);
    EndContained();
}

void PropertySink::Pen(const QString &name, const GdiPen &pen)
{
    BeginContained(name);
    // These defaults decide what is left out, so they must match what a new pen has: a solid black
    // copy pen of width 1 writes no record at all.
    Color(QStringLiteral("Color"), pen.color, clBlack);
    Enumeration(QStringLiteral("Mode"), pen.mode, TPenMode::pmCopy);
    Enumeration(QStringLiteral("Style"), pen.style, TPenStyle::psSolid);
    Integer(QStringLiteral("Width"), pen.width, 1);
    EndContained();
}

void PropertySink::Brush(const QString &name, const GdiBrush &brush)
{
    BeginContained(name);
    Color(QStringLiteral("Color"), brush.color, clWhite);
    Enumeration(QStringLiteral("Style"), brush.style, TBrushStyle::bsSolid);
    EndContained();
}

void PropertySink::Strings(const QString &name, const QStringList &lines)
{
    if (Puts(lines.isEmpty()))
        PutStrings(name, lines);
}

void PropertySink::Picture(const QString &name, const PictureData &picture, QSize naturalSize)
{
    if (Puts(picture.IsEmpty()))
        PutPicture(name, picture, naturalSize);
}
