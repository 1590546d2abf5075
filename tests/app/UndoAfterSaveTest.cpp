#include "DocumentDriver.h"
#include "FileBytes.h"
#include "MenuDriver.h"
#include "MainWindowTest.h"

#include "app/TMainForm.h"
#include "surface/TSEnvelopePanel.h"

#include <QAbstractButton>
#include <QListWidget>
#include <QTest>
#include <QWindow>

namespace {

// The example opened in the window at the zoom it starts with, 60 %, and driven from the
// keyboard and the menus as a user would.
class UndoAfterSaveTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        path_ = OpenExample("season-greetings.SW", "greetings.SW");
        original_ = FileBytes(path_);
        ASSERT_EQ(form_->EnvelopePanel()->ZoomFactor(), 0.6f);
        ASSERT_EQ(form_->EnvelopePanel()->Objects().size(), 5);
    }

    // Keys go to the window the user works in, active again after any dialog.
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        form_->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form_));
        QTest::keyClick(form_->windowHandle(), key, modifiers);
        Idle();
    }

    void Choose(const QStringList &captions)
    {
        ASSERT_TRUE(ChooseMenuCommand(form_, captions)) << captions.join(" > ").toStdString();
        Idle();
    }

    void DeleteEverything()
    {
        Choose({"Edit", "Select All"});
        ASSERT_EQ(form_->EnvelopePanel()->SelectedCount(), 5);
        Key(Qt::Key_Delete);
        ASSERT_TRUE(form_->EnvelopePanel()->Objects().isEmpty());
    }

    void Save() { Key(Qt::Key_S, Qt::ControlModifier); }
    void Undo() { Key(Qt::Key_Z, Qt::ControlModifier); }

    // The keypad's + and - zoom when released; steps > 0 zoom in.
    void Zoom(int steps)
    {
        form_->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form_));
        for (int step = 0; step < std::abs(steps); ++step) {
            QTest::keyRelease(form_->windowHandle(), steps > 0 ? Qt::Key_Plus : Qt::Key_Minus, Qt::KeypadModifier);
            Idle();
        }
    }

    // File > Change Envelope Size with a custom size typed in inches.
    void ChangeSize(const QString &width, const QString &height)
    {
        AnswerModals({ChooseCustomSize(EnterCustomSize(width, height, "inches"))});
        Choose({"File", "Change Envelope Size"});
        ForgetUnusedAnswers();
    }

    QString path_;
    QByteArray original_;
};

}  // namespace

// Saved between the delete and its undo, the empty envelope is no step the undo has to
// come back from through the screen's pixels: at 60 % a Left of 24 shows as 14, and 14
// taken back is 23.
TEST_F(UndoAfterSaveTest, AHundredDeletesSavedAndUndoneLeaveTheFileAsItWas)
{
    for (int cycle = 0; cycle < 100; ++cycle) {
        DeleteEverything();
        Save();
        ASSERT_NE(FileBytes(path_), original_) << cycle;
        Undo();
        ASSERT_EQ(form_->EnvelopePanel()->Objects().size(), 5) << cycle;
        ASSERT_TRUE(form_->Modified()) << cycle;
        Save();
        ASSERT_EQ(FileBytes(path_), original_) << cycle;
        ASSERT_FALSE(form_->Modified()) << cycle;
    }
}

// The zoom walks every step from 50 % to 140 % while the objects are gone and while they
// are back; no step shows in the file.
TEST_F(UndoAfterSaveTest, ZoomingBetweenSaveAndUndoChangesNothingInTheFile)
{
    const int walks[] = {8, -9, 3, -1, 5, -6, 2};
    for (int cycle = 0; cycle < 100; ++cycle) {
        DeleteEverything();
        Save();
        Zoom(walks[cycle % 7]);
        Undo();
        ASSERT_EQ(form_->EnvelopePanel()->Objects().size(), 5) << cycle;
        Zoom(walks[(cycle + 3) % 7]);
        Save();
        ASSERT_EQ(FileBytes(path_), original_) << cycle << " at " << form_->EnvelopePanel()->ZoomFactor();
    }
}

// A smaller envelope pulls the objects beyond its edges back onto it; undone, they are
// where the file had them, to the stored pixel, at whatever zoom the undo comes.
TEST_F(UndoAfterSaveTest, EnvelopeSizeChangesSavedAndUndoneLeaveTheFileAsItWas)
{
    for (int cycle = 0; cycle < 12; ++cycle) {
        ChangeSize("5", "3");
        ASSERT_EQ(form_->Envelope().LongSideInches, 5.0f) << cycle;
        Save();
        const QByteArray small = FileBytes(path_);
        ASSERT_NE(small, original_) << cycle;
        Zoom(cycle % 2 == 0 ? 3 : -1);
        DeleteEverything();
        Save();
        ChangeSize("12", "7");
        Zoom(cycle % 3 - 1);
        Save();
        Undo();
        Undo();
        ASSERT_EQ(form_->EnvelopePanel()->Objects().size(), 5) << cycle;
        Save();
        ASSERT_EQ(FileBytes(path_), small) << cycle;
        Zoom(cycle % 2 == 0 ? -3 : 1);
        Undo();
        ASSERT_EQ(form_->Envelope().LongSideInches, 9.5f) << cycle;
        Save();
        ASSERT_EQ(FileBytes(path_), original_) << cycle << " at " << form_->EnvelopePanel()->ZoomFactor();
    }
}

// Saved at any zoom, a document keeps the geometry it was read with: objects it shows at
// 60 % as 14 pixels from the edge are written 24 from it again, not 23.
TEST_F(UndoAfterSaveTest, SavingAtEveryZoomWritesTheGeometryThatWasRead)
{
    TSEnvelopePanel *panel = form_->EnvelopePanel();
    Zoom(-1);
    for (int step = 0; step < 10; ++step) {
        for (const char *command : {"Lock All", "Unlock All"}) {
            panel->PopupPanelMenu(panel->mapToGlobal(QPoint(5, 5)));
            Settle();
            ASSERT_TRUE(ChooseInOpenMenu({command}));
            Idle();
        }
        ASSERT_TRUE(form_->Modified());
        Save();
        ASSERT_EQ(FileBytes(path_), original_) << "at " << panel->ZoomFactor();
        Zoom(1);
    }
}

// Each zoom step sizes the envelope afresh: after any walk of steps the panel is the size
// the envelope has at that zoom (912 x 396 at 100 %), never the 913 that scaling 547 from
// 60 % step by step gives, which would keep an object a save must drop.
TEST_F(UndoAfterSaveTest, NoWalkOfZoomStepsTakesThePanelOffItsEnvelopesSize)
{
    TSEnvelopePanel *panel = form_->EnvelopePanel();
    for (int steps : {1, 1, 1, 1, -3, 5, -9, 4, 3, -2, 1, -1, 6, -4}) {
        Zoom(steps);
        EXPECT_EQ(panel->size(), TSEnvelopePanel::PanelSize(4.125, 9.5, panel->ZoomFactor()))
            << "at " << panel->ZoomFactor();
    }
}
