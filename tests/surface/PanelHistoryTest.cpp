/*
 * Changes an example envelope by mouse, keys, menus and dialogs, and checks that undo gives back
 * the earlier saved file byte for byte and redo the later one. The fixture's helpers send input to
 * the main window, move a clock counter by hand and end an action with Idle, so that what came
 * before it counts as one step. A table drives one test through single changes; the other tests
 * make long runs, two of which also measure the bytes the history holds. The answer to a dialog is
 * set up before the action that opens it.
 */
#include "MenuDriver.h"
#include "ModalDriver.h"
#include "StampwellTest.h"

#include "app/TMainForm.h"
#include "dialogs/FolderTree.h"
#include "envelope/EnvelopeSizes.h"
#include "objects/TGGraphicControl.h"
#include "platform/system/Tick.h"
#include "surface/PanelHistory.h"
#include "surface/TGHandle.h"
#include "surface/TSEnvelopePanel.h"

#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QAction>
#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDialog>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>
#include <QUndoStack>
#include <QScrollArea>
#include <QWindow>
#include <random>

namespace {

const QString kExample = QStringLiteral(STAMPWELL_SOURCE_DIR "/examples/season-greetings.SW");

// The main window with the season's greetings example open at the start-up zoom (60 %),
// driven by mouse, keys and menus as a user would.
class HistoryTest : public StampwellTest {
protected:
    // The order matters: the data folder must exist before the copy is made, the clock must be in
    // place before the form is built, and the window must be exposed before input can go to its
    // handle.
    void SetUp() override
    {
        StampwellTest::SetUp();
        // Kept so that TearDown can put the process back where it was, whatever folder the test
        // ends in.
        startFolder_ = QDir::currentPath();
        SetTickSourceForTesting([this]() { return now_; });
        form_ = new TMainForm;
        form_->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(form_));
        Settle();
        panel_ = form_->EnvelopePanel();
        // The tests open a copy, so nothing they do can alter the example in the source tree.
        const QString copy = DataPath("season-greetings.SW");
        ASSERT_TRUE(QFile::copy(kExample, copy));
        ASSERT_TRUE(form_->OpenEnvelopeFile(copy));
        // Closes the opening as an action of its own, before the test makes its first change.
        Idle();
    }

    void TearDown() override
    {
        // A test that stops between press and release leaves the button down in QTest's own state,
        // which the whole process shares; the next test would then start with it held.
        for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton})
            if (QTestPrivate::qtestMouseButtons & button)
                QTest::mouseRelease(form_->windowHandle(), button, {}, QPoint(1, 1));
        // The form goes while the clock source still works, and the source before the fixture
        // whose counter it reads.
        delete form_;
        SetTickSourceForTesting({});
        QDir::setCurrent(startFolder_);
        StampwellTest::TearDown();
    }

public:
    QUndoStack &Stack() { return panel_->History()->Stack(); }

    // The event loop waiting for the next input: where one user action ends.
    void Idle()
    {
        // The signal is sent by hand because the test does not let the loop go to sleep. The first
        // Settle finishes what the action posted, the second what the signal's receivers posted.
        Settle();
        Q_EMIT QAbstractEventDispatcher::instance()->aboutToBlock();
        Settle();
    }

    // Returns the design as the program itself writes it, so comparing two states means comparing
    // their files. The same path is used each time; callers keep the bytes, not the file.
    QByteArray Saved()
    {
        const QString path = DataPath(QStringLiteral("saved.SW"));
        panel_->SaveToFile(path);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }

    // An unknown place gives null, which CentreOf does not check, so its place must exist.
    TGGraphicControl *Object(int place) const { return panel_->Objects().value(place); }
    QPoint CentreOf(int place) const { return Object(place)->geometry().center(); }

    // Gives places in the panel's list instead of pointers, so selections before and after an undo
    // can be compared without asking for the same objects in memory. The order is the one in which
    // the frame holds them.
    QList<int> Selection() const
    {
        QList<int> places;
        const QList<TGGraphicControl *> objects = panel_->Objects();
        for (TGGraphicControl *object : panel_->Frame()->SelectedObjects())
            places.append(int(objects.indexOf(object)));
        return places;
    }

    QPoint InWindow(QPoint panelPoint) const { return panel_->mapTo(form_, panelPoint); }

    // Press, MoveTo and Release take panel coordinates and leave both the clock and Idle to the
    // caller, so that several of them can make up one action.
    void Press(QPoint at, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::mousePress(form_->windowHandle(), Qt::LeftButton, modifiers, InWindow(at));
        Settle();
    }
    void MoveTo(QPoint at)
    {
        QTest::mouseMove(form_->windowHandle(), InWindow(at));
        Settle();
    }
    void Release(QPoint at, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::mouseRelease(form_->windowHandle(), Qt::LeftButton, modifiers, InWindow(at));
        Settle();
    }

    void Click(QPoint at, Qt::KeyboardModifiers modifiers = {})
    {
        // The 1000 ticks set this click apart from the action before; a hold of 20 stays far below
        // the 300 that Drag uses.
        now_ += 1000;
        Press(at, modifiers);
        now_ += 20;
        Release(at, modifiers);
        Idle();
    }

    // Press, hold past the drag delay, move in steps, let go: one user action.
    void Drag(QPoint from, QPoint to)
    {
        now_ += 1000;
        Press(from);
        now_ += 300;
        // From (100, 100) to (130, 120) the pointer passes (101, 101) and (115, 110) before it
        // reaches the end.
        MoveTo(from + QPoint(1, 1));
        MoveTo((from + to) / 2);
        MoveTo(to);
        Release(to);
        Idle();
    }

    // Unlike the mouse helpers this leaves the clock alone, so keys sent in a row fall on the same
    // tick. A test that needs time between them adds it to now_.
    void Key(int key, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::keyPress(form_->windowHandle(), Qt::Key(key), modifiers);
        Settle();
        QTest::keyRelease(form_->windowHandle(), Qt::Key(key), modifiers);
        Idle();
    }

    void PanelMenu(const QString &caption)
    {
        // The menu is opened by a direct call, not a right click, so the helper works even when
        // objects cover the panel.
        panel_->PopupPanelMenu(panel_->mapToGlobal(QPoint(5, 5)));
        Settle();
        EXPECT_TRUE(ChooseInOpenMenu({caption})) << caption.toStdString();
        Idle();
    }

    // The path holds the captions from the outer menu inwards, such as Rotation, then 90 Degrees.
    // The object is addressed by its place and need not be selected first.
    void ObjectMenu(int place, const QStringList &path)
    {
        TGGraphicControl *object = Object(place);
        object->PopupObjectMenu(object->mapToGlobal(QPoint(2, 2)));
        Settle();
        EXPECT_TRUE(ChooseInOpenMenu(path)) << path.join(" / ").toStdString();
        Idle();
    }

    void DrawWith(const QString &tool, QPoint from, QPoint to)
    {
        // The tool is picked before the press, and no time passes between press and move, as
        // drawing needs no hold.
        QTest::mouseClick(form_->ToolButton(tool), Qt::LeftButton);
        now_ += 1000;
        Press(from);
        MoveTo(to);
        Release(to);
        Idle();
    }

    // The keys reach the window the user works in, active again once a dialog has gone.
    void Undo()
    {
        ActivateWindow();
        Key(Qt::Key_Z, Qt::ControlModifier);
    }
    void Redo()
    {
        ActivateWindow();
        Key(Qt::Key_Y, Qt::ControlModifier);
    }
    void ActivateWindow()
    {
        // Key events go to the active window, and activation arrives later as an event, so the
        // helper waits for it.
        form_->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(form_));
    }

    // A picture object drawn with the clip-art tool, given `file` in the browser the tool opens.
    void DrawPicture(const QString &file)
    {
        // Must come before the drawing, since the browser opens while DrawWith is still running.
        ChooseInNextBrowser(file);
        DrawWith("DrawImageButton", {300, 150}, {360, 200});
    }

    void LoadPicture(int place, const QString &file)
    {
        ChooseInNextBrowser(file);
        ObjectMenu(place, {"Load Image From Disk"});
    }

    // The browser is walked to a folder holding the test pictures and a large one.
    void ChooseInNextBrowser(const QString &file)
    {
        const QString folder = DataPath(QStringLiteral("pictures"));
        QDir().mkpath(folder);
        // QFile::copy does not overwrite; on later calls in the same test it just fails and the
        // earlier copy serves.
        QFile::copy(QStringLiteral(STAMPWELL_TEST_DATA "/pictures/quadrants.bmp"), folder + "/quadrants.bmp");
        QFile::copy(QStringLiteral(STAMPWELL_TEST_DATA "/pictures/quadrants.png"), folder + "/quadrants.png");
        // Made once per test. Its pixels take 640 x 480 x 3 = 921600 bytes, far above the 100000
        // the test of repeated cuts asks for.
        if (!QFile::exists(folder + "/large.bmp")) {
            QImage large(640, 480, QImage::Format_RGB888);
            for (int y = 0; y < large.height(); ++y)
                for (int x = 0; x < large.width(); ++x)
                    large.setPixel(x, y, qRgb(x % 256, y % 256, (x * y) % 256));
            ASSERT_TRUE(large.save(folder + "/large.bmp"));
        }
        // Runs after this function has returned, so both strings are captured by value. A failed
        // ASSERT in here leaves only the lambda, not the test.
        WhenModalShows([file, folder](QWidget *dialog) {
            auto *tree = dialog->findChild<FolderTree *>("DirectoryListBox1");
            ASSERT_NE(tree, nullptr);
            ASSERT_TRUE(tree->ShowFolder(folder));
            auto *files = dialog->findChild<QListWidget *>("FileListBox1");
            ASSERT_NE(files, nullptr);
            const QList<QListWidgetItem *> found = files->findItems(file, Qt::MatchExactly);
            ASSERT_EQ(found.size(), 1) << file.toStdString();
            // The item's rectangle is in viewport coordinates, so the click goes to the viewport
            // and not to the list itself.
            QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, files->visualItemRect(found.first()).center());
            PressOk(dialog);
        });
    }

    // Finds the button by object name or by caption, without the mnemonic mark and in any case, so
    // "&Ok" matches as "OK". Hidden buttons are passed over. It is static and public for the
    // dialog helpers outside the class.
    static void PressOk(QWidget *dialog)
    {
        for (QAbstractButton *button : dialog->findChildren<QAbstractButton *>())
            if (button->isVisible()
                && (button->objectName() == "OKButton" || button->text().remove('&').toUpper() == "OK")) {
                QTest::mouseClick(button, Qt::LeftButton);
                return;
            }
        ADD_FAILURE() << "no OK button on " << dialog->windowTitle().toStdString();
    }

    TMainForm *form_ = nullptr;
    TSEnvelopePanel *panel_ = nullptr;
    std::uint32_t now_ = 100000;
    QString startFolder_;
};

// One row of the table. The test runs prepare, then select, and only then saves the file it
// expects undo to give back, so what prepare adds is not part of the step under test. The members
// are plain function pointers, so the lambdas in the table cannot capture anything.
struct ChangeCase {
    const char *name;
    void (*select)(HistoryTest &test);  // the selection the change starts from; may be null
    void (*act)(HistoryTest &test);
    const char *undoText;  // the Edit menu's Undo item once the change is made
    void (*prepare)(HistoryTest &test) = nullptr;  // objects the change needs beyond the example's
};

class EveryChange : public HistoryTest, public ::testing::WithParamInterface<ChangeCase> {};

// The order of the clicks is the order of the selection: place 0, then place 1.
void SelectTwo(HistoryTest &t)
{
    t.Click(t.CentreOf(0));
    t.Click(t.CentreOf(1), Qt::ShiftModifier);
}

void SelectReturnAddress(HistoryTest &t)
{
    t.Click(t.CentreOf(0));
}

void SelectMailing(HistoryTest &t)
{
    t.Click(t.CentreOf(1));
}

// Call it before the action that opens the dialog. The text is captured by value because the
// lambda runs later.
void TypeInNextTextDialog(const QString &text)
{
    WhenModalShows([text](QWidget *dialog) {
        auto *edit = dialog->findChild<QLineEdit *>("LabelText");
        ASSERT_NE(edit, nullptr);
        // With all of the old text selected, the first typed letter replaces it.
        edit->selectAll();
        QTest::keyClicks(edit, text);
        QTest::mouseClick(dialog->findChild<QAbstractButton *>("OKButton"), Qt::LeftButton);
    });
}

void AnswerNextColorDialog(const QColor &color)
{
    WhenModalShows([color](QWidget *dialog) {
        // Here the modal window is itself the colour dialog; for fonts, below, the QFontDialog is
        // looked up inside the modal window.
        auto *colors = qobject_cast<QColorDialog *>(dialog);
        ASSERT_NE(colors, nullptr);
        colors->setCurrentColor(color);
        HistoryTest::PressOk(dialog);
    });
}

void AnswerNextFontDialog(int points)
{
    WhenModalShows([points](QWidget *dialog) {
        auto *faces = dialog->findChild<QFontDialog *>();
        ASSERT_NE(faces, nullptr);
        // Only the family is taken over from the dialog; apart from size and slant the rest falls
        // back to QFont's defaults.
        QFont font(faces->currentFont().family());
        font.setPointSize(points);
        font.setItalic(true);
        faces->setCurrentFont(font);
        HistoryTest::PressOk(dialog);
    });
}

void AnswerNextEffectsDialog()
{
    WhenModalShows([](QWidget *dialog) {
        auto *depth = dialog->findChild<QComboBox *>("ShadowDepth");
        ASSERT_NE(depth, nullptr);
        // Each Down key moves the box one entry on, so from the first entry the three keys reach
        // the fourth.
        depth->setFocus();
        for (int step = 0; step < 3; ++step)
            QTest::keyClick(depth, Qt::Key_Down);
        HistoryTest::PressOk(dialog);
    });
}

void AnswerNextLinesEditor(const QString &added)
{
    WhenModalShows([added](QWidget *dialog) {
        auto *memo = dialog->findChild<QPlainTextEdit *>("Memo");
        ASSERT_NE(memo, nullptr);
        // Goes to the end of the whole text before starting a new line, so the addition becomes
        // the last line and the old ones stay.
        QTest::keyClick(memo, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClick(memo, Qt::Key_Return);
        QTest::keyClicks(memo, added);
        HistoryTest::PressOk(dialog);
    });
}

void AnswerNextSymbolPicker(int row)
{
    WhenModalShows([row](QWidget *dialog) {
        auto *symbols = dialog->findChild<QListWidget *>();
        ASSERT_NE(symbols, nullptr);
        // A row outside the visible part has a rectangle outside the viewport, where the click
        // would miss it, so it is scrolled into view first.
        symbols->scrollToItem(symbols->item(row));
        QTest::mouseClick(symbols->viewport(), Qt::LeftButton, {}, symbols->visualItemRect(symbols->item(row)).center());
        HistoryTest::PressOk(dialog);
    });
}

// The example has five objects at places 0 to 4, so what this and the two functions below draw
// lands at place 5, where the table's cases look for it.
void DrawSymbol(HistoryTest &t)
{
    AnswerNextSymbolPicker(100);
    t.DrawWith("DrawSymbolButton", {300, 150}, {330, 180});
}

void DrawEmptyPicture(HistoryTest &t)
{
    // Escape closes the browser without a choice, and the object drawn stays without a picture.
    WhenModalShows([](QWidget *browser) { QTest::keyClick(browser, Qt::Key_Escape); });
    t.DrawWith("DrawImageButton", {300, 150}, {360, 200});
}

void DrawPicture(HistoryTest &t)
{
    // Wraps the fixture's member, since the table's prepare takes a function with only the test as
    // its argument.
    t.DrawPicture("quadrants.bmp");
}

// The greeting (a text object), the rounded frame, the red rule: the example's objects 2, 3, 4.
const ChangeCase kChanges[] = {
    {"DragMovesTheSelection", SelectTwo, [](HistoryTest &t) {
         t.Drag(t.CentreOf(1), t.CentreOf(1) + QPoint(30, 20));
     }, "Undo Move"},
    {"DragOnTheFrameCornerResizes", SelectMailing, [](HistoryTest &t) {
         // The frame's last pixel is its bottom right; the press lands one pixel inside it and the
         // release 25 right and 15 below, so the pointer travels 26 by 16.
         const QRect frame = t.panel_->Frame()->geometry();
         t.Drag(frame.bottomRight() - QPoint(1, 1), frame.bottomRight() + QPoint(25, 15));
     }, "Undo Resize"},
    {"ConsecutiveNudgesAreOneStep", SelectMailing, [](HistoryTest &t) {
         // Four key presses in two directions, each ended by its own Idle, and still the test
         // expects a single new step.
         for (int i = 0; i < 3; ++i)
             t.Key(Qt::Key_Right);
         t.Key(Qt::Key_Down);
     }, "Undo Move"},
    {"ShiftNudgeResizes", SelectMailing, [](HistoryTest &t) {
         t.Key(Qt::Key_Right, Qt::ShiftModifier);
         t.Key(Qt::Key_Right, Qt::ShiftModifier);
     }, "Undo Resize"},
    {"DeleteKey", SelectTwo, [](HistoryTest &t) { t.Key(Qt::Key_Delete); }, "Undo Delete 2 Objects"},
    {"CutKey", SelectMailing, [](HistoryTest &t) { t.Key(Qt::Key_X, Qt::ControlModifier); }, "Undo Cut"},
    {"PasteKey", SelectTwo, [](HistoryTest &t) {
         t.Key(Qt::Key_C, Qt::ControlModifier);
         // Key does not move the clock, so the time between copy and paste is added here.
         t.now_ += 2000;
         t.Key(Qt::Key_V, Qt::ControlModifier);
     }, "Undo Paste"},
    {"CloneFromTheObjectMenu", nullptr, [](HistoryTest &t) { t.ObjectMenu(4, {"Clone"}); }, "Undo Clone"},
    {"CloneFromTheEditMenu", SelectTwo, [](HistoryTest &t) {
         // Triggering the action bypasses the menu helpers, so the end of the user action has to
         // be marked by hand.
         t.form_->Action("mnuClone")->trigger();
         t.Idle();
     }, "Undo Clone"},
    {"ObjectMenuDelete", nullptr, [](HistoryTest &t) { t.ObjectMenu(4, {"Delete"}); }, "Undo Delete"},
    {"AlignLeft", SelectTwo, [](HistoryTest &t) { t.PanelMenu("Align Left"); }, "Undo Move"},
    {"AlignBottoms", SelectTwo, [](HistoryTest &t) { t.PanelMenu("Align Bottoms"); }, "Undo Move"},
    {"CentreBothWaysFromThePanelMenu", SelectTwo, [](HistoryTest &t) { t.PanelMenu("Center Vertically"); }, "Undo Move"},
    {"CentreFromTheObjectMenu", nullptr, [](HistoryTest &t) { t.ObjectMenu(4, {"Center Horizontally"}); }, "Undo Move"},
    {"BringToFront", SelectReturnAddress, [](HistoryTest &t) { t.PanelMenu("Bring To Front"); }, "Undo Bring To Front"},
    {"SendToBack", nullptr, [](HistoryTest &t) { t.ObjectMenu(4, {"Send To Back"}); }, "Undo Send To Back"},
    {"LockAll", nullptr, [](HistoryTest &t) { t.PanelMenu("Lock All"); }, "Undo Change"},
    {"MarkAllUnselectable", nullptr, [](HistoryTest &t) { t.PanelMenu("Mark All Unselectable"); }, "Undo Change"},
    {"ObjectLocked", nullptr, [](HistoryTest &t) { t.ObjectMenu(3, {"Locked"}); }, "Undo Change"},
    {"ObjectUnselectable", nullptr, [](HistoryTest &t) { t.ObjectMenu(3, {"Unselectable"}); }, "Undo Change"},
    {"Rotation", nullptr, [](HistoryTest &t) { t.ObjectMenu(2, {"Rotation", "90 Degrees"}); }, "Undo Change"},
    {"TextTransparent", nullptr, [](HistoryTest &t) { t.ObjectMenu(2, {"Transparent"}); }, "Undo Change"},
    {"TextBorder", nullptr, [](HistoryTest &t) { t.ObjectMenu(2, {"Border"}); }, "Undo Change"},
    {"ShapeRounding", nullptr, [](HistoryTest &t) { t.ObjectMenu(3, {"Degree of Rounding", "40 %"}); }, "Undo Change"},
    {"ShapeTransparent", nullptr, [](HistoryTest &t) { t.ObjectMenu(3, {"Transparent"}); }, "Undo Change"},
    {"LineStyle", nullptr, [](HistoryTest &t) { t.ObjectMenu(4, {"Style", "Angled Sloping Up"}); }, "Undo Change"},
    {"WordWrap", nullptr, [](HistoryTest &t) { t.ObjectMenu(1, {"Word Wrap"}); }, "Undo Change"},
    {"TextDialog", nullptr, [](HistoryTest &t) {
         TypeInNextTextDialog("Happy Holidays to all");
         t.ObjectMenu(2, {"Text"});
     }, "Undo Change"},
    {"RectangleTool", nullptr, [](HistoryTest &t) {
         t.DrawWith("DrawRectanglebutton", {300, 150}, {360, 190});
     }, "Undo Create"},
    {"TextToolWithItsDialog", nullptr, [](HistoryTest &t) {
         // The dialog belongs to the drawing: creating the object and typing its text must undo
         // together.
         TypeInNextTextDialog("Fragile");
         t.DrawWith("DrawLabelButton", {300, 150}, {340, 160});
     }, "Undo Create"},
    {"AddressesOfANewEnvelope", nullptr, [](HistoryTest &t) {
         // Both addresses are added before the one Idle, which makes them a single step that
         // counts two objects.
         t.panel_->AddMailingAddress({"Jane Doe", "1 Main Street"}, t.panel_->PanelFont());
         t.panel_->AddReturnAddress({"John Roe"}, t.panel_->PanelFont());
         t.Idle();
     }, "Undo Create 2 Objects"},
    {"EnvelopeSizeWithTheObjectsItClamps", nullptr, [](HistoryTest &t) {
         // The new size and the clamping share one Idle, so a single undo must bring back both the
         // envelope and the places of its objects.
         EnvelopeSize small{3.5f, 5.0f, 0};
         t.panel_->SetEnvelope(small);
         SetEnvelopeSizeFromInches(*t.panel_, small.ShortSideInches, small.LongSideInches);
         t.panel_->ClampObjects();
         t.Idle();
     }, "Undo Change Envelope Size"},
    {"PanelFontCommand", SelectTwo, [](HistoryTest &t) {
         AnswerNextFontDialog(16);
         t.PanelMenu("Font");
     }, "Undo Change"},
    {"TextFontDialog", nullptr, [](HistoryTest &t) {
         AnswerNextFontDialog(20);
         t.ObjectMenu(2, {"Font"});
     }, "Undo Change"},
    {"MultiLineFontDialog", nullptr, [](HistoryTest &t) {
         AnswerNextFontDialog(14);
         t.ObjectMenu(1, {"Font"});
     }, "Undo Change"},
    {"TextBackgroundColour", nullptr, [](HistoryTest &t) {
         AnswerNextColorDialog(QColor(255, 255, 0));
         t.ObjectMenu(2, {"Background Color"});
     }, "Undo Change"},
    {"TextAlignment", nullptr, [](HistoryTest &t) { t.ObjectMenu(2, {"Alignment", "Right"}); }, "Undo Change"},
    {"Text3DEffects", nullptr, [](HistoryTest &t) {
         AnswerNextEffectsDialog();
         t.ObjectMenu(2, {"3D Effects"});
     }, "Undo Change"},
    {"ShapeBrushColour", nullptr, [](HistoryTest &t) {
         AnswerNextColorDialog(QColor(0, 128, 255));
         t.ObjectMenu(3, {"Background Color"});
     }, "Undo Change"},
    {"ShapePenColour", nullptr, [](HistoryTest &t) {
         AnswerNextColorDialog(QColor(0, 160, 0));
         t.ObjectMenu(3, {"Line Color"});
     }, "Undo Change"},
    {"ShapePenWidth", nullptr, [](HistoryTest &t) { t.ObjectMenu(3, {"Line Thickness", "4 Point"}); }, "Undo Change"},
    {"LineColour", nullptr, [](HistoryTest &t) {
         AnswerNextColorDialog(QColor(0, 0, 200));
         t.ObjectMenu(4, {"Color"});
     }, "Undo Change"},
    {"LinePenWidth", nullptr, [](HistoryTest &t) { t.ObjectMenu(4, {"Line Thickness", "6 Point"}); }, "Undo Change"},
    {"LineStretchedToTheEdges", nullptr, [](HistoryTest &t) { t.ObjectMenu(4, {"Stretch To Edges"}); }, "Undo Change"},
    {"MultiLineTextEditor", nullptr, [](HistoryTest &t) {
         AnswerNextLinesEditor("Apartment 4");
         t.ObjectMenu(1, {"Text"});
     }, "Undo Change"},
    {"MultiLineToolWithItsEditor", nullptr, [](HistoryTest &t) {
         AnswerNextLinesEditor("Please forward");
         t.DrawWith("DrawMLTextButton", {300, 150}, {380, 190});
     }, "Undo Create"},
    {"SymbolToolWithItsPicker", nullptr, DrawSymbol, "Undo Create"},
    {"SymbolPicker", nullptr, [](HistoryTest &t) {
         // DrawSymbol picked row 100; another row is needed here, or the file would not change and
         // the test would stop.
         AnswerNextSymbolPicker(60);
         t.ObjectMenu(5, {"Symbol Selector"});
     }, "Undo Change", DrawSymbol},
    {"ClipArtToolDrawsAnEmptyPicture", nullptr, DrawEmptyPicture, "Undo Create"},
    {"ClipArtBrowserChoosesAPicture", nullptr, [](HistoryTest &t) { t.LoadPicture(5, "quadrants.bmp"); },
     "Undo Change", DrawEmptyPicture},
    {"ClipArtBrowserReplacesAPicture", nullptr, [](HistoryTest &t) { t.LoadPicture(5, "quadrants.png"); },
     "Undo Change", DrawPicture},
    {"PictureStretch", nullptr, [](HistoryTest &t) { t.ObjectMenu(5, {"Stretch to Fit"}); }, "Undo Change",
     DrawPicture},
    {"PictureAutoSize", nullptr, [](HistoryTest &t) { t.ObjectMenu(5, {"AutoSize"}); }, "Undo Change", DrawPicture},
    {"UnlockAll", nullptr, [](HistoryTest &t) { t.PanelMenu("Unlock All"); }, "Undo Change",
     [](HistoryTest &t) { t.PanelMenu("Lock All"); }},
    {"MarkAllSelectable", nullptr, [](HistoryTest &t) { t.PanelMenu("Mark All Selectable"); }, "Undo Change",
     [](HistoryTest &t) { t.PanelMenu("Mark All Unselectable"); }},
};

}  // namespace

// The common body for the table: it saves the file and notes the selection before and after the
// change, then steps back and forth once and compares both.
TEST_P(EveryChange, UndoGivesBackTheFileBeforeAndRedoTheFileAfter)
{
    if (GetParam().prepare)
        GetParam().prepare(*this);
    // An ASSERT that fails in a helper or dialog answer returns only from there, so the test has
    // to ask before it goes on.
    if (HasFatalFailure())
        return;
    if (GetParam().select)
        GetParam().select(*this);
    const QList<int> selectionBefore = Selection();
    // With no prepare, the selection must be empty exactly when the case selects nothing. Cases
    // with a prepare are left out, as drawing or menu commands may leave a selection behind.
    if (!GetParam().prepare) {
        EXPECT_EQ(selectionBefore.isEmpty(), GetParam().select == nullptr);
    }
    const QByteArray original = Saved();
    const int commandsBefore = Stack().count();
    GetParam().act(*this);
    if (HasFatalFailure())
        return;
    const QList<int> selectionAfter = Selection();
    const QByteArray changed = Saved();
    // Without a real difference the checks after undo and redo would pass for a change that did
    // nothing.
    ASSERT_NE(changed, original);
    EXPECT_EQ(Stack().count(), commandsBefore + 1) << "one user action, one step";
    // The caption carries a mnemonic mark that the table's texts leave out.
    EXPECT_EQ(form_->Action("mnuUndo")->text().remove('&'), GetParam().undoText);

    Undo();
    EXPECT_EQ(Saved(), original);
    // The selection has to come back as well as the objects, in the same order.
    EXPECT_EQ(Selection(), selectionBefore);
    Redo();
    EXPECT_EQ(Saved(), changed);
    EXPECT_EQ(Selection(), selectionAfter);
    EXPECT_EQ(Stack().count(), commandsBefore + 1) << "undo and redo push nothing";
}

// Each test is named after its case, so the names must be unique and of characters gtest allows.
INSTANTIATE_TEST_SUITE_P(Changes, EveryChange, ::testing::ValuesIn(kChanges),
                         [](const ::testing::TestParamInfo<ChangeCase> &info) { return std::string(info.param.name); });


// A long random walk of user actions from the example; undoing all of it gives back the
// file it started from, redoing all of it the file it ended with.
TEST_F(HistoryTest, ThousandsOfRandomActionsUndoToTheStartAndRedoToTheEnd)
{
    // The fixed seed repeats the same walk in every run with the same standard library, so a
    // failure can be found again.
    std::mt19937 random(7);
    auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    auto anywhere = [&]() {
        // Drawn in a statement of its own, because C++ leaves open which of two arguments is
        // evaluated first.
        const int y = pick(0, panel_->height() - 1);
        return QPoint(pick(0, panel_->width() - 1), y);
    };
    // Closes whatever menus remain, submenus one by one, when the chosen command was not there to
    // pick; the next action would otherwise go to the open menu.
    auto closeMenus = [&]() {
        while (QWidget *popup = QApplication::activePopupWidget())
            popup->close();
        Idle();
    };
    const QStringList panelCommands = {"Align Left", "Align Right", "Align Tops", "Align Bottoms",
                                       "Center Vertically", "Center Horizontally", "Bring To Front",
                                       "Send To Back", "Lock All", "Unlock All", "Mark All Selectable",
                                       "Mark All Unselectable", "Select All"};
    // These belong to different kinds of object. The walk ignores whether the command was found,
    // since a menu may lack it.
    const QList<QStringList> objectCommands = {{"Clone"}, {"Locked"}, {"Delete"}, {"Bring To Front"},
                                               {"Send To Back"}, {"Center Vertically"}, {"Transparent"},
                                               {"Border"}, {"Word Wrap"}, {"Rotation", "180 Degrees"},
                                               {"Style", "Vertical"}, {"Degree of Rounding", "60 %"}};
    const QStringList tools = {"DrawRectanglebutton", "DrawEllipseButton", "DrawHLinebutton", "DrawSULinebutton"};
    const int arrows[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down};

    const QByteArray start = Saved();
    for (int step = 0; step < 3000; ++step) {
        const qsizetype count = panel_->Objects().size();
        // From 30 objects on, the actions that can add some are skipped, which keeps the walk
        // quick. It is no hard limit: a paste of several objects at 29 still goes past it.
        const bool roomForMore = count < 30;
        // Fourteen equally likely draws. Undo and redo have one each and then act only one time in
        // four, about 54 of the 3000 steps each, so the walk mostly moves forward.
        switch (pick(0, 13)) {
        case 0: case 1:
            if (count > 0)
                Click(CentreOf(pick(0, int(count) - 1)), pick(0, 2) == 0 ? Qt::ShiftModifier : Qt::NoModifier);
            break;
        case 2: Click(anywhere()); break;
        case 3:
            // Only a drag that starts on a selected object is wanted here, so an empty selection
            // skips the step.
            if (!Selection().isEmpty()) {
                const QPoint from = CentreOf(Selection().first());
                Drag(from, from + QPoint(pick(-40, 40), pick(-30, 30)));
            }
            break;
        case 4: {
            // One time in four the arrows resize instead of moving; one to three presses follow
            // with the same modifier.
            const Qt::KeyboardModifiers shift = pick(0, 3) == 0 ? Qt::ShiftModifier : Qt::NoModifier;
            for (int i = pick(1, 3); i > 0; --i)
                Key(arrows[pick(0, 3)], shift);
            break;
        }
        case 5: Key(Qt::Key_Delete); break;
        case 6: Key(Qt::Key_C, Qt::ControlModifier); break;
        case 7: Key(Qt::Key_X, Qt::ControlModifier); break;
        case 8:
            if (roomForMore) {
                now_ += 1500;
                Key(Qt::Key_V, Qt::ControlModifier);
            }
            break;
        case 9: PanelMenu(panelCommands[pick(0, int(panelCommands.size()) - 1)]); break;
        case 10:
            if (count > 0 && roomForMore) {
                TGGraphicControl *object = Object(pick(0, int(count) - 1));
                object->PopupObjectMenu(object->mapToGlobal(QPoint(2, 2)));
                Settle();
                // The result is dropped on purpose, and closeMenus cleans up after a command that
                // was not found.
                ChooseInOpenMenu(objectCommands[pick(0, int(objectCommands.size()) - 1)]);
                closeMenus();
            }
            break;
        case 11:
            if (roomForMore)
                DrawWith(tools[pick(0, int(tools.size()) - 1)], anywhere(), anywhere());
            break;
        case 12: if (pick(0, 3) == 0) Undo(); break;
        default: if (pick(0, 3) == 0) Redo(); break;
        }
        // Stops at the first failure, before thousands of further steps bury its message.
        if (HasFailure())
            return;
    }
    const QByteArray end = Saved();
    const int steps = Stack().index();
    ASSERT_GT(steps, 250) << "the walk must really have changed the design";
    // QUndoStack drops its oldest commands once the limit is reached, and the start could then no
    // longer be regained. A count below the limit shows that none has been dropped.
    ASSERT_LT(Stack().count(), Stack().undoLimit()) << "every step must still be there to undo";
    while (Stack().canUndo())
        panel_->History()->Undo();
    EXPECT_EQ(Saved(), start);
    while (Stack().canRedo())
        panel_->History()->Redo();
    EXPECT_EQ(Saved(), end);
}

// Well over the 200 levels a user may step back through, every one of them byte for byte.
TEST_F(HistoryTest, TwoHundredAndFiftyChangesAllUndoBackToTheStart)
{
    const QByteArray start = Saved();
    QByteArray halfway;
    for (int change = 0; change < 250; ++change) {
        // Even changes toggle the shape, odd ones set the line's thickness. That goes 10, 9 and so
        // on down to 2 for changes 1, 3 to 17, then starts at 10 again with 19, so no odd change
        // repeats the value before it.
        if (change % 2 == 0)
            ObjectMenu(3, {"Transparent"});
        else
            ObjectMenu(4, {"Line Thickness", QString("%1 Point").arg(10 - change / 2 % 9)});
        // Change 124 is the 125th, so 125 undos from the end must arrive at this file.
        if (change == 124)
            halfway = Saved();
        if (HasFailure())
            return;
    }
    const QByteArray end = Saved();
    // Each change must have made its own step, or the counted undos below would stop at the wrong
    // place.
    ASSERT_EQ(Stack().count(), 250);
    for (int step = 0; step < 125; ++step)
        panel_->History()->Undo();
    EXPECT_EQ(Saved(), halfway);
    while (Stack().canUndo())
        panel_->History()->Undo();
    EXPECT_EQ(Stack().index(), 0);
    EXPECT_EQ(Saved(), start);
    while (Stack().canRedo())
        panel_->History()->Redo();
    EXPECT_EQ(Saved(), end);
}

// A picture cut and pasted back 200 times is one picture in memory, not 200: the pasted
// record differs from the cut one (its name and place), its picture's bytes do not.
TEST_F(HistoryTest, TwoHundredCutsOfAPictureHoldItsBytesOnce)
{
    // Measured before and after drawing, so the difference is what one picture costs the history.
    const qsizetype heldWithout = panel_->History()->HeldRecordBytes();
    DrawPicture("large.bmp");
    const qsizetype heldWith = panel_->History()->HeldRecordBytes();
    const qsizetype picture = heldWith - heldWithout;
    // Makes sure the picture's bytes are counted at all; the limit at the end is a share of this
    // figure.
    ASSERT_GT(picture, 100000);
    for (int cut = 0; cut < 200; ++cut) {
        // The picture is the last object, so after cut and paste it is at place 5 again and the
        // next round finds it there.
        ObjectMenu(5, {"Cut"});
        now_ += 2000;
        Key(Qt::Key_V, Qt::ControlModifier);
        ASSERT_EQ(panel_->Objects().size(), 6);
    }
    // Each round adds a cut and a paste, 400 steps in all, besides the drawing.
    EXPECT_GE(Stack().count(), 400);
    // Leaves room for the small differences between records, but even one second copy of the
    // picture would break it.
    EXPECT_LT(panel_->History()->HeldRecordBytes() - heldWith, picture / 2);
}

// 200 pictures deleted one by one: every state shares the records of the pictures still
// there, so the history holds each picture once rather than once for every deletion.
TEST_F(HistoryTest, TwoHundredPictureDeletionsHoldEachPictureOnce)
{
    DrawPicture("quadrants.bmp");
    Click(CentreOf(5));
    Key(Qt::Key_C, Qt::ControlModifier);
    // Copied once and pasted 199 times, which with the original makes 200 pictures, and 205
    // objects with the example's five.
    for (int paste = 1; paste < 200; ++paste) {
        now_ += 2000;
        Key(Qt::Key_V, Qt::ControlModifier);
    }
    ASSERT_EQ(panel_->Objects().size(), 205);
    const QByteArray full = Saved();
    const qsizetype heldFull = panel_->History()->HeldRecordBytes();
    // Takes the last object each time, so the example's own five are never touched and 200
    // deletions are made.
    while (panel_->Objects().size() > 5)
        ObjectMenu(int(panel_->Objects().size()) - 1, {"Delete"});
    // The deletions may add no record bytes at all, because the states they leave hold only
    // records that were there before.
    EXPECT_LE(panel_->History()->HeldRecordBytes(), heldFull);
    // One undo for each deletion brings back the file with all the pictures, which shows that
    // sharing records has lost none of them.
    for (int step = 0; step < 200; ++step)
        panel_->History()->Undo();
    EXPECT_EQ(Saved(), full);
}
