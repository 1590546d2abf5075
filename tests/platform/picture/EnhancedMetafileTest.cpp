/*
 * Writes small enhanced metafiles in memory, plays them onto a 200 pixel square image and samples
 * a few pixels to see where the ink fell. Drawings go in as callbacks on an EmfWriter; the
 * finished bytes go to the player, and the frame of 100 units comes out at two pixels to the unit.
 * The mapping cases differ in coordinates but share one expected picture, while the playback tests
 * each look at one feature. The hostile cases put malformed lengths, counts, offsets and numbers
 * into otherwise ordinary files and ask only that playback comes back.
 */
#include "PictureTestSupport.h"

#include "EmfWriter.h"
#include "platform/picture/Metafile.h"

#include <QDir>
#include <QPainter>
#include <QPicture>
#include <functional>
#include <gtest/gtest.h>

namespace {

constexpr TColor kBlack = RgbColor(0, 0, 0);
constexpr QRgb kInk = 0xFF000000;
constexpr QRgb kPaper = 0xFFFFFFFF;

using Drawing = std::function<void(EmfWriter &)>;

// An enhanced metafile whose frame is 100 reference pixels square.
QByteArray Emf(const Drawing &draw)
{
    EmfWriter e(QRect(0, 0, 100, 100));
    draw(e);
    return e.Finish();
}

// Stock objects are selected by flag and number, so they take no slot in the object table and need
// no creating. The null pen matters: an outline would spread over the edge of a shape into the
// next quadrant.
void Solid(EmfWriter &e)
{
    e.Select(gdi::kStockObjectFlag | gdi::NullPen);
    e.Select(gdi::kStockObjectFlag | gdi::BlackBrush);
}

QImage Play(const QByteArray &metafile)
{
    // Two pixels to the unit: the unit point (50, 50) lands on pixel (100, 100), and a pen 10
    // units wide covers 20 pixels.
    return PlayOnImage(metafile, QSize(200, 200));
}

::testing::AssertionResult OnlyTopRightInked(const QImage &image)
{
    // The four samples are the centres of the quadrants, 50 pixels from the nearest edge, so
    // rounding or smoothing along the edges cannot change the verdict.
    if (image.pixel(150, 50) != kInk)
        return ::testing::AssertionFailure() << "top right is " << QColor(image.pixel(150, 50)).name().toStdString();
    for (QPoint p : {QPoint(50, 50), QPoint(50, 150), QPoint(150, 150)}) {
        if (image.pixel(p) != kPaper)
            return ::testing::AssertionFailure() << "(" << p.x() << ", " << p.y() << ") is inked";
    }
    return ::testing::AssertionSuccess();
}

struct Mapping {
    const char *name;
    Drawing draw;
};

// GoogleTest finds this overload through the argument's type and prints the name in place of the
// raw bytes of the struct.
void PrintTo(const Mapping &mapping, std::ostream *out)
{
    *out << mapping.name;
}

class EmfMapping : public ::testing::TestWithParam<Mapping> {};

// Map modes, windows, viewports and world transforms all end in the same place.
TEST_P(EmfMapping, DrawsInTheTopRight)
{
    EXPECT_TRUE(OnlyTopRightInked(Play(Emf(GetParam().draw))));
}

// Each drawing has to cover units 50 to 100 across and 0 to 50 down once its mapping is applied. A
// new case needs a name made of letters, digits and underscores that no other case has, since it
// becomes part of the test's name.
const Mapping kMappings[] = {
    {"ReferencePixels", [](EmfWriter &e) { Solid(e); e.Rectangle(50, 0, 100, 50); }},
    {"AnisotropicWindowAndViewport",
     [](EmfWriter &e) {
         // GDI heeds window and viewport extents only in the isotropic and anisotropic modes, so
         // the mode has to be set first. Here 1000 units span 100 pixels, which brings 500 to 50.
         e.SetMapMode(gdi::MapAnisotropic);
         e.SetWindowExt(1000, 1000);
         e.SetViewportExt(100, 100);
         Solid(e);
         e.Rectangle(500, 0, 1000, 500);
     }},
    {"UpwardAxisByViewport",
     [](EmfWriter &e) {
         e.SetMapMode(gdi::MapAnisotropic);
         e.SetWindowExt(100, 100);
         // With the origin at 100 and a negative height, a logical y comes out at 100 - y: the
         // rectangle's 50 and 100 become 50 and 0, the upper half.
         e.SetViewportOrg(0, 100);
         e.SetViewportExt(100, -100);
         Solid(e);
         e.Rectangle(50, 50, 100, 100);
     }},
    {"TenthsOfAMillimetre",
     [](EmfWriter &e) {
         // 96 pixels to the inch: 50 pixels are 132.3 tenths of a millimetre, and y rises.
         e.SetMapMode(gdi::MapLoMetric);
         Solid(e);
         // At 96 / 254 pixels to the unit, 133 becomes 50.3, 264 becomes 99.8 and -132 becomes
         // 49.9 below the top, so the shape keeps to its quadrant.
         e.Rectangle(133, 0, 264, -132);
     }},
    {"WorldTranslation",
     [](EmfWriter &e) {
         // The rectangle is given in the lower left; moving it by (50, -50) brings (0, 50) to (50,
         // 0) and (50, 100) to (100, 50).
         e.SetWorldTransform(QTransform::fromTranslate(50, -50));
         Solid(e);
         e.Rectangle(0, 50, 50, 100);
     }},
    {"WorldTurnAboutTheCentre",
     [](EmfWriter &e) {
         // QTransform applies the call written last first: the point is taken relative to the
         // centre, turned, then moved back. The corner (0, 0) becomes (-50, -50), then (50, -50),
         // then (100, 0), so the upper left square ends in the upper right.
         e.SetWorldTransform(QTransform().translate(50, 50).rotate(90).translate(-50, -50));
         Solid(e);
         e.Rectangle(0, 0, 50, 50);
     }},
    {"TransformLeftMultiplied",
     [](EmfWriter &e) {
         e.SetWorldTransform(QTransform::fromTranslate(50, 0));
         // The new matrix acts before the one in force: 0 to 100 shrinks to 0 to 50 and then moves
         // to 50 to 100. In the opposite order the square would span 25 to 75 across and miss its
         // quadrant.
         e.ModifyWorldTransform(QTransform::fromScale(0.5, 0.5), 2);
         Solid(e);
         e.Rectangle(0, 0, 100, 100);
     }},
    {"FilledPath",
     [](EmfWriter &e) {
         Solid(e);
         // Between the brackets the polygon is only collected. The brush is applied by FillPath,
         // which needs the path ended first.
         e.BeginPath();
         e.Polygon16(QPolygon({QPoint(50, 0), QPoint(100, 0), QPoint(100, 50), QPoint(50, 50)}));
         e.EndPath();
         e.FillPath();
     }},
    {"ClipRegionInDevicePixels",
     [](EmfWriter &e) {
         e.SetMapMode(gdi::MapAnisotropic);
         e.SetWindowExt(10, 10);
         e.SetViewportExt(100, 100);
         Solid(e);
         // The region is in device pixels while the rectangle below is in window units of ten
         // pixels each. Were the region mapped through the window as well, its left edge would go
         // to 500 and nothing would show.
         e.SelectClipRegion({QRect(50, 0, 50, 50)}, gdi::RegionCopy);
         e.Rectangle(0, 0, 10, 10);
     }},
    {"WindowAwayFromTheOrigin",
     [](EmfWriter &e) {
         e.SetMapMode(gdi::MapAnisotropic);
         // The window's origin is taken off before scaling, so 550 comes out at 50 and 500 at 0.
         e.SetWindowOrg(500, 500);
         e.SetWindowExt(100, 100);
         e.SetViewportExt(100, 100);
         Solid(e);
         e.Rectangle(550, 500, 600, 550);
     }},
    {"ClippedEllipse",
     [](EmfWriter &e) {
         Solid(e);
         e.IntersectClipRect(50, 0, 100, 50);
         // This circle has a radius of 100 about (50, 50), and the frame's corners are only 71
         // away, so it covers the whole frame and the clip alone shapes the result.
         e.Ellipse(-50, -50, 150, 150);
     }},
    {"PieCounterClockwise",
     [](EmfWriter &e) {
         Solid(e);
         // The first point gives the direction of the start, to the right, and the second that of
         // the end, straight up. Counter-clockwise between them lies the upper right quarter; the
         // other way round would fill the remaining three.
         e.Pie(0, 0, 100, 100, QPoint(100, 50), QPoint(50, 0));
     }},
    {"StateRestoredAfterATransform",
     [](EmfWriter &e) {
         e.SaveDc();
         e.SetWorldTransform(QTransform::fromTranslate(-50, 50));
         // An argument of -1 means the state saved last. If the transform outlived the restore,
         // the rectangle would land in the lower left.
         e.RestoreDc(-1);
         Solid(e);
         e.Rectangle(50, 0, 100, 50);
     }},
};

INSTANTIATE_TEST_SUITE_P(Mappings, EmfMapping, ::testing::ValuesIn(kMappings),
                         [](const ::testing::TestParamInfo<Mapping> &info) { return std::string(info.param.name); });

TEST(EmfPlayback, FiguresInsideAPathBracketDrawOnlyWhenThePathIsUsed)
{
    // The path is begun and ended but neither filled nor stroked, so not one pixel may change,
    // although a solid brush is selected and the rectangle covers the frame.
    const QImage unused = Play(Emf([](EmfWriter &e) {
        Solid(e);
        e.BeginPath();
        e.Rectangle(0, 0, 100, 100);
        e.EndPath();
    }));
    EXPECT_EQ(InkCoverage(unused, unused.rect()), 0);

    const QImage stroked = Play(Emf([](EmfWriter &e) {
        e.Select(e.CreatePen(gdi::PenSolid, 10, kBlack));
        e.Select(gdi::kStockObjectFlag | gdi::NullBrush);
        e.BeginPath();
        e.MoveTo(10, 10);
        e.LineTo(90, 10);
        e.LineTo(90, 90);
        // Two lines are drawn, and CloseFigure adds the third from (90, 90) back to (10, 10).
        // Pixel (100, 100) is unit (50, 50) on that third side.
        e.CloseFigure();
        e.EndPath();
        e.StrokeAndFillPath();
    }));
    EXPECT_EQ(stroked.pixel(100, 20), kInk);
    EXPECT_EQ(stroked.pixel(100, 100), kInk) << "the closing line runs along the diagonal";
    // Unit (75, 50) lies inside the triangle, well away from its 10 unit wide sides, and stays
    // bare because the brush is the null one.
    EXPECT_EQ(stroked.pixel(150, 100), kPaper);
}

TEST(EmfPlayback, PolygonsPolylinesAndCurves)
{
    // Both rings run in the same direction. A ray from the middle crosses two edges, an even
    // number, so the alternate rule leaves a hole; the winding rule adds them up to two, which is
    // not zero, and fills.
    const auto rings = [](int mode) {
        return Play(Emf([mode](EmfWriter &e) {
            Solid(e);
            e.SetPolyFillMode(mode);
            e.PolyPolygon16({QPolygon({QPoint(10, 10), QPoint(90, 10), QPoint(90, 90), QPoint(10, 90)}),
                             QPolygon({QPoint(30, 30), QPoint(70, 30), QPoint(70, 70), QPoint(30, 70)})});
        }));
    };
    EXPECT_EQ(rings(gdi::Alternate).pixel(100, 100), kPaper);
    EXPECT_EQ(rings(gdi::Winding).pixel(100, 100), kInk);

    // A polyline is never filled, even closed and with a brush selected.
    const QImage outline = Play(Emf([](EmfWriter &e) {
        e.Select(e.CreatePen(gdi::PenSolid, 2, kBlack));
        e.Select(gdi::kStockObjectFlag | gdi::BlackBrush);
        e.Polyline16(QPolygon({QPoint(10, 90), QPoint(50, 10), QPoint(90, 90), QPoint(10, 90)}));
    }));
    EXPECT_EQ(outline.pixel(100, 120), kPaper);
    // Row 179 is unit 89.5, within the 2 unit wide line along the bottom at 90; this shows that
    // the outline was drawn and the bare interior is not just an empty image.
    EXPECT_EQ(outline.pixel(100, 179), kInk);

    // The curve bows out to its control points; the chord between its ends stays bare.
    const QImage curve = Play(Emf([](EmfWriter &e) {
        e.Select(e.CreatePen(gdi::PenSolid, 4, kBlack));
        e.PolyBezier16(QPolygon({QPoint(10, 90), QPoint(10, 10), QPoint(90, 10), QPoint(90, 90)}));
    }));
    EXPECT_EQ(curve.pixel(100, 180), kPaper);
    // Halfway along, the curve is at x = 50 and y = (90 + 3 * 10 + 3 * 10 + 90) / 8 = 30, so its 4
    // unit line covers pixel rows 56 to 63. The sampled square ends at row 59 and catches about a
    // fifth of its area in ink.
    EXPECT_GT(InkCoverage(curve, QRect(90, 40, 20, 20)), 0.1);
}

TEST(EmfPlayback, DeletedObjectsAreGoneFromTheTable)
{
    const QImage image = Play(Emf([](EmfWriter &e) {
        e.Select(gdi::kStockObjectFlag | gdi::NullPen);
        const int red = e.CreateBrush(gdi::BrushSolid, RgbColor(255, 0, 0));
        e.Select(red);
        const int blue = e.CreateBrush(gdi::BrushSolid, RgbColor(0, 0, 255));
        e.Delete(blue);
        // The slot is empty by now, so this selection must leave the red brush in place; blue in
        // the result would mean that deletion had not taken effect.
        e.Select(blue);
        e.Rectangle(0, 0, 100, 100);
    }));
    EXPECT_EQ(image.pixel(100, 100), qRgb(255, 0, 0));
}

TEST(EmfPlayback, TextTakesItsColourAndAlignment)
{
    const QImage image = Play(Emf([](EmfWriter &e) {
        e.Select(e.CreateFont(-30, QStringLiteral("DejaVu Sans")));
        e.SetBkMode(gdi::Transparent);
        e.SetTextColor(RgbColor(255, 0, 0));
        e.SetTextAlign(gdi::AlignCenter | gdi::AlignBaseline);
        e.ExtTextOutW(QPoint(50, 50), QStringLiteral("HHH"));
    }));
    // The reference point (50, 50) is pixel (100, 100). The letter H has no part below the
    // baseline, so the ink has to end there, and its straight stems make a sample two pixels in
    // from the left a reliable place to read the colour.
    const QRect ink = InkBounds(image);
    EXPECT_NEAR(ink.center().x(), 100, 3);
    EXPECT_NEAR(ink.bottom(), 100, 2);
    EXPECT_TRUE(PixelIs(image, ink.left() + 2, ink.center().y(), qRgb(255, 0, 0), 40));
}

TEST(EmfPlayback, ExtendedPensKeepTheirDashes)
{
    const QImage image = Play(Emf([](EmfWriter &e) {
        // Dashes and gaps of 10 units each put five dashes on a 100 unit line. Flat caps keep the
        // dashes from growing into the gaps.
        e.Select(e.ExtCreatePen(0x00010000 | gdi::PenUserStyle | gdi::kPenEndCapFlat, 4, kBlack, {10, 10}));
        e.MoveTo(0, 50);
        e.LineTo(100, 50);
    }));
    int changes = 0;
    // Counts the switches between ink and paper along the line's row. Five dashes that begin at
    // the left edge end five times and start again four times, which makes nine; a solid line
    // would make none.
    for (int x = 1; x < 200; ++x)
        changes += (image.pixel(x, 100) == kInk) != (image.pixel(x - 1, 100) == kInk);
    EXPECT_GE(changes, 8);
}

TEST(EmfPlayback, BitmapsAndUnicodeTextDraw)
{
    const QImage image = Play(Emf([](EmfWriter &e) {
        e.StretchDiBits(0, 0, 50, 50, Quadrants());
        e.Select(e.CreateFont(-30, QStringLiteral("DejaVu Sans")));
        e.SetBkMode(gdi::Transparent);
        // Omega is not in the Western code page, so it can only come from text kept in 16 bit
        // units. The text starts at pixel 110, clear of the bitmap, which ends at 100.
        e.ExtTextOutW(QPoint(55, 55), QStringLiteral("\u03A9\u00E9"));
    }));
    EXPECT_TRUE(PixelIs(image, 10, 10, QuadrantColour(0), 0));
    EXPECT_TRUE(PixelIs(image, 90, 90, QuadrantColour(3), 0));
    EXPECT_GT(InkCoverage(image, QRect(110, 110, 90, 90)), 0.02);
}

TEST(EmfPlayback, SymbolFontCodesInTheirPrivateRangeDrawPictures)
{
    const auto text = [](const QString &face, const QString &string) {
        return Play(Emf([&](EmfWriter &e) {
            e.Select(e.CreateFont(-60, face, 400, 0, gdi::kSymbolCharset));
            e.SetBkMode(gdi::Transparent);
            e.ExtTextOutW(QPoint(10, 10), string);
        }));
    };
    // U+F04A is the code 0x4A, the letter J, moved up into the private range at 0xF000 where
    // symbol fonts keep their characters. Both spellings must therefore give the same image.
    const QImage privateRange = text(QStringLiteral("Wingdings"), QStringLiteral("\uF04A"));
    const QImage plainCode = text(QStringLiteral("Wingdings"), QStringLiteral("J"));
    // Two blank images would be equal as well, so ink is required before the comparison means
    // anything.
    EXPECT_GT(InkCoverage(privateRange, privateRange.rect()), 0.01);
    EXPECT_EQ(privateRange, plainCode);
}

struct Hostile {
    const char *name;
    QByteArray bytes;
};

void PrintTo(const Hostile &hostile, std::ostream *out)
{
    *out << hostile.name;
}

// The doubtful record sits between valid ones: the pen and brush are selected before it, and a
// full-size rectangle follows, so a player that goes on past it still has work to do.
QByteArray WithRecord(EmfRecord type, const QByteArray &payload)
{
    return Emf([&](EmfWriter &e) {
        Solid(e);
        e.Record(type, payload);
        e.Rectangle(0, 0, 100, 100);
    });
}

class EmfHostile : public ::testing::TestWithParam<Hostile> {};

TEST_P(EmfHostile, PlaysWithoutHarm)
{
    // Coming back at all is the real check. What is drawn is left open, because a player may
    // either skip a bad record or stop at it.
    EXPECT_EQ(Play(GetParam().bytes).size(), QSize(200, 200));
}

// Stores each word with its lowest byte first, as metafiles do: 0xCC0020 is written as 20 00 CC
// 00.
QByteArray Words(std::initializer_list<quint32> words)
{
    QByteArray out;
    for (quint32 w : words)
        for (int i = 0; i < 4; ++i)
            out.append(char((w >> (8 * i)) & 0xFF));
    return out;
}

QList<Hostile> HostileFiles()
{
    QByteArray cut = WithRecord(EmfRecord::SaveDc, {});
    cut.chop(30);
    QByteArray huge = WithRecord(EmfRecord::SaveDc, {});
    // A record opens with four bytes of type and four of length, so offset 4 within it is the
    // length. This one becomes 0xFFFFFFF0, a multiple of four as lengths have to be, and adding it
    // to a 32 bit offset would wrap round to a smaller one.
    huge[108 + 4] = char(0xF0);
    huge[108 + 5] = huge[108 + 6] = huge[108 + 7] = char(0xFF);
    QByteArray lying = Emf([](EmfWriter &) {});
    // The header is itself a record with its length at offset 4; the two bytes make it claim
    // 0x7FFF, or 32767 bytes.
    lying[4] = char(0xFF);
    lying[5] = char(0x7F);
    // Several values are picked to overflow: 0x40000000 points of 4 bytes and 0x10000000
    // rectangles of 16 bytes both come to 2^32, which is 0 in 32 bits, and 0x80000000 is the one
    // negative number that cannot be negated. The polygon counts 1 and 1 contradict a stated total
    // of 3. 0x7FC00000 is the bit pattern of a float that is not a number.
    return {
        {"CutShort", cut},
        {"RecordLongerThanTheFile", huge},
        {"HeaderLongerThanTheFile", lying},
        {"PolygonCountingMorePoints", WithRecord(EmfRecord::Polygon16, Words({0, 0, 0, 0, 0x40000000}))},
        {"PolyPolygonCountsThatDoNotAddUp", WithRecord(EmfRecord::PolyPolygon16, Words({0, 0, 0, 0, 2, 3, 1, 1}))},
        {"ObjectIndexFarOutside", WithRecord(EmfRecord::SelectObject, Words({0x7FFFFFFF}))},
        {"CreatingAnObjectFarOutside", WithRecord(EmfRecord::CreateBrushIndirect, Words({0x7FFFFFFF, 0, 0, 0}))},
        {"SingularWorldTransform", WithRecord(EmfRecord::SetWorldTransform, Words({0, 0, 0, 0, 0, 0}))},
        {"NotANumberTransform", WithRecord(EmfRecord::SetWorldTransform, Words({0x7FC00000, 0, 0, 0x7FC00000, 0, 0}))},
        {"TextOffsetsOutsideTheRecord",
         WithRecord(EmfRecord::ExtTextOutW, Words({0, 0, 0, 0, 1, 0, 0, 0, 0, 50, 0xFFFFFF00, 0, 0, 0, 0, 0, 0xFFFFFFF0}))},
        {"BitmapOffsetsOutsideTheRecord",
         WithRecord(EmfRecord::StretchDiBits,
                    Words({0, 0, 0, 0, 0, 0, 0, 0, 10, 10, 0xFFFFFF00, 40, 0xFFFFFFF0, 400, 0, 0xCC0020, 10, 10}))},
        {"RegionWithMoreRectanglesThanBytes", WithRecord(EmfRecord::ExtSelectClipRgn, Words({48, 5, 32, 1, 0x10000000, 0}))},
        {"RestoringFarBack", WithRecord(EmfRecord::RestoreDc, Words({0x80000000}))},
        {"FillingAPathThatWasNeverClosed", Emf([](EmfWriter &e) { Solid(e); e.BeginPath(); e.Rectangle(0, 0, 9, 9); e.FillPath(); })},
    };
}

INSTANTIATE_TEST_SUITE_P(Files, EmfHostile, ::testing::ValuesIn(HostileFiles()),
                         [](const ::testing::TestParamInfo<Hostile> &info) { return std::string(info.param.name); });

// Inputs the fuzzer once broke the player with, kept so that it stays mended.
TEST(EmfPlayback, FormerlyFatalInputsPlayOnEveryDevice)
{
    const QDir folder(PictureSample(QStringLiteral("hostile")));
    const QStringList files = folder.entryList(QDir::Files);
    // With no samples found the loop below would pass without playing anything.
    ASSERT_FALSE(files.isEmpty());
    for (const QString &name : files) {
        const QByteArray bytes = ReadSample(QStringLiteral("hostile/") + name);
        EXPECT_EQ(Play(bytes).size(), QSize(200, 200)) << name.toStdString();
        // Recording is a second kind of paint device with its own painting engine, so each input
        // runs once into pixels and once into a list of painter commands.
        QPicture picture;
        QPainter recorder(&picture);
        PlayMetafile(bytes, recorder, QRectF(0, 0, 200, 200));
        recorder.end();
    }
}

}  // namespace
