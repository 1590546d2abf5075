#include "DocumentDriver.h"
#include "MainWindowTest.h"
#include "ModalDriver.h"

#include "app/TMainForm.h"
#include "envelope/TCreateEnvelope.h"
#include "objects/TGGraphicControl.h"
#include "platform/widgets/HelpWindow.h"
#include "platform/widgets/WhatsThis.h"
#include "surface/TSEnvelopePanel.h"

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QMenuBar>
#include <QPointer>
#include <QTimer>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QTextDocument>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <QWindow>

namespace {

class KeysAndMouseTest : public MainWindowTest {
public:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        InstallHelpKey();
    }

    TSEnvelopePanel *Panel() const { return form_->EnvelopePanel(); }
    QString Zoom() const { return form_->ZoomCaption()->text(); }

    void Activate()
    {
        if (!form_->isActiveWindow()) {
            form_->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(form_));
        }
    }

    // Keys go to the window the user is in, as after a click on it.
    void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        Activate();
        QTest::keyClick(form_->windowHandle(), Qt::Key(key), modifiers);
        Idle();
    }

    // A turn of the wheel over the envelope, or the grey around it, in eighths of a degree
    // (120 a notch).
    void Wheel(int delta, Qt::KeyboardModifiers modifiers, bool overEnvelope = true)
    {
        QWidget *under = Panel()->isVisible() && overEnvelope ? static_cast<QWidget *>(Panel())
                                                              : form_->ScrollBox()->viewport();
        const QPointF at(10, 10);
        QWheelEvent wheel(at, under->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, modifiers,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(under, &wheel);
        Idle();
    }
};

}  // namespace

// Ctrl+A selects every object a click could select; those made unselectable stay out.
TEST_F(KeysAndMouseTest, CtrlASelectsEverySelectableObject)
{
    OpenExample("season-greetings.SW", "greetings.SW");
    const QList<TGGraphicControl *> objects = Panel()->Objects();
    ASSERT_GE(objects.size(), 3);
    objects.first()->SetUnselectable(true);
    Press(Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(Panel()->SelectedCount(), objects.size() - 1);
}

TEST_F(KeysAndMouseTest, CtrlNAndCtrlOAskForANewEnvelopeAndAFileToOpen)
{
    QString title;
    WhenModalShows([&](QWidget *dialog) {
        title = dialog->windowTitle();
        static_cast<QDialog *>(dialog)->reject();
    });
    Press(Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(title, "Create Envelope");

    title.clear();
    WhenModalShows([&](QWidget *dialog) {
        title = dialog->windowTitle();
        static_cast<QDialog *>(dialog)->reject();
    });
    Press(Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(title, "Open Envelope File");
}

// Each way to zoom takes one step of 10 % and stops at 50 % and 140 %, as the keypad keys
// do, with or without an envelope.
struct ZoomWay {
    const char *name;
    std::function<void(KeysAndMouseTest &, bool in)> step;
};

class ZoomKeysTest : public KeysAndMouseTest, public ::testing::WithParamInterface<ZoomWay> {
protected:
    void Step(bool in) { GetParam().step(*this, in); }
};

void PrintTo(const ZoomWay &way, std::ostream *out)
{
    *out << way.name;
}

const ZoomWay kZoomWays[] = {
    {"CtrlWheel", [](KeysAndMouseTest &t, bool in) { t.Wheel(in ? 120 : -120, Qt::ControlModifier); }},
    {"CtrlWheelInSmallTurns",
     [](KeysAndMouseTest &t, bool in) {
         for (int i = 0; i < 4; ++i)
             t.Wheel(in ? 30 : -30, Qt::ControlModifier);
     }},
    {"CtrlPlusAndMinus",
     [](KeysAndMouseTest &t, bool in) {
         if (in)
             t.Press(Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier);
         else
             t.Press(Qt::Key_Minus, Qt::ControlModifier);
     }},
    {"CtrlEqualsAndMinus",
     [](KeysAndMouseTest &t, bool in) { t.Press(in ? Qt::Key_Equal : Qt::Key_Minus, Qt::ControlModifier); }},
    {"Keypad", [](KeysAndMouseTest &t, bool in) { t.Press(in ? Qt::Key_Plus : Qt::Key_Minus, Qt::KeypadModifier); }},
    {"CtrlKeypad",
     [](KeysAndMouseTest &t, bool in) {
         t.Press(in ? Qt::Key_Plus : Qt::Key_Minus, Qt::KeypadModifier | Qt::ControlModifier);
     }},
};

TEST_P(ZoomKeysTest, StepsByTenPercentWithinTheLimits)
{
    for (bool withEnvelope : {false, true}) {
        if (withEnvelope)
            OpenExample("season-greetings.SW", "greetings.SW");
        ASSERT_EQ(Zoom(), "60%");
        Step(true);
        EXPECT_EQ(Zoom(), "70%");
        for (int i = 0; i < 10; ++i)
            Step(true);
        EXPECT_EQ(Zoom(), "140%");
        for (int i = 0; i < 12; ++i)
            Step(false);
        EXPECT_EQ(Zoom(), "50%");
        Step(true);
        EXPECT_EQ(Zoom(), "60%");
    }
}

INSTANTIATE_TEST_SUITE_P(Ways, ZoomKeysTest, ::testing::ValuesIn(kZoomWays),
                         [](const ::testing::TestParamInfo<ZoomWay> &info) { return std::string(info.param.name); });

// The wheel without Ctrl scrolls the envelope and leaves the zoom alone.
TEST_F(KeysAndMouseTest, ThePlainWheelScrollsAndDoesNotZoom)
{
    OpenExample("season-greetings.SW", "greetings.SW");
    for (int i = 0; i < 6; ++i)
        Press(Qt::Key_Plus, Qt::KeypadModifier);
    form_->resize(form_->minimumSizeHint().width(), 200);
    Idle();
    QScrollBar *bar = form_->ScrollBox()->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    const QString zoom = Zoom();
    Wheel(-120, Qt::NoModifier, false);
    EXPECT_EQ(Zoom(), zoom);
    EXPECT_GT(bar->value(), 0);
}

// Tab walks the tool bar and the envelope, also away from the selection frame that takes the
// arrow keys; the drawing tools are one stop, as a group of choices is, and the arrow keys
// move within them.
TEST_F(KeysAndMouseTest, TabMovesTheFocusThroughTheWindowsControls)
{
    OpenExample("season-greetings.SW", "greetings.SW");
    Activate();
    Panel()->SelectAll();
    Idle();
    QWidget *start = QApplication::focusWidget();
    ASSERT_NE(start, nullptr);
    QList<QWidget *> reached;
    for (int i = 0; i < 40 && !reached.contains(QApplication::focusWidget()); ++i) {
        reached.append(QApplication::focusWidget());
        Press(Qt::Key_Tab);
    }
    QStringList names;
    for (QWidget *widget : reached)
        names.append(widget->objectName());
    for (const char *name : {"SelectionFrame", "Pointerbutton", "ZoomUp", "ZoomDown", "ShowPrinterMarginsButton",
                             "ShowGrid", "SnapToGrid", "Printerbutton", "ScrollBox1"})
        EXPECT_TRUE(names.contains(name)) << name << " not in " << names.join(' ').toStdString();
    Press(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), reached.last());

    QAbstractButton *pointer = form_->ToolButton("Pointerbutton");
    while (QApplication::focusWidget() != pointer && reached.contains(QApplication::focusWidget()))
        Press(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), pointer);
    Press(Qt::Key_Right);
    EXPECT_EQ(QApplication::focusWidget(), form_->ToolButton("DrawLabelButton"));
    Press(Qt::Key_Space);
    EXPECT_TRUE(form_->ToolButton("DrawLabelButton")->isChecked());
    EXPECT_EQ(Panel()->PanelState(), TLPanelState::psLabel);
}

// Open and Save As start in the open document's folder; without a document, in the
// documents folder.
TEST_F(KeysAndMouseTest, FileDialogsStartInTheDocumentsFolder)
{
    const auto folderShown = [this](int key, Qt::KeyboardModifiers modifiers, const char *action) {
        QString folder;
        WhenShown<QFileDialog>([&](QFileDialog *dialog) {
            folder = dialog->directory().absolutePath();
            dialog->reject();
        });
        if (action)
            form_->Action(action)->trigger();
        else
            Press(key, modifiers);
        Idle();
        return folder;
    };
    EXPECT_EQ(folderShown(Qt::Key_O, Qt::ControlModifier, nullptr), QDir(home_.path()).absolutePath());

    ASSERT_TRUE(QDir(home_.path()).mkpath("letters/2027"));
    const QString subfolder = QDir(home_.path()).absoluteFilePath("letters/2027");
    OpenExample("season-greetings.SW", "letters/2027/greetings.SW");
    EXPECT_EQ(folderShown(Qt::Key_O, Qt::ControlModifier, nullptr), subfolder);
    EXPECT_EQ(folderShown(0, {}, "mnuSaveAs"), subfolder);
}

// F1 opens the page of the control it is pressed on: the tool the focus or, as a click gives
// a tool no focus, the mouse is on; the envelope's page on the envelope; the contents
// elsewhere in the window.
TEST_F(KeysAndMouseTest, F1OpensThePageOfTheToolOrTheEnvelope)
{
    const auto pageAfterF1 = [this]() {
        HelpWindow::Instance()->hide();
        Press(Qt::Key_F1);
        HelpWindow *help = HelpWindow::Instance();
        const QString page = help->isVisible() ? help->Source().fileName() : QString();
        help->close();
        Idle();
        return page;
    };
    QTest::mouseMove(form_->menuBar());
    form_->setFocus();
    EXPECT_EQ(pageAfterF1(), "index.html");

    OpenExample("season-greetings.SW", "greetings.SW");
    Activate();
    Panel()->SelectAll();
    Idle();
    EXPECT_EQ(pageAfterF1(), "designing.html");

    QTest::mouseMove(form_->ToolButton("DrawSymbolButton"));
    EXPECT_EQ(pageAfterF1(), "symbols.html");
    QTest::mouseMove(form_->ToolButton("Printerbutton"));
    EXPECT_EQ(pageAfterF1(), "printing.html");

    QTest::mouseMove(form_->menuBar());
    form_->ToolButton("ShowGrid")->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(pageAfterF1(), "designing.html");
    form_->findChild<QWidget *>("ZoomUp")->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(pageAfterF1(), "keys.html");
}

// "Keys and mouse" lists every shortcut of the window's menus, and every Ctrl key it names is
// one: a menu's, or one the window handles itself.
TEST_F(KeysAndMouseTest, TheKeysPageListsTheWindowsRealShortcuts)
{
    HelpWindow::Instance()->ShowPage("keys.html");
    ASSERT_EQ(HelpWindow::Instance()->Source().fileName(), "keys.html");
    const QString page = HelpWindow::Instance()->Browser()->document()->toPlainText();
    HelpWindow::Instance()->close();

    QStringList shortcuts;
    for (const QAction *action : form_->findChildren<QAction *>())
        for (const QKeySequence &key : action->shortcuts())
            shortcuts.append(key.toString(QKeySequence::PortableText));
    ASSERT_GE(shortcuts.size(), 8);
    for (const QString &key : shortcuts)
        EXPECT_TRUE(page.contains(key)) << key.toStdString() << " is not on the page";

    // The clipboard keys of the envelope and the zoom keys; other tests press them.
    const QStringList ownKeys = {"Ctrl+X", "Ctrl+C", "Ctrl+V", "Ctrl++", "Ctrl+\u2212", "Ctrl+="};
    const QRegularExpression named(QStringLiteral("Ctrl\\+(Shift\\+)?(\\+|[^\\s,/+)]+)"));
    int count = 0;
    for (const QRegularExpressionMatch &match : named.globalMatch(page)) {
        ++count;
        const QString key = match.captured(0);
        EXPECT_TRUE(shortcuts.contains(key) || ownKeys.contains(key)) << key.toStdString() << " does nothing";
    }
    EXPECT_GE(count, 10);
}

// Esc on an open "What's this?" note of the window closes the note and leaves the work alone,
// though Esc is Cancel Changes there.
TEST_F(KeysAndMouseTest, EscClosesAWhatsThisNoteBeforeCancellingChanges)
{
    OpenExample("season-greetings.SW", "greetings.SW");
    Activate();
    Panel()->SelectAll();
    Press(Qt::Key_Delete);
    ASSERT_TRUE(form_->Modified());
    ASSERT_TRUE(form_->Action("mnuCancel")->isEnabled());
    QPointer<WhatsThisPopup> note = ShowWhatsThis(form_->ToolButton("ShowGrid"));
    Idle();
    ASSERT_TRUE(note && note->isVisible());
    bool asked = false;
    const QPointer<QTimer> watch = WhenShown<QWidget>([&](QWidget *dialog) {
        asked = true;
        dialog->close();
    });
    Press(Qt::Key_Escape);
    EXPECT_FALSE(note && note->isVisible());
    EXPECT_FALSE(asked);
    EXPECT_TRUE(form_->Modified());
    delete watch.data();
}
