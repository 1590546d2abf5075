/*
 * Builds a fixed set of pictures in code and returns them as named byte arrays. Each metafile
 * function makes its own Drawing, sets a pen and brush, writes shapes through Out() and ends with
 * Finish, which yields the bytes. Later shapes cover earlier ones, so the order of calls inside a
 * picture is its depth order. Each bitmap function instead fills a QImage, by Raster or by
 * setPixel, and hands it to EncodeBmpFile. The outline helpers return plain point lists that both
 * kinds of picture use. Pictures share only constants and helpers, so one can be changed without
 * touching another.
 */
#include "ClipArt.h"

#include "WmfWriter.h"
#include "platform/picture/BmpFile.h"

#include <QImage>
#include <QPolygon>
#include <cmath>
#include <functional>

namespace {

// Finish passes this on with the picture's size, so it sets the physical size: a 1200 unit wide
// picture comes out 1.5 inches wide.
constexpr int kUnitsPerInch = 800;
constexpr double kPi = 3.14159265358979323846;

constexpr TColor Rgb(int r, int g, int b) { return RgbColor(r, g, b); }

constexpr TColor kInk = Rgb(40, 30, 30);
constexpr TColor kRed = Rgb(210, 30, 45);
constexpr TColor kGold = Rgb(250, 200, 40);
constexpr TColor kGreen = Rgb(40, 140, 60);
constexpr TColor kDarkGreen = Rgb(20, 90, 40);
constexpr TColor kBrown = Rgb(120, 75, 40);
constexpr TColor kSky = Rgb(120, 180, 230);
constexpr TColor kBlue = Rgb(40, 80, 190);
constexpr TColor kPink = Rgb(240, 120, 170);
constexpr TColor kOrange = Rgb(240, 140, 30);
constexpr TColor kPurple = Rgb(130, 60, 170);
constexpr TColor kWhite = Rgb(255, 255, 255);
constexpr TColor kCream = Rgb(250, 240, 215);
constexpr TColor kGrey = Rgb(150, 150, 150);

// Rounds to the nearest unit; a plain cast would cut towards zero and pull curves off centre.
QPoint At(double x, double y)
{
    return QPoint(int(std::lround(x)), int(std::lround(y)));
}

// Puts 2 * points vertices at equal angles, even ones on the outer radius and odd ones on the
// inner. Since y grows downward, the default turn of -90 degrees sets the first tip straight up.
// Star(500, 510, 480, 190, 5) starts at (500, 30), then steps 36 degrees to the inner vertex (612,
// 356).
QPolygon Star(double cx, double cy, double outer, double inner, int points, double turnDegrees = -90)
{
    QPolygon star;
    for (int i = 0; i < 2 * points; ++i) {
        const double angle = (turnDegrees + i * 180.0 / points) * kPi / 180;
        const double radius = i % 2 ? inner : outer;
        star << At(cx + radius * std::cos(angle), cy + radius * std::sin(angle));
    }
    return star;
}

// Samples a parametric heart curve 32 units wide whose lowest point is 17 below its origin.
// Dividing by 34 therefore puts the bottom tip size / 2 below cy, while the width is a little
// under size. For Heart(500, 440, 900) the tip is (500, 890) and the width about 847. The y term
// is subtracted because the curve's y points up and the picture's points down.
QPolygon Heart(double cx, double cy, double size)
{
    QPolygon heart;
    // Stops one step short of the full turn, because a polygon closes itself and a 73rd point
    // would repeat the first.
    for (int i = 0; i < 72; ++i) {
        const double t = i * 2 * kPi / 72;
        const double x = 16 * std::pow(std::sin(t), 3);
        const double y = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
        heart << At(cx + x * size / 34, cy - y * size / 34);
    }
    return heart;
}

// Gives steps + 1 points with both ends included, so arcs can be joined to other points exactly.
// Angles run clockwise on the page because y grows downward: 180 to 360 passes over the top, 0 to
// 180 under the bottom. When toDegrees is the smaller, the points come in reverse order. steps is
// a divisor and must be above zero.
QPolygon Arc(double cx, double cy, double rx, double ry, double fromDegrees, double toDegrees, int steps)
{
    QPolygon arc;
    for (int i = 0; i <= steps; ++i) {
        const double angle = (fromDegrees + (toDegrees - fromDegrees) * i / steps) * kPi / 180;
        arc << At(cx + rx * std::cos(angle), cy + ry * std::sin(angle));
    }
    return arc;
}

// One picture: a window of width by height logical units at 800 to the inch. Each Style
// replaces the pen and brush, deleting the old ones as a drawing program does.
class Drawing {
public:
    // Writes the mapping before any shape, so that the coordinates that follow are read against
    // this window. Finish gives the same width and height to Placeable, which keeps window and
    // bounding box in step.
    Drawing(int width, int height) : width_(width), height_(height)
    {
        wmf_.SetMapMode(gdi::MapAnisotropic);
        wmf_.SetWindowOrg(0, 0);
        wmf_.SetWindowExt(width, height);
        wmf_.SetBkMode(gdi::Transparent);
        // Winding fills an outline solid even where it overlaps itself. HatchedFrame needs a hole
        // and switches the mode for itself.
        wmf_.SetPolyFillMode(gdi::Winding);
    }

    // Hands out the writer itself, so records can be added that Drawing does not track. Anything
    // created through it, such as the banner's font, must be deleted by the picture that made it.
    WmfWriter &Out() { return wmf_; }

    void Style(TColor fill, TColor line = kInk, int lineWidth = 12, int penStyle = gdi::PenSolid)
    {
        const int pen = wmf_.CreatePen(penStyle, lineWidth, line);
        const int brush = wmf_.CreateBrush(gdi::BrushSolid, fill);
        Replace(pen, brush);
    }
    void Hatched(TColor color, int hatch, TColor line = kInk, int lineWidth = 12)
    {
        const int pen = wmf_.CreatePen(gdi::PenSolid, lineWidth, line);
        const int brush = wmf_.CreateBrush(gdi::BrushHatched, color, hatch);
        Replace(pen, brush);
    }
    // The null brush leaves closed shapes unfilled, so what lies beneath stays visible; the white
    // passed with it has no effect.
    void Outline(TColor line, int lineWidth)
    {
        const int pen = wmf_.CreatePen(gdi::PenSolid, lineWidth, line);
        const int brush = wmf_.CreateBrush(gdi::BrushNull, kWhite);
        Replace(pen, brush);
    }
    // The null pen draws no edge, so the shape is the bare fill; its ink colour has no effect.
    void NoLine(TColor fill)
    {
        const int pen = wmf_.CreatePen(gdi::PenNull, 0, kInk);
        const int brush = wmf_.CreateBrush(gdi::BrushSolid, fill);
        Replace(pen, brush);
    }

    // Must be the last call on a picture: it writes the deletes for the pair still held, and those
    // have to be in the record stream before Placeable turns it into bytes.
    QByteArray Finish()
    {
        Replace(-1, -1);
        return wmf_.Placeable(0, 0, width_, height_, kUnitsPerInch);
    }

private:
    // Selects the new pair before deleting the old one, since GDI does not delete an object that
    // is still selected. A pen of -1 stands for no pair: on the first call there is nothing to
    // delete, and on the call from Finish nothing to select.
    void Replace(int pen, int brush)
    {
        if (pen >= 0) {
            wmf_.Select(pen);
            wmf_.Select(brush);
        }
        if (pen_ >= 0) {
            wmf_.Delete(pen_);
            wmf_.Delete(brush_);
        }
        pen_ = pen;
        brush_ = brush;
    }

    WmfWriter wmf_;
    int width_;
    int height_;
    // Set and cleared together with brush_, which is why Replace tests the pen alone.
    int pen_ = -1;
    int brush_ = -1;
};

QByteArray House()
{
    Drawing d(1200, 1100);
    // The red block comes first so that the roof hides its foot. The roof's right slope passes y
    // 265 at x 780 and y 375 at x 900, both above the block's lower edge at 380.
    d.Style(kRed);
    d.Out().Rectangle(780, 120, 900, 380);
    d.Style(kCream);
    d.Out().Rectangle(200, 500, 1000, 1050);
    // Drawn after the walls: the roof reaches down to 540 and covers their top edge at 500.
    d.Style(kBrown);
    d.Out().Polygon(QPolygon({At(120, 540), At(600, 100), At(1080, 540)}));
    d.Style(kBlue);
    d.Out().Rectangle(520, 720, 680, 1050);
    d.Style(kGold);
    d.Out().Ellipse(640, 880, 665, 905);
    d.Style(kSky);
    for (int left : {280, 780}) {
        d.Out().Rectangle(left, 620, left + 160, 780);
        d.Out().MoveTo(left + 80, 620);
        d.Out().LineTo(left + 80, 780);
        d.Out().MoveTo(left, 700);
        d.Out().LineTo(left + 160, 700);
    }
    return d.Finish();
}

QByteArray HeartPicture()
{
    Drawing d(1000, 900);
    d.Style(kRed, Rgb(130, 0, 20), 16);
    d.Out().Polygon(Heart(500, 440, 900));
    // Without an outline the pale spot reads as a gleam on the red, not as a separate shape.
    d.NoLine(Rgb(250, 150, 160));
    d.Out().Ellipse(250, 230, 360, 330);
    return d.Finish();
}

QByteArray StarPicture()
{
    Drawing d(1000, 960);
    d.Style(kGold, Rgb(170, 110, 0), 16);
    d.Out().Polygon(Star(500, 510, 480, 190, 5));
    return d.Finish();
}

QByteArray Tree()
{
    Drawing d(1000, 1200);
    d.Style(kBrown);
    d.Out().Rectangle(430, 950, 570, 1180);
    // Goes from the lowest tier to the highest, so each tier's point is covered by the base of the
    // next: the first peaks at y 560, the second has its base at 720. The trunk's top at 950 is
    // likewise hidden behind the first base at 980.
    d.Style(kGreen, kDarkGreen);
    d.Out().Polygon(QPolygon({At(120, 980), At(500, 560), At(880, 980)}));
    d.Out().Polygon(QPolygon({At(200, 720), At(500, 300), At(800, 720)}));
    d.Out().Polygon(QPolygon({At(290, 460), At(500, 60), At(710, 460)}));
    d.Style(kGold);
    d.Out().Polygon(Star(500, 80, 90, 36, 5));
    d.Style(kRed);
    for (QPoint ball : {At(330, 900), At(640, 860), At(420, 650), At(600, 520)})
        d.Out().Ellipse(ball.x() - 30, ball.y() - 30, ball.x() + 30, ball.y() + 30);
    return d.Finish();
}

QByteArray Gift()
{
    Drawing d(1000, 1000);
    d.Style(kBlue);
    d.Out().Rectangle(120, 380, 880, 960);
    d.Style(Rgb(70, 110, 220));
    d.Out().Rectangle(80, 300, 920, 420);
    d.Style(kGold);
    d.Out().Rectangle(450, 300, 550, 960);
    d.Out().Polygon(QPolygon({At(500, 300), At(280, 120), At(230, 260)}));
    d.Out().Polygon(QPolygon({At(500, 300), At(720, 120), At(770, 260)}));
    // Covers the point (500, 300) where the two loops of the bow meet, so it has to come after
    // them.
    d.Out().Ellipse(455, 255, 545, 345);
    return d.Finish();
}

QByteArray Flower()
{
    Drawing d(1000, 1300);
    d.Style(kGreen, kDarkGreen);
    d.Out().Rectangle(480, 560, 520, 1280);
    d.Out().Polygon(QPolygon({At(500, 1000), At(260, 860), At(300, 1000)}));
    d.Out().Polygon(QPolygon({At(500, 900), At(760, 760), At(720, 900)}));
    d.Style(kPink, Rgb(160, 40, 100));
    // Eight circles of radius 130 stand 200 from the centre, 45 degrees apart. Neighbouring
    // centres are about 153 apart, less than a diameter, so the petals overlap into a closed ring.
    // It leaves a gap of radius 70 in the middle, which the gold disc of radius 130 drawn last
    // covers.
    for (int i = 0; i < 8; ++i) {
        const double angle = i * kPi / 4;
        const QPoint centre = At(500 + 200 * std::cos(angle), 420 + 200 * std::sin(angle));
        d.Out().Ellipse(centre.x() - 130, centre.y() - 130, centre.x() + 130, centre.y() + 130);
    }
    d.Style(kGold, kOrange);
    d.Out().Ellipse(370, 290, 630, 550);
    return d.Finish();
}

QByteArray Sun()
{
    Drawing d(1000, 1000);
    d.Style(kOrange, Rgb(200, 90, 0));
    // The valleys between the 16 rays lie 330 from the centre and the disc drawn next has radius
    // 270, so at least 60 units of orange show all round it.
    d.Out().Polygon(Star(500, 500, 490, 330, 16, 0));
    d.Style(kGold, Rgb(200, 90, 0));
    d.Out().Ellipse(230, 230, 770, 770);
    return d.Finish();
}

QByteArray Moon()
{
    Drawing d(900, 1000);
    // The crescent: the outer circle's arc, then back along the inner circle.
    QPolygon crescent = Arc(500, 500, 420, 420, 90, 270, 48);
    // Runs from 250 back to 110 so that the joined outline goes once round without crossing
    // itself. The outer arc ends at (500, 80) and this one starts near (524, 105), so the short
    // edge between them gives a slightly blunt tip; the lower tip closes the same way. Sampled
    // from 110 to 250, the joining edges would cut across the shape.
    const QPolygon inner = Arc(640, 500, 340, 420, 250, 110, 48);
    crescent << inner;
    d.Style(kGold, Rgb(170, 120, 0), 14);
    d.Out().Polygon(crescent);
    d.Style(kWhite, kGold, 8);
    d.Out().Polygon(Star(760, 220, 80, 32, 5));
    d.Out().Polygon(Star(700, 760, 60, 24, 5));
    return d.Finish();
}

QByteArray Balloons()
{
    Drawing d(1000, 1300);
    const struct {
        int x;
        int y;
        TColor color;
    } balloons[] = {{300, 360, kRed}, {700, 330, kBlue}, {500, 520, kGold}};
    // The strings get a pass of their own before the balloons, so no string runs over a balloon
    // drawn earlier. Each starts at the bottom of its ellipse, where the knot later covers the
    // join, and ends at the shared point (500, 1260).
    d.Outline(kGrey, 6);
    for (const auto &b : balloons)
        d.Out().Polyline(QPolygon({At(b.x, b.y + 250), At(b.x - 30, b.y + 500), At(500, 1260)}));
    for (const auto &b : balloons) {
        d.Style(b.color);
        d.Out().Ellipse(b.x - 190, b.y - 250, b.x + 190, b.y + 250);
        d.Out().Polygon(QPolygon({At(b.x, b.y + 250), At(b.x - 35, b.y + 300), At(b.x + 35, b.y + 300)}));
    }
    return d.Finish();
}

QByteArray Bell()
{
    Drawing d(1000, 1100);
    QPolygon bell;
    // The dome goes from (200, 380) over (500, 80) to (800, 380). The four points after it flare
    // out to the rim and back, and the polygon closes itself up the left side.
    bell << Arc(500, 380, 300, 300, 180, 360, 24);
    bell << At(830, 900) << At(900, 960) << At(100, 960) << At(170, 900);
    d.Style(kGold, Rgb(160, 110, 0), 14);
    d.Out().Polygon(bell);
    d.Style(Rgb(200, 150, 20), Rgb(160, 110, 0), 14);
    d.Out().Ellipse(440, 930, 560, 1050);
    d.Style(kRed);
    d.Out().RoundRect(420, 20, 580, 110, 60, 60);
    return d.Finish();
}

QByteArray Candle()
{
    Drawing d(700, 1300);
    d.Style(kCream, kGrey);
    d.Out().Rectangle(220, 520, 480, 1260);
    d.Outline(kInk, 10);
    d.Out().MoveTo(350, 520);
    d.Out().LineTo(350, 430);
    // This is the lower half of the flame, from (440, 330) under (350, 450) to (260, 330); the one
    // point added next makes the tip. Its lowest part covers the top of the wick, so the wick is
    // drawn before it.
    QPolygon flame = Arc(350, 330, 90, 120, 0, 180, 16);
    flame << At(350, 90);
    d.Style(kOrange, kRed, 8);
    d.Out().Polygon(flame);
    d.NoLine(kGold);
    d.Out().Ellipse(315, 300, 385, 420);
    return d.Finish();
}

QByteArray Snowman()
{
    Drawing d(900, 1300);
    // Works upward from the base, each ball overlapping the one below: the middle one ends at 800
    // where the lowest begins at 700.
    d.Style(kWhite, kGrey, 14);
    d.Out().Ellipse(130, 700, 770, 1280);
    d.Out().Ellipse(220, 380, 680, 800);
    d.Out().Ellipse(300, 160, 600, 440);
    d.Style(kInk);
    d.Out().Rectangle(300, 140, 600, 170);
    d.Out().Rectangle(360, 20, 540, 150);
    // The list holds the buttons as well: the first two points are the eyes, the other three run
    // down the middle ball.
    for (QPoint eye : {At(400, 270), At(500, 270), At(450, 520), At(450, 620), At(450, 720)})
        d.Out().Ellipse(eye.x() - 18, eye.y() - 18, eye.x() + 18, eye.y() + 18);
    d.Style(kOrange);
    d.Out().Polygon(QPolygon({At(450, 310), At(450, 350), At(560, 335)}));
    return d.Finish();
}

QByteArray Letter()
{
    Drawing d(1200, 800);
    d.Style(kCream);
    d.Out().Rectangle(60, 60, 1140, 740);
    d.Outline(kInk, 12);
    d.Out().Polyline(QPolygon({At(60, 60), At(600, 460), At(1140, 60)}));
    // The lower folds stop at (460, 360) and (740, 360), where the flap's edges pass at about y
    // 356, so they meet the flap without running on into it.
    d.Out().Polyline(QPolygon({At(60, 740), At(460, 360)}));
    d.Out().Polyline(QPolygon({At(1140, 740), At(740, 360)}));
    d.Style(kRed);
    d.Out().Rectangle(930, 110, 1080, 290);
    return d.Finish();
}

QByteArray Cake()
{
    Drawing d(1000, 1100);
    d.Style(kPink, Rgb(160, 60, 100));
    d.Out().RoundRect(100, 620, 900, 1060, 60, 60);
    d.Style(kCream, Rgb(160, 60, 100));
    d.Out().RoundRect(200, 380, 800, 640, 50, 50);
    // Two styles a turn, and Replace deletes the former pair each time, so the number of live pens
    // and brushes does not grow with the candles.
    for (int x : {320, 500, 680}) {
        d.Style(kSky, kBlue, 8);
        d.Out().Rectangle(x - 20, 200, x + 20, 380);
        d.Style(kGold, kOrange, 6);
        d.Out().Ellipse(x - 25, 110, x + 25, 190);
    }
    return d.Finish();
}

QByteArray Butterfly()
{
    Drawing d(1200, 1000);
    // The wings mirror each other about x 600: left 120 to 590 becomes right 610 to 1080. A change
    // to one side needs 1200 minus that value on the other. The body, from 560 to 640, hides the
    // gap between them.
    d.Style(kPurple, Rgb(70, 20, 100));
    d.Out().Ellipse(120, 100, 590, 560);
    d.Out().Ellipse(610, 100, 1080, 560);
    d.Style(kPink, Rgb(70, 20, 100));
    d.Out().Ellipse(220, 500, 590, 900);
    d.Out().Ellipse(610, 500, 980, 900);
    d.Style(kInk);
    d.Out().RoundRect(560, 180, 640, 900, 60, 60);
    d.Outline(kInk, 10);
    d.Out().Polyline(QPolygon({At(590, 200), At(500, 60)}));
    d.Out().Polyline(QPolygon({At(610, 200), At(700, 60)}));
    return d.Finish();
}

QByteArray Cloud()
{
    Drawing d(1200, 700);
    const QRect puffs[] = {QRect(100, 300, 400, 340), QRect(320, 120, 420, 420), QRect(620, 200, 420, 400),
                           QRect(250, 380, 700, 280)};
    // The outline first, then the body drawn over its inner edges.
    d.NoLine(kBlue);
    // Every puff is first drawn 20 units larger on each side, so only the rim of the whole cloud
    // stays blue. The far edges are left() + width() because QRect's right() is one less than
    // that.
    for (const QRect &p : puffs)
        d.Out().Ellipse(p.left() - 20, p.top() - 20, p.left() + p.width() + 20, p.top() + p.height() + 20);
    d.NoLine(kWhite);
    for (const QRect &p : puffs)
        d.Out().Ellipse(p.left(), p.top(), p.left() + p.width(), p.top() + p.height());
    return d.Finish();
}

QByteArray Apple()
{
    Drawing d(1000, 1100);
    QPolygon apple;
    for (int i = 0; i < 64; ++i) {
        const double t = i * 2 * kPi / 64;
        // Narrows the shoulders. The sine is negative in the upper half, and the eighth power
        // keeps the effect close to the top: at 225 degrees the factor is 1 - 0.18 * 0.0625, about
        // 0.989, and in the lower half it is exactly 1.
        const double dent = 1 - 0.18 * std::pow(std::max(0.0, -std::sin(t)), 8);
        // The dent scales x only. The height differs above and below the centre: 380 units up to y
        // 240 and 420 down to y 1040. The stem reaches to 260 and so overlaps the top.
        apple << At(500 + 420 * std::cos(t) * dent, 620 + 400 * std::sin(t) * (std::sin(t) < 0 ? 0.95 : 1.05));
    }
    d.Style(kRed, Rgb(120, 0, 10), 14);
    d.Out().Polygon(apple);
    d.Style(kBrown);
    d.Out().Rectangle(480, 80, 530, 260);
    d.Style(kGreen, kDarkGreen);
    d.Out().Polygon(QPolygon({At(530, 180), At(700, 60), At(820, 150), At(650, 230)}));
    return d.Finish();
}

QByteArray ThankYouBanner()
{
    Drawing d(2000, 700);
    d.Style(kRed, Rgb(120, 0, 10));
    // The tails go under the banner, which covers them from x 200 and up to x 1800. The fifth
    // point, 100 units in from the outer edge, cuts the notch.
    d.Out().Polygon(QPolygon({At(40, 200), At(260, 200), At(260, 560), At(40, 560), At(140, 380)}));
    d.Out().Polygon(QPolygon({At(1960, 200), At(1740, 200), At(1740, 560), At(1960, 560), At(1860, 380)}));
    d.Style(Rgb(235, 60, 70), Rgb(120, 0, 10));
    d.Out().Rectangle(200, 120, 1800, 500);
    // The negative height asks GDI for the height of the characters, not of the whole line cell.
    // Style does not know this font, so it is deleted below once the text is written.
    const int font = d.Out().CreateFont(-260, QStringLiteral("Times New Roman"), 700, 0, true);
    d.Out().Select(font);
    d.Out().SetTextColor(kWhite);
    // Makes the point given to TextOut the middle of the baseline, so the text stays centred
    // whatever its width.
    d.Out().SetTextAlign(gdi::AlignCenter | gdi::AlignBaseline);
    d.Out().TextOut(At(1000, 400), QByteArrayLiteral("Thank You"));
    d.Out().Delete(font);
    return d.Finish();
}

QByteArray StarBorder()
{
    Drawing d(4000, 500);
    d.Outline(kBlue, 20);
    d.Out().Rectangle(20, 20, 3980, 480);
    d.Style(kGold, kOrange, 8);
    // The centres run from 125 to 3875, so 125 units remain at each end. Copies laid end to end
    // therefore keep the 250 spacing across the seam.
    for (int i = 0; i < 16; ++i)
        d.Out().Polygon(Star(125 + i * 250, 250, 150, 60, 5));
    return d.Finish();
}

QByteArray WaveBorder()
{
    Drawing d(4000, 400);
    d.Outline(kGreen, 30);
    // The second row is the first one mirrored about y 200. The width holds eight whole periods of
    // 500, so both waves begin and end at y 200 and repeat without a step.
    for (int row = 0; row < 2; ++row) {
        QPolygon wave;
        for (int x = 0; x <= 4000; x += 25)
            wave << At(x, 200 + (row ? -1 : 1) * 110 * std::sin(x * 2 * kPi / 500));
        d.Out().Polyline(wave);
    }
    d.Style(kPink, kPurple, 8);
    // Puts a dot where the two waves are farthest apart: at x 125 they are at y 310 and y 90.
    for (int x = 125; x < 4000; x += 250)
        d.Out().Ellipse(x - 40, 160, x + 40, 240);
    return d.Finish();
}

QByteArray HatchedFrame()
{
    Drawing d(3000, 2000);
    d.Hatched(kGreen, gdi::HatchDiagCross, kDarkGreen, 16);
    // The frame is the space between two rectangles; alternate filling leaves the middle open.
    d.Out().SetPolyFillMode(gdi::Alternate);
    // Both rectangles go into one record, as the fill rule only works among outlines filled
    // together. They run in the same direction, so the winding rule set by the constructor would
    // fill the middle as well.
    d.Out().PolyPolygon({QPolygon({At(20, 20), At(2980, 20), At(2980, 1980), At(20, 1980)}),
                         QPolygon({At(220, 220), At(2780, 220), At(2780, 1780), At(220, 1780)})});
    d.Style(kGold, kDarkGreen, 12);
    // The frame is 200 units wide starting at 20, so 120 is the middle of the band at each corner.
    for (QPoint corner : {At(120, 120), At(2880, 120), At(120, 1880), At(2880, 1880)})
        d.Out().Polygon(Star(corner.x(), corner.y(), 110, 45, 5));
    return d.Finish();
}

QByteArray HeartBorder()
{
    Drawing d(4000, 500);
    // Hearts of size 300 are about 282 wide and stand 333 apart, leaving some 50 units between
    // them. The last centre is 3833, which keeps the right margin at 167 against 170 on the left.
    for (int i = 0; i < 12; ++i) {
        d.Style(i % 2 ? kPink : kRed, Rgb(120, 0, 30), 8);
        d.Out().Polygon(Heart(170 + i * 333, 250, 300));
    }
    return d.Finish();
}

QByteArray Umbrella()
{
    Drawing d(1100, 1100);
    d.Outline(kInk, 26);
    d.Out().Polyline(QPolygon({At(550, 500), At(550, 960), At(560, 1000), At(600, 1030), At(650, 1020), At(670, 980)}));
    d.Style(kSky, kBlue, 12);
    // The points only give the directions of the straight sides from the ellipse's centre, (550,
    // 530). Both lie level with it, so the slice is half the ellipse.
    d.Out().Arc(WmfRecord::Pie, 60, 60, 1040, 1000, At(1040, 530), At(60, 530));
    d.Style(kBlue, kBlue, 12);
    // Uses the same box as the canopy, so the curved edges coincide; the points lie 220 to either
    // side of the centre line and give a narrower, symmetrical wedge.
    d.Out().Arc(WmfRecord::Pie, 60, 60, 1040, 1000, At(770, 60), At(330, 60));
    return d.Finish();
}

// Calls colour sixteen times for each pixel with positions in pixel units, where pixel x covers x
// to x + 1. The callback should depend on its arguments alone.
QImage Raster(int width, int height, const std::function<QRgb(double, double)> &colour)
{
    // Four by four samples a pixel give smooth edges with nothing but arithmetic.
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            int r = 0, g = 0, b = 0;
            for (int sy = 0; sy < 4; ++sy) {
                for (int sx = 0; sx < 4; ++sx) {
                    // Samples at 0.125, 0.375, 0.625 and 0.875 of the pixel, evenly about its
                    // centre.
                    const QRgb c = colour(x + (sx + 0.5) / 4, y + (sy + 0.5) / 4);
                    r += qRed(c);
                    g += qGreen(c);
                    b += qBlue(c);
                }
            }
            // The mean is cut down to a whole number: eight samples of 255 and eight of 120 add up
            // to 3000 and give 187.
            image.setPixel(x, y, qRgb(r / 16, g / 16, b / 16));
        }
    }
    return image;
}

// Counts the edges that a ray going right from the point crosses; an odd count means inside. j
// trails i and starts at the last vertex, so the closing edge is tested too. An empty polygon
// gives false.
bool InPolygon(const QPolygon &polygon, double x, double y)
{
    bool inside = false;
    for (qsizetype i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const QPoint a = polygon[i];
        const QPoint b = polygon[j];
        // The first test passes only when the ends lie on different sides of y, so a horizontal
        // edge is skipped and the divisor is not zero. Counting a vertex as above only when
        // strictly greater also keeps a shared one from toggling twice.
        if ((a.y() > y) != (b.y() > y) && x < (b.x() - a.x()) * (y - a.y()) / double(b.y() - a.y()) + a.x())
            inside = !inside;
    }
    return inside;
}

QByteArray HeartBitmap()
{
    const QImage image = Raster(120, 110, [](double x, double y) {
        const double u = (x - 60) / 44;
        const double v = (60 - y) / 44;
        // Negative inside the heart and positive outside: the centre (60, 60) gives -1. v is
        // flipped so that the lobes are at the top.
        const double shape = std::pow(u * u + v * v - 1, 3) - u * u * v * v * v;
        if (shape > 0)
            return qRgb(255, 255, 255);
        // The red darkens downward, from 255 at the top edge to 195 at y 50.
        const int shade = int(std::clamp(255 - (y * 1.2), 110.0, 255.0));
        return qRgb(shade, 20, 50);
    });
    return EncodeBmpFile(image);
}

QByteArray StampBitmap()
{
    // Built once outside the callback, which runs 380,800 times for this size. Capturing it by
    // reference works because Raster calls the lambda only while this function is active.
    const QPolygon star = Star(70, 86, 44, 18, 5);
    const QImage image = Raster(140, 170, [&star](double x, double y) {
        // Perforations: round bites out of the white paper edge.
        const double px = std::fmod(x, 14) - 7;
        const double py = std::fmod(y, 14) - 7;
        const bool edgeX = x < 7 || x > 133;
        const bool edgeY = y < 7 || y > 163;
        // A bite is centred on the picture's edge at the middle of each 14 pixel cell, with a
        // squared radius of 30. At x 2, y 21 the sum is 0 + 4 and the sample is white; at x 2, y
        // 15 it is 36 + 4 and stays paper.
        if ((edgeX && (py * py + (x < 7 ? x * x : (140 - x) * (140 - x)) < 30)) ||
            (edgeY && (px * px + (y < 7 ? y * y : (170 - y) * (170 - y)) < 30)))
            return qRgb(255, 255, 255);
        // The tests go from the outside in: bites, then the 14 pixel paper border, then the star,
        // then the ground. Moved ahead of the bites, this one would paint them over.
        if (x < 14 || x > 126 || y < 14 || y > 156)
            return qRgb(232, 220, 190);
        if (InPolygon(star, x, y))
            return qRgb(250, 200, 40);
        return qRgb(40, 80, 160 + int(y / 3));
    });
    return EncodeBmpFile(image);
}

QByteArray SunburstBitmap()
{
    const QImage image = Raster(128, 128, [](double x, double y) {
        const double dx = x - 64;
        const double dy = y - 64;
        const double distance = std::sqrt(dx * dx + dy * dy);
        if (distance > 62)
            return qRgb(255, 255, 255);
        // Runs from 0 at the centre to 1 at the rim, so the colour goes from (255, 230, 90) to
        // (255, 120, 10) and stays in range.
        const double t = distance / 62;
        return qRgb(255, int(230 - 110 * t), int(90 - 80 * t));
    });
    return EncodeBmpFile(image);
}

QByteArray CheckerBorderBitmap()
{
    QImage image(256, 32, QImage::Format_Indexed8);
    // In an indexed image setPixel takes a position in this table, not a colour, so the table has
    // to be there before the pixels are set.
    image.setColorTable({qRgb(30, 30, 30), qRgb(255, 255, 255), qRgb(210, 30, 45)});
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const bool dark = ((x / 16) + (y / 16)) % 2 == 0;
            // A 4 by 4 mark in the middle of each 16 pixel square, which wins over the square's
            // own shade: (23, 7) is a mark, while (20, 3) takes the light index 1.
            const bool mark = (x % 16 >= 6 && x % 16 < 10 && y % 16 >= 6 && y % 16 < 10);
            image.setPixel(x, y, mark ? 2 : (dark ? 0 : 1));
        }
    }
    return EncodeBmpFile(image);
}

QByteArray MonoStarBitmap()
{
    const QPolygon star = Star(48, 50, 46, 19, 5);
    QImage image(96, 96, QImage::Format_Mono);
    image.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
    for (int y = 0; y < image.height(); ++y) {
        // Tests each pixel once, at its centre. With one bit a pixel there are no shades to blend,
        // so Raster's averaging would be of no use.
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, InPolygon(star, x + 0.5, y + 0.5) ? 1 : 0);
    }
    return EncodeBmpFile(image);
}

}  // namespace

// Draws the whole set anew on each call. Names must stay distinct, since the caller writes them
// all into one folder, and the extension has to match the kind of bytes its function returns.
QList<ClipArtFile> MakeClipArt()
{
    return {
        {QStringLiteral("house.wmf"), House()},
        {QStringLiteral("heart.wmf"), HeartPicture()},
        {QStringLiteral("star.wmf"), StarPicture()},
        {QStringLiteral("tree.wmf"), Tree()},
        {QStringLiteral("gift.wmf"), Gift()},
        {QStringLiteral("flower.wmf"), Flower()},
        {QStringLiteral("sun.wmf"), Sun()},
        {QStringLiteral("moon.wmf"), Moon()},
        {QStringLiteral("balloons.wmf"), Balloons()},
        {QStringLiteral("bell.wmf"), Bell()},
        {QStringLiteral("candle.wmf"), Candle()},
        {QStringLiteral("snowman.wmf"), Snowman()},
        {QStringLiteral("letter.wmf"), Letter()},
        {QStringLiteral("cake.wmf"), Cake()},
        {QStringLiteral("butterfly.wmf"), Butterfly()},
        {QStringLiteral("cloud.wmf"), Cloud()},
        {QStringLiteral("apple.wmf"), Apple()},
        {QStringLiteral("umbrella.wmf"), Umbrella()},
        {QStringLiteral("thank-you.wmf"), ThankYouBanner()},
        {QStringLiteral("border-stars.wmf"), StarBorder()},
        {QStringLiteral("border-waves.wmf"), WaveBorder()},
        {QStringLiteral("border-hearts.wmf"), HeartBorder()},
        {QStringLiteral("frame-hatched.wmf"), HatchedFrame()},
        {QStringLiteral("heart.bmp"), HeartBitmap()},
        {QStringLiteral("stamp.bmp"), StampBitmap()},
        {QStringLiteral("sunburst.bmp"), SunburstBitmap()},
        {QStringLiteral("border-checker.bmp"), CheckerBorderBitmap()},
        {QStringLiteral("star-mono.bmp"), MonoStarBitmap()},
    };
}
