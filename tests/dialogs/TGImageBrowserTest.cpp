/*
 * Drives the image browser with synthesized clicks and keys and checks its lists, preview, options
 * and the choice it hands back. The fixture makes a pictures folder the current folder of the
 * whole process, where the browser starts and which it moves as folders are chosen, so files are
 * put there before the browser is built. Tests that use Shown read the widgets directly. Those
 * that call ExecImageBrowser register a WhenModalShows callback first, because the call returns
 * only when the dialog has closed. MessageWatch answers message boxes that would otherwise hold up
 * a click.
 */
#include "ModalDriver.h"
#include "StampwellTest.h"

#include "dialogs/DialogButtonStrip.h"
#include "dialogs/FolderTree.h"
#include "dialogs/PicturePreview.h"
#include "dialogs/TGImageBrowser.h"
#include "objects/ObjectDialogs.h"
#include "platform/system/ProgramPaths.h"
#include "platform/widgets/HelpWindow.h"
#include "platform/widgets/WhatsThis.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <algorithm>

namespace {

QString Sample(const QString &name)
{
    return QStringLiteral(STAMPWELL_TEST_DATA "/pictures/") + name;
}

// A file that cannot be opened reads as empty, so the caller cannot tell it from a file without
// bytes.
QByteArray ReadFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Answers every message box that shows while it lives, keeping their texts.
class MessageWatch {
public:
    MessageWatch()
    {
        timer_.setInterval(5);
        // A modal box runs its own event loop inside the click that raised it, and the timer goes
        // on ticking in that loop. The connection ends with timer_, a member, so no tick reaches a
        // watch that is gone.
        QObject::connect(&timer_, &QTimer::timeout, [this]() {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            // A box that is not yet visible is left for a later tick, so it is not recorded before
            // it has shown.
            if (!box || !box->isVisible())
                return;
            // Text and icon are taken before the click, which may end the box. Both lists grow
            // together, so the same index in each means the same box.
            texts_.append(box->text());
            icons_.append(box->icon());
            box->buttons().first()->click();
        });
        timer_.start();
    }
    const QStringList &Texts() const { return texts_; }
    const QList<QMessageBox::Icon> &Icons() const { return icons_; }

private:
    QTimer timer_;
    QStringList texts_;
    QList<QMessageBox::Icon> icons_;
};

class ImageBrowserTest : public StampwellTest {
protected:
    void SetUp() override
    {
        StampwellTest::SetUp();
        // Kept before the current folder changes, for TearDown to go back to.
        startFolder_ = QDir::currentPath();
        folder_ = QDir(DataPath("pictures")).absolutePath();
        QDir().mkpath(folder_);
        ASSERT_TRUE(QDir::setCurrent(folder_));
        // Read back because the system may report the folder with its symbolic links resolved. The
        // tests compare this path with those the browser gives, which start from the current
        // folder.
        folder_ = QDir::currentPath();
    }

    void TearDown() override
    {
        QDir::setCurrent(startFolder_);
        // The help window is one shared instance: left open, it would let a later check that help
        // has opened pass without a click.
        if (HelpWindow::Instance()->isVisible())
            HelpWindow::Instance()->close();
        StampwellTest::TearDown();
    }

    void Put(const QString &name, const QByteArray &bytes)
    {
        QFile file(QDir(folder_).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // Without a name the copy keeps the sample's own. A given name sets the extension and the
    // place in the list while the bytes stay the sample's.
    void PutSample(const QString &sample, const QString &name = {})
    {
        Put(name.isEmpty() ? sample : name, ReadFile(Sample(sample)));
    }

    std::unique_ptr<TGImageBrowser> Shown()
    {
        auto browser = std::make_unique<TGImageBrowser>();
        browser->show();
        // Clicks are aimed by item rectangles, which need a window that is laid out and on screen.
        // ASSERT macros work only in functions returning void, so a failed wait is recorded here
        // and the test goes on.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(browser.get()));
        return browser;
    }

    // Names come in row order, so comparing the result with a list checks the sorting too.
    static QStringList Files(const TGImageBrowser &browser)
    {
        QStringList names;
        for (int row = 0; row < browser.FileListBox1()->count(); ++row)
            names.append(browser.FileListBox1()->item(row)->text());
        return names;
    }

    // The name must match exactly one row. A failed ASSERT leaves only this helper, not the test
    // that called it.
    static void ClickFile(TGImageBrowser &browser, const QString &name)
    {
        QListWidget *files = browser.FileListBox1();
        const QList<QListWidgetItem *> found = files->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << name.toStdString();
        // Item rectangles are in viewport coordinates, so a row scrolled out of view would put the
        // click outside the list.
        files->scrollToItem(found.first());
        QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, files->visualItemRect(found.first()).center());
    }

    static void ClickFolder(TGImageBrowser &browser, const QString &name)
    {
        FolderTree *tree = browser.DirectoryListBox1();
        // The search covers the whole tree, so the name must be unique among all the folders it
        // holds, not just within one parent.
        const QList<QTreeWidgetItem *> found = tree->findItems(name, Qt::MatchExactly | Qt::MatchRecursive);
        ASSERT_EQ(found.size(), 1) << name.toStdString();
        tree->scrollToItem(found.first());
        // On the folder's name, near its start: the row may reach far past the list's edge.
        const QRect row = tree->visualItemRect(found.first());
        // Keeps the click at least 2 pixels inside the viewport. With a width of 200, a row
        // starting at 300 gives 320, cut to 198; one starting at -50 gives -30, raised to 2.
        const int x = std::clamp(row.left() + 20, 2, tree->viewport()->width() - 2);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, QPoint(x, row.center().y()));
    }

    // On the box itself: a check box takes clicks on its mark and caption only.
    static void Tick(QCheckBox *box) { QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2)); }

    QString startFolder_;
    QString folder_;
};

// name becomes part of the test's name, so it must be unique in the table and hold only letters,
// digits and underscores.
struct KindCase {
    const char *name;
    const char *sample;
    StoredGraphic::Kind kind;
};

class PreviewKindTest : public ImageBrowserTest, public ::testing::WithParamInterface<KindCase> {};

// sample supplies the bytes and file the name they are stored under, so the extension can differ
// in case from the sample's. message tells whether a message box is expected.
struct DamageCase {
    const char *name;
    const char *file;
    const char *sample;
    bool message;
};

class DamagedFileTest : public ImageBrowserTest, public ::testing::WithParamInterface<DamageCase> {};

}  // namespace

TEST_F(ImageBrowserTest, StartsInTheCurrentFolderWithEveryPictureKindListedWhateverItsCase)
{
    // One letter is no valid picture, so the listing can only go by the file names. In plain
    // character order B.BMP would come before a.bmp; the expected list ignores case.
    for (const char *name : {"a.bmp", "B.BMP", "c.Png", "notes.txt", "e.WMF", "f.jpeg", "g.TIF", "h.webp", "i.gif",
                             "j.pcx", "k.TGA", "l.ico", "m.dib", "n.rle", "o.jif", "p.emf", "q.tiff", "r.JPG"})
        Put(name, "x");
    QDir(folder_).mkdir("sub");
    auto browser = Shown();
    EXPECT_EQ(browser->windowTitle(), "Load Image File ");
    EXPECT_EQ(browser->size(), QSize(592, 300));
    EXPECT_EQ(browser->ScrollBox1()->size(), QSize(232, 214));
    EXPECT_EQ(browser->DirectoryListBox1()->CurrentFolder(), folder_);
    EXPECT_EQ(Files(*browser), (QStringList{"a.bmp", "B.BMP", "c.Png", "e.WMF", "f.jpeg", "g.TIF", "h.webp", "i.gif",
                                            "j.pcx", "k.TGA", "l.ico", "m.dib", "n.rle", "o.jif", "p.emf", "q.tiff",
                                            "r.JPG"}));
    EXPECT_EQ(browser->FileName(), "");
    EXPECT_FALSE(browser->Image1()->Picture());
    EXPECT_EQ(browser->CBStretch()->toolTip(), "Stretch image to max display size");
    EXPECT_EQ(browser->CBAutoSize()->toolTip(), "AutoSize TImage");
    EXPECT_TRUE(browser->Buttons()->OKButton()->isDefault());
    // Qt reports a focus widget only while one of the program's windows is active.
    browser->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(browser.get()));
    EXPECT_EQ(QApplication::focusWidget(), browser->FileListBox1());
}

TEST_P(PreviewKindTest, PreviewsTheFileAsTheKindAPictureObjectTakes)
{
    PutSample(GetParam().sample);
    auto browser = Shown();
    MessageWatch messages;
    ClickFile(*browser, GetParam().sample);
    EXPECT_TRUE(messages.Texts().isEmpty());
    EXPECT_EQ(browser->FileName(), QDir(folder_).filePath(GetParam().sample));
    const auto &picture = browser->Image1()->Picture();
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->GraphicKind(), GetParam().kind);
    EXPECT_FALSE(picture->IsEmpty());
}

// Raster formats, icons included, are all expected as Bitmap, and only WMF and EMF stay Metafile.
// A new format needs a row here and a sample in the pictures folder.
INSTANTIATE_TEST_SUITE_P(
    Samples, PreviewKindTest,
    ::testing::Values(KindCase{"Bmp", "quadrants.bmp", StoredGraphic::Kind::Bitmap},
                      KindCase{"RunLengthBmp", "quadrants-rle8.bmp", StoredGraphic::Kind::Bitmap},
                      KindCase{"Dib", "quadrants.dib", StoredGraphic::Kind::Bitmap},
                      KindCase{"Rle", "quadrants.rle", StoredGraphic::Kind::Bitmap},
                      KindCase{"Jpg", "quadrants.jpg", StoredGraphic::Kind::Bitmap},
                      KindCase{"Jif", "quadrants.jif", StoredGraphic::Kind::Bitmap},
                      KindCase{"Pcx", "quadrants-24.pcx", StoredGraphic::Kind::Bitmap},
                      KindCase{"Png", "quadrants.png", StoredGraphic::Kind::Bitmap},
                      KindCase{"Gif", "quadrants.gif", StoredGraphic::Kind::Bitmap},
                      KindCase{"Tiff", "quadrants.tif", StoredGraphic::Kind::Bitmap},
                      KindCase{"WebP", "quadrants.webp", StoredGraphic::Kind::Bitmap},
                      KindCase{"Icon", "quadrants.ico", StoredGraphic::Kind::Bitmap},
                      KindCase{"Wmf", "quadrants.wmf", StoredGraphic::Kind::Metafile},
                      KindCase{"PlainWmf", "quadrants-plain.wmf", StoredGraphic::Kind::Metafile},
                      KindCase{"Emf", "quadrants.emf", StoredGraphic::Kind::Metafile}),
    [](const ::testing::TestParamInfo<KindCase> &info) { return std::string(info.param.name); });

TEST_F(ImageBrowserTest, AnIconPreviewsAsABitmapOfExactlyItsSize)
{
    PutSample("quadrants.ico");
    auto browser = Shown();
    ClickFile(*browser, "quadrants.ico");
    // The expected size comes from decoding the same icon directly, so the test holds no size that
    // would have to follow a changed sample.
    const StoredGraphic icon = StoredGraphic::FromIconFile(ReadFile(Sample("quadrants.ico")));
    ASSERT_TRUE(browser->Image1()->Picture());
    EXPECT_EQ(browser->Image1()->Picture()->ClassName(), "TBitmap");
    EXPECT_EQ(browser->Image1()->Picture()->NaturalSize(), icon.NaturalSize());
}

TEST_P(DamagedFileTest, EmptiesThePreviewAndOnlyBitmapsAndMetafilesSayWhy)
{
    PutSample("quadrants.bmp", "good.bmp");
    // The first 60 bytes keep the start of the format's header, so the file begins like its kind
    // and then breaks off.
    Put(GetParam().file, ReadFile(Sample(GetParam().sample)).left(60));
    auto browser = Shown();
    MessageWatch messages;
    // A good picture goes first: the preview starts out empty, so without it the check after the
    // damaged file would prove nothing.
    ClickFile(*browser, "good.bmp");
    ASSERT_TRUE(browser->Image1()->Picture());
    ClickFile(*browser, GetParam().file);
    EXPECT_FALSE(browser->Image1()->Picture());
    if (GetParam().message) {
        EXPECT_EQ(messages.Texts(), QStringList{"Error loading file!"});
        EXPECT_EQ(messages.Icons(), QList<QMessageBox::Icon>{QMessageBox::Critical});
    } else {
        EXPECT_EQ(messages.Texts(), QStringList());
    }
    // The file stays chosen: the picture object learns that it gave nothing.
    EXPECT_EQ(browser->FileName(), QDir(folder_).filePath(GetParam().file));
}

// A message is expected for .bmp, in either case, and for .wmf. The other kinds, EMF among them,
// empty the preview silently.
INSTANTIATE_TEST_SUITE_P(
    Files, DamagedFileTest,
    ::testing::Values(DamageCase{"Bmp", "broken.bmp", "quadrants.bmp", true},
                      DamageCase{"UpperCaseBmp", "BROKEN.BMP", "quadrants.bmp", true},
                      DamageCase{"Wmf", "broken.wmf", "quadrants.wmf", true},
                      DamageCase{"Jpg", "broken.jpg", "quadrants.jpg", false},
                      DamageCase{"Png", "broken.png", "quadrants.png", false},
                      DamageCase{"Pcx", "broken.pcx", "quadrants-24.pcx", false},
                      DamageCase{"Icon", "broken.ico", "quadrants.ico", false},
                      DamageCase{"Emf", "broken.emf", "quadrants.emf", false}),
    [](const ::testing::TestParamInfo<DamageCase> &info) { return std::string(info.param.name); });

TEST_F(ImageBrowserTest, StretchAndAutoSizeTurnEachOtherOff)
{
    auto browser = Shown();
    Tick(browser->CBStretch());
    EXPECT_TRUE(browser->CBStretch()->isChecked());
    EXPECT_FALSE(browser->CBAutoSize()->isChecked());
    Tick(browser->CBAutoSize());
    EXPECT_TRUE(browser->CBAutoSize()->isChecked());
    EXPECT_FALSE(browser->CBStretch()->isChecked());
    // Unlike radio buttons, both may be off: clearing one does not bring the other back.
    Tick(browser->CBAutoSize());
    EXPECT_FALSE(browser->CBAutoSize()->isChecked());
    EXPECT_FALSE(browser->CBStretch()->isChecked());
}

TEST_F(ImageBrowserTest, ThePreviewShowsThePictureAsTheOptionsSay)
{
    // Wider than the view, half red on top and blue below.
    QImage wide(400, 40, QImage::Format_RGB32);
    wide.fill(Qt::red);
    for (int y = 20; y < 40; ++y)
        for (int x = 0; x < 400; ++x)
            wide.setPixel(x, y, qRgb(0, 0, 255));
    // BMP stores the colours without loss, so single pixels can be compared exactly.
    wide.save(QDir(folder_).filePath("wide.bmp"));
    auto browser = Shown();
    ClickFile(*browser, "wide.bmp");
    PicturePreview *view = browser->Image1();
    QWidget *viewport = browser->ScrollBox1()->viewport();
    // Grabs the view afresh at each call. In RGB32 every pixel reads as opaque, as the qRgb values
    // are.
    const auto shown = [&]() { return view->grab().toImage().convertToFormat(QImage::Format_RGB32); };

    // Neither: natural size in the top-left corner, cut off by the view.
    EXPECT_EQ(view->size(), viewport->size());
    QImage image = shown();
    EXPECT_EQ(image.pixel(5, 5), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(5, 30), qRgb(0, 0, 255));
    // Row 100 lies below the picture's 40 rows, so blue here would mean it had been enlarged.
    EXPECT_NE(image.pixel(5, 100), qRgb(0, 0, 255));

    Tick(browser->CBStretch());
    EXPECT_EQ(view->size(), viewport->size());
    image = shown();
    // A quarter of the way down is past row 40 in a scroll box 214 high, so red there shows the
    // upper half stretched. Blue near the far corner shows that the picture fills the view.
    EXPECT_EQ(image.pixel(5, viewport->height() / 4), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(viewport->width() - 5, viewport->height() - 5), qRgb(0, 0, 255));

    // This also turns Stretch off. The view then takes the picture's 400 by 40, wider than the 232
    // of the scroll box, which brings up the horizontal bar once the layout has settled.
    Tick(browser->CBAutoSize());
    Settle();
    EXPECT_EQ(view->size(), QSize(400, 40));
    EXPECT_TRUE(browser->ScrollBox1()->horizontalScrollBar()->isVisible());
}

TEST_F(ImageBrowserTest, TheTreeAndThePlacesMoveTheCurrentFolder)
{
    QDir(folder_).mkdir("sub");
    QFile(Sample("quadrants.png")).copy(QDir(folder_).filePath("sub/inside.png"));
    PutSample("quadrants.bmp");
    auto browser = Shown();
    // Choosing a file first gives the folder change a name to clear.
    ClickFile(*browser, "quadrants.bmp");
    ClickFolder(*browser, "sub");
    EXPECT_EQ(QDir::currentPath(), QDir(folder_).filePath("sub"));
    EXPECT_EQ(Files(*browser), QStringList{"inside.png"});
    EXPECT_EQ(browser->FileName(), "");

    QTest::mouseClick(browser->HomeButton(), Qt::LeftButton);
    // The canonical path is compared because the current folder may be reported with symbolic
    // links resolved.
    EXPECT_EQ(QDir::currentPath(), QDir::home().canonicalPath());

    // A disabled button swallows clicks, and the checks below would then fail without showing why.
    ASSERT_TRUE(browser->ClipArtButton()->isEnabled());
    QTest::mouseClick(browser->ClipArtButton(), Qt::LeftButton);
    EXPECT_EQ(QDir::currentPath(), QDir(ClipArtFolder()).canonicalPath());
    EXPECT_TRUE(Files(*browser).contains("heart.wmf"));
    EXPECT_TRUE(Files(*browser).contains("stamp.bmp"));
}

// A folder deep in the tree shows with its name in view, the list scrolled sideways to it
// rather than cutting it off at the list's edge.
TEST_F(ImageBrowserTest, ADeepStartingFolderShowsItsName)
{
    QString deep = folder_;
    for (const char *level : {"one", "two", "three", "four", "five", "six", "seven", "eight", "nine"})
        deep += QLatin1Char('/') + QLatin1String(level);
    ASSERT_TRUE(QDir().mkpath(deep + "/pictures-here"));
    deep += "/pictures-here";
    // The starting folder is passed in here, while the current folder stays at folder_.
    TGImageBrowser browser(nullptr, deep);
    browser.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&browser));
    FolderTree *tree = browser.DirectoryListBox1();
    ASSERT_EQ(tree->CurrentFolder(), deep);
    const QRect name = tree->visualItemRect(tree->currentItem());
    const QRect shown = tree->viewport()->rect();
    // The rectangle is relative to the viewport: scrolled too far, the name starts below 0;
    // scrolled too little, its end passes the right edge. The last check also catches a row above
    // or below the view.
    EXPECT_GE(name.left(), 0);
    EXPECT_LT(name.left() + tree->fontMetrics().horizontalAdvance("pictures-here"), shown.right());
    EXPECT_TRUE(shown.contains(QPoint(name.left() + 1, name.center().y())));
}

TEST_F(ImageBrowserTest, KeysWalkTheFilesAndEnterTakesThePicture)
{
    PutSample("quadrants.bmp", "a.bmp");
    PutSample("quadrants.png", "b.png");
    // The choice works both ways: its options set the boxes when the dialog opens, and the file,
    // picture and options come back in it.
    ImageBrowserChoice choice;
    choice.stretch = false;
    choice.autoSize = true;
    bool boxesFromChoice = false;
    WhenModalShows([&](QWidget *dialog) {
        auto *browser = static_cast<TGImageBrowser *>(dialog);
        // Noted while the dialog is open and checked after it has closed.
        boxesFromChoice = !browser->CBStretch()->isChecked() && browser->CBAutoSize()->isChecked();
        QListWidget *files = browser->FileListBox1();
        // Two steps down end on b.png, the last of the two files.
        QTest::keyClick(files, Qt::Key_Down);
        QTest::keyClick(files, Qt::Key_Down);
        QTest::keyClick(files, Qt::Key_Return);
    });
    ASSERT_TRUE(ExecImageBrowser(choice));
    EXPECT_TRUE(boxesFromChoice);
    EXPECT_EQ(choice.fileName, QDir(folder_).filePath("b.png"));
    ASSERT_TRUE(choice.picture);
    EXPECT_EQ(choice.picture->ClassName(), "TBitmap");
    EXPECT_FALSE(choice.stretch);
    EXPECT_TRUE(choice.autoSize);
}

TEST_F(ImageBrowserTest, OkWithoutAFileHandsBackNoName)
{
    PutSample("quadrants.bmp");
    ImageBrowserChoice choice;
    WhenModalShows([](QWidget *dialog) { QTest::mouseClick(dialog->findChild<QPushButton *>("OKButton"), Qt::LeftButton); });
    // Accepting without a file still returns true, so a caller has to look at the name as well as
    // at the result.
    ASSERT_TRUE(ExecImageBrowser(choice));
    EXPECT_EQ(choice.fileName, "");
    EXPECT_FALSE(choice.picture);
}

TEST_F(ImageBrowserTest, CancelHandsBackNothing)
{
    PutSample("quadrants.bmp");
    ImageBrowserChoice choice;
    WhenModalShows([](QWidget *dialog) {
        auto *browser = static_cast<TGImageBrowser *>(dialog);
        // A file is chosen before Escape so that there is something to drop: neither its name nor
        // its picture may reach the choice.
        ClickFile(*browser, "quadrants.bmp");
        QTest::keyClick(browser->FileListBox1(), Qt::Key_Escape);
    });
    EXPECT_FALSE(ExecImageBrowser(choice));
    EXPECT_EQ(choice.fileName, "");
    EXPECT_FALSE(choice.picture);
}

TEST_F(ImageBrowserTest, DoubleClickingAFileTakesIt)
{
    PutSample("quadrants.bmp");
    ImageBrowserChoice choice;
    WhenModalShows([](QWidget *dialog) {
        auto *browser = static_cast<TGImageBrowser *>(dialog);
        QListWidget *files = browser->FileListBox1();
        const QPoint at = files->visualItemRect(files->item(0)).center();
        // The single click chooses the file and the double click then accepts it, with no press of
        // OK.
        QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(files->viewport(), Qt::LeftButton, {}, at);
    });
    ASSERT_TRUE(ExecImageBrowser(choice));
    EXPECT_EQ(choice.fileName, QDir(folder_).filePath("quadrants.bmp"));
}

TEST_F(ImageBrowserTest, HelpOpensAndEveryControlExplainsItself)
{
    auto browser = Shown();
    QTest::mouseClick(browser->Buttons()->Helpbutton(), Qt::LeftButton);
    EXPECT_TRUE(HelpWindow::Instance()->isVisible());
    // Help must leave the browser open beside it.
    EXPECT_TRUE(browser->isVisible());
    // The list is kept by hand, so a control added to the dialog is checked only once it is named
    // here.
    const QList<QWidget *> controls{browser->ClipArtButton(), browser->HomeButton(), browser->DirectoryListBox1(),
                                    browser->FileListBox1(),  browser->ScrollBox1(), browser->CBStretch(),
                                    browser->CBAutoSize(),    browser->Buttons()->OKButton()};
    for (QWidget *control : controls)
        EXPECT_FALSE(WhatsThisText(control).isEmpty()) << control->objectName().toStdString();
}

TEST_F(ImageBrowserTest, EveryPieceOfTheShippedClipArtPreviews)
{
    auto browser = Shown();
    QTest::mouseClick(browser->ClipArtButton(), Qt::LeftButton);
    const QStringList files = Files(*browser);
    // Without a lower bound an empty list would skip the loop and pass.
    ASSERT_GE(files.size(), 20);
    // Needed before the first click: a picture that failed with a message would otherwise leave
    // its box waiting for an answer.
    MessageWatch messages;
    for (const QString &name : files) {
        ClickFile(*browser, name);
        ASSERT_TRUE(browser->Image1()->Picture()) << name.toStdString();
        EXPECT_FALSE(browser->Image1()->NaturalSize().isEmpty()) << name.toStdString();
    }
    EXPECT_EQ(messages.Texts(), QStringList());
}
