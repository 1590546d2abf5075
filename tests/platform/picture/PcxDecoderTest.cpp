/*
 * Checks DecodePcx against files built in memory and two stored samples. Encode() turns a PcxCase
 * into the bytes of a PCX file and, from the same pixel values, into the image a correct decode
 * must give, so both halves of its result have to change together. PcxVariant compares the two
 * pixel by pixel for the entries of kCases. PcxDamage takes intact files from the same encoder,
 * applies one entry of kDamages and expects a null image.
 */
#include "PictureTestSupport.h"

#include "platform/picture/PcxDecoder.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

enum class PcxKind { Mono, Ega16Planar, Packed4, Packed2, Palette256, Rgb, Rgba };

struct PcxCase {
    const char *name;
    PcxKind kind;
    // False stores the lines as they are and sets header byte 2 to 0.
    bool compressed = true;
};

QList<QRgb> Ega()
{
    return {0xFF000000, 0xFF0000AA, 0xFF00AA00, 0xFF00AAAA, 0xFFAA0000, 0xFFAA00AA, 0xFFAA5500, 0xFFAAAAAA,
            0xFF555555, 0xFF5555FF, 0xFF55FF55, 0xFF55FFFF, 0xFFFF5555, 0xFFFF55FF, 0xFFFFFF55, 0xFFFFFFFF};
}

// Nine pixels wide, so each line needs padding, with a long run to cross line ends.
constexpr int kWidth = 9;
constexpr int kHeight = 4;

// The top left block of 5 by 2 pixels is index 1, which gives equal neighbours; elsewhere the
// index changes along the line. (8, 3) gives 39, which is 7 with 16 colours.
int IndexAt(int x, int y, int colours)
{
    return (x < 5 && y < 2) ? 1 % colours : (x * 3 + y * 5) % colours;
}

struct Encoded {
    QByteArray file;
    QImage expected;
};

QByteArray RunLength(const QByteArray &lines, bool compressed)
{
    if (!compressed)
        return lines;
    QByteArray out;
    for (qsizetype i = 0; i < lines.size();) {
        qsizetype run = 1;
        // The count has six bits below the 0xC0 mark, so 63 is the longest run.
        while (i + run < lines.size() && run < 63 && lines[i + run] == lines[i])
            ++run;
        const uchar value = uchar(lines[i]);
        // A byte from 0xC0 up would be read as a count, so even a single one needs a count before
        // it: a lone 200 becomes 0xC1 0xC8.
        if (run > 1 || value >= 0xC0)
            out.append(char(0xC0 | run));
        out.append(char(value));
        i += run;
    }
    return out;
}

Encoded Encode(const PcxCase &c)
{
    int bits = 8;
    int planes = 1;
    int colours = 256;
    QList<QRgb> palette;
    switch (c.kind) {
    // The header still gets its 16 shuffled colours for this kind, so a decoder that applied them
    // to one-bit files would fail.
    case PcxKind::Mono: bits = 1; colours = 2; palette = {qRgb(0, 0, 0), qRgb(255, 255, 255)}; break;
    case PcxKind::Ega16Planar: bits = 1; planes = 4; colours = 16; break;
    case PcxKind::Packed4: bits = 4; colours = 16; break;
    case PcxKind::Packed2: bits = 2; colours = 4; break;
    case PcxKind::Palette256: colours = 256; break;
    case PcxKind::Rgb: planes = 3; break;
    case PcxKind::Rgba: planes = 4; break;
    }
    // The 16-colour kinds carry their palette in the header: a shuffled one, so a decoder
    // that ignores it shows.
    QList<QRgb> header;
    for (int i = 0; i < 16; ++i)
        header.append(qRgb(i * 15, 255 - i * 12, (i * 70) % 256));
    if (c.kind == PcxKind::Ega16Planar || c.kind == PcxKind::Packed4 || c.kind == PcxKind::Packed2)
        palette = header;
    if (c.kind == PcxKind::Palette256) {
        for (int i = 0; i < 256; ++i)
            palette.append(qRgb(i, (i * 7) % 256, 255 - i));
    }
    // Rounds up to whole bytes, then to an even count: nine pixels take 2 bytes at 1 bit, 4 at 2
    // bits, 6 at 4 bits and 10 at 8 bits.
    const int bytesPerLine = ((kWidth * bits + 7) / 8 + 1) & ~1;
    QImage expected(kWidth, kHeight, c.kind == PcxKind::Rgba ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    QByteArray lines;
    for (int y = 0; y < kHeight; ++y) {
        QList<QByteArray> planeBytes(planes, QByteArray(bytesPerLine, '\0'));
        for (int x = 0; x < kWidth; ++x) {
            if (c.kind == PcxKind::Rgb || c.kind == PcxKind::Rgba) {
                const QRgb colour = qRgba(20 * x, 60 * y, 200 - 10 * x, 100 + 30 * y);
                // Alpha runs from 100 to 190 here, but three planes have no place for it, so Rgb
                // expects opaque pixels.
                expected.setPixel(x, y, c.kind == PcxKind::Rgb ? (colour | 0xFF000000) : colour);
                planeBytes[0][x] = char(qRed(colour));
                planeBytes[1][x] = char(qGreen(colour));
                planeBytes[2][x] = char(qBlue(colour));
                if (planes == 4)
                    planeBytes[3][x] = char(qAlpha(colour));
                continue;
            }
            const int index = IndexAt(x, y, colours);
            expected.setPixel(x, y, palette[index]);
            if (c.kind == PcxKind::Ega16Planar) {
                // Bit p of the index goes to plane p, with the leftmost pixel in the top bit:
                // index 7 at x = 8 sets 0x80 in byte 1 of planes 0, 1 and 2.
                for (int p = 0; p < 4; ++p) {
                    if (index & (1 << p))
                        planeBytes[p][x / 8] = char(uchar(planeBytes[p][x / 8]) | (0x80 >> (x % 8)));
                }
            } else {
                const int perByte = 8 / bits;
                // The first pixel takes the highest bits: at 4 bits, x = 0 shifts by 4 and x = 1
                // by 0. At 8 bits the shift is 0.
                const int shift = 8 - bits * (x % perByte + 1);
                planeBytes[0][x / perByte] = char(uchar(planeBytes[0][x / perByte]) | (index << shift));
            }
        }
        for (const QByteArray &plane : planeBytes)
            lines.append(plane);
    }
    QByteArray file(128, '\0');
    file[0] = 0x0A;
    file[1] = 5;
    file[2] = char(c.compressed ? 1 : 0);
    file[3] = char(bits);
    // The window holds the last column and row, not the size: 8 and 3. Just the low bytes are
    // written, so the values must fit in one byte.
    file[8] = char(kWidth - 1);
    file[10] = char(kHeight - 1);
    // Palette256 leaves these colours at zero, so a decoder that used them instead of the palette
    // at the end would give black.
    for (int i = 0; i < 16 && c.kind != PcxKind::Palette256; ++i) {
        const QRgb colour = header[i];
        file[16 + 3 * i] = char(qRed(colour));
        file[17 + 3 * i] = char(qGreen(colour));
        file[18 + 3 * i] = char(qBlue(colour));
    }
    file[65] = char(planes);
    file[66] = char(bytesPerLine);
    file.append(RunLength(lines, c.compressed));
    // Appended after RunLength(), so the marker and the 768 palette bytes are not run-length
    // coded.
    if (c.kind == PcxKind::Palette256) {
        file.append(char(0x0C));
        for (QRgb colour : palette)
            file.append(char(qRed(colour))).append(char(qGreen(colour))).append(char(qBlue(colour)));
    }
    return {file, expected};
}

// GoogleTest finds this through the namespace of PcxCase; without it a failure would show the raw
// bytes of the struct.
void PrintTo(const PcxCase &c, std::ostream *out)
{
    *out << c.name;
}

class PcxVariant : public ::testing::TestWithParam<PcxCase> {};

TEST_P(PcxVariant, DecodesEveryPixel)
{
    const Encoded encoded = Encode(GetParam());
    const QImage decoded = DecodePcx(encoded.file);
    ASSERT_FALSE(decoded.isNull());
    ASSERT_EQ(decoded.size(), encoded.expected.size());
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x)
            EXPECT_EQ(decoded.pixel(x, y), encoded.expected.pixel(x, y)) << "at (" << x << ", " << y << ")";
    }
}

const PcxCase kCases[] = {
    {"Monochrome", PcxKind::Mono},
    {"SixteenColourPlanes", PcxKind::Ega16Planar},
    {"SixteenColourPacked", PcxKind::Packed4},
    {"FourColourPacked", PcxKind::Packed2},
    {"PaletteAtTheEnd", PcxKind::Palette256},
    {"PaletteUncompressed", PcxKind::Palette256, false},
    {"ThreePlanes", PcxKind::Rgb},
    {"FourPlanesWithAlpha", PcxKind::Rgba},
};

INSTANTIATE_TEST_SUITE_P(Kinds, PcxVariant, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<PcxCase> &info) { return std::string(info.param.name); });

TEST(PcxDecoder, VersionThreeFilesUseTheStandardPalette)
{
    Encoded encoded = Encode({"", PcxKind::Packed4});
    // The shuffled header colours stay in the file and must be ignored: (0, 0) has index 1 and
    // expects 0xFF0000AA, (8, 3) has index 7 and expects 0xFFAAAAAA.
    encoded.file[1] = 3;
    const QImage decoded = DecodePcx(encoded.file);
    ASSERT_FALSE(decoded.isNull());
    EXPECT_EQ(decoded.pixel(0, 0), Ega()[IndexAt(0, 0, 16)]);
    EXPECT_EQ(decoded.pixel(8, 3), Ega()[IndexAt(8, 3, 16)]);
}

TEST(PcxDecoder, ReadsFilesOfAnotherEncoder)
{
    for (const char *name : {"quadrants-24.pcx", "quadrants-8.pcx"}) {
        const QImage decoded = DecodePcx(ReadSample(QString::fromLatin1(name)));
        ASSERT_EQ(decoded.size(), QSize(12, 8)) << name;
        EXPECT_TRUE(PixelIs(decoded, 1, 1, QuadrantColour(0), 0)) << name;
        EXPECT_TRUE(PixelIs(decoded, 10, 1, QuadrantColour(1), 0)) << name;
        EXPECT_TRUE(PixelIs(decoded, 1, 6, QuadrantColour(2), 0)) << name;
        EXPECT_TRUE(PixelIs(decoded, 10, 6, QuadrantColour(3), 0)) << name;
    }
}

struct Damage {
    const char *name;
    std::function<void(QByteArray &)> apply;
};

void PrintTo(const Damage &damage, std::ostream *out)
{
    *out << damage.name;
}

class PcxDamage : public ::testing::TestWithParam<Damage> {};

TEST_P(PcxDamage, IsRefused)
{
    // These kinds need 2, 10 and 30 bytes for a line, so a damage has to be noticed in each
    // layout.
    for (PcxKind kind : {PcxKind::Mono, PcxKind::Palette256, PcxKind::Rgb}) {
        QByteArray file = Encode({"", kind}).file;
        GetParam().apply(file);
        EXPECT_TRUE(DecodePcx(file).isNull()) << int(kind);
    }
}

void SetU16(QByteArray &file, int offset, int value)
{
    file[offset] = char(value & 0xFF);
    file[offset + 1] = char(value >> 8);
}

// Cutting at 130 leaves the 128 header bytes and two bytes of runs. One byte per line holds 8
// one-bit pixels where 9 are needed, and a left edge of 100 lies beyond the last column, 8.
const Damage kDamages[] = {
    {"CutInTheRuns", [](QByteArray &f) { f.truncate(130); }},
    {"CutInTheHeader", [](QByteArray &f) { f.truncate(60); }},
    {"NotAPcxFile", [](QByteArray &f) { f[0] = 'P'; }},
    {"HugeWindow", [](QByteArray &f) { SetU16(f, 8, 65535); SetU16(f, 10, 65535); SetU16(f, 66, 65535); }},
    {"LinesShorterThanThePicture", [](QByteArray &f) { SetU16(f, 66, 1); }},
    {"WindowTheWrongWayRound", [](QByteArray &f) { SetU16(f, 4, 100); }},
    {"FivePlanes", [](QByteArray &f) { f[65] = 5; }},
    {"UnknownEncoding", [](QByteArray &f) { f[2] = 7; }},
};

INSTANTIATE_TEST_SUITE_P(Files, PcxDamage, ::testing::ValuesIn(kDamages),
                         [](const ::testing::TestParamInfo<Damage> &info) { return std::string(info.param.name); });

}  // namespace
