/*
 * Drives the main window as a user would, with key, mouse and menu events, and reads the outcome
 * back from the window, its envelope panel and its actions. Most tests start from an opened or
 * newly created envelope, send events, call Settle() and only then compare, since layout and state
 * may still be catching up. The document state (open, named, modified) runs through the whole: it
 * decides the caption, which commands are enabled and whether the tool bar can be used. Modal
 * windows need their answer set up before the command that raises them, because that command does
 * not return until they close.
 */
#include "MainWindowTest.h"
#include "DocumentDriver.h"
#include "MenuDriver.h"
#include "ModalDriver.h"
#include "TestObject.h"

#include "app/TMainForm.h"
#include "app/TSplashform.h"
#include "platform/widgets/HelpWindow.h"
#include "platform/widgets/WhatsThis.h"
#include "surface/TGHandle.h"
#include "surface/TSEnvelopePanel.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QWindow>

namespace {

class MainFormTest : public MainWindowTest {
protected:
    // An envelope read from a file: open, named and unchanged.
    void OpenEnvelope(const char *sample = "empty-no10.SW")
    {
        // The copy has one fixed name whatever the sample, and the captions expected in
        // SetButtonsTest spell that name out.
        OpenDocument(form_, CopySample(sample, home_.path(), "ENV0001.SW"));
    }

    // Keys arrive at the window and go to whatever has the focus, as from a keyboard.
    void KeypadRelease(int key)
    {
        // A release with no press before it, carrying the modifier that tells the keypad's plus
        // and minus from those of the main keyboard.
        QTest::keyRelease(form_->windowHandle(), Qt::Key(key), Qt::KeypadModifier);
        Settle();
    }

    void KeyClick(int key, Qt::KeyboardModifiers modifiers = {})
    {
        // A press and a release; without modifiers, Key_Plus sent this way is the main keyboard's
        // plus and not the keypad's.
        QTest::keyClick(form_->windowHandle(), Qt::Key(key), modifiers);
        Settle();
    }

    QString Zoom() const { return form_->ZoomCaption()->text(); }

};

}  // namespace

TEST_F(MainFormTest, StartsWithoutAnEnvelopeAt60Percent)
{
    EXPECT_EQ(form_->windowTitle(), "Stampwell");
    EXPECT_FALSE(form_->EnvelopePanel()->isVisible());
    EXPECT_FALSE(form_->Toolbar()->isEnabled());
    EXPECT_EQ(Zoom(), "60%");
    // The caption and the factor are checked separately: the caption is rounded text, while the
    // factor is compared as an exact float.
    EXPECT_EQ(form_->EnvelopePanel()->ZoomFactor(), 0.6f);
    EXPECT_EQ(form_->centralWidget()->size(), QSize(612, 404));
    for (const char *name : {"mnuSave", "mnuSaveAs", "mnuCancel", "mnuPrint", "mnuPreview", "mnuPrintSetup", "mnuCalibrate"})
        EXPECT_FALSE(form_->Action(name)->isEnabled()) << name;
    for (const char *name : {"mnuNew", "mnuOpen", "EnvelopeSize1", "mnuWarnifEnvelopeSizeNotSupported", "Exit1",
                             "mnuVisit", "Contents1", "About1", "mnuShowHint"})
        EXPECT_TRUE(form_->Action(name)->isEnabled()) << name;
    EXPECT_FALSE(form_->Updating());
    EXPECT_FALSE(form_->Modified());
}

TEST_F(MainFormTest, ZoomStepsUpToExactly140AndDownTo50)
{
    // These are the floats that adding 0.1f to 0.6f over and over gives, rounding included: the
    // first sum is 0.70000005f, not 0.7f. EXPECT_EQ compares floats exactly, so round decimals
    // would fail here, and so would a zoom computed another way, such as percent / 100.
    const float expectedUp[] = {0.70000005f, 0.80000007f, 0.9000001f, 1.0000001f,
                                1.1000001f,  1.2000002f,  1.3000002f, 1.4000002f};
    int percent = 60;
    for (float expected : expectedUp) {
        KeypadRelease(Qt::Key_Plus);
        percent += 10;
        EXPECT_EQ(form_->EnvelopePanel()->ZoomFactor(), expected);
        EXPECT_EQ(Zoom(), QString::number(percent) + "%");
    }
    // A ninth step meets the upper limit. The factor must stay at 1.4000002f; clipping it to 1.4f
    // would leave the caption right and still fail the last check.
    KeypadRelease(Qt::Key_Plus);
    EXPECT_EQ(Zoom(), "140%");
    EXPECT_EQ(form_->EnvelopePanel()->ZoomFactor(), 1.4000002f);
}

TEST_F(MainFormTest, OneStepDownGivesExactly50AndNoFurther)
{
    // Going down, 0.6f - 0.1f rounds to exactly 0.5f, so the lower limit carries no rounding
    // remainder.
    KeypadRelease(Qt::Key_Minus);
    EXPECT_EQ(form_->EnvelopePanel()->ZoomFactor(), 0.5f);
    EXPECT_EQ(Zoom(), "50%");
    KeypadRelease(Qt::Key_Minus);
    EXPECT_EQ(Zoom(), "50%");
    // Only the keypad's keys zoom, and only when released.
    KeyClick(Qt::Key_Plus);
    QTest::keyPress(form_->windowHandle(), Qt::Key_Plus, Qt::KeypadModifier);
    Settle();
    EXPECT_EQ(Zoom(), "50%");
    // One release gives one step, 50% to 60%, so the press above was neither counted at the time
    // nor saved up.
    KeypadRelease(Qt::Key_Plus);
    EXPECT_EQ(Zoom(), "60%");
}

TEST_F(MainFormTest, SpinButtonZoomsTheOpenEnvelopeAndItsObjects)
{
    OpenEnvelope("shapes-c4.SW");
    TSEnvelopePanel *panel = form_->EnvelopePanel();
    ASSERT_FALSE(panel->Objects().isEmpty());
    ASSERT_FALSE(form_->Modified());
    const QSize before = panel->size();
    QAbstractButton *up = form_->Toolbar()->findChild<QAbstractButton *>("ZoomUp");
    ASSERT_NE(up, nullptr);
    QTest::mouseClick(up, Qt::LeftButton);
    Settle();
    EXPECT_EQ(Zoom(), "70%");
    EXPECT_GT(panel->width(), before.width());
    // Objects keep a zoom of their own, which must follow the panel's or they would be drawn at
    // another scale than the envelope.
    for (TGGraphicControl *object : panel->Objects())
        EXPECT_EQ(object->ObjectZoom(), panel->ZoomFactor());
    // Zooming changes the view and not the document, so it must not ask for a save.
    EXPECT_FALSE(form_->Modified());
}

// One row of the state table: the steps that lead to a document state, then what the window must
// report in it.
struct ButtonsCase {
    // Becomes the suffix of the test's name, so it must be unique in the table and hold only
    // letters, digits or underscores.
    const char *name;
    // What the user does from the start: nothing, New, Open, Open and a change.
    enum Steps { Nothing, New, Open, OpenAndChange } steps;
    bool documentOpen;
    bool named;
    bool modified;
    const char *caption;
};

class SetButtonsTest : public MainFormTest, public ::testing::WithParamInterface<ButtonsCase> {};

TEST_P(SetButtonsTest, CommandsFollowTheDocumentState)
{
    const ButtonsCase &c = GetParam();
    if (c.steps == ButtonsCase::New)
        CreateEnvelope(form_);
    if (c.steps == ButtonsCase::Open || c.steps == ButtonsCase::OpenAndChange)
        OpenEnvelope();
    // DoLabelChanged by itself is enough to mark the document modified; no object has to be edited
    // for it.
    if (c.steps == ButtonsCase::OpenAndChange)
        form_->EnvelopePanel()->DoLabelChanged();
    EXPECT_EQ(form_->DocumentOpen(), c.documentOpen);
    EXPECT_EQ(form_->CurrentFileName().isEmpty(), !c.named);
    EXPECT_EQ(form_->Modified(), c.modified);
    EXPECT_EQ(form_->windowTitle(), c.caption);
    EXPECT_EQ(form_->EnvelopePanel()->isVisible(), c.documentOpen);
    EXPECT_EQ(form_->Toolbar()->isEnabled(), c.documentOpen);
    for (const char *name : {"mnuSaveAs", "mnuPrint", "mnuPreview", "mnuPrintSetup", "mnuCalibrate"})
        EXPECT_EQ(form_->Action(name)->isEnabled(), c.documentOpen) << name;
    // Save and Cancel need both a file and a change. A new envelope counts as modified but has no
    // file, and an opened one has a file but no change, so of the four rows only SavedModified
    // enables them.
    const bool canSave = c.named && c.modified;
    EXPECT_EQ(form_->Action("mnuSave")->isEnabled(), canSave);
    EXPECT_EQ(form_->Action("mnuCancel")->isEnabled(), canSave);
}

INSTANTIATE_TEST_SUITE_P(
    States, SetButtonsTest,
    ::testing::Values(ButtonsCase{"NoEnvelope", ButtonsCase::Nothing, false, false, false, "Stampwell"},
                      ButtonsCase{"NewNeverSaved", ButtonsCase::New, true, false, true, "Stampwell"},
                      ButtonsCase{"SavedUnchanged", ButtonsCase::Open, true, true, false, "Stampwell - ENV0001.SW"},
                      ButtonsCase{"SavedModified", ButtonsCase::OpenAndChange, true, true, true,
                                  "Stampwell - ENV0001.SW"}),
    [](const ::testing::TestParamInfo<ButtonsCase> &info) { return std::string(info.param.name); });

TEST_F(MainFormTest, FirstChangeMarksTheDocumentModified)
{
    OpenEnvelope();
    // While an open is under way (here: telling that a file cannot be read) changes are ignored.
    QFile corrupt(DataPath("corrupt.SW"));
    ASSERT_TRUE(corrupt.open(QIODevice::WriteOnly));
    corrupt.write("not a document");
    corrupt.close();
    // Both flags start at the opposite of what is expected, so the test fails if the message never
    // comes up and the handler never runs.
    bool updatingMeanwhile = false;
    bool modifiedMeanwhile = true;
    // The answers are used in order, first the file dialog, then the error message. The second
    // runs while the message is still up and the Open command has not returned, which is the only
    // moment at which Updating() can be seen as true from here.
    AnswerModals({ChooseFile(DataPath("corrupt.SW")), [&](QWidget *message) {
                      updatingMeanwhile = form_->Updating();
                      form_->EnvelopePanel()->DoLabelChanged();
                      modifiedMeanwhile = form_->Modified();
                      ClickButton("OK")(message);
                  }});
    ASSERT_TRUE(ChooseMenuCommand(form_, {"File", "Open"}));
    EXPECT_TRUE(updatingMeanwhile);
    EXPECT_FALSE(modifiedMeanwhile);

    // Starts over from an unchanged document, so the same DoLabelChanged call that was ignored
    // during the open now has to count.
    OpenEnvelope();
    EXPECT_FALSE(form_->Action("mnuSave")->isEnabled());
    form_->EnvelopePanel()->DoLabelChanged();
    EXPECT_TRUE(form_->Modified());
    EXPECT_TRUE(form_->Action("mnuSave")->isEnabled());
}

TEST_F(MainFormTest, ToolButtonsAreExclusiveAndReturnToThePointerAfterOneObject)
{
    OpenEnvelope();
    QAbstractButton *pointer = form_->ToolButton("Pointerbutton");
    QAbstractButton *rectangle = form_->ToolButton("DrawRectanglebutton");
    // Opening an envelope leaves the pointer button unchecked; it becomes checked further down,
    // when the panel falls back to pointing after a drawn object.
    EXPECT_FALSE(pointer->isChecked());
    QTest::mouseClick(rectangle, Qt::LeftButton);
    EXPECT_TRUE(rectangle->isChecked());
    EXPECT_EQ(form_->EnvelopePanel()->PanelState(), TLPanelState::psRectangle);
    EXPECT_FALSE(form_->EnvelopePanel()->Pointing());
    QTest::mouseClick(form_->ToolButton("DrawSDLinebutton"), Qt::LeftButton);
    EXPECT_FALSE(rectangle->isChecked());
    EXPECT_EQ(form_->EnvelopePanel()->PanelState(), TLPanelState::psLineSD);

    TSEnvelopePanel *panel = form_->EnvelopePanel();
    QWindow *window = form_->windowHandle();
    // The mouse events go to the window, so the panel's point is translated into the form's
    // coordinates first.
    const QPoint from = panel->mapTo(form_, QPoint(20, 20));
    // Press, move and release make one drag of 30 by 20 pixels, which draws a single line with the
    // tool chosen above.
    QTest::mousePress(window, Qt::LeftButton, {}, from);
    QTest::mouseMove(window, from + QPoint(30, 20));
    QTest::mouseRelease(window, Qt::LeftButton, {}, from + QPoint(30, 20));
    Settle();
    EXPECT_EQ(panel->PanelState(), TLPanelState::psPointing);
    EXPECT_TRUE(pointer->isChecked());
    EXPECT_TRUE(panel->Pointing());
}

TEST_F(MainFormTest, TogglesReachThePanel)
{
    OpenEnvelope();
    QTest::mouseClick(form_->ToolButton("ShowGrid"), Qt::LeftButton);
    EXPECT_TRUE(form_->EnvelopePanel()->ShowGrid());
    QTest::mouseClick(form_->ToolButton("SnapToGrid"), Qt::LeftButton);
    EXPECT_TRUE(form_->EnvelopePanel()->SnapToGrid());
    // The grid step is read from the panel's frame, so the toggle has to get past the panel to the
    // frame as well.
    EXPECT_EQ(form_->EnvelopePanel()->Frame()->GridX(), 8);
    QTest::mouseClick(form_->ToolButton("ShowPrinterMarginsButton"), Qt::LeftButton);
    EXPECT_TRUE(form_->EnvelopePanel()->ShowPrinterMargins);
    // A second click switches the grid off again: these buttons toggle independently, unlike the
    // exclusive drawing tools.
    QTest::mouseClick(form_->ToolButton("ShowGrid"), Qt::LeftButton);
    EXPECT_FALSE(form_->EnvelopePanel()->ShowGrid());
}

TEST_F(MainFormTest, PageKeysScrollTheEnvelope)
{
    OpenEnvelope();
    // Eight steps reach the 140% limit, where the envelope is taller than the scroll box. Without
    // that range the bar could not move and the keys would have nothing to show.
    for (int i = 0; i < 8; ++i)
        KeypadRelease(Qt::Key_Plus);
    QScrollBar *bar = form_->ScrollBox()->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    KeyClick(Qt::Key_PageDown);
    // A page key moves by the bar's single step, not by its page step.
    EXPECT_EQ(bar->value(), bar->singleStep());
    KeyClick(Qt::Key_End);
    EXPECT_EQ(bar->value(), bar->maximum());
    KeyClick(Qt::Key_PageUp);
    EXPECT_EQ(bar->value(), bar->maximum() - bar->singleStep());
    KeyClick(Qt::Key_Home);
    EXPECT_EQ(bar->value(), 0);
}

TEST_F(MainFormTest, KeysReachThePanelThroughTheWindow)
{
    OpenEnvelope();
    TSEnvelopePanel *panel = form_->EnvelopePanel();
    auto *box = new TestObject;
    box->ObjectLoaded();
    panel->PlaceDroppedObject(box, {30, 30, 90, 60});
    // Delete acts on the selection, so the box must be selected as well as placed.
    panel->Frame()->AddToSelection(box);
    Settle();
    // The focus is put on the scroll box and not on the panel, so the key has to be passed on to
    // the panel to have any effect.
    form_->ScrollBox()->setFocus();
    KeyClick(Qt::Key_Delete);
    EXPECT_TRUE(panel->Objects().isEmpty());
}

TEST_F(MainFormTest, AboutBoxNamesTheVersionAndTheRealWordSize)
{
    // Set up before the trigger below, which does not return until the OK click in here closes the
    // dialog.
    WhenModalShows([](QWidget *dialog) {
        auto *about = qobject_cast<TSplashform *>(dialog);
        ASSERT_NE(about, nullptr);
        EXPECT_EQ(about->windowTitle(), "About Stampwell");
        EXPECT_EQ(about->size(), QSize(434, 236));
        EXPECT_EQ(about->VersionLabel()->text(), "Version 2.8");
        // Taken from the pointer size of the running build: 8 bytes give "64-bit version", 4 bytes
        // "32-bit version".
        EXPECT_EQ(about->WordSizeLabel()->text(), QString("%1-bit version").arg(sizeof(void *) * 8));
        QTest::mouseClick(about->findChild<QAbstractButton *>("OkButton"), Qt::LeftButton);
    });
    form_->Action("About1")->trigger();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(MainFormTest, WhatsThisShowsTheControlsTextInThePalePopup)
{
    OpenEnvelope();
    QAbstractButton *grid = form_->ToolButton("ShowGrid");
    // Queued before the menu is asked for, so that it runs from the event loop once the menu is up
    // and picks the entry by clicking at its centre.
    QTimer::singleShot(0, []() {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        ASSERT_EQ(menu->actions().size(), 1);
        EXPECT_EQ(menu->actions().first()->text(), "What's this?");
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(menu->actions().first()).center());
    });
    QContextMenuEvent request(QContextMenuEvent::Mouse, QPoint(5, 5), grid->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(grid, &request);
    Settle();
    WhatsThisPopup *popup = form_->findChild<WhatsThisPopup *>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->Text(), "Check here to show the grid");
    EXPECT_EQ(popup->palette().color(QPalette::Window), QColor(255, 255, 232));
    EXPECT_LE(popup->width(), 300);
    EXPECT_NE(popup->findChild<QLabel *>(), nullptr);
    popup->close();
}

TEST_F(MainFormTest, ShowHintsSwitchesToolTips)
{
    QAction *hints = form_->Action("mnuShowHint");
    EXPECT_TRUE(hints->isChecked());
    EXPECT_TRUE(TMainForm::HintsOn);
    // HintsOn is static and outlives this window, so the second trigger also puts it back for the
    // tests that follow.
    hints->trigger();
    EXPECT_FALSE(TMainForm::HintsOn);
    hints->trigger();
    EXPECT_TRUE(TMainForm::HintsOn);
    EXPECT_EQ(form_->ToolButton("DrawHLinebutton")->toolTip(), "Horizontal line tool");
    EXPECT_EQ(form_->ToolButton("ShowPrinterMarginsButton")->toolTip(),
              "Show current printer 's \"unprintable' \nareas (shown as red dotted line)");
}

TEST_F(MainFormTest, ActivatingAgainDoesNotRepeatTheStartUp)
{
    // Start-up leaves the zoom at 0.6f, so a 1.0f that survives shows that it did not run again,
    // either by the direct call or by the activation event.
    form_->EnvelopePanel()->SetZoomFactor(1.0f);
    form_->FormActivate();
    QEvent activation(QEvent::ActivationChange);
    QApplication::sendEvent(form_, &activation);
    EXPECT_EQ(form_->EnvelopePanel()->ZoomFactor(), 1.0f);
}

// Closing the main window ends the program: the help window closes with it and does not
// keep the process alive.
TEST_F(MainFormTest, ClosingTheWindowClosesTheHelpWindowAndEndsTheProgram)
{
    ShowHelpContents();
    ASSERT_TRUE(HelpWindow::Instance()->isVisible());
    form_->close();
    Settle();
    EXPECT_FALSE(HelpWindow::Instance()->isVisible());
    // Qt ends the program when the last visible window with WA_QuitOnClose closes, so one left
    // visible would keep it running. Hidden windows, or those without the attribute, do not
    // matter.
    for (const QWidget *window : QApplication::topLevelWidgets())
        EXPECT_FALSE(window->isVisible() && window->testAttribute(Qt::WA_QuitOnClose))
            << window->metaObject()->className();
}

TEST_F(MainFormTest, F1InTheMainWindowOpensTheHelpContents)
{
    KeyClick(Qt::Key_F1);
    HelpWindow *help = HelpWindow::Instance();
    ASSERT_TRUE(help->isVisible());
    EXPECT_EQ(help->Source().fileName(), "index.html");
    // The help window is reached through a static accessor and does not go away with this test's
    // form unless closed, so it is not left open for the next test.
    help->close();
    Settle();
}

TEST_F(MainFormTest, ANarrowWindowKeepsEveryToolInReachAndShowsNoScrollBarsWithoutAnEnvelope)
{
    form_->resize(200, 300);
    Settle();
    // The right edge of each button, in the form's coordinates, must lie within the form; the
    // width is read back from the form because a layout may not grant the 200 asked for.
    for (QAbstractButton *button : form_->Toolbar()->findChildren<QAbstractButton *>())
        EXPECT_LE(button->mapTo(form_, QPoint(button->width(), 0)).x(), form_->width()) << button->objectName().toStdString();
    EXPECT_FALSE(form_->ScrollBox()->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(form_->ScrollBox()->verticalScrollBar()->isVisible());
    // The 6 3/4 envelope fits beside the tool bar at 60 %.
    CreateEnvelope(form_, {}, {}, 15);
    EXPECT_FALSE(form_->ScrollBox()->horizontalScrollBar()->isVisible());
    // From 60% to the 140% limit, where even this small envelope outgrows the narrow window both
    // ways.
    for (int step = 0; step < 8; ++step)
        form_->ZoomIn();
    Settle();
    EXPECT_TRUE(form_->ScrollBox()->horizontalScrollBar()->isVisible());
    EXPECT_TRUE(form_->ScrollBox()->verticalScrollBar()->isVisible());
}

// A disabled tool draws at a third of its strength, so it reads as disabled at a glance.
TEST_F(MainFormTest, DisabledToolButtonsAreFaded)
{
    // The highest alpha of any pixel, 0 to 255; an empty or fully transparent image gives 0.
    auto strongest = [](const QImage &image) {
        int alpha = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                alpha = std::max(alpha, qAlpha(image.pixel(x, y)));
        return alpha;
    };
    QAbstractButton *line = form_->ToolButton("DrawHLinebutton");
    ASSERT_FALSE(line->isEnabled());
    const QImage disabled = line->icon().pixmap(QSize(22, 22), QIcon::Disabled).toImage();
    const QImage normal = line->icon().pixmap(QSize(22, 22), QIcon::Normal).toImage();
    // Half is a loose bound around the third: an opaque 255 faded to a third is about 85, well
    // under 127.
    EXPECT_LT(strongest(disabled), strongest(normal) / 2);
}

TEST_F(MainFormTest, TheAboutLogoShowsTheWholeName)
{
    const QImage logo = StampwellLogo(QSize(160, 50)).toImage();
    // Stays -1 when nothing is drawn, which fails the first check below. Columns are scanned from
    // left to right, so the last one assigned is the rightmost with a visible pixel.
    int rightmost = -1;
    for (int x = 0; x < logo.width(); ++x)
        for (int y = 0; y < logo.height(); ++y)
            if (qAlpha(logo.pixel(x, y)) > 0)
                rightmost = x;
    // The name is drawn beside the picture and ends before the edge, so nothing of it is cut.
    EXPECT_GT(rightmost, 120);
    // The columns run from 0 to 159, so at least the last two, 158 and 159, must be empty.
    EXPECT_LT(rightmost, 158);
}
