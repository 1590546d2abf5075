/*
 * Copies objects of an example envelope and pastes them back through the keys, the panel's menu or
 * the Edit menu, then checks that the copies and not the originals are selected. The fixture opens
 * the example and sends mouse and key input to the main window. Each case names the objects to
 * click and supplies a copy and a paste function, which one test body runs between its checks. The
 * time the program reads comes from a counter that the helpers move by hand.
 */
#include "MainWindowTest.h"
#include "MenuDriver.h"

#include "app/TMainForm.h"
#include "objects/TGGraphicControl.h"
#include "platform/system/Tick.h"
#include "surface/TGHandle.h"
#include "surface/TSEnvelopePanel.h"

#include <QMainWindow>
#include <QTest>
#include <QWindow>
#include <functional>
#include <ostream>

namespace {

// The example's return address and mailing address, the objects a user picks here.
constexpr int kReturnAddress = 0;
// Both are places in the panel's object list, as Objects().value() takes them.
constexpr int kMailingAddress = 1;

class PasteTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        // The lambda reads this fixture's counter, so TearDown has to take the source away again
        // before the fixture is gone.
        SetTickSourceForTesting([this]() { return now_; });
        OpenExample("season-greetings.SW", "greetings.SW");
        panel_ = form_->EnvelopePanel();
        Idle();
    }

    void TearDown() override
    {
        // The base takes down first, while the test's clock still answers.
        MainWindowTest::TearDown();
        SetTickSourceForTesting({});
    }

public:
    QPoint InWindow(QPoint panelPoint) const { return panel_->mapTo(form_, panelPoint); }

    void Click(int place, Qt::KeyboardModifiers modifiers = {})
    {
        const QPoint at = InWindow(panel_->Objects().value(place)->geometry().center());
        // The press comes 1000 ticks after the last action and lasts 20, with posted events run in
        // between.
        now_ += 1000;
        QTest::mousePress(form_->windowHandle(), Qt::LeftButton, modifiers, at);
        Settle();
        now_ += 20;
        QTest::mouseRelease(form_->windowHandle(), Qt::LeftButton, modifiers, at);
        Idle();
    }

    void Key(int key, Qt::KeyboardModifiers modifiers)
    {
        now_ += 2000;
        QTest::keyClick(form_->windowHandle(), Qt::Key(key), modifiers);
        Idle();
    }

    void RightClickOnEmptySpaceAndChoose(const QString &caption)
    {
        const QPoint at = InWindow(QPoint(panel_->width() - 5, panel_->height() - 5));
        now_ += 2000;
        QTest::mousePress(form_->windowHandle(), Qt::RightButton, {}, at);
        Settle();
        // EXPECT rather than ASSERT, which would return here and leave the right button held down.
        EXPECT_TRUE(ChooseInOpenMenu({caption})) << caption.toStdString();
        QTest::mouseRelease(form_->windowHandle(), Qt::RightButton, {}, at);
        Idle();
    }

    void EditMenu(const QString &caption)
    {
        now_ += 2000;
        EXPECT_TRUE(ChooseMenuCommand(form_, {"Edit", caption})) << caption.toStdString();
        Idle();
    }

    TSEnvelopePanel *panel_ = nullptr;
    std::uint32_t now_ = 1000;
};

// The helpers these functions call are public in PasteTest because the functions stand outside the
// class.
struct PasteCase {
    const char *name;
    QList<int> picked;  // clicked in this order, the later ones with Shift
    std::function<void(PasteTest &)> copy;
    std::function<void(PasteTest &)> paste;
};

void PrintTo(const PasteCase &c, std::ostream *os)
{
    *os << c.name;
}

class PastedCopiesTest : public PasteTest, public ::testing::WithParamInterface<PasteCase> {};

void CopyKey(PasteTest &t) { t.Key(Qt::Key_C, Qt::ControlModifier); }
void PasteKey(PasteTest &t) { t.Key(Qt::Key_V, Qt::ControlModifier); }

}  // namespace

// Pasting selects what was pasted, so the next move, nudge or delete takes the copies and
// leaves the originals where they are.
TEST_P(PastedCopiesTest, ThePastedCopiesBecomeTheSelection)
{
    const PasteCase &c = GetParam();
    for (int i = 0; i < c.picked.size(); ++i)
        Click(c.picked[i], i == 0 ? Qt::NoModifier : Qt::ShiftModifier);
    QList<TGGraphicControl *> originals;
    for (int place : c.picked)
        originals.append(panel_->Objects().value(place));
    // The selection keeps the order of the clicks: for places 1, 0 it is the mailing address, then
    // the return address.
    ASSERT_EQ(panel_->Frame()->SelectedObjects(), originals);
    const QList<TGGraphicControl *> before = panel_->Objects();
    c.copy(*this);
    c.paste(*this);

    const QList<TGGraphicControl *> after = panel_->Objects();
    ASSERT_EQ(after.size(), before.size() + originals.size());
    // Pasted objects go to the end of the list, so those from the old size on are the copies.
    const QList<TGGraphicControl *> copies = after.mid(before.size());
    EXPECT_EQ(panel_->Frame()->SelectedObjects(), copies);
    // Copy i stands 15 pixels right of and below the i-th object picked, so the paste keeps the
    // selection's order too.
    for (qsizetype i = 0; i < copies.size(); ++i)
        EXPECT_EQ(copies[i]->geometry(), originals[i]->geometry().translated(15, 15));
    for (TGGraphicControl *original : originals)
        EXPECT_LT(panel_->Frame()->IndexOfSelected(original), 0);
    // The frame is around the copies alone.
    QRect copied;
    for (TGGraphicControl *copy : copies)
        copied |= copy->geometry();
    const QRect frame = panel_->Frame()->geometry();
    EXPECT_EQ(frame.topLeft(), copied.topLeft() - QPoint(2, 2));
    EXPECT_TRUE(frame.contains(copied)) << "frame " << frame.x() << "," << frame.y() << " " << frame.width() << "x"
                                        << frame.height();

    // What the next key does, it does to the copies.
    Key(Qt::Key_Delete, Qt::NoModifier);
    // Pointers are compared: the very objects from before must remain, in their old order.
    EXPECT_EQ(panel_->Objects(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Paste, PastedCopiesTest,
    ::testing::Values(
        PasteCase{"OneByTheKeys", {kMailingAddress}, CopyKey, PasteKey},
        PasteCase{"TwoByTheKeys", {kReturnAddress, kMailingAddress}, CopyKey, PasteKey},
        PasteCase{"TwoByThePanelMenu", {kMailingAddress, kReturnAddress},
                  [](PasteTest &t) { t.RightClickOnEmptySpaceAndChoose("Copy"); },
                  [](PasteTest &t) { t.RightClickOnEmptySpaceAndChoose("Paste"); }},
        PasteCase{"OneByTheEditMenu", {kReturnAddress},
                  [](PasteTest &t) { t.EditMenu("Copy"); }, [](PasteTest &t) { t.EditMenu("Paste"); }}),
    [](const ::testing::TestParamInfo<PasteCase> &info) { return std::string(info.param.name); });
