/*
 * Writes each drawable kind of object to the stream format, compares the bytes with a record built
 * by hand, and reads the bytes back to compare properties. The fixture holds one class registry,
 * used for writing and reading alike, and a parent widget that receives the objects read. Most
 * tests build an object, change some properties, and check the order and encoding of what is
 * stored as well as what is left out. A last group feeds in extreme numbers and checks that
 * painting does not alter what is written back.
 */
#include "surface/stream/ObjectKindStreams.h"

#include "objects/TELabel.h"
#include "objects/TELineShape.h"
#include "objects/TEMultiLineLabel.h"
#include "objects/TEShapes.h"
#include "surface/stream/ObjectReader.h"
#include "surface/stream/ObjectWriter.h"
#include "surface/stream/StreamClasses.h"
#include "surface/stream/StreamError.h"
#include "surface/stream/ValueReader.h"

#include "objects/ObjectMenuDriver.h"
#include "support/StampwellTest.h"
#include "support/StreamBytes.h"

#include <QAction>
#include <QMenu>
#include <memory>

namespace {

class ObjectKindStreamsTest : public StampwellTest {
protected:
    // Writer and reader both look classes up in this registry, so the kinds must be in it before a
    // test body runs.
    ObjectKindStreamsTest() { RegisterEnvelopeStreamClasses(classes_); }

    // The object is a child of parent_ but belongs to the unique_ptr. That works because it is a
    // local of the test and goes before the fixture; its destructor takes it off the parent. Name
    // and bounds match the expected records, which use Component0 and the worked example geometry.
    template <typename Kind>
    std::unique_ptr<Kind> NewObject()
    {
        auto object = std::make_unique<Kind>(&parent_);
        object->setObjectName(QStringLiteral("Component0"));
        object->SetBounds(10, 20, 100, 15);
        return object;
    }

    // Gives the record inside a list, that is 01, the record, then 00. The list takes non-const
    // pointers, hence the cast.
    QByteArray List(const TGGraphicControl &object)
    {
        return Written([&](ValueWriter &w) { WriteObjectList(w, classes_, {const_cast<TGGraphicControl *>(&object)}); });
    }

    // Gives the bare record without the list bytes around it, so it must be wrapped in 01 and 00
    // before ReadBack can take it.
    QByteArray Record(const TGGraphicControl &object)
    {
        return Written([&](ValueWriter &w) { WriteRootObject(w, classes_, object); });
    }

    // The one object a list of records holds, read onto the parent.
    template <typename Kind>
    Kind *ReadBack(const QByteArray &list)
    {
        ValueReader values(list);
        ObjectReader reader(values, classes_);
        const QList<TGGraphicControl *> objects = reader.ReadObjectList(&parent_);
        // GoogleTest's fatal ASSERT macros work only in functions returning void, so these checks
        // carry on after failing. An empty list or another kind ends as a null pointer, which
        // callers must check before use. The object returned belongs to parent_.
        EXPECT_EQ(objects.size(), 1);
        auto *object = dynamic_cast<Kind *>(objects.value(0));
        EXPECT_NE(object, nullptr);
        return object;
    }

    QWidget parent_;
    StreamClasses classes_;
};

TEST_F(ObjectKindStreamsTest, WorkedExampleLineIsWrittenByteForByte)
{
    const auto line = NewObject<TELineShape>();
    // A record is the signature, the class name, the object name and the properties. The first 00
    // ends the properties and the second ends the list of child objects, which is empty here.
    const QByteArray expected = Bytes("54 50 46 30") + Short("TELineShape") + Short("Component0")
                              + WorkedExampleGeometry() + Bytes("00 00");
    EXPECT_EQ(Record(*line), expected);

    const TELineShape *copy = ReadBack<TELineShape>(Bytes("01") + expected + Bytes("00"));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->geometry(), QRect(10, 20, 100, 15));
    // Neither LineStyle nor any pen property is in the bytes, so these values come from the
    // constructor. This is why a default may be left out when writing, and why changing one would
    // change how stored documents read.
    EXPECT_EQ(copy->LineStyle(), TLineStyle::stHorizontal);
    EXPECT_EQ(copy->Pen(), GdiPen());
}

struct PenColorCase {
    const char *name;
    TColor color;
    // The encoded value alone, without the property name. Empty means that the property must not
    // be written at all.
    QByteArray value;

    friend void PrintTo(const PenColorCase &c, std::ostream *os) { *os << c.name; }
};

class PenColorTest : public ObjectKindStreamsTest, public ::testing::WithParamInterface<PenColorCase> {};

TEST_P(PenColorTest, NamedColoursAreIdentifiersAndOthersNumbers)
{
    auto line = NewObject<TELineShape>();
    GdiPen pen;
    pen.color = GetParam().color;
    line->SetPen(pen);
    // For an empty value the name is dropped as well, since a name without a value would break the
    // record.
    const QByteArray expected = RecordStart("TELineShape", "Component0") + WorkedExampleGeometry()
                              + (GetParam().value.isEmpty() ? QByteArray() : Short("Pen.Color") + GetParam().value)
                              + Bytes("00 00");
    EXPECT_EQ(Record(*line), expected);
    const TELineShape *copy = ReadBack<TELineShape>(Bytes("01") + expected + Bytes("00"));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Pen().color, GetParam().color);
}

// Colours hold red in the low byte, so 0x0000FF is clRed. A colour without a name is stored as the
// shortest integer that holds it, low byte first: 0x000001 takes one byte as 02 01, and 0x00ABCDEF
// takes four as 04 EF CD AB 00. System colours follow the same rule, so 0x80000008 has a name and
// 0x80000019 is a number.
INSTANTIATE_TEST_SUITE_P(Colours, PenColorTest,
                         ::testing::Values(PenColorCase{"BlackIsNotWritten", clBlack, {}},
                                           PenColorCase{"Red", 0x0000FF, Ident("clRed")},
                                           PenColorCase{"AlmostBlack", 0x000001, Bytes("02 01")},
                                           PenColorCase{"Gray", 0x808080, Ident("clGray")},
                                           PenColorCase{"Unnamed", 0x00ABCDEF, Bytes("04 EF CD AB 00")},
                                           PenColorCase{"SystemWindowText", 0x80000008, Ident("clWindowText")},
                                           PenColorCase{"UnnamedSystemColour", 0x80000019, Bytes("04 19 00 00 80")},
                                           PenColorCase{"None", clNone, Ident("clNone")}),
                         [](const ::testing::TestParamInfo<PenColorCase> &info) { return std::string(info.param.name); });

// Transparent is stored as 08, which is false, although nobody set it. Brush, pen, rounding and
// shape are at their defaults and leave no bytes.
TEST_F(ObjectKindStreamsTest, ANewRectangleStoresOnlyItsGeometryAndTransparent)
{
    const auto shape = NewObject<TEShapes>();
    EXPECT_EQ(Record(*shape), (RecordStart("TEShapes", "Component0") + WorkedExampleGeometry()
                                          + Property("Transparent", "08") + Bytes("00 00"))
                                             );
}

TEST_F(ObjectKindStreamsTest, ShapePropertiesAreStoredInOrderAndReadBack)
{
    // The setters run in a different order from the stored one, so the expected bytes show that
    // the order belongs to the kind and not to the calls.
    auto shape = NewObject<TEShapes>();
    shape->SetShape(TShapeType::stRoundRect);
    shape->SetRoundPerc(40);
    shape->SetTransparent(true);
    shape->SetBrush({0x00FFFF, TBrushStyle::bsClear, {}});
    shape->SetPen({0x800000, TPenStyle::psDot, 4, TPenMode::pmMask});
    const QByteArray list = List(*shape);
    // The three closing zeros end the properties, the children and the list.
    const QByteArray expected =
        Bytes("01") + RecordStart("TEShapes", "Component0") + WorkedExampleGeometry() + Property("Transparent", "09")
        + Short("Brush.Color") + Ident("clYellow") + Short("Brush.Style") + Ident("bsClear") + Short("Pen.Color")
        + Ident("clNavy") + Short("Pen.Mode") + Ident("pmMask") + Short("Pen.Style") + Ident("psDot")
        + Property("Pen.Width", "02 04") + Property("RoundPerc", "02 28") + Short("Shape") + Ident("stRoundRect")
        + Bytes("00 00 00");
    EXPECT_EQ(list, expected);

    TEShapes *copy = ReadBack<TEShapes>(list);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Shape(), TShapeType::stRoundRect);
    EXPECT_EQ(copy->RoundPerc(), 40);
    EXPECT_TRUE(copy->Transparent());
    EXPECT_EQ(copy->Brush(), shape->Brush());
    EXPECT_EQ(copy->Pen(), shape->Pen());
    // Writing the copy again must give the same bytes, which also covers stored properties not
    // compared one by one above.
    EXPECT_EQ(List(*copy), list);
}

// The menu is built after the properties are read, so it fits the shape read.
TEST_F(ObjectKindStreamsTest, ARoundedShapeReadFromAFileOffersTheDegreeOfRounding)
{
    const auto hasRounding = [](TEShapes &shape) {
        for (const QAction *item : ShownObjectMenu(&shape)->actions())
            if (item->text() == QStringLiteral("Degree of Rounding"))
                return true;
        return false;
    };
    auto rounded = NewObject<TEShapes>();
    rounded->SetShape(TShapeType::stRoundSquare);
    TEShapes *roundedCopy = ReadBack<TEShapes>(List(*rounded));
    // The temporary object is gone at the end of this statement, but the copy was made from its
    // bytes and lives on under parent_.
    TEShapes *plainCopy = ReadBack<TEShapes>(List(*NewObject<TEShapes>()));
    ASSERT_TRUE(roundedCopy && plainCopy);
    EXPECT_TRUE(hasRounding(*roundedCopy));
    EXPECT_FALSE(hasRounding(*plainCopy));
}

TEST_F(ObjectKindStreamsTest, LinePropertiesAreStoredInOrderAndReadBack)
{
    auto line = NewObject<TELineShape>();
    line->SetLineStyle(TLineStyle::stAngleSlopingDown);
    // Solid style and copy mode are the pen's defaults, so only colour and width appear in the
    // expected bytes.
    line->SetPen({0x0000FF, TPenStyle::psSolid, 5, TPenMode::pmCopy});
    const QByteArray list = List(*line);
    EXPECT_EQ(list, (Bytes("01") + RecordStart("TELineShape", "Component0") + WorkedExampleGeometry()
                                + Short("LineStyle") + Ident("stAngleSlopingDown") + Short("Pen.Color") + Ident("clRed")
                                + Property("Pen.Width", "02 05") + Bytes("00 00 00"))
                                   );
    const TELineShape *copy = ReadBack<TELineShape>(list);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->LineStyle(), TLineStyle::stAngleSlopingDown);
    EXPECT_EQ(copy->Pen(), line->Pen());
}

// What every text object stores of a new object's font: Arial at 10 points, 96 per inch.
QByteArray DefaultFontRecords()
{
    // 10 points at 96 per inch are 13.33 pixels, stored as -13, or F3 in one signed byte. Black is
    // written here although a black pen is not, and Font.Pitch is missing because it is at its
    // default. The style is an empty set: 0B and at once the closing 00.
    return Short("Font.Color") + Ident("clBlack") + Property("Font.Height", "02 F3") + Short("Font.Name")
         + Str("Arial") + Property("Font.Style", "0B 00");
}

TEST_F(ObjectKindStreamsTest, ANewLabelStoresItsTextItsFontAndWhatHasNoDefault)
{
    // Transparent, BackColor and BorderStyle are stored even on an untouched label, and
    // Transparent starts as true here, unlike on a shape. Angle, depths and directions are at
    // their defaults and stay out.
    const auto label = NewObject<TELabel>();
    EXPECT_EQ(Record(*label),
              (RecordStart("TELabel", "Component0") + WorkedExampleGeometry() + Short("Caption") + Str("Text")
               + DefaultFontRecords() + Property("Transparent", "09") + Short("BackColor") + Ident("clWhite")
               + Short("BorderStyle") + Ident("bsNone") + Bytes("00 00"))
                  );
}

TEST_F(ObjectKindStreamsTest, LabelPropertiesAreStoredInOrderAndReadBack)
{
    auto label = std::make_unique<TELabel>(&parent_);
    label->setObjectName(QStringLiteral("Component0"));
    // The angle goes in before the bounds, unlike with NewObject, so 33 by 142 is set on a label
    // already turned by 90 degrees.
    label->SetAngle(90);
    label->SetBounds(10, 20, 33, 142);
    label->SetAlignment(TAlignment::taRightJustify);
    label->SetDepthHighlight(2);
    label->SetDepthShadow(3);
    label->SetDirectionHighlight(THighlightDirection::hdright);
    label->SetDirectionShadow(TShadowDirection::sdDown);
    label->SetcolorHighlight(0x00FFFF);
    label->SetcolorShadow(0x102030);
    label->SetCaption(QStringLiteral("Hello"));
    label->SetFont({QStringLiteral("Times New Roman"), -21, 0x800080, TFontPitch::fpDefault, StoredFont::fsBold});
    label->SetTransparent(false);
    label->SetBackColor(0x0000FF);
    label->SetBorderStyle(TLabelBorderStyle::bsSingle);
    const QByteArray list = List(*label);
    // One signed byte reaches 127, so the width 33 is 02 21 while the height 142 needs two bytes,
    // 03 8E 00. The shadow colour 0x102030 has no name and is written low byte first as 30 20 10
    // 00. A set is 0B, then the names of its members, then 00.
    const QByteArray expected =
        Bytes("01") + RecordStart("TELabel", "Component0") + Property("Left", "02 0A") + Property("Top", "02 14")
        + Property("Width", "02 21") + Property("Height", "03 8E 00") + Property("Locked", "08")
        + Property("Unselectable", "08") + Short("Alignment") + Ident("taRightJustify")
        + Property("DepthHighlight", "02 02") + Property("DepthShadow", "02 03") + Short("DirectionHighlight")
        + Ident("hdright") + Short("DirectionShadow") + Ident("sdDown") + Short("colorHighlight") + Ident("clYellow")
        + Property("colorShadow", "04 30 20 10 00") + Property("Angle", "02 5A") + Short("Caption") + Str("Hello")
        + Short("Font.Color") + Ident("clPurple") + Property("Font.Height", "02 EB") + Short("Font.Name")
        + Str("Times New Roman") + Short("Font.Style") + Bytes("0B") + Short("fsBold") + Bytes("00")
        + Property("Transparent", "08") + Short("BackColor") + Ident("clRed") + Short("BorderStyle")
        + Ident("bsSingle") + Bytes("00 00 00");
    EXPECT_EQ(list, expected);

    TELabel *copy = ReadBack<TELabel>(list);
    ASSERT_NE(copy, nullptr);
    // The stored bounds already belong to the stored angle.
    EXPECT_EQ(copy->geometry(), QRect(10, 20, 33, 142));
    EXPECT_EQ(copy->Angle(), 90);
    EXPECT_EQ(copy->DirectionHighlight(), THighlightDirection::hdright);
    EXPECT_EQ(copy->Font(), label->Font());
    EXPECT_EQ(copy->Caption(), QStringLiteral("Hello"));
    EXPECT_EQ(List(*copy), list);
}

TEST_F(ObjectKindStreamsTest, ANewMultiLineLabelStoresItsFontAndAutoSize)
{
    // With no lines there is no Items.Strings at all, and the false AutoSize is stored all the
    // same.
    const auto label = NewObject<TEMultiLineLabel>();
    EXPECT_EQ(Record(*label), (RecordStart("TEMultiLineLabel", "Component0") + WorkedExampleGeometry()
                                          + Property("AutoSize", "08") + DefaultFontRecords() + Bytes("00 00"))
                                             );
}

TEST_F(ObjectKindStreamsTest, MultiLinePropertiesAreStoredInOrderAndReadBack)
{
    auto label = NewObject<TEMultiLineLabel>();
    // The empty middle line must survive. It is written as a string value of its own, so it is not
    // mistaken for the 00 that ends the list.
    label->SetItems({QStringLiteral("Mr J. Smith"), QString(), QStringLiteral("Springfield")});
    // The expected record still holds the worked example geometry, so turning AutoSize on here
    // must leave the stored bounds as they were.
    label->SetAutoSize(true);
    label->SetAlignment(TAlignment::taCenter);
    label->SetWordWrap(true);
    const QByteArray list = List(*label);
    EXPECT_EQ(list, (Bytes("01") + RecordStart("TEMultiLineLabel", "Component0") + WorkedExampleGeometry()
                                + Property("Items.Strings", "01") + Str("Mr J. Smith") + Str("") + Str("Springfield")
                                + Bytes("00") + Property("AutoSize", "09") + Short("Alignment") + Ident("taCenter")
                                + DefaultFontRecords() + Property("WordWrap", "09") + Bytes("00 00 00"))
                                   );

    TEMultiLineLabel *copy = ReadBack<TEMultiLineLabel>(list);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Items(), label->Items());
    EXPECT_TRUE(copy->AutoSize());
    EXPECT_TRUE(copy->WordWrap());
    EXPECT_EQ(copy->Alignment(), TAlignment::taCenter);
    EXPECT_EQ(List(*copy), list);
}

struct KeptCase {
    const char *name;
    QByteArray className;
    // Name and encoded value together, exactly as they must turn up again in the output.
    QByteArray property;

    friend void PrintTo(const KeptCase &c, std::ostream *os) { *os << c.name; }
};

class KeptValueTest : public ObjectKindStreamsTest, public ::testing::WithParamInterface<KeptCase> {};

// Values far beyond what drawing takes are read and written back as stored; only drawing
// limits them.
TEST_P(KeptValueTest, ReadsAndWritesBackAsStored)
{
    // The record holds this one property, so size and all else come from the constructor until the
    // resize below.
    const QByteArray list = Bytes("01") + RecordStart(GetParam().className, "Component0") + GetParam().property
                          + Bytes("00 00 00");
    TGGraphicControl *object = ReadBack<TGGraphicControl>(list);
    ASSERT_NE(object, nullptr);
    // grab paints the widget into a pixmap without showing it, so the drawing code runs with the
    // extreme value on an area of 120 by 60. If painting clamped the property itself and not a
    // local copy, the check below would fail.
    object->resize(120, 60);
    object->grab();
    // The output also holds geometry and other properties that were not in the input, so the test
    // looks for the bytes within it.
    EXPECT_TRUE(List(*object).contains(GetParam().property));
}

// The numbers lie just past a limit or at the end of the 32-bit range. 02 65 is 101 percent, 02 FF
// is -1 and 03 E9 03 is 1001. 04 FF FF FF 7F is 2147483647, where adding one would overflow, and
// 04 00 00 00 80 is -2147483648, whose negative does not fit an int. Drawing code has to limit
// such values before it calculates with them.
INSTANTIATE_TEST_SUITE_P(
    Values, KeptValueTest,
    ::testing::Values(KeptCase{"RoundingBeyondTheWholeSide", "TEShapes", Property("RoundPerc", "02 65")},
                      KeptCase{"NegativeRounding", "TEShapes", Property("RoundPerc", "02 FF")},
                      KeptCase{"LargestRounding", "TEShapes", Property("RoundPerc", "04 FF FF FF 7F")},
                      KeptCase{"HugeShadow", "TELabel", Property("DepthShadow", "04 00 00 00 80")},
                      KeptCase{"HugeHighlight", "TELabel", Property("DepthHighlight", "04 FF FF FF 7F")},
                      KeptCase{"LinePenTooWide", "TELineShape", Property("Pen.Width", "03 E9 03")},
                      KeptCase{"ShapePenNarrowest", "TEShapes", Property("Pen.Width", "04 00 00 00 80")},
                      KeptCase{"FontTooTall", "TEMultiLineLabel", Property("Font.Height", "04 00 00 01 00")},
                      KeptCase{"FontTallestCells", "TELabel", Property("Font.Height", "04 FF FF FF 7F")}),
    [](const ::testing::TestParamInfo<KeptCase> &info) { return std::string(info.param.name); });

}  // namespace
