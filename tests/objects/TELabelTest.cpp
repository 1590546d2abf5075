/*
 * Tests the text objects on a design panel: the commands they add to the object menu, the ticks
 * shown in it, which changes of a property reach the panel, and the dialogs for text, font,
 * background colour and 3D effects. AddLabel places an object and clears changes_, after which a
 * test acts through the menu or a setter and looks at the object and the count. Where a command
 * opens a modal dialog, its handler is armed first, since the command returns only when the dialog
 * has closed.
 */
#include "ModalDriver.h"
#include "ObjectMenuDriver.h"
#include "PanelHarness.h"

#include "objects/TELabel.h"
#include "objects/TGPLabel.h"
#include "surface/TGBasePanel.h"

#include <QActionGroup>
#include <QColorDialog>
#include <QComboBox>
#include <QFontDialog>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace {

class TextObjectTest : public PanelTest {
protected:
    template <class Label = TELabel>
    Label *AddLabel(int left, int top)
    {
        auto *label = new Label;
        label->ObjectLoaded();
        // The bounds are left, top, right and bottom, so the label starts 142 wide and 33 high.
        // Tests of rotation rely on it being wider than high.
        panel_->PlaceDroppedObject(label, {left, top, left + 142, top + 33});
        Settle();
        changes_ = 0;
        return label;
    }
};

// A kind built on the single-line text that drops the commands it has no use for, as the
// symbol object does.
class TrimmedLabel : public TGBaseLabel {
public:
    QString ClassName() const override { return QStringLiteral("TTrimmedLabel"); }

protected:
    void BuildObjectMenu(QMenu &menu) override
    {
        // The inherited menu has to be complete before anything can be taken out of it.
        TGBaseLabel::BuildObjectMenu(menu);
        // actions() returns a list of its own, so items can be removed from the menu while
        // looping. The value 1000 marks the "Text" command, as the menu test confirms.
        for (QAction *item : menu.actions())
            if (item->text() == "Font" || item->text() == "Alignment" || item->data().toInt() == 1000) {
                // removeAction takes the item out without deleting it, so its submenu can still be
                // reached on the next line. "Alignment" has one; for an item without a submenu the
                // delete gets null and does nothing.
                menu.removeAction(item);
                delete item->menu();
            }
    }
};

struct ChangeCase {
    const char *name;
    std::function<void(TELabel &)> change;
    // Whether the panel must hear of the change at all; the number of reports is left open.
    bool reported;
};

class ChangeReportTest : public TextObjectTest, public ::testing::WithParamInterface<ChangeCase> {};

}  // namespace

TEST_F(TextObjectTest, MenuAddsTheTextCommandsAfterTheCommonOnes)
{
    TELabel *label = AddLabel(20, 20);
    const QStringList common{"Bring To Front", "Send To Back", "Cut", "Copy", "Delete", "Clone", "-", "Locked",
                             "Unselectable", "-", "Center Vertically", "Center Horizontally"};
    const QStringList text{"-", "Font", "3D Effects", "Alignment", "Transparent", "Background Color", "Border",
                           "-", "Text", "-", "Rotation"};
    EXPECT_EQ(MenuCaptions(ShownObjectMenu(label)), common + text);
    EXPECT_EQ(MenuCaptions(Item(label->ObjectMenu(), "Alignment")->menu()), (QStringList{"Left", "Center", "Right"}));
    EXPECT_EQ(MenuCaptions(Item(label->ObjectMenu(), "Rotation")->menu()),
              (QStringList{"No Rotation", "90 Degrees", "180 Degrees", "270 Degrees"}));
    // Kinds that drop the command find it by this number, so it must not change.
    EXPECT_EQ(Item(label->ObjectMenu(), "Text")->data().toInt(), 1000);

    TGPLabel *sample = AddLabel<TGPLabel>(20, 100);
    // Both kinds of label must offer the same commands in the same order.
    EXPECT_EQ(MenuCaptions(ShownObjectMenu(sample)), MenuCaptions(label->ObjectMenu()));
}

TEST_F(TextObjectTest, KindsBuiltOnTheTextMayDropItemsAndKeepTheirTicks)
{
    auto *label = AddLabel<TrimmedLabel>(20, 20);
    // Opening the menu has to set the ticks even though "Alignment" and its submenu are gone, so
    // the code that sets them must cope with missing items.
    label->SetBorderStyle(TLabelBorderStyle::bsSingle);
    label->PopupObjectMenu(label->mapToGlobal(QPoint(2, 2)));
    const QStringList captions = MenuCaptions(label->ObjectMenu());
    EXPECT_EQ(captions.mid(captions.indexOf("Center Horizontally") + 1),
              (QStringList{"-", "3D Effects", "Transparent", "Background Color", "Border"}));
    EXPECT_TRUE(Item(label->ObjectMenu(), "Border")->isChecked());
    EXPECT_TRUE(Item(label->ObjectMenu(), "Transparent")->isChecked());
    label->ObjectMenu()->close();
}

TEST_F(TextObjectTest, OpeningTheMenuTicksWhatTheObjectIs)
{
    TELabel *label = AddLabel(20, 20);
    // The state is set through the object and not the menu, so the ticks can be right only if they
    // are refreshed when the menu opens.
    label->SetBorderStyle(TLabelBorderStyle::bsSingle);
    label->SetTransparent(false);
    label->SetAngle(180);
    label->SetAlignment(TAlignment::taCenter);
    label->PopupObjectMenu(label->mapToGlobal(QPoint(2, 2)));
    QMenu *menu = label->ObjectMenu();
    EXPECT_TRUE(Item(menu, "Border")->isChecked());
    EXPECT_FALSE(Item(menu, "Transparent")->isChecked());
    EXPECT_EQ(Ticked(Item(menu, "Alignment")->menu()), QStringList{"Center"});
    EXPECT_EQ(Ticked(Item(menu, "Rotation")->menu()), QStringList{"180 Degrees"});
    menu->close();
}

TEST_F(TextObjectTest, ChoosingARotationTurnsTheObjectAndReportsIt)
{
    TELabel *label = AddLabel(20, 20);
    ChooseFromMenu(label, {"Rotation", "90 Degrees"});
    EXPECT_EQ(label->Angle(), 90);
    // A quarter turn stands the text upright, so the 142 x 33 shape becomes higher than wide; "No
    // Rotation" lays it down again.
    EXPECT_GT(label->Height(), label->Width());
    EXPECT_GT(changes_, 0);
    ChooseFromMenu(label, {"Rotation", "No Rotation"});
    EXPECT_EQ(label->Angle(), 0);
    EXPECT_GT(label->Width(), label->Height());
}

// Rotation and alignment are each one choice of several: the menu shows them as such, and
// choosing the ticked one again keeps it ticked.
TEST_F(TextObjectTest, RotationAndAlignmentItemsAreOneChoiceEach)
{
    TELabel *label = AddLabel(20, 20);
    label->PopupObjectMenu(label->mapToGlobal(QPoint(2, 2)));
    for (const char *submenu : {"Rotation", "Alignment"}) {
        const QList<QAction *> items = Item(label->ObjectMenu(), submenu)->menu()->actions();
        ASSERT_FALSE(items.isEmpty());
        QActionGroup *group = items.first()->actionGroup();
        ASSERT_TRUE(group) << submenu;
        // In an exclusive group a click on the ticked item leaves it ticked; a lone checkable item
        // would lose its tick.
        EXPECT_TRUE(group->isExclusive()) << submenu;
        for (QAction *item : items)
            EXPECT_EQ(item->actionGroup(), group) << item->text().toStdString();
    }
    label->ObjectMenu()->close();
    ChooseFromMenu(label, {"Rotation", "90 Degrees"});
    // Chosen a second time on purpose: the tick and the angle's entry must survive it.
    ChooseFromMenu(label, {"Rotation", "90 Degrees"});
    label->PopupObjectMenu(label->mapToGlobal(QPoint(2, 2)));
    EXPECT_EQ(Ticked(Item(label->ObjectMenu(), "Rotation")->menu()), QStringList{"90 Degrees"});
    label->ObjectMenu()->close();
}

TEST_F(TextObjectTest, TogglingBorderAndTransparentFromTheMenu)
{
    TELabel *label = AddLabel(20, 20);
    ChooseFromMenu(label, {"Border"});
    EXPECT_EQ(label->BorderStyle(), TLabelBorderStyle::bsSingle);
    ChooseFromMenu(label, {"Transparent"});
    EXPECT_FALSE(label->Transparent());
    // Read without opening the menu again: the tick must already follow the choice.
    EXPECT_FALSE(Item(label->ObjectMenu(), "Transparent")->isChecked());
    ChooseFromMenu(label, {"Alignment", "Right"});
    EXPECT_EQ(label->Alignment(), TAlignment::taRightJustify);
    // Three commands were chosen and each has to report at least once; more than one report for a
    // command is accepted.
    EXPECT_GE(changes_, 3);
}

TEST_P(ChangeReportTest, ChangeIsReportedToThePanelOnlyWhereItShouldBe)
{
    TELabel *label = AddLabel(20, 20);
    GetParam().change(*label);
    // Compares yes or no only, so a setter may report several times.
    EXPECT_EQ(changes_ > 0, GetParam().reported);
}

// The four shadow and highlight setters are silent by themselves; the "3D Effects" command is what
// reports such a change, as its own test shows. Setting the same caption again is no change.
INSTANTIATE_TEST_SUITE_P(
    Properties, ChangeReportTest,
    ::testing::Values(
        ChangeCase{"Caption", [](TELabel &l) { l.SetCaption("Other"); }, true},
        ChangeCase{"FontColour",
                   [](TELabel &l) {
                       // The label's own font is copied and only its colour altered, so the report
                       // can come from nothing but the colour.
                       StoredFont font = l.Font();
                       font.color = clRed;
                       l.SetFont(font);
                   },
                   true},
        ChangeCase{"Alignment", [](TELabel &l) { l.SetAlignment(TAlignment::taCenter); }, true},
        ChangeCase{"Angle", [](TELabel &l) { l.SetAngle(90); }, true},
        ChangeCase{"DepthShadow", [](TELabel &l) { l.SetDepthShadow(4); }, false},
        ChangeCase{"DirectionHighlight", [](TELabel &l) { l.SetDirectionHighlight(THighlightDirection::hdUp); },
                   false},
        ChangeCase{"colorShadow", [](TELabel &l) { l.SetcolorShadow(clRed); }, false},
        ChangeCase{"colorHighlight", [](TELabel &l) { l.SetcolorHighlight(clRed); }, false},
        ChangeCase{"Transparent", [](TELabel &l) { l.SetTransparent(false); }, true},
        ChangeCase{"BackColor", [](TELabel &l) { l.SetBackColor(clRed); }, true},
        ChangeCase{"BorderStyle", [](TELabel &l) { l.SetBorderStyle(TLabelBorderStyle::bsSingle); }, true},
        ChangeCase{"SameCaptionAgain", [](TELabel &l) { l.SetCaption(l.Caption()); }, false},
        ChangeCase{"WhileLoading",
                   [](TELabel &l) {
                       // Caption, Transparent and Angle each report when set in the normal way;
                       // between the two SetLoading calls none of them may.
                       l.SetLoading(true);
                       l.SetCaption("Read");
                       l.SetTransparent(false);
                       l.SetAngle(270);
                       l.SetLoading(false);
                   },
                   false}),
    [](const ::testing::TestParamInfo<ChangeCase> &info) { return std::string(info.param.name); });

TEST_F(TextObjectTest, TextCommandEditsTheCaptionAndGrowsToIt)
{
    TELabel *label = AddLabel(20, 20);
    QString caption;
    QString prompt;
    WhenModalShows([&](QWidget *dialog) {
        caption = dialog->windowTitle();
        prompt = dialog->findChild<QLabel *>("Label1")->text();
        auto *edit = dialog->findChild<QLineEdit *>("LabelText");
        EXPECT_EQ(dialog->focusWidget(), edit);
        // The whole caption is selected when the dialog opens, so the typed text replaces it
        // instead of being added to it.
        EXPECT_EQ(edit->selectedText(), "Text");
        QTest::keyClicks(edit, "A much longer line for the envelope");
        QTest::keyClick(edit, Qt::Key_Return);
    });
    ChooseFromMenu(label, {"Text"});
    EXPECT_EQ(caption, "Text");
    EXPECT_EQ(prompt, "Enter Text");
    EXPECT_EQ(label->Caption(), "A much longer line for the envelope");
    const QFontMetrics metrics(label->Font().ToQFont());
    // The width leaves room for five spaces beyond the caption, measured in the label's own font.
    EXPECT_GE(label->Width(), metrics.horizontalAdvance(label->Caption() + "     "));
    EXPECT_GT(changes_, 0);
}

TEST_F(TextObjectTest, EscapeInTheTextDialogChangesNothing)
{
    TELabel *label = AddLabel(20, 20);
    const QRect before = label->geometry();
    WhenModalShows([](QWidget *dialog) {
        QTest::keyClicks(dialog->findChild<QLineEdit *>("LabelText"), "Thrown away");
        QTest::keyClick(dialog->findChild<QLineEdit *>("LabelText"), Qt::Key_Escape);
    });
    // Called directly instead of through the menu; it returns once Escape has closed the dialog,
    // so the checks below see the final state.
    label->EditText();
    EXPECT_EQ(label->Caption(), "Text");
    EXPECT_EQ(label->geometry(), before);
    EXPECT_EQ(changes_, 0);
}

TEST_F(TextObjectTest, AnEmptyTextIsAccepted)
{
    TELabel *label = AddLabel(20, 20);
    WhenModalShows([](QWidget *dialog) {
        // The old text starts out selected, so a single Delete empties the field.
        QTest::keyClick(dialog->findChild<QLineEdit *>("LabelText"), Qt::Key_Delete);
        QTest::mouseClick(Button(dialog, "Ok"), Qt::LeftButton);
    });
    label->EditText();
    // A null QString equals an empty one, so either form of empty caption passes.
    EXPECT_EQ(label->Caption(), QString());
}

TEST_F(TextObjectTest, FontCommandTakesTheChosenFontAndRefits)
{
    TELabel *label = AddLabel(20, 20);
    label->SetCaption("Wide enough text");
    WhenModalShows([](QWidget *dialog) {
        // The font chooser is looked up as a child of the dialog that opened, not as that dialog
        // itself.
        auto *faces = dialog->findChild<QFontDialog *>();
        QFont larger(faces->currentFont().family());
        larger.setPointSize(24);
        faces->setCurrentFont(larger);
        QTest::mouseClick(Button(dialog, "OK"), Qt::LeftButton);
    });
    ChooseFromMenu(label, {"Font"});
    EXPECT_EQ(label->Font().PointSize(), 24);
    // 24 points at 96 dots per inch are 24 * 96 / 72 = 32 pixels; the stored height has a minus
    // sign.
    EXPECT_EQ(label->Font().height, -32);
    const QFontMetrics metrics(label->Font().ToQFont());
    EXPECT_GE(label->Width(), metrics.horizontalAdvance("Wide enough text     "));
    EXPECT_GE(label->Height(), metrics.height());
    EXPECT_GT(changes_, 0);
}

TEST_F(TextObjectTest, PanelFontCommandSetsTheFontWithoutRefitting)
{
    TELabel *label = AddLabel(20, 20);
    const QSize before = label->size();
    StoredFont big;
    big.SetPointSize(30);
    label->SetObjectFont(big);
    EXPECT_EQ(label->Font(), big);
    EXPECT_EQ(label->size(), before);
    // The new font does not resize the label here; it only marks the layout as out of date, unlike
    // the "Font" command, which refits at once.
    EXPECT_TRUE(label->LayoutStale());
}

TEST_F(TextObjectTest, BackgroundColorCommandFillsTheObject)
{
    TELabel *label = AddLabel(20, 20);
    WhenModalShows([](QWidget *dialog) {
        auto *colors = qobject_cast<QColorDialog *>(dialog);
        ASSERT_TRUE(colors);
        colors->setCurrentColor(QColor(255, 255, 0));
        QTest::mouseClick(Button(dialog, "OK"), Qt::LeftButton);
    });
    ChooseFromMenu(label, {"Background Color"});
    EXPECT_EQ(label->BackColor(), RgbColor(255, 255, 0));
    // A new label is transparent and would not show the colour, so choosing one must also turn
    // Transparent off, in the object and in the menu's tick.
    EXPECT_FALSE(label->Transparent());
    EXPECT_FALSE(Item(label->ObjectMenu(), "Transparent")->isChecked());
    const QImage shown = label->grab().toImage();
    // Probed near the bottom right corner, where background and not text is expected.
    EXPECT_EQ(shown.pixelColor(label->Width() - 2, label->Height() - 2), QColor(255, 255, 0));
}

TEST_F(TextObjectTest, EffectsCommandAppliesTheChoiceOnOk)
{
    TELabel *label = AddLabel(20, 20);
    WhenModalShows([](QWidget *dialog) {
        auto *depth = dialog->findChild<QComboBox *>("ShadowDepth");
        depth->setFocus();
        // Three steps down must end at a depth of 3, so the list has to start at 0 and rise by one
        // for each entry.
        QTest::keyClick(depth, Qt::Key_Down);
        QTest::keyClick(depth, Qt::Key_Down);
        QTest::keyClick(depth, Qt::Key_Down);
        QTest::keyClick(dialog, Qt::Key_Return);
    });
    ChooseFromMenu(label, {"3D Effects"});
    EXPECT_EQ(label->DepthShadow(), 3);
    // SetDepthShadow reports nothing by itself, so this report must come from the command.
    EXPECT_GT(changes_, 0);
}
