#include "surface/stream/PropertyWriter.h"

#include "platform/gdi/GdiStyles.h"
#include "platform/gdi/StoredFont.h"
#include "surface/stream/PictureData.h"
#include "surface/stream/StreamError.h"
#include "surface/stream/ValueWriter.h"

#include <QBuffer>

namespace {

// Contained objects write their records under the owner's path and then restore it.
class PathScope {
public:
    PathScope(QString &prefix, const QString &name) : prefix_(prefix), saved_(prefix)
    {
        prefix_ += name + QLatin1Char('.');
    }
    ~PathScope() { prefix_ = saved_; }
    PathScope(const PathScope &) = delete;
    PathScope &operator=(const PathScope &) = delete;

private:
    QString &prefix_;
    QString saved_;
};

}  // namespace

PropertyWriter::PropertyWriter(ValueWriter &values) : values_(values) {}

void PropertyWriter::Record(const QString &name)
{
    values_.WriteShortString(prefix_ + name);
}

void PropertyWriter::Integer(const QString &name, std::int32_t value)
{
    Record(name);
    values_.WriteInteger(value);
}

void PropertyWriter::Integer(const QString &name, std::int32_t value, std::int32_t defaultValue)
{
    if (value != defaultValue)
        Integer(name, value);
}

void PropertyWriter::Boolean(const QString &name, bool value)
{
    Record(name);
    values_.WriteBoolean(value);
}

void PropertyWriter::Boolean(const QString &name, bool value, bool defaultValue)
{
    if (value != defaultValue)
        Boolean(name, value);
}

void PropertyWriter::Color(const QString &name, TColor value)
{
    Record(name);
    if (const std::optional<QLatin1String> colorName = StoredColorName(value))
        values_.WriteIdentifier(*colorName);
    else
        values_.WriteInteger(std::int32_t(value));
}

void PropertyWriter::Color(const QString &name, TColor value, TColor defaultValue)
{
    if (value != defaultValue)
        Color(name, value);
}

void PropertyWriter::String(const QString &name, const QString &value)
{
    if (value.isEmpty())
        return;
    Record(name);
    values_.WriteString(value);
}

void PropertyWriter::FontStyles(const QString &name, int style)
{
    Record(name);
    values_.WriteSet(FontStyleMembers(style));
}

void PropertyWriter::Identifier(const QString &name, QLatin1String identifier)
{
    // Only a value outside its enumeration has no name; the reader never stores one.
    if (identifier.isEmpty())
        throw StreamError::InvalidValue();
    Record(name);
    values_.WriteIdentifier(identifier);
}

void PropertyWriter::Font(const QString &name, const StoredFont &font)
{
    PathScope scope(prefix_, name);
    Color(QStringLiteral("Color"), font.color);
    Integer(QStringLiteral("Height"), font.height);
    String(QStringLiteral("Name"), font.name);
    Enumeration(QStringLiteral("Pitch"), font.pitch, TFontPitch::fpDefault);
    FontStyles(QStringLiteral("Style"), font.style);
}

void PropertyWriter::Pen(const QString &name, const GdiPen &pen)
{
    PathScope scope(prefix_, name);
    Color(QStringLiteral("Color"), pen.color, clBlack);
    Enumeration(QStringLiteral("Mode"), pen.mode, TPenMode::pmCopy);
    Enumeration(QStringLiteral("Style"), pen.style, TPenStyle::psSolid);
    Integer(QStringLiteral("Width"), pen.width, 1);
}

void PropertyWriter::Brush(const QString &name, const GdiBrush &brush)
{
    PathScope scope(prefix_, name);
    Color(QStringLiteral("Color"), brush.color, clWhite);
    Enumeration(QStringLiteral("Style"), brush.style, TBrushStyle::bsSolid);
}

void PropertyWriter::Strings(const QString &name, const QStringList &lines)
{
    if (lines.isEmpty())
        return;
    PathScope scope(prefix_, name);
    Record(QStringLiteral("Strings"));
    values_.WriteListStart();
    for (const QString &line : lines)
        values_.WriteString(line);
    values_.WriteListEnd();
}

void PropertyWriter::Picture(const QString &name, const PictureData &picture)
{
    if (picture.IsEmpty())
        return;
    PathScope scope(prefix_, name);
    Record(QStringLiteral("Data"));
    QByteArray block;
    QBuffer device(&block);
    device.open(QIODevice::WriteOnly);
    ValueWriter blockWriter(device);
    blockWriter.WriteShortString(picture.graphicClass);
    blockWriter.WriteRaw(picture.bytes);
    blockWriter.Flush();
    values_.WriteBinary(block);
}
