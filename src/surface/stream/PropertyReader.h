#pragma once

#include "surface/stream/StoredNames.h"
#include "surface/stream/StreamError.h"

#include <QString>
#include <QStringList>
#include <QStringView>
#include <cstdint>

class ValueReader;
struct GdiBrush;
struct GdiPen;
struct PictureData;
struct StoredFont;

// Reads the value of one property record, resolving its dotted path one part at a time.
// A kind's reader asks Is() for each property it has and reads the matching value; the
// typed reads refuse a path that goes on past a plain value ("Invalid property path") and a
// value of another type ("Invalid property value"). The contained-object reads resolve the
// next part themselves.
class PropertyReader {
public:
    // The path must outlive the reader.
    PropertyReader(ValueReader &values, QStringView path);

    // Whether the part being resolved names this property, without regard to case.
    bool Is(QLatin1String name) const;
    bool Is(QStringView name) const;

    std::int32_t Integer();
    // A value outside the range is "Invalid property value": for values the objects could
    // not draw with.
    std::int32_t Integer(std::int32_t lowest, std::int32_t highest);
    bool Boolean();
    TColor Color();
    QString String();
    int FontStyles();

    template <typename Enum>
    Enum Enumeration()
    {
        const QString name = Identifier();
        if (const std::optional<Enum> value = EnumFromStoredName<Enum>(name))
            return *value;
        throw StreamError::InvalidValue();
    }

    void Font(StoredFont &font);
    void Pen(GdiPen &pen);
    void Brush(GdiBrush &brush);
    void Strings(QStringList &lines);
    // An unknown graphic class leaves the picture as it was.
    void Picture(PictureData &picture);

    // The current part names nothing the object has: skips the value, then throws.
    [[noreturn]] void Unknown();

private:
    QString Identifier();
    void Leaf() const;
    void Descend();
    void Resolve(QStringView path);

    ValueReader &values_;
    // Views into the path: every property of a document passes through here, and this way
    // none of them allocates.
    QStringView part_;
    QStringView rest_;
    bool moreParts_ = false;
};
