/*
 * Runs one scenario over a table of dialogs: F1 pressed in a dialog's line edit, then a click on
 * its Help button, must each bring up that dialog's page in the one shared help window. Each table
 * entry carries a function that builds its dialog, so the widgets come into being inside the test
 * body, after SetUp. The help window outlives a single test, so it is closed between the two
 * halves and again in TearDown.
 */
#include "StampwellTest.h"

#include "app/TMainForm.h"
#include "app/TMergeDialog.h"
#include "envelope/CustomEnvelopeSizeDialog.h"
#include "platform/widgets/HelpWindow.h"
#include "platform/widgets/WhatsThis.h"
#include "print/CalibrationDialog.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <memory>

namespace {

// A dialog and what keeps it alive: itself, or the window it belongs to.
struct OpenedDialog {
    // Deleting owner also ends dialog, so dialog is never deleted by itself. For Alone both point
    // to the same object.
    std::unique_ptr<QWidget> owner;
    QDialog *dialog = nullptr;
};

template <typename Dialog>
OpenedDialog Alone(Dialog *dialog)
{
    return {std::unique_ptr<QWidget>(dialog), dialog};
}

struct DialogHelpCase {
    const char *name;
    // Called from the test body and not while the table is built, because the table is initialised
    // before main and a widget needs a running QApplication.
    std::function<OpenedDialog()> open;
    const char *helpButton;
    const char *page;
};

const DialogHelpCase kDialogs[] = {
    {"MergePrint",
     []() {
         // The dialog is built on a reference to the form, so the form moves into owner and stays
         // alive while the dialog is used.
         auto form = std::make_unique<TMainForm>();
         auto *dialog = new TMergeDialog(*form);
         return OpenedDialog{std::move(form), dialog};
     },
     "HelpMerge", "topic1020.html"},
    {"CustomEnvelopeSize", []() { return Alone(new CustomEnvelopeSizeDialog(QString(), std::nullopt)); }, "Helpbutton",
     "topic1082.html"},
    {"CalibratePrinter", []() { return Alone(new CalibrationDialog); }, "HelpButton", "topic1019.html"},
};

class DialogHelpTest : public StampwellTest, public ::testing::WithParamInterface<DialogHelpCase> {
protected:
    void SetUp() override
    {
        StampwellTest::SetUp();
        InstallHelpKey();
    }

    void TearDown() override
    {
        CloseHelp();
        StampwellTest::TearDown();
    }

    static void CloseHelp()
    {
        if (HelpWindow::Instance()->isVisible())
            HelpWindow::Instance()->close();
        Settle();
    }

    static QString PageShown() { return HelpWindow::Instance()->Source().fileName(); }
};

}  // namespace

// F1 in a dialog's box and its Help button both open the dialog's own page of the help, and
// the dialog stays open beside it.
TEST_P(DialogHelpTest, F1AndHelpOpenTheDialogsOwnPage)
{
    const DialogHelpCase &c = GetParam();
    const OpenedDialog opened = c.open();
    QDialog *dialog = opened.dialog;
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));

    QLineEdit *box = dialog->findChild<QLineEdit *>();
    ASSERT_NE(box, nullptr);
    box->setFocus();
    QTest::keyClick(box, Qt::Key_F1);
    ASSERT_TRUE(HelpWindow::Instance()->isVisible());
    EXPECT_EQ(PageShown(), c.page);
    CloseHelp();

    // Goes through the contents between the two checks, so that the page F1 left behind cannot
    // satisfy the check after the click.
    ShowHelpContents();
    CloseHelp();
    auto *help = dialog->findChild<QPushButton *>(QLatin1String(c.helpButton));
    ASSERT_NE(help, nullptr);
    QTest::mouseClick(help, Qt::LeftButton);
    ASSERT_TRUE(HelpWindow::Instance()->isVisible());
    EXPECT_EQ(PageShown(), c.page);
    EXPECT_FALSE(HelpWindow::Instance()->PageTitle().isEmpty());
    EXPECT_TRUE(dialog->isVisible());
}

// The entry's name becomes the end of the test's name, so it must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Dialogs, DialogHelpTest, ::testing::ValuesIn(kDialogs),
                         [](const ::testing::TestParamInfo<DialogHelpCase> &info) { return std::string(info.param.name); });
