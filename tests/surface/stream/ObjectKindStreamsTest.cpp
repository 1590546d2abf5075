#include "surface/stream/ObjectKindStreams.h"

#include "objects/TELineShape.h"
#include "objects/TEShapes.h"
#include "surface/stream/ObjectReader.h"
#include "surface/stream/ObjectWriter.h"
#include "surface/stream/StreamClasses.h"
#include "surface/stream/StreamError.h"
#include "surface/stream/ValueReader.h"

#include "support/StampwellTest.h"
#include "support/StreamBytes.h"

#include <QAction>
#include <QMenu>
#include <memory>

namespace {

class ObjectKindStreamsTest : public StampwellTest {
protected:
    ObjectKindStreamsTest() { RegisterEnvelopeStreamClasses(classes_); }

    template <typename Kind>
    std::unique_ptr<Kind> NewObject()
    {
        auto object = std::make_unique<Kind>(&parent_);
        object->setObjectName(QStringLiteral("Component0"));
        object->SetBounds(10, 20, 100, 15);
        return object;
    }

    QByteArray List(const TGGraphicControl &object)
    {
        return Written([&](ValueWriter &w) { WriteObjectList(w, classes_, {const_cast<TGGraphicControl *>(&object)}); });
    }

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
    const QByteArray expected = Bytes("54 50 46 30") + Short("TELineShape") + Short("Component0")
                              + WorkedExampleGeometry() + Bytes("00 00");
    EXPECT_EQ(Record(*line).toHex(' '), expected.toHex(' '));

    const TELineShape *copy = ReadBack<TELineShape>(Bytes("01") + expected + Bytes("00"));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->geometry(), QRect(10, 20, 100, 15));
    EXPECT_EQ(copy->LineStyle(), TLineStyle::stHorizontal);
    EXPECT_EQ(copy->Pen(), GdiPen());
}

struct PenColorCase {
    const char *name;
    TColor color;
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
    const QByteArray expected = RecordStart("TELineShape", "Component0") + WorkedExampleGeometry()
                              + (GetParam().value.isEmpty() ? QByteArray() : Short("Pen.Color") + GetParam().value)
                              + Bytes("00 00");
    EXPECT_EQ(Record(*line).toHex(' '), expected.toHex(' '));
    const TELineShape *copy = ReadBack<TELineShape>(Bytes("01") + expected + Bytes("00"));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Pen().color, GetParam().color);
}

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

TEST_F(ObjectKindStreamsTest, ANewRectangleStoresOnlyItsGeometryAndTransparent)
{
    const auto shape = NewObject<TEShapes>();
    EXPECT_EQ(Record(*shape).toHex(' '), (RecordStart("TEShapes", "Component0") + WorkedExampleGeometry()
                                          + Property("Transparent", "08") + Bytes("00 00"))
                                             .toHex(' '));
}

TEST_F(ObjectKindStreamsTest, ShapePropertiesAreStoredInOrderAndReadBack)
{
    auto shape = NewObject<TEShapes>();
    shape->SetShape(TShapeType::stRoundRect);
    shape->SetRoundPerc(40);
    shape->SetTransparent(true);
    shape->SetBrush({0x00FFFF, TBrushStyle::bsClear, {}});
    shape->SetPen({0x800000, TPenStyle::psDot, 4, TPenMode::pmMask});
    const QByteArray list = List(*shape);
    const QByteArray expected =
        Bytes("01") + RecordStart("TEShapes", "Component0") + WorkedExampleGeometry() + Property("Transparent", "09")
        + Short("Brush.Color") + Ident("clYellow") + Short("Brush.Style") + Ident("bsClear") + Short("Pen.Color")
        + Ident("clNavy") + Short("Pen.Mode") + Ident("pmMask") + Short("Pen.Style") + Ident("psDot")
        + Property("Pen.Width", "02 04") + Property("RoundPerc", "02 28") + Short("Shape") + Ident("stRoundRect")
        + Bytes("00 00 00");
    EXPECT_EQ(list.toHex(' '), expected.toHex(' '));

    TEShapes *copy = ReadBack<TEShapes>(list);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Shape(), TShapeType::stRoundRect);
    EXPECT_EQ(copy->RoundPerc(), 40);
    EXPECT_TRUE(copy->Transparent());
    EXPECT_EQ(copy->Brush(), shape->Brush());
    EXPECT_EQ(copy->Pen(), shape->Pen());
    EXPECT_EQ(List(*copy).toHex(' '), list.toHex(' '));
}

// The menu is built after the properties are read, so it fits the shape read.
TEST_F(ObjectKindStreamsTest, ARoundedShapeReadFromAFileOffersTheDegreeOfRounding)
{
    const auto hasRounding = [](const TEShapes &shape) {
        for (const QAction *item : shape.ObjectMenu()->actions())
            if (item->text() == QStringLiteral("Degree of Rounding"))
                return true;
        return false;
    };
    auto rounded = NewObject<TEShapes>();
    rounded->SetShape(TShapeType::stRoundSquare);
    const TEShapes *roundedCopy = ReadBack<TEShapes>(List(*rounded));
    const TEShapes *plainCopy = ReadBack<TEShapes>(List(*NewObject<TEShapes>()));
    ASSERT_TRUE(roundedCopy && plainCopy);
    EXPECT_TRUE(hasRounding(*roundedCopy));
    EXPECT_FALSE(hasRounding(*plainCopy));
}

TEST_F(ObjectKindStreamsTest, ARoundingBeyondTheWholeSideIsRefused)
{
    const QByteArray list = Bytes("01") + RecordStart("TEShapes", "Component0") + Property("RoundPerc", "02 65")
                          + Bytes("00 00 00");
    ValueReader values(list);
    ObjectReader reader(values, classes_);
    try {
        reader.ReadObjectList(&parent_);
        ADD_FAILURE() << "read without error";
    } catch (const StreamError &error) {
        EXPECT_EQ(error.Message(), QStringLiteral("Error reading Component0.RoundPerc: Invalid property value"));
    }
}

TEST_F(ObjectKindStreamsTest, LinePropertiesAreStoredInOrderAndReadBack)
{
    auto line = NewObject<TELineShape>();
    line->SetLineStyle(TLineStyle::stAngleSlopingDown);
    line->SetPen({0x0000FF, TPenStyle::psSolid, 5, TPenMode::pmCopy});
    const QByteArray list = List(*line);
    EXPECT_EQ(list.toHex(' '), (Bytes("01") + RecordStart("TELineShape", "Component0") + WorkedExampleGeometry()
                                + Short("LineStyle") + Ident("stAngleSlopingDown") + Short("Pen.Color") + Ident("clRed")
                                + Property("Pen.Width", "02 05") + Bytes("00 00 00"))
                                   .toHex(' '));
    const TELineShape *copy = ReadBack<TELineShape>(list);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->LineStyle(), TLineStyle::stAngleSlopingDown);
    EXPECT_EQ(copy->Pen(), line->Pen());
}

}  // namespace
