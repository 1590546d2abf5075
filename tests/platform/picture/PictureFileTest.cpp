/*
 * Loads sample files through LoadPictureFile and checks the kind, size and picture of the graphic
 * that comes back, or that none does. PictureKind runs over the intact samples in kSamples.
 * PictureFiles adds Write() for files made by a test, and DamagedPicture uses it to save a spoilt
 * copy of a sample before loading that copy. JpegIsComplete is also called directly, on whole and
 * shortened data.
 */
#include "PictureTestSupport.h"
#include "support/StampwellTest.h"

#include "platform/picture/PictureFile.h"

#include <QFile>
#include <functional>
#include <gtest/gtest.h>

namespace {

struct Sample {
    const char *file;
    StoredGraphic::Kind kind;
    // Natural size at 96 dots per inch; the resolution matters for metafiles.
    QSize size;
    int tolerance;  // for the quadrant colours; -1 when the picture is no quadrant picture
};

void PrintTo(const Sample &sample, std::ostream *out)
{
    *out << sample.file;
}

class PictureKind : public ::testing::TestWithParam<Sample> {};

// Every kind the clip-art browser lists, and the common ones beyond it, loads into the
// graphic the picture object keeps, with the picture the right way round.
TEST_P(PictureKind, LoadsAsItsGraphic)
{
    const Sample &sample = GetParam();
    const std::optional<StoredGraphic> graphic = LoadPictureFile(PictureSample(QString::fromLatin1(sample.file)));
    ASSERT_TRUE(graphic);
    EXPECT_EQ(graphic->GraphicKind(), sample.kind);
    EXPECT_EQ(graphic->NaturalSize(96), sample.size);
    // The metafile samples carry -1 and stop here, with their kind and size checked but not their
    // colours.
    if (sample.tolerance < 0)
        return;
    // Stretching to one common size lets samples of 12 by 8, 32 by 32 and 256 by 256 pixels share
    // the same four test points.
    const QImage drawn = DrawOnImage(*graphic, QSize(120, 80));
    EXPECT_TRUE(PixelIs(drawn, 15, 10, QuadrantColour(0), sample.tolerance));
    EXPECT_TRUE(PixelIs(drawn, 105, 10, QuadrantColour(1), sample.tolerance));
    EXPECT_TRUE(PixelIs(drawn, 15, 70, QuadrantColour(2), sample.tolerance));
    EXPECT_TRUE(PixelIs(drawn, 105, 70, QuadrantColour(3), sample.tolerance));
}

using Kind = StoredGraphic::Kind;

const Sample kSamples[] = {
    {"quadrants.bmp", Kind::Bitmap, {12, 8}, 0},
    {"quadrants-rle8.bmp", Kind::Bitmap, {12, 8}, 0},
    {"quadrants.rle", Kind::Bitmap, {12, 8}, 0},
    {"quadrants.dib", Kind::Bitmap, {12, 8}, 0},
    {"quadrants.jpg", Kind::Bitmap, {12, 8}, 40},
    {"quadrants.jif", Kind::Bitmap, {12, 8}, 40},
    {"quadrants-24.pcx", Kind::Bitmap, {12, 8}, 0},
    {"quadrants-8.pcx", Kind::Bitmap, {12, 8}, 0},
    {"quadrants.png", Kind::Bitmap, {12, 8}, 0},
    {"quadrants.gif", Kind::Bitmap, {12, 8}, 0},
    {"quadrants.tif", Kind::Bitmap, {12, 8}, 0},
    {"quadrants.webp", Kind::Bitmap, {12, 8}, 0},
    {"quadrants.ico", Kind::Icon, {32, 32}, 0},
    {"quadrants-png.ico", Kind::Icon, {256, 256}, 0},
    {"quadrants.wmf", Kind::Metafile, {80, 53}, -1},
    {"quadrants-plain.wmf", Kind::Metafile, {45, 30}, -1},
    {"quadrants.emf", Kind::Metafile, {120, 80}, -1},
};

INSTANTIATE_TEST_SUITE_P(Samples, PictureKind, ::testing::ValuesIn(kSamples),
                         [](const ::testing::TestParamInfo<Sample> &info) {
                             std::string name = info.param.file;
                             // Test names may hold letters, digits and underscores:
                             // quadrants-rle8.bmp becomes quadrants_rle8_bmp. Samples that differ
                             // just in punctuation would clash. The uchar cast matters because
                             // isalnum is undefined for negative values.
                             for (char &c : name)
                                 c = std::isalnum(uchar(c)) ? c : '_';
                             return name;
                         });

class PictureFiles : public StampwellTest {
protected:
    // The QFile closes when it goes out of scope, so the bytes are written out before the caller
    // opens the returned path. The check is an EXPECT because ASSERT needs a function that returns
    // void.
    QString Write(const QString &name, const QByteArray &bytes)
    {
        QFile file(DataPath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }
};

TEST_F(PictureFiles, BitmapsAndIconsKeepTheFileAsItIs)
{
    for (const char *name : {"quadrants.bmp", "quadrants-rle8.bmp", "quadrants.ico"}) {
        const std::optional<StoredGraphic> graphic = LoadPictureFile(PictureSample(QString::fromLatin1(name)));
        ASSERT_TRUE(graphic) << name;
        EXPECT_EQ(graphic->FileBytes(), QByteArrayView(ReadSample(QString::fromLatin1(name)))) << name;
    }
}

TEST_F(PictureFiles, TargaFilesNeedTheirExtension)
{
    // Colour-mapped, run-length coded, bottom-up: three things Qt's own reader gets wrong.
    QByteArray tga = QByteArray::fromHex("00010900000200180000000002000200" "0800");
    // Colour map entries are stored blue, green, red, so index 0 is red and index 1 is green.
    tga.append(QByteArray::fromHex("0000ff" "00ff00"));
    // 0x81 is a run of two pixels. The first line in the file is the bottom one, so red belongs at
    // the bottom and green at the top.
    tga.append(QByteArray::fromHex("8100" "8101"));
    // TGA data starts with no signature, so the name has to tell the format, here with an
    // upper-case extension.
    const std::optional<StoredGraphic> graphic = LoadPictureFile(Write(QStringLiteral("two.TGA"), tga));
    ASSERT_TRUE(graphic);
    EXPECT_EQ(graphic->NaturalSize(), QSize(2, 2));
    EXPECT_EQ(graphic->Image().pixel(0, 0), qRgb(0, 255, 0));
    EXPECT_EQ(graphic->Image().pixel(1, 1), qRgb(255, 0, 0));
}

struct Damage {
    const char *name;
    // Also the name the damaged copy is saved under, so its extension stays that of the intact
    // file.
    const char *sample;
    std::function<void(QByteArray &)> apply;
};

void PrintTo(const Damage &damage, std::ostream *out)
{
    *out << damage.name;
}

// Uses WithParamInterface because TestWithParam would bring in a second testing::Test base beside
// the one from PictureFiles.
class DamagedPicture : public PictureFiles, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedPicture, IsNotLoadable)
{
    QByteArray bytes = ReadSample(QString::fromLatin1(GetParam().sample));
    GetParam().apply(bytes);
    EXPECT_FALSE(LoadPictureFile(Write(QString::fromLatin1(GetParam().sample), bytes)));
}

// Overwrites in place and stops at the end of the data, so the length stays the same.
void Garble(QByteArray &bytes, int from, int count)
{
    for (int i = from; i < from + count && i < bytes.size(); ++i)
        bytes[i] = char(0x5A);
}

// The offsets aim at fixed fields: 14 is the bitmap's info header, 22 the metafile header behind a
// placeable one, 40 the signature of an enhanced metafile, and 6 to 37 two icon directory entries
// of 16 bytes. The last two entries put foreign content under a .bmp name.
const Damage kDamages[] = {
    {"BitmapCutShort", "quadrants.bmp", [](QByteArray &b) { b.chop(40); }},
    {"BitmapHeaderGarbled", "quadrants.bmp", [](QByteArray &b) { Garble(b, 14, 16); }},
    {"RunLengthBitmapCutShort", "quadrants.rle", [](QByteArray &b) { b.chop(40); }},
    {"JpegHeaderGarbled", "quadrants.jpg", [](QByteArray &b) { Garble(b, 2, 60); }},
    {"JpegCutShort", "quadrants.jpg", [](QByteArray &b) { b.chop(100); }},
    {"JpegWithoutItsEnd", "quadrants.jpg", [](QByteArray &b) { b.chop(2); }},
    {"PcxCutShort", "quadrants-24.pcx", [](QByteArray &b) { b.chop(60); }},
    {"PngCutShort", "quadrants.png", [](QByteArray &b) { b.chop(100); }},
    {"GifGarbled", "quadrants.gif", [](QByteArray &b) { Garble(b, 6, 20); }},
    {"MetafileHeaderGarbled", "quadrants.wmf", [](QByteArray &b) { Garble(b, 22, 6); }},
    {"EnhancedMetafileHeaderGarbled", "quadrants.emf", [](QByteArray &b) { Garble(b, 40, 4); }},
    {"IconDirectoryGarbled", "quadrants.ico", [](QByteArray &b) { Garble(b, 6, 32); }},
    {"EmptyFile", "quadrants.bmp", [](QByteArray &b) { b.clear(); }},
    {"TextFile", "quadrants.bmp", [](QByteArray &b) { b = "Dear Sir or Madam,\n"; }},
};

INSTANTIATE_TEST_SUITE_P(Files, DamagedPicture, ::testing::ValuesIn(kDamages),
                         [](const ::testing::TestParamInfo<Damage> &info) { return std::string(info.param.name); });

TEST_F(PictureFiles, MissingFileIsNotLoadable)
{
    EXPECT_FALSE(LoadPictureFile(DataPath(QStringLiteral("nowhere.bmp"))));
}

TEST(PictureFile, JpegCompletenessFollowsTheMarkers)
{
    const QByteArray jpeg = ReadSample(QStringLiteral("quadrants.jpg"));
    EXPECT_TRUE(JpegIsComplete(jpeg));
    // Bytes behind the end marker do no harm, while losing the last two bytes of the file does.
    // The final check below passes FF D8 FF, a marker cut off before its code.
    EXPECT_TRUE(JpegIsComplete(jpeg + "trailing bytes"));
    EXPECT_FALSE(JpegIsComplete(jpeg.chopped(2)));
    EXPECT_FALSE(JpegIsComplete(jpeg.left(jpeg.size() / 2)));
    EXPECT_FALSE(JpegIsComplete(QByteArray::fromHex("ffd8ffd9").left(3)));
}

}  // namespace
