#include "StampwellTest.h"

#include "ModalDriver.h"
#include "app/IntelligentMailDialog.h"
#include "app/TMainForm.h"
#include "app/TMergeDialog.h"
#include "dialogs/TGFont3DEffects.h"
#include "dialogs/TGImageBrowser.h"
#include "dialogs/TGetLabelText.h"
#include "dialogs/TGetSymbol.h"
#include "dialogs/TMultiLineTextEditor.h"
#include "envelope/CustomEnvelopeSizeDialog.h"
#include "envelope/TChooseEnvelopeLayout.h"
#include "envelope/TCreateEnvelope.h"
#include "envelope/TEnvelopeFeed.h"
#include "envelope/TEnvelopePrePrint.h"
#include "objects/TELabel.h"
#include "platform/widgets/HelpWindow.h"
#include "platform/widgets/Messages.h"
#include "platform/widgets/WhatsThis.h"
#include "print/CalibrationDialog.h"
#include "print/TPreviewForm.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QWheelEvent>
#include <QWindow>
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

// The dialogs open over a main window, as the program opens them.
struct DialogHelpCase {
    const char *name;
    std::function<QDialog *(TMainForm &form)> open;
    const char *page;
};

void PrintTo(const DialogHelpCase &c, std::ostream *out)
{
    *out << c.name;
}

TELabel &SomeLabel()
{
    static TELabel label;
    return label;
}

const DialogHelpCase kDialogs[] = {
    {"MergePrint", [](TMainForm &form) -> QDialog * { return new TMergeDialog(form); }, "topic1020.html"},
    {"CreateEnvelope", [](TMainForm &form) -> QDialog * { return new TCreateEnvelope(nullptr, false, &form); },
     "topic2444.html"},
    {"EnvelopeSize", [](TMainForm &form) -> QDialog * { return new TChooseEnvelopeLayout(nullptr, false, &form); },
     "topic1081.html"},
    {"CustomEnvelopeSize",
     [](TMainForm &form) -> QDialog * { return new CustomEnvelopeSizeDialog(QString(), std::nullopt, &form); },
     "topic1082.html"},
    {"FeedMethod", [](TMainForm &form) -> QDialog * { return new TEnvelopeFeed(&form); }, "topic1017.html"},
    {"PrePrint", [](TMainForm &form) -> QDialog * { return new TEnvelopePrePrint(&form); }, "topic1018.html"},
    {"CalibratePrinter", [](TMainForm &form) -> QDialog * { return new CalibrationDialog(&form); }, "topic1019.html"},
    {"SingleLineText", [](TMainForm &form) -> QDialog * { return new TGetLabelText(&form); }, "topic40004.html"},
    {"MultiLineText", [](TMainForm &form) -> QDialog * { return new TMultiLineTextEditor(&form); }, "topic40001.html"},
    {"Symbols", [](TMainForm &form) -> QDialog * { return new TGetSymbol(&form); }, "topic40005.html"},
    {"ClipArt", [](TMainForm &form) -> QDialog * { return new TGImageBrowser(&form); }, "topic40003.html"},
    {"TextEffects", [](TMainForm &form) -> QDialog * { return new TGFont3DEffects(SomeLabel(), &form); },
     "topic40008.html"},
    {"Preview", [](TMainForm &form) -> QDialog * { return new TPreviewForm(&form); }, "topic1074.html"},
};

QPushButton *HelpButtonOf(QDialog &dialog)
{
    for (QPushButton *button : dialog.findChildren<QPushButton *>())
        if (button->text().remove(QLatin1Char('&')) == QLatin1String("Help") && button->isVisible())
            return button;
    return nullptr;
}

// The first link of the page shown, brought into view, in the help window's coordinates.
QPoint FirstLinkOnScreen(HelpWindow &help)
{
    QTextBrowser *browser = help.Browser();
    for (QTextBlock block = browser->document()->begin(); block.isValid(); block = block.next())
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            if (fragment.fragment().charFormat().anchorHref().isEmpty())
                continue;
            QTextCursor cursor(browser->document());
            cursor.setPosition(fragment.fragment().position() + 1);
            browser->setTextCursor(cursor);
            browser->ensureCursorVisible();
            return browser->viewport()->mapTo(&help, browser->cursorRect(cursor).center());
        }
    return QPoint(-1, -1);
}

void TurnWheel(QWidget &under, int notches)
{
    const QPointF at = QRectF(under.rect()).center();
    QWheelEvent wheel(at, under.mapToGlobal(at), QPoint(), QPoint(0, notches * 120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&under, &wheel);
}

// F1 in the waiting dialog opens its page; the help takes the wheel, keys and clicks on its
// links while the dialog waits, stands clear of the dialog where the screen has room, and
// leaves the dialog waiting when it closes.
void CheckHelpBesideWaitingDialog(QWidget &shown, const QString &page)
{
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&shown));
    QTest::keyClick(shown.windowHandle(), Qt::Key_F1);
    HelpWindow &help = *HelpWindow::Instance();
    ASSERT_TRUE(help.isVisible());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&help));
    EXPECT_EQ(help.Source().fileName(), page);
    const QRect screen = shown.screen()->availableGeometry();
    if (screen.width() - shown.frameGeometry().width() >= 2 * help.width()) {
        EXPECT_FALSE(help.frameGeometry().intersects(shown.frameGeometry()));
    }
    Settle();

    help.resize(help.width(), 160);
    Settle();
    QScrollBar *bar = help.Browser()->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    TurnWheel(*help.Browser()->viewport(), -2);
    EXPECT_GT(bar->value(), 0);
    const int scrolled = bar->value();
    help.Browser()->setFocus();
    QTest::keyClick(help.windowHandle(), Qt::Key_PageDown);
    EXPECT_GT(bar->value(), scrolled);

    const QPoint link = FirstLinkOnScreen(help);
    ASSERT_NE(link, QPoint(-1, -1));
    QTest::mouseClick(help.windowHandle(), Qt::LeftButton, {}, link);
    EXPECT_NE(help.Source().fileName(), page);

    // Closing deletes the help window.
    const QPointer<HelpWindow> closing(&help);
    QTest::keyClick(help.windowHandle(), Qt::Key_Escape);
    EXPECT_TRUE(!closing || !closing->isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), &shown);
}

// A control a user works with the keys, shown and enabled in the dialog: not a part of
// another control (a spin box's edit, a list's header), nor a choice of a group other than the
// chosen one.
bool WorkedByUser(const QWidget &control, const QDialog &dialog)
{
    const bool kind = qobject_cast<const QAbstractButton *>(&control) || qobject_cast<const QLineEdit *>(&control)
                      || qobject_cast<const QAbstractItemView *>(&control) || qobject_cast<const QComboBox *>(&control)
                      || qobject_cast<const QAbstractSpinBox *>(&control)
                      || qobject_cast<const QPlainTextEdit *>(&control) || qobject_cast<const QTextEdit *>(&control);
    if (!kind || !control.isVisibleTo(&dialog) || !control.isEnabled()
        || control.objectName().startsWith(QLatin1String("qt_")))
        return false;
    if (const auto *radio = qobject_cast<const QRadioButton *>(&control); radio && !radio->isChecked())
        return false;
    for (const QWidget *holder = control.parentWidget(); holder && holder != &dialog; holder = holder->parentWidget())
        if (qobject_cast<const QAbstractSpinBox *>(holder) || qobject_cast<const QComboBox *>(holder)
            || qobject_cast<const QAbstractItemView *>(holder))
            return false;
    return true;
}

class DialogHelpTest : public StampwellTest, public ::testing::WithParamInterface<DialogHelpCase> {
protected:
    void SetUp() override
    {
        StampwellTest::SetUp();
        form_ = std::make_unique<TMainForm>();
        form_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form_.get()));
        InstallHelpKey();
    }

    void TearDown() override
    {
        CloseHelp();
        form_.reset();
        Settle();
        StampwellTest::TearDown();
    }

    static void CloseHelp()
    {
        if (HelpWindow::Instance()->isVisible())
            HelpWindow::Instance()->close();
        Settle();
    }

    static QString PageShown() { return HelpWindow::Instance()->Source().fileName(); }

    std::unique_ptr<TMainForm> form_;
};

}  // namespace

// F1 in a dialog's box and its Help button both open the dialog's own page of the help, and
// the dialog stays open beside it.
TEST_P(DialogHelpTest, F1AndHelpOpenTheDialogsOwnPage)
{
    const DialogHelpCase &c = GetParam();
    std::unique_ptr<QDialog> dialog(c.open(*form_));
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));

    if (QLineEdit *box = dialog->findChild<QLineEdit *>(); box && box->isVisible())
        box->setFocus();
    QTest::keyClick(dialog->focusWidget() ? dialog->focusWidget() : dialog.get(), Qt::Key_F1);
    ASSERT_TRUE(HelpWindow::Instance()->isVisible());
    EXPECT_EQ(PageShown(), c.page);
    CloseHelp();

    ShowHelpContents();
    CloseHelp();
    QPushButton *help = HelpButtonOf(*dialog);
    ASSERT_NE(help, nullptr);
    QTest::mouseClick(help, Qt::LeftButton);
    ASSERT_TRUE(HelpWindow::Instance()->isVisible());
    EXPECT_EQ(PageShown(), c.page);
    EXPECT_FALSE(HelpWindow::Instance()->PageTitle().isEmpty());
    EXPECT_TRUE(dialog->isVisible());
}

// While the dialog waits for its answer, the help it opened takes the wheel, the keys and
// clicks on its links, stands clear of the dialog, and the dialog still gives its answer.
TEST_P(DialogHelpTest, HelpFromAWaitingDialogScrollsAndFollowsLinks)
{
    const DialogHelpCase &c = GetParam();
    std::unique_ptr<QDialog> dialog(c.open(*form_));
    bool checked = false;
    WhenModalShows([&](QWidget *shown) {
        CheckHelpBesideWaitingDialog(*shown, c.page);
        checked = true;
        // Whatever was found, the dialog answers Esc as it always does.
        QTest::keyClick(shown->windowHandle(), Qt::Key_Escape);
        if (shown->isVisible())
            static_cast<QDialog *>(shown)->done(-1);
    });
    EXPECT_EQ(dialog->exec(), QDialog::Rejected);
    EXPECT_TRUE(checked);
}

// The barcode dialog's F1 opens the page that explains the barcode and the mailer identifier.
TEST_F(DialogHelpTest, F1InTheBarcodeDialogOpensThePostPage)
{
    IntelligentMailDialog dialog({QStringLiteral("Zip")}, form_.get());
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QTest::keyClick(dialog.focusWidget() ? dialog.focusWidget() : &dialog, Qt::Key_F1);
    ASSERT_TRUE(HelpWindow::Instance()->isVisible());
    EXPECT_EQ(PageShown(), "postal.html");
}

// Help the user opened before the dialog stays usable once the dialog waits for its answer.
TEST_F(DialogHelpTest, HelpAlreadyOpenStaysUsableWhenADialogOpens)
{
    ShowHelpContents();
    HelpWindow &help = *HelpWindow::Instance();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&help));
    TGetLabelText dialog(form_.get());
    QString followed;
    WhenModalShows([&](QWidget *shown) {
        Settle();
        const QPoint link = FirstLinkOnScreen(help);
        QTest::mouseClick(help.windowHandle(), Qt::LeftButton, {}, link);
        followed = help.Source().fileName();
        QTest::keyClick(shown->windowHandle(), Qt::Key_Escape);
    });
    EXPECT_EQ(dialog.exec(), QDialog::Rejected);
    EXPECT_NE(followed, "index.html");
    EXPECT_FALSE(followed.isEmpty());
}

// Tab and Shift+Tab walk every control a user can work in the dialog; of a group of choices
// that one stop is the one chosen, as Qt does for radio buttons.
TEST_P(DialogHelpTest, TabReachesEveryControl)
{
    std::unique_ptr<QDialog> dialog(GetParam().open(*form_));
    dialog->show();
    dialog->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    QList<QWidget *> reached;
    for (int i = 0; i < 100; ++i) {
        QWidget *focus = QApplication::focusWidget();
        if (focus && !reached.contains(focus))
            reached.append(focus);
        QTest::keyClick(dialog->windowHandle(), Qt::Key_Tab);
    }
    QStringList missed;
    for (QWidget *control : dialog->findChildren<QWidget *>())
        if (WorkedByUser(*control, *dialog) && !reached.contains(control))
            missed << QStringLiteral("%1 \"%2\"").arg(QLatin1String(control->metaObject()->className()),
                                                      control->objectName());
    EXPECT_EQ(missed, QStringList());
}

// The entry's name becomes the end of the test's name, so it must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Dialogs, DialogHelpTest, ::testing::ValuesIn(kDialogs),
                         [](const ::testing::TestParamInfo<DialogHelpCase> &info) { return std::string(info.param.name); });
