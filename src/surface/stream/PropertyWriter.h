#pragma once

#include "surface/stream/StoredNames.h"

#include <QString>
#include <QStringList>
#include <cstdint>

class ValueWriter;
struct GdiBrush;
struct GdiPen;
struct PictureData;
struct StoredFont;

// Writes property records: a name, then a value. The overloads with a default skip the
// record when the value equals it; strings are skipped when empty. A contained object
// writes its own properties under "Owner.Property", by the same rules, in stored order.
class PropertyWriter {
public:
    explicit PropertyWriter(ValueWriter &values);

    void Integer(const QString &name, std::int32_t value);
    void Integer(const QString &name, std::int32_t value, std::int32_t defaultValue);
    void Boolean(const QString &name, bool value);
    void Boolean(const QString &name, bool value, bool defaultValue);
    void Color(const QString &name, TColor value);
    void Color(const QString &name, TColor value, TColor defaultValue);
    void String(const QString &name, const QString &value);
    void FontStyles(const QString &name, int style);

    template <typename Enum>
    void Enumeration(const QString &name, Enum value)
    {
        Identifier(name, StoredName(value));
    }
    template <typename Enum>
    void Enumeration(const QString &name, Enum value, Enum defaultValue)
    {
        if (value != defaultValue)
            Enumeration(name, value);
    }

    void Font(const QString &name, const StoredFont &font);
    void Pen(const QString &name, const GdiPen &pen);
    void Brush(const QString &name, const GdiBrush &brush);
    // "Name.Strings", only when there is a line.
    void Strings(const QString &name, const QStringList &lines);
    // "Name.Data", only when the picture holds a graphic.
    void Picture(const QString &name, const PictureData &picture);

private:
    void Record(const QString &name);
    void Identifier(const QString &name, QLatin1String identifier);

    ValueWriter &values_;
    QString prefix_;
};
