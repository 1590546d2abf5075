/*
 * Tests the picture object on a design panel: how bitmaps, metafiles and icons look on screen and
 * on paper, when the object counts as opaque, how Stretch and AutoSize affect each other, and how
 * a picture is loaded through the file browser. Pictures are built so that a pixel's colour tells
 * where it came from, or are read from the sample folder. Results are compared exactly through
 * Mismatches, or with a tolerance through ShowsQuadrants where scaling is involved. Handlers for
 * dialogs are armed before the command that opens them, because that command returns only when the
 * dialog has closed.
 */
#include "ModalDriver.h"
#include "ObjectMenuDriver.h"
#include "ObjectOnPanel.h"

#include "dialogs/FolderTree.h"
#include "dialogs/TGImageBrowser.h"
#include "objects/TEImage.h"
#include "platform/picture/PictureFile.h"
#include "platform/system/ProgramPaths.h"
#include "WmfWriter.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QMessageBox>
#include <QTest>
#include <algorithm>
#include <sstream>

namespace {

// Any two of these colours differ by at least 170 in some channel, and each is far from the grey
// surface and from white, so Near cannot take one for another even at a tolerance of 40.
constexpr QRgb kRed = 0xFFDC1414;
constexpr QRgb kGreen = 0xFF14C828;
constexpr QRgb kBlue = 0xFF1E28D2;
constexpr QRgb kYellow = 0xFFF0DC1E;

QString Sample(const QString &name)
{
    // STAMPWELL_TEST_DATA has to be a string literal, since it is joined to the next one at
    // compile time.
    return QStringLiteral(STAMPWELL_TEST_DATA "/pictures/") + name;
}

QByteArray ReadFile(const QString &path)
{
    // A file that cannot be opened gives the same empty array as an empty file.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every pixel its own colour, so that any shift or scaling shows.
QImage Pattern(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    // Red holds x and green holds y up to 127; blue tells y from y + 128, because 3 * 128 leaves
    // 128 modulo 256. The colours are therefore distinct up to 256 x 256 pixels and repeat beyond
    // that.
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb(x % 256, (2 * y) % 256, (x + 3 * y) % 256));
    return image;
}

// Red, green above blue, yellow.
QImage Quadrants(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            // With an odd size the extra column goes to the right half and the extra row to the
            // lower one; at 200 x 100 the quadrants are 100 x 50 each.
            const bool right = x >= size.width() / 2;
            image.setPixel(x, y, y < size.height() / 2 ? (right ? kGreen : kRed) : (right ? kYellow : kBlue));
        }
    return image;
}

// The same quadrants as a Windows metafile of four filled rectangles, 200 x 100 pixels.
StoredGraphic QuadrantsMetafile()
{
    WmfWriter w;
    w.SetMapMode(gdi::MapAnisotropic);
    w.SetWindowOrg(0, 0);
    // The window has as many units as the picture has pixels, so the rectangles below can be given
    // in pixels.
    w.SetWindowExt(200, 100);
    w.Select(w.CreatePen(5, 0, clBlack));
    const std::pair<QRect, QRgb> parts[] = {{QRect(0, 0, 100, 50), kRed},
                                            {QRect(100, 0, 100, 50), kGreen},
                                            {QRect(0, 50, 100, 50), kBlue},
                                            {QRect(100, 50, 100, 50), kYellow}};
    for (const auto &[part, colour] : parts) {
        const int brush = w.CreateBrush(0, FromQColor(QColor(colour)));
        w.Select(brush);
        // right() of the first part is 99, so its rectangle is given as 0 to 101, one past the
        // exclusive edge of 100. Parts are drawn left to right and top to bottom, so a later
        // neighbour covers any overlap.
        w.Rectangle(part.left(), part.top(), part.right() + 2, part.bottom() + 2);
        w.Delete(brush);
    }
    return *StoredGraphic::FromMetafileFile(w.Placeable(0, 0, 200, 100, 96));
}

bool Near(QRgb actual, QRgb expected, int tolerance = 12)
{
    // Each channel is judged alone and the limit is included: at 12, a red of 220 accepts 208 to
    // 232.
    return std::abs(qRed(actual) - qRed(expected)) <= tolerance
        && std::abs(qGreen(actual) - qGreen(expected)) <= tolerance
        && std::abs(qBlue(actual) - qBlue(expected)) <= tolerance;
}

// The four quadrants' middles of `area` in `image` have the four colours.
::testing::AssertionResult ShowsQuadrants(const QImage &image, const QRect &area)
{
    // The probes sit at a quarter and three quarters of each side, well away from the seams where
    // scaling may blend colours. For an area of 105 x 105 that is 26 and 78, with the seam near
    // 52.
    const int w = area.width();
    const int h = area.height();
    const std::pair<QPoint, QRgb> probes[] = {
        {{w / 4, h / 4}, kRed}, {{3 * w / 4, h / 4}, kGreen}, {{w / 4, 3 * h / 4}, kBlue}, {{3 * w / 4, 3 * h / 4}, kYellow}};
    for (const auto &[at, colour] : probes) {
        const QRgb seen = image.pixel(area.topLeft() + at);
        if (!Near(seen, colour))
            return ::testing::AssertionFailure() << "at " << at.x() << "," << at.y() << " " << std::hex << seen
                                                 << " instead of " << colour;
    }
    return ::testing::AssertionSuccess();
}

// How many pixels of `image` are not white.
int Inked(const QImage &image)
{
    // The comparison is exact, so the faintest tint counts, while white painted on white does not.
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) != 0xFFFFFFFF;
    return count;
}

// The next message box, once showing, is answered with its only button; its text is kept.
void AnswerNextMessage(QString *text)
{
    // The box appears after this function has returned, so the string behind `text` must outlive
    // the action that opens it.
    WhenShown<QMessageBox>([text](QMessageBox *box) {
        *text = box->text();
        // The text was read first, since the click ends the box.
        box->buttons().first()->click();
    });
}

class PictureTest : public ObjectOnPanelTest {
protected:
    // Several tests rely on the 105 x 105 size: the frame's last column is 104, and a zoom of 0.6
    // gives exactly 63.
    TEImage *AddImage(QPoint at = QPoint(40, 40)) { return Place<TEImage>(QRect(at, QSize(105, 105))); }

    static StoredGraphic Bitmap(const QImage &image) { return StoredGraphic::FromImage(image); }
    static StoredGraphic Icon() { return StoredGraphic::FromIconFile(ReadFile(Sample("quadrants.ico"))); }

    // Every pixel of the object and 3 beyond that is not what `expected` says.
    std::string Mismatches(TEImage *object, const std::function<QRgb(int x, int y)> &expected)
    {
        // The image starts 3 pixels above and to the left of the object, hence the + 3 when
        // reading it: object point (0, 0) is image point (3, 3).
        const QImage shown = OnScreen(object->geometry().adjusted(-3, -3, 3, 3));
        std::ostringstream out;
        int count = 0;
        for (int y = -3; y < object->Height() + 3; ++y)
            for (int x = -3; x < object->Width() + 3; ++x) {
                const bool inside = x >= 0 && y >= 0 && x < object->Width() && y < object->Height();
                const QRgb want = inside ? expected(x, y) : kSurface;
                // The count goes up for a differing pixel only, and the first ten are listed; 25
                // differences give ten points and "and 15 more". An empty result means that all
                // agree.
                if (shown.pixel(x + 3, y + 3) != want && ++count <= 10)
                    out << "(" << x << ", " << y << ") ";
            }
        if (count > 10)
            out << "and " << count - 10 << " more";
        return out.str();
    }

    // Opens "Load Image From Disk"; once the browser shows, `inBrowser` acts in it.
    void LoadFromDisk(TEImage *image, std::function<void(TGImageBrowser *)> inBrowser)
    {
        // `inBrowser` must close the browser, or the menu choice below never returns. A failed
        // ASSERT in here leaves just this handler, not the test.
        WhenModalShows([inBrowser](QWidget *dialog) {
            auto *browser = qobject_cast<TGImageBrowser *>(dialog);
            ASSERT_TRUE(browser);
            inBrowser(browser);
        });
        ChooseFromMenu(image, {"Load Image From Disk"});
    }

    static void ClickFile(TGImageBrowser *browser, const QString &name)
    {
        // The name must match exactly one entry. Item rectangles are in viewport coordinates,
        // which is why the click goes to the viewport and not to the list.
        QListWidget *files = browser->FileListBox1();
        const QList<QListWidgetItem *> found = files->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << name.toStdString();
        QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, files->visualItemRect(found.first()).center());
    }

    static void ClickFolder(TGImageBrowser *browser, const QString &name)
    {
        FolderTree *tree = browser->DirectoryListBox1();
        // Folders are nested, so the search has to go below the top level; it finds only folders
        // that the tree already holds.
        const QList<QTreeWidgetItem *> found = tree->findItems(name, Qt::MatchExactly | Qt::MatchRecursive);
        ASSERT_EQ(found.size(), 1) << name.toStdString();
        // Scrolled to first, because the rectangle read next depends on the scroll position.
        tree->scrollToItem(found.first());
        // On the folder's name, near its start: the row may reach far past the list's edge.
        const QRect row = tree->visualItemRect(found.first());
        // Held 2 pixels inside the viewport: a row starting at -50 is clicked at 2, and one
        // starting at 300 in a viewport 200 wide at 198.
        const int x = std::clamp(row.left() + 20, 2, tree->viewport()->width() - 2);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, QPoint(x, row.center().y()));
    }
};

struct OpacityCase {
    const char *name;
    // A function, so that the picture is made when its test runs and not when the list of cases is
    // built; an empty optional stands for no picture.
    std::function<std::optional<StoredGraphic>()> picture;
    bool opaque;
};

class OpacityTest : public PictureTest, public ::testing::WithParamInterface<OpacityCase> {};

struct PrintCase {
    const char *name;
    std::function<StoredGraphic()> picture;
    // Chooses between PrintedPdf and PrintedSheet at 300 dots per inch, so that both can be probed
    // at the same places.
    bool throughPdf;
};

class PrintedPictureTest : public PictureTest, public ::testing::WithParamInterface<PrintCase> {};

}  // namespace

TEST_F(PictureTest, ANewPictureObjectIsAWhiteBoxWithABlackFrameAndPrintsNothing)
{
    TEImage *image = AddImage();
    EXPECT_EQ(image->ClassName(), "TEImage");
    EXPECT_TRUE(image->Stretch());
    EXPECT_FALSE(image->AutoSize());
    EXPECT_FALSE(image->Picture());
    EXPECT_EQ(Mismatches(image, [](int x, int y) {
                  return x == 0 || y == 0 || x == 104 || y == 104 ? 0xFF000000 : 0xFFFFFFFF;
              }),
              "");
    // The white box and its frame belong to the screen: without a picture the paper stays blank.
    EXPECT_EQ(Inked(PrintedSheet(QSizeF(2, 2), 300)), 0);
}

TEST_F(PictureTest, UnstretchedAtFullSizeTheBitmapShowsFromTheCornerAndTheEnvelopeBelowIt)
{
    TEImage *image = AddImage();
    const QImage pattern = Pattern(QSize(200, 100));
    image->SetPicture(Bitmap(pattern));
    image->SetStretch(false);
    // Columns 0 to 104 of the 200 are visible, unscaled. The bitmap ends at row 99, so rows 100 to
    // 104 show the surface, and for that reason the object may not claim to be opaque.
    EXPECT_EQ(Mismatches(image, [&](int x, int y) { return y < 100 ? pattern.pixel(x, y) : kSurface; }), "");
    EXPECT_FALSE(image->Opaque());
}

TEST_F(PictureTest, AtAnotherZoomTheWholeBitmapScalesIntoTheObject)
{
    TEImage *image = AddImage();
    image->SetPicture(Bitmap(Quadrants(QSize(200, 100))));
    image->SetStretch(false);
    panel_->SetZoomFactor(0.6f);
    Settle();
    // 105 * 0.6 is 63. The probes then fall at 15 and 47; were the bitmap cut off instead of
    // scaled, all four would lie in its red quadrant of 100 x 50.
    ASSERT_EQ(image->size(), QSize(63, 63));
    EXPECT_TRUE(ShowsQuadrants(OnScreen(image->geometry()), QRect(0, 0, 63, 63)));
}

TEST_F(PictureTest, StretchedBitmapsAndMetafilesFillTheObject)
{
    TEImage *image = AddImage();
    for (const StoredGraphic &picture : {Bitmap(Quadrants(QSize(200, 100))), QuadrantsMetafile()}) {
        // The 2:1 picture has to be squeezed into a square. Unscaled, the probe at (78, 26) would
        // still be red instead of green.
        image->SetPicture(picture);
        EXPECT_TRUE(ShowsQuadrants(OnScreen(image->geometry()), QRect(0, 0, 105, 105))) << picture.ClassName().toStdString();
    }
}

TEST_F(PictureTest, AutoSizeFromTheMenuTakesThePicturesSizeAndTurnsStretchOff)
{
    TEImage *image = AddImage();
    image->SetPicture(Bitmap(Pattern(QSize(200, 100))));
    // SetPicture may have reported a change of its own; from here on only the menu command counts.
    changes_ = 0;
    ChooseFromMenu(image, {"AutoSize"});
    EXPECT_EQ(image->size(), QSize(200, 100));
    EXPECT_TRUE(image->AutoSize());
    EXPECT_FALSE(image->Stretch());
    EXPECT_TRUE(image->Opaque());
    EXPECT_GT(changes_, 0);
    // Ticks are read from an opened menu, and the menu is closed again so that it does not take
    // the mouse input that follows.
    image->PopupObjectMenu(image->mapToGlobal(QPoint(2, 2)));
    EXPECT_EQ(Ticked(image->ObjectMenu()), QStringList{"AutoSize"});
    image->ObjectMenu()->close();

    // Pulled larger with the frame, it is back at the picture's size once shown.
    Click(Bounds(image).center());
    const QPoint corner = FrameBounds().bottomRight() - QPoint(1, 1);
    Move(corner, Qt::NoButton);
    Press(corner);
    Advance(200);
    Move(corner + QPoint(30, 30));
    Release(corner + QPoint(30, 30));
    // The dragged size is allowed to differ until the object is painted, so a paint is forced
    // before the size is read.
    image->repaint();
    Settle();
    EXPECT_EQ(image->size(), QSize(200, 100));

    // The two choices exclude each other in this direction as well: turning Stretch on clears
    // AutoSize.
    ChooseFromMenu(image, {"Stretch to Fit"});
    EXPECT_TRUE(image->Stretch());
    EXPECT_FALSE(image->AutoSize());
}

TEST_F(PictureTest, AtAnotherZoomAutoSizeGivesThePicturesPixelsAtOnce)
{
    TEImage *image = AddImage();
    image->SetPicture(Bitmap(Pattern(QSize(200, 100))));
    panel_->SetZoomFactor(0.6f);
    Settle();
    ChooseFromMenu(image, {"AutoSize"});
    // The picture's own pixels are expected, not the 120 x 60 that a zoom of 0.6 would make of
    // them.
    EXPECT_EQ(image->size(), QSize(200, 100));
}

TEST_F(PictureTest, TurningStretchOffIsAChangeToTheDocument)
{
    TEImage *image = AddImage();
    image->SetPicture(Bitmap(Pattern(QSize(20, 10))));
    changes_ = 0;
    // Stretch is on in a new object, so choosing the item once turns it off.
    ChooseFromMenu(image, {"Stretch to Fit"});
    EXPECT_FALSE(image->Stretch());
    EXPECT_GT(changes_, 0);
}

TEST_F(PictureTest, TheMenuAddsLoadingAndTheTwoSizeChoices)
{
    TEImage *image = AddImage();
    const QStringList captions = MenuCaptions(ShownObjectMenu(image));
    // Compares only what follows the last common command. Were that caption missing, indexOf would
    // give -1 and the whole menu would be compared, which fails.
    EXPECT_EQ(captions.mid(captions.indexOf("Center Horizontally") + 1),
              (QStringList{"-", "Load Image From Disk", "-", "Stretch to Fit", "AutoSize"}));
    image->PopupObjectMenu(image->mapToGlobal(QPoint(2, 2)));
    EXPECT_EQ(Ticked(image->ObjectMenu()), QStringList{"Stretch to Fit"});
    image->ObjectMenu()->close();
}

TEST_P(OpacityTest, OnlyABitmapThatFillsTheObjectHidesThePanel)
{
    // Stretch is left on as created, so the cases show that opacity does not follow from
    // stretching.
    TEImage *image = AddImage();
    image->SetPicture(GetParam().picture());
    EXPECT_EQ(image->Opaque(), GetParam().opaque);
}

// "SmallerBitmap" is wider than the object but five rows short, 100 against 105, and that is
// enough to make it not opaque. The names become part of the test names, so they must be unique
// and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Pictures, OpacityTest,
    ::testing::Values(
        OpacityCase{"BitmapOfTheObjectsSize", [] { return StoredGraphic::FromImage(Pattern(QSize(105, 105))); }, true},
        OpacityCase{"SmallerBitmap", [] { return StoredGraphic::FromImage(Pattern(QSize(200, 100))); }, false},
        OpacityCase{"Metafile", [] { return QuadrantsMetafile(); }, false},
        OpacityCase{"Icon", [] { return StoredGraphic::FromIconFile(ReadFile(Sample("quadrants.ico"))); }, false},
        OpacityCase{"None", [] { return std::optional<StoredGraphic>(); }, false}),
    [](const ::testing::TestParamInfo<OpacityCase> &info) { return std::string(info.param.name); });

TEST_F(PictureTest, AnIconIsDrawnAtItsNaturalSizeAndNotPrinted)
{
    TEImage *image = AddImage();
    const StoredGraphic icon = Icon();
    image->SetPicture(icon);
    const QSize natural = icon.NaturalSize();
    // The icon must have a size and be narrower than the object, or there would be no uncovered
    // surface to probe beside it.
    ASSERT_FALSE(natural.isEmpty());
    ASSERT_LT(natural.width(), 105);
    const QImage shown = OnScreen(image->geometry());
    // The top-left pixel is the icon's own; beyond its size the envelope shows through.
    EXPECT_TRUE(Near(shown.pixel(natural.width() / 4, natural.height() / 4), kRed, 40));
    EXPECT_EQ(shown.pixel(natural.width() + 2, natural.height() + 2), kSurface);
    EXPECT_EQ(shown.pixel(100, 100), kSurface);
    // Unlike bitmaps and metafiles, an icon leaves no mark on the sheet.
    EXPECT_EQ(Inked(PrintedSheet(QSizeF(2, 2), 300)), 0);
}

TEST_P(PrintedPictureTest, FillsItsRectangleOnPaperWhateverTheScreenShows)
{
    TEImage *image = AddImage(QPoint(96, 48));
    image->SetPicture(GetParam().picture());
    // With Stretch off the screen would show the bitmap cut off at full size; the paper is
    // expected to hold the whole picture all the same.
    image->SetStretch(false);
    const QImage sheet = GetParam().throughPdf ? PrintedPdf(QSizeF(3, 2)) : PrintedSheet(QSizeF(3, 2), 300);
    ASSERT_FALSE(sheet.isNull());
    // One inch from the left, half an inch down, 105 pixels at 96 per inch: 328 dots.
    const QRect place(300, 150, 328, 328);
    EXPECT_TRUE(ShowsQuadrants(sheet, place));
    // The probes keep 2 dots inside and 3 dots outside the edges to allow for rounding, as 105 *
    // 300 / 96 is 328.125. The last dot inside is 627 across, so 625 must be inked and 630 white.
    for (const QPoint &inside : {place.topLeft() + QPoint(2, 2), place.bottomRight() - QPoint(2, 2)})
        EXPECT_NE(sheet.pixel(inside), 0xFFFFFFFF) << inside.x() << "," << inside.y();
    for (const QPoint &outside : {place.topLeft() - QPoint(3, 3), place.bottomRight() + QPoint(3, 3)})
        EXPECT_EQ(sheet.pixel(outside), 0xFFFFFFFF) << outside.x() << "," << outside.y();
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, PrintedPictureTest,
    ::testing::Values(PrintCase{"BitmapOnASheet", [] { return StoredGraphic::FromImage(Quadrants(QSize(200, 100))); }, false},
                      PrintCase{"BitmapInAPdf", [] { return StoredGraphic::FromImage(Quadrants(QSize(200, 100))); }, true},
                      PrintCase{"MetafileOnASheet", [] { return QuadrantsMetafile(); }, false},
                      PrintCase{"MetafileInAPdf", [] { return QuadrantsMetafile(); }, true}),
    [](const ::testing::TestParamInfo<PrintCase> &info) { return std::string(info.param.name); });

TEST_F(PictureTest, ValuesReadFromADocumentAreTakenAsStored)
{
    // A reader sets the stored properties one by one while the object is flagged as loading.
    auto *image = new TEImage(panel_);
    image->SetLoading(true);
    image->SetBounds(10, 20, 200, 100);
    // From the menu, AutoSize would turn Stretch off. While loading, each property stands alone,
    // so both may be on afterwards, whatever order the reader sets them in.
    image->SetAutoSize(true);
    image->SetPicture(Bitmap(Pattern(QSize(200, 100))));
    image->SetLoading(false);
    image->ObjectLoaded();
    EXPECT_TRUE(image->AutoSize());
    EXPECT_TRUE(image->Stretch());
    EXPECT_TRUE(image->Opaque());
    EXPECT_EQ(image->geometry(), QRect(10, 20, 200, 100));
    // Reading a document must not mark it as changed, so nothing is reported, not even after
    // ObjectLoaded.
    EXPECT_EQ(changes_, 0);

    auto *other = new TEImage(panel_);
    other->SetLoading(true);
    // The opposite case: clearing Stretch while loading must not switch AutoSize on.
    other->SetStretch(false);
    other->SetLoading(false);
    EXPECT_FALSE(other->Stretch());
    EXPECT_FALSE(other->AutoSize());
    EXPECT_EQ(changes_, 0);
}

// The browser starts on the shipped clip art, never in the process's current folder, and
// then in the folder the picture came from; the current folder is put back after each.
TEST_F(PictureTest, LoadImageFromDiskStartsAtTheClipArtThenAtThePicturesFolder)
{
    const QString root = DataPath("browse");
    QDir().mkpath(root + "/pictures");
    ASSERT_TRUE(QFile::copy(Sample("quadrants.bmp"), root + "/pictures/quadrants.bmp"));
    ASSERT_TRUE(QFile::copy(Sample("quadrants.png"), root + "/pictures/quadrants.png"));
    const QString before = QDir::currentPath();
    // The current folder is made one that is neither the clip art nor the picture's folder, so a
    // browser starting there would be noticed.
    ASSERT_TRUE(QDir::setCurrent(root));
    TEImage *image = AddImage();
    QString firstFolder;
    QString folderWhileOpen;
    LoadFromDisk(image, [&](TGImageBrowser *browser) {
        firstFolder = browser->DirectoryListBox1()->CurrentFolder();
        // The tree is opened at the root first, so that "pictures" is there to be found and
        // clicked.
        ASSERT_TRUE(browser->DirectoryListBox1()->ShowFolder(root));
        ClickFolder(browser, "pictures");
        folderWhileOpen = QDir::currentPath();
        ClickFile(browser, "quadrants.bmp");
        // Clicked near the left end, where the box itself is; the middle of a wide check box may
        // lie beyond its label and do nothing.
        QTest::mouseClick(browser->CBAutoSize(), Qt::LeftButton, {}, QPoint(6, browser->CBAutoSize()->height() / 2));
        QTest::mouseClick(Button(browser, "Ok"), Qt::LeftButton);
    });
    const QString afterFirst = QDir::currentPath();

    // Canonical paths have links resolved, so two spellings of the same folder compare equal.
    EXPECT_EQ(firstFolder, QDir(ClipArtFolder()).canonicalPath());
    EXPECT_EQ(folderWhileOpen, QDir(root + "/pictures").canonicalPath());
    EXPECT_EQ(afterFirst, QDir(root).canonicalPath());
    ASSERT_TRUE(image->Picture());
    EXPECT_EQ(image->Picture()->ClassName(), "TBitmap");
    // The picture keeps the file's bytes as they are, not a newly encoded copy.
    EXPECT_EQ(image->Picture()->FileBytes(), ReadFile(Sample("quadrants.bmp")));
    EXPECT_TRUE(image->AutoSize());
    EXPECT_FALSE(image->Stretch());
    EXPECT_EQ(image->size(), image->Picture()->NaturalSize());
    EXPECT_GT(changes_, 0);

    QString secondFolder;
    QStringList secondFiles;
    LoadFromDisk(image, [&](TGImageBrowser *browser) {
        secondFolder = browser->DirectoryListBox1()->CurrentFolder();
        for (int row = 0; row < browser->FileListBox1()->count(); ++row)
            secondFiles << browser->FileListBox1()->item(row)->text();
        // Escape leaves the browser without choosing; the current folder must be put back on this
        // way out too.
        QTest::keyClick(browser->FileListBox1(), Qt::Key_Escape);
    });
    const QString afterSecond = QDir::currentPath();
    // The current folder belongs to the whole process, so it is restored for the tests that
    // follow.
    QDir::setCurrent(before);
    EXPECT_EQ(secondFolder, QDir(root + "/pictures").canonicalPath());
    EXPECT_EQ(secondFiles, QStringList({"quadrants.bmp", "quadrants.png"}));
    EXPECT_EQ(afterSecond, QDir(root).canonicalPath());
}

TEST_F(PictureTest, OkWithoutAFileKeepsThePicture)
{
    TEImage *image = AddImage();
    const StoredGraphic kept = Bitmap(Pattern(QSize(30, 20)));
    image->SetPicture(kept);
    changes_ = 0;
    // No file is clicked before Ok, so there is nothing to load: the picture stays and no change
    // is reported.
    LoadFromDisk(image, [&](TGImageBrowser *browser) { QTest::mouseClick(Button(browser, "Ok"), Qt::LeftButton); });
    ASSERT_TRUE(image->Picture());
    EXPECT_EQ(image->Picture()->FileBytes(), kept.FileBytes());
    EXPECT_EQ(changes_, 0);
}

TEST_F(PictureTest, AFileThatGaveNoPictureIsReportedAndLeavesTheObjectEmpty)
{
    const QString folder = DataPath("damaged");
    QDir().mkpath(folder);
    QFile damaged(folder + "/broken.jpg");
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    // The first 200 bytes keep the start of a JPEG but not its image data. Closing the file
    // afterwards makes sure they are on disk before the browser reads them.
    damaged.write(ReadFile(Sample("quadrants.jpg")).left(200));
    damaged.close();
    TEImage *image = AddImage();
    image->SetPicture(Bitmap(Pattern(QSize(30, 20))));
    QString message;
    LoadFromDisk(image, [&](TGImageBrowser *browser) {
        ASSERT_TRUE(browser->DirectoryListBox1()->ShowFolder(folder));
        ClickFile(browser, "broken.jpg");
        // Armed before the click on Ok, because the message box opens during that click and waits
        // for an answer.
        AnswerNextMessage(&message);
        QTest::mouseClick(Button(browser, "Ok"), Qt::LeftButton);
    });
    EXPECT_EQ(message, "Error loading file!");
    // The picture held before is dropped and not kept as a fallback.
    EXPECT_FALSE(image->Picture());
}
