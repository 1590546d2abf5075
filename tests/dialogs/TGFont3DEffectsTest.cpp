/*
 * Tests the dialog that sets the shadow, highlight and font colour of a text object. Some tests
 * build the dialog directly; others call ExecFont3DEffectsDialog, which blocks until the dialog
 * closes, so their steps are handed to WhenModalShows beforehand and run while it is open. Choices
 * show at once on a sample label inside the dialog and reach the object with OK, while Cancel
 * leaves it alone.
 */
#include "ModalDriver.h"
#include "StampwellTest.h"

#include "dialogs/DialogButtonStrip.h"
#include "dialogs/TColorDrop.h"
#include "dialogs/TGFont3DEffects.h"
#include "objects/TELabel.h"
#include "objects/TGPLabel.h"
#include "dialogs/TGFont3DEffects.h"
#include "platform/widgets/HelpWindow.h"
#include "platform/widgets/WhatsThis.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QPushButton>
#include <QTest>

namespace {

class EffectsDialogTest : public StampwellTest {
protected:
    void TearDown() override
    {
        // The help window is one shared instance that outlives a test, so one left open would
        // still be there for the next.
        if (HelpWindow::Instance()->isVisible())
            HelpWindow::Instance()->close();
        StampwellTest::TearDown();
    }

    // Walks a closed drop-down with the arrow keys to the entry, as a user does.
    static void Pick(QComboBox *list, const QString &entry)
    {
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Home);
        // Each key press moves the closed list by one entry, so the entries passed on the way are
        // selected in turn. The bound of count() steps ends the walk when the entry does not
        // exist.
        for (int step = 0; step < list->count() && list->currentText() != entry; ++step)
            QTest::keyClick(list, Qt::Key_Down);
        // A failure here returns only from Pick; the calling test goes on.
        ASSERT_EQ(list->currentText(), entry);
    }

    static QComboBox *List(QWidget *dialog, const char *name) { return dialog->findChild<QComboBox *>(name); }

    static int RedPixels(TGPLabel *sample)
    {
        const QImage image = sample->grab().toImage();
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                // Adds 1 for each clearly red pixel. The limits allow for some blending at the
                // edges of letters: (200, 60, 60) counts, while (255, 128, 128) does not.
                count += c.red() > 170 && c.green() < 90 && c.blue() < 90;
            }
        return count;
    }

    TELabel object_;
};

}  // namespace

TEST_F(EffectsDialogTest, ANewObjectOpensWithItsDefaults)
{
    TGFont3DEffects dialog(object_);
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "Text 3D Effects");
    EXPECT_EQ(dialog.size(), QSize(467, 338));
    EXPECT_EQ(dialog.ShadowDirection()->currentText(), "Lower Right");
    EXPECT_EQ(dialog.HighlightDirection()->currentText(), "Upper Left");
    EXPECT_EQ(dialog.ShadowDepth()->currentText(), "0");
    EXPECT_EQ(dialog.HighLightDepth()->currentText(), "0");
    EXPECT_EQ(dialog.ShadowColorCombo()->currentText(), "Gray");
    EXPECT_EQ(dialog.HighLightColorCombo()->currentText(), "Aqua");
    EXPECT_EQ(dialog.FontColorCombo()->currentText(), "Black");
    EXPECT_EQ(dialog.ShadowDepth()->count(), 11);
    EXPECT_EQ(dialog.ShadowDirection()->count(), 6);

    // Shadow on the left, highlight in the middle, font colour on the right.
    EXPECT_LT(dialog.ShadowDirection()->x(), dialog.HighlightDirection()->x());
    EXPECT_LT(dialog.HighlightDirection()->x(), dialog.FontColorCombo()->x());
    EXPECT_EQ(dialog.ShadowColorCombo()->x(), dialog.ShadowDirection()->x());

    auto *panel = dialog.findChild<QFrame *>("Panel4");
    EXPECT_EQ(panel->size(), QSize(437, 85));
    EXPECT_EQ(dialog.Sample()->parentWidget(), panel);
    EXPECT_EQ(dialog.Sample()->Caption(), "Text");
    EXPECT_EQ(dialog.Sample()->Width(), 437);
    // The sample starts with the object's font, so that it previews the real text style.
    EXPECT_EQ(dialog.Sample()->Font(), object_.Font());
}

TEST_F(EffectsDialogTest, TheSampleShowsAShadowAtOnceAndCancelLeavesTheObject)
{
    // Red makes the shadow countable in the sample. The depth is still 0 when the dialog opens, so
    // no red may show until a depth is picked.
    object_.SetcolorShadow(clRed);
    // No count can be -1, so both checks fail if the handler did not run.
    int before = -1;
    int after = -1;
    WhenModalShows([&](QWidget *dialog) {
        // The cast is unchecked and relies on the modal window being the effects dialog.
        auto *effects = static_cast<TGFont3DEffects *>(dialog);
        before = RedPixels(effects->Sample());
        Pick(List(dialog, "ShadowDepth"), "3");
        after = RedPixels(effects->Sample());
        QTest::mouseClick(effects->Buttons()->Cancelbutton(), Qt::LeftButton);
    });
    EXPECT_FALSE(ExecFont3DEffectsDialog(object_));
    EXPECT_EQ(before, 0);
    EXPECT_GT(after, 10);
    EXPECT_EQ(object_.DepthShadow(), 0);
}

TEST_F(EffectsDialogTest, OkCopiesTheSixEffectsAndTheFontColour)
{
    StoredFont font = object_.Font();
    // The italic style and the size are set before the dialog opens, so the comparison of whole
    // fonts at the end proves that OK changes the colour and nothing else in the font.
    font.style = StoredFont::fsItalic;
    font.SetPointSize(18);
    object_.SetFont(font);
    WhenModalShows([&](QWidget *dialog) {
        Pick(List(dialog, "ShadowDirection"), "Down");
        Pick(List(dialog, "ShadowDepth"), "4");
        Pick(List(dialog, "ShadowColorCombo"), "Red");
        Pick(List(dialog, "HighlightDirection"), "Up");
        Pick(List(dialog, "HighLightDepth"), "2");
        Pick(List(dialog, "HighLightColorCombo"), "Blue");
        Pick(List(dialog, "FontColorCombo"), "Navy");
        QTest::mouseClick(dialog->findChild<QPushButton *>("OKButton"), Qt::LeftButton);
    });
    ASSERT_TRUE(ExecFont3DEffectsDialog(object_));
    EXPECT_EQ(object_.DirectionShadow(), TShadowDirection::sdDown);
    EXPECT_EQ(object_.DepthShadow(), 4);
    EXPECT_EQ(object_.colorShadow(), clRed);
    EXPECT_EQ(object_.DirectionHighlight(), THighlightDirection::hdUp);
    EXPECT_EQ(object_.DepthHighlight(), 2);
    EXPECT_EQ(object_.colorHighlight(), 16711680u);
    StoredFont navy = font;
    navy.color = 8388608;
    EXPECT_EQ(object_.Font(), navy);
}

TEST_F(EffectsDialogTest, AColourOutsideTheListShowsBlackWhileTheSampleKeepsIt)
{
    // This value matches no entry in the colour list, so the drop-down falls back to Black. The
    // object must still have 0x123456 after OK, which shows that OK does not take the colour from
    // the entry on display.
    object_.SetcolorShadow(0x123456);
    TColor sampleShadow = 0;
    QString shown;
    WhenModalShows([&](QWidget *dialog) {
        auto *effects = static_cast<TGFont3DEffects *>(dialog);
        shown = effects->ShadowColorCombo()->currentText();
        sampleShadow = effects->Sample()->colorShadow();
        // Return acts as OK here, as the accepted result below confirms.
        QTest::keyClick(dialog, Qt::Key_Return);
    });
    ASSERT_TRUE(ExecFont3DEffectsDialog(object_));
    EXPECT_EQ(shown, "Black");
    EXPECT_EQ(sampleShadow, 0x123456u);
    EXPECT_EQ(object_.colorShadow(), 0x123456u);
}

TEST_F(EffectsDialogTest, ADepthBeyondTheListLeavesItWithoutASelection)
{
    // The depth list has no entry for 12, so nothing is selected. OK must then keep the 12 and not
    // write a depth for the empty selection.
    object_.SetDepthHighlight(12);
    TGFont3DEffects dialog(object_);
    dialog.show();
    EXPECT_EQ(dialog.HighLightDepth()->currentIndex(), -1);
    QTest::mouseClick(dialog.Buttons()->OKButton(), Qt::LeftButton);
    EXPECT_EQ(object_.DepthHighlight(), 12);
}

TEST_F(EffectsDialogTest, ChoicesSurviveAVisitToTheHelp)
{
    TGFont3DEffects dialog(object_);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    Pick(dialog.ShadowDepth(), "5");
    QTest::mouseClick(dialog.Buttons()->Helpbutton(), Qt::LeftButton);
    ASSERT_TRUE(HelpWindow::Instance()->isVisible());
    // Activation is moved by hand to the help window and back, so the dialog loses and regains it
    // without relying on a window manager.
    QApplication::setActiveWindow(HelpWindow::Instance());
    HelpWindow::Instance()->close();
    QApplication::setActiveWindow(&dialog);
    Settle();
    EXPECT_EQ(dialog.ShadowDepth()->currentText(), "5");
    // The sample is checked as well as the list, since the two could drift apart if returning to
    // the dialog reset only one of them.
    EXPECT_EQ(dialog.Sample()->DepthShadow(), 5);
}

TEST_F(EffectsDialogTest, EveryControlCarriesItsExplanation)
{
    TGFont3DEffects dialog(object_);
    // Written out by hand, so a control added to the dialog has to be added here too. The panel
    // and the sample are included although the user cannot enter anything in them.
    const QList<QWidget *> controls{dialog.ShadowDirection(),
                                    dialog.ShadowColorCombo(),
                                    dialog.ShadowDepth(),
                                    dialog.HighlightDirection(),
                                    dialog.HighLightColorCombo(),
                                    dialog.HighLightDepth(),
                                    dialog.FontColorCombo(),
                                    dialog.findChild<QFrame *>("Panel4"),
                                    dialog.Sample(),
                                    dialog.Buttons()->OKButton(),
                                    dialog.Buttons()->Cancelbutton(),
                                    dialog.Buttons()->Helpbutton(),
                                    dialog.Buttons()->MouseHelpButton()};
    for (QWidget *control : controls)
        EXPECT_FALSE(WhatsThisText(control).isEmpty()) << control->objectName().toStdString();
}
