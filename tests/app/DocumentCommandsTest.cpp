/*
 * Drives the main window through its document commands (New, Open, Save, Save As, Cancel Changes,
 * Change Envelope Size, the recent files, Exit) and checks the envelope, the menu state and the
 * files left on disk. A test usually puts samples and SW.ini into its own data folder, starts the
 * form, queues its dialog answers with AnswerModals, and only then chooses the command that opens
 * those dialogs. Answers are used in queue order, and TearDown fails a test that leaves one over,
 * so a queue also states exactly which windows must appear. The parameterised suites build on the
 * same fixture to run one scenario over several commands or refused documents.
 */
#include "app/TMRUFileList.h"
#include "app/TMainForm.h"
#include "envelope/EnvelopeSizes.h"
#include "envelope/TChooseEnvelopeLayout.h"
#include "envelope/TCreateEnvelope.h"
#include "objects/TEMultiLineLabel.h"
#include "platform/system/IniFile.h"
#include "platform/system/ScreenMetrics.h"
#include "surface/TSEnvelopePanel.h"

#include "CupsServers.h"
#include "DocumentDriver.h"
#include "FileBytes.h"
#include "MenuDriver.h"
#include "PrintTestSupport.h"
#include "StampwellTest.h"

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QPlainTextEdit>
#include <QTest>
#include <QWindow>
#include <cmath>
#include <optional>
#include <vector>

#include <sys/mount.h>
#include <unistd.h>

namespace {

// Compared character for character with the message box, so the line breaks inside the sentences
// count too.
const QString kNewEnvelopeMessage =
    "A new envelope has been created.\n\nTo change the contents of the Mailing Address or \nReturn Address objects, "
    "right-click the object with\nthe mouse and select Text from the menu.\n\nTo change the envelope size, select "
    "Change Envelope\nSize from the File menu.";

// Panel pixels of a length in inches at the start-up zoom, as the panel is sized.
int AtSixtyPercent(double inches)
{
    // The factor is the float 0.6 widened to double, and the product is rounded to the nearest
    // pixel, not cut off. At 96 pixels per inch 9.5 inches give 547.2 and so 547, while 4.125
    // inches give 237.6 and so 238.
    return int(std::nearbyint(ScreenPixelsPerInch() * (inches * double(0.6f))));
}

// A folder holding one file that nobody may change, not even root: without root its
// permissions say so, as root it is a read-only memory file system.
class ReadOnlyFolder {
public:
    // Makes the folder, puts the file in and only then takes the write access away. A step that
    // fails leaves ready_ false, so callers must ask Ready() before relying on the folder.
    ReadOnlyFolder(const QString &path, const QString &fileName, const QByteArray &bytes) : path_(path)
    {
        QDir().mkpath(path);
        // Root passes over permission bits, so taking them away would not make a save fail; a
        // read-only mount stops root as well.
        if (geteuid() == 0) {
            mounted_ = mount("tmpfs", qPrintable(path), "tmpfs", 0, "size=1m") == 0;
            if (!mounted_)
                return;
        }
        // Written after the mount, because a file put into the folder earlier would be hidden
        // beneath the new file system, and before the remount or permission change, which would
        // refuse it.
        WriteFileBytes(FilePath(fileName), bytes);
        if (mounted_)
            ready_ = mount(nullptr, qPrintable(path), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
        else
            ready_ = QFile::setPermissions(path, QFile::ReadOwner | QFile::ExeOwner);
    }
    // Undoes whichever protection was used, so that the folder can be cleared away afterwards. The
    // detaching unmount succeeds even if something still has a file in it open.
    ~ReadOnlyFolder()
    {
        if (mounted_)
            umount2(qPrintable(path_), MNT_DETACH);
        else
            QFile::setPermissions(path_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // A copy would undo the mount or the permissions a second time, and while the first object
    // still counts on them.
    ReadOnlyFolder(const ReadOnlyFolder &) = delete;
    ReadOnlyFolder &operator=(const ReadOnlyFolder &) = delete;

    bool Ready() const { return ready_; }
    QString FilePath(const QString &name) const { return QDir(path_).filePath(name); }

private:
    QString path_;
    // Tells the destructor which way to undo; it is set as soon as the first mount succeeds, even
    // if the remount then fails.
    bool mounted_ = false;
    // True only once the last step, the remount or the permission change, has succeeded.
    bool ready_ = false;
};

// What a file dialog showed when it came up.
struct DialogLook {
    // The title is taken from any dialog, but the filters and the folder stay empty unless the
    // dialog is a QFileDialog.
    QString title;
    QStringList filters;
    QString folder;
};

// Wraps another answer: it records the dialog first and then passes it on, because the inner
// answer may close it. The look is held by pointer and must live until the dialog has been
// answered.
ModalAnswer Noting(DialogLook *look, ModalAnswer answer)
{
    return [look, answer](QWidget *dialog) {
        look->title = dialog->windowTitle();
        if (auto *files = qobject_cast<QFileDialog *>(dialog)) {
            look->filters = files->nameFilters();
            look->folder = files->directory().absolutePath();
        }
        answer(dialog);
    };
}

// Owns the form under test and, for printer tests, a CUPS server. The form is not made in a SetUp,
// so that a test can prepare files, or hand a document over, before start-up reads them.
class DocumentCommandsTest : public StampwellTest {
protected:
    // Leftover answers are counted first, then the form goes before the server it may be using,
    // and the base class clears up last. Deleting form_ is harmless when a test was skipped before
    // making one.
    void TearDown() override
    {
        EXPECT_EQ(ForgetUnusedAnswers(), 0) << "a window the test answers never came up";
        delete form_;
        server_.reset();
        StampwellTest::TearDown();
    }

    // SW.ini, ra.dat and the samples that start-up should find must be in place before this call.
    // A failed ASSERT here leaves only this helper, not the calling test, but form_ is already set
    // and TearDown still deletes it.
    void Start()
    {
        form_ = new TMainForm;
        form_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form_));
        Settle();
        ASSERT_TRUE(form_->StartupDone());
    }

    // After REQUIRE_CUPS_SERVERS.
    void StartWithPrinters()
    {
        // The server has to exist before the form is built, so that start-up already sees its
        // printers.
        server_.emplace(CupsServer::Printers);
        Start();
    }

    // Dialogs that the command opens are answered while it is being chosen, so their answers must
    // be queued before this call.
    void Choose(const QStringList &captions)
    {
        ASSERT_TRUE(ChooseMenuCommand(form_, captions)) << captions.join(" > ").toStdString();
        Settle();
    }

    // Copies a sample into the test's data folder under the given name and returns the path of the
    // copy, so tests may change or delete it freely.
    QString Sample(const char *sample, const QString &name) const { return CopySample(sample, home_.path(), name); }

    TSEnvelopePanel *Panel() const { return form_->EnvelopePanel(); }
    bool Enabled(const char *action) const { return form_->Action(action)->isEnabled(); }

    // The recent-file entries at the end of the File menu, without their access keys.
    QStringList RecentEntries() const
    {
        // The list begins two places after Exit, skipping the one entry between: with Exit at
        // index 9, the recent files start at 11. With nothing there, mid() gives an empty list.
        const QStringList captions = MenuCaptions(form_->menuBar()->findChild<QMenu *>("FileMenu"));
        const qsizetype exit = captions.indexOf("Exit");
        return captions.mid(exit + 2);
    }

    // Builds the captions as the menu shows them, counted from 1, so the first of two paths
    // becomes "1 " and the path. Tests choose a recent file by the same form of caption.
    static QStringList Numbered(const QStringList &paths)
    {
        QStringList entries;
        for (qsizetype index = 0; index < paths.size(); ++index)
            entries << QString::number(index + 1) + " " + paths.at(index);
        return entries;
    }

    // Opens the settings file afresh each time, so it shows what has reached the disk and not the
    // list the form holds. The two can differ, as after a deleted file is chosen.
    QStringList StoredRecentFiles() const
    {
        return IniFile(DataPath("SW.ini")).ReadSectionValues("MRU");
    }

    // Draws a rectangle with the tool, from and to in panel pixels.
    void DrawRectangle(QPoint from, QPoint to)
    {
        // The tool button is clicked for each rectangle, so a caller need not select the tool. A
        // finished rectangle adds one object and marks the envelope as modified, which many tests
        // use as their change.
        QTest::mouseClick(form_->ToolButton("DrawRectanglebutton"), Qt::LeftButton);
        // The mouse events go to the native window, so Qt finds the widget under the pointer
        // itself as it does for a user; that is why the panel points are mapped to the form.
        QWindow *window = form_->windowHandle();
        QTest::mousePress(window, Qt::LeftButton, {}, Panel()->mapTo(form_, from));
        QTest::mouseMove(window, Panel()->mapTo(form_, to));
        QTest::mouseRelease(window, Qt::LeftButton, {}, Panel()->mapTo(form_, to));
        Settle();
    }

    // Chooses a size in the open size dialog with the mouse and confirms it.
    static ModalAnswer ChooseSize(int index, int *shownRow = nullptr)
    {
        // Serves both the New dialog and the size dialog, as both have a ListOfSizes and an
        // OKButton. Rows are not paper codes: rows 0, 1, 4, 5, 6, 7 and 14 give the codes 19, 20,
        // 23, 27, 28, 30 and 37.
        return [index, shownRow](QWidget *dialog) {
            auto *sizes = dialog->findChild<QListWidget *>("ListOfSizes");
            // Read before the click, so it is the row the dialog came up with and not the one
            // chosen here.
            if (shownRow)
                *shownRow = sizes->currentRow();
            QListWidgetItem *item = sizes->item(index);
            // A row outside the visible part has its rectangle outside the viewport, and a click
            // there would hit nothing; scrolling comes first for that reason.
            sizes->scrollToItem(item);
            QTest::mouseClick(sizes->viewport(), Qt::LeftButton, {}, sizes->visualItemRect(item).center());
            QTest::mouseClick(dialog->findChild<QAbstractButton *>("OKButton"), Qt::LeftButton);
        };
    }

    // Holds a value only after StartWithPrinters; the other tests run without it.
    std::optional<UseCupsServer> server_;
    // Owned by the fixture and deleted in TearDown; null until Start or the test itself makes the
    // form.
    TMainForm *form_ = nullptr;
};

}  // namespace

TEST_F(DocumentCommandsTest, NewOnAModifiedUnnamedEnvelopeAsksThenCancelledSaveAsStillClearsModified)
{
    Start();
    CreateEnvelope(form_, "Jane Doe");
    ASSERT_TRUE(form_->Modified());
    SeenMessage prompt;
    // Starts as true so that the check below fails if the create dialog never opens.
    bool modifiedWhenTheDialogOpened = true;
    // The envelope has no name, so Yes leads to the Save As dialog. Cancelling that does not stop
    // New: the create dialog still comes up, and by then the modified mark is gone.
    AnswerModals({ClickButton("Yes", &prompt), CancelFileDialog(), [&](QWidget *dialog) {
                      EXPECT_NE(qobject_cast<TCreateEnvelope *>(dialog), nullptr);
                      modifiedWhenTheDialogOpened = form_->Modified();
                      ClickButton("Cancel")(dialog);
                  }});
    Choose({"File", "New"});
    EXPECT_EQ(prompt.caption, "Save");
    EXPECT_EQ(prompt.text, "Save changes?");
    // The order of the buttons in a message box depends on the platform's style, so they are
    // compared sorted.
    prompt.buttons.sort();
    EXPECT_EQ(prompt.buttons, QStringList({"Cancel", "No", "Yes"}));
    EXPECT_FALSE(modifiedWhenTheDialogOpened);
    EXPECT_FALSE(form_->Modified());
    EXPECT_TRUE(form_->DocumentOpen());
    // Cancelling the create dialog leaves the old envelope open with its one address.
    EXPECT_EQ(Panel()->Objects().size(), 1);
}

TEST_F(DocumentCommandsTest, NewWithBothAddressesEmptyMakesNoObjectsAndKeepsTheOldReturnAddress)
{
    // Written before Start so that the first New can offer it as the return address.
    WriteFileBytes(DataPath("ra.dat"), "Old Sender\r\n12 Oak Road\r\n");
    Start();
    QStringList offered;
    SeenMessage message;
    AnswerModals({[&](QWidget *dialog) {
                      auto *create = qobject_cast<TCreateEnvelope *>(dialog);
                      ASSERT_NE(create, nullptr);
                      offered = TCreateEnvelope::Lines(create->ReturnAddress());
                      create->ReturnAddress()->selectAll();
                      QTest::keyClick(create->ReturnAddress(), Qt::Key_Delete);
                      // Return goes to the dialog and not to the address field, so it confirms
                      // instead of adding a line.
                      QTest::keyClick(create, Qt::Key_Return);
                  },
                  ClickButton("OK", &message)});
    Choose({"File", "New"});
    EXPECT_EQ(offered, QStringList({"Old Sender", "12 Oak Road"}));
    EXPECT_EQ(message.caption, "Information");
    EXPECT_EQ(message.text, kNewEnvelopeMessage);
    EXPECT_TRUE(form_->DocumentOpen());
    EXPECT_TRUE(Panel()->isVisible());
    EXPECT_TRUE(Panel()->Objects().isEmpty());
    // An empty return address is not stored, so the one from before stays and is offered again by
    // the next New.
    EXPECT_EQ(FileBytes(DataPath("ra.dat")), "Old Sender\r\n12 Oak Road\r\n");

    // Emptied so that the last check can only pass on what the second dialog offers.
    offered.clear();
    // The fresh envelope counts as modified although it has no objects, so the second New asks to
    // save first and the No is needed.
    AnswerModals({ClickButton("No"), [&](QWidget *dialog) {
                      offered = TCreateEnvelope::Lines(qobject_cast<TCreateEnvelope *>(dialog)->ReturnAddress());
                      QTest::keyClick(dialog, Qt::Key_Escape);
                  }});
    Choose({"File", "New"});
    EXPECT_EQ(offered, QStringList({"Old Sender", "12 Oak Road"}));
}

TEST_F(DocumentCommandsTest, NewPlacesTheMailingAddressCentredAndTheReturnAddressAQuarterInchIn)
{
    Start();
    CreateEnvelope(form_, "Jane Doe\n12 Elm Street\nSpringfield, IL 62704", "John Roe\n1 Oak Lane");
    EXPECT_EQ(Panel()->size(), QSize(AtSixtyPercent(9.5), AtSixtyPercent(4.125)));
    // EnvelopeSize lists the short side first and then the long one, while the panel's QSize above
    // has the long side as its width.
    EXPECT_EQ(form_->Envelope(), (EnvelopeSize{4.125f, 9.5f, 20}));
    ASSERT_EQ(Panel()->Objects().size(), 2);
    auto *mailing = dynamic_cast<TEMultiLineLabel *>(Panel()->Objects()[0]);
    auto *sender = dynamic_cast<TEMultiLineLabel *>(Panel()->Objects()[1]);
    ASSERT_TRUE(mailing && sender);
    EXPECT_EQ(mailing->Items(), QStringList({"Jane Doe", "12 Elm Street", "Springfield, IL 62704"}));
    // Both halves are whole-number divisions, so the expected place must be worked out in the same
    // way; halving the difference of the widths could be one pixel off.
    EXPECT_EQ(mailing->Left(), Panel()->width() / 2 - mailing->Width() / 2);
    EXPECT_EQ(mailing->Top(), Panel()->height() / 2 - mailing->Height() / 2);
    // The quarter inch is cut to whole pixels before it is scaled and rounded. At 96 pixels per
    // inch that is 24, then 14.4, and so 14.
    const int quarter = int(std::nearbyint(int(0.25 * ScreenPixelsPerInch()) * 0.6f));
    EXPECT_EQ(sender->Left(), quarter);
    EXPECT_EQ(sender->Top(), quarter);
    EXPECT_EQ(sender->Items(), QStringList({"John Roe", "1 Oak Lane"}));
    EXPECT_EQ(FileBytes(DataPath("ra.dat")), "John Roe\r\n1 Oak Lane\r\n");
    // The fonts the dialog showed are kept for the next envelope.
    EXPECT_EQ(IniFile(DataPath("SW.ini")).ReadString("AddressFont", "Name", "<missing>"), "Arial");
    // The fallback of -1 cannot pass for a stored size, so a missing key fails the check.
    EXPECT_EQ(IniFile(DataPath("SW.ini")).ReadInteger("ReturnFont", "Size", -1), 10);
    EXPECT_EQ(mailing->Font().PointSize(), 10);
}

TEST_F(DocumentCommandsTest, SaveAsProposesTheFirstFreeNameAndNamesTheWindow)
{
    // Take the first two numbers, so that the first free name is ENV0003.SW.
    Sample("empty-no10.SW", "ENV0001.SW");
    Sample("empty-no10.SW", "ENV0002.SW");
    Start();
    CreateEnvelope(form_, "Jane Doe");
    EXPECT_EQ(form_->windowTitle(), "Stampwell");
    // The envelope is modified but has no file to write to or to read again, so Save and Cancel
    // Changes are off and only Save As is on.
    EXPECT_FALSE(Enabled("mnuSave"));
    EXPECT_FALSE(Enabled("mnuCancel"));
    EXPECT_TRUE(Enabled("mnuSaveAs"));

    QString proposed;
    const QString path = DataPath("ENV0003.SW");
    DialogLook look;
    AnswerModals({Noting(&look, ChooseFile(path, &proposed))});
    Choose({"File", "Save As.."});
    EXPECT_EQ(look.title, "Save Envelope File");
    EXPECT_EQ(look.filters, QStringList({"Stampwell File (*.SW *.sw)"}));
    EXPECT_EQ(look.folder, QDir(home_.path()).absolutePath());
    EXPECT_EQ(proposed, "ENV0003.SW");
    EXPECT_EQ(form_->windowTitle(), "Stampwell - ENV0003.SW");
    EXPECT_EQ(form_->CurrentFileName(), path);
    EXPECT_FALSE(form_->Modified());
    // A name alone does not enable Save; there must also be a change, which the next step makes.
    EXPECT_FALSE(Enabled("mnuSave"));
    EXPECT_TRUE(QFileInfo::exists(path));
    EXPECT_EQ(StoredRecentFiles(), QStringList({path}));

    // Marks the envelope as changed without drawing anything.
    Panel()->DoLabelChanged();
    EXPECT_TRUE(Enabled("mnuSave"));
    EXPECT_TRUE(Enabled("mnuCancel"));
    // A named envelope is proposed under its own name.
    AnswerModals({CancelFileDialog(&proposed)});
    Choose({"File", "Save As.."});
    EXPECT_EQ(proposed, "ENV0003.SW");
    // Cancelling Save As keeps the change as well as the name.
    EXPECT_TRUE(form_->Modified());
}

// Whatever holds a name in the folder the dialog shows takes it: a folder, a link to nowhere.
TEST_F(DocumentCommandsTest, SaveAsProposesANameThatNothingInTheDialogsFolderHolds)
{
    ASSERT_TRUE(QDir(home_.path()).mkdir("ENV0001.SW"));
    // QFile::exists() follows links and says false for one whose target is missing, so a plain
    // test for existence would take this name as free.
    ASSERT_TRUE(QFile::link(DataPath("gone/nowhere.SW"), DataPath("ENV0002.SW")));
    Sample("empty-no10.SW", "ENV0003.SW");
    Start();
    CreateEnvelope(form_, "Jane Doe");
    QString proposed;
    DialogLook look;
    AnswerModals({Noting(&look, CancelFileDialog(&proposed))});
    Choose({"File", "Save As.."});
    EXPECT_EQ(look.folder, QDir(home_.path()).absolutePath());
    // The folder, the dangling link and the ordinary file take one number each, which leaves the
    // fourth.
    EXPECT_EQ(proposed, "ENV0004.SW");
}

TEST_F(DocumentCommandsTest, SaveWritesWhatOpenReadsBack)
{
    Start();
    const QString path = Sample("address-no10.SW", "letter.SW");
    const QByteArray original = FileBytes(path);
    OpenDocument(form_, path);
    ASSERT_EQ(Panel()->Objects().size(), 3);
    DrawRectangle({40, 150}, {90, 180});
    ASSERT_TRUE(form_->Modified());
    // No dialog is answered here: an envelope that has a name is written straight to its file.
    Choose({"File", "Save"});
    EXPECT_FALSE(form_->Modified());
    EXPECT_NE(FileBytes(path), original);
    // Reads the file from disk again, and without a save prompt because the save cleared the
    // modified mark.
    OpenDocument(form_, path);
    // The sample's three objects and the rectangle drawn above.
    EXPECT_EQ(Panel()->Objects().size(), 4);
}

TEST_F(DocumentCommandsTest, RecentFilesKeepFiveMostRecentFirstWithoutDuplicates)
{
    Start();
    QStringList paths;
    // One more than the list holds, so opening the sixth pushes doc1.SW out.
    for (int n = 1; n <= 6; ++n)
        paths << Sample("empty-no10.SW", QString("doc%1.SW").arg(n));
    for (const QString &path : paths)
        OpenDocument(form_, path);
    const QStringList newestFirst{paths[5], paths[4], paths[3], paths[2], paths[1]};
    EXPECT_EQ(form_->RecentFiles()->Items(), newestFirst);
    EXPECT_EQ(RecentEntries(), Numbered(newestFirst));
    EXPECT_EQ(StoredRecentFiles(), newestFirst);
    // Fixes the stored form itself: the section name, keys counted from F0 and plain line feeds.
    EXPECT_TRUE(FileBytes(DataPath("SW.ini")).contains("[MRU]\nF0=" + paths[5].toUtf8() + "\nF1="));

    // Chosen from the menu, an entry opens after the save prompt and moves to the top.
    Panel()->DoLabelChanged();
    SeenMessage prompt;
    AnswerModals({ClickButton("No", &prompt)});
    // The third entry is paths[3], which is doc4.SW, because the list runs backwards from doc6.SW.
    Choose({"File", "3 " + paths[3]});
    EXPECT_EQ(prompt.text, "Save changes?");
    EXPECT_EQ(form_->CurrentFileName(), paths[3]);
    EXPECT_FALSE(form_->Modified());
    // Only the chosen path moves; the others keep their order, and nothing drops out because no
    // new path was added.
    const QStringList reordered{paths[3], paths[5], paths[4], paths[2], paths[1]};
    EXPECT_EQ(RecentEntries(), Numbered(reordered));
    EXPECT_EQ(StoredRecentFiles(), reordered);
}

TEST_F(DocumentCommandsTest, RecentFilesWhoseNamesDifferOnlyInCaseAreTwoDocuments)
{
    Start();
    // Two separate files on a file system that tells case apart, made from different samples.
    const QString lower = Sample("empty-no10.SW", "Env.SW");
    const QString upper = Sample("shapes-c4.SW", "ENV.SW");
    OpenDocument(form_, lower);
    OpenDocument(form_, upper);
    EXPECT_EQ(RecentEntries(), Numbered({upper, lower}));
}

TEST_F(DocumentCommandsTest, ARecentFileThatWasDeletedIsReportedAndLeavesTheMenu)
{
    Start();
    const QString kept = Sample("empty-no10.SW", "kept.SW");
    const QString gone = Sample("shapes-c4.SW", "gone.SW");
    OpenDocument(form_, kept);
    OpenDocument(form_, gone);
    ASSERT_TRUE(QFile::remove(gone));
    SeenMessage message;
    AnswerModals({ClickButton("OK", &message)});
    // The deleted file is also the open document. Choosing its entry empties the window as well as
    // taking the entry out of the menu.
    Choose({"File", "1 " + gone});
    EXPECT_EQ(message.text, "File " + gone + " no longer exists");
    EXPECT_EQ(RecentEntries(), Numbered({kept}));
    EXPECT_FALSE(form_->DocumentOpen());
    EXPECT_FALSE(Panel()->isVisible());
    EXPECT_EQ(form_->windowTitle(), "Stampwell");
    // The size falls back to the default, not to that of the document that was open.
    EXPECT_EQ(form_->Envelope(), EnvelopeSize());
    // The settings file keeps the entry until the list is next written.
    EXPECT_EQ(StoredRecentFiles(), QStringList({gone, kept}));
}

TEST_F(DocumentCommandsTest, AHandWrittenListOfSevenIsShownInFullUntilTheNextNewPath)
{
    QStringList seven;
    // The section name in lower case and the File0 keys differ from what the program writes
    // itself; the entries are still read, in the order they stand.
    QByteArray section = "[mru]\n";
    for (int n = 0; n < 7; ++n) {
        seven << DataPath(QString("hand%1.SW").arg(n));
        section += "File" + QByteArray::number(n) + "=" + seven.last().toUtf8() + "\n";
    }
    WriteFileBytes(DataPath("SW.ini"), section);
    Start();
    EXPECT_EQ(RecentEntries(), Numbered(seven));
    // None of them exists: the start-up opened nothing and said nothing.
    EXPECT_FALSE(form_->DocumentOpen());
    const QString fresh = Sample("empty-no10.SW", "fresh.SW");
    OpenDocument(form_, fresh);
    // The next new path brings the list back to five: the fresh one and the first four of the
    // seven.
    EXPECT_EQ(RecentEntries(), Numbered(QStringList{fresh} + seven.mid(0, 4)));
}

TEST_F(DocumentCommandsTest, StartUpReopensTheMostRecentDocument)
{
    const QString path = Sample("shapes-c4.SW", "Party Invitation.SW");
    // Written before Start, which reads the list and opens its first entry.
    WriteFileBytes(DataPath("SW.ini"), "[MRU]\nF0=" + path.toUtf8() + "\n");
    Start();
    EXPECT_TRUE(form_->DocumentOpen());
    EXPECT_EQ(form_->windowTitle(), "Stampwell - Party Invitation.SW");
    EXPECT_EQ(form_->Envelope().PaperSizeCode, 30);
    // This sample stores its sides at 25 mm to the inch: 324 / 25 = 12.96 and 229 / 25 = 9.16. The
    // panel follows the stored sides and not the size list.
    EXPECT_EQ(Panel()->size(), QSize(AtSixtyPercent(12.96), AtSixtyPercent(9.16)));
    // Opening at start-up must not count as a change.
    EXPECT_FALSE(form_->Modified());
    EXPECT_FALSE(form_->Updating());
}

TEST_F(DocumentCommandsTest, ADocumentHandedOverBeforeTheStartUpIsOpenedInsteadOfTheMostRecent)
{
    const QString recent = Sample("shapes-c4.SW", "recent.SW");
    const QString handed = Sample("address-no10.SW", "handed.SW");
    WriteFileBytes(DataPath("SW.ini"), "[MRU]\nF0=" + recent.toUtf8() + "\n");
    // Start() is not used, because the document has to be handed over after the form is made and
    // before it is shown.
    form_ = new TMainForm;
    form_->OpenDocumentFromOutside(handed);
    form_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form_));
    Settle();
    EXPECT_EQ(form_->CurrentFileName(), handed);
    EXPECT_EQ(form_->windowTitle(), "Stampwell - handed.SW");
}

TEST_F(DocumentCommandsTest, ADocumentHandedOverLaterAsksToSaveFirstAndChecksTheExtension)
{
    Start();
    CreateEnvelope(form_, "Jane Doe");
    // The extension is in lower case and is accepted all the same.
    const QString handed = Sample("address-no10.SW", "handed.sw");
    SeenMessage prompt;
    // The new envelope has not been saved, so handing over a document brings up the save prompt
    // first.
    AnswerModals({ClickButton("No", &prompt)});
    form_->OpenDocumentFromOutside(handed);
    Settle();
    EXPECT_EQ(prompt.text, "Save changes?");
    EXPECT_EQ(form_->CurrentFileName(), handed);

    SeenMessage refusal;
    // The document just opened is unchanged, so the refusal is the only window expected.
    AnswerModals({ClickButton("OK", &refusal)});
    form_->OpenDocumentFromOutside(Sample("address-no10.SW", "handed.txt"));
    EXPECT_EQ(refusal.text, "Must be a Stampwell file (*.SW)");
    EXPECT_EQ(form_->CurrentFileName(), handed);
}

TEST_F(DocumentCommandsTest, AnUnreadableFileIsReportedAndLeavesNoEnvelopeAtTheDefaultSize)
{
    Start();
    OpenDocument(form_, Sample("shapes-c4.SW", "big.SW"));
    const QString corrupt = DataPath("corrupt.SW");
    // The first 60 bytes of a good document, so reading begins on real data and runs out part of
    // the way.
    WriteFileBytes(corrupt, FileBytes(DataPath("big.SW")).left(60));
    SeenMessage message;
    // Two windows in turn: the file dialog, then the message that the file could not be read.
    AnswerModals({ChooseFile(corrupt), ClickButton("OK", &message)});
    Choose({"File", "Open"});
    EXPECT_EQ(message.text, "Unable to open " + corrupt + ". Possibly corrupted, possibly not a Stampwell file");
    EXPECT_FALSE(form_->DocumentOpen());
    EXPECT_TRUE(form_->CurrentFileName().isEmpty());
    EXPECT_FALSE(form_->Modified());
    EXPECT_TRUE(Panel()->Objects().isEmpty());
    // Neither the size of the C4 document open before nor anything read from the broken file
    // remains; both the form and the panel are back at the default.
    EXPECT_EQ(form_->Envelope(), EnvelopeSize());
    EXPECT_EQ(Panel()->Envelope(), EnvelopeSize());
    EXPECT_EQ(Panel()->size(), QSize(AtSixtyPercent(9.5), AtSixtyPercent(4.125)));
    EXPECT_FALSE(Enabled("mnuSaveAs"));
    // A file that could not be opened does not enter the recent list.
    EXPECT_EQ(StoredRecentFiles(), QStringList({DataPath("big.SW")}));
}

TEST_F(DocumentCommandsTest, AFileWithoutTheStampwellExtensionIsRefusedAndNothingChanges)
{
    Start();
    const QString open = Sample("empty-no10.SW", "open.SW");
    OpenDocument(form_, open);
    SeenMessage message;
    DialogLook look;
    // The sample is copied while the answers are being built, so it exists before the dialog looks
    // for it.
    AnswerModals({Noting(&look, ChooseFile(Sample("shapes-c4.SW", "shapes.txt"))), ClickButton("OK", &message)});
    Choose({"File", "Open"});
    EXPECT_EQ(look.title, "Open Envelope File");
    EXPECT_EQ(look.filters, QStringList({"Stampwell File (*.SW *.sw)"}));
    EXPECT_EQ(look.folder, QDir(home_.path()).absolutePath());
    EXPECT_EQ(message.text, "Must be a Stampwell file (*.SW)");
    // The extension is checked before the open document is given up, unlike with a file that
    // proves unreadable.
    EXPECT_EQ(form_->CurrentFileName(), open);
    EXPECT_TRUE(form_->DocumentOpen());
    EXPECT_EQ(form_->Envelope().PaperSizeCode, 20);
    // The extension is compared without regard to case.
    OpenDocument(form_, Sample("shapes-c4.SW", "shapes.Sw"));
    EXPECT_EQ(form_->Envelope().PaperSizeCode, 30);
}

TEST_F(DocumentCommandsTest, CancelChangesReadsTheFileAgain)
{
    Start();
    OpenDocument(form_, Sample("address-no10.SW", "letter.SW"));
    DrawRectangle({40, 150}, {90, 180});
    // Three objects from the file and the drawn one; going back to three below shows that the file
    // was read again.
    ASSERT_EQ(Panel()->Objects().size(), 4);
    ASSERT_TRUE(Enabled("mnuCancel"));
    EXPECT_EQ(form_->Action("mnuCancel")->shortcut(), QKeySequence(Qt::Key_Escape));
    SeenMessage question;
    AnswerModals({ClickButton("Yes", &question)});
    Choose({"File", "Cancel Changes"});
    EXPECT_EQ(question.caption, "CANCEL");
    EXPECT_EQ(question.text, "Cancel all changes?");
    EXPECT_EQ(Panel()->Objects().size(), 3);
    EXPECT_FALSE(form_->Modified());
    EXPECT_FALSE(Enabled("mnuCancel"));

    // No keeps the changes.
    DrawRectangle({40, 150}, {90, 180});
    AnswerModals({ClickButton("No")});
    Choose({"File", "Cancel Changes"});
    EXPECT_EQ(Panel()->Objects().size(), 4);
    EXPECT_TRUE(form_->Modified());
}

TEST_F(DocumentCommandsTest, ChangingASavedEnvelopeToC4ResizesItAndEnablesSave)
{
    Start();
    OpenDocument(form_, Sample("empty-no10.SW", "letter.SW"));
    int shownRow = -1;
    AnswerModals({ChooseSize(7, &shownRow)});
    Choose({"File", "Change Envelope Size"});
    // The dialog comes up on the row of the present size: row 1 stands for code 20.
    EXPECT_EQ(shownRow, 1);
    // Divided as double and then narrowed to float, as the comparison is with stored floats. The
    // sides are about 9.016 and 12.756 inches.
    EXPECT_EQ(form_->Envelope(), (EnvelopeSize{float(229 / 25.4), float(324 / 25.4), 30}));
    EXPECT_EQ(Panel()->Envelope(), form_->Envelope());
    EXPECT_EQ(Panel()->size(), QSize(AtSixtyPercent(324 / 25.4), AtSixtyPercent(229 / 25.4)));
    EXPECT_TRUE(form_->Modified());
    EXPECT_TRUE(Enabled("mnuSave"));
    EXPECT_TRUE(Enabled("mnuCancel"));
}

// New gives a metric size its true sides; a document made when they were taken at 25 mm to
// the inch opens at the sides it stores.
TEST_F(DocumentCommandsTest, NewGivesTheTrueMetricSidesAndAnOlderDocumentKeepsItsOwn)
{
    Start();
    AnswerModals({[](QWidget *dialog) {
                      auto *create = qobject_cast<TCreateEnvelope *>(dialog);
                      ASSERT_NE(create, nullptr);
                      // Row 5 is DL, 110 by 220 mm, with code 27.
                      create->ListOfSizes()->setCurrentRow(5);
                      TypeLines(create->MailingAddress(), "Jane Doe");
                      QTest::mouseClick(create->findChild<QAbstractButton *>("OKButton"), Qt::LeftButton);
                  },
                  ClickButton("OK")});
    Choose({"File", "New"});
    EXPECT_EQ(form_->Envelope(), (EnvelopeSize{float(110 / 25.4), float(220 / 25.4), 27}));
    EXPECT_EQ(Panel()->size(), QSize(AtSixtyPercent(220 / 25.4), AtSixtyPercent(110 / 25.4)));

    const QString older = DataPath("older-dl.SW");
    // 110 / 25 = 4.4 and 220 / 25 = 8.8, against about 4.33 and 8.66 at the true 25.4 mm; the code
    // is the same, so only the stored sides tell the two apart.
    WriteMarkerDocument(older, EnvelopeSize{4.4f, 8.8f, 27});
    // The envelope just made was never saved, so opening another document asks first.
    AnswerModals({ClickButton("No")});
    OpenDocument(form_, older);
    EXPECT_EQ(form_->Envelope(), (EnvelopeSize{4.4f, 8.8f, 27}));
    EXPECT_EQ(Panel()->size(), QSize(AtSixtyPercent(8.8), AtSixtyPercent(4.4)));
}

// A custom envelope made with New is saved as code 256 with its sides, opens again at them
// and writes back byte for byte; changing its size reaches the catalogue and back.
TEST_F(DocumentCommandsTest, ACustomEnvelopeIsCreatedSavedReopenedAndChanged)
{
    Start();
    // 295.275 mm are exactly 11.625 inches, but 208.756 mm fall just short of 8.21875, which would
    // need 208.75625. The checks after New therefore allow a small difference.
    AnswerModals({ChooseCustomSize(EnterCustomSize("295.275", "208.756", "millimetres")), ClickButton("OK")});
    Choose({"File", "New"});
    const EnvelopeSize custom{8.21875f, 11.625f, kCustomPaperSizeCode};
    ASSERT_NEAR(form_->Envelope().LongSideInches, 11.625, 0.0001);
    ASSERT_NEAR(form_->Envelope().ShortSideInches, 8.21875, 0.0001);
    EXPECT_EQ(form_->Envelope().PaperSizeCode, kCustomPaperSizeCode);
    EXPECT_EQ(Panel()->Envelope(), form_->Envelope());
    EXPECT_EQ(Panel()->size(), QSize(AtSixtyPercent(11.625), AtSixtyPercent(8.21875)));

    // Typed in inches the sides are exact.
    AnswerModals({ChooseCustomSize(EnterCustomSize("11.625", "8.21875", "inches"))});
    Choose({"File", "Change Envelope Size"});
    // Both sides are whole numbers of thirty-seconds of an inch, which a float holds exactly, so
    // they can be compared for equality.
    EXPECT_EQ(form_->Envelope(), custom);
    DrawRectangle({40, 150}, {90, 180});
    const QString path = DataPath("custom.SW");
    AnswerModals({ChooseFile(path)});
    Choose({"File", "Save As.."});

    OpenDocument(form_, path);
    EXPECT_EQ(form_->Envelope(), custom);
    EXPECT_EQ(Panel()->size(), QSize(AtSixtyPercent(11.625), AtSixtyPercent(8.21875)));
    // Only the drawn rectangle: no address was typed in the New dialog, so it made no objects.
    EXPECT_EQ(Panel()->Objects().size(), 1);
    const QString again = DataPath("again.SW");
    const QString third = DataPath("third.SW");
    // Resaves twice and compares the two results, so the second run must reproduce the first one's
    // bytes.
    ASSERT_EQ(RunStampwell({"--resave", path, again}, home_.path()).status, 0);
    ASSERT_EQ(RunStampwell({"--resave", again, third}, home_.path()).status, 0);
    EXPECT_EQ(FileBytes(third), FileBytes(again));
    const ProgramRun dump = RunStampwell({"--dump", again}, home_.path());
    EXPECT_TRUE(dump.out.contains("\"PaperSizeCode\": 256")) << dump.out.toStdString();

    int shownRow = -1;
    AnswerModals({ChooseSize(6, &shownRow)});
    Choose({"File", "Change Envelope Size"});
    // A custom size is shown on its own row, 16, and not on the nearest size of the list.
    EXPECT_EQ(shownRow, 16);
    EXPECT_EQ(form_->Envelope(), (EnvelopeSize{float(162 / 25.4), float(229 / 25.4), 28}));
    AnswerModals({ChooseCustomSize(EnterCustomSize("5.75", "8.75"))});
    Choose({"File", "Change Envelope Size"});
    // The first side typed becomes LongSideInches even when it is the smaller one. The sides are
    // not sorted, so this envelope is taller than it is wide.
    EXPECT_EQ(form_->Envelope(), (EnvelopeSize{8.75f, 5.75f, kCustomPaperSizeCode}));
    EXPECT_EQ(Panel()->size(), QSize(AtSixtyPercent(5.75), AtSixtyPercent(8.75)));
    EXPECT_TRUE(form_->Modified());
}

TEST_F(DocumentCommandsTest, ShrinkingFrom14ToMonarchPullsBackOnlyWhatLiesBeyondTheNewEdge)
{
    Start();
    AnswerModals({[](QWidget *dialog) {
                      auto *create = qobject_cast<TCreateEnvelope *>(dialog);
                      ASSERT_NE(create, nullptr);
                      // Row 4 gives code 23, a size wide enough for a rectangle that the smaller
                      // one cannot hold.
                      create->ListOfSizes()->setCurrentRow(4);
                      TypeLines(create->MailingAddress(), "Jane Doe");
                      QTest::mouseClick(create->findChild<QAbstractButton *>("OKButton"), Qt::LeftButton);
                  },
                  ClickButton("OK")});
    Choose({"File", "New"});
    ASSERT_EQ(form_->Envelope().PaperSizeCode, 23);
    // At 96 pixels per inch the new panel will be 7.5 inches or 432 pixels wide, so a box that
    // begins at 540 lies wholly beyond its edge.
    DrawRectangle({540, 40}, {580, 60});
    ASSERT_EQ(Panel()->Objects().size(), 2);
    TGGraphicControl *mailing = Panel()->Objects()[0];
    TGGraphicControl *box = Panel()->Objects()[1];
    // The places before the change, as the address was centred on the larger envelope and must not
    // be centred again on the smaller one.
    const QRect mailingBefore = mailing->geometry();
    const QSize boxSize = box->geometry().size();

    AnswerModals({ChooseSize(14)});
    Choose({"File", "Change Envelope Size"});
    EXPECT_EQ(form_->Envelope().PaperSizeCode, 37);
    EXPECT_EQ(Panel()->width(), AtSixtyPercent(7.5));
    // The box is pulled back only until 20 pixels of it lie inside the right edge, 412 for a panel
    // of 432; its size and height on the panel do not change.
    EXPECT_EQ(box->Left(), Panel()->width() - 20);
    EXPECT_EQ(box->Top(), 40);
    EXPECT_EQ(box->geometry().size(), boxSize);
    EXPECT_EQ(mailing->geometry(), mailingBefore);
}

TEST_F(DocumentCommandsTest, CancellingTheSizeDialogChangesNothing)
{
    Start();
    OpenDocument(form_, Sample("address-no10.SW", "letter.SW"));
    const QSize size = Panel()->size();
    QList<QRect> bounds;
    for (TGGraphicControl *object : Panel()->Objects())
        bounds << object->geometry();
    // Another row is selected before cancelling, so the test shows that the selection alone has no
    // effect.
    AnswerModals({[](QWidget *dialog) {
        dialog->findChild<QListWidget *>("ListOfSizes")->setCurrentRow(14);
        QTest::mouseClick(dialog->findChild<QAbstractButton *>("Cancelbutton"), Qt::LeftButton);
    }});
    Choose({"File", "Change Envelope Size"});
    EXPECT_EQ(Panel()->size(), size);
    EXPECT_EQ(form_->Envelope().PaperSizeCode, 20);
    EXPECT_FALSE(form_->Modified());
    QList<QRect> after;
    for (TGGraphicControl *object : Panel()->Objects())
        after << object->geometry();
    EXPECT_EQ(after, bounds);
}

TEST_F(DocumentCommandsTest, ChangingTheSizeWithNoEnvelopeOpenMakesTheNextNewAsk)
{
    Start();
    // No envelope is open here. The size is still taken over and marks the form as modified, which
    // is why the New below starts with a save prompt.
    AnswerModals({ChooseSize(0)});
    Choose({"File", "Change Envelope Size"});
    EXPECT_FALSE(form_->DocumentOpen());
    EXPECT_TRUE(form_->Modified());
    EXPECT_EQ(form_->Envelope().PaperSizeCode, 19);
    SeenMessage prompt;
    int shownRow = -1;
    AnswerModals({ClickButton("No", &prompt), [&](QWidget *dialog) {
                      shownRow = dialog->findChild<QListWidget *>("ListOfSizes")->currentRow();
                      QTest::keyClick(dialog, Qt::Key_Escape);
                  }});
    Choose({"File", "New"});
    EXPECT_EQ(prompt.text, "Save changes?");
    // The New dialog offers the size chosen before, row 0, although the changes were not saved.
    EXPECT_EQ(shownRow, 0);
}

TEST_F(DocumentCommandsTest, AFailedSaveIsReportedKeepsTheFileAndStopsWhatAskedForIt)
{
    const QByteArray original = FileBytes(QStringLiteral(STAMPWELL_TEST_DATA "/documents/address-no10.SW"));
    // A local of the test body, so its destructor lifts the write protection before TearDown runs.
    const ReadOnlyFolder folder(DataPath("locked"), "letter.SW", original);
    if (!folder.Ready())
        GTEST_SKIP() << "no folder could be made read-only here";
    const QString path = folder.FilePath("letter.SW");
    Start();
    OpenDocument(form_, path);
    DrawRectangle({40, 150}, {90, 180});

    SeenMessage error;
    AnswerModals({ClickButton("OK", &error)});
    Choose({"File", "Save"});
    EXPECT_TRUE(error.text.startsWith("Unable to save " + path + ".\n")) << error.text.toStdString();
    // Something must follow the fixed first line: the message also gives the reason for the
    // failure.
    EXPECT_GT(error.text.size(), ("Unable to save " + path + ".\n").size());
    EXPECT_EQ(FileBytes(path), original);
    EXPECT_TRUE(form_->Modified());
    EXPECT_EQ(form_->CurrentFileName(), path);
    EXPECT_TRUE(Enabled("mnuSave"));

    // Saving to another folder that cannot be written keeps the name as well.
    AnswerModals({ChooseFile(folder.FilePath("copy.SW")), ClickButton("OK", &error)});
    // The copy goes to a new name in the same read-only folder. The failed save must neither
    // rename the envelope nor leave a file behind.
    Choose({"File", "Save As.."});
    EXPECT_TRUE(error.text.startsWith("Unable to save " + folder.FilePath("copy.SW") + ".\n"));
    EXPECT_EQ(form_->CurrentFileName(), path);
    EXPECT_FALSE(QFileInfo::exists(folder.FilePath("copy.SW")));

    // The save prompt's save fails: neither New nor closing goes on.
    AnswerModals({ClickButton("Yes"), ClickButton("OK"), ClickButton("Cancel")});
    Choose({"File", "New"});
    // The Cancel was meant for the create dialog, which must not open after the failed save.
    // Counting it also clears it, or it would answer a later window.
    EXPECT_EQ(ForgetUnusedAnswers(), 1);
    AnswerModals({ClickButton("Yes"), ClickButton("OK")});
    form_->close();
    Settle();
    // The failed save stops the closing too, and the drawn rectangle is still there to be saved
    // elsewhere.
    EXPECT_TRUE(form_->isVisible());
    EXPECT_EQ(Panel()->Objects().size(), 4);
    EXPECT_TRUE(form_->Modified());

    // No lets the window close.
    AnswerModals({ClickButton("No")});
    form_->close();
    Settle();
    EXPECT_FALSE(form_->isVisible());
}

TEST_F(DocumentCommandsTest, AReturnAddressThatCannotBeWrittenIsReported)
{
    Start();
    // A folder of that name cannot be opened as a file for writing, not even by root, so no mount
    // or permission is needed here.
    ASSERT_TRUE(QDir(home_.path()).mkdir("ra.dat"));
    SeenMessage error;
    AnswerModals({[](QWidget *dialog) {
                      auto *create = qobject_cast<TCreateEnvelope *>(dialog);
                      ASSERT_NE(create, nullptr);
                      TypeLines(create->ReturnAddress(), "John Roe");
                      QTest::mouseClick(create->findChild<QAbstractButton *>("OKButton"), Qt::LeftButton);
                  },
                  ClickButton("OK", &error), ClickButton("OK")});
    Choose({"File", "New"});
    EXPECT_TRUE(error.text.startsWith("Unable to save " + DataPath("ra.dat") + ".\n")) << error.text.toStdString();
    // The failure does not stop New: the envelope is made with its one return address.
    EXPECT_EQ(Panel()->Objects().size(), 1);
}

TEST_F(DocumentCommandsTest, ANewEnvelopeOfASupportedSizeBecomesThePrintersPaper)
{
    // Comes before the form is made, so that nothing has to be undone where the servers cannot be
    // had.
    REQUIRE_CUPS_SERVERS();
    StartWithPrinters();
    AnswerModals({ChooseSize(5), ClickButton("OK")});
    Choose({"File", "New"});
    EXPECT_EQ(form_->Envelope().PaperSizeCode, 27);
    // Choosing the size is enough: the paper is stored under the printer's name for it without
    // anything being printed.
    EXPECT_EQ(IniFile(DataPath("SW.ini")).ReadString("Envelope Printer", "Paper", "<missing>"), "Envelope DL");
}

namespace {

// What a user sees of the window and the envelope in it.
struct WindowState {
    // Taken before and after a stopped command and compared field by field. The initialiser in
    // State() is positional, so a new or moved field has to be changed there as well.
    QString title;
    QString file;
    bool modified = false;
    bool visible = false;
    EnvelopeSize envelope;
    QList<QRect> objects;
    QStringList recent;
};

// The order is that of the names in StopCaseName, which uses the value as an index.
enum class PromptedCommand { New, Open, RecentFile, SecondStart, Exit };
enum class StopAnswer { CancelButton, EscapeKey };

struct StopCase {
    PromptedCommand command;
    StopAnswer answer;
};

// Gives each case a readable test name such as "Open_EscapeKey". GoogleTest needs the names to be
// unique and made of letters, digits and underscores.
std::string StopCaseName(const ::testing::TestParamInfo<StopCase> &info)
{
    const char *commands[] = {"New", "Open", "RecentFile", "SecondStart", "Exit"};
    return std::string(commands[int(info.param.command)])
           + (info.param.answer == StopAnswer::CancelButton ? "_CancelButton" : "_EscapeKey");
}

class SavePromptTest : public DocumentCommandsTest, public ::testing::WithParamInterface<StopCase> {
protected:
    // A named envelope with a change, opened after `other`, so that the recent files list both.
    void OpenAndChange()
    {
        Start();
        other_ = Sample("shapes-c4.SW", "other.SW");
        letter_ = Sample("address-no10.SW", "letter.SW");
        // The order matters: letter_ is opened last and so heads the recent list, which puts
        // other_ second, where Run() expects it.
        OpenDocument(form_, other_);
        OpenDocument(form_, letter_);
        DrawRectangle({40, 150}, {90, 180});
        ASSERT_TRUE(form_->Modified());
        ASSERT_EQ(Panel()->Objects().size(), 4);
    }

    WindowState State() const
    {
        // The objects are left empty here and filled below, by their places and sizes.
        WindowState state{form_->windowTitle(), form_->CurrentFileName(), form_->Modified(), form_->isVisible(),
                          form_->Envelope(), {}, form_->RecentFiles()->Items()};
        for (TGGraphicControl *object : Panel()->Objects())
            state.objects << object->geometry();
        return state;
    }

    // One check for each field, so a failure tells which part of the window changed.
    static void ExpectSame(const WindowState &after, const WindowState &before)
    {
        EXPECT_EQ(after.title, before.title);
        EXPECT_EQ(after.file, before.file);
        EXPECT_EQ(after.modified, before.modified);
        EXPECT_EQ(after.visible, before.visible);
        EXPECT_EQ(after.envelope, before.envelope);
        EXPECT_EQ(after.objects, before.objects);
        EXPECT_EQ(after.recent, before.recent);
    }

    void Run(PromptedCommand command, const QString &document)
    {
        switch (command) {
        case PromptedCommand::New: Choose({"File", "New"}); break;
        case PromptedCommand::Open: Choose({"File", "Open"}); break;
        case PromptedCommand::RecentFile: Choose({"File", "2 " + document}); break;
        // Not a menu command: the document is handed over by a direct call, as from a second start
        // of the program.
        case PromptedCommand::SecondStart:
            form_->OpenDocumentFromOutside(document);
            Settle();
            break;
        case PromptedCommand::Exit: Choose({"File", "Exit"}); break;
        }
    }

    QString other_;
    QString letter_;
};

// Each of the five commands with both ways of refusing, which makes ten tests.
INSTANTIATE_TEST_SUITE_P(
    Commands, SavePromptTest,
    ::testing::ValuesIn(std::vector<StopCase>{
        {PromptedCommand::New, StopAnswer::CancelButton}, {PromptedCommand::New, StopAnswer::EscapeKey},
        {PromptedCommand::Open, StopAnswer::CancelButton}, {PromptedCommand::Open, StopAnswer::EscapeKey},
        {PromptedCommand::RecentFile, StopAnswer::CancelButton}, {PromptedCommand::RecentFile, StopAnswer::EscapeKey},
        {PromptedCommand::SecondStart, StopAnswer::CancelButton}, {PromptedCommand::SecondStart, StopAnswer::EscapeKey},
        {PromptedCommand::Exit, StopAnswer::CancelButton}, {PromptedCommand::Exit, StopAnswer::EscapeKey}}),
    StopCaseName);

}  // namespace

TEST_P(SavePromptTest, CancelOrEscStopsTheCommandAndKeepsTheWindowAndTheEnvelope)
{
    OpenAndChange();
    const WindowState before = State();
    const QByteArray stored = FileBytes(letter_);
    SeenMessage prompt;
    QString defaultButton;
    // Both ways of stopping leave the caption and the text in prompt, so the checks below need not
    // know which was used.
    const ModalAnswer stop = [&](QWidget *dialog) {
        auto *box = qobject_cast<QMessageBox *>(dialog);
        ASSERT_NE(box, nullptr) << dialog->windowTitle().toStdString();
        // The ampersand marks the access key in a button's text and is taken out so that the plain
        // word can be compared.
        defaultButton = box->defaultButton() ? box->defaultButton()->text().remove('&') : QString();
        if (GetParam().answer == StopAnswer::CancelButton) {
            ClickButton("Cancel", &prompt)(dialog);
        } else {
            prompt = {box->windowTitle(), box->text(), {}};
            QTest::keyClick(box, Qt::Key_Escape);
        }
    };
    bool wentOn = false;
    // A trap for a window that opens after the prompt, such as the create or file dialog. It
    // should stay unused, but closes such a window so that the test fails instead of hanging.
    AnswerModals({stop, [&](QWidget *dialog) {
                      wentOn = true;
                      dialog->close();
                  }});
    Run(GetParam().command, other_);
    // Exactly the trap is left. Taking it here also keeps TearDown from reporting it as a missing
    // window.
    EXPECT_EQ(ForgetUnusedAnswers(), 1);
    EXPECT_FALSE(wentOn) << "the command went on after the prompt";
    EXPECT_EQ(prompt.caption, "Save");
    EXPECT_EQ(prompt.text, "Save changes?");
    EXPECT_EQ(defaultButton, "Yes");
    ExpectSame(State(), before);
    // The stop must not have saved anything on the way.
    EXPECT_EQ(FileBytes(letter_), stored);
    EXPECT_TRUE(Panel()->isVisible());
}

// Yes saves the envelope and No drops its changes, then the recent file opens.
TEST_F(DocumentCommandsTest, ARecentFileOnAModifiedEnvelopeAsksToSaveItFirst)
{
    Start();
    const QString other = Sample("shapes-c4.SW", "other.SW");
    const QString letter = Sample("address-no10.SW", "letter.SW");
    // Yes runs first and leaves its rectangle in the file, so the second round starts with one
    // object more; hence the bytes and the count are taken afresh in each round.
    for (const char *answer : {"Yes", "No"}) {
        OpenDocument(form_, other);
        OpenDocument(form_, letter);
        const QByteArray stored = FileBytes(letter);
        const qsizetype objects = Panel()->Objects().size();
        DrawRectangle({40, 150}, {90, 180});
        SeenMessage prompt;
        AnswerModals({ClickButton(answer, &prompt)});
        Choose({"File", "2 " + other});
        EXPECT_EQ(prompt.text, "Save changes?") << answer;
        EXPECT_EQ(form_->CurrentFileName(), other) << answer;
        EXPECT_FALSE(form_->Modified()) << answer;
        EXPECT_EQ(form_->RecentFiles()->Items(), QStringList({other, letter})) << answer;
        // The recent file has replaced the envelope, so it is opened again to see what reached the
        // disk.
        OpenDocument(form_, letter);
        if (QString(answer) == "Yes") {
            EXPECT_NE(FileBytes(letter), stored);
            EXPECT_EQ(Panel()->Objects().size(), objects + 1);
        } else {
            EXPECT_EQ(FileBytes(letter), stored);
            EXPECT_EQ(Panel()->Objects().size(), objects);
        }
    }
}

// Esc is the shortcut of Cancel Changes: Esc and then Enter must keep the work.
TEST_F(DocumentCommandsTest, CancelAllChangesHasNoAsItsDefault)
{
    Start();
    OpenDocument(form_, Sample("address-no10.SW", "letter.SW"));
    // Drawn once for both rounds: the default answer keeps the change, so the second round still
    // has something to cancel.
    DrawRectangle({40, 150}, {90, 180});
    for (bool byKey : {true, false}) {
        QString defaultButton;
        SeenMessage question;
        AnswerModals({[&](QWidget *dialog) {
            auto *box = qobject_cast<QMessageBox *>(dialog);
            ASSERT_NE(box, nullptr);
            question = {box->windowTitle(), box->text(), {}};
            defaultButton = box->defaultButton() ? box->defaultButton()->text().remove('&') : QString();
            // Return presses the default button, so the outcome itself shows which one that is.
            QTest::keyClick(box, Qt::Key_Return);
        }});
        if (byKey) {
            // A shortcut only works in the active window, so the form is made active before Esc is
            // sent.
            form_->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(form_));
            QTest::keyClick(form_->windowHandle(), Qt::Key_Escape);
            Settle();
        } else {
            Choose({"File", "Cancel Changes"});
        }
        EXPECT_EQ(question.text, "Cancel all changes?") << byKey;
        EXPECT_EQ(defaultButton, "No") << byKey;
        EXPECT_EQ(Panel()->Objects().size(), 4) << byKey;
        EXPECT_TRUE(form_->Modified()) << byKey;
    }
}

namespace {

struct RefusedDocument {
    const char *name;
    const char *fileName;  // in the data folder, never created
    bool modified;
    const char *message;   // %1 is the path
};

// GoogleTest finds this by its name and the argument's type, and prints the case by name instead
// of as raw bytes.
void PrintTo(const RefusedDocument &refused, std::ostream *out)
{
    *out << refused.name;
}

// Adds only the parameter to the fixture; the tests use its helpers as they are.
class RefusedDocumentTest : public DocumentCommandsTest, public ::testing::WithParamInterface<RefusedDocument> {};

INSTANTIATE_TEST_SUITE_P(
    Documents, RefusedDocumentTest,
    ::testing::Values(RefusedDocument{"MissingOnAModifiedEnvelope", "missing.SW", true, "File %1 does not exist"},
                      RefusedDocument{"MissingOnAnUnchangedEnvelope", "missing.SW", false, "File %1 does not exist"},
                      RefusedDocument{"WrongExtensionOnAModifiedEnvelope", "missing.txt", true,
                                      "Must be a Stampwell file (*.SW)"}),
    [](const ::testing::TestParamInfo<RefusedDocument> &info) { return std::string(info.param.name); });

}  // namespace

// A second start naming a document that cannot be opened says so, asks nothing and leaves
// the envelope open as it was.
TEST_P(RefusedDocumentTest, ASecondStartsDocumentIsRefusedAndTheEnvelopeStays)
{
    Start();
    const QString letter = Sample("address-no10.SW", "letter.SW");
    OpenDocument(form_, letter);
    if (GetParam().modified)
        DrawRectangle({40, 150}, {90, 180});
    const qsizetype objects = Panel()->Objects().size();
    const QString path = DataPath(GetParam().fileName);
    SeenMessage message;
    // A single answer, for the refusal. A save prompt on the modified envelope would come up in
    // its place and fail the test.
    AnswerModals({ClickButton("OK", &message)});
    form_->OpenDocumentFromOutside(path);
    Settle();
    EXPECT_EQ(message.caption, "Information");
    // The extension message has no %1, so arg() gives it back unchanged. That file is missing too,
    // which shows that the extension is checked before the existence.
    EXPECT_EQ(message.text, QString(GetParam().message).arg(path));
    EXPECT_EQ(form_->CurrentFileName(), letter);
    EXPECT_TRUE(form_->DocumentOpen());
    EXPECT_TRUE(Panel()->isVisible());
    EXPECT_EQ(form_->Modified(), GetParam().modified);
    EXPECT_EQ(Panel()->Objects().size(), objects);
    EXPECT_EQ(form_->windowTitle(), "Stampwell - letter.SW");
    // A refused document does not enter the recent list.
    EXPECT_EQ(form_->RecentFiles()->Items(), QStringList({letter}));
}

TEST_F(DocumentCommandsTest, AMissingDocumentFromTheCommandLineIsNamedAndNothingElseOpens)
{
    const QString recent = Sample("shapes-c4.SW", "recent.SW");
    WriteFileBytes(DataPath("SW.ini"), "[MRU]\nF0=" + recent.toUtf8() + "\n");
    const QString missing = DataPath("never.SW");
    SeenMessage message;
    // Queued before the form is made, because the message comes up during start-up.
    AnswerModals({ClickButton("OK", &message)});
    form_ = new TMainForm;
    form_->OpenDocumentFromOutside(missing);
    form_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form_));
    Settle();
    EXPECT_EQ(message.text, "File " + missing + " does not exist");
    EXPECT_FALSE(form_->DocumentOpen());
    // The recent document is not opened in place of the missing one, but it keeps its entry.
    EXPECT_EQ(form_->RecentFiles()->Items(), QStringList({recent}));
}
