#include "DocumentDriver.h"
#include "MenuDriver.h"
#include "MainWindowTest.h"

#include "app/TMainForm.h"
#include "envelope/EnvelopeSizes.h"
#include "surface/PanelHistory.h"
#include "surface/TSEnvelopePanel.h"

#include <QAbstractButton>
#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTest>
#include <QWindow>
#include <functional>

namespace {

// The window driven through its menus and keys as a user would; after every command what
// it shows must be what the panel's document and the undo stack hold.
class DocumentFactsTest : public MainWindowTest {
protected:
    void TearDown() override
    {
        EXPECT_EQ(ForgetUnusedAnswers(), 0) << "a window the test answers never came up";
        MainWindowTest::TearDown();
    }

    void Choose(const QStringList &captions)
    {
        ASSERT_TRUE(ChooseMenuCommand(form_, captions)) << captions.join(" > ").toStdString();
        Idle();
    }

    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        form_->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form_));
        QTest::keyClick(form_->windowHandle(), key, modifiers);
        Idle();
    }

    void ZoomIn()
    {
        form_->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form_));
        QTest::keyRelease(form_->windowHandle(), Qt::Key_Plus, Qt::KeypadModifier);
        Idle();
    }

    void ChangeToCustomSize(const QString &width, const QString &height)
    {
        AnswerModals({ChooseCustomSize(EnterCustomSize(width, height, "inches"))});
        Choose({"File", "Change Envelope Size"});
    }

    QString MenuText(const char *action) const { return form_->Action(action)->text().remove('&'); }

    // The caption, the zoom shown, the menus, the panel's pixels and "modified" as the
    // document and the stack have them; then the facts themselves as the step expects.
    // Before any envelope was given a size the hidden panel keeps the size it was built with.
    void ExpectAgreement(const std::string &step, const EnvelopeSize &envelope, bool open, const QString &fileName,
                         bool modified, bool sized = true)
    {
        SCOPED_TRACE(step);
        TSEnvelopePanel *panel = form_->EnvelopePanel();
        const EnvelopeDocument &document = panel->Document();
        const QUndoStack &stack = panel->History()->Stack();

        EXPECT_EQ(form_->Envelope(), document.Envelope());
        EXPECT_EQ(form_->DocumentOpen(), document.IsOpen());
        EXPECT_EQ(form_->CurrentFileName(), document.FileName());
        EXPECT_EQ(form_->Modified(), !stack.isClean());

        const EnvelopeSize &size = document.Envelope();
        if (sized) {
            EXPECT_EQ(panel->size(), TSEnvelopePanel::PanelSize(size.ShortSideInches, size.LongSideInches,
                                                                panel->ZoomFactor()));
        }
        EXPECT_EQ(form_->windowTitle(), document.IsOpen() && !document.FileName().isEmpty()
                                            ? "Stampwell - " + QFileInfo(document.FileName()).fileName()
                                            : QString("Stampwell"));
        EXPECT_EQ(form_->ZoomCaption()->text(), QString::number(qRound(panel->ZoomFactor() * 100)) + "%");
        EXPECT_EQ(panel->isVisible(), document.IsOpen());
        EXPECT_EQ(form_->Toolbar()->isEnabled(), document.IsOpen());
        EXPECT_EQ(form_->Action("mnuSaveAs")->isEnabled(), document.IsOpen());
        EXPECT_EQ(form_->Action("mnuSave")->isEnabled(), !document.FileName().isEmpty() && form_->Modified());
        EXPECT_EQ(form_->Action("mnuCancel")->isEnabled(), !document.FileName().isEmpty() && form_->Modified());
        EXPECT_EQ(form_->Action("mnuUndo")->isEnabled(), stack.canUndo());
        EXPECT_EQ(form_->Action("mnuRedo")->isEnabled(), stack.canRedo());

        EXPECT_EQ(size, envelope);
        EXPECT_EQ(document.IsOpen(), open);
        EXPECT_EQ(document.FileName(), fileName);
        EXPECT_EQ(form_->Modified(), modified);
    }

};

}  // namespace

// New, a custom size, Open, a size change undone and redone at another zoom, and an Open of
// a file that has gone: the window shows each time the one document the panel holds.
TEST_F(DocumentFactsTest, TheWindowShowsThePanelsDocumentAfterEveryCommand)
{
    ExpectAgreement("start", EnvelopeSize(), false, {}, false, false);

    CreateEnvelope(form_, "Jane Doe", {}, 0);
    Idle();
    ExpectAgreement("new", CatalogueEnvelope(EnvelopeSizeCode(0, 20)), true, {}, true);
    EXPECT_EQ(form_->EnvelopePanel()->Objects().size(), 1);

    ChangeToCustomSize("8", "5");
    ExpectAgreement("custom size", {5.0f, 8.0f, kCustomPaperSizeCode}, true, {}, true);
    EXPECT_EQ(MenuText("mnuUndo"), "Undo Change Envelope Size");

    const QString path = CopySample("shapes-c4.SW", home_.path(), "shapes.SW");
    AnswerModals({ClickButton("No")});
    OpenDocument(form_, path);
    Idle();
    const EnvelopeSize c4 = form_->EnvelopePanel()->Envelope();
    EXPECT_EQ(c4.PaperSizeCode, 30);
    ExpectAgreement("open", c4, true, path, false);
    EXPECT_FALSE(form_->Action("mnuUndo")->isEnabled());

    ChangeToCustomSize("12", "7");
    ExpectAgreement("size change", {7.0f, 12.0f, kCustomPaperSizeCode}, true, path, true);
    ZoomIn();
    Key(Qt::Key_Z, Qt::ControlModifier);
    ExpectAgreement("undo", c4, true, path, false);
    EXPECT_EQ(MenuText("mnuRedo"), "Redo Change Envelope Size");
    Key(Qt::Key_Y, Qt::ControlModifier);
    ExpectAgreement("redo", {7.0f, 12.0f, kCustomPaperSizeCode}, true, path, true);
    Key(Qt::Key_Z, Qt::ControlModifier);
    ExpectAgreement("undo again", c4, true, path, false);

    ASSERT_TRUE(QFile::remove(path));
    AnswerModals({ClickButton("OK")});
    Choose({"File", "1 " + path});
    ExpectAgreement("open of a missing file", CatalogueEnvelope(20), false, {}, false);
    EXPECT_TRUE(form_->EnvelopePanel()->Objects().isEmpty());
}

// A size confirmed as it was and a New with nothing on it leave no step to undo, yet the
// document differs from its file until it is saved, as the window shows.
TEST_F(DocumentFactsTest, ChangesTheHistoryHoldsNoStepForMarkTheDocumentUntilSaved)
{
    struct Case {
        const char *name;
        std::function<void()> change;
    };
    const Case cases[] = {
        {"the size confirmed as it was",
         [this]() {
             AnswerModals({[](QWidget *dialog) {
                 QTest::mouseClick(dialog->findChild<QAbstractButton *>("OKButton"), Qt::LeftButton);
             }});
             Choose({"File", "Change Envelope Size"});
         }},
        {"a new envelope without addresses",
         [this]() {
             CreateEnvelope(form_);
             Idle();
         }},
    };
    // Its sides are the catalogue's for its size, so the size dialog confirms them as they are.
    const QString path = CopySample("empty-no10.SW", home_.path(), "empty.SW");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        OpenDocument(form_, path);
        Idle();
        ASSERT_FALSE(form_->Modified());
        const EnvelopeSize before = form_->Envelope();
        c.change();
        EXPECT_EQ(form_->Envelope(), before);
        const QUndoStack &stack = form_->EnvelopePanel()->History()->Stack();
        EXPECT_TRUE(stack.isClean());
        EXPECT_FALSE(form_->Action("mnuUndo")->isEnabled());
        EXPECT_TRUE(form_->Modified());
        EXPECT_EQ(form_->Action("mnuSave")->isEnabled(), !form_->CurrentFileName().isEmpty());
        SeenMessage prompt;
        AnswerModals({ClickButton("Cancel", &prompt)});
        Choose({"File", "Open"});
        EXPECT_EQ(prompt.text, "Save changes?");
        EXPECT_TRUE(form_->Modified());
        if (form_->CurrentFileName().isEmpty()) {
            AnswerModals({ChooseFile(DataPath("new.SW"))});
            Choose({"File", "Save As.."});
        } else {
            Key(Qt::Key_S, Qt::ControlModifier);
        }
        EXPECT_FALSE(form_->Action("mnuSave")->isEnabled());
        EXPECT_FALSE(form_->Modified());
    }
}
