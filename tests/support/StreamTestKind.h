/*
 * Defines a design object with plain public fields and the pair of functions that carry them to
 * and from a stream. The stream class ties a name to a factory, the writer and the reader, and
 * TestStreamClasses registers it beside the envelope's own kinds. A property therefore has to
 * appear in the fields, the writer and the reader under the same name.
 */
#pragma once

#include "objects/ObjectTypes.h"
#include "objects/TGGraphicControl.h"
#include "platform/gdi/GdiStyles.h"
#include "platform/gdi/StoredFont.h"
#include "surface/stream/ObjectKindStreams.h"
#include "surface/stream/PictureData.h"
#include "surface/stream/PropertyReader.h"
#include "surface/stream/PropertySink.h"
#include "surface/stream/StreamClasses.h"

#include <QStringList>

// A design object with one property of every stored type, for exercising the stream end
// to end without the real kinds. Header-only, so the fuzz targets can use it too.
class StreamTestKind : public TGGraphicControl {
public:
    // The class name is a parameter, so the same C++ type can stand under different stream names.
    explicit StreamTestKind(const QString &className, QWidget *parent = nullptr)
        : TGGraphicControl(parent), className_(className)
    {
    }
    QString ClassName() const override { return className_; }

    void ObjectLoaded() override
    {
        TGGraphicControl::ObjectLoaded();
        // Taken after the base class has run, so it shows the loading state as an override finds
        // it. A later call overwrites it, while the count keeps growing.
        loadedWhileLoading = Loading();
        ++loadedCount;
    }

    TAlignment alignment = TAlignment::taLeftJustify;
    int angle = 0;
    QString caption;
    StoredFont font;
    bool transparent = false;
    bool wordWrap = false;
    TColor backColor = clWhite;
    GdiPen pen;
    GdiBrush brush;
    QStringList items;
    PictureData picture;

    int loadedCount = 0;
    bool loadedWhileLoading = false;

private:
    QString className_;
};

inline void WriteTestKindProperties(PropertySink &out, const TGGraphicControl &object)
{
    // The cast is unchecked: only objects made as StreamTestKind may come here, which the factory
    // below ensures.
    const auto &kind = static_cast<const StreamTestKind &>(object);
    // The defaults passed here and for Angle and WordWrap equal the fields' initial values. They
    // must stay equal, because a property absent from a stream leaves its field as constructed.
    out.Enumeration(QStringLiteral("Alignment"), kind.alignment, TAlignment::taLeftJustify);
    out.Integer(QStringLiteral("Angle"), kind.angle, 0);
    out.String(QStringLiteral("Caption"), kind.caption);
    out.Font(QStringLiteral("Font"), kind.font);
    out.Boolean(QStringLiteral("Transparent"), kind.transparent);
    out.Boolean(QStringLiteral("WordWrap"), kind.wordWrap, false);
    out.Color(QStringLiteral("BackColor"), kind.backColor);
    out.Pen(QStringLiteral("Pen"), kind.pen);
    out.Brush(QStringLiteral("Brush"), kind.brush);
    out.Strings(QStringLiteral("Items"), kind.items);
    out.Picture(QStringLiteral("Picture"), kind.picture);
}

inline bool ReadTestKindProperty(PropertyReader &in, TGGraphicControl &object)
{
    auto &kind = static_cast<StreamTestKind &>(object);
    // One property is handled per call, chosen by name. Font, Pen, Brush, Items and Picture are
    // filled in place; the others are returned and assigned.
    if (in.Is(QLatin1String("Alignment")))
        kind.alignment = in.Enumeration<TAlignment>();
    else if (in.Is(QLatin1String("Angle")))
        kind.angle = in.Integer();
    else if (in.Is(QLatin1String("Caption")))
        kind.caption = in.String();
    else if (in.Is(QLatin1String("Font")))
        in.Font(kind.font);
    else if (in.Is(QLatin1String("Transparent")))
        kind.transparent = in.Boolean();
    else if (in.Is(QLatin1String("WordWrap")))
        kind.wordWrap = in.Boolean();
    else if (in.Is(QLatin1String("BackColor")))
        kind.backColor = in.Color();
    else if (in.Is(QLatin1String("Pen")))
        in.Pen(kind.pen);
    else if (in.Is(QLatin1String("Brush")))
        in.Brush(kind.brush);
    else if (in.Is(QLatin1String("Items")))
        in.Strings(kind.items);
    else if (in.Is(QLatin1String("Picture")))
        in.Picture(kind.picture);
    else
        return false;
    // True tells the caller the property was taken; a name matching no branch gives false, with
    // the object unchanged.
    return true;
}

// "TTestKind": every property type.
inline StreamClass TestKindStreamClass()
{
    // The registered name and the one handed to the object must be the same, since the object
    // reports its own through ClassName.
    return {QStringLiteral("TTestKind"),
            [](QWidget *parent) { return new StreamTestKind(QStringLiteral("TTestKind"), parent); },
            WriteTestKindProperties, ReadTestKindProperty};
}

// The envelope's kinds and the test kind.
inline StreamClasses TestStreamClasses()
{
    // A new registry is built on each call, so what one test registers in its copy does not reach
    // another.
    StreamClasses classes;
    RegisterEnvelopeStreamClasses(classes);
    classes.Register(TestKindStreamClass());
    return classes;
}
