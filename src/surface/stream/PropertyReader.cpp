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

PropertyReader::PropertyReader(ValueReader &values, QStringView path) : values_(values)
{
    Resolve(path);
}

void PropertyReader::Resolve(QStringView path)
{
    const qsizetype dot = path.indexOf(QLatin1Char('.'));
    moreParts_ = dot >= 0;
    part_ = moreParts_ ? path.first(dot) : path;
    rest_ = moreParts_ ? path.sliced(dot + 1) : QStringView();
}

namespace {

template <typename Name>
bool PartIs(QStringView part, Name name)
{
    // Every property of a document is asked for here, most of them several times, and
    // folding both names is slow. Folding maps one code unit to one, so a name of another
    // length never matches; the names a kind asks for mostly differ in their first letter
    // (only an ASCII letter is compared so); and writers spell names as the kinds do.
    if (part.size() != name.size())
        return false;
    if (!part.isEmpty() && part.front().unicode() < 0x80) {
        const auto lower = [](char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c; };
        if (lower(part.front().unicode()) != lower(name.front().unicode()))
            return false;
    }
    return part == name || part.compare(name, Qt::CaseInsensitive) == 0;
}

}  // namespace

bool PropertyReader::Is(QLatin1String name) const
{
    return PartIs(part_, name);
}

bool PropertyReader::Is(QStringView name) const
{
    return PartIs(part_, name);
}

void PropertyReader::Leaf() const
{
    if (moreParts_)
        throw StreamError::InvalidPath();
}

void PropertyReader::Descend()
{
    // A contained object given a value of its own would be a reference to another
    // component, which documents never hold.
    if (!moreParts_)
        throw StreamError::InvalidValue();
    Resolve(rest_);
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
