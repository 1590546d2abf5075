#pragma once

#include "platform/gdi/GdiStyles.h"
#include "platform/gdi/StoredFont.h"
#include "surface/stream/PictureData.h"
#include "surface/stream/PropertyReader.h"
#include "surface/stream/PropertySink.h"
#include "surface/stream/StreamClasses.h"

#include <QRect>
#include <QSize>
#include <QString>
#include <cstdint>
#include <functional>
#include <type_traits>

// A kind's stored properties are listed once, as a walk that names each property, how the
// object gives and takes its value and its default where it has one, in stored order:
//
//     visit.Integer(QStringLiteral("Angle"), &TGBaseLabel::Angle, &TGBaseLabel::SetAngle, 0);
//
// The writing visitor puts each value into a sink (the document writer, --dump); the
// reading visitor gives the object the value of the one property a record names. Both walk
// the same list, so no property is known to one and missing from the other. Getters and
// setters are anything std::invoke takes with the object: member functions or lambdas.

// A picture as a kind gives it to the writer: the stored form and, for sinks that show it,
// the graphic's size in screen pixels.
struct PictureValue {
    PictureData data;
    QSize naturalSize;
};

template <typename Object>
class PropertyWritingVisitor {
public:
    // bounds: where Left, Top, Width and Height come from, so an object can be written at
    // other geometry than its own.
    PropertyWritingVisitor(PropertySink &out, const Object &object, const QRect &bounds = {})
        : out_(out), object_(object), bounds_(bounds)
    {
    }

    template <typename Get, typename Set>
    void Integer(const QString &name, Get get, Set)
    {
        out_.Integer(name, std::invoke(get, object_));
    }
    template <typename Get, typename Set>
    void Integer(const QString &name, Get get, Set, std::int32_t defaultValue)
    {
        out_.Integer(name, std::invoke(get, object_), defaultValue);
    }
    // One of Left, Top, Width and Height: get takes the bounds.
    template <typename Get, typename Set>
    void Coordinate(const QString &name, Get get, Set)
    {
        out_.Integer(name, std::invoke(get, bounds_));
    }
    template <typename Get, typename Set>
    void Boolean(const QString &name, Get get, Set)
    {
        out_.Boolean(name, std::invoke(get, object_));
    }
    template <typename Get, typename Set>
    void Boolean(const QString &name, Get get, Set, bool defaultValue)
    {
        out_.Boolean(name, std::invoke(get, object_), defaultValue);
    }
    template <typename Get, typename Set>
    void Color(const QString &name, Get get, Set)
    {
        out_.Color(name, std::invoke(get, object_));
    }
    template <typename Get, typename Set>
    void Color(const QString &name, Get get, Set, TColor defaultValue)
    {
        out_.Color(name, std::invoke(get, object_), defaultValue);
    }
    template <typename Get, typename Set>
    void String(const QString &name, Get get, Set)
    {
        out_.String(name, std::invoke(get, object_));
    }
    template <typename Get, typename Set>
    void Enumeration(const QString &name, Get get, Set)
    {
        out_.Enumeration(name, std::invoke(get, object_));
    }
    template <typename Get, typename Set, typename Enum>
    void Enumeration(const QString &name, Get get, Set, Enum defaultValue)
    {
        out_.Enumeration(name, std::invoke(get, object_), defaultValue);
    }
    template <typename Get, typename Set>
    void Font(const QString &name, Get get, Set)
    {
        out_.Font(name, std::invoke(get, object_));
    }
    template <typename Get, typename Set>
    void Pen(const QString &name, Get get, Set)
    {
        out_.Pen(name, std::invoke(get, object_));
    }
    template <typename Get, typename Set>
    void Brush(const QString &name, Get get, Set)
    {
        out_.Brush(name, std::invoke(get, object_));
    }
    template <typename Get, typename Set>
    void Strings(const QString &name, Get get, Set)
    {
        out_.Strings(name, std::invoke(get, object_));
    }
    // get gives a PictureValue.
    template <typename Get, typename Set>
    void Picture(const QString &name, Get get, Set)
    {
        const PictureValue picture = std::invoke(get, object_);
        out_.Picture(name, picture.data, picture.naturalSize);
    }

private:
    PropertySink &out_;
    const Object &object_;
    QRect bounds_;
};

template <typename Object>
class PropertyReadingVisitor {
public:
    PropertyReadingVisitor(PropertyReader &in, Object &object) : in_(in), object_(object) {}

    // Whether the walk so far held the property the record names, and has read its value.
    bool Found() const { return found_; }

    template <typename Get, typename Set>
    void Integer(const QString &name, Get, Set set, std::int32_t = 0)
    {
        if (Names(name))
            std::invoke(set, object_, in_.Integer());
    }
    template <typename Get, typename Set>
    void Coordinate(const QString &name, Get, Set set)
    {
        if (Names(name))
            std::invoke(set, object_, in_.Integer(-kLargestCoordinate, kLargestCoordinate));
    }
    template <typename Get, typename Set>
    void Boolean(const QString &name, Get, Set set, bool = false)
    {
        if (Names(name))
            std::invoke(set, object_, in_.Boolean());
    }
    template <typename Get, typename Set>
    void Color(const QString &name, Get, Set set, TColor = clBlack)
    {
        if (Names(name))
            std::invoke(set, object_, in_.Color());
    }
    template <typename Get, typename Set>
    void String(const QString &name, Get, Set set)
    {
        if (Names(name))
            std::invoke(set, object_, in_.String());
    }
    template <typename Get, typename Set, typename... Default>
    void Enumeration(const QString &name, Get, Set set, Default...)
    {
        using Enum = std::remove_cvref_t<std::invoke_result_t<Get, const Object &>>;
        if (Names(name))
            std::invoke(set, object_, in_.Enumeration<Enum>());
    }
    template <typename Get, typename Set>
    void Font(const QString &name, Get get, Set set)
    {
        ReadOver(name, get, set, &PropertyReader::Font);
    }
    template <typename Get, typename Set>
    void Pen(const QString &name, Get get, Set set)
    {
        ReadOver(name, get, set, &PropertyReader::Pen);
    }
    template <typename Get, typename Set>
    void Brush(const QString &name, Get get, Set set)
    {
        ReadOver(name, get, set, &PropertyReader::Brush);
    }
    template <typename Get, typename Set>
    void Strings(const QString &name, Get get, Set set)
    {
        ReadOver(name, get, set, &PropertyReader::Strings);
    }
    // set takes the PictureData read, empty for a graphic class documents do not hold.
    template <typename Get, typename Set>
    void Picture(const QString &name, Get, Set set)
    {
        if (!Names(name))
            return;
        PictureData picture;
        in_.Picture(picture);
        std::invoke(set, object_, picture);
    }

private:
    // A compound value is read over the object's own, which keeps what the record leaves out.
    template <typename Get, typename Set, typename Read>
    void ReadOver(const QString &name, Get get, Set set, Read read)
    {
        if (!Names(name))
            return;
        auto value = std::invoke(get, object_);
        std::invoke(read, in_, value);
        std::invoke(set, object_, value);
    }

    // Far beyond any envelope at any resolution, and far enough from the integer limits that
    // the objects' bounds arithmetic cannot overflow.
    static constexpr std::int32_t kLargestCoordinate = 1000000;

    // Once the record's property is found the rest of the walk only passes by.
    bool Names(const QString &name)
    {
        if (found_ || !in_.Is(QStringView(name)))
            return false;
        found_ = true;
        return true;
    }

    PropertyReader &in_;
    Object &object_;
    bool found_ = false;
};

// A stream class whose write and read both walk `properties`, a callable taking either
// visitor over Object: the kind the class's objects are viewed as.
template <typename Object, typename Properties>
StreamClass PropertyListStreamClass(const QString &name, std::function<TGGraphicControl *(QWidget *parent)> create,
                                    Properties properties)
{
    return {name, std::move(create),
            [properties](PropertySink &out, const TGGraphicControl &object) {
                PropertyWritingVisitor<Object> visit(out, static_cast<const Object &>(object));
                properties(visit);
            },
            [properties](PropertyReader &in, TGGraphicControl &object) {
                PropertyReadingVisitor<Object> visit(in, static_cast<Object &>(object));
                properties(visit);
                return visit.Found();
            }};
}
