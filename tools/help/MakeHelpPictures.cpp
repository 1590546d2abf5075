// Writes the pictures the help pages show, drawn by the program's own code: the feed-method
// dialog's pictures and an example envelope with its postal guides.
// `stampwell_make_help_pictures help` remakes them.
#include "envelope/EnvelopeSizes.h"
#include "envelope/TEnvelopeFeed.h"
#include "platform/system/ScreenMetrics.h"
#include "postal/PostalZones.h"
#include "surface/TSEnvelopePanel.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPainter>
#include <cstdio>

namespace {

struct FeedCase {
    const char *file;
    int orientation;
    int facing;
    int position;
    bool clockwise;
};

const FeedCase kCases[] = {
    {"feed-landscape-down-center.png", 1, 1, 2, false},
    {"feed-portrait-up-center.png", 0, 0, 2, false},
    {"feed-landscape-up-left.png", 1, 0, 0, false},
    {"feed-landscape-down-center-clockwise.png", 1, 1, 2, true},
};

// The example envelope as the panel shows it with View > Show Postal Guides, the zones named.
bool WritePostalZones(const QString &path)
{
    QWidget window;
    // The window owns the panel and deletes it on return.
    auto *panel = new TSEnvelopePanel(&window);
    panel->LoadFromFile(QStringLiteral(STAMPWELL_SOURCE_DIR "/examples/season-greetings.SW"));
    SetEnvelopeSizeFromInches(*panel, panel->Envelope().ShortSideInches, panel->Envelope().LongSideInches);
    panel->HookAllObjects();
    // Set before grab, which paints the panel. The lambda keeps only the panel pointer, so it must
    // not be called once the panel is gone.
    panel->PaintGuides = [panel](QPainter &painter) { DrawPostalGuides(painter, panel->Envelope(), 1.0f); };
    QImage image = panel->grab().toImage();
    QPainter painter(&image);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(13);
    font.setItalic(true);
    painter.setFont(font);
    painter.setPen(QColor(0, 70, 180));
    // Zones come in inches. At 96 pixels per inch, an area 1 inch from the left puts its text at
    // 96 + 6 = 102. The 18 leads down to the baseline, by which drawText places text.
    const int perInch = ScreenPixelsPerInch();
    const QRectF area = ReadAreaInches(panel->Envelope());
    const QRectF zone = ClearZoneInches(panel->Envelope());
    painter.drawText(QPointF(area.left() * perInch + 6, area.top() * perInch + 18),
                     QApplication::translate("MakeHelpPictures", "Read area: the whole address goes in here"));
    painter.drawText(QPointF(zone.left() * perInch + 6, zone.top() * perInch + 18),
                     QApplication::translate("MakeHelpPictures", "Barcode clear zone: nothing but the barcode"));
    painter.setPen(Qt::black);
    painter.setBrush(Qt::NoBrush);
    // With a one-pixel pen, drawRect puts its right and bottom lines one pixel beyond the
    // rectangle, so without the -1 they would fall outside the image.
    painter.drawRect(image.rect().adjusted(0, 0, -1, -1));
    painter.end();
    return image.save(path);
}

}  // namespace

int main(int argc, char **argv)
{
    // Has to come before QApplication, which picks its platform plugin when constructed. The
    // offscreen plugin needs no display; a value already set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // Checked after QApplication, which removes the Qt options it knows from argc and argv.
    if (argc != 2) {
        fprintf(stderr, "usage: stampwell_make_help_pictures FOLDER\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    for (const FeedCase &feed : kCases) {
        // A fresh dialog for each row keeps one picture's settings from carrying over into the
        // next.
        TEnvelopeFeed dialog;
        dialog.Orientation = feed.orientation;
        dialog.Facing = feed.facing;
        dialog.Position = feed.position;
        dialog.ClockWiseRotation = feed.clockwise;
        dialog.DrawNow();
        const QLabel *page = dialog.findChild<QLabel *>(QStringLiteral("Page"));
        // A missing label and a failed save end in the same message. QDir does not create the
        // folder, so it must exist already; pictures saved before a failure stay.
        if (!page || !page->pixmap().save(folder.filePath(QLatin1String(feed.file)))) {
            fprintf(stderr, "cannot write %s\n", feed.file);
            return 1;
        }
    }
    if (!WritePostalZones(folder.filePath(QStringLiteral("postal-zones.png")))) {
        fprintf(stderr, "cannot write postal-zones.png\n");
        return 1;
    }
    return 0;
}
