// Writes the feed-method pictures the help pages show, drawn by the feed-method dialog
// itself: `stampwell_make_help_pictures help` remakes them.
#include "envelope/TEnvelopeFeed.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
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

}  // namespace

int main(int argc, char **argv)
{
    // Has to come before QApplication, which picks its platform when constructed. A platform
    // already set is kept; otherwise no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // Checked after QApplication is built, because its constructor takes Qt's own options out of
    // argc and argv.
    if (argc != 2) {
        fprintf(stderr, "usage: stampwell_make_help_pictures FOLDER\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    for (const FeedCase &feed : kCases) {
        // A new dialog for each case, so no setting carries over from the one before.
        TEnvelopeFeed dialog;
        dialog.Orientation = feed.orientation;
        dialog.Facing = feed.facing;
        dialog.Position = feed.position;
        dialog.ClockWiseRotation = feed.clockwise;
        // The fields must be set before this call and the label's pixmap read after it.
        dialog.DrawNow();
        const QLabel *page = dialog.findChild<QLabel *>(QStringLiteral("Page"));
        if (!page || !page->pixmap().save(folder.filePath(QLatin1String(feed.file)))) {
            fprintf(stderr, "cannot write %s\n", feed.file);
            return 1;
        }
    }
    return 0;
}
