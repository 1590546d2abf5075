/*
 * Paints the tool-bar pictures in code and renders the program's own picture from an SVG resource.
 * ToolIcon picks a drawing by the button's name and pairs it with a faded copy for the disabled
 * state. ProgramPicture renders the SVG at one size, and ProgramIcon gathers several sizes into
 * one icon. The coordinates in the tool drawings are pixels of a 22 by 22 canvas, with y growing
 * downwards.
 */
#include "app/ToolIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QSvgRenderer>

namespace {

// The outline starts at the tip (7, 3), runs down the left edge, round the tail and back by the
// right corner. Only the brush is set here; the pen and antialiasing come from ToolDrawing.
void DrawArrowPointer(QPainter &p)
{
    QPainterPath arrow;
    arrow.moveTo(7, 3);
    arrow.lineTo(7, 17);
    arrow.lineTo(10.5, 13.5);
    arrow.lineTo(13, 19);
    arrow.lineTo(15, 18);
    arrow.lineTo(12.5, 12.5);
    arrow.lineTo(17, 12.5);
    arrow.closeSubpath();
    p.setBrush(Qt::white);
    p.drawPath(arrow);
}

// Drawn from back to front, so the order makes the overlaps: the upper sheet reaches down to y 9,
// the grey body covers it from y 8, and the lower sheet lies over the body from y 13.
void DrawPrinter(QPainter &p)
{
    p.setBrush(Qt::white);
    p.drawRect(6, 3, 10, 6);
    p.setBrush(QColor(160, 160, 160));
    p.drawRoundedRect(2, 8, 18, 8, 2, 2);
    p.setBrush(Qt::white);
    p.drawRect(6, 13, 10, 7);
}

// The drawing faded to a third on a light grey, so a disabled button reads as disabled at
// a glance, as the disabled zoom box does.
QPixmap Faded(const QPixmap &drawing)
{
    QPixmap faded(drawing.size());
    faded.fill(Qt::transparent);
    QPainter p(&faded);
    p.setOpacity(0.3);
    p.drawPixmap(0, 0, drawing);
    return faded;
}

// Names are matched exactly, case included, so "Printerbutton" and "DrawLabelButton" must be
// passed as spelled here. A name without a branch gives a fully transparent picture, not a null
// one.
QPixmap ToolDrawing(const QString &name)
{
    QPixmap pixmap(22, 22);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // Starting pen for all the drawings. One branch at most runs for a call, so a branch may
    // change the pen or brush without putting it back.
    p.setPen(QPen(Qt::black, 1.2));
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(13);
    font.setBold(true);
    p.setFont(font);
    if (name == QLatin1String("Pointerbutton")) {
        DrawArrowPointer(p);
    } else if (name == QLatin1String("DrawLabelButton")) {
        p.drawText(QRect(0, 0, 22, 22), Qt::AlignCenter, QStringLiteral("A"));
        p.drawLine(4, 19, 18, 19);
    } else if (name == QLatin1String("DrawMLTextButton")) {
        // Lines at y 5, 9, 13 and 17; the last ends at x 12 instead of 18, like the short last
        // line of a paragraph.
        for (int y = 5; y <= 17; y += 4)
            p.drawLine(4, y, y == 17 ? 12 : 18, y);
    } else if (name == QLatin1String("DrawSymbolButton")) {
        QPainterPath star;
        // Ten points around (11, 11.5), 36 degrees apart, starting straight up. Even points lie
        // 8.5 from the centre and odd ones 3.5, which makes five tips: point 0 is (11, 3) and
        // point 1 about (13.1, 8.7).
        for (int i = 0; i < 10; ++i) {
            const double radius = i % 2 ? 3.5 : 8.5;
            const double angle = -M_PI / 2 + i * M_PI / 5;
            const QPointF point(11 + radius * std::cos(angle), 11.5 + radius * std::sin(angle));
            // Point 0 has to open the path with moveTo; a lineTo there would begin with a line
            // from (0, 0).
            i ? star.lineTo(point) : star.moveTo(point);
        }
        star.closeSubpath();
        p.setBrush(QColor(240, 200, 0));
        p.drawPath(star);
    } else if (name == QLatin1String("DrawRectanglebutton")) {
        // Edges at half pixels run through the middle of a pixel row, so the antialiased outline
        // stays crisp instead of spreading evenly over two rows.
        p.drawRect(QRectF(3.5, 5.5, 15, 11));
    } else if (name == QLatin1String("DrawEllipseButton")) {
        p.drawEllipse(QRectF(3.5, 5.5, 15, 11));
    } else if (name == QLatin1String("DrawRoundrectbutton")) {
        p.drawRoundedRect(QRectF(3.5, 5.5, 15, 11), 4, 4);
    } else if (name == QLatin1String("DrawVLinebutton")) {
        p.drawLine(11, 3, 11, 19);
    } else if (name == QLatin1String("DrawHLinebutton")) {
        p.drawLine(3, 11, 19, 11);
    } else if (name == QLatin1String("DrawSULinebutton")) {
        p.drawLine(4, 18, 18, 4);
    } else if (name == QLatin1String("DrawSDLinebutton")) {
        p.drawLine(4, 4, 18, 18);
    } else if (name == QLatin1String("DrawImageButton")) {
        p.setBrush(QColor(200, 230, 255));
        p.drawRect(QRectF(3.5, 4.5, 15, 13));
        p.setBrush(QColor(60, 150, 60));
        QPainterPath hill;
        hill.moveTo(3.5, 17.5);
        hill.lineTo(9, 10);
        hill.lineTo(13, 14);
        hill.lineTo(15, 12);
        hill.lineTo(18.5, 17.5);
        hill.closeSubpath();
        p.drawPath(hill);
        p.setBrush(QColor(255, 210, 0));
        p.drawEllipse(QRectF(13, 6, 3.5, 3.5));
    } else if (name == QLatin1String("ShowPrinterMarginsButton")) {
        p.drawRect(QRectF(3.5, 3.5, 15, 15));
        p.setPen(QPen(Qt::red, 1, Qt::DotLine));
        p.drawRect(QRectF(6.5, 6.5, 9, 9));
    } else if (name == QLatin1String("ShowGrid")) {
        // No pen for the dots, since an outline 1.2 wide would swell squares of only 2 pixels. The
        // loops stop at 16, giving four rows of four.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 128, 0));
        for (int y = 4; y <= 18; y += 4)
            for (int x = 4; x <= 18; x += 4)
                p.drawRect(x, y, 2, 2);
    } else if (name == QLatin1String("SnapToGrid")) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 128, 0));
        // Steps of 7 give 4, 11 and 18, so nine dots. The square drawn afterwards runs from 4.5 to
        // 11.5, which puts its corners on four of them.
        for (int y = 4; y <= 18; y += 7)
            for (int x = 4; x <= 18; x += 7)
                p.drawRect(x, y, 2, 2);
        // The dots left no pen and a green brush; without these two lines the square would have no
        // outline and would cover the dots in green.
        p.setPen(QPen(Qt::black, 1.2));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(4.5, 4.5, 7, 7));
    } else if (name == QLatin1String("Printerbutton")) {
        DrawPrinter(p);
    }
    p.end();
    return pixmap;
}

}  // namespace

QIcon ToolIcon(const QString &name)
{
    const QPixmap drawing = ToolDrawing(name);
    QIcon icon(drawing);
    // Without a pixmap for the disabled state, Qt would make one of its own from the normal
    // drawing.
    icon.addPixmap(Faded(drawing), QIcon::Disabled);
    return icon;
}

QPixmap ProgramPicture(int sidePixels)
{
    QPixmap picture(sidePixels, sidePixels);
    picture.fill(Qt::transparent);
    QSvgRenderer drawing(QStringLiteral(":/resources/stampwell.svg"));
    QPainter p(&picture);
    // Fits the drawing to the whole pixmap, so each size comes from the vector shapes and not from
    // scaling another pixmap.
    drawing.render(&p);
    return picture;
}

QIcon ProgramIcon()
{
    QIcon icon;
    // QIcon shrinks a pixmap to the size asked for but does not enlarge one, so small sizes get
    // their own rendering and 256 is the largest on offer.
    for (int side : {16, 24, 32, 48, 64, 128, 256})
        icon.addPixmap(ProgramPicture(side));
    return icon;
}
