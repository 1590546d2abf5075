/*
 * Works a panel by keys, clicks and object menus and checks what cut, copy, paste and clone do to
 * its objects, its selection and the clipboard file. Copy and cut write the selected objects to
 * the file the panel names, and paste reads that file, so a test can also compare its bytes or put
 * its own there. FullClipboardTest moves the data folder to a small file system so that a copy can
 * run out of space, and the last test does without a panel and has a separate probe program write
 * the clipboard while calls fail.
 */
#include "surface/TGLabelObjectFiler.h"

#include "surface/TGBasePanel.h"
#include "surface/stream/StreamClasses.h"

#include "objects/ObjectMenuDriver.h"
#include "support/ModalDriver.h"
#include "support/PanelHarness.h"
#include "support/SmallTmpfs.h"
#include "support/StreamBytes.h"
#include "support/TestObject.h"
#include "support/WriteFailures.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QTemporaryDir>

namespace {

// A file that cannot be opened gives the same empty array as an empty one, so the tests assert
// that a first copy left some bytes before they compare later contents with it.
QByteArray FileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class ClipboardTest : public PanelTest {
protected:
    // The class name registered here is also the one in the hand-written record of the damaged
    // clipboard test, so the two have to stay the same.
    void SetUp() override
    {
        PanelTest::SetUp();
        // The harness's plain boxes travel through the stream with the common properties.
        RegisteredStreamClasses().Register(
            {QStringLiteral("TTestObject"), [](QWidget *parent) { return new TestObject(parent); }, {}, {}});
    }

    QList<TGGraphicControl *> Objects() const { return panel_->Objects(); }

    // The rectangles follow the order of Objects(), where new objects come last, so mid(2) is what
    // a paste added to two originals.
    QList<QRect> AllBounds() const
    {
        QList<QRect> bounds;
        for (const TGGraphicControl *object : Objects())
            bounds.append(object->geometry());
        return bounds;
    }

    // Asked of the current panel each time, since FullClipboardTest replaces panel_ with one whose
    // data folder lies elsewhere.
    QString Clipboard() const { return panel_->ClipboardFileName(); }

    // Triggers the first item whose text equals the caption exactly. A missing item is recorded as
    // a failure but does not stop the test, so the checks that follow it can fail as well.
    void ChooseFromObjectMenu(TGGraphicControl *object, const QString &caption)
    {
        for (QAction *item : ShownObjectMenu(object)->actions())
            if (item->text() == caption) {
                item->trigger();
                Settle();
                return;
            }
        ADD_FAILURE() << "no menu item " << caption.toStdString();
    }
};

TEST_F(ClipboardTest, PastedObjectsComeFifteenPixelsOffWithFreshNames)
{
    AddObject(20, 20, 40, 30);
    AddObject(100, 50, 40, 30);
    Click(QPoint(30, 30));
    Click(QPoint(110, 60), Qt::ShiftModifier);
    ASSERT_EQ(Selection().size(), 2);
    Key(Qt::Key_C, Qt::ControlModifier);
    ASSERT_TRUE(QFile::exists(Clipboard()));
    // Zeroed after the clicks and the copy, so that the count below holds only what the paste
    // reports.
    changes_ = 0;

    Key(Qt::Key_V, Qt::ControlModifier);

    ASSERT_EQ(Objects().size(), 4);
    // Both copies move by 15 each way and keep their size: 20, 20 becomes 35, 35 and 100, 50
    // becomes 115, 65.
    EXPECT_EQ(AllBounds().mid(2), (QList<QRect>{QRect(35, 35, 40, 30), QRect(115, 65, 40, 30)}));
    EXPECT_EQ(Objects()[2]->objectName(), QStringLiteral("Component0"));
    EXPECT_EQ(Objects()[3]->objectName(), QStringLiteral("Component1"));
    // The copies are the selection now, the originals are out of it.
    EXPECT_EQ(Selection(), (QList<TGGraphicControl *>{Objects()[2], Objects()[3]}));
    EXPECT_GE(changes_, 1);
    // The copies answer the mouse like any other object.
    Click(QPoint(390, 290));
    // The second copy covers x 115 to 154 and y 65 to 94, while its original ends at 139, 79, so
    // this point hits the copy alone. The click before it, away from all four objects, has dropped
    // the selection the paste made.
    Click(QPoint(150, 90));
    EXPECT_EQ(Selection(), QList<TGGraphicControl *>{Objects()[3]});
}

TEST_F(ClipboardTest, OnlyPastesASecondAfterTheLastOneAddObjects)
{
    AddObject(20, 20, 40, 30);
    Click(QPoint(30, 30));
    Key(Qt::Key_C, Qt::ControlModifier);

    Key(Qt::Key_V, Qt::ControlModifier);
    // At 999 ms the key is ignored, and an ignored press must not restart the wait: one more
    // millisecond makes the full second since the paste that added an object, and the third press
    // pastes again.
    Advance(999);
    Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Objects().size(), 2);
    Advance(1);
    Key(Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(Objects().size(), 3);
    // Each paste is offset from where the objects were copied, not from the last paste.
    EXPECT_EQ(Objects()[2]->geometry(), QRect(35, 35, 40, 30));
    // The clipboard survives any number of pastes.
    EXPECT_TRUE(QFile::exists(Clipboard()));
}

TEST_F(ClipboardTest, PastedObjectsStayBelowTheSelectionFrame)
{
    AddObject(20, 20, 40, 30);
    AddObject(100, 50, 40, 30);
    Click(QPoint(30, 30));
    Click(QPoint(110, 60), Qt::ShiftModifier);
    Key(Qt::Key_C, Qt::ControlModifier);
    Key(Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(Objects().size(), 4);

    const QList<TGGraphicControl *> copies = Objects().mid(2);

    // (50, 45) lies on a and on its pasted copy: the frame, around the copies, takes the
    // press and moves both copies.
    Drag(QPoint(50, 45), QPoint(80, 85));

    EXPECT_EQ(Selection(), copies);
    // The drag goes 30 right and 40 down, so the copies move from 35, 35 to 65, 75 and from 115,
    // 65 to 145, 105. The originals stay, although the press also lay on the first of them.
    EXPECT_EQ(AllBounds(), (QList<QRect>{QRect(20, 20, 40, 30), QRect(100, 50, 40, 30), QRect(65, 75, 40, 30),
                                         QRect(145, 105, 40, 30)}));
}

TEST_F(ClipboardTest, ObjectsCopiedAtSixtyPercentKeepTheirScreenSizeWhenPastedAtFull)
{
    TestObject *object = AddObject(50, 50, 100, 50);
    panel_->SetZoomFactor(0.6f);
    ASSERT_EQ(object->geometry(), QRect(30, 30, 60, 30));
    Click(QPoint(40, 40));
    Key(Qt::Key_C, Qt::ControlModifier);
    panel_->SetZoomFactor(1.0f);

    Key(Qt::Key_V, Qt::ControlModifier);

    ASSERT_EQ(Objects().size(), 2);
    // The copy starts from the 30, 30 shown at 60 percent, not from the full-size 50, 50. With the
    // 15 pixel offset that is 45, 45, and the 60 by 30 seen on the screen becomes its size at full
    // zoom.
    EXPECT_EQ(Objects()[1]->geometry(), QRect(45, 45, 60, 30));
    EXPECT_FLOAT_EQ(Objects()[1]->ObjectZoom(), 1.0f);
}

TEST_F(ClipboardTest, CutRemovesTheSelectionReportingEachObject)
{
    AddObject(20, 20, 40, 30);
    AddObject(100, 50, 40, 30);
    AddObject(200, 50, 40, 30);
    Click(QPoint(30, 30));
    Click(QPoint(110, 60), Qt::ShiftModifier);
    Click(QPoint(210, 60), Qt::ShiftModifier);
    changes_ = 0;

    Key(Qt::Key_X, Qt::ControlModifier);

    EXPECT_TRUE(Objects().isEmpty());
    // One report for each object cut, where the paste and clone tests ask only for at least one.
    EXPECT_EQ(changes_, 3);
    Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(AllBounds(), (QList<QRect>{QRect(35, 35, 40, 30), QRect(115, 65, 40, 30), QRect(215, 65, 40, 30)}));
}

TEST_F(ClipboardTest, CopyingNothingOrDeletingLeavesTheClipboardAsItWas)
{
    AddObject(20, 20, 40, 30);
    AddObject(100, 50, 40, 30);
    Click(QPoint(30, 30));
    Key(Qt::Key_C, Qt::ControlModifier);
    const QByteArray copied = FileBytes(Clipboard());
    ASSERT_FALSE(copied.isEmpty());

    // Empties the selection, so the copy and the cut that follow have nothing to write and must
    // not replace the file with an empty list.
    Click(QPoint(300, 250));
    ASSERT_TRUE(Selection().isEmpty());
    Key(Qt::Key_C, Qt::ControlModifier);
    Key(Qt::Key_X, Qt::ControlModifier);
    Click(QPoint(110, 60));
    Key(Qt::Key_Delete);

    // Only the deleted object is gone: the cut with nothing selected removed none.
    EXPECT_EQ(Objects().size(), 1);
    EXPECT_EQ(FileBytes(Clipboard()), copied);
}

TEST_F(ClipboardTest, AnUnselectedObjectsMenuCopiesJustThatObject)
{
    TestObject *first = AddObject(20, 20, 40, 30);
    AddObject(100, 50, 40, 30);
    // Selects the other object, so that a menu command acting on the selection instead of the
    // object under the menu would cut the wrong one.
    Click(QPoint(110, 60));
    ChooseFromObjectMenu(first, QStringLiteral("Cut"));
    Settle();
    ASSERT_EQ(Objects().size(), 1);

    Key(Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(Objects().size(), 2);
    // 35, 35 comes from the first object's 20, 20; the selected one would have come back at 115,
    // 65.
    EXPECT_EQ(Objects()[1]->geometry(), QRect(35, 35, 40, 30));
}

TEST_F(ClipboardTest, CloneKeepsTheLeftEdgeAndPutsTheCopyBelowOnTop)
{
    TestObject *source = AddObject(20, 20, 40, 30);
    // Added after the source, so the copy being last in the list shows that it went above this
    // object too, not just above its source.
    AddObject(30, 60, 40, 30);
    Click(QPoint(30, 30));
    changes_ = 0;

    ChooseFromObjectMenu(source, QStringLiteral("Clone"));

    ASSERT_EQ(Objects().size(), 3);
    TGGraphicControl *copy = Objects().last();
    // The copy's top is 25 pixels below the source's top, so it covers the last five rows of the
    // 30 pixel high source.
    EXPECT_EQ(copy->geometry(), QRect(20, 45, 40, 30));
    EXPECT_EQ(copy->objectName(), QStringLiteral("Component0"));
    EXPECT_EQ(Selection(), QList<TGGraphicControl *>{copy});
    EXPECT_GE(changes_, 1);
}

// At 60 % the source shows its 24-pixel Left as 14; the copy stores the 24, not 14 taken
// back from the zoom (23), and only its Top, which the clone moved, is taken from the screen.
TEST_F(ClipboardTest, ACloneAtAZoomStoresWhatItsSourceStores)
{
    TestObject *source = AddObject(24, 24, 97, 45);
    panel_->SetZoomFactor(0.6f);
    // 24 * 0.6 is 14.4, shown as 14, and 97 * 0.6 is 58.2, shown as 58.
    ASSERT_EQ(source->geometry(), QRect(14, 14, 58, 27));
    ChooseFromObjectMenu(source, QStringLiteral("Clone"));

    ASSERT_EQ(Objects().size(), 2);
    TGGraphicControl *copy = Objects().last();
    // 39 is 14 + 25, so the clone's step down is in screen pixels at this zoom as well; 39 / 0.6
    // then gives the stored Top of 65.
    EXPECT_EQ(copy->geometry(), QRect(14, 39, 58, 27));
    EXPECT_EQ(copy->ObjectZoom(), 0.6f);
    EXPECT_EQ(copy->StoredBounds(), QRect(24, 65, 97, 45));
}

TEST_F(ClipboardTest, CloningAnUnselectedObjectLeavesTheSelectionAlone)
{
    TestObject *source = AddObject(20, 20, 40, 30);
    TestObject *other = AddObject(200, 60, 40, 30);
    Click(QPoint(210, 70));

    ChooseFromObjectMenu(source, QStringLiteral("Clone"));

    ASSERT_EQ(Objects().size(), 3);
    EXPECT_EQ(Objects().last()->geometry(), QRect(20, 45, 40, 30));
    EXPECT_EQ(Selection(), QList<TGGraphicControl *>{other});
}

TEST_F(ClipboardTest, ADamagedClipboardIsReportedAndWhatWasReadStays)
{
    QFile file(Clipboard());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Width is 28 hex, 40, and Height 1E hex, 30. The two zero bytes close this record, and the
    // letters stand where the list should go on or end, so the reader fails after one complete
    // object.
    file.write(Bytes("01") + RecordStart("TTestObject", "A") + Property("Width", "02 28") + Property("Height", "02 1E")
               + Bytes("00 00") + QByteArrayLiteral("TPFX"));
    file.close();
    QString shown;
    // Set up before the key press, since the message box holds up the paste until this closes it.
    WhenModalShows([&shown](QWidget *dialog) {
        if (auto *box = qobject_cast<QMessageBox *>(dialog))
            shown = box->text();
        dialog->close();
    });

    Key(Qt::Key_V, Qt::ControlModifier);

    EXPECT_EQ(shown, QStringLiteral("Invalid stream format"));
    ASSERT_EQ(Objects().size(), 1);
    // The record gives no Left or Top, so the object starts at 0, 0 and the offset alone places
    // it.
    EXPECT_EQ(Objects()[0]->geometry(), QRect(15, 15, 40, 30));
    Click(QPoint(20, 20));
    EXPECT_EQ(Selection(), QList<TGGraphicControl *>{Objects()[0]});
}

TEST_F(ClipboardTest, PastingWithoutAClipboardDoesNothing)
{
    AddObject(20, 20, 40, 30);
    changes_ = 0;
    Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Objects().size(), 1);
    EXPECT_EQ(changes_, 0);
}

// The clipboard file in a data folder on a small file system of its own.
class FullClipboardTest : public ClipboardTest {
protected:
    void SetUp() override
    {
        ClipboardTest::SetUp();
        MOUNT_SMALL_TMPFS_OR_SKIP(tmpfs_);
        qputenv("STAMPWELL_HOME", tmpfs_->Path().toLocal8Bit());
        // The panel takes its clipboard's place in the data folder when it is made.
        delete panel_;
        panel_ = new TGBasePanel(window_);
        panel_->setGeometry(10, 10, 400, 300);
        // The new panel has none of the wiring of the one just deleted, so the change counter is
        // connected again.
        panel_->LabelChangedEvent = [this]() { ++changes_; };
        panel_->show();
        Settle();
    }

    void TearDown() override
    {
        // The base goes first, so the file system is still mounted while it tears down.
        ClipboardTest::TearDown();
        tmpfs_.reset();
    }

    // Hidden files are listed too, so that a temporary file left by a failed write would show up,
    // and the fixed sorting lets two lists be compared.
    QStringList Entries() const
    {
        return QDir(tmpfs_->Path()).entryList(QDir::Files | QDir::Hidden, QDir::Name | QDir::IgnoreCase);
    }

    std::unique_ptr<SmallTmpfs> tmpfs_;
};

TEST_F(FullClipboardTest, CopyingOntoAFullDiskKeepsTheEarlierCopyAndSaysWhy)
{
    AddObject(20, 20, 40, 30);
    AddObject(100, 50, 40, 30);
    Click(QPoint(30, 30));
    Key(Qt::Key_C, Qt::ControlModifier);
    const QByteArray copied = FileBytes(Clipboard());
    ASSERT_FALSE(copied.isEmpty());
    // Filled only after the first copy, which gives the test an earlier clipboard to keep. The
    // entries are listed after the filling, so whatever fills the disk does not look like a
    // leftover.
    tmpfs_->Fill();
    const QStringList entries = Entries();

    QString shown;
    WhenModalShows([&shown](QWidget *dialog) {
        auto *box = qobject_cast<QMessageBox *>(dialog);
        // Another kind of dialog leaves a text of its own, so the comparison below says what went
        // wrong.
        shown = box ? box->text() : QStringLiteral("not a message box");
        dialog->close();
    });
    Click(QPoint(110, 60));
    Key(Qt::Key_C, Qt::ControlModifier);
    Settle();

    EXPECT_EQ(shown, QStringLiteral("Stream write error: No space left on device"));
    EXPECT_EQ(FileBytes(Clipboard()), copied);
    EXPECT_EQ(Entries(), entries);
    Key(Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(Objects().size(), 3);
    // The pasted object comes from the first copy's 20, 20; had the failed copy got through, it
    // would stand at 115, 65.
    EXPECT_EQ(Objects()[2]->geometry(), QRect(35, 35, 40, 30));
}

TEST(ClipboardFileTest, EveryFailedWriteSyncOrCloseOfTheClipboardKeepsTheEarlierCopy)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    ASSERT_TRUE(QDir(home.path()).mkdir(QStringLiteral("data")));
    const QString clipboard = home.filePath(QStringLiteral("data/Clipbrd.tmp"));
    const QString probe = QStringLiteral(STAMPWELL_SAVE_PROBE);
    // This run has no failures and leaves an ordinary clipboard as the earlier copy.
    ASSERT_EQ(QProcess::execute(probe, {QStringLiteral("clipboard"), QStringLiteral(STAMPWELL_TEST_DATA "/documents/shapes-c4.SW"), clipboard}), 0);
    // Uses a different document from the first run, so a clipboard that was replaced after all
    // would differ in its bytes. The lower limit of three keeps the test from passing because
    // hardly any call was made to fail.
    EXPECT_GE(ExpectEveryFailedCallKeepsTheTarget(
                  probe, {QStringLiteral("clipboard"), QStringLiteral(STAMPWELL_SOURCE_DIR "/examples/season-greetings.SW"), clipboard},
                  clipboard, QStringLiteral("Stream write error: No space left on device")),
              3);
}

}  // namespace
