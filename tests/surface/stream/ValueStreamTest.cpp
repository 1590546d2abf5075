/*
 * Pins down the tagged binary value format: values are written with ValueWriter, compared with
 * literal hex bytes and read back with ValueReader. A leading tag byte tells what follows it, so
 * reads have to come in the order of the writes. Two tables drive parameterised tests, one of
 * integers at the edges of the storage sizes and one of inputs that must fail, whose StreamError
 * text ReadFailure hands back. FillingDevice brings about the write error.
 */
#include "platform/system/Windows1252.h"
#include "surface/stream/StreamError.h"
#include "surface/stream/ValueReader.h"
#include "surface/stream/ValueWriter.h"

#include "support/StreamBytes.h"

#include <QBuffer>
#include <functional>
#include <gtest/gtest.h>

namespace {

// The message a read of the bytes fails with; empty when it succeeds.
QString ReadFailure(const QByteArray &bytes, const std::function<void(ValueReader &)> &read)
{
    ValueReader reader(bytes);
    try {
        read(reader);
    } catch (const StreamError &error) {
        return error.Message();
    }
    return QString();
}

// A device that takes the first bytes it is given and then fails, as a full disk does.
class FillingDevice : public QIODevice {
public:
    explicit FillingDevice(qint64 room) : room_(room) { open(QIODevice::WriteOnly); }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *, qint64 length) override
    {
        // A block is taken whole or refused whole: with 1500 bytes of room, a block of 1000 leaves
        // 500, and a second one of 1000 is refused without changing room_.
        if (length > room_) {
            setErrorString(QStringLiteral("Device full"));
            return -1;
        }
        room_ -= length;
        return length;
    }

private:
    qint64 room_;
};

TEST(ValueWriterTest, ADeviceThatStopsTakingBytesIsAWriteErrorWithTheDevicesReason)
{
    FillingDevice device(1500);
    ValueWriter writer(device);
    try {
        // Each string takes 14 bytes (tag, length and twelve characters), so 2000 of them make
        // 28000 bytes against 1500 of room. The error may come inside the loop or from Flush,
        // whichever first hands the device too much.
        for (int i = 0; i < 2000; ++i)
            writer.WriteString(QStringLiteral("twelve bytes"));
        writer.Flush();
        ADD_FAILURE() << "wrote without error";
    } catch (const StreamError &error) {
        EXPECT_EQ(error.Message(), QStringLiteral("Stream write error: Device full"));
    }
}

struct IntegerCase {
    const char *name;
    std::int32_t value;
    const char *hex;

    // GoogleTest finds this by argument lookup and shows the case name instead of the struct's raw
    // bytes.
    friend void PrintTo(const IntegerCase &c, std::ostream *os) { *os << c.name; }
};

class IntegerFormTest : public ::testing::TestWithParam<IntegerCase> {};

TEST_P(IntegerFormTest, UsesTheSmallestFormAndReadsBack)
{
    const IntegerCase &c = GetParam();
    const QByteArray bytes = Written([&](ValueWriter &w) { w.WriteInteger(c.value); });
    EXPECT_EQ(bytes, Bytes(c.hex));
    ValueReader reader(bytes);
    EXPECT_EQ(reader.ReadInteger(), c.value);
    EXPECT_TRUE(reader.AtEnd());
}

// Numbers are stored low byte first in two's complement, behind tag 02, 03 or 04 for one, two or
// four bytes. 128 needs two bytes because a lone 80 means -128, and -129 is FF7F, stored as 7F FF.
// Min32 is a subtraction because 2147483648 does not fit in an int before the minus is applied.
// The names become test names, so they must be unique.
INSTANTIATE_TEST_SUITE_P(Boundaries, IntegerFormTest,
                         ::testing::Values(IntegerCase{"Zero", 0, "02 00"}, IntegerCase{"Max8", 127, "02 7F"},
                                           IntegerCase{"Above8", 128, "03 80 00"}, IntegerCase{"Min8", -128, "02 80"},
                                           IntegerCase{"Below8", -129, "03 7F FF"},
                                           IntegerCase{"Max16", 32767, "03 FF 7F"},
                                           IntegerCase{"Above16", 32768, "04 00 80 00 00"},
                                           IntegerCase{"Min16", -32768, "03 00 80"},
                                           IntegerCase{"Below16", -32769, "04 FF 7F FF FF"},
                                           IntegerCase{"Max32", 2147483647, "04 FF FF FF 7F"},
                                           IntegerCase{"Min32", -2147483647 - 1, "04 00 00 00 80"}),
                         [](const ::testing::TestParamInfo<IntegerCase> &info) { return std::string(info.param.name); });

TEST(ValueStreamTest, StringsOfUpTo255BytesAreShortAndLongerOnesLong)
{
    const QString short255(255, QLatin1Char('a'));
    const QString long256(256, QLatin1Char('b'));
    const QByteArray shortBytes = Written([&](ValueWriter &w) { w.WriteString(short255); });
    const QByteArray longBytes = Written([&](ValueWriter &w) { w.WriteString(long256); });
    // 255 is the highest length that fits the single byte after tag 06. At 256 the tag becomes 0C
    // and the length takes four bytes, low byte first: 00 01 00 00.
    EXPECT_EQ(shortBytes.left(2), Bytes("06 FF"));
    EXPECT_EQ(shortBytes.size(), 2 + 255);
    EXPECT_EQ(longBytes.left(5), Bytes("0C 00 01 00 00"));
    EXPECT_EQ(longBytes.size(), 5 + 256);
    ValueReader shortReader(shortBytes);
    ValueReader longReader(longBytes);
    EXPECT_EQ(shortReader.ReadString(), short255);
    EXPECT_EQ(longReader.ReadString(), long256);
    EXPECT_EQ(Written([](ValueWriter &w) { w.WriteString(QString()); }), Bytes("06 00"));
}

TEST(ValueStreamTest, TextIsStoredInTheWesternWindowsCodePage)
{
    const QString text = QStringLiteral("Caf\u00E9 \u20AC5 \u201Cquoted\u201D \u2014 \u0160koda \u0178");
    const QByteArray bytes = ToWindows1252(text);
    // The literal is broken after \x80 because a hex escape takes in every hex digit that follows,
    // so \x805 would be read as one value too large for a char.
    EXPECT_EQ(bytes, QByteArray("Caf\xE9 \x80" "5 \x93quoted\x94 \x97 \x8Akoda \x9F"));
    EXPECT_EQ(FromWindows1252(bytes), text);
}

TEST(ValueStreamTest, CharactersOutsideTheCodePageBecomeOneQuestionMarkEach)
{
    // A CJK character, an emoji (two UTF-16 units), a lone surrogate and a C1 control.
    const QString text = QStringLiteral("a\u4E2Db") + QString::fromUcs4(U"\U0001F600") + QChar(0xD800)
                       + QChar(0x0080) + QStringLiteral("c");
    EXPECT_EQ(ToWindows1252(text), QByteArray("a?b???c"));
    // Lengths stay those of the bytes written, so the stream stays whole.
    const QByteArray bytes = Written([&](ValueWriter &w) {
        // The text is 8 UTF-16 units but 7 bytes once converted. A length of 8 would make the
        // reader swallow the integer's tag as text, and the read of 5 would go wrong.
        w.WriteString(text);
        w.WriteInteger(5);
    });
    ValueReader reader(bytes);
    EXPECT_EQ(reader.ReadString(), QStringLiteral("a?b???c"));
    EXPECT_EQ(reader.ReadInteger(), 5);
}

TEST(ValueStreamTest, EveryByteSurvivesDecodingAndEncoding)
{
    // Includes the five bytes that Windows-1252 leaves undefined, 81, 8D, 8F, 90 and 9D: they too
    // must decode to characters that encode back to the same byte and not to a question mark.
    QByteArray all;
    for (int byte = 0; byte < 256; ++byte)
        all.append(char(byte));
    EXPECT_EQ(ToWindows1252(FromWindows1252(all)), all);
}

TEST(ValueStreamTest, SetsListTheirMembersAndEndWithAnEmptyName)
{
    EXPECT_EQ(Written([](ValueWriter &w) { w.WriteSet({}); }), Bytes("0B 00"));
    const QByteArray bytes = Written([](ValueWriter &w) { w.WriteSet({QStringLiteral("fsBold"), QStringLiteral("fsItalic")}); });
    EXPECT_EQ(bytes, Bytes("0B") + Short("fsBold") + Short("fsItalic") + Bytes("00"));
    ValueReader reader(bytes);
    EXPECT_EQ(reader.ReadSet(), QStringList({QStringLiteral("fsBold"), QStringLiteral("fsItalic")}));
}

TEST(ValueStreamTest, FloatsAreTenBytesAndIntegerFormsReadAsFloats)
{
    // The ten bytes are an x87 extended value, low byte first. 4.125 is 1.03125 times 2 to the
    // power 2: the exponent is 16383 + 2 = 4001 hex, stored as 01 40, and the top mantissa byte 84
    // holds the leading 1 and the 1/32.
    EXPECT_EQ(Written([](ValueWriter &w) { w.WriteFloat(4.125f); }), Bytes("05 0000000000000084 0140"));
    const QByteArray mixed = Bytes("02 05 03 E8 03 05 0000000000000098 0240");
    ValueReader reader(mixed);
    EXPECT_EQ(reader.ReadSingle(), 5.0f);
    EXPECT_EQ(reader.ReadFloat(), 1000.0);
    EXPECT_EQ(reader.ReadSingle(), 9.5f);
}

TEST(ValueStreamTest, IdentifiersBooleansAndBinaryData)
{
    const QByteArray bytes = Written([](ValueWriter &w) {
        w.WriteIdentifier(QStringLiteral("clRed"));
        w.WriteBoolean(false);
        w.WriteBoolean(true);
        // The size is given because a QByteArray built from the bare literal would stop at the
        // leading zero byte.
        w.WriteBinary(QByteArray("\x00\x01\x02", 3));
    });
    EXPECT_EQ(bytes, Bytes("07") + Short("clRed") + Bytes("08 09 0A 03000000 000102"));
    ValueReader reader(bytes);
    EXPECT_EQ(reader.ReadIdentifier(), QStringLiteral("clRed"));
    // Booleans are bare tags, 08 for false and 09 for true, with no text in the stream;
    // ReadIdentifier supplies the names.
    EXPECT_EQ(reader.ReadIdentifier(), QStringLiteral("False"));
    EXPECT_EQ(reader.ReadIdentifier(), QStringLiteral("True"));
    EXPECT_EQ(reader.ReadBinary().toByteArray(), QByteArray("\x00\x01\x02", 3));
    EXPECT_TRUE(reader.AtEnd());
}

TEST(ValueStreamTest, LargeValuesPassThroughTheBuffer)
{
    const QByteArray block(5000, 'x');
    const QByteArray bytes = Written([&](ValueWriter &w) {
        for (int i = 0; i < 600; ++i)
            w.WriteInteger(i);
        w.WriteBinary(block);
        w.WriteInteger(-1);
    });
    ValueReader reader(bytes);
    for (int i = 0; i < 600; ++i)
        ASSERT_EQ(reader.ReadInteger(), i);
    EXPECT_EQ(reader.ReadBinary().toByteArray(), block);
    EXPECT_EQ(reader.ReadInteger(), -1);
}

TEST(ValueStreamTest, SkippingPassesOverAnyValueHoweverNested)
{
    // In order: an outer and an inner list open, then come the integer 5, two bytes of binary data
    // and a set holding x. The next two 00 bytes end the set and the inner list, the string A
    // follows, and the last 00 ends the outer list.
    const QByteArray nested = Bytes("01 01 02 05 0A 02000000 AB CD 0B") + Short("x") + Bytes("00 00 06 01 41 00");
    const QByteArray followed = nested + Bytes("02 2A");
    ValueReader reader(followed);
    reader.SkipValue();
    EXPECT_EQ(reader.ReadInteger(), 42);

    // Deep nesting costs a counter, not the stack.
    const QByteArray deepLists = QByteArray(1000000, '\x01') + QByteArray(1000000, '\x00');
    ValueReader deep(deepLists);
    deep.SkipValue();
    EXPECT_TRUE(deep.AtEnd());
}

struct FailureCase {
    const char *name;
    const char *hex;
    std::function<void(ValueReader &)> read;
    const char *message;

    friend void PrintTo(const FailureCase &c, std::ostream *os) { *os << c.name; }
};

class ValueFailureTest : public ::testing::TestWithParam<FailureCase> {};

TEST_P(ValueFailureTest, FailsWithTheFormatsMessage)
{
    const FailureCase &c = GetParam();
    // ReadFailure returns an empty string when the read succeeds, so a wrongly accepted input
    // fails here too.
    EXPECT_EQ(ReadFailure(Bytes(c.hex), c.read), QLatin1String(c.message));
}

// Running out of bytes gives the first message; a tag that the called read does not take gives the
// second.
const char *const kReadError = "Stream read error";
const char *const kInvalidValue = "Invalid property value";

// SetWithoutEnd holds the whole name AB but no empty name after it. In SkippedListWithoutEnd the
// integer 1 is complete and a second integer has lost its value byte. LongStringClaimsTooMuch
// announces 2147483647 bytes and holds one.
INSTANTIATE_TEST_SUITE_P(
    Values, ValueFailureTest,
    ::testing::Values(
        FailureCase{"NothingLeft", "", [](ValueReader &r) { r.ReadInteger(); }, kReadError},
        FailureCase{"IntegerCutShort", "04 01 02", [](ValueReader &r) { r.ReadInteger(); }, kReadError},
        FailureCase{"FloatCutShort", "05 00 00 00", [](ValueReader &r) { r.ReadFloat(); }, kReadError},
        FailureCase{"ShortStringCutShort", "06 05 41 42", [](ValueReader &r) { r.ReadString(); }, kReadError},
        // A length far beyond the input must fail before anything is allocated for it.
        FailureCase{"LongStringClaimsTooMuch", "0C FF FF FF 7F 41", [](ValueReader &r) { r.ReadString(); }, kReadError},
        FailureCase{"BinaryClaimsTooMuch", "0A FF FF FF FF", [](ValueReader &r) { r.ReadBinary(); }, kReadError},
        FailureCase{"SetWithoutEnd", "0B 02 41 42", [](ValueReader &r) { r.ReadSet(); }, kReadError},
        FailureCase{"SkippedListWithoutEnd", "01 02 01 02", [](ValueReader &r) { r.SkipValue(); }, kReadError},
        FailureCase{"StringWhereIntegerBelongs", "06 01 41", [](ValueReader &r) { r.ReadInteger(); }, kInvalidValue},
        FailureCase{"IdentifierWhereFloatBelongs", "07 01 41", [](ValueReader &r) { r.ReadFloat(); }, kInvalidValue},
        FailureCase{"IntegerWhereStringBelongs", "02 01", [](ValueReader &r) { r.ReadString(); }, kInvalidValue},
        FailureCase{"IntegerWhereIdentifierBelongs", "02 01", [](ValueReader &r) { r.ReadIdentifier(); }, kInvalidValue},
        FailureCase{"NilWhereIdentifierBelongs", "0D", [](ValueReader &r) { r.ReadIdentifier(); }, kInvalidValue},
        FailureCase{"MissingListStart", "00", [](ValueReader &r) { r.ReadListStart(); }, kInvalidValue},
        FailureCase{"MissingListEnd", "02 01", [](ValueReader &r) { r.ReadListEnd(); }, kInvalidValue},
        FailureCase{"CollectionIsNotSkipped", "0E 00", [](ValueReader &r) { r.SkipValue(); }, kInvalidValue},
        FailureCase{"UnknownTagIsNotSkipped", "63", [](ValueReader &r) { r.SkipValue(); }, kInvalidValue}),
    [](const ::testing::TestParamInfo<FailureCase> &info) { return std::string(info.param.name); });

}  // namespace
