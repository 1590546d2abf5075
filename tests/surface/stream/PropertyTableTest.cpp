/*
 * Checks that each stored property of the six kinds of envelope object passes through the stream
 * reader and writer unchanged. PropertyCases builds one table, whose rows hold a property's value
 * as raw bytes and a test of the object read from it. The round-trip test runs once for each row,
 * and the coverage test compares the table with the names the writer's own walk puts into
 * StoredPaths. A property added to a kind therefore needs a row here, at its stored place among
 * that kind's rows.
 */
#include "surface/stream/ObjectKindStreams.h"

#include "objects/TEImage.h"
#include "objects/TELabel.h"
#include "objects/TELineShape.h"
#include "objects/TEMultiLineLabel.h"
#include "objects/TEShapes.h"
#include "objects/TESymbol.h"
#include "surface/stream/ObjectReader.h"
#include "surface/stream/ObjectWriter.h"
#include "surface/stream/PictureData.h"
#include "surface/stream/PropertySink.h"
#include "surface/stream/StreamClasses.h"
#include "surface/stream/ValueReader.h"

#include "support/StampwellTest.h"
#include "support/StreamBytes.h"

#include <QFile>
#include <QSet>
#include <functional>
#include <memory>

namespace {

// One stored property of one kind at a value other than its default: the record's value as
// documents hold it, and what the object read from it must show.
struct PropertyCase {
    QByteArray kind;
    QByteArray property;
    // Begins with the byte that gives the value's type and leaves out the property's name, which
    // the test puts in front. The bytes have to be in the form the writer itself chooses, because
    // the same record is looked for in what it writes.
    QByteArray value;
    std::function<bool(const TGGraphicControl &)> holds;
};

// GoogleTest finds this by its name and argument type and uses it to print a failing row as kind
// and property instead of as raw memory.
void PrintTo(const PropertyCase &c, std::ostream *os)
{
    *os << c.kind.toStdString() << '.' << c.property.toStdString();
}

// Both the common rows and the coverage test go through this list, so a kind left out of it would
// get neither.
const QList<QByteArray> &Kinds()
{
    static const QList<QByteArray> kinds{"TELabel", "TESymbol", "TEMultiLineLabel", "TEShapes", "TELineShape", "TEImage"};
    return kinds;
}

// Makes a test of one value. Through std::invoke the getter may be a pointer to a member function
// or one of the lambdas below, and an object of another kind fails the test instead of being read
// as the wrong type.
template <typename Kind, typename Get, typename Value>
std::function<bool(const TGGraphicControl &)> Shows(Get get, Value expected)
{
    return [get, expected](const TGGraphicControl &object) {
        const auto *kind = dynamic_cast<const Kind *>(&object);
        return kind && std::invoke(get, *kind) == expected;
    };
}

// A set with one member: the type byte, the member's name, and a zero byte in place of a next name
// to end it.
QByteArray Set(const QByteArray &member)
{
    return Bytes("0B") + Short(member) + Bytes("00");
}

QByteArray BitmapFile()
{
    QFile file(QStringLiteral(STAMPWELL_TEST_DATA "/pictures/quadrants.bmp"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A binary value: its length, then the bytes.
QByteArray Binary(const QByteArray &bytes)
{
    QByteArray length(4, '\0');
    // The least significant byte goes first, so a length of 300, 12C in hex, is stored as 2C 01 00
    // 00.
    for (int i = 0; i < 4; ++i)
        length[i] = char((bytes.size() >> (8 * i)) & 0xFF);
    return Bytes("0A") + length + bytes;
}

// There are two lengths here: the inner one counts only the bitmap file, while the one Binary adds
// also counts the class name and the inner length itself.
QByteArray StoredBitmap()
{
    const QByteArray file = BitmapFile();
    QByteArray data = Short("TBitmap");
    QByteArray length(4, '\0');
    for (int i = 0; i < 4; ++i)
        length[i] = char((file.size() >> (8 * i)) & 0xFF);
    return Binary(data + length + file);
}

template <typename Kind>
void AddFontCases(QList<PropertyCase> &cases, const QByteArray &kind)
{
    // Turns a pointer to a font's member into a getter on the whole object, which is what Shows
    // takes. The inner lambda returns a copy, so the value does not depend on how long the font
    // returned by Font() lives.
    const auto font = [](auto member) {
        return [member](const Kind &object) { return std::invoke(member, object.Font()); };
    };
    // Byte values are signed, so EB, 235, is read as 235 - 256 = -21. Colours keep red in the
    // lowest byte, which makes clRed 0000FF.
    cases += {
        {kind, "Font.Color", Ident("clRed"), Shows<Kind>(font(&StoredFont::color), TColor(0x0000FF))},
        {kind, "Font.Height", Bytes("02 EB"), Shows<Kind>(font(&StoredFont::height), -21)},
        {kind, "Font.Name", Str("Courier New"), Shows<Kind>(font(&StoredFont::name), QStringLiteral("Courier New"))},
        {kind, "Font.Pitch", Ident("fpFixed"), Shows<Kind>(font(&StoredFont::pitch), TFontPitch::fpFixed)},
        {kind, "Font.Style", Set("fsItalic"), Shows<Kind>(font(&StoredFont::style), int(StoredFont::fsItalic))},
    };
}

template <typename Kind>
void AddPenCases(QList<PropertyCase> &cases, const QByteArray &kind)
{
    const auto pen = [](auto member) {
        return [member](const Kind &object) { return std::invoke(member, object.Pen()); };
    };
    // Blue is the highest of the three colour bytes, so clNavy is 800000.
    cases += {
        {kind, "Pen.Color", Ident("clNavy"), Shows<Kind>(pen(&GdiPen::color), TColor(0x800000))},
        {kind, "Pen.Mode", Ident("pmMask"), Shows<Kind>(pen(&GdiPen::mode), TPenMode::pmMask)},
        {kind, "Pen.Style", Ident("psDot"), Shows<Kind>(pen(&GdiPen::style), TPenStyle::psDot)},
        {kind, "Pen.Width", Bytes("02 04"), Shows<Kind>(pen(&GdiPen::width), 4)},
    };
}

void AddLabelCases(QList<PropertyCase> &cases, const QByteArray &kind)
{
    using L = TGBaseLabel;
    // The rows read through the common base class, so the same ones serve TELabel and TESymbol. A
    // colour comes either as a name or as a number: 30 20 10 00, lowest byte first, is 00102030,
    // and 5A for the angle is 90.
    cases += {
        {kind, "Alignment", Ident("taCenter"), Shows<L>(&L::Alignment, TAlignment::taCenter)},
        {kind, "DepthHighlight", Bytes("02 02"), Shows<L>(&L::DepthHighlight, 2)},
        {kind, "DepthShadow", Bytes("02 03"), Shows<L>(&L::DepthShadow, 3)},
        {kind, "DirectionHighlight", Ident("hdright"), Shows<L>(&L::DirectionHighlight, THighlightDirection::hdright)},
        {kind, "DirectionShadow", Ident("sdDown"), Shows<L>(&L::DirectionShadow, TShadowDirection::sdDown)},
        {kind, "colorHighlight", Ident("clYellow"), Shows<L>(&L::colorHighlight, TColor(0x00FFFF))},
        {kind, "colorShadow", Bytes("04 30 20 10 00"), Shows<L>(&L::colorShadow, TColor(0x102030))},
        {kind, "Angle", Bytes("02 5A"), Shows<L>(&L::Angle, 90)},
        {kind, "Caption", Str("Hello"), Shows<L>(&L::Caption, QStringLiteral("Hello"))},
    };
    // The font's rows go in here because its properties are stored between Caption and
    // Transparent; adding them at the end would break the order the coverage test asks for.
    AddFontCases<L>(cases, kind);
    // Type byte 08 is false and 09 is true. Transparent is tried with false because a row needs a
    // value other than the default.
    cases += {
        {kind, "Transparent", Bytes("08"), Shows<L>(&L::Transparent, false)},
        {kind, "BackColor", Ident("clRed"), Shows<L>(&L::BackColor, TColor(0x0000FF))},
        {kind, "BorderStyle", Ident("bsSingle"), Shows<L>(&L::BorderStyle, TLabelBorderStyle::bsSingle)},
    };
}

QList<PropertyCase> PropertyCases()
{
    using G = TGGraphicControl;
    QList<PropertyCase> cases;
    // The common rows of all kinds come before any special ones, so the kinds are mixed in the
    // table. Only the order within one kind counts, since the coverage test picks out each kind's
    // rows.
    for (const QByteArray &kind : Kinds()) {
        // A symbol fits its height to its glyph as it is loaded; 60 is what it fits to.
        const bool symbol = kind == "TESymbol";
        // Type 02 holds one signed byte and 03 two bytes, lowest first: 2C 01 is 300, and 9C is
        // 156 - 256 = -100. A height of 142 needs the longer form because a signed byte ends at
        // 127.
        cases += {
            {kind, "Tag", Bytes("02 07"), Shows<G>(&G::Tag, 7)},
            {kind, "Left", Bytes("03 2C 01"), Shows<G>(&G::Left, 300)},
            {kind, "Top", Bytes("02 9C"), Shows<G>(&G::Top, -100)},
            {kind, "Width", Bytes("02 21"), Shows<G>(&G::Width, 33)},
            {kind, "Height", symbol ? Bytes("02 3C") : Bytes("03 8E 00"), Shows<G>(&G::Height, symbol ? 60 : 142)},
            {kind, "Cursor", Bytes("02 05"), Shows<G>(&G::CursorId, 5)},
            {kind, "Hint", Str("A tip"), Shows<G>(&G::Hint, QStringLiteral("A tip"))},
            {kind, "Locked", Bytes("09"), Shows<G>(&G::Locked, true)},
            {kind, "Unselectable", Bytes("09"), Shows<G>(&G::Unselectable, true)},
        };
    }

    AddLabelCases(cases, "TELabel");
    AddLabelCases(cases, "TESymbol");

    using M = TEMultiLineLabel;
    // The strings stand between a byte 01 and a byte 00. The second one is empty on purpose: it
    // must come back as an empty line and not be taken for the end of the list.
    cases += {
        {"TEMultiLineLabel", "Items.Strings", Bytes("01") + Str("Mr J. Smith") + Str("") + Bytes("00"),
         Shows<M>(&M::Items, QStringList{QStringLiteral("Mr J. Smith"), QString()})},
        {"TEMultiLineLabel", "AutoSize", Bytes("09"), Shows<M>(&M::AutoSize, true)},
        {"TEMultiLineLabel", "Alignment", Ident("taRightJustify"), Shows<M>(&M::Alignment, TAlignment::taRightJustify)},
    };
    // Here the font lies between Alignment and WordWrap, so the WordWrap row is added separately
    // after it.
    AddFontCases<M>(cases, "TEMultiLineLabel");
    cases += {{"TEMultiLineLabel", "WordWrap", Bytes("09"), Shows<M>(&M::WordWrap, true)}};

    const auto brush = [](auto member) {
        return [member](const TEShapes &object) { return std::invoke(member, object.Brush()); };
    };
    cases += {
        {"TEShapes", "Transparent", Bytes("09"), Shows<TEShapes>(&TEShapes::Transparent, true)},
        {"TEShapes", "Brush.Color", Ident("clYellow"), Shows<TEShapes>(brush(&GdiBrush::color), TColor(0x00FFFF))},
        {"TEShapes", "Brush.Style", Ident("bsClear"), Shows<TEShapes>(brush(&GdiBrush::style), TBrushStyle::bsClear)},
    };
    // The pen is stored after the brush and before RoundPerc.
    AddPenCases<TEShapes>(cases, "TEShapes");
    cases += {
        {"TEShapes", "RoundPerc", Bytes("02 28"), Shows<TEShapes>(&TEShapes::RoundPerc, 40)},
        {"TEShapes", "Shape", Ident("stCircle"), Shows<TEShapes>(&TEShapes::Shape, TShapeType::stCircle)},
    };

    cases += {{"TELineShape", "LineStyle", Ident("stVertical"),
               Shows<TELineShape>(&TELineShape::LineStyle, TLineStyle::stVertical)}};
    AddPenCases<TELineShape>(cases, "TELineShape");

    // The picture is compared by class name and by the bytes of its file, not by its pixels, so a
    // bitmap that was decoded and encoded anew could fail even if it looked the same.
    cases += {
        {"TEImage", "AutoSize", Bytes("09"), Shows<TEImage>(&TEImage::AutoSize, true)},
        {"TEImage", "Picture.Data", StoredBitmap(),
         [](const TGGraphicControl &object) {
             const auto *image = dynamic_cast<const TEImage *>(&object);
             return image && image->Picture() && image->Picture()->ClassName() == QLatin1String("TBitmap")
                 && image->Picture()->FileBytes() == QByteArrayView(BitmapFile());
         }},
        {"TEImage", "Stretch", Bytes("08"), Shows<TEImage>(&TEImage::Stretch, false)},
    };
    return cases;
}

// The stored paths a walk puts, every value included.
class StoredPaths : public PropertySink {
public:
    // The objects walked are newly made and hold their defaults; without Defaults::Put the walk
    // would pass over such values and the list would lack them.
    StoredPaths() : PropertySink(Defaults::Put) {}
    QStringList paths;

protected:
    void PutInteger(const QString &name, std::int32_t) override { Add(name); }
    void PutBoolean(const QString &name, bool) override { Add(name); }
    void PutColor(const QString &name, TColor) override { Add(name); }
    void PutString(const QString &name, const QString &) override { Add(name); }
    void PutIdentifier(const QString &name, QLatin1String) override { Add(name); }
    void PutFontStyles(const QString &name, const QStringList &) override { Add(name); }
    // Puts the owner's name in front of what follows, so Color inside Font becomes Font.Color. The
    // name is replaced and not stacked, which is enough for one level of nesting.
    void BeginContained(const QString &name) override { owner_ = name + QLatin1Char('.'); }
    void EndContained() override { owner_.clear(); }
    // The walk hands over only the outer name here and for pictures, so the last part of the
    // stored path is added to match the table.
    void PutStrings(const QString &name, const QStringList &) override { Add(name + QStringLiteral(".Strings")); }
    void PutPicture(const QString &name, const PictureData &, QSize) override { Add(name + QStringLiteral(".Data")); }

private:
    void Add(const QString &name) { paths.append(owner_ + name); }
    QString owner_;
};

class PropertyTableTest : public StampwellTest {
protected:
    // The classes go into a registry of this fixture's own, not into the one the whole program
    // shares.
    PropertyTableTest() { RegisterEnvelopeStreamClasses(classes_); }

    QByteArray List(const TGGraphicControl &object)
    {
        // The list takes pointers to objects that may be changed, so the const of the argument is
        // cast away for the call.
        return Written([&](ValueWriter &w) { WriteObjectList(w, classes_, {const_cast<TGGraphicControl *>(&object)}); });
    }

    // The object is created under parent_, so callers do not delete it. An empty list gives null
    // here, which they have to check.
    TGGraphicControl *ReadBack(const QByteArray &list)
    {
        ValueReader values(list);
        ObjectReader reader(values, classes_);
        const QList<TGGraphicControl *> objects = reader.ReadObjectList(&parent_);
        EXPECT_EQ(objects.size(), 1);
        return objects.value(0);
    }

    QStringList StoredPathsOf(const QByteArray &kindName)
    {
        const StreamClass *kind = classes_.Find(QString::fromLatin1(kindName));
        EXPECT_NE(kind, nullptr);
        // A fatal assertion cannot be used in a function that returns a value, so the null is
        // checked again to leave before it is used.
        if (!kind)
            return {};
        // The pointer deletes the object before its parent goes. A Qt object takes itself off its
        // parent's list when it is deleted, so it is not deleted twice.
        std::unique_ptr<TGGraphicControl> object(kind->create(&parent_));
        StoredPaths out;
        WriteObjectProperties(out, *kind, *object);
        return out.paths;
    }

    QWidget parent_;
    StreamClasses classes_;
};

class PropertyRoundTripTest : public PropertyTableTest, public ::testing::WithParamInterface<PropertyCase> {};

// A record of the one property reads into the object, and the object writes the same record
// back in the property's stored place; so a property the writer knows is one the reader
// knows, and the other way round.
TEST_P(PropertyRoundTripTest, IsReadIntoTheObjectAndWrittenBackAsStored)
{
    const PropertyCase &c = GetParam();
    const QByteArray record = Short(c.property) + c.value;
    // The list holds a single object with a single property. Of the three zero bytes, the first
    // two close the record and the last ends the list.
    const QByteArray list = Bytes("01") + RecordStart(c.kind, "Component0") + record + Bytes("00 00 00");
    TGGraphicControl *object = ReadBack(list);
    ASSERT_NE(object, nullptr);
    EXPECT_TRUE(c.holds(*object));

    const QByteArray written = List(*object);
    // The record holds the name and the value together, so finding it once shows that the property
    // was neither lost, nor changed, nor stored twice.
    EXPECT_EQ(written.count(record), 1) << written.toHex(' ').toStdString();
    TGGraphicControl *again = ReadBack(written);
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(c.holds(*again));
    // Writing the object read back must give identical bytes. This also catches a value outside
    // the tested property that shifts a little with each pass.
    EXPECT_EQ(List(*again), written);
}

INSTANTIATE_TEST_SUITE_P(Properties, PropertyRoundTripTest, ::testing::ValuesIn(PropertyCases()),
                         [](const ::testing::TestParamInfo<PropertyCase> &info) {
                             // Test names may not contain dots, so Font.Color of TELabel runs as
                             // TELabel_Font_Color.
                             QByteArray name = info.param.kind + '_' + info.param.property;
                             return name.replace('.', '_').toStdString();
                         });

// The table above names every property each kind stores, in stored order, and nothing else.
TEST_F(PropertyTableTest, CoversEveryStoredPropertyOfEveryKindInStoredOrder)
{
    const QList<PropertyCase> cases = PropertyCases();
    for (const QByteArray &kind : Kinds()) {
        QStringList listed;
        for (const PropertyCase &c : cases)
            if (c.kind == kind)
                listed.append(QString::fromLatin1(c.property));
        // Comparing the whole lists makes a missing row, a surplus row and two rows in the wrong
        // order all fail.
        EXPECT_EQ(StoredPathsOf(kind), listed) << kind.toStdString();
    }
}

}  // namespace
