/*
 * Drives the main window's Edit menu on a copied example document and checks captions, shortcuts,
 * enabled items and the modified mark. The fixture opens the copy before each test, so a test
 * begins with nothing to undo and nothing modified. Commands go in through the form's actions or
 * the panel's popup menu, and Idle() runs after them before the results are read. What is checked
 * is that undo, redo, saving and loading keep the menu, Save and Modified() in step with the
 * panel's history.
 */
#include "MenuDriver.h"
#include "MainWindowTest.h"

#include "app/TMainForm.h"
#include "envelope/EnvelopeSizes.h"
#include "surface/PanelHistory.h"
#include "surface/TGHandle.h"
#include "surface/TSEnvelopePanel.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QUndoStack>

namespace {

const char *const kInsertBarcode = "Insert Intelligent Mail Barcode…";

class EditMenuTest : public MainWindowTest {
protected:
    // The tests save to fileName_, so they work on a copy and leave the example in the source tree
    // as it is. QFile::copy does not overwrite, so card.SW must not exist yet at that path.
    void SetUp() override
    {
        // Has to run first, since the next line already reaches through form_.
        MainWindowTest::SetUp();
        panel_ = form_->EnvelopePanel();
        // An example opened as a document, then saved: nothing to undo, nothing modified.
        fileName_ = DataPath("card.SW");
        ASSERT_TRUE(QFile::copy(STAMPWELL_SOURCE_DIR "/examples/season-greetings.SW", fileName_));
        ASSERT_TRUE(form_->OpenEnvelopeFile(fileName_));
        Idle();
    }

    QMenu *EditMenu() const { return form_->findChild<QMenu *>("EditMenu"); }

    // Opens the Edit menu as a user does, so its items are brought up to date.
    QStringList EnabledEditItems()
    {
        // popup() returns at once, unlike exec(), so the items can be read while the menu is open.
        // Separators and disabled items are left out, and the mnemonic '&' is stripped so that
        // texts compare as plain captions.
        QMenu *menu = EditMenu();
        menu->popup(form_->mapToGlobal(QPoint(40, 20)));
        Settle();
        QStringList enabled;
        for (const QAction *item : menu->actions())
            if (!item->isSeparator() && item->isEnabled())
                enabled << item->text().remove('&');
        menu->close();
        Settle();
        return enabled;
    }

    // A failed ASSERT here leaves only this helper; the calling test carries on with its next
    // line.
    void PanelCommand(const QString &caption)
    {
        panel_->PopupPanelMenu(panel_->mapToGlobal(QPoint(5, 5)));
        Settle();
        ASSERT_TRUE(ChooseInOpenMenu({caption}));
        Idle();
    }

    QString Text(const char *action) const { return form_->Action(action)->text().remove('&'); }

    TSEnvelopePanel *panel_ = nullptr;
    QString fileName_;
};

}  // namespace

TEST_F(EditMenuTest, SitsBetweenFileAndViewWithUndoRedoAndTheSelectionCommands)
{
    QStringList titles;
    for (const QAction *menu : form_->menuBar()->actions())
        titles << menu->text().remove('&');
    EXPECT_EQ(titles, (QStringList{"File", "Edit", "View", "Online", "Help"}));
    EXPECT_EQ(MenuCaptions(EditMenu()),
              (QStringList{"Undo", "Redo", "-", "Cut", "Copy", "Paste", "Delete", "-", "Clone", "Select All", "-",
                           "Insert Intelligent Mail Barcode…"}));
    // Lists compare in order, so for Redo Ctrl+Shift+Z must stay ahead of Ctrl+Y: Qt treats the
    // first as the primary shortcut.
    EXPECT_EQ(form_->Action("mnuUndo")->shortcuts(), (QList<QKeySequence>{QKeySequence("Ctrl+Z")}));
    EXPECT_EQ(form_->Action("mnuRedo")->shortcuts(),
              (QList<QKeySequence>{QKeySequence("Ctrl+Shift+Z"), QKeySequence("Ctrl+Y")}));
}

TEST_F(EditMenuTest, ItemsAreEnabledAsThePanelMenuEnablesThem)
{
    // Paste is missing here, so the test relies on the clipboard holding nothing the panel can
    // paste when it starts.
    EXPECT_EQ(EnabledEditItems(), (QStringList{"Select All", kInsertBarcode}));
    form_->Action("mnuSelectAll")->trigger();
    Idle();
    EXPECT_EQ(panel_->SelectedCount(), 5);
    EXPECT_EQ(EnabledEditItems(), (QStringList{"Cut", "Copy", "Delete", "Clone", "Select All", kInsertBarcode}));
    form_->Action("mnuCopy")->trigger();
    Idle();
    // Copying adds Paste but no Undo entry, as it leaves the document unchanged.
    EXPECT_EQ(EnabledEditItems(), (QStringList{"Cut", "Copy", "Paste", "Delete", "Clone", "Select All", kInsertBarcode}));
    form_->Action("mnuDelete")->trigger();
    Idle();
    EXPECT_TRUE(panel_->Objects().isEmpty());
    // The five selected objects go as one step, which the Undo caption counts. Select All stays
    // enabled even on the emptied panel.
    EXPECT_EQ(EnabledEditItems(), (QStringList{"Undo Delete 5 Objects", "Paste", "Select All", kInsertBarcode}));
}

TEST_F(EditMenuTest, ModifiedAndSaveFollowUndoBackToTheSavedState)
{
    EXPECT_FALSE(form_->Action("mnuSave")->isEnabled());
    PanelCommand("Lock All");
    EXPECT_TRUE(form_->Modified());
    EXPECT_TRUE(form_->Action("mnuSave")->isEnabled());
    EXPECT_EQ(Text("mnuUndo"), "Undo Change");
    // With no step to redo the caption is the bare word; the step's name is added once there is
    // one.
    EXPECT_EQ(Text("mnuRedo"), "Redo");

    form_->Action("mnuUndo")->trigger();
    Idle();
    EXPECT_FALSE(form_->Modified());
    EXPECT_FALSE(form_->Action("mnuSave")->isEnabled());
    EXPECT_FALSE(form_->Action("mnuUndo")->isEnabled());
    EXPECT_EQ(Text("mnuRedo"), "Redo Change");

    form_->Action("mnuRedo")->trigger();
    Idle();
    EXPECT_TRUE(form_->Modified());
    EXPECT_TRUE(form_->Action("mnuSave")->isEnabled());

    // Saved after the change: that state is the clean one now, and undoing leaves it.
    ASSERT_TRUE(form_->SaveEnvelopeFile(fileName_));
    EXPECT_FALSE(form_->Modified());
    form_->Action("mnuUndo")->trigger();
    Idle();
    EXPECT_TRUE(form_->Modified());
    form_->Action("mnuRedo")->trigger();
    Idle();
    EXPECT_FALSE(form_->Modified());
}

TEST_F(EditMenuTest, OpeningADocumentForgetsWhatCameBefore)
{
    PanelCommand("Select All");
    form_->Action("mnuDelete")->trigger();
    Idle();
    ASSERT_TRUE(form_->Action("mnuUndo")->isEnabled());
    // Loads through the panel rather than the form, so the form's menu has to follow the panel's
    // history by itself.
    panel_->LoadFromFile(STAMPWELL_SOURCE_DIR "/examples/business-c5.SW");
    Idle();
    EXPECT_FALSE(form_->Action("mnuUndo")->isEnabled());
    EXPECT_EQ(Text("mnuUndo"), "Undo");
    EXPECT_TRUE(panel_->History()->Stack().isClean());
}

// Saving makes the state it saved the clean one; stepping away from it either way marks
// the document changed, stepping back onto it clears the mark.
TEST_F(EditMenuTest, ModifiedIsClearExactlyAtTheSavedStateOnEitherSide)
{
    PanelCommand("Lock All");
    PanelCommand("Mark All Unselectable");
    ASSERT_TRUE(form_->SaveEnvelopeFile(fileName_));
    EXPECT_FALSE(form_->Modified());
    EXPECT_FALSE(form_->Action("mnuSave")->isEnabled());

    PanelCommand("Unlock All");
    EXPECT_TRUE(form_->Modified());
    EXPECT_TRUE(form_->Action("mnuSave")->isEnabled());
    // Call the states 0 as opened, 1 locked, 2 unselectable and saved, 3 unlocked. Starting from
    // 3, the steps visit 2, 1, 0, 1, 2, 3, 2, and modified is false exactly on the three visits to
    // 2.
    const std::pair<const char *, bool> steps[] = {
        {"mnuUndo", false}, {"mnuUndo", true}, {"mnuUndo", true}, {"mnuRedo", true}, {"mnuRedo", false},
        {"mnuRedo", true}, {"mnuUndo", false},
    };
    for (const auto &[action, modified] : steps) {
        form_->Action(action)->trigger();
        Idle();
        EXPECT_EQ(form_->Modified(), modified) << action;
        EXPECT_EQ(form_->Action("mnuSave")->isEnabled(), modified) << action;
    }
    // The walk ends on the saved state with Unlock All still ahead of it, so being unmodified does
    // not mean there is nothing to redo.
    EXPECT_EQ(Text("mnuRedo"), "Redo Change");
}
