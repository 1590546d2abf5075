/*
 * Runs the main form on an empty sample envelope and checks what its tool buttons draw, where
 * addresses go, what printing puts on paper and which dialogs the tools open. The fixture opens
 * the document before it takes the panel from the form, and DrawWith then presses a tool button,
 * drags on the form's window and returns the newest object. Where a tool opens a dialog, the
 * handler has to be set with WhenModalShows before DrawWith is called. Several expected positions
 * rest on the envelope being shown at a zoom of 0.6.
 */
#include "DocumentDriver.h"
#include "MenuDriver.h"
#include "ModalDriver.h"
#include "StampwellTest.h"

#include "app/TMainForm.h"
#include "dialogs/FolderTree.h"
#include "objects/TELabel.h"
#include "objects/TELineShape.h"
#include "objects/TEMultiLineLabel.h"
#include "objects/TEShapes.h"
#include "objects/TEImage.h"
#include "objects/TESymbol.h"
#include "platform/system/ProgramPaths.h"
#include "platform/system/ScreenMetrics.h"
#include "report/TBaseReport.h"
#include "surface/TSEnvelopePanel.h"

#include <QAbstractButton>
#include <QDir>
#include <QListWidget>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTest>
#include <QWindow>

namespace {

class EnvelopePanelTest : public StampwellTest {
protected:
    void SetUp() override
    {
        StampwellTest::SetUp();
        form_ = new TMainForm;
        form_->show();
        // DrawWith sends its mouse events to the form's native window, so the tests wait until
        // that window is on the screen.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form_));
        Settle();
        OpenDocument(form_, CopySample("empty-no10.SW", home_.path(), "empty.SW"));
        panel_ = form_->EnvelopePanel();
        Settle();
    }

    void TearDown() override
    {
        // The panel lies inside the form and goes with it, so it is not deleted on its own.
        delete form_;
        StampwellTest::TearDown();
    }

    // Picks a tool on the tool bar and drags a rectangle on the envelope with it.
    TGGraphicControl *DrawWith(const QString &tool, QPoint from, QPoint to)
    {
        QTest::mouseClick(form_->ToolButton(tool), Qt::LeftButton);
        const int before = int(panel_->Objects().size());
        // The events go to the form's window, not straight to the panel, so Qt finds the widget
        // under the mouse as it does for a user. The panel's points are therefore mapped to the
        // form first.
        QWindow *window = form_->windowHandle();
        QTest::mousePress(window, Qt::LeftButton, {}, panel_->mapTo(form_, from));
        // With equal points no move is sent, which makes this a plain click; the
        // ClickMakesFiftyByFifteen case needs that.
        if (to != from)
            QTest::mouseMove(window, panel_->mapTo(form_, to));
        QTest::mouseRelease(window, Qt::LeftButton, {}, panel_->mapTo(form_, to));
        Settle();
        EXPECT_EQ(panel_->Objects().size(), before + 1);
        // A tool serves for one object and then gives way to the pointer, so each call presses its
        // button again.
        EXPECT_EQ(panel_->PanelState(), TLPanelState::psPointing);
        EXPECT_TRUE(form_->ToolButton("Pointerbutton")->isChecked());
        // If nothing was drawn on a panel that already holds objects, this is an older one; the
        // failed count above tells the two apart.
        return panel_->Objects().isEmpty() ? nullptr : panel_->Objects().last();
    }

    TMainForm *form_ = nullptr;
    TSEnvelopePanel *panel_ = nullptr;
};

struct ToolCase {
    const char *name;
    const char *button;
    QRect drawn;     // as dragged, in panel pixels
    QRect expected;  // the object's bounds afterwards
};

class DrawingToolTest : public EnvelopePanelTest, public ::testing::WithParamInterface<ToolCase> {};

}  // namespace

TEST_P(DrawingToolTest, EachToolMakesOneObjectAndReturnsToThePointer)
{
    const ToolCase &c = GetParam();
    // The end point is the corner plus the full width and height. QRect's own bottomRight() lies
    // one pixel short of that and would draw each object too small.
    TGGraphicControl *object = DrawWith(c.button, c.drawn.topLeft(), c.drawn.topLeft() + QPoint(c.drawn.width(), c.drawn.height()));
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->geometry(), c.expected);
    EXPECT_TRUE(object->objectName().startsWith("Special"));
    // A new object takes on the panel's zoom, so the pixels dragged are its size on the screen and
    // not its full size.
    EXPECT_EQ(object->ObjectZoom(), panel_->ZoomFactor());
    EXPECT_TRUE(form_->Modified());
}

// A drag that is too small is widened in each direction by itself: 80 by 3 becomes 80 by 15, 10 by
// 60 becomes 50 by 60, and a click gets both. The 50 is what a narrow drag is set to, not the
// least width, since 40 by 40 is kept. The names become test names, so they have to be unique and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Tools, DrawingToolTest,
    ::testing::Values(ToolCase{"Rectangle", "DrawRectanglebutton", {20, 20, 60, 40}, {20, 20, 60, 40}},
                      ToolCase{"Ellipse", "DrawEllipseButton", {30, 25, 40, 40}, {30, 25, 40, 40}},
                      ToolCase{"RoundRectangle", "DrawRoundrectbutton", {40, 30, 50, 30}, {40, 30, 50, 30}},
                      ToolCase{"ClickMakesFiftyByFifteen", "DrawRectanglebutton", {50, 50, 0, 0}, {50, 50, 50, 15}},
                      ToolCase{"FlatHorizontalLine", "DrawHLinebutton", {10, 60, 80, 3}, {10, 60, 80, 15}},
                      ToolCase{"NarrowVerticalLine", "DrawVLinebutton", {100, 10, 10, 60}, {100, 10, 50, 60}},
                      ToolCase{"SlopingUp", "DrawSULinebutton", {120, 20, 40, 40}, {120, 20, 40, 40}},
                      ToolCase{"SlopingDown", "DrawSDLinebutton", {170, 20, 40, 40}, {170, 20, 40, 40}}),
    [](const ::testing::TestParamInfo<ToolCase> &info) { return std::string(info.param.name); });

TEST_F(EnvelopePanelTest, ShapeAndLineToolsChooseTheirKind)
{
    // The four drags lie side by side, from x 10 to 190, so none begins on an object drawn before
    // it. A cast to the wrong class gives null, which the assertion catches before the pointer is
    // used.
    auto *ellipse = dynamic_cast<TEShapes *>(DrawWith("DrawEllipseButton", {10, 10}, {50, 40}));
    ASSERT_NE(ellipse, nullptr);
    EXPECT_EQ(ellipse->Shape(), TShapeType::stEllipse);
    auto *rounded = dynamic_cast<TEShapes *>(DrawWith("DrawRoundrectbutton", {60, 10}, {100, 40}));
    ASSERT_NE(rounded, nullptr);
    EXPECT_EQ(rounded->Shape(), TShapeType::stRoundRect);
    auto *up = dynamic_cast<TELineShape *>(DrawWith("DrawSULinebutton", {110, 10}, {150, 40}));
    ASSERT_NE(up, nullptr);
    EXPECT_EQ(up->LineStyle(), TLineStyle::stAngleSlopingUp);
    auto *vertical = dynamic_cast<TELineShape *>(DrawWith("DrawVLinebutton", {160, 10}, {190, 40}));
    ASSERT_NE(vertical, nullptr);
    EXPECT_EQ(vertical->LineStyle(), TLineStyle::stVertical);
}

TEST_F(EnvelopePanelTest, TextToolAsksForTheTextAndFitsTheObjectToIt)
{
    // The dialog opens while DrawWith is still at work, and DrawWith gets on only once this
    // handler has pressed OK.
    WhenModalShows([](QWidget *dialog) {
        auto *edit = dialog->findChild<QLineEdit *>("LabelText");
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(edit->text(), "<text>");
        // Selects the offered text so that the typing replaces it instead of adding to it.
        edit->selectAll();
        QTest::keyClicks(edit, "Season's Greetings");
        QTest::mouseClick(dialog->findChild<QAbstractButton *>("OKButton"), Qt::LeftButton);
    });
    auto *label = dynamic_cast<TELabel *>(DrawWith("DrawLabelButton", {30, 30}, {40, 35}));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->Caption(), "Season's Greetings");
    EXPECT_EQ(label->Font(), panel_->PanelFont());
    // The drag was only 10 pixels wide and small drags are widened to 50, so a width above 60 can
    // only come from the text.
    EXPECT_GT(label->Width(), 60);
}

TEST_F(EnvelopePanelTest, MultiLineToolAsksForTheLines)
{
    WhenModalShows([](QWidget *dialog) {
        auto *memo = dialog->findChild<QPlainTextEdit *>("Memo");
        ASSERT_NE(memo, nullptr);
        QTest::keyClicks(memo, "Jane Doe");
        // Return has to start a new line in the memo; if it pressed OK, the second line would be
        // lost.
        QTest::keyClick(memo, Qt::Key_Return);
        QTest::keyClicks(memo, "12 Elm Street");
        QTest::mouseClick(dialog->findChild<QAbstractButton *>("OKButton"), Qt::LeftButton);
    });
    auto *lines = dynamic_cast<TEMultiLineLabel *>(DrawWith("DrawMLTextButton", {30, 30}, {200, 90}));
    ASSERT_NE(lines, nullptr);
    EXPECT_EQ(lines->Items(), (QStringList{"Jane Doe", "12 Elm Street"}));
}

TEST_F(EnvelopePanelTest, AddressesOfANewEnvelopeSitCentredAndAtAQuarterInch)
{
    const int dpi = ScreenPixelsPerInch();
    panel_->SetEnvelope({4.125f, 9.5f, 20});
    // Gives the panel the envelope's size at 60 percent: at 96 pixels per inch that is 547 by 237,
    // cut down from 547.2 and 237.6.
    panel_->resize(int(9.5 * dpi * 0.6f), int(4.125 * dpi * 0.6f));
    StoredFont font;
    font.height = -16;
    panel_->AddMailingAddress({"Jane Doe", "12 Elm Street", "Springfield, IL 62704"}, font);
    panel_->AddReturnAddress({"John Roe", "1 Oak Lane"}, font);
    ASSERT_EQ(panel_->Objects().size(), 2);
    auto *mailing = dynamic_cast<TEMultiLineLabel *>(panel_->Objects()[0]);
    auto *ret = dynamic_cast<TEMultiLineLabel *>(panel_->Objects()[1]);
    ASSERT_TRUE(mailing && ret);
    EXPECT_EQ(mailing->objectName(), "TEMultiLineLabel1");
    EXPECT_EQ(ret->objectName(), "TEMultiLineLabel2");
    // Both halves are rounded down before the subtraction, and the order matters: 546 and 101 give
    // 223 this way but 222 when they are subtracted first.
    EXPECT_EQ(mailing->Left(), panel_->width() / 2 - mailing->Width() / 2);
    EXPECT_EQ(mailing->Top(), panel_->height() / 2 - mailing->Height() / 2);
    const int quarter = int(dpi * 0.25);
    // At 96 pixels per inch the quarter inch is 24 pixels, which 0.6 turns into 14.4 and rounding
    // into 14.
    EXPECT_EQ(ret->Left(), int(std::nearbyint(quarter * 0.6f)));
    EXPECT_EQ(ret->Top(), int(std::nearbyint(quarter * 0.6f)));
    EXPECT_EQ(ret->Items(), (QStringList{"John Roe", "1 Oak Lane"}));
    EXPECT_EQ(mailing->ObjectZoom(), panel_->ZoomFactor());
}

TEST_F(EnvelopePanelTest, PrintingUsesTheFullSizeGeometryAndRestoresTheZoom)
{
    auto *box = DrawWith("DrawRectanglebutton", {30, 30}, {90, 60});
    const QRect onScreen = box->geometry();
    // Saving clears the modified state that drawing set, so a modified form at the end could only
    // come from printing.
    ASSERT_TRUE(ChooseMenuCommand(form_, {"File", "Save"}));
    ASSERT_FALSE(form_->Modified());
    QImage sheet(1200, 600, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    // At 100 pixels to the inch the 1200 by 600 sheet is 12 by 6 inches.
    TBaseReport report(painter, QSizeF(100, 100));
    panel_->SetPrinting(true);
    panel_->PrintEnvelopeObjects(report, 1.0, 0.5);
    panel_->SetPrinting(false);
    painter.end();
    // Printing works with the full-size bounds, so the object must be back at its zoomed ones
    // afterwards.
    EXPECT_EQ(box->geometry(), onScreen);
    EXPECT_FALSE(form_->Modified());
    // The 100 % rectangle starts 50 / 0.6 pixels in, i.e. at 50 / 0.6 / 96 inch plus the offset.
    const int dpi = ScreenPixelsPerInch();
    // At 96 pixels per inch, 30 on the screen is 50 at full size, or 0.521 inch. With the offsets
    // of 1.0 and 0.5 inch the corner falls at column 152 and row 102.
    const int left = int(std::lround((std::nearbyint(30 / 0.6f) / dpi + 1.0) * 100));
    const int top = int(std::lround((std::nearbyint(30 / 0.6f) / dpi + 0.5) * 100));
    // Ten rows below the corner this is on the rectangle's left edge; three columns further left
    // the paper must still be blank.
    EXPECT_EQ(sheet.pixelColor(left, top + 10), QColor(Qt::black));
    EXPECT_EQ(sheet.pixelColor(left - 3, top + 10), QColor(Qt::white));
}

TEST_F(EnvelopePanelTest, PrinterMarginsFrameScalesWithTheZoom)
{
    panel_->PrinterMetrics = {24, 24, 24, 24, 396, 912};
    QTest::mouseClick(form_->ToolButton("ShowPrinterMarginsButton"), Qt::LeftButton);
    Settle();
    QImage shown = panel_->grab().toImage();
    // 24 * 0.6 is 14.4, cut to 14. Two rows below the frame's corner the pixel lies on its left
    // side.
    const int at = int(24 * 0.6f);
    EXPECT_EQ(shown.pixelColor(at, at + 2), QColor(255, 0, 0));
    // The button is a switch, so the second click must take the red away from the same pixel.
    QTest::mouseClick(form_->ToolButton("ShowPrinterMarginsButton"), Qt::LeftButton);
    Settle();
    EXPECT_NE(panel_->grab().toImage().pixelColor(at, at + 2), QColor(255, 0, 0));
}

TEST_F(EnvelopePanelTest, SymbolToolOpensThePicker)
{
    WhenModalShows([](QWidget *dialog) {
        EXPECT_EQ(dialog->windowTitle(), "Symbol Selector");
        QTest::mouseClick(dialog->findChild<QAbstractButton *>("OKButton"), Qt::LeftButton);
    });
    auto *symbol = dynamic_cast<TESymbol *>(DrawWith("DrawSymbolButton", {30, 30}, {40, 40}));
    ASSERT_NE(symbol, nullptr);
    // OK was pressed without choosing anything, so this is the symbol the picker starts with.
    EXPECT_EQ(symbol->Caption(), "[");
}

// The clip-art tool opens the browser on the shipped clip art, as the symbol tool opens its
// picker; Cancel leaves the empty picture, a file chosen goes into it.
TEST_F(EnvelopePanelTest, ClipArtToolOpensTheBrowserOnTheShippedClipArt)
{
    // The canonical path has links and dots resolved so that it can be compared with the browser's
    // folder, and it is empty if the folder does not exist.
    const QString clipArt = QDir(ClipArtFolder()).canonicalPath();
    ASSERT_FALSE(clipArt.isEmpty());
    const QString current = QDir::currentPath();
    // If the program already ran in the clip-art folder, a browser that merely opened on the
    // current folder would pass as well.
    ASSERT_NE(current, clipArt);
    struct Seen {
        QString title;
        QString folder;
        QStringList files;
    };
    // Copies what the dialog shows into plain values, because the checks run after the dialog has
    // been closed.
    const auto look = [](QWidget *dialog, Seen &seen) {
        seen.title = dialog->windowTitle();
        seen.folder = dialog->findChild<FolderTree *>("DirectoryListBox1")->CurrentFolder();
        const QListWidget *files = dialog->findChild<QListWidget *>("FileListBox1");
        for (int row = 0; row < files->count(); ++row)
            seen.files << files->item(row)->text();
    };

    Seen cancelled;
    WhenModalShows([&](QWidget *dialog) {
        look(dialog, cancelled);
        QTest::mouseClick(dialog->findChild<QAbstractButton *>("Cancelbutton"), Qt::LeftButton);
    });
    auto *empty = dynamic_cast<TEImage *>(DrawWith("DrawImageButton", {100, 30}, {180, 90}));
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(cancelled.title, "Load Image File ");
    EXPECT_EQ(cancelled.folder, clipArt);
    EXPECT_TRUE(cancelled.files.contains("heart.wmf"));
    EXPECT_FALSE(empty->Picture());
    // Without a picture the object keeps the 80 by 60 rectangle that was dragged.
    EXPECT_EQ(empty->geometry(), QRect(100, 30, 80, 60));
    // Browsing must not move the program's working folder, neither here after Cancel nor below
    // after OK.
    EXPECT_EQ(QDir::currentPath(), current);

    Seen chosen;
    WhenModalShows([&](QWidget *dialog) {
        look(dialog, chosen);
        auto *files = dialog->findChild<QListWidget *>("FileListBox1");
        const QList<QListWidgetItem *> heart = files->findItems("heart.wmf", Qt::MatchExactly);
        ASSERT_EQ(heart.size(), 1);
        // The item's rectangle is in the coordinates of the viewport, so the click goes to the
        // viewport and not to the list itself.
        QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, files->visualItemRect(heart.first()).center());
        QTest::mouseClick(dialog->findChild<QAbstractButton *>("OKButton"), Qt::LeftButton);
    });
    auto *heart = dynamic_cast<TEImage *>(DrawWith("DrawImageButton", {200, 30}, {260, 90}));
    ASSERT_NE(heart, nullptr);
    EXPECT_EQ(chosen.folder, clipArt);
    ASSERT_TRUE(heart->Picture());
    EXPECT_EQ(heart->Picture()->ClassName(), "TMetafile");
    EXPECT_EQ(QDir::currentPath(), current);
}
