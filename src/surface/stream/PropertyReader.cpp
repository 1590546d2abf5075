#include "surface/stream/PropertyReader.h"

#include "platform/gdi/GdiStyles.h"
#include "platform/gdi/StoredFont.h"
#include "surface/stream/PictureData.h"
#include "surface/stream/ValueReader.h"

namespace {

// Size is never stored: it becomes the stored Height, and within this bound that
// conversion stays inside the height's integer type.
constexpr std::int32_t kLargestFontSize = 32767;

}  // namespace

PropertyReader::PropertyReader(ValueReader &values, const QString &path)
    : values_(values), parts_(path.split(QLatin1Char('.')))
{
}

bool PropertyReader::Is(QLatin1String name) const
{
    return parts_.at(part_).compare(name, Qt::CaseInsensitive) == 0;
}

void PropertyReader::Leaf() const
{
    if (part_ + 1 < parts_.size())
        throw StreamError::InvalidPath();
}

void PropertyReader::Descend()
{
    // A contained object given a value of its own would be a reference to another
    // component, which documents never hold.
    if (part_ + 1 >= parts_.size())
        throw StreamError::InvalidValue();
    ++part_;
}

void PropertyReader::Unknown()
{
    values_.SkipValue();
    throw StreamError::UnknownProperty();
}

std::int32_t PropertyReader::Integer()
{
    Leaf();
    return values_.ReadInteger();
}

std::int32_t PropertyReader::Integer(std::int32_t lowest, std::int32_t highest)
{
    const std::int32_t value = Integer();
    if (value < lowest || value > highest)
        throw StreamError::InvalidValue();
    return value;
}

QString PropertyReader::Identifier()
{
    Leaf();
    return values_.ReadIdentifier();
}

bool PropertyReader::Boolean()
{
    const QString name = Identifier();
    if (name.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (name.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return false;
    throw StreamError::InvalidValue();
}

TColor PropertyReader::Color()
{
    Leaf();
    if (values_.PeekTag() != ValueTag::Identifier)
        return TColor(values_.ReadInteger());
    if (const std::optional<TColor> color = ColorFromStoredName(values_.ReadIdentifier()))
        return *color;
    throw StreamError::InvalidValue();
}

QString PropertyReader::String()
{
    Leaf();
    return values_.ReadString();
}

int PropertyReader::FontStyles()
{
    Leaf();
    return FontStyleFromMembers(values_.ReadSet());
}

void PropertyReader::Font(StoredFont &font)
{
    Descend();
    if (Is(QLatin1String("Color")))
        font.color = Color();
    else if (Is(QLatin1String("Height")))
        font.height = Integer();
    else if (Is(QLatin1String("Name")))
        font.name = String();
    else if (Is(QLatin1String("Pitch")))
        font.pitch = Enumeration<TFontPitch>();
    else if (Is(QLatin1String("Style")))
        font.style = FontStyles();
    else if (Is(QLatin1String("Size")))
        font.SetPointSize(Integer(-kLargestFontSize, kLargestFontSize));
    else
        Unknown();
}

void PropertyReader::Pen(GdiPen &pen)
{
    Descend();
    if (Is(QLatin1String("Color")))
        pen.color = Color();
    else if (Is(QLatin1String("Mode")))
        pen.mode = Enumeration<TPenMode>();
    else if (Is(QLatin1String("Style")))
        pen.style = Enumeration<TPenStyle>();
    else if (Is(QLatin1String("Width")))
        pen.width = Integer();
    else
        Unknown();
}

void PropertyReader::Brush(GdiBrush &brush)
{
    Descend();
    if (Is(QLatin1String("Color")))
        brush.color = Color();
    else if (Is(QLatin1String("Style")))
        brush.style = Enumeration<TBrushStyle>();
    else
        Unknown();
}

void PropertyReader::Strings(QStringList &lines)
{
    Descend();
    if (!Is(QLatin1String("Strings")))
        Unknown();
    Leaf();
    values_.ReadListStart();
    lines.clear();
    while (!values_.EndOfList())
        lines.append(values_.ReadString());
    values_.ReadListEnd();
}

void PropertyReader::Picture(PictureData &picture)
{
    Descend();
    if (!Is(QLatin1String("Data")))
        Unknown();
    Leaf();
    ValueReader block(values_.ReadBinary());
    const QString graphicClass = block.ReadShortString();
    const QByteArrayView bytes = block.ReadRaw(block.Remaining());
    if (graphicClass == QLatin1String("TBitmap") || graphicClass == QLatin1String("TMetafile")
        || graphicClass == QLatin1String("TIcon"))
        picture = PictureData{graphicClass, bytes.toByteArray()};
}
