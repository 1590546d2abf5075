/*
 * Tests how StoredGraphic reads and writes the picture blocks of documents, and how it takes in
 * metafile files and images. A block is a class name with a length byte before it, then the data;
 * ShortString() and U32() build this frame by hand, so the expected layout does not come from the
 * code under test. Blocks() feeds the byte-for-byte round trip and, by position, the test of kinds
 * and sizes. SquareWmf() is the plain metafile that several tests share.
 */
#include "PictureTestSupport.h"

#include "WmfWriter.h"
#include "platform/picture/BmpFile.h"
#include "platform/picture/Metafile.h"
#include "platform/picture/StoredGraphic.h"

#include <gtest/gtest.h>

namespace {

// TBitmap becomes 0x07 and seven letters; one length byte limits the text to 255 bytes.
QByteArray ShortString(const QByteArray &text)
{
    return QByteArray(1, char(text.size())) + text;
}

// Low byte first on any machine: 400 becomes 90 01 00 00.
QByteArray U32(quint32 value)
{
    QByteArray out;
    for (int i = 0; i < 4; ++i)
        out.append(char((value >> (8 * i)) & 0xFF));
    return out;
}

// The uchar casts keep bytes from 0x80 up from being sign-extended. Signed fields need a cast to
// qint16 by the caller, as -100 comes back as 65436.
quint16 U16At(QByteArrayView bytes, int offset)
{
    return quint16(uchar(bytes[offset]) | (uchar(bytes[offset + 1]) << 8));
}

// The rectangle covers the window exactly: origin (-100, -50) plus extent 1000 by 500 ends at
// (900, 450). The size, header and coverage tests rely on these numbers.
QByteArray SquareWmf()
{
    WmfWriter w;
    w.SetMapMode(gdi::MapAnisotropic);
    w.SetWindowOrg(-100, -50);
    w.SetWindowExt(1000, 500);
    w.Select(w.CreateBrush(gdi::BrushSolid, 0));
    w.Rectangle(-100, -50, 900, 450);
    return w.Plain();
}

// What documents hold for each class: the block after "Picture.Data"'s length.
struct Block {
    const char *name;
    QByteArray bytes;
};

void PrintTo(const Block &block, std::ostream *out)
{
    *out << block.name;
}

// The order matters: the test of kinds and sizes picks blocks by index, so new ones belong at the
// end. This also runs while the tests are being registered, so it can't depend on a fixture.
QList<Block> Blocks()
{
    const QByteArray bmp = EncodeBmpFile(Quadrants());
    const QByteArray placeable = AddPlaceableHeader(SquareWmf());
    const QByteArray emf = ReadSample(QStringLiteral("quadrants.emf"));
    const QByteArray ico = ReadSample(QStringLiteral("quadrants.ico"));
    // The stored length counts itself for metafiles but not for bitmaps, so an empty metafile says
    // 4 and an empty bitmap 0. An icon has no length at all.
    return {
        {"Bitmap", ShortString("TBitmap") + U32(bmp.size()) + bmp},
        {"EmptyBitmap", ShortString("TBitmap") + U32(0)},
        {"WindowsMetafile", ShortString("TMetafile") + U32(placeable.size() + 4) + placeable},
        {"EnhancedMetafile", ShortString("TMetafile") + U32(emf.size() + 4) + emf},
        {"EmptyMetafile", ShortString("TMetafile") + U32(4)},
        {"Icon", ShortString("TIcon") + ico},
        {"BitmapWithBytesAfterIt", ShortString("TBitmap") + U32(bmp.size()) + bmp + "tail"},
    };
}

class PictureDataBlock : public ::testing::TestWithParam<Block> {};

TEST_P(PictureDataBlock, IsWrittenBackByteForByte)
{
    const PictureDataRead read = StoredGraphic::FromPictureData(GetParam().bytes);
    ASSERT_TRUE(read.graphic) << read.error.toStdString();
    EXPECT_TRUE(read.error.isEmpty());
    EXPECT_EQ(read.graphic->PictureData(), GetParam().bytes);
    // A copy must write the same block too, including bytes that follow the bitmap.
    const StoredGraphic copy = *read.graphic;
    EXPECT_EQ(copy.PictureData(), GetParam().bytes);
}

INSTANTIATE_TEST_SUITE_P(Classes, PictureDataBlock, ::testing::ValuesIn(Blocks()),
                         [](const ::testing::TestParamInfo<Block> &info) { return std::string(info.param.name); });

TEST(StoredGraphic, EachClassKnowsItsKindAndNaturalSize)
{
    const QList<Block> blocks = Blocks();
    // Returns a copy, since the PictureDataRead it comes from is gone after the call. There is no
    // check before the dereference, so these blocks have to be readable.
    const auto read = [&](int index) { return *StoredGraphic::FromPictureData(blocks[index].bytes).graphic; };
    EXPECT_EQ(read(0).GraphicKind(), StoredGraphic::Kind::Bitmap);
    EXPECT_EQ(read(0).NaturalSize(), QSize(12, 8));
    EXPECT_TRUE(read(1).IsEmpty());
    // 1000 by 500 units at 2540 to the inch.
    EXPECT_EQ(read(2).GraphicKind(), StoredGraphic::Kind::Metafile);
    // 1000 * 96 / 2540 is 37.8 and 500 * 96 / 2540 is 18.9, each rounded to the nearest pixel.
    EXPECT_EQ(read(2).NaturalSize(96), QSize(38, 19));
    EXPECT_EQ(read(2).NaturalSize(254), QSize(100, 50));
    EXPECT_EQ(read(3).NaturalSize(96), QSize(120, 80));
    EXPECT_TRUE(read(4).IsEmpty());
    // The icon holds 16 and 32 pixel images; Windows shows the 32 pixel one.
    EXPECT_EQ(read(5).GraphicKind(), StoredGraphic::Kind::Icon);
    EXPECT_EQ(read(5).NaturalSize(), QSize(32, 32));
    EXPECT_EQ(read(5).Image().size(), QSize(32, 32));
}

TEST(StoredGraphic, UnknownClassesAreNoError)
{
    // An unknown class is reported by its own flag with the error left empty, so a caller can tell
    // it from a damaged block.
    const PictureDataRead read = StoredGraphic::FromPictureData(ShortString("TJPEGImage") + U32(3) + "abc");
    EXPECT_FALSE(read.graphic);
    EXPECT_TRUE(read.unknownClass);
    EXPECT_TRUE(read.error.isEmpty());
    // Class names compare exactly.
    EXPECT_TRUE(StoredGraphic::FromPictureData(ShortString("tbitmap") + U32(0)).unknownClass);
}

TEST(StoredGraphic, BlocksCutShortAreStreamReadErrors)
{
    const QByteArray bmp = EncodeBmpFile(Quadrants());
    // In turn: 10 bytes of a longer bitmap, a metafile length with no data behind it, a name of 48
    // letters with four present, and a length field of a single byte, as the QByteArray
    // constructor stops at the zero.
    for (const QByteArray &block : {ShortString("TBitmap") + U32(bmp.size()) + bmp.left(10), ShortString("TMetafile") + U32(400),
                                    QByteArray("\x30TBit"), ShortString("TBitmap") + QByteArray("\x01\x00")}) {
        const PictureDataRead read = StoredGraphic::FromPictureData(block);
        EXPECT_FALSE(read.graphic);
        EXPECT_EQ(read.error, QStringLiteral("Stream read error"));
    }
}

TEST(StoredGraphic, DamagedBitmapKeepsItsBytesButShowsNothing)
{
    QByteArray bmp = EncodeBmpFile(Quadrants());
    // Byte 28 is the low byte of the bits per pixel, and 7 is no bitmap depth. The stored length
    // still fits, so the block reads without an error.
    bmp[28] = 7;
    const QByteArray block = ShortString("TBitmap") + U32(bmp.size()) + bmp;
    const PictureDataRead read = StoredGraphic::FromPictureData(block);
    ASSERT_TRUE(read.graphic);
    EXPECT_TRUE(read.graphic->IsEmpty());
    EXPECT_EQ(read.graphic->PictureData(), block);
}

TEST(StoredGraphic, PlainWindowsMetafileGetsAPlaceableHeader)
{
    const QByteArray plain = SquareWmf();
    const std::optional<StoredGraphic> graphic = StoredGraphic::FromMetafileFile(plain);
    ASSERT_TRUE(graphic);
    const QByteArrayView file = graphic->FileBytes();
    ASSERT_EQ(file.size(), plain.size() + 22);
    EXPECT_EQ(U16At(file, 0) | (U16At(file, 2) << 16), 0x9AC6CDD7u);
    EXPECT_EQ(U16At(file, 4), 0) << "handle";
    // Left and top are the window origin; right and bottom add the extent, as in -100 + 1000 =
    // 900.
    EXPECT_EQ(qint16(U16At(file, 6)), -100);
    EXPECT_EQ(qint16(U16At(file, 8)), -50);
    EXPECT_EQ(qint16(U16At(file, 10)), 900);
    EXPECT_EQ(qint16(U16At(file, 12)), 450);
    EXPECT_EQ(U16At(file, 14), 2540) << "units per inch when unknown";
    quint16 checksum = 0;
    // The checksum is the XOR of the ten words before it, bytes 0 to 19.
    for (int i = 0; i < 10; ++i)
        checksum ^= U16At(file, 2 * i);
    EXPECT_EQ(U16At(file, 20), checksum);
    EXPECT_EQ(file.sliced(22), QByteArrayView(plain));
    // The stored length counts itself.
    EXPECT_EQ(graphic->PictureData().mid(10, 4), U32(quint32(file.size() + 4)));
}

TEST(StoredGraphic, PlainMetafileWithoutAWindowIsFramedByWhatItDraws)
{
    WmfWriter w;
    w.Select(w.CreateBrush(gdi::BrushSolid, 0));
    // With no outline the drawn area is just the filled rectangle, 500 by 200 units; a visible pen
    // could widen the frame.
    w.Select(w.CreatePen(gdi::PenNull, 0, 0));
    w.Rectangle(200, 300, 700, 500);
    const std::optional<StoredGraphic> graphic = StoredGraphic::FromMetafileFile(w.Plain());
    ASSERT_TRUE(graphic);
    const std::optional<MetafileInfo> info = InspectMetafile(graphic->FileBytes());
    ASSERT_TRUE(info);
    EXPECT_TRUE(info->placeable);
    EXPECT_NEAR(info->frame.left(), 200, 1);
    EXPECT_NEAR(info->frame.top(), 300, 1);
    // Each edge may be off by one unit, so a width or height may be off by two.
    EXPECT_NEAR(info->frame.width(), 500, 2);
    EXPECT_NEAR(info->frame.height(), 200, 2);
}

TEST(StoredGraphic, DrawsStretchedIntoAnyRectangle)
{
    const StoredGraphic bitmap = StoredGraphic::FromImage(Quadrants());
    // 12 by 8 pixels grow by 10 across and 5 down; a drawing that kept its proportions would be 60
    // wide and miss one of the points.
    const QImage image = DrawOnImage(bitmap, QSize(120, 40));
    EXPECT_TRUE(PixelIs(image, 10, 5, QuadrantColour(0), 0));
    EXPECT_TRUE(PixelIs(image, 110, 35, QuadrantColour(3), 0));

    const std::optional<StoredGraphic> metafile = StoredGraphic::FromMetafileFile(SquareWmf());
    const QImage drawn = DrawOnImage(*metafile, QSize(60, 30));
    EXPECT_EQ(InkCoverage(drawn, drawn.rect()), 1.0);
}

TEST(StoredGraphic, PicturesFromImagesAreBitmapFiles)
{
    QImage translucent(2, 2, QImage::Format_ARGB32);
    translucent.fill(qRgba(0, 0, 0, 0));
    const StoredGraphic graphic = StoredGraphic::FromImage(translucent);
    EXPECT_EQ(graphic.ClassName(), QStringLiteral("TBitmap"));
    EXPECT_TRUE(graphic.FileBytes().startsWith("BM"));
    // Fully transparent black has to come out white; dropping the alpha alone would leave black.
    EXPECT_EQ(graphic.Image().pixel(1, 1), qRgb(255, 255, 255));
}

}  // namespace
