#include "CupsServers.h"
#include "DocumentDriver.h"
#include "FileBytes.h"
#include "MenuDriver.h"
#include "ModalDriver.h"
#include "PdfText.h"
#include "StampwellTest.h"

#include "app/Settings.h"
#include "app/TMainForm.h"
#include "app/TMergeDialog.h"
#include "envelope/TEnvelopePrePrint.h"
#include "objects/TELabel.h"
#include "objects/TEMultiLineLabel.h"
#include "print/TPreviewForm.h"
#include "surface/PanelHistory.h"
#include "surface/TGHandle.h"
#include "surface/TSEnvelopePanel.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QUndoStack>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The macro has to expand to a string literal, because it is joined to "/merge/" at compile time.
// The slash at the end lets file names be appended directly.
const QString kMergeData = QStringLiteral(STAMPWELL_TEST_DATA "/merge/");

class MergeDialogTest : public StampwellTest {
protected:
    void SetUp() override
    {
        StampwellTest::SetUp();
        form_ = std::make_unique<TMainForm>();
        form_->show();
        // A fatal failure in SetUp makes GoogleTest skip the test body but still run TearDown,
        // which therefore has to cope with a fixture that is only partly built.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form_.get()));
        Settle();
        document_ = DataPath(QStringLiteral("Mailing.SW"));
        list_ = DataPath(QStringLiteral("addresses.csv"));
        // Tests edit and save beside these files, so they work on copies. QFile::copy does not
        // overwrite, so this fails if a file of that name is already there.
        ASSERT_TRUE(QFile::copy(kMergeData + "placeholders-no10.SW", document_));
        ASSERT_TRUE(QFile::copy(kMergeData + "addresses.csv", list_));
        OpenDocument(form_.get(), document_);
        ASSERT_TRUE(form_->DocumentOpen());
    }

    void TearDown() override
    {
        // An answer left in the queue means that a modal window the test expected did not open.
        EXPECT_EQ(ForgetUnusedAnswers(), 0);
        // The dialog was built on a reference to the form, so it is destroyed first, and both are
        // gone before the base fixture is torn down.
        dialog_.reset();
        form_.reset();
        StampwellTest::TearDown();
    }

    TSEnvelopePanel &Panel() const { return *form_->EnvelopePanel(); }
    // Takes the first TELabel that findChild meets below the panel, so the test document must not
    // gain another one ahead of the greeting.
    TELabel *Greeting() const { return Panel().findChild<TELabel *>(); }
    TEMultiLineLabel *Address() const { return Panel().MailingAddressObject(); }
    // QUndoStack::count includes commands that have been undone but can still be redone, so this
    // is the length of the history and not the current place in it.
    int UndoSteps() const { return Panel().History()->Stack().count(); }

    // The dialog as File > Merge Print opens it, shown without a loop of its own so that
    // the test drives it.
    void OpenDialog()
    {
        // The new dialog is built before the assignment destroys an old one, so a test that opens
        // it twice calls CloseDialog in between.
        dialog_ = std::make_unique<TMergeDialog>(*form_);
        dialog_->show();
        Settle();
    }

    // Closes through the dialog's own button and then destroys the object, so a later OpenDialog
    // can know only what was stored outside the dialog.
    void CloseDialog()
    {
        Click("CloseMerge");
        dialog_.reset();
        Settle();
    }

    template <typename Widget = QWidget>
    Widget *Part(const char *name) const
    {
        // The lookup needs both the object name and the type to match. GoogleTest's ASSERT macros
        // work only in void functions, so a miss is recorded here and null is still returned;
        // callers that use the result at once must name a widget that exists.
        auto *part = dialog_->findChild<Widget *>(QLatin1String(name));
        EXPECT_TRUE(part) << name;
        return part;
    }
    QString Shown(const char *label) const { return Part<QLabel>(label)->text(); }
    bool Enabled(const char *button) const { return Part<QPushButton>(button)->isEnabled(); }

    void Click(const char *button)
    {
        QTest::mouseClick(Part<QPushButton>(button), Qt::LeftButton);
        Settle();
    }

    void LoadList(const QString &path)
    {
        AnswerModals({ChooseFile(path)});
        Click("ChooseSource");
    }

    QTableView *Table() const { return Part<QTableView>("Records"); }

    // Clicks a row of the table where it shows, then ticks or unticks it with the space bar.
    void ToggleShownRow(int row)
    {
        QTableView *table = Table();
        // The click lands in column 1, so it only makes the row current; in column 0 it could hit
        // the check box and flip it. Home then moves to column 0, where the space bar flips the
        // check state exactly once.
        const QRect cell = table->visualRect(table->model()->index(row, 1));
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::keyClick(table, Qt::Key_Home);
        QTest::keyClick(table, Qt::Key_Space);
        Settle();
    }

    bool ShownRowTicked(int row) const
    {
        return Table()->model()->index(row, 0).data(Qt::CheckStateRole).toInt() == Qt::Checked;
    }

    void Search(const QString &text)
    {
        QLineEdit *search = Part<QLineEdit>("Search");
        // Clearing alone removes the filter, so Search(QString()), which then types no keys,
        // brings all rows back.
        search->clear();
        QTest::keyClicks(search, text);
        Settle();
    }

    std::unique_ptr<TMainForm> form_;
    // Null before OpenDialog and after CloseDialog, so Part and the helpers built on it work only
    // in between.
    std::unique_ptr<TMergeDialog> dialog_;
    QString document_;
    QString list_;
};

// The same with the printers of the private print server.
class MergePreviewTest : public MergeDialogTest {
protected:
    void SetUp() override
    {
        REQUIRE_CUPS_SERVERS();
        // The print server has to be in use before the base SetUp creates the main form, since the
        // preview test relies on the form's PrinterAvailable.
        server_.emplace(CupsServer::Printers);
        MergeDialogTest::SetUp();
    }

    // Filled in SetUp, after the requirement check. It is released with the fixture object, which
    // happens after TearDown has destroyed the form.
    std::optional<UseCupsServer> server_;
};

}  // namespace

// The File menu opens the merge dialog on an open document, from just after Preview.
TEST_F(MergeDialogTest, FileMenuOpensMergePrintAfterPreview)
{
    const QStringList captions = MenuCaptions(form_->menuBar()->findChild<QMenu *>(QStringLiteral("FileMenu")));
    ASSERT_TRUE(captions.contains(QStringLiteral("Merge Print\u2026")));
    EXPECT_EQ(captions.indexOf(QStringLiteral("Merge Print\u2026")), captions.indexOf(QStringLiteral("Preview")) + 1);
    EXPECT_TRUE(form_->Action(QStringLiteral("mnuMergePrint"))->isEnabled());
    QString title;
    AnswerModals({[&title](QWidget *dialog) {
        title = dialog->windowTitle();
        // Closing the dialog from the handler ends its modal loop; otherwise the menu command
        // below would not return.
        dialog->close();
    }});
    ASSERT_TRUE(ChooseMenuCommand(form_.get(), {QStringLiteral("File"), QStringLiteral("Merge Print\u2026")}));
    EXPECT_EQ(title, "Merge Print");
}

// Stepping is for watching the envelope, so the dialog opens where it hides the least of the
// panel, wholly on the screen, never over its middle as a centred dialog would: beside the
// main window where there is room, and also where there is none, the main window maximised
// or as wide as the screen.
TEST_F(MergeDialogTest, OpensWhereItHidesTheLeastOfTheEnvelopeOnTheScreen)
{
    const QRect screen = form_->screen()->availableGeometry();
    const std::pair<const char *, std::function<void()>> arrangements[] = {
        {"at the screen's corner", [&]() { form_->move(screen.topLeft()); }},
        {"maximised", [&]() { form_->showMaximized(); }},
        {"as wide as the screen",
         [&]() {
             form_->showNormal();
             form_->setGeometry(screen.adjusted(0, 0, 0, -screen.height() / 4));
         }},
    };
    for (const auto &[arrangement, arrange] : arrangements) {
        arrange();
        Settle();
        const QRect envelope(Panel().mapToGlobal(QPoint(0, 0)), Panel().size());
        QRect placed;
        AnswerModals({[&placed](QWidget *dialog) {
            placed = dialog->frameGeometry();
            dialog->close();
        }});
        ASSERT_TRUE(ChooseMenuCommand(form_.get(), {QStringLiteral("File"), QStringLiteral("Merge Print\u2026")}));
        ASSERT_FALSE(placed.isEmpty()) << arrangement;
        EXPECT_TRUE(screen.contains(placed)) << arrangement;
        EXPECT_FALSE(placed.contains(envelope.center())) << arrangement;
        const QRect centred(form_->frameGeometry().center() - QPoint(placed.width() / 2, placed.height() / 2),
                            placed.size());
        const auto hidden = [&](const QRect &rect) { return (rect & envelope).width() * (rect & envelope).height(); };
        EXPECT_LT(hidden(placed), hidden(centred)) << arrangement;
    }
}

// A list loaded shows its fields and records; stepping shows each chosen record's text on
// the design; ticks survive a search; closing leaves the document as it was.
TEST_F(MergeDialogTest, StepsThroughChosenRecordsOnTheDesignAndLeavesTheDocumentAsItWas)
{
    const QByteArray before = Panel().DocumentBytes();
    const int undoSteps = UndoSteps();
    OpenDialog();
    LoadList(list_);

    QAbstractItemModel *model = Table()->model();
    ASSERT_EQ(model->rowCount(), 3);
    QStringList headers;
    for (int column = 0; column < model->columnCount(); ++column)
        headers << model->headerData(column, Qt::Horizontal).toString();
    // Its street and city columns give the list a composed Address as well.
    EXPECT_EQ(headers, QStringList({"Record", "Name", "Company", "Street", "City", "Address"}));
    EXPECT_EQ(model->index(1, 3).data().toString(), "1 Main St, Suite 200");
    EXPECT_EQ(Part<QListWidget>("Fields")->count(), 5);
    EXPECT_EQ(Shown("ChosenCount"), "3 of 3 records chosen");
    EXPECT_EQ(Shown("RecordShown"), "Record 1 of 3");
    EXPECT_EQ(Greeting()->Caption(), "{Sender} Erika Mustermann");
    EXPECT_EQ(Address()->Items(), QStringList({"Erika Mustermann", "Heidestraße 17", "51147 Köln"}));
    EXPECT_FALSE(Enabled("PreviousRecord"));

    Click("NextRecord");
    EXPECT_EQ(Shown("RecordShown"), "Record 2 of 3");
    EXPECT_EQ(Address()->Items(),
              QStringList({"Smith, John", "ACME \"Rockets\"", "1 Main St", "Suite 200", "Springfield, IL 62701"}));

    ToggleShownRow(0);
    EXPECT_EQ(Shown("ChosenCount"), "2 of 3 records chosen");
    EXPECT_EQ(Shown("RecordShown"), "Record 1 of 3 (not chosen)");
    Search(QStringLiteral("london"));
    ASSERT_EQ(model->rowCount(), 1);
    EXPECT_EQ(model->index(0, 1).data().toString(), "Jane Doe");
    EXPECT_TRUE(ShownRowTicked(0));
    Search(QString());
    ASSERT_EQ(model->rowCount(), 3);
    EXPECT_FALSE(ShownRowTicked(0));
    EXPECT_EQ(Shown("ChosenCount"), "2 of 3 records chosen");
    EXPECT_EQ(Shown("RecordShown"), "Record 1 of 3 (not chosen)") << "a search leaves the record shown";
    EXPECT_FALSE(Enabled("PreviousRecord"));
    Click("NextRecord");
    EXPECT_EQ(Shown("RecordShown"), "Record 2 of 3");
    Click("NextRecord");
    EXPECT_EQ(Shown("RecordShown"), "Record 3 of 3");
    EXPECT_EQ(Address()->Items(), QStringList({"Jane Doe", "Doe & Co", "12 High Street", "London"}));
    EXPECT_FALSE(Enabled("NextRecord"));

    CloseDialog();
    EXPECT_EQ(Panel().DocumentBytes(), before);
    EXPECT_EQ(Address()->Items(), QStringList({"{Name}", "{Company}", "{Street}", "{City}"}));
    EXPECT_FALSE(form_->Modified());
    EXPECT_EQ(UndoSteps(), undoSteps);
}

// A record clicked, double-clicked or reached with the arrow keys in the table is shown on
// the envelope, numbered as the table numbers it; stepping moves the table's row along.
TEST_F(MergeDialogTest, ARecordClickedInTheTableIsShownOnTheEnvelope)
{
    OpenDialog();
    LoadList(list_);
    QTableView *table = Table();
    const auto cellOf = [table](int row) { return table->visualRect(table->model()->index(row, 2)).center(); };
    const auto currentRow = [table]() { return table->selectionModel()->currentIndex().row(); };
    const QStringList jane({"Jane Doe", "Doe & Co", "12 High Street", "London"});
    const QStringList smith({"Smith, John", "ACME \"Rockets\"", "1 Main St", "Suite 200", "Springfield, IL 62701"});
    EXPECT_EQ(currentRow(), 0);

    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cellOf(2));
    Settle();
    EXPECT_EQ(Shown("RecordShown"), "Record 3 of 3");
    EXPECT_EQ(Address()->Items(), jane);
    EXPECT_EQ(table->model()->index(2, 0).data().toInt(), 3) << "the table and the counter number alike";

    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, cellOf(1));
    Settle();
    EXPECT_EQ(Shown("RecordShown"), "Record 2 of 3");
    EXPECT_EQ(Address()->Items(), smith);

    QTest::keyClick(table, Qt::Key_Up);
    Settle();
    EXPECT_EQ(Shown("RecordShown"), "Record 1 of 3");
    EXPECT_EQ(Greeting()->Caption(), "{Sender} Erika Mustermann");

    Click("NextRecord");
    Click("NextRecord");
    EXPECT_EQ(Shown("RecordShown"), "Record 3 of 3");
    EXPECT_EQ(currentRow(), 2);
    // The row already current after stepping away from it shows again when clicked.
    Click("PreviousRecord");
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cellOf(2));
    Settle();
    EXPECT_EQ(Address()->Items(), jane);

    // A record not chosen is shown when clicked, and said to be left out.
    ToggleShownRow(1);
    EXPECT_EQ(Shown("RecordShown"), "Record 2 of 3 (not chosen)");
    EXPECT_EQ(Address()->Items(), smith);
    CloseDialog();
    EXPECT_FALSE(form_->Modified());
}

// With the envelope out of reach while the window is open, the window lists the text
// objects; Insert Field goes into the one chosen there, which is selected on the envelope.
TEST_F(MergeDialogTest, InsertFieldGoesIntoTheTextObjectChosenInTheWindow)
{
    Panel().ClearSelection();
    OpenDialog();
    LoadList(list_);
    auto *targets = Part<QComboBox>("TextObjects");
    ASSERT_EQ(targets->count(), 2);
    QStringList names;
    for (int item = 0; item < targets->count(); ++item)
        names << targets->itemData(item, Qt::ToolTipRole).toString();
    EXPECT_EQ(names, QStringList({"{{Sender}} {Name}", "{Name} / {Company} / {Street} / {City}"}));

    targets->setFocus();
    QTest::keyClick(targets, Qt::Key_Down);
    Settle();
    EXPECT_EQ(Panel().Frame()->SelectedObjects(), QList<TGGraphicControl *>({Address()}));
    QListWidget *fields = Part<QListWidget>("Fields");
    const QListWidgetItem *company = fields->findItems(QStringLiteral("Company"), Qt::MatchExactly).value(0);
    ASSERT_TRUE(company);
    QTest::mouseClick(fields->viewport(), Qt::LeftButton, {}, fields->visualItemRect(company).center());
    ASSERT_TRUE(Enabled("InsertField"));
    Click("InsertField");
    CloseDialog();
    EXPECT_EQ(Address()->Items(), QStringList({"{Name}", "{Company}", "{Street}", "{City}", "{Company}"}));
    EXPECT_EQ(Greeting()->Caption(), "{{Sender}} {Name}");
    EXPECT_TRUE(form_->Modified());
}

// The list's name is text to read, not a box to type into: no frame, the window's colour.
TEST_F(MergeDialogTest, TheListsNameDoesNotLookEditable)
{
    OpenDialog();
    LoadList(list_);
    auto *source = Part<QLineEdit>("SourcePath");
    EXPECT_TRUE(source->isReadOnly());
    EXPECT_FALSE(source->hasFrame());
    const QImage shown = source->grab().toImage();
    const QColor window = dialog_->palette().color(QPalette::Window);
    EXPECT_EQ(shown.pixelColor(1, 1), window);
    EXPECT_EQ(shown.pixelColor(shown.width() - 2, shown.height() - 2), window);
    CloseDialog();
}

// Open List starts in the folder of the design, where its lists are usually kept.
TEST_F(MergeDialogTest, OpenListStartsInTheDesignsFolder)
{
    const QString folder = DataPath(QStringLiteral("designs"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString design = folder + QStringLiteral("/Mailing.SW");
    ASSERT_TRUE(QFile::copy(document_, design));
    OpenDocument(form_.get(), design);
    OpenDialog();
    QString started;
    AnswerModals({[&started](QWidget *dialog) {
        started = static_cast<QFileDialog *>(dialog)->directory().absolutePath();
        dialog->close();
    }});
    Click("ChooseSource");
    EXPECT_EQ(started, QDir(folder).absolutePath());
    CloseDialog();
}

// Insert Field and Use {Address} change the design as edits do: the document is modified
// and each is one undo step; a field the list lacks is named and stops every output.
TEST_F(MergeDialogTest, FieldEditsAreUndoableAndAMissingFieldStopsPrinting)
{
    Panel().AddToSelection(Greeting());
    OpenDialog();
    LoadList(list_);
    EXPECT_TRUE(Enabled("SaveMergePdf"));
    EXPECT_FALSE(Part("MissingFields")->isVisible());

    QListWidget *fields = Part<QListWidget>("Fields");
    const QListWidgetItem *city = fields->findItems(QStringLiteral("City"), Qt::MatchExactly).value(0);
    ASSERT_TRUE(city);
    QTest::mouseClick(fields->viewport(), Qt::LeftButton, {}, fields->visualItemRect(city).center());
    Click("InsertField");
    EXPECT_EQ(Greeting()->Caption(), "{Sender} Erika Mustermann51147 Köln");
    EXPECT_TRUE(form_->Modified());

    Click("UseAddress");
    // The list's street and city columns compose its Address.
    EXPECT_EQ(Address()->Items(), QStringList({"Erika Mustermann", "Heidestraße 17", "51147 Köln"}));
    EXPECT_FALSE(Part("MissingFields")->isVisible());

    // A list with no address columns has no Address.
    const QString bare = DataPath(QStringLiteral("no-address.csv"));
    QFile file(bare);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("Name,Company,Notiz\nErika Mustermann,,51147 K\xc3\xb6ln\n");
    file.close();
    LoadList(bare);
    EXPECT_TRUE(Address()->Items().isEmpty()) << "the list has no Address, so its line is dropped";
    ASSERT_TRUE(Part("MissingFields")->isVisible());
    EXPECT_EQ(Shown("MissingFields"), "The address list has no field named {City}, {Address}");
    for (const char *output : {"PreviewMerge", "PrintMerge", "SaveMergePdf"})
        EXPECT_FALSE(Enabled(output)) << output;

    CloseDialog();
    EXPECT_EQ(Greeting()->Caption(), "{{Sender}} {Name}{City}");
    EXPECT_EQ(Address()->Items(), QStringList({"{Address}"}));
    EXPECT_TRUE(form_->Modified());
    EXPECT_EQ(Panel().History()->Stack().undoText(), "Use {Address}");
    Panel().History()->Undo();
    EXPECT_EQ(Address()->Items(), QStringList({"{Name}", "{Company}", "{Street}", "{City}"}));
    EXPECT_EQ(Panel().History()->Stack().undoText(), "Insert Field");
    Panel().History()->Undo();
    EXPECT_EQ(Greeting()->Caption(), "{{Sender}} {Name}");
    EXPECT_FALSE(form_->Modified());
}

// Save as PDF writes one page for each chosen record, each with its record's text, on the
// envelope's own page.
TEST_F(MergeDialogTest, SaveAsPdfWritesOnePagePerChosenRecord)
{
    OpenDialog();
    LoadList(list_);
    ToggleShownRow(1);
    const QString pdf = DataPath(QStringLiteral("mailing.pdf"));
    AnswerModals({ChooseFile(pdf)});
    Click("SaveMergePdf");
    EXPECT_EQ(Shown("MergeStatus"), "Saved as " + QFileInfo(pdf).absoluteFilePath());

    const QList<PdfPage> pages = ReadPdfText(pdf);
    ASSERT_EQ(pages.size(), 2);
    const QStringList expected[] = {{"Erika", "Mustermann", "Heidestraße", "17", "51147", "Köln"},
                                    {"Jane", "Doe", "Doe", "&", "Co", "12", "High", "Street", "London"}};
    for (int page = 0; page < 2; ++page) {
        QStringList words;
        for (const PdfWord &word : pages[page].words)
            words << word.text;
        for (const QString &word : expected[page])
            EXPECT_TRUE(words.contains(word)) << page << " " << word.toStdString();
        EXPECT_FALSE(words.contains(QStringLiteral("{Name}")));
        EXPECT_EQ(QSizeF(std::max(pages[page].size.width(), pages[page].size.height()),
                         std::min(pages[page].size.width(), pages[page].size.height())),
                  QSizeF(684, 297));
    }
}

// Save as PDF onto a file the merge reads (its list, its document, by any name) is refused
// in a message, and the file keeps its bytes.
TEST_F(MergeDialogTest, SaveAsPdfOntoTheListOrTheDocumentIsRefused)
{
    OpenDialog();
    LoadList(list_);
    ASSERT_TRUE(QFile::link(list_, DataPath(QStringLiteral("list-link.pdf"))));
    for (const auto &[target, input] : {std::pair{list_, list_}, std::pair{DataPath("list-link.pdf"), list_},
                                        std::pair{document_, document_}}) {
        const QByteArray before = FileBytes(input);
        SeenMessage error;
        AnswerModals({ChooseFileToReplace(target), ClickButton(QStringLiteral("OK"), &error)});
        Click("SaveMergePdf");
        EXPECT_EQ(error.text, "Unable to write " + target + ": the same file as the input " + input);
        EXPECT_EQ(FileBytes(input), before);
    }
}

// The list and the records chosen come back when the dialog opens again on the document.
TEST_F(MergeDialogTest, RemembersTheListAndTheRecordsChosenForTheDocument)
{
    // The bytes are read before the dialog opens, to show at the end that the choices are not kept
    // in the document. If the file cannot be opened the result is empty, and the comparison at the
    // end fails.
    const QByteArray document = [this]() {
        QFile file(document_);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    OpenDialog();
    LoadList(list_);
    ToggleShownRow(1);
    CloseDialog();

    OpenDialog();
    EXPECT_TRUE(Part<QLineEdit>("SourcePath")->text().endsWith(QStringLiteral("addresses.csv")));
    EXPECT_EQ(Shown("ChosenCount"), "2 of 3 records chosen");
    EXPECT_TRUE(ShownRowTicked(0));
    EXPECT_FALSE(ShownRowTicked(1));
    EXPECT_TRUE(ShownRowTicked(2));
    CloseDialog();

    QFile file(document_);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), document);
    QFile settings(DataPath(QStringLiteral("SW.ini")));
    ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
    const QString ini = QString::fromUtf8(settings.readAll());
    // The section is named by the document's path, which ties the remembered choices to that
    // document.
    EXPECT_TRUE(ini.contains(QStringLiteral("[Merge ") + document_ + QStringLiteral("]"))) << ini.toStdString();
    // Records are numbered from 1 here while table rows count from 0: unticking row 1 leaves
    // records 1 and 3.
    EXPECT_TRUE(ini.contains(QStringLiteral("Records=1,3")));
}

// Unticking every record is a choice too: it must not come back as all of them.
TEST_F(MergeDialogTest, RemembersThatNoRecordIsChosen)
{
    OpenDialog();
    LoadList(list_);
    // A newly loaded list has all its records ticked, so one toggle for each row unticks them all.
    for (int row = 0; row < 3; ++row)
        ToggleShownRow(row);
    ASSERT_EQ(Shown("ChosenCount"), "0 of 3 records chosen");
    CloseDialog();

    OpenDialog();
    EXPECT_EQ(Shown("ChosenCount"), "0 of 3 records chosen");
    for (int row = 0; row < 3; ++row)
        EXPECT_FALSE(ShownRowTicked(row)) << row;
    CloseDialog();
}

// Standard input is the command line's list: remembered for the document, it is never read
// in the window, which would wait on it.
TEST_F(MergeDialogTest, NeverReadsARememberedStandardInput)
{
    ASSERT_TRUE(WriteMergeChoice(document_, {QStringLiteral("-"), QString()}));
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    ASSERT_EQ(write(pipeEnds[1], "Name\nAnna\n", 10), 10);
    close(pipeEnds[1]);
    const int savedInput = dup(STDIN_FILENO);
    dup2(pipeEnds[0], STDIN_FILENO);
    close(pipeEnds[0]);
    OpenDialog();
    dup2(savedInput, STDIN_FILENO);
    close(savedInput);
    clearerr(stdin);
    EXPECT_EQ(Part<QLineEdit>("SourcePath")->text(), QString());
    EXPECT_EQ(Shown("ChosenCount"), "No address list");
    EXPECT_FALSE(Part<QLabel>("SourceError")->isVisible());
    CloseDialog();
    EXPECT_EQ(ReadMergeChoice(document_).SourcePath, "-");
}

// A remembered list that has become a FIFO is refused at once, not waited on.
TEST_F(MergeDialogTest, ARememberedListThatIsNoLongerAFileIsRefusedAtOnce)
{
    ASSERT_TRUE(QFile::remove(list_));
    ASSERT_EQ(mkfifo(QFile::encodeName(list_).constData(), 0600), 0);
    ASSERT_TRUE(WriteMergeChoice(document_, {list_, QString()}));
    OpenDialog();
    EXPECT_TRUE(Part<QLabel>("SourceError")->isVisible());
    EXPECT_EQ(Shown("SourceError"), "Cannot read " + list_ + ": not a regular file");
    EXPECT_EQ(Shown("ChosenCount"), "No address list");
    CloseDialog();
}

// A list is read while the window goes on answering: it shows how far the reading has come
// and offers Cancel, which leaves the list read before as it was.
TEST_F(MergeDialogTest, ReadingAListShowsItsProgressAndCancelKeepsTheListBefore)
{
    OpenDialog();
    LoadList(list_);
    ASSERT_EQ(Shown("ChosenCount"), "3 of 3 records chosen");
    const QString large = DataPath(QStringLiteral("large.csv"));
    {
        QFile file(large);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("Name,Company,Street,City\n");
        for (int row = 0; row < 500000; ++row)
            file.write("Erika Mustermann " + QByteArray::number(row) + ",ACME,Heidestrasse 17,51147 Koeln\n");
    }
    bool progressShown = false;
    bool listButtonsOff = false;
    QTimer watch;
    watch.setInterval(1);
    QObject::connect(&watch, &QTimer::timeout, [&]() {
        QPushButton *cancel = dialog_->findChild<QPushButton *>(QStringLiteral("CancelReading"));
        if (!cancel || !cancel->isVisible())
            return;
        watch.stop();
        progressShown = Part<QLabel>("ReadingProgress")->isVisible();
        listButtonsOff = !Enabled("ChooseSource") && !Enabled("PasteAddresses") && !Part<QTableView>("Records")->isEnabled();
        QTest::mouseClick(cancel, Qt::LeftButton);
    });
    watch.start();
    LoadList(large);
    watch.stop();
    EXPECT_TRUE(progressShown);
    EXPECT_TRUE(listButtonsOff);
    EXPECT_EQ(Shown("SourceError"), "Reading " + large + " was cancelled");
    EXPECT_FALSE(Part<QLabel>("ReadingProgress")->isVisible());
    EXPECT_FALSE(Part<QPushButton>("CancelReading")->isVisible());
    EXPECT_TRUE(Enabled("ChooseSource"));
    EXPECT_TRUE(Part<QLineEdit>("SourcePath")->text().endsWith(QStringLiteral("addresses.csv")));
    EXPECT_EQ(Shown("ChosenCount"), "3 of 3 records chosen");
    CloseDialog();
}

// A list that skips a great many entries names the first thousand and counts the rest.
TEST_F(MergeDialogTest, ManySkippedEntriesAreCountedNotAllListed)
{
    const QString cards = DataPath(QStringLiteral("cards.vcf"));
    {
        QFile file(cards);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        for (int card = 0; card < 1005; ++card)
            file.write("BEGIN:VCARD\nFN:Nobody " + QByteArray::number(card + 1) + "\nEND:VCARD\n");
        file.write("BEGIN:VCARD\nFN:Anna\nADR:;;Hauptstr. 1;Berlin;;10115;\nEND:VCARD\n");
    }
    OpenDialog();
    LoadList(cards);
    EXPECT_EQ(Shown("ChosenCount"), "1 of 1 records chosen");
    QListWidget *skipped = Part<QListWidget>("SkippedEntries");
    ASSERT_EQ(skipped->count(), 1001);
    EXPECT_EQ(skipped->item(0)->text(), cards + ", card 1 (Nobody 1): no address");
    EXPECT_EQ(skipped->item(999)->text(), cards + ", card 1000 (Nobody 1000): no address");
    EXPECT_EQ(skipped->item(1000)->text(), QStringLiteral("\u2026 and 5 more"));
    CloseDialog();
}

// Preview pages through one envelope for each chosen record, through the pre-print dialog
// as File > Preview goes, and prints nothing.
TEST_F(MergePreviewTest, PreviewPagesThroughEveryChosenRecord)
{
    ASSERT_TRUE(form_->PrinterAvailable);
    form_->Action(QStringLiteral("mnuWarnifEnvelopeSizeNotSupported"))->setChecked(false);
    OpenDialog();
    LoadList(list_);
    ToggleShownRow(1);
    bool setupShown = false;
    WhenShown<TEnvelopePrePrint>([&](TEnvelopePrePrint *setup) {
        setupShown = true;
        QTest::mouseClick(setup->OkButton, Qt::LeftButton);
    });
    QStringList captions;
    WhenShown<TPreviewForm>([&](TPreviewForm *preview) {
        captions << preview->windowTitle().section(QLatin1Char('('), 0, 0).trimmed();
        QTest::mouseClick(preview->Button(QStringLiteral("sbNextPage")), Qt::LeftButton);
        Settle();
        captions << preview->windowTitle().section(QLatin1Char('('), 0, 0).trimmed();
        QTest::mouseClick(preview->Button(QStringLiteral("ReturnButton")), Qt::LeftButton);
    });
    Click("PreviewMerge");
    EXPECT_TRUE(setupShown);
    EXPECT_EQ(captions, QStringList({"Preview Page 1 of 2", "Preview Page 2 of 2"}));
    EXPECT_EQ(Shown("RecordShown"), "Record 2 of 3 (not chosen)");
    EXPECT_EQ(Address()->Items(),
              QStringList({"Smith, John", "ACME \"Rockets\"", "1 Main St", "Suite 200", "Springfield, IL 62701"}));
    CloseDialog();
    EXPECT_FALSE(form_->Modified());
}
