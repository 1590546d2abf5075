#include "surface/stream/ObjectKindStreams.h"

#include "objects/TELineShape.h"
#include "objects/TEShapes.h"
#include "surface/stream/PropertyReader.h"
#include "surface/stream/PropertyWriter.h"
#include "surface/stream/StreamClasses.h"
#include "surface/stream/StreamError.h"

// Each kind writes its properties after the common ones, in stored order, and reads them
// back by name; the two functions of a kind mirror each other.

namespace {

// A percentage of the shape's longer side; anything else would overflow its drawing.
std::int32_t RoundPercent(std::int32_t percent)
{
    if (percent < 0 || percent > 100)
        throw StreamError::InvalidValue();
    return percent;
}

void WriteShapesProperties(PropertyWriter &out, const TGGraphicControl &object)
{
    const auto &shape = static_cast<const TEShapes &>(object);
    out.Boolean(QStringLiteral("Transparent"), shape.Transparent());
    out.Brush(QStringLiteral("Brush"), shape.Brush());
    out.Pen(QStringLiteral("Pen"), shape.Pen());
    out.Integer(QStringLiteral("RoundPerc"), shape.RoundPerc(), 25);
    out.Enumeration(QStringLiteral("Shape"), shape.Shape(), TShapeType::stRectangle);
}

bool ReadShapesProperty(PropertyReader &in, TGGraphicControl &object)
{
    auto &shape = static_cast<TEShapes &>(object);
    if (in.Is(QLatin1String("Transparent"))) {
        shape.SetTransparent(in.Boolean());
    } else if (in.Is(QLatin1String("Brush"))) {
        GdiBrush brush = shape.Brush();
        in.Brush(brush);
        shape.SetBrush(brush);
    } else if (in.Is(QLatin1String("Pen"))) {
        GdiPen pen = shape.Pen();
        in.Pen(pen);
        shape.SetPen(pen);
    } else if (in.Is(QLatin1String("RoundPerc"))) {
        shape.SetRoundPerc(RoundPercent(in.Integer()));
    } else if (in.Is(QLatin1String("Shape"))) {
        shape.SetShape(in.Enumeration<TShapeType>());
    } else {
        return false;
    }
    return true;
}

void WriteLineShapeProperties(PropertyWriter &out, const TGGraphicControl &object)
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
        GdiPen pen = line.Pen();
        in.Pen(pen);
        line.SetPen(pen);
    } else {
        return false;
    }
    return true;
}

template <typename Kind>
TGGraphicControl *Create(QWidget *parent)
{
    return new Kind(parent);
}

}  // namespace

void RegisterEnvelopeStreamClasses(StreamClasses &classes)
{
    classes.Register({QStringLiteral("TELineShape"), Create<TELineShape>, WriteLineShapeProperties, ReadLineShapeProperty});
    classes.Register({QStringLiteral("TEShapes"), Create<TEShapes>, WriteShapesProperties, ReadShapesProperty});
}
