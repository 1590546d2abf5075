/*
 * Defines how six kinds of design object are stored. A write function puts the properties of a
 * kind into a PropertySink, and its counterpart takes one named property at a time from a
 * PropertyReader, returning false for a name it does not know. RegisterEnvelopeStreamClasses ties
 * such a pair and a factory to a class name. That binding is what the unchecked static casts rely
 * on: the functions must only be given objects of the class they were registered for.
 */
#include "surface/stream/ObjectKindStreams.h"

#include "objects/TEImage.h"
#include "objects/TELabel.h"
#include "objects/TELineShape.h"
#include "objects/TEMultiLineLabel.h"
#include "objects/TEShapes.h"
#include "objects/TESymbol.h"
#include "platform/picture/StoredGraphic.h"
#include "surface/stream/PictureData.h"
#include "surface/stream/StreamError.h"
#include "surface/stream/PropertyReader.h"
#include "surface/stream/PropertySink.h"
#include "surface/stream/StreamClasses.h"

// Each kind walks its properties after the common ones, in stored order, and reads them
// back by name; the two functions of a kind mirror each other.

namespace {

// The third argument, where there is one, is the property's default. If a sink leaves out a value
// equal to its default, reading never sets that property, so the default named here has to match
// what a newly created label holds.
void WriteLabelProperties(PropertySink &out, const TGGraphicControl &object)
{
    const auto &label = static_cast<const TGBaseLabel &>(object);
    out.Enumeration(QStringLiteral("Alignment"), label.Alignment(), TAlignment::taLeftJustify);
    out.Integer(QStringLiteral("DepthHighlight"), label.DepthHighlight(), 0);
    out.Integer(QStringLiteral("DepthShadow"), label.DepthShadow(), 0);
    out.Enumeration(QStringLiteral("DirectionHighlight"), label.DirectionHighlight(), THighlightDirection::hdUpLeft);
    out.Enumeration(QStringLiteral("DirectionShadow"), label.DirectionShadow(), TShadowDirection::sdDownRight);
    out.Color(QStringLiteral("colorHighlight"), label.colorHighlight(), clAqua);
    out.Color(QStringLiteral("colorShadow"), label.colorShadow(), clGray);
    out.Integer(QStringLiteral("Angle"), label.Angle(), 0);
    out.String(QStringLiteral("Caption"), label.Caption());
    out.Font(QStringLiteral("Font"), label.Font());
    out.Boolean(QStringLiteral("Transparent"), label.Transparent());
    out.Color(QStringLiteral("BackColor"), label.BackColor());
    out.Enumeration(QStringLiteral("BorderStyle"), label.BorderStyle());
}

// Handles one property per call: the matching name decides both the type that is read and the
// setter that receives it. On false no value has been read here, and ReadProperty goes on to
// report the name through Unknown. A property added to the write function needs a branch here with
// the same name and type.
bool ReadLabelProperty(PropertyReader &in, TGGraphicControl &object)
{
    auto &label = static_cast<TGBaseLabel &>(object);
    if (in.Is(QLatin1String("Alignment"))) {
        label.SetAlignment(in.Enumeration<TAlignment>());
    } else if (in.Is(QLatin1String("DepthHighlight"))) {
        label.SetDepthHighlight(in.Integer());
    } else if (in.Is(QLatin1String("DepthShadow"))) {
        label.SetDepthShadow(in.Integer());
    } else if (in.Is(QLatin1String("DirectionHighlight"))) {
        label.SetDirectionHighlight(in.Enumeration<THighlightDirection>());
    } else if (in.Is(QLatin1String("DirectionShadow"))) {
        label.SetDirectionShadow(in.Enumeration<TShadowDirection>());
    } else if (in.Is(QLatin1String("colorHighlight"))) {
        label.SetcolorHighlight(in.Color());
    } else if (in.Is(QLatin1String("colorShadow"))) {
        label.SetcolorShadow(in.Color());
    } else if (in.Is(QLatin1String("Angle"))) {
        label.SetAngle(in.Integer());
    } else if (in.Is(QLatin1String("Caption"))) {
        label.SetCaption(in.String());
    } else if (in.Is(QLatin1String("Font"))) {
        // The font is passed by reference and starts as a copy of the label's own, so whatever
        // in.Font leaves untouched keeps its present value. Starting from a blank StoredFont would
        // lose those parts.
        StoredFont font = label.Font();
        in.Font(font);
        label.SetFont(font);
    } else if (in.Is(QLatin1String("Transparent"))) {
        label.SetTransparent(in.Boolean());
    } else if (in.Is(QLatin1String("BackColor"))) {
        label.SetBackColor(in.Color());
    } else if (in.Is(QLatin1String("BorderStyle"))) {
        label.SetBorderStyle(in.Enumeration<TLabelBorderStyle>());
    } else {
        return false;
    }
    return true;
}

// Items go out first, so a document in this order sets the size, font and wrapping on a label that
// already has its lines. Items, AutoSize and Font are put without a default.
void WriteMultiLineLabelProperties(PropertySink &out, const TGGraphicControl &object)
{
    const auto &label = static_cast<const TEMultiLineLabel &>(object);
    out.Strings(QStringLiteral("Items"), label.Items());
    out.Boolean(QStringLiteral("AutoSize"), label.AutoSize());
    out.Enumeration(QStringLiteral("Alignment"), label.Alignment(), TAlignment::taLeftJustify);
    out.Font(QStringLiteral("Font"), label.Font());
    out.Boolean(QStringLiteral("WordWrap"), label.WordWrap(), false);
}

bool ReadMultiLineLabelProperty(PropertyReader &in, TGGraphicControl &object)
{
    auto &label = static_cast<TEMultiLineLabel &>(object);
    if (in.Is(QLatin1String("Items"))) {
        // SetItems runs once with the finished list, not once per line. If reading throws, it is
        // not reached and the label keeps its lines.
        QStringList lines = label.Items();
        in.Strings(lines);
        label.SetItems(lines);
    } else if (in.Is(QLatin1String("AutoSize"))) {
        label.SetAutoSize(in.Boolean());
    } else if (in.Is(QLatin1String("Alignment"))) {
        label.SetAlignment(in.Enumeration<TAlignment>());
    } else if (in.Is(QLatin1String("Font"))) {
        StoredFont font = label.Font();
        in.Font(font);
        label.SetFont(font);
    } else if (in.Is(QLatin1String("WordWrap"))) {
        label.SetWordWrap(in.Boolean());
    } else {
        return false;
    }
    return true;
}

void WriteShapesProperties(PropertySink &out, const TGGraphicControl &object)
{
    const auto &shape = static_cast<const TEShapes &>(object);
    out.Boolean(QStringLiteral("Transparent"), shape.Transparent());
    out.Brush(QStringLiteral("Brush"), shape.Brush());
    out.Pen(QStringLiteral("Pen"), shape.Pen());
    // The default of 25 belongs to the stored format as well as to the object: changing it on one
    // side only would alter shapes whose RoundPerc was left out as a default.
    out.Integer(QStringLiteral("RoundPerc"), shape.RoundPerc(), 25);
    out.Enumeration(QStringLiteral("Shape"), shape.Shape(), TShapeType::stRectangle);
}

bool ReadShapesProperty(PropertyReader &in, TGGraphicControl &object)
{
    auto &shape = static_cast<TEShapes &>(object);
    if (in.Is(QLatin1String("Transparent"))) {
        shape.SetTransparent(in.Boolean());
    } else if (in.Is(QLatin1String("Brush"))) {
        // The brush is changed in a local copy and handed back through the setter. If in.Brush
        // throws, the shape still has its old brush; the pen below works the same way.
        GdiBrush brush = shape.Brush();
        in.Brush(brush);
        shape.SetBrush(brush);
    } else if (in.Is(QLatin1String("Pen"))) {
        GdiPen pen = shape.Pen();
        in.Pen(pen);
        shape.SetPen(pen);
    } else if (in.Is(QLatin1String("RoundPerc"))) {
        // Any percentage is kept as stored; drawing limits the corner to the shape.
        shape.SetRoundPerc(in.Integer());
    } else if (in.Is(QLatin1String("Shape"))) {
        shape.SetShape(in.Enumeration<TShapeType>());
    } else {
        return false;
    }
    return true;
}

void WriteLineShapeProperties(PropertySink &out, const TGGraphicControl &object)
{
    const auto &line = static_cast<const TELineShape &>(object);
    out.Enumeration(QStringLiteral("LineStyle"), line.LineStyle(), TLineStyle::stHorizontal);
    out.Pen(QStringLiteral("Pen"), line.Pen());
}

bool ReadLineShapeProperty(PropertyReader &in, TGGraphicControl &object)
{
    auto &line = static_cast<TELineShape &>(object);
    if (in.Is(QLatin1String("LineStyle"))) {
        line.SetLineStyle(in.Enumeration<TLineStyle>());
    } else if (in.Is(QLatin1String("Pen"))) {
        // As with the pen of a shape, the line's current pen is the starting point and SetPen runs
        // only after reading has succeeded.
        GdiPen pen = line.Pen();
        in.Pen(pen);
        line.SetPen(pen);
    } else {
        return false;
    }
    return true;
}

// Documents keep a graphic as its class name and its own bytes; the object keeps the
// decoded graphic with those same bytes.
PictureData ToPictureData(const StoredGraphic &graphic)
{
    const QString graphicClass = graphic.ClassName();
    // The graphic's own block begins with a length byte and the class name, which PictureData
    // holds separately. Both are cut off here: for a name of seven letters the first eight bytes
    // go.
    return {graphicClass, graphic.PictureData().mid(1 + graphicClass.size())};
}

// Rebuilds the block that ToPictureData takes apart: a length byte, the class name in Latin-1,
// then the graphic's bytes. The length has a single byte, so the name may have at most 255
// characters.
StoredGraphic FromPictureData(const PictureData &picture)
{
    QByteArray block;
    block.append(char(picture.graphicClass.size()));
    block.append(picture.graphicClass.toLatin1());
    block.append(picture.bytes);
    PictureDataRead read = StoredGraphic::FromPictureData(block);
    // Both tests come before the dereference below: the graphic is optional, and a read that
    // reports an error is refused even if it also yields a graphic.
    if (!read.error.isEmpty() || !read.graphic)
        throw StreamError::ReadError();
    return *read.graphic;
}

void WriteImageProperties(PropertySink &out, const TGGraphicControl &object)
{
    const auto &image = static_cast<const TEImage &>(object);
    out.Boolean(QStringLiteral("AutoSize"), image.AutoSize(), false);
    // An image without a picture still puts the property, with empty data, so the sink decides how
    // to show its absence; JsonPropertyWriter writes null.
    if (const std::optional<StoredGraphic> &picture = image.Picture())
        out.Picture(QStringLiteral("Picture"), ToPictureData(*picture), picture->NaturalSize());
    else
        out.Picture(QStringLiteral("Picture"), PictureData());
    out.Boolean(QStringLiteral("Stretch"), image.Stretch(), true);
}

bool ReadImageProperty(PropertyReader &in, TGGraphicControl &object)
{
    auto &image = static_cast<TEImage &>(object);
    if (in.Is(QLatin1String("AutoSize"))) {
        image.SetAutoSize(in.Boolean());
    } else if (in.Is(QLatin1String("Picture"))) {
        // This one starts empty, unlike the fonts, pens and brushes, so that IsEmpty afterwards
        // tells whether a graphic was read.
        PictureData picture;
        in.Picture(picture);
        // An unknown kind of graphic leaves the picture as it was.
        if (!picture.IsEmpty())
            image.SetPicture(FromPictureData(picture));
    } else if (in.Is(QLatin1String("Stretch"))) {
        image.SetStretch(in.Boolean());
    } else {
        return false;
    }
    return true;
}

// Gives the constructors of all kinds one common signature, so that a StreamClass can hold any of
// them. ReadRootObject takes the returned pointer into a unique_ptr while it fills the object.
template <typename Kind>
TGGraphicControl *Create(QWidget *parent)
{
    return new Kind(parent);
}

}  // namespace

// The strings are the class names looked up through Find, so renaming one makes documents that
// hold the old name unreadable. Name, factory and both functions in an entry must belong together,
// because the casts do not check.
void RegisterEnvelopeStreamClasses(StreamClasses &classes)
{
    classes.Register({QStringLiteral("TELineShape"), Create<TELineShape>, WriteLineShapeProperties, ReadLineShapeProperty});
    classes.Register({QStringLiteral("TEShapes"), Create<TEShapes>, WriteShapesProperties, ReadShapesProperty});
    classes.Register({QStringLiteral("TELabel"), Create<TELabel>, WriteLabelProperties, ReadLabelProperty});
    // TESymbol shares the label's functions, which cast to the common base TGBaseLabel. A property
    // added to them is therefore stored for both kinds.
    classes.Register({QStringLiteral("TESymbol"), Create<TESymbol>, WriteLabelProperties, ReadLabelProperty});
    classes.Register({QStringLiteral("TEImage"), Create<TEImage>, WriteImageProperties, ReadImageProperty});
    classes.Register({QStringLiteral("TEMultiLineLabel"), Create<TEMultiLineLabel>, WriteMultiLineLabelProperties,
                      ReadMultiLineLabelProperty});
}
