#include "app/TMainForm.h"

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
        CreateEnvelope(form_.get(), "Jane Doe");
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

// The settings file is read by the window all along; Save As onto it, by any name, is
// refused in a message and leaves it as it was, the envelope unsaved.
TEST_F(SaveOntoInputsTest, SaveAsOntoTheSettingsIsRefusedAndTouchesNothing)
{
    const QString settings = DataPath("SW.ini");
    ASSERT_TRUE(QFile::link(settings, DataPath("settings.SW")));
    for (const QString &target : {settings, DataPath("settings.SW")}) {
        const QByteArray before = FileBytes(settings);
        ASSERT_FALSE(before.isEmpty());
        SeenMessage error;
        AnswerModals({ChooseFileToReplace(target), ClickButton("OK", &error)});
        ASSERT_TRUE(ChooseMenuCommand(form_.get(), {"File", "Save As.."}));
        Settle();
        EXPECT_EQ(error.text, "Unable to save " + target + ".\nCannot create file " + target
                                  + ": the same file as the input " + settings);
        EXPECT_EQ(FileBytes(settings), before);
        EXPECT_EQ(form_->CurrentFileName(), QString());
        EXPECT_TRUE(form_->Modified());
    }
}
