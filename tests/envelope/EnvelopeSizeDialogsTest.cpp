/*
 * Drives the two envelope-size dialogs and the question for custom sides with simulated mouse and
 * key events, then compares what they show, their result and the envelope they hand back. A
 * fixture builds either dialog, with or without a printer, fills in the envelope and the settings
 * path, and only then shows it. Answers to modal questions are queued before the event that opens
 * them, and the count of unused answers tells whether a question came up. The tests of the
 * custom-size question construct that dialog directly and carry state from one instance to the
 * next through SW.ini.
 */
#include "envelope/CustomEnvelopeSizeDialog.h"
#include "envelope/EnvelopeSizes.h"
#include "envelope/TChooseEnvelopeLayout.h"
#include "envelope/TCreateEnvelope.h"
#include "platform/system/IniFile.h"
#include "platform/widgets/WhatsThis.h"
#include "report/PrinterDevice.h"

#include "CupsServers.h"
#include "DocumentDriver.h"
#include "StampwellTest.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <memory>
#include <optional>

namespace {

// The list items exactly as the size lists show them, double spaces and all.
const QStringList kListNames = {
    "Envelope #9 3 7/8 x 8 7/8 inches",
    "Envelope #10 4 1/8 x 9 1/2 inches",
    "Envelope #11 4 1/2 x 10 3/8 inches",
    "Envelope #12 4 3/4 x 11 inches",
    "Envelope #14 5 x 11 1/2 inches",
    "Envelope DL 110 x 220 mm",
    "Envelope C5 162 x 229 mm ",
    "Envelope C4  229 x 324 mm",
    "Envelope C6  114 x 162 mm",
    "Envelope C65 114 x 229 mm",
    "Envelope B4  250 x 353 mm",
    "Envelope B5  176 x 250 mm",
    "Envelope B6  176 x 125 mm",
    "Envelope 110 x 230 mm",
    "Envelope Monarch 3 7/8 x 7 1/2 inches",
    "6 3/4 Envelope 3 5/8 x 6 1/2 inches",
};
// The dialogs' lists end with the entry that asks for sides of the user's own.
const QStringList kDialogItems = kListNames + QStringList{"Custom size…"};

// Picks which dialog OpenOn() builds, and doubles as the parameter of the tests that run against
// both.
enum class Kind { Create, Choose };

// Holds whichever dialog is open through the common base class, so one test body can serve both.
// Opening a second dialog replaces the first.
class EnvelopeSizeDialogsTest : public StampwellTest {
protected:
    void TearDown() override
    {
        // The order matters: the dialog was given a plain pointer to the device, and the device
        // was created while the server was set up, so each goes before what it was built on. The
        // base class cleans up last.
        dialog_.reset();
        device_.reset();
        server_.reset();
        StampwellTest::TearDown();
    }

    // Opens a dialog as the main window does: the size and the printer handed in first.
    void Open(Kind kind, int code, bool withPrinter) { OpenOn(kind, CatalogueEnvelope(code), withPrinter); }

    // The server has to be in place before the device is constructed, and the device before the
    // dialog, which takes its address. With no device the dialog gets a null printer.
    void OpenOn(Kind kind, const EnvelopeSize &envelope, bool withPrinter)
    {
        if (withPrinter) {
            server_.emplace(CupsServer::Printers);
            device_.emplace();
        }
        const PrinterDevice *printer = device_ ? &*device_ : nullptr;
        if (kind == Kind::Create)
            dialog_ = std::make_unique<TCreateEnvelope>(printer, withPrinter);
        else
            dialog_ = std::make_unique<TChooseEnvelopeLayout>(printer, withPrinter);
        // Both fields must be set before show(), because the dialog picks its list row when it is
        // first shown and does not pick again later.
        dialog_->Envelope = envelope;
        dialog_->SettingsFileName = DataPath("SW.ini");
        dialog_->show();
        // A failed ASSERT leaves only this helper, not the test that called it, so the test body
        // would still run on.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog_.get()));
    }

    // The cast is unchecked, so this may be called only after a dialog of Kind::Create was opened.
    TCreateEnvelope *Create() const { return static_cast<TCreateEnvelope *>(dialog_.get()); }
    QListWidget *Sizes() const { return dialog_->ListOfSizes(); }

    void ClickSize(int index) const
    {
        // The list is shorter than its contents, and visualItemRect() answers in viewport
        // coordinates. Without scrolling first, the centre of a row further down would lie outside
        // the viewport and the click would miss it.
        QListWidgetItem *item = Sizes()->item(index);
        Sizes()->scrollToItem(item);
        QTest::mouseClick(Sizes()->viewport(), Qt::LeftButton, {}, Sizes()->visualItemRect(item).center());
    }

    void Click(const char *button) const
    {
        // Buttons are found by object name, not by caption, so renaming one in the dialog breaks
        // the tests that press it. Two buttons share the caption "Font", which a caption could not
        // tell apart.
        QTest::mouseClick(dialog_->findChild<QAbstractButton *>(button), Qt::LeftButton);
    }

    // Reads the texts from the widget itself, so the comparison also covers the order of the rows
    // and the custom entry at the end.
    QStringList Items() const
    {
        QStringList items;
        for (int row = 0; row < Sizes()->count(); ++row)
            items << Sizes()->item(row)->text();
        return items;
    }

    // Members are destroyed in reverse order of declaration, so this order gives the same dialog,
    // device, server sequence as TearDown().
    std::optional<UseCupsServer> server_;
    std::optional<PrinterDevice> device_;
    std::unique_ptr<EnvelopeSizeDialog> dialog_;
};

}  // namespace

TEST_F(EnvelopeSizeDialogsTest, CreateEnvelopeIsTheFixedDialogWithTheSixteenSizesAndCustom)
{
    Open(Kind::Create, 20, false);
    EXPECT_EQ(dialog_->windowTitle(), "Create Envelope");
    EXPECT_EQ(dialog_->size(), QSize(586, 368));
    EXPECT_EQ(Items(), kDialogItems);
    // The catalogue itself has just the sixteen names; the custom entry is added by the dialogs
    // and must not show up here.
    EXPECT_EQ(EnvelopeSizeListNames(), kListNames);
    EXPECT_EQ(Sizes()->geometry(), QRect(12, 38, 228, 211));
    EXPECT_EQ(Create()->MailingAddress()->geometry(), QRect(254, 38, 317, 109));
    EXPECT_EQ(Create()->ReturnAddress()->geometry(), QRect(254, 185, 317, 109));
    // The caret waits in the mailing address, so a user can type at once without clicking first.
    EXPECT_EQ(QApplication::focusWidget(), Create()->MailingAddress());
    const QList<std::pair<const char *, const char *>> captions = {
        {"Label1", "Envelope Size"}, {"Label2", "The Mailing Address"}, {"Label3", "Your Return Address"}};
    for (const auto &[name, caption] : captions)
        EXPECT_EQ(dialog_->findChild<QLabel *>(name)->text(), caption) << name;
    const QList<std::pair<const char *, const char *>> buttons = {
        {"FromClipboard", "From Clipboard"}, {"AddressFont", "Font"}, {"ReturnAddressFont", "Font"},
        {"OKButton", "Ok"}, {"Cancelbutton", "Cancel"}, {"Helpbutton", "Help"}, {"MouseHelpButton", ""}};
    for (const auto &[name, caption] : buttons)
        EXPECT_EQ(dialog_->findChild<QAbstractButton *>(name)->text(), caption) << name;
    // Without a printer the support line stays empty.
    EXPECT_TRUE(dialog_->Supported()->text().isEmpty());
}

TEST_F(EnvelopeSizeDialogsTest, EveryControlOfCreateEnvelopeExplainsItself)
{
    Open(Kind::Create, 20, false);
    const QList<std::pair<const char *, QString>> texts = {
        {"ListOfSizes", "Select one of these envelope sizes"},
        {"FromClipboard", "Click here to copy the address from the clipboard"},
        {"AddressFont", "Click here to change the font for the Address field\n\n(note: this will be saved between sessions)"},
        {"MailingAddress", "Enter the mailing address here"},
        {"ReturnAddressFont",
         "Click here to change the font for the Return Address field\n\n(note: this will be saved between sessions)"},
        {"ReturnAddress", "Enter the Return Address here\n\n(note: this will be saved between sessions)"},
        {"OKButton", "Click to save changes and exit "},
        {"Cancelbutton", "Click to cancel changes and exit"},
        {"Helpbutton", "Click to bring up the help for the program"}};
    for (const auto &[name, text] : texts)
        EXPECT_EQ(WhatsThisText(dialog_->findChild<QWidget *>(name)), text) << name;
    // The help button switches the pointer into a mode in which the next click asks about a
    // control. That click ends the mode and brings up the explanation.
    Click("MouseHelpButton");
    EXPECT_TRUE(InHelpPointerMode());
    QTest::mouseClick(dialog_->findChild<QWidget *>("FromClipboard"), Qt::LeftButton);
    EXPECT_FALSE(InHelpPointerMode());
    WhatsThisPopup *popup = dialog_->findChild<WhatsThisPopup *>();
    // An ASSERT, because the lines below dereference the popup.
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->Text(), "Click here to copy the address from the clipboard");
    popup->close();
}

TEST_F(EnvelopeSizeDialogsTest, EnvelopeSizeIsTheSmallDialogWithItsOwnTexts)
{
    Open(Kind::Choose, 20, false);
    EXPECT_EQ(dialog_->windowTitle(), "Envelope Size");
    EXPECT_EQ(dialog_->size(), QSize(311, 315));
    // The same seventeen entries as in the larger dialog, although the geometry and the help texts
    // differ.
    EXPECT_EQ(Items(), kDialogItems);
    EXPECT_EQ(Sizes()->geometry(), QRect(12, 9, 279, 191));
    const QList<std::pair<const char *, QString>> texts = {
        {"ListOfSizes", "Select the envelope size from this list"},
        {"OKButton", "Click to accept and continue defining the label layout"},
        {"Cancelbutton", "Click to cancel and return to the previous screen"},
        {"Helpbutton", "Click to bring up the help for the program"}};
    for (const auto &[name, text] : texts)
        EXPECT_EQ(WhatsThisText(dialog_->findChild<QWidget *>(name)), text) << name;
}

// The code is what the dialog is opened with and the row is where its selection must land. Unknown
// codes land on row 0.
struct SelectionCase {
    const char *name;
    Kind kind;
    int code;
    int row;
};

class FirstActivationTest : public EnvelopeSizeDialogsTest, public ::testing::WithParamInterface<SelectionCase> {};

TEST_P(FirstActivationTest, SelectsTheGivenSizeAndOkHandsItBack)
{
    const SelectionCase &c = GetParam();
    Open(c.kind, c.code, false);
    EXPECT_EQ(Sizes()->currentRow(), c.row);
    // Showing again does not select again.
    Sizes()->setCurrentRow(9);
    // Row 9 differs from every expected first row, so if the second show() selected from the code
    // again, the check after it would fail.
    dialog_->hide();
    dialog_->show();
    EXPECT_EQ(Sizes()->currentRow(), 9);
    Click("OKButton");
    EXPECT_EQ(dialog_->result(), QDialog::Accepted);
    // Row 9 is Envelope C65, code 32. The answer is therefore the same for each case, whatever
    // code the dialog was opened with.
    EXPECT_EQ(dialog_->Envelope.PaperSizeCode, 32);
}

// Code 24 falls in a gap of the catalogue and 99 lies past its end; both must fall back to the
// first row. Code 38 is the last catalogue entry, row 15.
INSTANTIATE_TEST_SUITE_P(
    Codes, FirstActivationTest,
    ::testing::Values(SelectionCase{"CreateNo10", Kind::Create, 20, 1}, SelectionCase{"CreateB6", Kind::Create, 35, 12},
                      SelectionCase{"CreateUnknownCode", Kind::Create, 24, 0},
                      SelectionCase{"ChooseNo10", Kind::Choose, 20, 1},
                      SelectionCase{"ChooseSixAndThreeQuarters", Kind::Choose, 38, 15},
                      SelectionCase{"ChooseUnknownCode", Kind::Choose, 99, 0}),
    [](const ::testing::TestParamInfo<SelectionCase> &info) { return std::string(info.param.name); });

TEST_F(EnvelopeSizeDialogsTest, CancelOrEscapeLeavesTheCodeToBeIgnored)
{
    Open(Kind::Choose, 20, false);
    // The selection is moved before cancelling, so the rejection is tested with a changed choice.
    // What the envelope field holds afterwards is not checked, as callers are to go by the result.
    ClickSize(7);
    Click("Cancelbutton");
    EXPECT_EQ(dialog_->result(), QDialog::Rejected);
    Open(Kind::Create, 20, false);
    QTest::keyClick(dialog_.get(), Qt::Key_Escape);
    EXPECT_EQ(dialog_->result(), QDialog::Rejected);
    EXPECT_FALSE(dialog_->isVisible());
}

TEST_F(EnvelopeSizeDialogsTest, TheSupportLineFollowsTheSelectionInBlackOrRed)
{
    REQUIRE_CUPS_SERVERS();
    for (Kind kind : {Kind::Create, Kind::Choose}) {
        Open(kind, 20, true);
        EXPECT_EQ(dialog_->Supported()->text(),
                  "This envelope size is supported by the current printer: EnvelopeWriter");
        EXPECT_EQ(dialog_->Supported()->palette().color(QPalette::WindowText), QColor(0, 0, 0));
        // Row 7 is Envelope C4, code 30. The codes skip 29, so a code cannot be worked out from
        // its row by adding a constant.
        ClickSize(7);
        EXPECT_EQ(dialog_->Supported()->text(),
                  "This envelope size is NOT supported by the current printer: EnvelopeWriter");
        EXPECT_EQ(dialog_->Supported()->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        EXPECT_EQ(dialog_->Envelope.PaperSizeCode, 30);
        // The field follows the selection straight away, without Ok, and for the keys as well as
        // the mouse: one step down from C4 is C6, code 31.
        QTest::keyClick(Sizes(), Qt::Key_Down);
        EXPECT_EQ(dialog_->Envelope.PaperSizeCode, 31);
        // The next round replaces the server and the device, so the dialog that points at the
        // device has to go first.
        dialog_.reset();
    }
}

TEST_F(EnvelopeSizeDialogsTest, FromClipboardPastesAtTheCaretOverTheSelection)
{
    Open(Kind::Create, 20, false);
    QApplication::clipboard()->setText("ACME Corp\n1 Main St");
    QPlainTextEdit *memo = Create()->MailingAddress();
    // The ten characters leave the caret at position 10. Four steps left put it at 6, just after
    // "XX", and two more with Shift select positions 4 to 6, so the paste replaces exactly "XX"
    // and keeps the text on both sides.
    QTest::keyClicks(memo, "To: XX end");
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(memo, Qt::Key_Left);
    QTest::keyClick(memo, Qt::Key_Left, Qt::ShiftModifier);
    QTest::keyClick(memo, Qt::Key_Left, Qt::ShiftModifier);
    Click("FromClipboard");
    EXPECT_EQ(memo->toPlainText(), "To: ACME Corp\n1 Main St end");
    // The pasted line break splits the memo, so the text before the caret joins the first pasted
    // line and the text after it joins the last.
    EXPECT_EQ(TCreateEnvelope::Lines(memo), QStringList({"To: ACME Corp", "1 Main St end"}));
}

TEST_F(EnvelopeSizeDialogsTest, TheMemosShowTheirFontsAndHandThemBack)
{
    Open(Kind::Create, 20, false);
    // Differs from the default in name, style and colour, so a property that was dropped on the
    // way in or out would show up in the comparison.
    StoredFont serif;
    serif.name = "DejaVu Serif";
    serif.SetPointSize(14);
    serif.style = StoredFont::fsItalic;
    serif.color = RgbColor(0, 0, 255);
    Create()->SetMailingFont(serif);
    EXPECT_EQ(Create()->MailingFont(), serif);
    EXPECT_EQ(Create()->MailingAddress()->font().family(), "DejaVu Serif");
    EXPECT_TRUE(Create()->MailingAddress()->font().italic());
    // A QFont carries no colour, so the colour has to arrive through the palette of the memo.
    EXPECT_EQ(Create()->MailingAddress()->palette().color(QPalette::Text), QColor(0, 0, 255));
    // The two memos keep separate fonts: setting the mailing font leaves the return font at its
    // default.
    EXPECT_EQ(Create()->ReturnFont(), StoredFont());
}

TEST_F(EnvelopeSizeDialogsTest, MemoLinesCountAsAListOfLinesDoes)
{
    // A line break ends a line instead of starting a new one. No text gives no lines, a lone break
    // gives one empty line, and a final break adds nothing, while an empty line in the middle is
    // kept. A carriage return with its line feed counts as one break.
    EXPECT_EQ(TCreateEnvelope::Lines(QString()), QStringList());
    EXPECT_EQ(TCreateEnvelope::Lines(QString("\n")), QStringList({""}));
    EXPECT_EQ(TCreateEnvelope::Lines(QString("a\r\nb\r\n")), QStringList({"a", "b"}));
    EXPECT_EQ(TCreateEnvelope::Lines(QString("a\n\nb")), QStringList({"a", "", "b"}));
}

namespace {

// The catalogue sizes fill rows 0 to 15, so the custom entry comes right after them. Adding a size
// to the catalogue moves it.
constexpr int kCustomRow = 16;

// Runs each test below once for either dialog, since the custom entry must behave the same in
// both.
class CustomEntryTest : public EnvelopeSizeDialogsTest, public ::testing::WithParamInterface<Kind> {
protected:
    QString CustomRowText() const { return Sizes()->item(kCustomRow)->text(); }
};

// Supplies the suffix of the test name, which GoogleTest allows to hold only letters, digits and
// underscores.
std::string KindName(const ::testing::TestParamInfo<Kind> &info)
{
    return info.param == Kind::Create ? "CreateEnvelope" : "EnvelopeSize";
}

}  // namespace

// The width runs across and the height down, as the panel will show them, whichever is the
// longer; a click on the chosen entry asks again, starting from the sides it holds.
TEST_P(CustomEntryTest, ChoosingItAsksForWidthAndHeightAndOkHandsThemBack)
{
    Open(GetParam(), 20, false);
    AnswerModals({EnterCustomSize("11.625", "8.21875")});
    ClickSize(kCustomRow);
    Settle();
    EXPECT_EQ(Sizes()->currentRow(), kCustomRow);
    EXPECT_EQ(CustomRowText(), "Custom size… (11.625 × 8.21875 in)");

    QStringList shown;
    // Reads both fields before typing over them, which shows what the question started with. The
    // lambda writes to shown by reference, so that list has to outlive the answer.
    AnswerModals({[&](QWidget *ask) {
        auto *custom = qobject_cast<CustomEnvelopeSizeDialog *>(ask);
        ASSERT_NE(custom, nullptr);
        shown << custom->WidthEdit()->text() << custom->HeightEdit()->text();
        EnterCustomSize("5.75", "8.75")(ask);
    }});
    ClickSize(kCustomRow);
    Settle();
    EXPECT_EQ(shown, QStringList({"11.625", "8.21875"}));
    EXPECT_EQ(CustomRowText(), "Custom size… (5.75 × 8.75 in)");
    Click("OKButton");
    EXPECT_EQ(dialog_->result(), QDialog::Accepted);
    // The first side of EnvelopeSize runs down and the second across, so a width of 5.75 and a
    // height of 8.75 come back as 8.75, 5.75. These values are exact in single precision, which
    // lets them be compared for equality.
    EXPECT_EQ(dialog_->Envelope, (EnvelopeSize{8.75f, 5.75f, kCustomPaperSizeCode}));
    // Zero means that each queued answer met a question; a question that never opened would leave
    // its answer over.
    EXPECT_EQ(ForgetUnusedAnswers(), 0);
}

// A click on the entry asks at once; a question cancelled before any sides were given goes
// back to the size chosen before.
TEST_P(CustomEntryTest, CancellingTheFirstQuestionGoesBackToTheSizeBefore)
{
    Open(GetParam(), 38, false);
    // Code 38 selects row 15. The row is read from the list, so the check holds for whatever row
    // the dialog started on.
    const int before = Sizes()->currentRow();
    AnswerModals({ClickButton("Cancel")});
    ClickSize(kCustomRow);
    Settle();
    EXPECT_EQ(Sizes()->currentRow(), before);
    EXPECT_EQ(CustomRowText(), "Custom size…");
    EXPECT_EQ(ForgetUnusedAnswers(), 0);

    // Now the entry has sides. Cancelling a later question has to keep both the row and the 9 by 6
    // given earlier, instead of going back to the catalogue size.
    AnswerModals({EnterCustomSize("9", "6")});
    ClickSize(kCustomRow);
    Settle();
    AnswerModals({ClickButton("Cancel")});
    ClickSize(kCustomRow);
    Settle();
    EXPECT_EQ(Sizes()->currentRow(), kCustomRow);
    Click("OKButton");
    EXPECT_EQ(dialog_->Envelope, (EnvelopeSize{6.0f, 9.0f, kCustomPaperSizeCode}));
    EXPECT_EQ(ForgetUnusedAnswers(), 0);
}

// Walking the list with the keys never opens the question on its own, also onto the custom
// entry; Enter there asks, as Ok does, and hands the sides back.
TEST_P(CustomEntryTest, TheKeysOnlyMoveOntoTheEntryAndEnterAsks)
{
    Open(GetParam(), 20, false);
    // From row 1 the keys reach the custom entry three times: End jumps to it, Up and Down leave
    // it and return, and after Home and Page Down the last End reaches it again.
    for (Qt::Key key : {Qt::Key_End, Qt::Key_Up, Qt::Key_Down, Qt::Key_Home, Qt::Key_PageDown, Qt::Key_End}) {
        // The queued Cancel must stay unused. It is there so that a question opened by mistake is
        // closed and counted, and does not leave the test waiting on a modal dialog.
        AnswerModals({ClickButton("Cancel")});
        QTest::keyClick(Sizes(), key);
        Settle();
        EXPECT_EQ(ForgetUnusedAnswers(), 1) << "asked after key " << key;
    }
    EXPECT_EQ(Sizes()->currentRow(), kCustomRow);
    EXPECT_EQ(CustomRowText(), "Custom size…");
    EXPECT_TRUE(dialog_->isVisible());

    AnswerModals({EnterCustomSize("9", "6")});
    // One key press does the whole job: the question opens, its sides are taken and the dialog
    // itself is accepted, with no click on Ok.
    QTest::keyClick(Sizes(), Qt::Key_Return);
    Settle();
    EXPECT_EQ(ForgetUnusedAnswers(), 0);
    EXPECT_EQ(dialog_->result(), QDialog::Accepted);
    EXPECT_EQ(dialog_->Envelope, (EnvelopeSize{6.0f, 9.0f, kCustomPaperSizeCode}));
}

// A document's custom envelope selects the entry with its sides without asking, and the
// support line answers for those sides: the envelope printer takes custom sizes up to 8.5 by
// 14 inches.
TEST_P(CustomEntryTest, OpeningOnACustomEnvelopeSelectsTheEntryShowingItsSides)
{
    REQUIRE_CUPS_SERVERS();
    OpenOn(GetParam(), EnvelopeSize{8.21875f, 11.625f, kCustomPaperSizeCode}, true);
    Settle();
    EXPECT_EQ(Sizes()->currentRow(), kCustomRow);
    EXPECT_EQ(CustomRowText(), "Custom size… (11.625 × 8.21875 in)");
    // The question would be a child of the dialog while open, so finding none shows that selecting
    // the entry on opening did not ask.
    EXPECT_EQ(dialog_->findChild<CustomEnvelopeSizeDialog *>(), nullptr);
    EXPECT_EQ(dialog_->Supported()->text(), "This envelope size is supported by the current printer: EnvelopeWriter");

    // The shorter side, 9 inches, is over the 8.5 the printer takes, so the line has to change
    // although 12 is below 14. Before, 8.21875 by 11.625 fitted both limits.
    AnswerModals({EnterCustomSize("12", "9")});
    ClickSize(kCustomRow);
    Settle();
    EXPECT_EQ(dialog_->Supported()->text(),
              "This envelope size is NOT supported by the current printer: EnvelopeWriter");
    EXPECT_EQ(dialog_->Supported()->palette().color(QPalette::WindowText), QColor(255, 0, 0));
}


// The size list shows whole rows only, scrolled to its top or its end.
TEST_P(CustomEntryTest, TheSizeListShowsWholeRows)
{
    Open(GetParam(), 20, false);
    QListWidget *list = Sizes();
    // Viewport coordinates, the same that visualItemRect() uses, so the two can be compared
    // directly, also after scrolling.
    const QRect shown = list->viewport()->rect();
    const auto cutRows = [&]() {
        QStringList cut;
        for (int row = 0; row < list->count(); ++row) {
            // A row is cut when it touches the viewport without lying wholly inside it. Rows
            // scrolled out of sight do not touch it and are not counted.
            const QRect place = list->visualItemRect(list->item(row));
            if (place.intersects(shown) && !shown.contains(place))
                cut << list->item(row)->text();
        }
        return cut;
    };
    EXPECT_EQ(cutRows(), QStringList());
    // At the far end the top edge is the one that could cut a row, and the last row has to be in
    // full view.
    list->verticalScrollBar()->setValue(list->verticalScrollBar()->maximum());
    Settle();
    EXPECT_EQ(cutRows(), QStringList());
    EXPECT_TRUE(shown.contains(list->visualItemRect(list->item(list->count() - 1))));
}

INSTANTIATE_TEST_SUITE_P(BothDialogs, CustomEntryTest, ::testing::Values(Kind::Create, Kind::Choose), KindName);

namespace {

class CustomSizeDialogTest : public StampwellTest {
protected:
    // Shows the dialog without running it modally, so the test keeps control and reads the result
    // itself. The instances share one settings file, which is how a later one sees what an earlier
    // one stored.
    std::unique_ptr<CustomEnvelopeSizeDialog> Show(std::optional<QSizeF> initial = std::nullopt)
    {
        auto dialog = std::make_unique<CustomEnvelopeSizeDialog>(DataPath("SW.ini"), initial);
        dialog->show();
        // An EXPECT, because ASSERT macros cannot be used in a function that returns a value.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
        return dialog;
    }

    // Enters a size as a user would; true when the dialog took it.
    bool Enter(const QString &width, const QString &height, const QString &unit = QString())
    {
        // The dialog is destroyed on return, so the next call starts with a new instance that
        // knows only what was stored.
        const std::unique_ptr<CustomEnvelopeSizeDialog> dialog = Show();
        EnterCustomSize(width, height, unit)(dialog.get());
        return dialog->result() == QDialog::Accepted;
    }

    static QStringList Recent(const CustomEnvelopeSizeDialog &dialog)
    {
        QStringList texts;
        for (int row = 0; row < dialog.RecentSizes()->count(); ++row)
            texts << dialog.RecentSizes()->item(row)->text();
        return texts;
    }
};

// The sides are kept as text because the typed form is under test, including commas, words and an
// empty field.
struct RangeCase {
    const char *name;
    const char *width;
    const char *height;
    const char *unit;
    bool accepted;
    QSizeF inches;  // what an accepted one hands back
};

// Without this GoogleTest would print the struct as raw bytes in its failure messages.
void PrintTo(const RangeCase &c, std::ostream *out)
{
    *out << c.name;
}

class CustomSizeRangeTest : public CustomSizeDialogTest, public ::testing::WithParamInterface<RangeCase> {};

}  // namespace

// Sides from 2 to 17 inches are taken, in either unit and at the very limits; anything else
// is refused with a message that says the limits, and the dialog stays open for another try.
TEST_P(CustomSizeRangeTest, SidesOutsideTheLimitsAreRefusedWithAMessage)
{
    const RangeCase &c = GetParam();
    const std::unique_ptr<CustomEnvelopeSizeDialog> dialog = Show();
    // Filled in through the pointer when the message is answered. The answer is queued only for
    // sides that must be refused, and it has to be waiting before they are entered, because the
    // message is modal.
    SeenMessage refusal;
    if (!c.accepted)
        AnswerModals({ClickButton("OK", &refusal)});
    EnterCustomSize(c.width, c.height, c.unit)(dialog.get());
    Settle();
    EXPECT_EQ(ForgetUnusedAnswers(), 0);
    if (c.accepted) {
        EXPECT_EQ(dialog->result(), QDialog::Accepted);
        EXPECT_EQ(dialog->SizeInches(), c.inches);
    } else {
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(refusal.text, "The width and the height must each be a number from 2 to 17 inches (50.8 to 431.8 mm).");
    }
}

// In millimetres the limits are 17 x 25.4 = 431.8 and 2 x 25.4 = 50.8. A side of 17 millimetres is
// only about 0.67 inch, so it is refused although 17 would pass as inches.
INSTANTIATE_TEST_SUITE_P(
    Sides, CustomSizeRangeTest,
    ::testing::Values(RangeCase{"SmallestAndLargestInInches", "2", "17", "inches", true, QSizeF(2, 17)},
                      RangeCase{"LimitsInMillimetres", "431.8", "50.8", "millimetres", true, QSizeF(17, 2)},
                      RangeCase{"CommaForThePoint", "5,75", "8,75", "inches", true, QSizeF(5.75, 8.75)},
                      RangeCase{"TooNarrow", "1.99", "5", "inches", false, {}},
                      RangeCase{"TooTall", "5", "17.01", "inches", false, {}},
                      RangeCase{"SeventeenInchesAreNot17mm", "17", "100", "millimetres", false, {}},
                      RangeCase{"NotANumber", "five", "8", "inches", false, {}},
                      RangeCase{"Empty", "", "8", "inches", false, {}}),
    [](const ::testing::TestParamInfo<RangeCase> &info) { return std::string(info.param.name); });

// Switching the unit keeps the lengths typed; the unit chosen is the one the next dialog
// starts in, and the recent sizes show in it.
TEST_F(CustomSizeDialogTest, TheUnitIsRememberedAndSwitchingItKeepsTheLengths)
{
    {
        // The inner scope destroys this dialog before the second is built, so the unit and size
        // seen there can only have come from the settings.
        const std::unique_ptr<CustomEnvelopeSizeDialog> dialog = Show();
        EXPECT_EQ(dialog->UnitBox()->currentText(), "inches");
        QTest::keyClicks(dialog->WidthEdit(), "4");
        QTest::keyClicks(dialog->HeightEdit(), "8.5");
        // 4 x 25.4 = 101.6 and 8.5 x 25.4 = 215.9: the fields are converted and not merely
        // relabelled, and SizeInches() still gives inches afterwards.
        dialog->UnitBox()->setCurrentIndex(dialog->UnitBox()->findText("millimetres"));
        EXPECT_EQ(dialog->WidthEdit()->text(), "101.6");
        EXPECT_EQ(dialog->HeightEdit()->text(), "215.9");
        QTest::mouseClick(dialog->findChild<QAbstractButton *>("OKButton"), Qt::LeftButton);
        EXPECT_EQ(dialog->SizeInches(), QSizeF(4, 8.5));
    }
    const std::unique_ptr<CustomEnvelopeSizeDialog> dialog = Show();
    EXPECT_EQ(dialog->UnitBox()->currentText(), "millimetres");
    EXPECT_EQ(Recent(*dialog), QStringList({"101.6 × 215.9 mm"}));
    // Shown without initial sides, the dialog starts from the latest recent size, in the
    // remembered unit.
    EXPECT_EQ(dialog->WidthEdit()->text(), "101.6");
    dialog->UnitBox()->setCurrentIndex(dialog->UnitBox()->findText("inches"));
    EXPECT_EQ(Recent(*dialog), QStringList({"4 × 8.5 in"}));
    EXPECT_EQ(dialog->HeightEdit()->text(), "8.5");
}

// The five latest sizes come back latest first, an entry typed again only moves to the
// front; clicking one fills the sides and a double-click takes it at once.
TEST_F(CustomSizeDialogTest, RecentSizesComeBackLatestFirstWithoutDuplicates)
{
    // After six sizes the list holds 8 x 11, 7 x 10, 6 x 9, 5 x 8 and 4 x 7, with 3 x 6 pushed
    // out. Entering 5 x 8 again moves it from fourth place to the front and drops nothing.
    for (const auto &[width, height] : {std::pair("3", "6"), {"4", "7"}, {"5", "8"}, {"6", "9"}, {"7", "10"},
                                        {"8", "11"}, {"5", "8"}})
        ASSERT_TRUE(Enter(width, height));
    // A refused size is no recent one.
    AnswerModals({ClickButton("OK")});
    // A side of 1 inch is below the limit of 2, so the queued OK closes the refusal and the list
    // must stay as it was.
    ASSERT_FALSE(Enter("1", "1"));
    Settle();
    const std::unique_ptr<CustomEnvelopeSizeDialog> dialog = Show();
    EXPECT_EQ(Recent(*dialog),
              QStringList({"5 × 8 in", "8 × 11 in", "7 × 10 in", "6 × 9 in", "4 × 7 in"}));
    QListWidget *recent = dialog->RecentSizes();
    // Row 2 is 7 x 10. A single click fills the fields but leaves the dialog open, so the
    // double-click below can still be sent.
    QTest::mouseClick(recent->viewport(), Qt::LeftButton, {}, recent->visualItemRect(recent->item(2)).center());
    EXPECT_EQ(dialog->WidthEdit()->text(), "7");
    EXPECT_EQ(dialog->HeightEdit()->text(), "10");
    const QPoint fourth = recent->visualItemRect(recent->item(3)).center();
    // A double-click is a click followed by a second press that the view sees as doubled.
    QTest::mouseClick(recent->viewport(), Qt::LeftButton, {}, fourth);
    QTest::mouseDClick(recent->viewport(), Qt::LeftButton, {}, fourth);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(dialog->SizeInches(), QSizeF(6, 9));
    // The size just taken becomes the first entry, written in inches with a plain x and not as the
    // list displays it.
    EXPECT_EQ(IniFile(DataPath("SW.ini")).ReadString("Custom Envelope Sizes", "Size1", ""), "6x9");
}
