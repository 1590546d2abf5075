/*
 * Builds small TGA files in memory from a known picture and checks that DecodeTga gives the
 * picture back, or a null image when the file is damaged. A TgaLayout steers both sides: EncodeTga
 * writes the bytes for it, and Expected works out what that layout can still hold of the colours
 * and alpha. The two must change together, since the decoder's output is compared with Expected
 * pixel by pixel. The damage tests start from a well-formed encoded file and alter it by length or
 * at fixed header offsets, so they depend on the order in which EncodeTga writes the header.
 */
#include "PictureTestSupport.h"

#include "platform/picture/TgaDecoder.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

// How a sample file is laid out; each field is a header value of the format.
struct TgaLayout {
    const char *name;
    int imageType;  // 1/9 colour-mapped, 2/10 true colour, 3/11 grey; 8 and up run-length coded
    int pixelBits;
    // Bits per map entry; a layout without a map gets 0 in the file whatever stands here.
    int mapEntryBits = 0;
    bool topDown = false;
    bool rightToLeft = false;
    // Goes into the low bits of the descriptor byte. With 0 the expected picture is opaque, even
    // at 32 bits per pixel.
    int alphaBits = 0;
};

// A picture with runs inside rows, a run across a row end, and every pixel otherwise
// telling its place: 7 wide so no row is a whole number of words.
QImage Sample(bool withAlpha)
{
    // ARGB32 is not premultiplied, so colours survive under zero alpha; the test with all-zero
    // alpha relies on that.
    QImage image(7, 3, QImage::Format_ARGB32);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 7; ++x) {
            QRgb c = qRgba(40 * x, 90 * y, 255 - 30 * x - 20 * y, withAlpha ? 60 + 30 * x : 255);
            // With alpha, the runs get 40 and the other pixels 150 to 240, so a one-bit alpha that
            // splits at 128 takes both values.
            if (x < 3)
                c = qRgba(200, 10 + 100 * y, 50, withAlpha ? 40 : 255);
            image.setPixel(x, y, c);
        }
    }
    // Stored top-down and left to right, the last pixel of row 0 now joins the three that open row
    // 1: one run of 4 across the row end.
    image.setPixel(6, 0, image.pixel(0, 1));
    return image;
}

// Takes red as the grey level because PixelBytes stores red for 8-bit pixels; the two have to
// agree.
QImage Greyed(const QImage &image)
{
    QImage grey = image;
    for (int y = 0; y < grey.height(); ++y) {
        for (int x = 0; x < grey.width(); ++x) {
            const int g = qRed(grey.pixel(x, y));
            grey.setPixel(x, y, qRgba(g, g, g, qAlpha(grey.pixel(x, y))));
        }
    }
    return grey;
}

// Channels drop to 5 bits and widen again by repeating their top bits, so 31 becomes 255 rather
// than 248, and 200 goes to 25 and comes back as 206.
int To5(int channel) { return channel >> 3; }
int From5(int value) { return (value << 3) | (value >> 2); }

// What a colour looks like after a trip through 15 or 16 bits; alpha is either the one stored bit,
// split at 128, or fully opaque.
QRgb Quantised16(QRgb c, bool alpha)
{
    return qRgba(From5(To5(qRed(c))), From5(To5(qGreen(c))), From5(To5(qBlue(c))), alpha ? (qAlpha(c) >= 128 ? 255 : 0) : 255);
}

// One pixel or map entry as stored in the file, low byte first, hence blue before green before
// red. A depth without a case gives no bytes at all.
QByteArray PixelBytes(QRgb c, int bits)
{
    QByteArray out;
    switch (bits) {
    case 8: out.append(char(qRed(c))); break;
    case 15:
    case 16: {
        // Red sits in bits 10 to 14, green in 5 to 9, blue in 0 to 4. Colour (200, 10, 50) gives
        // 25, 1 and 6, so 0x6426, or 0xE426 at 16 bits with alpha of 128 and up.
        const int v = (To5(qRed(c)) << 10) | (To5(qGreen(c)) << 5) | To5(qBlue(c)) | ((bits == 16 && qAlpha(c) >= 128) ? 0x8000 : 0);
        out.append(char(v & 0xFF));
        out.append(char(v >> 8));
        break;
    }
    case 24: out.append(char(qBlue(c))).append(char(qGreen(c))).append(char(qRed(c))); break;
    case 32: out.append(char(qBlue(c))).append(char(qGreen(c))).append(char(qRed(c))).append(char(qAlpha(c))); break;
    }
    return out;
}

// Writes `image` in the layout; colour-mapped files get a map of the picture's colours.
QByteArray EncodeTga(const QImage &image, const TgaLayout &layout, QList<QRgb> *mapOut = nullptr)
{
    // Dropping the run-length bit leaves the kind of picture: 9 becomes 1, 10 becomes 2, 11
    // becomes 3.
    const int base = layout.imageType & 7;
    QList<QRgb> map;
    QList<QByteArray> pixels;
    for (int row = 0; row < image.height(); ++row) {
        // The loops count in file order, and y and x find the picture's pixel for it; bottom-up,
        // file row 0 is picture row 2.
        const int y = layout.topDown ? row : image.height() - 1 - row;
        for (int column = 0; column < image.width(); ++column) {
            const int x = layout.rightToLeft ? image.width() - 1 - column : column;
            const QRgb c = image.pixel(x, y);
            if (base == 1) {
                int index = int(map.indexOf(c));
                if (index < 0) {
                    index = int(map.size());
                    map.append(c);
                }
                // Indexes start at the map's first entry, 5 here.
                pixels.append(QByteArray(1, char(index + 5)));
            } else {
                pixels.append(PixelBytes(c, layout.pixelBits));
            }
        }
    }
    QByteArray out;
    const QByteArray id = "sample";
    // The header takes 18 bytes in a fixed order: id length at 0, image type at 2, width at 12,
    // height at 14, pixel depth at 16. The damage table pokes at these offsets, and the id, map
    // and pixels must follow in that order.
    out.append(char(id.size()));
    out.append(char(base == 1 ? 1 : 0));
    out.append(char(layout.imageType));
    const int mapLength = int(map.size());
    // First map index, then map length. Starting at 5 catches a decoder that takes stored indexes
    // as positions in the map.
    const int fields[] = {base == 1 ? 5 : 0, mapLength};
    for (int v : fields)
        out.append(char(v & 0xFF)).append(char(v >> 8));
    out.append(char(base == 1 ? layout.mapEntryBits : 0));
    out.append(QByteArray(4, '\0'));
    out.append(char(image.width() & 0xFF)).append(char(image.width() >> 8));
    out.append(char(image.height() & 0xFF)).append(char(image.height() >> 8));
    out.append(char(layout.pixelBits));
    // Alpha depth and both direction flags share one byte: top-down with 8 alpha bits is 0x28.
    out.append(char(layout.alphaBits | (layout.rightToLeft ? 0x10 : 0) | (layout.topDown ? 0x20 : 0)));
    out.append(id);
    for (QRgb c : map)
        out.append(PixelBytes(c, layout.mapEntryBits));
    if (layout.imageType < 8) {
        for (const QByteArray &p : pixels)
            out.append(p);
    } else {
        // Runs for repeats, raw packets otherwise, with no regard for row ends.
        for (qsizetype i = 0; i < pixels.size();) {
            qsizetype run = 1;
            // A packet header has 7 bits for its count less one, so a packet stops at 128 pixels;
            // a run of 4 is written as 0x83.
            while (i + run < pixels.size() && run < 128 && pixels[i + run] == pixels[i])
                ++run;
            if (run > 1) {
                out.append(char(0x80 | (run - 1)));
                out.append(pixels[i]);
                i += run;
                continue;
            }
            qsizetype raw = 1;
            // Looks one pixel further ahead, so the raw packet ends just before a repeat starts.
            // In A A A p q r B B B B the raw packet takes p, q and r, header 2, and B gets a run
            // of its own. The final pixel has no successor and simply joins.
            while (i + raw < pixels.size() && raw < 128 && !(i + raw + 1 < pixels.size() && pixels[i + raw] == pixels[i + raw + 1]))
                ++raw;
            out.append(char(raw - 1));
            for (qsizetype k = 0; k < raw; ++k)
                out.append(pixels[i + k]);
            i += raw;
        }
    }
    if (mapOut)
        *mapOut = map;
    return out;
}

// Applies to the sample the losses of the layout, in the order grey, 5-bit channels, alpha, to get
// what a correct decoder returns.
QImage Expected(const QImage &sample, const TgaLayout &layout)
{
    QImage expected = (layout.imageType & 7) == 3 ? Greyed(sample) : sample;
    const bool alpha = layout.alphaBits > 0 && (layout.pixelBits == 32 || layout.pixelBits == 16 || layout.mapEntryBits == 32);
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            QRgb c = expected.pixel(x, y);
            // For a mapped picture the colours lose precision by the size of the map entries, not
            // by that of the indexes.
            const int bits = (layout.imageType & 7) == 1 ? layout.mapEntryBits : layout.pixelBits;
            if (bits == 15 || bits == 16)
                c = Quantised16(c, alpha && bits == 16);
            else if (!alpha || bits == 8)
                c = qRgba(qRed(c), qGreen(c), qBlue(c), 255);
            expected.setPixel(x, y, c);
        }
    }
    return expected;
}

void PrintTo(const TgaLayout &layout, std::ostream *out)
{
    *out << layout.name;
}

class TgaVariant : public ::testing::TestWithParam<TgaLayout> {};

TEST_P(TgaVariant, DecodesEveryPixelInPlace)
{
    const TgaLayout layout = GetParam();
    const bool alpha = layout.alphaBits > 0;
    const QImage sample = Sample(alpha);
    const QImage decoded = DecodeTga(EncodeTga(sample, layout));
    ASSERT_FALSE(decoded.isNull());
    ASSERT_EQ(decoded.size(), sample.size());
    const QImage expected = Expected(sample, layout);
    for (int y = 0; y < sample.height(); ++y) {
        for (int x = 0; x < sample.width(); ++x) {
            const QRgb got = decoded.pixel(x, y);
            const QRgb want = expected.pixel(x, y);
            // Zero tolerance: rounding is already in the expected picture, so a difference of one
            // step is an error.
            EXPECT_TRUE(Near(got, want, 0) && qAlpha(got) == qAlpha(want))
                << "at (" << x << ", " << y << "): " << std::hex << got << " instead of " << want;
        }
    }
}

// Fields are given by position: name, type, pixel bits, map entry bits, top-down, right-to-left,
// alpha bits. The corner in a name is where the first stored pixel belongs.
const TgaLayout kLayouts[] = {
    {"TrueColor24BottomLeft", 2, 24},
    {"TrueColor24TopLeft", 2, 24, 0, true},
    {"TrueColor24BottomRight", 2, 24, 0, false, true},
    {"TrueColor24TopRight", 2, 24, 0, true, true},
    {"TrueColor32WithAlpha", 2, 32, 0, false, false, 8},
    {"TrueColor32WithoutAlphaBits", 2, 32},
    {"TrueColor16WithAlphaBit", 2, 16, 0, true, false, 1},
    {"TrueColor15", 2, 15},
    {"RunLength24BottomLeft", 10, 24},
    {"RunLength24TopRight", 10, 24, 0, true, true},
    {"RunLength32WithAlpha", 10, 32, 0, true, false, 8},
    {"RunLength16", 10, 16},
    {"ColorMapped24", 1, 8, 24},
    {"ColorMapped16", 1, 8, 16, true},
    {"ColorMapped32WithAlpha", 1, 8, 32, false, false, 8},
    {"RunLengthColorMapped", 9, 8, 24, true},
    {"Grey", 3, 8},
    {"RunLengthGrey", 11, 8, 0, true},
};

// Layout names become test names, so they must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Layouts, TgaVariant, ::testing::ValuesIn(kLayouts),
                         [](const ::testing::TestParamInfo<TgaLayout> &info) { return std::string(info.param.name); });

// The header declares 8 alpha bits but each pixel stores 0; taken literally the picture would be
// invisible, so the colours must come back without an alpha channel.
TEST(TgaDecoder, DeclaredAlphaThatIsAllZeroMeansOpaque)
{
    QImage clear = Sample(false);
    for (int y = 0; y < clear.height(); ++y) {
        for (int x = 0; x < clear.width(); ++x)
            clear.setPixel(x, y, clear.pixel(x, y) & 0x00FFFFFF);
    }
    const QImage decoded = DecodeTga(EncodeTga(clear, {"", 2, 32, 0, false, false, 8}));
    ASSERT_FALSE(decoded.isNull());
    EXPECT_FALSE(decoded.hasAlphaChannel());
    EXPECT_EQ(decoded.pixel(4, 1) & 0xFFFFFF, clear.pixel(4, 1) & 0xFFFFFF);
}

// Uncompressed, top-down and left to right, the file's last byte is the index of pixel (6, 2). The
// sample has 14 colours, stored as 5 to 18, so 250 points past the map.
TEST(TgaDecoder, MapIndexesOutsideTheMapDrawBlack)
{
    QList<QRgb> map;
    QByteArray file = EncodeTga(Sample(false), {"", 1, 8, 24, true}, &map);
    file[file.size() - 1] = char(250);
    const QImage decoded = DecodeTga(file);
    ASSERT_FALSE(decoded.isNull());
    EXPECT_EQ(decoded.pixel(6, 2), qRgb(0, 0, 0));
}

// Every damaged file is refused without a crash, and a huge size is refused before
// anything is allocated for it.
struct Damage {
    const char *name;
    std::function<void(QByteArray &)> apply;
};

void PrintTo(const Damage &damage, std::ostream *out)
{
    *out << damage.name;
}

class TgaDamage : public ::testing::TestWithParam<Damage> {};

TEST_P(TgaDamage, IsRefused)
{
    // Plain, run-length and mapped pixels each get the damage, on a fresh file because apply
    // changes it in place.
    for (int type : {2, 10, 1}) {
        QByteArray file = EncodeTga(Sample(false), {"", type, type == 1 ? 8 : 24, 24});
        GetParam().apply(file);
        EXPECT_TRUE(DecodeTga(file).isNull()) << "image type " << type;
    }
}

// Overwrites a two-byte header field, low byte first; both bytes must already exist in the file.
void SetU16(QByteArray &file, int offset, int value)
{
    file[offset] = char(value & 0xFF);
    file[offset + 1] = char(value >> 8);
}

// The huge size asks for 65535 x 65535 pixels, about 4.29 billion, more than a signed 32-bit count
// can hold. With an id of 255 bytes the data would start at byte 273, beyond a file of at most
// 200.
const Damage kDamages[] = {
    {"CutInThePixels", [](QByteArray &f) { f.chop(5); }},
    {"CutInTheHeader", [](QByteArray &f) { f.truncate(12); }},
    {"HugeWidthAndHeight", [](QByteArray &f) { SetU16(f, 12, 65535); SetU16(f, 14, 65535); }},
    {"ZeroWidth", [](QByteArray &f) { SetU16(f, 12, 0); }},
    {"UnknownImageType", [](QByteArray &f) { f[2] = char(32); }},
    {"OddPixelDepth", [](QByteArray &f) { f[16] = char(12); }},
    {"IdLongerThanTheFile", [](QByteArray &f) { f[0] = char(255); f.truncate(200); }},
};

INSTANTIATE_TEST_SUITE_P(Files, TgaDamage, ::testing::ValuesIn(kDamages),
                         [](const ::testing::TestParamInfo<Damage> &info) { return std::string(info.param.name); });

}  // namespace
