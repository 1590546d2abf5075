/*
 * Drives the paper feed dialog by mouse and keyboard and checks the choices it holds, the state of
 * its controls and the diagram it paints. The fixture opens the dialog with given choices, clicks
 * controls by object name, and locates the envelope in the diagram by looking for pixels that are
 * not white; that area is then compared with the picture DrawFeedPicture gives. Separate dialogs
 * run modally to test how each way out ends. The last test inspects the pictures themselves, so
 * the comparisons above it do not rest on pictures turned the wrong way.
 */
#include "envelope/FeedDiagram.h"
#include "envelope/TEnvelopeFeed.h"
#include "platform/widgets/WhatsThis.h"

#include "LayoutCheck.h"
#include "ModalDriver.h"
#include "StampwellTest.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

// Orientation is 0 for portrait and 1 for landscape, facing 0 for up and 1 for down, position 0
// for left, 1 for right and 2 for center.
struct Feed {
    int orientation;
    int facing;
    int position;
    bool clockWise;
};

class EnvelopeFeedTest : public StampwellTest {
protected:
    void TearDown() override
    {
        // The widget goes before the base fixture is torn down. Tests that make their own dialogs
        // leave the pointer null, and deleting null does nothing.
        delete dialog_;
        StampwellTest::TearDown();
    }

    void Open(const Feed &feed)
    {
        dialog_ = new TEnvelopeFeed;
        // The choices are filled in before show(), so the first picture and the clockwise box
        // already reflect them. The mouse clicks that follow need a window that is really on
        // screen, hence the wait.
        dialog_->Orientation = feed.orientation;
        dialog_->Facing = feed.facing;
        dialog_->Position = feed.position;
        dialog_->ClockWiseRotation = feed.clockWise;
        dialog_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog_));
    }

    void Click(const char *button) const
    {
        auto *control = dialog_->findChild<QAbstractButton *>(button);
        ASSERT_NE(control, nullptr) << button;
        ASSERT_TRUE(control->isVisible()) << button;
        // A check box reacts to clicks on its indicator and text, not on empty space to their
        // right, so the click lands 8 pixels from the left edge instead of in the middle.
        QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(8, control->height() / 2));
    }

    QCheckBox *ClockWiseBox() const { return dialog_->findChild<QCheckBox *>("bClockWiseRotate"); }

    // Two QImages of different formats do not compare as equal, so both sides of a comparison are
    // brought to RGB32.
    QImage Diagram() const { return dialog_->findChild<QLabel *>("Page")->pixmap().toImage().convertToFormat(QImage::Format_RGB32); }

    // Where the envelope lies on the sheet: everything that is not white paper above the arrow.
    QRect EnvelopeOnSheet() const
    {
        const QImage diagram = Diagram();
        // Starts as a null rectangle; uniting it with a first pixel gives that pixel, and each
        // further one stretches the box.
        QRect found;
        // Row 0 and the outermost columns are left out so that a line along the sheet's border
        // does not count as envelope. Rows from 90 down are left out because of the arrow.
        for (int y = 1; y < 90; ++y) {
            for (int x = 1; x < diagram.width() - 1; ++x) {
                if (diagram.pixel(x, y) != qRgb(255, 255, 255))
                    found |= QRect(x, y, 1, 1);
            }
        }
        return found;
    }

    void ExpectPicture(FeedPicture picture) const
    {
        const QImage expected = DrawFeedPicture(picture);
        const QRect at = EnvelopeOnSheet();
        // The sizes must agree before the pixels are compared. This also relies on each edge of a
        // picture having at least one pixel that is not white; otherwise the box found would be
        // smaller than the picture.
        ASSERT_EQ(at.size(), expected.size());
        EXPECT_EQ(Diagram().copy(at), expected.convertToFormat(QImage::Format_RGB32));
    }

    TEnvelopeFeed *dialog_ = nullptr;
};

TEST_F(EnvelopeFeedTest, IsTheFixedPaperFeedMethodDialog)
{
    Open({1, 1, 2, false});
    EXPECT_EQ(dialog_->windowTitle(), "Paper Feed Method");
    EXPECT_EQ(dialog_->size(), QSize(339, 317));
    EXPECT_EQ(dialog_->findChild<QLabel *>("Page")->size(), QSize(100, 127));
    // The captions are compared with their "&" marks, so a moved shortcut letter fails as well as
    // a changed word.
    const QList<std::pair<const char *, const char *>> captions = {
        {"PosLeft", "&Left"},        {"PosRight", "&Right"},      {"PosCenter", "&Center"},
        {"RotNone", "&Portrait"},    {"RotRight", "&Landscape"},  {"FaceUp", "&Up"},
        {"FaceDown", "&Down"},       {"OKButton", "Ok"},          {"Cancelbutton", "Cancel"},
        {"Helpbutton", "Help"},      {"bClockWiseRotate", "Clock&wise Rotation"}};
    for (const auto &[name, caption] : captions)
        EXPECT_EQ(dialog_->findChild<QAbstractButton *>(name)->text(), caption) << name;
    for (const char *heading : {"PositionLabel", "OrientationLabel", "FacingLabel"})
        EXPECT_TRUE(dialog_->findChild<QLabel *>(heading)->font().bold()) << heading;
    EXPECT_EQ(dialog_->findChild<QLabel *>("Label2")->palette().color(QPalette::WindowText), QColor(128, 0, 0));
}

// Every text is whole and keeps clear of the window's edges, with the clockwise box shown
// and without it.
TEST_F(EnvelopeFeedTest, TextsKeepAMarginFromTheFrame)
{
    Open({1, 1, 2, false});
    EXPECT_EQ(CrampedTexts(*dialog_, 4), QStringList());
    // Open replaces the pointer and TearDown deletes just the last dialog, so the first one has to
    // be deleted here. The second is opened in portrait, which hides the clockwise box.
    delete dialog_;
    Open({0, 0, 0, false});
    EXPECT_EQ(CrampedTexts(*dialog_, 4), QStringList());
}

TEST_F(EnvelopeFeedTest, EveryControlExplainsItselfOnWhatsThis)
{
    Open({1, 1, 2, false});
    // Compared exactly, including trailing spaces and the blank line inside the clockwise text.
    const QList<std::pair<const char *, QString>> texts = {
        {"PosLeft", "Click to set the feed position as left"},
        {"PosRight", "Click to set the feed position as right"},
        {"PosCenter", "Click to set the feed position as center"},
        {"RotNone", "Click here for Portrait orientation"},
        {"RotRight", "Click here for Landscape orientation"},
        {"FaceUp", "Click here for Facing Up"},
        {"FaceDown", "Click here for Facing Down"},
        {"bClockWiseRotate",
         "Click here to turn on Clockwise Rotation. \n\n* if your envelope seems to be printing the opposite of what it "
         "should, try checking this box. It is needed for some Inkjet/Deskjet printers"},
        {"OKButton", "Click to save changes and exit "},
        {"Cancelbutton", "Click to cancel changes and exit"},
        {"Helpbutton", "Click to bring up the help for the program"}};
    for (const auto &[name, text] : texts)
        EXPECT_EQ(WhatsThisText(dialog_->findChild<QWidget *>(name)), text) << name;
}

// The left edge and width are in pixels of the 100-pixel-wide diagram.
struct PlacementCase {
    const char *name;
    const char *orientationButton;
    const char *positionButton;
    int left;
    int width;
};

void PrintTo(const PlacementCase &placement, std::ostream *out)
{
    *out << placement.name;
}

class EnvelopePlacementTest : public EnvelopeFeedTest, public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(EnvelopePlacementTest, TheEnvelopeSitsWhereTheFeederHoldsIt)
{
    // The dialog opens in landscape and center, so some cases click a button that is already
    // chosen; such a click must keep the choice.
    Open({1, 1, 2, false});
    Click(GetParam().orientationButton);
    Click(GetParam().positionButton);
    const QRect envelope = EnvelopeOnSheet();
    EXPECT_EQ(envelope.left(), GetParam().left);
    EXPECT_EQ(envelope.width(), GetParam().width);
    EXPECT_EQ(envelope.top(), 3);
}

// Flat, the envelope is 60 wide and its centered left edge is (100 - 60) / 2 = 20; turned, it is
// 36 wide and starts at (100 - 36) / 2 = 32. Left leaves 3 pixels before it. Right leaves 8 after
// it: 100 - 60 - 32 and 100 - 36 - 56.
INSTANTIATE_TEST_SUITE_P(Feeder, EnvelopePlacementTest,
                         ::testing::Values(PlacementCase{"PortraitLeft", "RotNone", "PosLeft", 3, 60},
                                           PlacementCase{"PortraitCenter", "RotNone", "PosCenter", 20, 60},
                                           PlacementCase{"PortraitRight", "RotNone", "PosRight", 32, 60},
                                           PlacementCase{"LandscapeLeft", "RotRight", "PosLeft", 3, 36},
                                           PlacementCase{"LandscapeCenter", "RotRight", "PosCenter", 32, 36},
                                           PlacementCase{"LandscapeRight", "RotRight", "PosRight", 56, 36}),
                         [](const ::testing::TestParamInfo<PlacementCase> &info) { return std::string(info.param.name); });

TEST_F(EnvelopeFeedTest, TheDiagramShowsTheSideThatFacesUpTurnedAsTheEnvelopeGoesIn)
{
    // One dialog is walked through all six envelope pictures, changing one choice at a time. A
    // ticked box goes with Frontrl and Backrl, a cleared one with Frontrr and Backrr.
    Open({1, 0, 2, true});
    EXPECT_TRUE(ClockWiseBox()->isVisible());
    EXPECT_TRUE(ClockWiseBox()->isChecked());
    ExpectPicture(FeedPicture::Frontrl);
    Click("FaceDown");
    ExpectPicture(FeedPicture::Backrl);
    Click("bClockWiseRotate");
    // The field follows the click at once, before Ok is pressed.
    EXPECT_FALSE(dialog_->ClockWiseRotation);
    ExpectPicture(FeedPicture::Backrr);
    Click("FaceUp");
    ExpectPicture(FeedPicture::Frontrr);
    // Portrait uses the flat pictures, so the rotation choice has no effect on the diagram from
    // here on.
    Click("RotNone");
    ExpectPicture(FeedPicture::Front);
    Click("FaceDown");
    ExpectPicture(FeedPicture::Back);
}

TEST_F(EnvelopeFeedTest, TheClockwiseBoxIsOnlyForLandscapeAndKeepsItsStateMeanwhile)
{
    // Rotation is set although the dialog opens in portrait: the box is hidden and the picture
    // flat, but the setting must still be there when landscape is chosen.
    Open({0, 1, 2, true});
    EXPECT_FALSE(ClockWiseBox()->isVisible());
    ExpectPicture(FeedPicture::Back);
    Click("RotRight");
    ASSERT_TRUE(ClockWiseBox()->isVisible());
    EXPECT_TRUE(ClockWiseBox()->isChecked());
    // Cleared while visible, then hidden and shown again; it must come back cleared, not with the
    // value the dialog was opened with.
    Click("bClockWiseRotate");
    Click("RotNone");
    EXPECT_FALSE(ClockWiseBox()->isVisible());
    Click("RotRight");
    EXPECT_FALSE(ClockWiseBox()->isChecked());
    EXPECT_FALSE(dialog_->ClockWiseRotation);
    EXPECT_EQ(dialog_->Orientation, 1);
}

TEST_F(EnvelopeFeedTest, OkHandsTheChoiceBackAndCancelOrEscapeDoNot)
{
    TEnvelopeFeed dialog;
    // The handler has to be in place before exec(), which does not return until the dialog is
    // closed.
    WhenModalShows([](QWidget *shown) {
        QTest::mouseClick(shown->findChild<QPushButton *>("PosLeft"), Qt::LeftButton);
        QTest::mouseClick(shown->findChild<QPushButton *>("FaceUp"), Qt::LeftButton);
        QTest::mouseClick(shown->findChild<QPushButton *>("OKButton"), Qt::LeftButton);
    });
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_EQ(dialog.Position, 0);
    EXPECT_EQ(dialog.Facing, 0);

    TEnvelopeFeed cancelled;
    // These two dialogs are judged by the result of exec(), which is how a caller tells a dropped
    // choice from an accepted one.
    ClickInNextModal("Cancel");
    EXPECT_EQ(cancelled.exec(), QDialog::Rejected);

    TEnvelopeFeed escaped;
    WhenModalShows([](QWidget *shown) { QTest::keyClick(shown, Qt::Key_Escape); });
    EXPECT_EQ(escaped.exec(), QDialog::Rejected);
}

// Where the picture's stamp is: its reddest part.
QPoint StampCentre(const QImage &picture)
{
    QRect stamp;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QColor colour = picture.pixelColor(x, y);
            // Strong red with little green picks out the stamp: white is just as red but has full
            // green, so the paper does not count.
            if (colour.red() > 150 && colour.green() < 100)
                stamp |= QRect(x, y, 1, 1);
        }
    }
    return stamp.center();
}

// Which way the flap's tip points on a turned back: the dark line crosses the middle row
// on that side.
bool FlapTipOnTheLeft(const QImage &picture)
{
    const int row = picture.height() / 2;
    // The first dark pixel from the left decides. The outermost columns are skipped, since an
    // outline there would be taken for the flap's line.
    for (int x = 1; x < picture.width() - 1; ++x) {
        if (qGray(picture.pixel(x, row)) < 128)
            return x < picture.width() / 2;
    }
    // Fatal assertions need a function that returns void, so the failure is recorded this way and
    // some value is still returned.
    ADD_FAILURE() << "no flap line in the middle row";
    return false;
}

TEST(FeedDiagram, PicturesHaveTheirSizesAndTurnTheRightWay)
{
    EXPECT_EQ(DrawFeedPicture(FeedPicture::PageOrig).size(), QSize(100, 127));
    for (FeedPicture flat : {FeedPicture::Front, FeedPicture::Back})
        EXPECT_EQ(DrawFeedPicture(flat).size(), QSize(60, 36));
    for (FeedPicture turned : {FeedPicture::Frontrr, FeedPicture::Frontrl, FeedPicture::Backrr, FeedPicture::Backrl})
        EXPECT_EQ(DrawFeedPicture(turned).size(), QSize(36, 60));

    // The halves follow from the sizes: 30 and 18 are the middle of the flat 60 x 36 picture, 18
    // and 30 that of a turned one. The stamp starts at the upper right; a clockwise turn takes it
    // to the lower right, a counterclockwise one to the upper left.
    const QPoint front = StampCentre(DrawFeedPicture(FeedPicture::Front));
    EXPECT_GT(front.x(), 30);
    EXPECT_LT(front.y(), 18);
    const QPoint clockwise = StampCentre(DrawFeedPicture(FeedPicture::Frontrr));
    EXPECT_GT(clockwise.x(), 18);
    EXPECT_GT(clockwise.y(), 30);
    const QPoint counterClockwise = StampCentre(DrawFeedPicture(FeedPicture::Frontrl));
    EXPECT_LT(counterClockwise.x(), 18);
    EXPECT_LT(counterClockwise.y(), 30);

    // A tip that points down when flat points left after a clockwise turn and right after a
    // counterclockwise one.
    EXPECT_TRUE(FlapTipOnTheLeft(DrawFeedPicture(FeedPicture::Backrr)));
    EXPECT_FALSE(FlapTipOnTheLeft(DrawFeedPicture(FeedPicture::Backrl)));
}

}  // namespace
