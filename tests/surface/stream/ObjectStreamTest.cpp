/*
 * Tests the general machinery that stores lists of objects and the envelope size, using a test
 * kind whose properties cover each sort of value. Expected records are built by hand and compared
 * byte for byte, then read back onto a parent widget that owns the results. Further tests follow
 * the order of events while reading: naming, the handler after each object, and the word that
 * loading is over once the list has ended. Tables of broken input fix the error messages, and a
 * last test cuts and alters a whole document to see that reading ends in a result or a
 * StreamError.
 */
#include "surface/stream/ObjectReader.h"
#include "surface/stream/ObjectWriter.h"
#include "surface/stream/EnvelopeSize.h"
#include "surface/stream/StreamError.h"
#include "surface/stream/ValueReader.h"
#include "surface/stream/ValueWriter.h"

#include "objects/ObjectMenuDriver.h"
#include "support/StampwellTest.h"
#include "support/StreamBytes.h"
#include "support/StreamTestKind.h"
#include "support/TestObject.h"

#include <QBuffer>
#include <QPointer>
#include <functional>
#include <memory>

namespace {

// What a fresh test kind writes of its own: the font, and the two properties stored always.
QByteArray DefaultTestKindProperties()
{
    return Short("Font.Color") + Ident("clBlack") + Property("Font.Height", "02 F3") + Short("Font.Name")
         + Str("Arial") + Property("Font.Style", "0B 00") + Property("Transparent", "08") + Short("BackColor")
         + Ident("clWhite");
}

class ObjectStreamTest : public StampwellTest {
protected:
    // The bounds are those of the worked example geometry in the expected records. The object
    // hangs on the same parent_ that ReadList reads onto, which matters after a failed read.
    std::unique_ptr<StreamTestKind> NewObject(const QString &className = QStringLiteral("TTestKind"))
    {
        auto object = std::make_unique<StreamTestKind>(className, &parent_);
        object->setObjectName(QStringLiteral("Component0"));
        object->SetBounds(10, 20, 100, 15);
        return object;
    }

    // Throws StreamError when the object's class is not in classes_.
    QByteArray Record(const TGGraphicControl &object)
    {
        return Written([&](ValueWriter &w) { WriteRootObject(w, classes_, object); });
    }

    // Reads a list of records onto the parent; the error message, or empty on success.
    QString ReadList(const QByteArray &bytes)
    {
        ValueReader values(bytes);
        ObjectReader reader(values, classes_);
        // The hook is looked up at each call, so a test may set objectRead_ at any time before
        // reading. An empty std::function would throw when called, hence the test.
        reader.ObjectRead = [this](TGGraphicControl &object) {
            if (objectRead_)
                objectRead_(object);
        };
        try {
            const QList<TGGraphicControl *> objects = reader.ReadObjectList(&parent_);
            // The cast is unchecked: it relies on the registry making nothing but the test kind in
            // these tests.
            for (TGGraphicControl *object : objects)
                read_.append(static_cast<StreamTestKind *>(object));
        } catch (const StreamError &error) {
            // After a throw there is no returned list, so the objects that remain are collected
            // from the parent. This also picks up any object from NewObject that is still alive,
            // so failure tests should not keep one.
            for (QObject *child : parent_.children())
                if (auto *object = dynamic_cast<StreamTestKind *>(child))
                    read_.append(object);
            return error.Message();
        }
        return QString();
    }

    // Takes a complete record, with both of its closing zeros.
    QString ReadRecord(const QByteArray &record) { return ReadList(Bytes("01") + record + Bytes("00")); }

    // Call this only after a read that is known to have succeeded. The count check does not stop
    // the test, because the function has to return a reference.
    StreamTestKind &Only()
    {
        EXPECT_EQ(read_.size(), 1);
        return *read_.value(0);
    }

    QWidget parent_;
    StreamClasses classes_ = TestStreamClasses();
    // These pointers do not own anything; parent_ does. A QPointer turns null when its object is
    // deleted, so an entry cannot dangle.
    QList<QPointer<StreamTestKind>> read_;
    std::function<void(TGGraphicControl &)> objectRead_;
};

TEST_F(ObjectStreamTest, No10EnvelopeListIsWrittenByteForByte)
{
    // The list holds the two sides and then the integer code, between 01 and 00. 4.125 and 9.5
    // have exact binary forms, so reading must give back equal values.
    const QByteArray bytes = Written([](ValueWriter &w) { WriteEnvelopeList(w, {4.125f, 9.5f, 20}); });
    EXPECT_EQ(bytes, Envelope10List());
    ValueReader reader(bytes);
    EXPECT_EQ(ReadEnvelopeList(reader), (EnvelopeSize{4.125f, 9.5f, 20}));
}

TEST_F(ObjectStreamTest, PropertiesAtTheirDefaultsAreLeftOut)
{
    const auto object = NewObject();
    const QByteArray expected =
        RecordStart("TTestKind", "Component0") + WorkedExampleGeometry() + DefaultTestKindProperties() + Bytes("00 00");
    EXPECT_EQ(Record(*object), expected);
}

TEST_F(ObjectStreamTest, EveryPropertyIsWrittenInStoredOrder)
{
    // Each property gets a value other than its default, since one at its default could be missing
    // from the output without notice. The order of these assignments has no bearing on the stored
    // order.
    auto object = NewObject();
    object->SetTag(7);
    object->SetCursorId(-21);
    object->SetHint(QStringLiteral("tip"));
    object->SetLocked(true);
    object->alignment = TAlignment::taCenter;
    object->angle = 90;
    object->caption = QStringLiteral("Hi");
    object->font = {QStringLiteral("Courier New"), -16, 0x000080, TFontPitch::fpFixed,
                    StoredFont::fsBold | StoredFont::fsStrikeOut};
    object->transparent = true;
    object->wordWrap = true;
    object->backColor = 0x123456;
    object->pen = {0x000001, TPenStyle::psDash, 0, TPenMode::pmXor};
    object->brush = {0x80000005, TBrushStyle::bsDiagCross, {}};
    object->items = {QStringLiteral("one"), QString()};
    object->picture = {QStringLiteral("TBitmap"), Bytes("00000000")};

    // -21 and -16 fit one signed byte as EB and F0, and 0x123456 needs four, low byte first. Width
    // 0 is not the pen's default and so is stored. The picture's length 0C counts all that follows
    // it in the block: one length byte, the seven letters of TBitmap and four bytes of data make
    // 12.
    const QByteArray expected =
        RecordStart("TTestKind", "Component0") + Property("Tag", "02 07") + Property("Left", "02 0A")
        + Property("Top", "02 14") + Property("Width", "02 64") + Property("Height", "02 0F")
        + Property("Cursor", "02 EB") + Short("Hint") + Str("tip") + Property("Locked", "09")
        + Property("Unselectable", "08") + Short("Alignment") + Ident("taCenter") + Property("Angle", "02 5A")
        + Short("Caption") + Str("Hi") + Short("Font.Color") + Ident("clMaroon") + Property("Font.Height", "02 F0")
        + Short("Font.Name") + Str("Courier New") + Short("Font.Pitch") + Ident("fpFixed") + Short("Font.Style")
        + Bytes("0B") + Short("fsBold") + Short("fsStrikeOut") + Bytes("00") + Property("Transparent", "09")
        + Property("WordWrap", "09") + Property("BackColor", "04 56 34 12 00") + Property("Pen.Color", "02 01")
        + Short("Pen.Mode") + Ident("pmXor") + Short("Pen.Style") + Ident("psDash") + Property("Pen.Width", "02 00")
        + Short("Brush.Color") + Ident("clWindow") + Short("Brush.Style") + Ident("bsDiagCross")
        + Property("Items.Strings", "01") + Str("one") + Str("") + Bytes("00") + Property("Picture.Data", "0A 0C000000")
        + Short("TBitmap") + Bytes("00000000") + Bytes("00 00");
    EXPECT_EQ(Record(*object), expected);
}

TEST_F(ObjectStreamTest, ReadingAndWritingAgainGivesTheSameBytes)
{
    auto object = NewObject();
    object->SetUnselectable(true);
    // 300 characters are more than a one-byte length can count, and U+00E9 lies outside ASCII, so
    // this goes beyond what a short plain string can hold. The 400-character line and the
    // 3000-byte picture below do the same for lists and binary blocks.
    object->caption = QString(300, QChar(0x00E9));
    object->font.style = StoredFont::fsItalic | StoredFont::fsUnderline;
    object->backColor = clNone;
    object->pen = {0x00FF00, TPenStyle::psInsideFrame, 12, TPenMode::pmNotXor};
    object->brush = {0x0000FF, TBrushStyle::bsClear, {}};
    object->items = {QStringLiteral("first line"), QString(400, QLatin1Char('z'))};
    object->picture = {QStringLiteral("TMetafile"), QByteArray(3000, '\x7F')};
    object->alignment = TAlignment::taRightJustify;
    const QByteArray first = Written([&](ValueWriter &w) { WriteObjectList(w, classes_, {object.get()}); });

    // Only() needs a read object, so the test must stop here if reading failed.
    ASSERT_EQ(ReadList(first), QString());
    StreamTestKind &copy = Only();
    EXPECT_EQ(copy.geometry(), QRect(10, 20, 100, 15));
    EXPECT_TRUE(copy.Unselectable());
    EXPECT_FALSE(copy.Locked());
    EXPECT_EQ(copy.caption, object->caption);
    EXPECT_EQ(copy.font, object->font);
    EXPECT_EQ(copy.backColor, clNone);
    EXPECT_EQ(copy.pen, object->pen);
    EXPECT_EQ(copy.brush, object->brush);
    EXPECT_EQ(copy.items, object->items);
    EXPECT_EQ(copy.picture, object->picture);
    EXPECT_EQ(copy.alignment, TAlignment::taRightJustify);

    // Equal bytes also cover stored properties that the checks above do not name.
    const QByteArray second = Written([&](ValueWriter &w) { WriteObjectList(w, classes_, {&copy}); });
    EXPECT_EQ(second, first);
}

TEST_F(ObjectStreamTest, NamesAreMatchedWithoutRegardToCase)
{
    // Besides odd capitals, this record holds forms the writer does not choose: 5 in four bytes
    // where one would do, and a boolean as the identifier true instead of 09. The reader has to
    // accept these too.
    const QByteArray record = RecordStart("ttestKIND", "Component0") + Property("LEFT", "04 05000000")
                            + Short("font.COLOR") + Ident("CLRED") + Short("Alignment") + Ident("TACENTER")
                            + Short("transparent") + Ident("true") + Short("Font.Style") + Bytes("0B")
                            + Short("FSITALIC") + Short("fsShadow") + Bytes("00") + Bytes("00 00");
    ASSERT_EQ(ReadRecord(record), QString());
    StreamTestKind &object = Only();
    // The object reports the registered spelling, not the one in the record, so writing it again
    // restores the usual name.
    EXPECT_EQ(object.ClassName(), QStringLiteral("TTestKind"));
    EXPECT_EQ(object.Left(), 5);
    EXPECT_EQ(object.font.color, clRed);
    EXPECT_EQ(object.alignment, TAlignment::taCenter);
    EXPECT_TRUE(object.transparent);
    // Members the set type does not have are passed over.
    EXPECT_EQ(object.font.style, int(StoredFont::fsItalic));
}

TEST_F(ObjectStreamTest, AnUnknownGraphicClassLoadsAsAnEmptyPicture)
{
    // The length 0F is 15: one length byte, ten letters of TJPEGImage and four bytes of data.
    const QByteArray block = Short("TJPEGImage") + Bytes("FFD8FFE0");
    // The length holds zero bytes, at which a plain C string would end, so it is passed with an
    // explicit size. fromRawData does not copy, which is fine for a literal.
    const QByteArray record = RecordStart("TTestKind", "Component0") + Short("Picture.Data") + Bytes("0A")
                            + QByteArray::fromRawData("\x0F\x00\x00\x00", 4) + block + Property("Angle", "02 2D")
                            + Bytes("00 00");
    ASSERT_EQ(ReadRecord(record), QString());
    // The unknown class is no error. The angle stored after it, 2D or 45, can only arrive if the
    // reader skipped the block by its exact length.
    EXPECT_TRUE(Only().picture.IsEmpty());
    EXPECT_EQ(Only().angle, 45);
}

TEST_F(ObjectStreamTest, ObjectsLearnTheyAreLoadedOnlyOnceTheWholeListIsRead)
{
    const QByteArray two = RecordStart("TTestKind", "A") + Bytes("00 00") + RecordStart("TTestKind", "B")
                         + Bytes("00 00");
    int seenLoaded = 0;
    QList<StreamTestKind *> seen;
    // The handler runs while the list is still being read. It adds up the loaded counts of the
    // objects seen so far, so an object told as soon as its own record ended would make the sum
    // more than zero.
    objectRead_ = [&](TGGraphicControl &object) {
        EXPECT_TRUE(object.Loading());
        seen.append(static_cast<StreamTestKind *>(&object));
        for (const StreamTestKind *earlier : seen)
            seenLoaded += earlier->loadedCount;
    };
    ASSERT_EQ(ReadList(Bytes("01") + two + Bytes("00")), QString());
    EXPECT_EQ(seenLoaded, 0);
    ASSERT_EQ(read_.size(), 2);
    EXPECT_EQ(read_[0]->objectName(), QStringLiteral("A"));
    EXPECT_EQ(read_[1]->objectName(), QStringLiteral("B"));
    // After the list each object must have been told exactly once, when its loading state was
    // already over. isVisibleTo asks whether it would show if the parent did, as the parent itself
    // is never shown here.
    for (const auto &object : read_) {
        EXPECT_EQ(object->loadedCount, 1);
        EXPECT_FALSE(object->loadedWhileLoading);
        EXPECT_FALSE(object->Loading());
        EXPECT_TRUE(object->isVisibleTo(&parent_));
        EXPECT_NE(ShownObjectMenu(object), nullptr);
    }
    // Reading order is stacking order: the newest child is on top.
    EXPECT_EQ(parent_.children().indexOf(read_[0]), parent_.children().indexOf(read_[1]) - 1);
}

TEST_F(ObjectStreamTest, TheNameHandlerNamesEveryObjectRead)
{
    const QByteArray list = Bytes("01") + RecordStart("TTestKind", "Special3") + Bytes("00 00")
                          + RecordStart("TTestKind", "Component0") + Bytes("00 00") + Bytes("00");
    ValueReader values(list);
    ObjectReader reader(values, classes_);
    QStringList storedNames;
    // Component1 counts as taken, whatever its case. Special3 therefore gets Component0; the
    // second object, stored as Component0, finds 0 given away and 1 taken and becomes Component2.
    ComponentNamer namer({QStringLiteral("component1")});
    // The handler gets the stored name of each object in stream order, and what it returns becomes
    // the object's name. It must be set before reading starts.
    reader.NameHandler = [&](const QString &storedName) {
        storedNames.append(storedName);
        return namer(storedName);
    };
    const QList<TGGraphicControl *> objects = reader.ReadObjectList(&parent_);
    EXPECT_EQ(storedNames, QStringList({QStringLiteral("Special3"), QStringLiteral("Component0")}));
    ASSERT_EQ(objects.size(), 2);
    EXPECT_EQ(objects[0]->objectName(), QStringLiteral("Component0"));
    EXPECT_EQ(objects[1]->objectName(), QStringLiteral("Component2"));
}

TEST(ComponentNamerTest, GivesTheFirstFreeNumbersAndThenTheStoredNames)
{
    // With 0 and 2 taken, the first free numbers are 1 and 3. Special1 does not use up number 1,
    // because only names of the form Component plus a number count.
    ComponentNamer namer({QStringLiteral("Component0"), QStringLiteral("COMPONENT2"), QStringLiteral("Special1")});
    EXPECT_EQ(namer(QStringLiteral("A")), QStringLiteral("Component1"));
    EXPECT_EQ(namer(QStringLiteral("B")), QStringLiteral("Component3"));
    // 1000 is the last number the namer gives. After that it hands back the stored name unchanged,
    // as the next check shows.
    for (int n = 4; n <= 1000; ++n)
        ASSERT_EQ(namer(QStringLiteral("C")), QStringLiteral("Component") + QString::number(n));
    EXPECT_EQ(namer(QStringLiteral("Last")), QStringLiteral("Last"));
}

TEST_F(ObjectStreamTest, ObjectsBeforeAFailureStayAndTheFailingOneIsRemoved)
{
    // Bad first gets a valid angle and then an empty string, 06 00, where an integer belongs. It
    // fails half filled, so it must be removed whole, while Good, whose record was complete,
    // stays.
    const QByteArray list = Bytes("01") + RecordStart("TTestKind", "Good") + Property("Angle", "02 01")
                          + Bytes("00 00") + RecordStart("TTestKind", "Bad") + Property("Angle", "02 02")
                          + Property("Angle", "06 00") + Bytes("00 00") + Bytes("00");
    EXPECT_EQ(ReadList(list), QStringLiteral("Error reading Bad.Angle: Invalid property value"));
    ASSERT_EQ(read_.size(), 1);
    EXPECT_EQ(read_[0]->objectName(), QStringLiteral("Good"));
    // Still usable: told it is loaded, with its menu.
    EXPECT_EQ(read_[0]->loadedCount, 1);
    EXPECT_FALSE(read_[0]->Loading());
}

TEST_F(ObjectStreamTest, WritingAnUnregisteredKindIsRefused)
{
    TestObject object(&parent_);
    // The inner catch checks the message and throws again, so that EXPECT_THROW still sees the
    // exception and can check its type. Without the second throw the outer check would fail.
    EXPECT_THROW(
        {
            try {
                Record(object);
            } catch (const StreamError &error) {
                EXPECT_EQ(error.Message(), QStringLiteral("Class TTestObject not found"));
                throw;
            }
        },
        StreamError);
}

struct FailureCase {
    const char *name;
    // The whole input from the first list byte on, so that a case can also damage the list or the
    // record header.
    QByteArray list;
    const char *message;

    friend void PrintTo(const FailureCase &c, std::ostream *os) { *os << c.name; }
};

// Three refusals of a property name are kept apart. A dotted path through a plain value, such as
// Left.Color or Font.Color.Red, is an invalid path. An unknown name at the start or within a
// contained object, such as Shadow.Depth or Pen.Cap, does not exist. A known name with a value
// that does not suit it is an invalid value.
class ReadFailureTest : public ObjectStreamTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(ReadFailureTest, StopsWithTheFormatsMessage)
{
    // ReadList returns an empty string on success, so input that is wrongly accepted fails this
    // comparison too.
    EXPECT_EQ(ReadList(GetParam().list), QLatin1String(GetParam().message));
}

// The zeros end properties, children and list. Do not use this for a value that breaks off in the
// middle: after 04 01 the three zeros would complete the integer 1, which is why EndsInsideAValue
// builds its own bytes.
QByteArray OneRecord(const QByteArray &properties, const QByteArray &objectName = "Component0")
{
    return Bytes("01") + RecordStart("TTestKind", objectName) + properties + Bytes("00 00 00");
}

// Failures before the first property give the plain message; after that it is led by object and
// property, with the class standing in for an empty object name. The value of an unknown property
// is read through before the refusal, so one cut short reports a read error instead: 0C FF 00 00
// 00 announces 255 bytes that do not follow. A picture's class name must fit its own block: with
// length 2, the name length 07 has one letter left to read.
INSTANTIATE_TEST_SUITE_P(
    Failures, ReadFailureTest,
    ::testing::Values(
        FailureCase{"WrongSignature", Bytes("01") + QByteArray("TPF1") + Short("TTestKind") + Short("A") + Bytes("00 00 00"),
                    "Invalid stream format"},
        FailureCase{"EmptyInput", QByteArray(), "Stream read error"},
        FailureCase{"EndsInsideTheClassName", Bytes("01") + QByteArray("TPF0") + Bytes("09") + QByteArray("TTest"),
                    "Stream read error"},
        FailureCase{"EndsBeforeTheListEnds", Bytes("01") + RecordStart("TTestKind", "A") + Bytes("00 00"),
                    "Stream read error"},
        FailureCase{"UnregisteredClass", Bytes("01") + RecordStart("TButton", "A") + Bytes("00 00 00"),
                    "Class TButton not found"},
        FailureCase{"MissingListStart", RecordStart("TTestKind", "A") + Bytes("00 00 00"), "Invalid property value"},
        FailureCase{"ValueOfTheWrongType", OneRecord(Property("Left", "06 01 41")),
                    "Error reading Component0.Left: Invalid property value"},
        FailureCase{"IdentifierForAPlainInteger", OneRecord(Short("Left") + Ident("clRed")),
                    "Error reading Component0.Left: Invalid property value"},
        FailureCase{"EndsInsideAValue", Bytes("01") + RecordStart("TTestKind", "Component0") + Property("Left", "04 01"),
                    "Error reading Component0.Left: Stream read error"},
        FailureCase{"PathThroughAPlainValue", OneRecord(Property("Left.Color", "02 01")),
                    "Error reading Component0.Left.Color: Invalid property path"},
        FailureCase{"PathThroughAContainedValue", OneRecord(Property("Font.Color.Red", "02 01")),
                    "Error reading Component0.Font.Color.Red: Invalid property path"},
        FailureCase{"UnknownProperty", OneRecord(Property("Colour", "01 02 01 00")),
                    "Error reading Component0.Colour: Property does not exist"},
        FailureCase{"UnknownPathStart", OneRecord(Property("Shadow.Depth", "02 01")),
                    "Error reading Component0.Shadow.Depth: Property does not exist"},
        FailureCase{"UnknownMemberOfAContainedObject", OneRecord(Property("Pen.Cap", "02 01")),
                    "Error reading Component0.Pen.Cap: Property does not exist"},
        FailureCase{"UnknownPropertyWithAValueCutShort", OneRecord(Property("Colour", "0C FF 00 00 00")),
                    "Error reading Component0.Colour: Stream read error"},
        FailureCase{"EventHandlerReference", OneRecord(Short("OnClick") + Ident("ButtonClick")),
                    "Error reading Component0.OnClick: Property does not exist"},
        FailureCase{"ComponentReference", OneRecord(Short("Font") + Ident("Form1Font")),
                    "Error reading Component0.Font: Invalid property value"},
        FailureCase{"EnumerationNameOfNoValue", OneRecord(Short("Alignment") + Ident("taJustify")),
                    "Error reading Component0.Alignment: Invalid property value"},
        FailureCase{"BooleanNameOfNoValue", OneRecord(Short("Transparent") + Ident("Maybe")),
                    "Error reading Component0.Transparent: Invalid property value"},
        FailureCase{"BooleanAsInteger", OneRecord(Property("Locked", "02 01")),
                    "Error reading Component0.Locked: Invalid property value"},
        FailureCase{"ColourNameOfNoValue", OneRecord(Short("BackColor") + Ident("clMauve")),
                    "Error reading Component0.BackColor: Invalid property value"},
        FailureCase{"Collection", OneRecord(Property("Items.Strings", "0E 00")),
                    "Error reading Component0.Items.Strings: Invalid property value"},
        FailureCase{"LineThatIsNoString", OneRecord(Property("Items.Strings", "01 02 05 00")),
                    "Error reading Component0.Items.Strings: Invalid property value"},
        FailureCase{"PictureBlockLongerThanTheFile", OneRecord(Property("Picture.Data", "0A 00 01 00 00 07")),
                    "Error reading Component0.Picture.Data: Stream read error"},
        FailureCase{"PictureClassLongerThanItsBlock", OneRecord(Property("Picture.Data", "0A 02 00 00 00 07 54")),
                    "Error reading Component0.Picture.Data: Stream read error"},
        FailureCase{"AbsurdFontSize", OneRecord(Property("Font.Size", "04 00 00 01 00")),
                    "Error reading Component0.Font.Size: Invalid property value"},
        FailureCase{"AbsurdLeft", OneRecord(Property("Left", "04 FF FF FF 7F")),
                    "Error reading Component0.Left: Invalid property value"},
        FailureCase{"AbsurdHeight", OneRecord(Property("Height", "04 00 00 00 80")),
                    "Error reading Component0.Height: Invalid property value"},
        FailureCase{"UnnamedObjectIsNamedByItsClass", OneRecord(Property("Top", "08"), QByteArray()),
                    "Error reading TTestKind.Top: Invalid property value"},
        FailureCase{"FlagsBeforeTheClassName", Bytes("01") + QByteArray("TPF0") + Bytes("F1") + Short("TTestKind")
                                                   + Short("A") + Bytes("00 00 00"),
                    "Invalid stream format"},
        FailureCase{"ChildObject", Bytes("01") + RecordStart("TTestKind", "A") + Bytes("00") + Short("TTestKind")
                                       + Short("B") + Bytes("00 00 00 00"),
                    "Invalid stream format"}),
    [](const ::testing::TestParamInfo<FailureCase> &info) { return std::string(info.param.name); });

struct EnvelopeFailureCase {
    const char *name;
    // Hex digits of the list; spaces are for reading only. An empty text stands for input of no
    // bytes.
    const char *hex;
    const char *message;

    friend void PrintTo(const EnvelopeFailureCase &c, std::ostream *os) { *os << c.name; }
};

class EnvelopeListFailureTest : public ::testing::TestWithParam<EnvelopeFailureCase> {};

TEST_P(EnvelopeListFailureTest, RefusesWhatNoEnvelopeHas)
{
    const QByteArray bytes = Bytes(GetParam().hex);
    ValueReader reader(bytes);
    try {
        ReadEnvelopeList(reader);
        // Returning normally is the failure here. An exception of another type is not caught and
        // fails the test as well.
        ADD_FAILURE() << "read without error";
    } catch (const StreamError &error) {
        EXPECT_EQ(error.Message(), QLatin1String(GetParam().message));
    }
}

// A code of 20 stored as a float is refused although the number is whole. In NoListEnd the integer
// 02 00 stands where the bare 00 should be. FC is -4, and E8 03 is 1000, above what a side may be.
// The two FF7F values have the highest exponent: NaN with further mantissa bits set, infinity with
// the leading bit alone.
INSTANTIATE_TEST_SUITE_P(
    Failures, EnvelopeListFailureTest,
    ::testing::Values(EnvelopeFailureCase{"Missing", "", "Stream read error"},
                      EnvelopeFailureCase{"NoListStart", "05 0000000000000084 0140", "Invalid property value"},
                      EnvelopeFailureCase{"SideAsString", "01 06 01 34", "Invalid property value"},
                      EnvelopeFailureCase{"CodeAsFloat", "01 02 04 02 09 05 00000000000000A0 0340 00",
                                          "Invalid property value"},
                      EnvelopeFailureCase{"NoListEnd", "01 02 04 02 09 02 14 02 00", "Invalid property value"},
                      EnvelopeFailureCase{"ZeroSide", "01 02 00 02 09 02 14 00", "Invalid property value"},
                      EnvelopeFailureCase{"NegativeSide", "01 02 FC 02 09 02 14 00", "Invalid property value"},
                      EnvelopeFailureCase{"NotANumber", "01 05 00000000000000C0 FF7F 02 09 02 14 00",
                                          "Invalid property value"},
                      EnvelopeFailureCase{"Infinite", "01 02 04 05 0000000000000080 FF7F 02 14 00",
                                          "Invalid property value"},
                      EnvelopeFailureCase{"LongerThanAMetre", "01 02 04 03 E8 03 02 14 00", "Invalid property value"}),
    [](const ::testing::TestParamInfo<EnvelopeFailureCase> &info) { return std::string(info.param.name); });

TEST(EnvelopeListTest, SidesStoredAsIntegersReadAsFloats)
{
    // The sides are 4 in one byte and 10 in two, 03 0A 00. Sides may be integers of different
    // widths, while the code may not be a float.
    const QByteArray bytes = Bytes("01 02 04 03 0A 00 02 14 00");
    ValueReader reader(bytes);
    EXPECT_EQ(ReadEnvelopeList(reader), (EnvelopeSize{4.0f, 10.0f, 20}));
}

// Whatever the bytes, reading ends in a result or a StreamError, never out of bounds.
TEST_F(ObjectStreamTest, DamagedDocumentsFailCleanly)
{
    auto object = NewObject();
    object->caption = QStringLiteral("Caption");
    object->items = {QStringLiteral("a"), QStringLiteral("b")};
    object->picture = {QStringLiteral("TIcon"), QByteArray(40, '\x11')};
    object->pen.style = TPenStyle::psDot;
    const QByteArray whole = Written([&](ValueWriter &w) {
        // The same object is written twice, which gives two records, so damage in the second meets
        // an object that is already complete.
        WriteObjectList(w, classes_, {object.get(), object.get()});
        WriteEnvelopeList(w, {4.125f, 9.5f, 20});
    });
    // The object must go before the first read. It is a child of parent_, and readDocument deletes
    // the direct children there, so the unique_ptr would delete it a second time.
    object.reset();

    const auto readDocument = [this](const QByteArray &bytes) {
        ValueReader values(bytes);
        ObjectReader reader(values, classes_);
        try {
            // Both lists are read through one ValueReader, so the envelope list starts where the
            // object list ended. Damage that shifts the end of the first also shows in the second.
            reader.ReadObjectList(&parent_);
            ReadEnvelopeList(values);
        } catch (const StreamError &) {
            // Objects completed before the error are still on the parent. Both ways out clear
            // them, so that thousands of reads do not pile up widgets. findChildren returns a list
            // of its own, so deleting does not disturb the loop.
            qDeleteAll(parent_.findChildren<TGGraphicControl *>(Qt::FindDirectChildrenOnly));
            return false;
        }
        qDeleteAll(parent_.findChildren<TGGraphicControl *>(Qt::FindDirectChildrenOnly));
        return true;
    };
    // Shows that the undamaged document reads through, without which the failures below would
    // prove nothing.
    ASSERT_TRUE(readDocument(whole));
    // The last byte closes the envelope list, so each shorter piece lacks something and must fail,
    // the empty one included.
    for (qsizetype length = 0; length < whole.size(); ++length)
        ASSERT_FALSE(readDocument(whole.left(length))) << length;
    for (qsizetype at = 0; at < whole.size(); ++at)
        for (const char replacement : {'\x00', '\x01', '\x0C', '\x7F', '\xFF'}) {
            // The replacements hit structure as well as sizes: 00 ends a list, 01 starts one, 0C
            // announces a string with a four-byte length, and 7F and FF turn lengths and numbers
            // large or negative.
            QByteArray damaged = whole;
            damaged[at] = replacement;
            // The result is not checked, because a changed byte may still give a valid document,
            // for instance within the caption. The test is that the call returns: a crash or an
            // exception other than StreamError would fail it.
            readDocument(damaged);
        }
}

}  // namespace
