#include "app/TMainForm.h"
#include "surface/TSEnvelopePanel.h"

#include "DocumentDriver.h"
#include "FileBytes.h"
#include "MenuDriver.h"
#include "StampwellTest.h"

#include <QTest>

namespace {

class SaveOntoInputsTest : public StampwellTest {
protected:
    void SetUp() override
    {
        StampwellTest::SetUp();
        form_ = std::make_unique<TMainForm>();
        form_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form_.get()));
        Settle();
        // Unnamed, so that Save As proposes a new name.
        CreateEnvelope(form_.get(), "Jane Doe", "John Roe");
        ASSERT_TRUE(form_->DocumentOpen());
    }

    void TearDown() override
    {
        EXPECT_EQ(ForgetUnusedAnswers(), 0) << "a window the test answers never came up";
        form_.reset();
        StampwellTest::TearDown();
    }

    std::unique_ptr<TMainForm> form_;
};

}  // namespace

// The window reads the settings, the return address and its private clipboard all along;
// Save As onto one of them, by any name, is refused in a message and leaves it as it was,
// the envelope unsaved.
TEST_F(SaveOntoInputsTest, SaveAsOntoAFileTheWindowReadsIsRefusedAndTouchesNothing)
{
    const QString settings = DataPath("SW.ini");
    const QString returnAddress = DataPath("ra.dat");
    const QString clipboard = DataPath("Clipbrd.tmp");
    // Copy puts the address in the clipboard file.
    form_->EnvelopePanel()->SelectAll();
    ASSERT_TRUE(ChooseMenuCommand(form_.get(), {"Edit", "Copy"}));
    Settle();
    ASSERT_TRUE(QFile::link(settings, DataPath("settings.SW")));
    for (const auto &[target, input] : {std::pair{settings, settings}, std::pair{DataPath("settings.SW"), settings},
                                        std::pair{returnAddress, returnAddress}, std::pair{clipboard, clipboard}}) {
        const QByteArray before = FileBytes(input);
        ASSERT_FALSE(before.isEmpty()) << input.toStdString();
        SeenMessage error;
        AnswerModals({ChooseFileToReplace(target), ClickButton("OK", &error)});
        ASSERT_TRUE(ChooseMenuCommand(form_.get(), {"File", "Save As.."}));
        Settle();
        EXPECT_EQ(error.text, "Unable to save " + target + ".\nCannot create file " + target
                                  + ": the same file as the input " + input);
        EXPECT_EQ(FileBytes(input), before);
        EXPECT_EQ(form_->CurrentFileName(), QString());
        EXPECT_TRUE(form_->Modified());
    }
}
