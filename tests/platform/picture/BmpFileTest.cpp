/*
 * Writes bitmaps, reads them back and compares pixels, then feeds the decoder hand-built and
 * damaged files. The Put helpers and BmpFile assemble headers byte by byte for variants such as
 * run-length coding and the 12-byte header, while other tests patch fixed offsets of an encoded
 * file. A damaged file must decode to a null image, not to a partial one.
 */
#include "PictureTestSupport.h"

#include "platform/picture/BmpFile.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

// Bitmap fields are little-endian: 0x1234 is stored as 34 12.
void PutU16(QByteArray &out, int value)
{
    out.append(char(value & 0xFF)).append(char((value >> 8) & 0xFF));
}

void PutU32(QByteArray &out, qint64 value)
{
    PutU16(out, int(value & 0xFFFF));
    PutU16(out, int((value >> 16) & 0xFFFF));
}

// The casts to uchar matter: a byte such as 0xF8 may be negative as char and would then set all
// the higher bits of the sum.
int U32At(const QByteArray &bytes, int offset)
{
    return uchar(bytes[offset]) | (uchar(bytes[offset + 1]) << 8) | (uchar(bytes[offset + 2]) << 16)
         | (uchar(bytes[offset + 3]) << 24);
}

// A bitmap file around an info header of 40 bytes, a colour table and the given bits.
QByteArray BmpFile(int width, int height, int bitCount, int compression, const QList<QRgb> &table, const QByteArray &bits)
{
    QByteArray info;
    PutU32(info, 40);
    PutU32(info, width);
    PutU32(info, height);
    PutU16(info, 1);
    PutU16(info, bitCount);
    PutU32(info, compression);
    PutU32(info, bits.size());
    PutU32(info, 0);
    PutU32(info, 0);
    // Number of colours in the table; the entries follow the header as blue, green, red and a zero
    // byte.
    PutU32(info, table.size());
    PutU32(info, 0);
    for (QRgb c : table)
        info.append(char(qBlue(c))).append(char(qGreen(c))).append(char(qRed(c))).append(char(0));
    return BmpFileFromPackedDib(info + bits);
}

const QList<QRgb> kFourColours = {qRgb(0, 0, 0), qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255)};

TEST(BmpFile, WrittenBitmapsReadBackPixelForPixel)
{
    // A width of 10 leaves the second byte of a row partly used, and index 0 is white, so mistakes
    // in padding or in the order of the two colours show up.
    QImage mono(10, 3, QImage::Format_Mono);
    mono.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
    QImage indexed(5, 3, QImage::Format_Indexed8);
    indexed.setColorTable(kFourColours);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 10; ++x)
            mono.setPixel(x, y, (x + y) % 3 == 0);
        for (int x = 0; x < 5; ++x)
            indexed.setPixel(x, y, (x + y) % 4);
    }
    const struct {
        QImage image;
        int bitCount;
    } cases[] = {{Quadrants(), 24}, {indexed, 8}, {mono, 1}};
    for (const auto &c : cases) {
        const QByteArray file = EncodeBmpFile(c.image);
        ASSERT_TRUE(ParseBmpFileHeader(file)) << c.bitCount;
        EXPECT_EQ(ParseBmpFileHeader(file)->bitCount, c.bitCount);
        EXPECT_FALSE(ParseBmpFileHeader(file)->topDown);
        EXPECT_EQ(U32At(file, 2), file.size()) << "the file header's size";
        const QImage back = DecodeBmpFile(file);
        ASSERT_EQ(back.size(), c.image.size());
        for (int y = 0; y < back.height(); ++y) {
            for (int x = 0; x < back.width(); ++x)
                EXPECT_EQ(back.pixel(x, y) | 0xFF000000, c.image.pixel(x, y) | 0xFF000000) << c.bitCount << " bits at " << x << ", " << y;
        }
    }
}

TEST(BmpFile, TransparentPartsAreStoredAsWhite)
{
    QImage image(2, 1, QImage::Format_ARGB32);
    image.setPixel(0, 0, qRgba(0, 0, 255, 255));
    // The pixel is transparent black: dropping the alpha alone would leave it black, so white
    // proves that it was laid over white.
    image.setPixel(1, 0, qRgba(0, 0, 0, 0));
    const QImage back = DecodeBmpFile(EncodeBmpFile(image));
    EXPECT_EQ(back.pixel(0, 0), qRgb(0, 0, 255));
    EXPECT_EQ(back.pixel(1, 0), qRgb(255, 255, 255));
}

TEST(BmpFile, RunLengthCodedBitmapsDecode)
{
    // Four-bit runs: a run of alternating colours, then a literal group of four.
    const QByteArray rle4 = QByteArray::fromHex("0412" "0000" "00043012" "0001");
    const QImage four = DecodeBmpFile(BmpFile(4, 2, 4, 2, kFourColours, rle4));
    ASSERT_EQ(four.size(), QSize(4, 2));
    const int bottom[] = {1, 2, 1, 2};
    const int top[] = {3, 0, 1, 2};
    for (int x = 0; x < 4; ++x) {
        EXPECT_EQ(four.pixel(x, 1), kFourColours[bottom[x]]) << x;
        EXPECT_EQ(four.pixel(x, 0), kFourColours[top[x]]) << x;
    }

    const QImage eight = DecodeBmpFile(ReadSample(QStringLiteral("quadrants-rle8.bmp")));
    ASSERT_EQ(eight.size(), QSize(12, 8));
    EXPECT_TRUE(PixelIs(eight, 0, 0, QuadrantColour(0), 0));
    EXPECT_TRUE(PixelIs(eight, 11, 0, QuadrantColour(1), 0));
    EXPECT_TRUE(PixelIs(eight, 0, 7, QuadrantColour(2), 0));
    EXPECT_TRUE(PixelIs(eight, 11, 7, QuadrantColour(3), 0));
}

TEST(BmpFile, TopDownAndOldStyleHeadersDecodeTheRightWayUp)
{
    QByteArray topDown = EncodeBmpFile(Quadrants());
    // Turn the rows over and say so with a negative height.
    const int stride = 36;
    // The pixels start at 54, after 14 bytes of file header and 40 of info header. A row of 12
    // pixels takes 36 bytes, already a multiple of four, so there is no padding.
    QByteArray rows = topDown.mid(54);
    QByteArray flipped;
    for (int row = 7; row >= 0; --row)
        flipped.append(rows.mid(row * stride, stride));
    topDown = topDown.left(54) + flipped;
    // The height is at offset 22; the bytes F8 FF FF FF are -8 in little-endian two's complement.
    topDown[22] = char(0xF8);
    topDown[23] = topDown[24] = topDown[25] = char(0xFF);
    const QImage fromTopDown = DecodeBmpFile(topDown);
    ASSERT_FALSE(fromTopDown.isNull());
    EXPECT_TRUE(PixelIs(fromTopDown, 0, 0, QuadrantColour(0), 0));
    EXPECT_TRUE(PixelIs(fromTopDown, 11, 7, QuadrantColour(3), 0));

    // The old header has 12 bytes, with width and height in 16 bits each. Two pixels of 24 bits
    // need 6 bytes, so two zero bytes pad the row to 8; 0000ff is blue, green, red and thus red.
    QByteArray core;
    PutU32(core, 12);
    PutU16(core, 2);
    PutU16(core, 1);
    PutU16(core, 1);
    PutU16(core, 24);
    core.append(QByteArray::fromHex("0000ff" "00ff00" "0000"));
    const QImage fromCore = DecodeBmpFile(BmpFileFromPackedDib(core));
    ASSERT_EQ(fromCore.size(), QSize(2, 1));
    EXPECT_EQ(fromCore.pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(fromCore.pixel(1, 0), qRgb(0, 255, 0));
}

TEST(BmpFile, PackedBitmapsGetTheirFileHeader)
{
    const QByteArray file = EncodeBmpFile(Quadrants());
    const QByteArray packed = EncodePackedDib(Quadrants());
    // The file header can be rebuilt entirely from the packed bitmap, so both ways must give
    // identical bytes.
    EXPECT_EQ(BmpFileFromPackedDib(packed), file);
    const QImage decoded = DecodePackedDib(ReadSample(QStringLiteral("quadrants.dib")));
    ASSERT_EQ(decoded.size(), QSize(12, 8));
    EXPECT_TRUE(PixelIs(decoded, 11, 7, QuadrantColour(3), 0));
}

struct Damage {
    const char *name;
    std::function<void(QByteArray &)> apply;
};

void PrintTo(const Damage &damage, std::ostream *out)
{
    *out << damage.name;
}

// Overwrites four bytes in place, low byte first; the offset must lie at least four bytes before
// the end.
void SetU32(QByteArray &bytes, int offset, quint32 value)
{
    for (int i = 0; i < 4; ++i)
        bytes[offset + i] = char((value >> (8 * i)) & 0xFF);
}

class BmpDamage : public ::testing::TestWithParam<Damage> {};

// A bitmap that cannot be shown whole is refused rather than shown with blank rows, and
// a huge size is refused from the header alone.
TEST_P(BmpDamage, IsRefused)
{
    QByteArray file = EncodeBmpFile(Quadrants());
    GetParam().apply(file);
    EXPECT_TRUE(DecodeBmpFile(file).isNull());
}

// Offsets in the file: 10 is the start of the pixels, 14 the info header's size, 18 the width, 22
// the height, 28 the bit count and 30 the compression. The intact file has 54 + 8 * 36 = 342
// bytes, so a start at 100000 lies past its end. HugeHeight asks for 0x40000 squared, or 2^36
// pixels, a product that does not fit into 32 bits.
const Damage kDamages[] = {
    {"CutInThePixels", [](QByteArray &f) { f.chop(10); }},
    {"CutInTheHeader", [](QByteArray &f) { f.truncate(30); }},
    {"HugeWidth", [](QByteArray &f) { SetU32(f, 18, 0x7FFFFFFF); }},
    {"HugeHeight", [](QByteArray &f) { SetU32(f, 22, 0x40000); SetU32(f, 18, 0x40000); }},
    {"UnknownHeaderSize", [](QByteArray &f) { SetU32(f, 14, 41); }},
    {"OddBitCount", [](QByteArray &f) { f[28] = 7; }},
    {"PixelsPastTheEnd", [](QByteArray &f) { SetU32(f, 10, 100000); }},
    {"PixelsInsideTheHeader", [](QByteArray &f) { SetU32(f, 10, 20); }},
    {"JpegInsideABitmap", [](QByteArray &f) { SetU32(f, 30, 4); }},
    {"NoSignature", [](QByteArray &f) { f[0] = 'X'; }},
};

INSTANTIATE_TEST_SUITE_P(Files, BmpDamage, ::testing::ValuesIn(kDamages),
                         [](const ::testing::TestParamInfo<Damage> &info) { return std::string(info.param.name); });

TEST(BmpFile, RunLengthBitmapCutOffBeforeItsLastRowIsRefused)
{
    const QByteArray whole = ReadSample(QStringLiteral("quadrants-rle8.bmp"));
    // The intact sample must decode first, so that a refusal below can only come from the cut.
    ASSERT_FALSE(DecodeBmpFile(whole).isNull());
    EXPECT_TRUE(DecodeBmpFile(whole.chopped(30)).isNull());
    // Ending after the last row without the end-of-bitmap code is complete.
    EXPECT_FALSE(DecodeBmpFile(whole.chopped(2)).isNull());
}

}  // namespace
