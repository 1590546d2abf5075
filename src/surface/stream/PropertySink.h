#pragma once

#include "surface/stream/StoredNames.h"

#include <QSize>
#include <QString>
#include <QStringList>
#include <cstdint>

struct GdiBrush;
struct GdiPen;
struct PictureData;
struct StoredFont;

// Where a kind's walk over its stored properties goes: the document writer, or a reader's
// view such as --dump. A kind calls one function a property, in stored order, with the
// property's default where it has one; the sink either skips values at their defaults, as
// documents do (empty strings, lines and pictures count as defaults), or puts every value.
// The contained objects (font, pen, brush) are walked here, so their lists exist once.
// After a put has thrown the sink is left part-way and must not be used again.
class PropertySink {
public:
    enum class Defaults { Skip, Put };

    explicit PropertySink(Defaults defaults) : defaults_(defaults) {}
    virtual ~PropertySink() = default;
    PropertySink(const PropertySink &) = delete;
    PropertySink &operator=(const PropertySink &) = delete;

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
        PutIdentifier(name, StoredName(value));
    }
    template <typename Enum>
    void Enumeration(const QString &name, Enum value, Enum defaultValue)
    {
        if (Puts(value == defaultValue))
            Enumeration(name, value);
    }

    void Font(const QString &name, const StoredFont &font);
    void Pen(const QString &name, const GdiPen &pen);
    void Brush(const QString &name, const GdiBrush &brush);
    void Strings(const QString &name, const QStringList &lines);
    // naturalSize: the graphic's size in screen pixels, for sinks that show it.
    void Picture(const QString &name, const PictureData &picture, QSize naturalSize = {});

protected:
    virtual void PutInteger(const QString &name, std::int32_t value) = 0;
    virtual void PutBoolean(const QString &name, bool value) = 0;
    virtual void PutColor(const QString &name, TColor value) = 0;
    virtual void PutString(const QString &name, const QString &value) = 0;
    // Empty for a value outside its enumeration.
    virtual void PutIdentifier(const QString &name, QLatin1String identifier) = 0;
    virtual void PutFontStyles(const QString &name, const QStringList &members) = 0;
    // The properties put between these two belong to the contained object `name`.
    virtual void BeginContained(const QString &name) = 0;
    virtual void EndContained() = 0;
    virtual void PutStrings(const QString &name, const QStringList &lines) = 0;
    virtual void PutPicture(const QString &name, const PictureData &picture, QSize naturalSize) = 0;

private:
    bool Puts(bool atDefault) const { return !atDefault || defaults_ == Defaults::Put; }

    Defaults defaults_;
};
