#include "envelope/EnvelopeSizes.h"
#include "envelope/TChooseEnvelopeLayout.h"
#include "envelope/TCreateEnvelope.h"
#include "platform/widgets/WhatsThis.h"
#include "report/PrinterDevice.h"

#include "CupsServers.h"
#include "StampwellTest.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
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

enum class Kind { Create, Choose };

class EnvelopeSizeDialogsTest : public StampwellTest {
protected:
    void TearDown() override
    {
        dialog_.reset();
        device_.reset();
        server_.reset();
        StampwellTest::TearDown();
    }

    // Opens a dialog as the main window does: the code and the printer handed in first.
    void Open(Kind kind, int code, bool withPrinter)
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
        dialog_->Envelope = CatalogueEnvelope(code);
        dialog_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog_.get()));
    }

    TCreateEnvelope *Create() const { return static_cast<TCreateEnvelope *>(dialog_.get()); }
    QListWidget *Sizes() const { return dialog_->ListOfSizes(); }

    void ClickSize(int index) const
    {
        QListWidgetItem *item = Sizes()->item(index);
        Sizes()->scrollToItem(item);
        QTest::mouseClick(Sizes()->viewport(), Qt::LeftButton, {}, Sizes()->visualItemRect(item).center());
    }

    void Click(const char *button) const
    {
        QTest::mouseClick(dialog_->findChild<QAbstractButton *>(button), Qt::LeftButton);
    }

    QStringList Items() const
    {
        QStringList items;
        for (int row = 0; row < Sizes()->count(); ++row)
            items << Sizes()->item(row)->text();
        return items;
    }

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
    EXPECT_EQ(EnvelopeSizeListNames(), kListNames);
    EXPECT_EQ(Sizes()->geometry(), QRect(12, 38, 228, 211));
    EXPECT_EQ(Create()->MailingAddress()->geometry(), QRect(254, 38, 317, 109));
    EXPECT_EQ(Create()->ReturnAddress()->geometry(), QRect(254, 185, 317, 109));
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
        {"ListOfSizes", "Select one of these Windows envelope sizes"},
        {"FromClipboard", "Click here to copy the address from the Windows clipboard"},
        {"AddressFont", "Click here to change the font for the Address field\n\n(note: this will be saved between sessions)"},
        {"MailingAddress", "Enter the mailing address here"},
        {"ReturnAddressFont",
         "Click here to change the font for the Return Address field\n\n(note: this will be saved between sessions)"},
        {"ReturnAddress", "Enter the Return Address here\n\n(note: this will be saved between sessions)"},
        {"OKButton", "Click to save changes and exit "},
        {"Cancelbutton", "Click to cancel changes and exit"},
        {"Helpbutton", "Click to bring up Windows Help for the program"}};
    for (const auto &[name, text] : texts)
        EXPECT_EQ(WhatsThisText(dialog_->findChild<QWidget *>(name)), text) << name;
    Click("MouseHelpButton");
    EXPECT_TRUE(InHelpPointerMode());
    QTest::mouseClick(dialog_->findChild<QWidget *>("FromClipboard"), Qt::LeftButton);
    EXPECT_FALSE(InHelpPointerMode());
    WhatsThisPopup *popup = dialog_->findChild<WhatsThisPopup *>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->Text(), "Click here to copy the address from the Windows clipboard");
    popup->close();
}

TEST_F(EnvelopeSizeDialogsTest, EnvelopeSizeIsTheSmallDialogWithItsOwnTexts)
{
    Open(Kind::Choose, 20, false);
    EXPECT_EQ(dialog_->windowTitle(), "Envelope Size");
    EXPECT_EQ(dialog_->size(), QSize(311, 315));
    EXPECT_EQ(Items(), kDialogItems);
    EXPECT_EQ(Sizes()->geometry(), QRect(12, 9, 279, 191));
    const QList<std::pair<const char *, QString>> texts = {
        {"ListOfSizes", "Select the Windows envelope size from this list"},
        {"OKButton", "Click to accept and continue defining the label layout"},
        {"Cancelbutton", "Click to cancel and return to the previous screen"},
        {"Helpbutton", "Click to bring up Windows Help for the program"}};
    for (const auto &[name, text] : texts)
        EXPECT_EQ(WhatsThisText(dialog_->findChild<QWidget *>(name)), text) << name;
}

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
    dialog_->hide();
    dialog_->show();
    EXPECT_EQ(Sizes()->currentRow(), 9);
    Click("OKButton");
    EXPECT_EQ(dialog_->result(), QDialog::Accepted);
    EXPECT_EQ(dialog_->Envelope.PaperSizeCode, 32);
}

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
        ClickSize(7);
        EXPECT_EQ(dialog_->Supported()->text(),
                  "This envelope size is NOT supported by the current printer: EnvelopeWriter");
        EXPECT_EQ(dialog_->Supported()->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        EXPECT_EQ(dialog_->Envelope.PaperSizeCode, 30);
        QTest::keyClick(Sizes(), Qt::Key_Down);
        EXPECT_EQ(dialog_->Envelope.PaperSizeCode, 31);
        dialog_.reset();
    }
}

TEST_F(EnvelopeSizeDialogsTest, FromClipboardPastesAtTheCaretOverTheSelection)
{
    Open(Kind::Create, 20, false);
    QApplication::clipboard()->setText("ACME Corp\n1 Main St");
    QPlainTextEdit *memo = Create()->MailingAddress();
    QTest::keyClicks(memo, "To: XX end");
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(memo, Qt::Key_Left);
    QTest::keyClick(memo, Qt::Key_Left, Qt::ShiftModifier);
    QTest::keyClick(memo, Qt::Key_Left, Qt::ShiftModifier);
    Click("FromClipboard");
    EXPECT_EQ(memo->toPlainText(), "To: ACME Corp\n1 Main St end");
    EXPECT_EQ(TCreateEnvelope::Lines(memo), QStringList({"To: ACME Corp", "1 Main St end"}));
}

TEST_F(EnvelopeSizeDialogsTest, TheMemosShowTheirFontsAndHandThemBack)
{
    Open(Kind::Create, 20, false);
    StoredFont serif;
    serif.name = "DejaVu Serif";
    serif.SetPointSize(14);
    serif.style = StoredFont::fsItalic;
    serif.color = RgbColor(0, 0, 255);
    Create()->SetMailingFont(serif);
    EXPECT_EQ(Create()->MailingFont(), serif);
    EXPECT_EQ(Create()->MailingAddress()->font().family(), "DejaVu Serif");
    EXPECT_TRUE(Create()->MailingAddress()->font().italic());
    EXPECT_EQ(Create()->MailingAddress()->palette().color(QPalette::Text), QColor(0, 0, 255));
    EXPECT_EQ(Create()->ReturnFont(), StoredFont());
}

TEST_F(EnvelopeSizeDialogsTest, MemoLinesCountAsAListOfLinesDoes)
{
    EXPECT_EQ(TCreateEnvelope::Lines(QString()), QStringList());
    EXPECT_EQ(TCreateEnvelope::Lines(QString("\n")), QStringList({""}));
    EXPECT_EQ(TCreateEnvelope::Lines(QString("a\r\nb\r\n")), QStringList({"a", "b"}));
    EXPECT_EQ(TCreateEnvelope::Lines(QString("a\n\nb")), QStringList({"a", "", "b"}));
}
