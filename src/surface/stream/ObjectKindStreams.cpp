/*
 * Lists the stored properties of each design-object kind as one walk and registers the kinds with
 * the stream classes. PropertyListStreamClass runs a walk in two ways: to write, a visitor puts
 * each value into a sink in the order of the calls; to read, another visitor repeats the walk for
 * each property record and sets just the property that record names. The order of calls is
 * therefore the stored order, while records can be read in any order. Pictures need a conversion
 * between the object's graphic and its stored form, which two functions here supply to the image
 * walk.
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
#include "surface/stream/PropertyVisitors.h"
#include "surface/stream/StreamClasses.h"

// Each kind's properties after the common ones, in stored order, for either property
// visitor.

namespace {

const auto kLabelProperties = [](auto &visit) {
    using Label = TGBaseLabel;
    // The last argument is the value a document leaves out. Reading ignores it, so an object
    // without this record keeps what it was created with; the default has to equal that value or
    // the property changes on a round trip.
    visit.Enumeration(QStringLiteral("Alignment"), &Label::Alignment, &Label::SetAlignment, TAlignment::taLeftJustify);
    visit.Integer(QStringLiteral("DepthHighlight"), &Label::DepthHighlight, &Label::SetDepthHighlight, 0);
    visit.Integer(QStringLiteral("DepthShadow"), &Label::DepthShadow, &Label::SetDepthShadow, 0);
    visit.Enumeration(QStringLiteral("DirectionHighlight"), &Label::DirectionHighlight, &Label::SetDirectionHighlight,
                      THighlightDirection::hdUpLeft);
    visit.Enumeration(QStringLiteral("DirectionShadow"), &Label::DirectionShadow, &Label::SetDirectionShadow,
                      TShadowDirection::sdDownRight);
    visit.Color(QStringLiteral("colorHighlight"), &Label::colorHighlight, &Label::SetcolorHighlight, clAqua);
    visit.Color(QStringLiteral("colorShadow"), &Label::colorShadow, &Label::SetcolorShadow, clGray);
    visit.Integer(QStringLiteral("Angle"), &Label::Angle, &Label::SetAngle, 0);
    visit.String(QStringLiteral("Caption"), &Label::Caption, &Label::SetCaption);
    // Stored as dotted records such as Font.Color. Each one is read over a copy of the object's
    // current font, which is then set back, so parts without a record keep their values.
    visit.Font(QStringLiteral("Font"), &Label::Font, &Label::SetFont);
    // Without a default the value is written even when false, as are BackColor and BorderStyle
    // below.
    visit.Boolean(QStringLiteral("Transparent"), &Label::Transparent, &Label::SetTransparent);
    visit.Color(QStringLiteral("BackColor"), &Label::BackColor, &Label::SetBackColor);
    visit.Enumeration(QStringLiteral("BorderStyle"), &Label::BorderStyle, &Label::SetBorderStyle);
};

const auto kMultiLineLabelProperties = [](auto &visit) {
    using Label = TEMultiLineLabel;
    // The lines are stored under Items.Strings and replace the whole list when read; an empty list
    // is left out of documents.
    visit.Strings(QStringLiteral("Items"), &Label::Items, &Label::SetItems);
    visit.Boolean(QStringLiteral("AutoSize"), &Label::AutoSize, &Label::SetAutoSize);
    visit.Enumeration(QStringLiteral("Alignment"), &Label::Alignment, &Label::SetAlignment, TAlignment::taLeftJustify);
    visit.Font(QStringLiteral("Font"), &Label::Font, &Label::SetFont);
    visit.Boolean(QStringLiteral("WordWrap"), &Label::WordWrap, &Label::SetWordWrap, false);
};

const auto kShapesProperties = [](auto &visit) {
    visit.Boolean(QStringLiteral("Transparent"), &TEShapes::Transparent, &TEShapes::SetTransparent);
    visit.Brush(QStringLiteral("Brush"), &TEShapes::Brush, &TEShapes::SetBrush);
    visit.Pen(QStringLiteral("Pen"), &TEShapes::Pen, &TEShapes::SetPen);
    // Any percentage is kept as stored; drawing limits the corner to the shape.
    visit.Integer(QStringLiteral("RoundPerc"), &TEShapes::RoundPerc, &TEShapes::SetRoundPerc, 25);
    visit.Enumeration(QStringLiteral("Shape"), &TEShapes::Shape, &TEShapes::SetShape, TShapeType::stRectangle);
};

const auto kLineShapeProperties = [](auto &visit) {
    visit.Enumeration(QStringLiteral("LineStyle"), &TELineShape::LineStyle, &TELineShape::SetLineStyle,
                      TLineStyle::stHorizontal);
    visit.Pen(QStringLiteral("Pen"), &TELineShape::Pen, &TELineShape::SetPen);
};

// Documents keep a graphic as its class name and its own bytes; the object keeps the
// decoded graphic with those same bytes.
PictureValue StoredPicture(const TEImage &image)
{
    const std::optional<StoredGraphic> &graphic = image.Picture();
    // The empty class name marks the picture as a default, so a document gets no Picture record.
    if (!graphic)
        return {};
    const QString graphicClass = graphic->ClassName();
    // The graphic's block starts with a length byte and the class name, which are cut off here.
    // For TBitmap that is 1 + 7, so the bytes kept start at offset 8.
    return {{graphicClass, graphic->PictureData().mid(1 + graphicClass.size())}, graphic->NaturalSize()};
}

void SetStoredPicture(TEImage &image, const PictureData &picture)
{
    // An unknown kind of graphic leaves the picture as it was.
    if (picture.IsEmpty())
        return;
    // Rebuilds the block that StoredPicture took apart: length byte, class name, bytes.
    // PropertyReader lets through just three class names, the longest being TMetafile with 9
    // letters, so the length fits in one byte.
    QByteArray block;
    block.append(char(picture.graphicClass.size()));
    block.append(picture.graphicClass.toLatin1());
    block.append(picture.bytes);
    PictureDataRead read = StoredGraphic::FromPictureData(block);
    // Thrown before SetPicture, so a graphic that can't be decoded leaves the image's picture
    // unchanged.
    if (!read.error.isEmpty() || !read.graphic)
        throw StreamError::ReadError();
    image.SetPicture(*read.graphic);
}

const auto kImageProperties = [](auto &visit) {
    visit.Boolean(QStringLiteral("AutoSize"), &TEImage::AutoSize, &TEImage::SetAutoSize, false);
    visit.Picture(QStringLiteral("Picture"), StoredPicture, SetStoredPicture);
    // With true as the default, a document holds Stretch only when it is false.
    visit.Boolean(QStringLiteral("Stretch"), &TEImage::Stretch, &TEImage::SetStretch, true);
};

template <typename Kind>
TGGraphicControl *Create(QWidget *parent)
{
    // The parent becomes the owner, though ObjectReader still deletes the object if its record
    // fails part-way.
    return new Kind(parent);
}

}  // namespace

void RegisterEnvelopeStreamClasses(StreamClasses &classes)
{
    // The name is both what documents hold and what the writer looks up through ClassName(), so
    // the two must agree, and renaming a kind would make documents that hold it fail with a class
    // not found.
    classes.Register(
        PropertyListStreamClass<TELineShape>(QStringLiteral("TELineShape"), Create<TELineShape>, kLineShapeProperties));
    classes.Register(PropertyListStreamClass<TEShapes>(QStringLiteral("TEShapes"), Create<TEShapes>, kShapesProperties));
    // Labels and symbols share one walk. The visitors cast the object to TGBaseLabel, so what
    // Create makes has to derive from it.
    classes.Register(PropertyListStreamClass<TGBaseLabel>(QStringLiteral("TELabel"), Create<TELabel>, kLabelProperties));
    classes.Register(PropertyListStreamClass<TGBaseLabel>(QStringLiteral("TESymbol"), Create<TESymbol>, kLabelProperties));
    classes.Register(PropertyListStreamClass<TEImage>(QStringLiteral("TEImage"), Create<TEImage>, kImageProperties));
    classes.Register(PropertyListStreamClass<TEMultiLineLabel>(QStringLiteral("TEMultiLineLabel"),
                                                               Create<TEMultiLineLabel>, kMultiLineLabelProperties));
}
