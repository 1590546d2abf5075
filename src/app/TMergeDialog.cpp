/*
 * Runs a merge from one dialog: it reads an address list, lets the user tick records, shows them
 * on the main window's envelope and starts the output. A list comes from a file, read on a worker
 * thread, or from pasted text, and both ways end in UseSource, which resets the dialog around it.
 * Ticks live in the records model; a change there calls ShowCurrentRecord, which settles the
 * record to show, updates the preview, selects its row and refreshes the controls. The dialog
 * draws on the real panel, so done puts the design back before closing.
 */
#include "app/TMergeDialog.h"

#include "app/MergeRecordsModel.h"
#include "app/Settings.h"
#include "app/TMainForm.h"
#include "merge/DesignMerge.h"
#include "merge/MergeError.h"
#include "merge/RecordRanges.h"
#include "platform/system/ProgramPaths.h"
#include "platform/widgets/HelpWindow.h"
#include "platform/widgets/Messages.h"
#include "platform/widgets/WhatsThis.h"
#include "surface/TSEnvelopePanel.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScreen>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>
#include <optional>

namespace {

constexpr int kHelpTopic = 1020;
// Upper limit on the skipped entries put into the list widget; the rest are only counted.
constexpr int kSkippedShown = 1000;
// Only marked for translation here, as a constant cannot call tr; ChooseSourceFile translates it
// when the dialog is made.
const char *const kSourceFilter = QT_TRANSLATE_NOOP("TMergeDialog", "Address lists (*.csv *.tsv *.vcf *.txt)");

// What a control is called and does, for "What's this?" and screen readers.
void Explain(QWidget *control, const QString &name, const QString &whatsThis)
{
    control->setAccessibleName(name);
    AttachWhatsThis(control, whatsThis, kHelpTopic);
}

QPushButton *MakeButton(const QString &text, const char *name, const QString &whatsThis, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    // Buttons in a QDialog are auto-default, so without this Enter in the search box would press
    // one of them.
    button->setAutoDefault(false);
    // The ellipsis is dropped from the spoken name: "Open List…" is announced as "Open List".
    Explain(button, QString(text).remove(QChar(0x2026)), whatsThis);
    return button;
}

// The pasted text, or nothing when the user cancelled.
std::optional<QString> AskForPastedAddresses(QWidget *parent)
{
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("PasteAddressesDialog"));
    dialog.setWindowTitle(TMergeDialog::tr("Paste Addresses"));
    auto *layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel(TMergeDialog::tr("Addresses, separated by blank lines:"), &dialog));
    auto *text = new QPlainTextEdit(&dialog);
    text->setObjectName(QStringLiteral("PastedAddresses"));
    Explain(text, TMergeDialog::tr("Addresses"),
            TMergeDialog::tr("Paste or type the addresses here, a blank line between two"));
    layout->addWidget(text);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    dialog.resize(360, 300);
    text->setFocus();
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return text->toPlainText();
}

}  // namespace

// The model and its filter come first because the table in BuildLayout is set on the filter.
// ChosenChanged is connected after the layout exists, since its slot uses the widgets, and
// UpdateControls comes last to give them their first state.
TMergeDialog::TMergeDialog(TMainForm &form)
    : QDialog(&form),
      form_(form),
      panel_(*form.EnvelopePanel()),
      documentPath_(form.CurrentFileName()),
      preview_(panel_)
{
    setObjectName(QStringLiteral("MergeDialog"));
    setWindowTitle(tr("Merge Print"));
    records_ = new MergeRecordsModel(this);
    filter_ = new QSortFilterProxyModel(this);
    filter_->setSourceModel(records_);
    // Minus one makes the search look in all columns rather than in a single one.
    filter_->setFilterKeyColumn(-1);
    filter_->setFilterCaseSensitivity(Qt::CaseInsensitive);
    BuildLayout();
    connect(records_, &MergeRecordsModel::ChosenChanged, this, &TMergeDialog::ShowCurrentRecord);
    ListTextObjects();
    UpdateControls();
}

// Tries four sizes at twelve corners each, moves every candidate onto the screen and keeps the one
// that hides the least of the envelope. Meant to be called before the dialog is shown; without a
// screen the dialog keeps its size and place.
void TMergeDialog::PlaceClearOfEnvelope()
{
    const QWidget &main = form_;
    const QScreen *screen = main.screen() ? main.screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QRect frame = main.frameGeometry();
    // Until it shows, the dialog has no frame; the window manager gives it one like the main window's.
    const QSize decoration = frame.size() - main.size();
    // The present size, cut to what the screen holds inside a frame but not below the minimum. On
    // an area of 1366 by 728 with a decoration of 2 by 30 the limit is 1364 by 698, so 560 by 520
    // stays as it is.
    const QSize full = size().boundedTo((area.size() - decoration).expandedTo(minimumSizeHint()));
    const QSize least = minimumSizeHint().boundedTo(full);
    const QRect envelope(panel_.mapToGlobal(QPoint(0, 0)), panel_.size());
    // Only the part of the envelope on this screen counts; what lies outside it cannot be hidden
    // by the dialog.
    const QRect seen = envelope & area;
    struct Placement {
        QSize size;
        QPoint corner;
        qint64 hidden;
    };
    std::optional<Placement> best;
    // Smaller only where that hides less of the envelope: the table and the lists give way.
    for (const QSize size : {full, QSize(least.width(), full.height()), QSize(full.width(), least.height()), least}) {
        const QSize outer = size + decoration;
        // Beside the main window first; where the screen leaves no room there, beside the
        // envelope itself or in a corner of the screen, over the rest of the main window.
        const QPoint candidates[] = {
            {frame.right() + 1, frame.top()},           {frame.left() - outer.width(), frame.top()},
            {frame.left(), frame.bottom() + 1},          {frame.left(), frame.top() - outer.height()},
            {envelope.right() + 1, envelope.top()},      {envelope.left() - outer.width(), envelope.top()},
            {envelope.left(), envelope.bottom() + 1},    {envelope.left(), envelope.top() - outer.height()},
            area.topRight() - QPoint(outer.width(), 0), area.bottomRight() - QPoint(outer.width(), outer.height()),
            area.bottomLeft() - QPoint(0, outer.height()), area.topLeft()};
        for (const QPoint corner : candidates) {
            // Pulls the corner back so that the whole frame stays on the screen. With an area from
            // 0 to 1365 and an outer width of 562 the largest x is 804, so 1300 becomes 804. The
            // inner max keeps the upper bound from falling below the lower one, which std::clamp
            // does not allow, when the dialog is larger than the area.
            const QPoint placed(
                std::clamp(corner.x(), area.left(), std::max(area.left(), area.right() + 1 - outer.width())),
                std::clamp(corner.y(), area.top(), std::max(area.top(), area.bottom() + 1 - outer.height())));
            const QRect covered = QRect(placed, outer) & seen;
            // Rectangles that do not meet give an empty one of zero width and height, hence zero
            // hidden pixels.
            const qint64 hidden = qint64(covered.width()) * covered.height();
            // Strictly less, so the earlier candidate wins a tie: full size comes before the
            // reduced ones, and places beside the main window before those over it.
            if (!best || hidden < best->hidden)
                best = Placement{size, placed, hidden};
        }
    }
    resize(best->size);
    move(best->corner);
}

void TMergeDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Read once the window shows, so that a long list can be watched and cancelled.
    if (!choiceRestored_) {
        // Set before the call is queued, so showing the dialog again does not read the list a
        // second time. The queued call runs after this event has returned.
        choiceRestored_ = true;
        QMetaObject::invokeMethod(this, &TMergeDialog::RestoreChoice, Qt::QueuedConnection);
    }
}

TMergeDialog::~TMergeDialog() = default;

// Creates the widgets from top to bottom and connects them. They are all direct children of the
// dialog, also those in nested layouts, and SetReading depends on that to find them.
void TMergeDialog::BuildLayout()
{
    auto *layout = new QVBoxLayout(this);

    auto *sourceRow = new QHBoxLayout;
    sourceRow->addWidget(new QLabel(tr("Address list:"), this));
    sourceEdit_ = new QLineEdit(this);
    sourceEdit_->setObjectName(QStringLiteral("SourcePath"));
    sourceEdit_->setReadOnly(true);
    // Shown as text, not as a box to type into: the buttons beside it choose the list.
    sourceEdit_->setFrame(false);
    QPalette asText = sourceEdit_->palette();
    asText.setColor(QPalette::Base, asText.color(QPalette::Window));
    sourceEdit_->setPalette(asText);
    Explain(sourceEdit_, tr("Address list"), tr("The address list the envelopes are made from"));
    sourceRow->addWidget(sourceEdit_, 1);
    QPushButton *chooseButton = MakeButton(tr("Open List\u2026"), "ChooseSource",
                                           tr("Click here to read the addresses from a file: CSV (.csv, .tsv), vCard (.vcf) or plain text (.txt)"),
                                           this);
    connect(chooseButton, &QPushButton::clicked, this, &TMergeDialog::ChooseSourceFile);
    sourceRow->addWidget(chooseButton);
    QPushButton *pasteButton = MakeButton(tr("Paste Addresses\u2026"), "PasteAddresses",
                                          tr("Click here to paste addresses copied from elsewhere, one after another with a blank line between them"),
                                          this);
    connect(pasteButton, &QPushButton::clicked, this, &TMergeDialog::PasteAddresses);
    sourceRow->addWidget(pasteButton);
    layout->addLayout(sourceRow);

    sourceError_ = new QLabel(this);
    sourceError_->setObjectName(QStringLiteral("SourceError"));
    sourceError_->setWordWrap(true);
    sourceError_->setStyleSheet(QStringLiteral("color: #b00000"));
    sourceError_->hide();
    layout->addWidget(sourceError_);
    auto *readingRow = new QHBoxLayout;
    readingLabel_ = new QLabel(this);
    readingLabel_->setObjectName(QStringLiteral("ReadingProgress"));
    readingLabel_->hide();
    readingRow->addWidget(readingLabel_, 1);
    cancelReadingButton_ = MakeButton(tr("Cancel"), "CancelReading",
                                      tr("Click here to stop reading the address list; the list shown before stays"), this);
    cancelReadingButton_->hide();
    // Only raises a flag. The reading belongs to LoadSourceFile, and reading_ is null when none is
    // under way.
    connect(cancelReadingButton_, &QPushButton::clicked, this, [this]() {
        if (reading_)
            reading_->cancel = true;
    });
    readingRow->addWidget(cancelReadingButton_);
    layout->addLayout(readingRow);
    skippedCaption_ = new QLabel(this);
    skippedCaption_->hide();
    layout->addWidget(skippedCaption_);
    skippedList_ = new QListWidget(this);
    skippedList_->setObjectName(QStringLiteral("SkippedEntries"));
    skippedList_->setMaximumHeight(60);
    Explain(skippedList_, tr("Entries skipped"), tr("The entries of the list that make no envelope, and why"));
    skippedList_->hide();
    layout->addWidget(skippedList_);

    searchEdit_ = new QLineEdit(this);
    searchEdit_->setObjectName(QStringLiteral("Search"));
    searchEdit_->setPlaceholderText(tr("Search"));
    Explain(searchEdit_, tr("Search"),
            tr("Type here to show only the records holding this text; the ticks stay as they are"));
    connect(searchEdit_, &QLineEdit::textChanged, this, &TMergeDialog::Search);
    layout->addWidget(searchEdit_);
    table_ = new QTableView(this);
    table_->setObjectName(QStringLiteral("Records"));
    // The table shows the filtered rows, so its row numbers are not record numbers; RecordPicked
    // and SelectShownRow convert between the two.
    table_->setModel(filter_);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->verticalHeader()->hide();
    table_->horizontalHeader()->setStretchLastSection(true);
    Explain(table_, tr("Records"),
            tr("The records of the address list; an envelope is made for each ticked one. Click a record to see it on the envelope"));
    // Must follow setModel, which gives the view a new selection model; a connection made earlier
    // would be to another object.
    connect(table_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &TMergeDialog::RecordPicked);
    // A click on the row already current shows it again after stepping away from it.
    connect(table_, &QAbstractItemView::clicked, this, &TMergeDialog::RecordPicked);
    // Room for a few records however small the window is made to keep clear of the envelope.
    table_->setMinimumHeight(table_->horizontalHeader()->sizeHint().height()
                             + 4 * table_->verticalHeader()->defaultSectionSize() + 2 * table_->frameWidth());
    layout->addWidget(table_, 1);
    countLabel_ = new QLabel(this);
    countLabel_->setObjectName(QStringLiteral("ChosenCount"));
    layout->addWidget(countLabel_);

    auto *designRow = new QHBoxLayout;
    fieldList_ = new QListWidget(this);
    fieldList_->setObjectName(QStringLiteral("Fields"));
    fieldList_->setMaximumHeight(90);
    Explain(fieldList_, tr("Fields"),
            tr("The fields of the address list; Insert Field puts the chosen one into the text object named in Into"));
    connect(fieldList_, &QListWidget::itemDoubleClicked, this, &TMergeDialog::InsertField);
    designRow->addWidget(fieldList_, 1);
    auto *designButtons = new QVBoxLayout;
    auto *targetCaption = new QLabel(tr("&Into:"), this);
    designButtons->addWidget(targetCaption);
    targetList_ = new QComboBox(this);
    targetList_->setObjectName(QStringLiteral("TextObjects"));
    targetList_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    targetList_->setMinimumContentsLength(16);
    targetCaption->setBuddy(targetList_);
    Explain(targetList_, tr("Text object"),
            tr("The text object Insert Field puts the field into; choosing one here selects it on the envelope"));
    // The activated signal comes only from a choice by the user, so filling the box in code does
    // not select anything on the envelope.
    connect(targetList_, &QComboBox::activated, this, &TMergeDialog::TargetChosen);
    designButtons->addWidget(targetList_);
    insertButton_ = MakeButton(tr("Insert Field"), "InsertField",
                               tr("Click here to add the field chosen in the list to the text object named in Into"),
                               this);
    connect(insertButton_, &QPushButton::clicked, this, &TMergeDialog::InsertField);
    designButtons->addWidget(insertButton_);
    addressButton_ = MakeButton(tr("Use {Address}"), "UseAddress",
                                tr("Click here to make the mailing address the whole address of each record"), this);
    connect(addressButton_, &QPushButton::clicked, this, &TMergeDialog::UseAddressField);
    designButtons->addWidget(addressButton_);
    designButtons->addStretch();
    designRow->addLayout(designButtons);
    auto *stepping = new QVBoxLayout;
    recordLabel_ = new QLabel(this);
    recordLabel_->setObjectName(QStringLiteral("RecordShown"));
    recordLabel_->setAlignment(Qt::AlignCenter);
    stepping->addWidget(recordLabel_);
    auto *stepButtons = new QHBoxLayout;
    previousButton_ = MakeButton(tr("Previous"), "PreviousRecord",
                                 tr("Click here to show the previous chosen record on the envelope"), this);
    connect(previousButton_, &QPushButton::clicked, this, [this]() { Step(-1); });
    stepButtons->addWidget(previousButton_);
    nextButton_ = MakeButton(tr("Next"), "NextRecord",
                             tr("Click here to show the next chosen record on the envelope"), this);
    connect(nextButton_, &QPushButton::clicked, this, [this]() { Step(1); });
    stepButtons->addWidget(nextButton_);
    stepping->addLayout(stepButtons);
    stepping->addStretch();
    designRow->addLayout(stepping);
    layout->addLayout(designRow);

    missingLabel_ = new QLabel(this);
    missingLabel_->setObjectName(QStringLiteral("MissingFields"));
    missingLabel_->setWordWrap(true);
    missingLabel_->setStyleSheet(QStringLiteral("color: #b00000"));
    missingLabel_->hide();
    layout->addWidget(missingLabel_);

    auto *outputRow = new QHBoxLayout;
    previewButton_ = MakeButton(tr("Preview"), "PreviewMerge",
                                tr("Click here to preview an envelope for each chosen record"), this);
    connect(previewButton_, &QPushButton::clicked, this, [this]() { RunMerge(MergeOutput::Preview); });
    outputRow->addWidget(previewButton_);
    printButton_ = MakeButton(tr("Print"), "PrintMerge",
                              tr("Click here to print an envelope for each chosen record, as one print job"), this);
    connect(printButton_, &QPushButton::clicked, this, [this]() { RunMerge(MergeOutput::Print); });
    outputRow->addWidget(printButton_);
    pdfButton_ = MakeButton(tr("Save as PDF\u2026"), "SaveMergePdf",
                            tr("Click here to save a PDF file with a page for each chosen record"), this);
    connect(pdfButton_, &QPushButton::clicked, this, [this]() { RunMerge(MergeOutput::Pdf); });
    outputRow->addWidget(pdfButton_);
    outputRow->addStretch();
    QPushButton *helpButton = MakeButton(tr("Help"), "HelpMerge", tr("Click to bring up help on merge printing"), this);
    connect(helpButton, &QPushButton::clicked, this, []() { ShowHelpContext(kHelpTopic); });
    outputRow->addWidget(helpButton);
    QPushButton *closeButton = MakeButton(tr("Close"), "CloseMerge",
                                          tr("Click here to close the window; the envelope shows its fields again"),
                                          this);
    // Closing goes through reject and so through done, where the design is restored and the choice
    // remembered.
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);
    outputRow->addWidget(closeButton);
    layout->addLayout(outputRow);
    statusLine_ = new QLabel(this);
    statusLine_->setObjectName(QStringLiteral("MergeStatus"));
    statusLine_->setWordWrap(true);
    statusLine_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(statusLine_);
    // The starting size, which PlaceClearOfEnvelope takes as its largest.
    resize(560, 520);
}

void TMergeDialog::ChooseSourceFile()
{
    // Lists are usually kept with the designs they fill.
    const QString folder = !documentPath_.isEmpty() ? QFileInfo(documentPath_).absolutePath()
                         : !sourcePath_.isEmpty()   ? QFileInfo(sourcePath_).absolutePath()
                                                    : DocumentsFolder();
    QFileDialog dialog(this, tr("Open Address List"), folder, tr(kSourceFilter));
    dialog.setObjectName(QStringLiteral("OpenSourceDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    // Keeps the dialog from offering to rename, delete or create anything, as it only picks a list
    // to read.
    dialog.setOption(QFileDialog::ReadOnly);
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        LoadSourceFile(dialog.selectedFiles().first());
}

// Reads the list on a worker thread while a local event loop keeps the window painting and Cancel
// working. Returns true only when the list was read and is in use.
bool TMergeDialog::LoadSourceFile(const QString &path)
{
    // The local loop below lets other events in, so a second reading could otherwise start inside
    // the first.
    if (reading_)
        return false;
    MergeListReading reading;
    std::optional<MergeList> list;
    QString failure;
    // The worker writes into locals captured by reference, so this method must not return before
    // the thread has ended. Exceptions are turned into text here because one leaving the thread
    // function would end the program.
    std::unique_ptr<QThread> thread(QThread::create([&]() {
        try {
            list = LoadMergeList(path, &reading);
        } catch (const MergeError &error) {
            failure = error.Message();
        } catch (const std::exception &error) {
            failure = tr("Cannot read %1: %2").arg(path, QString::fromLocal8Bit(error.what()));
        }
    }));
    QEventLoop loop;
    // The signal is emitted on the worker thread and reaches the loop as a queued event, so a list
    // read before exec begins still ends the loop.
    connect(thread.get(), &QThread::finished, &loop, &QEventLoop::quit);
    QTimer progress;
    progress.setInterval(100);
    const QString name = QFileInfo(path).fileName();
    connect(&progress, &QTimer::timeout, this, [&]() {
        // At least 1, to avoid dividing by zero while the size is not yet known. With 3,000,000 of
        // 12,000,000 bytes read the label shows 25 %.
        const qint64 total = std::max<qint64>(reading.bytesTotal, 1);
        readingLabel_->setText(tr("Reading %1: %2 % (%3 records)")
                                   .arg(name)
                                   .arg(int(100 * reading.bytesRead / total))
                                   .arg(QLocale().toString(reading.records.load())));
    });
    // Points at a local, so it is cleared again below before the method can return.
    reading_ = &reading;
    readingLabel_->setText(tr("Reading %1…").arg(name));
    SetReading(true);
    progress.start();
    thread->start();
    loop.exec();
    // The loop also ends when the program quits.
    reading.cancel = true;
    // After this the worker is finished, so list and failure can be read without a lock.
    thread->wait();
    progress.stop();
    reading_ = nullptr;
    SetReading(false);
    // Nothing has been replaced up to here: a failed or cancelled reading leaves the former list,
    // its ticks and the record shown as they were.
    if (!list) {
        ShowSourceError(failure);
        return false;
    }
    UseSource(*list, path);
    return true;
}

// Locks the dialog during a reading, leaving only the progress label and its Cancel button
// enabled, and unlocks it afterwards.
void TMergeDialog::SetReading(bool reading)
{
    // Windows are left out because a dialog opened over this one is its child too, and disabling
    // that would block the user.
    for (QWidget *child : findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (child != readingLabel_ && child != cancelReadingButton_ && !child->isWindow())
            child->setEnabled(!reading);
    readingLabel_->setVisible(reading);
    cancelReadingButton_->setVisible(reading);
    if (reading) {
        // An error from an earlier attempt goes now, so what shows afterwards belongs to this
        // reading.
        sourceError_->hide();
        cancelReadingButton_->setFocus();
    } else {
        // The loop above enabled everything alike; this turns off again what does not apply, such
        // as Print with no record chosen.
        UpdateControls();
    }
}

void TMergeDialog::PasteAddresses()
{
    const std::optional<QString> text = AskForPastedAddresses(this);
    if (!text)
        return;
    try {
        // The empty path marks the list as pasted. RestoreChoice finds no source under it, so
        // pasted addresses are not read back next time.
        UseSource(ReadMergeSource(MergeSourceKind::PlainText, text->toUtf8(), tr("The pasted text")), QString());
    } catch (const MergeError &error) {
        ShowSourceError(error.Message());
    }
}

void TMergeDialog::ShowSourceError(const QString &message)
{
    sourceError_->setText(message);
    sourceError_->show();
}

// Makes a list that was read successfully the current one, for files and pasted text alike. An
// empty path means pasted text.
void TMergeDialog::UseSource(const MergeList &source, const QString &path)
{
    sourceError_->hide();
    sourcePath_ = path;
    sourceEdit_->setText(path.isEmpty() ? tr("Pasted addresses") : QDir::toNativeSeparators(path));
    // The shown record is given up before the model changes, so an index into the old list is
    // never applied to the new one.
    preview_.ShowDesign();
    shownRecord_ = -1;
    shownPicked_ = false;
    records_->SetSource(source);
    table_->resizeColumnsToContents();
    fieldList_->clear();
    fieldList_->addItems(source.FieldNames());
    if (fieldList_->count() > 0)
        fieldList_->setCurrentRow(0);
    skippedList_->clear();
    // A list of millions of entries is not read through: the first ones say enough.
    const int skipped = source.SkippedCount();
    // With 2500 entries skipped, the first 1000 are listed and the line below adds "… and 1500
    // more"; the caption still gives the full 2500.
    for (int entry = 0; entry < std::min(skipped, kSkippedShown); ++entry)
        skippedList_->addItem(source.Skipped(entry));
    if (skipped > kSkippedShown)
        skippedList_->addItem(tr("\u2026 and %1 more").arg(skipped - kSkippedShown));
    skippedCaption_->setText(tr("Entries skipped: %1").arg(skipped));
    skippedCaption_->setVisible(skipped > 0);
    skippedList_->setVisible(skipped > 0);
    DesignChanged();
}

// Reads back the list last used with this document and then its ticks. A document without a file
// name has nothing stored under it.
void TMergeDialog::RestoreChoice()
{
    if (documentPath_.isEmpty())
        return;
    const MergeChoice choice = ReadMergeChoice(documentPath_);
    // Standard input is the command line's: the window would wait on it for ever.
    if (choice.SourcePath.isEmpty() || choice.SourcePath == QLatin1String("-"))
        return;
    // A new list starts with all its records chosen, so an empty text needs no more work;
    // RememberChoice leaves it empty in just that case.
    if (!LoadSourceFile(choice.SourcePath) || choice.Records.isEmpty())
        return;
    if (choice.Records == kNoRecordsChosen) {
        records_->SetChosen({});
        return;
    }
    try {
        records_->SetChosen(ChosenRecords(choice.Records, records_->Source().Count()));
    } catch (const MergeError &) {
        // The list changed since: its records start all chosen, as for a new list.
    }
}

// Stores the list's path and its ticks under the document. With 10 records, none ticked gives the
// special marker, 3 ticked give their ranges and all 10 give an empty text, so that a list which
// grows later is still chosen whole.
void TMergeDialog::RememberChoice()
{
    if (documentPath_.isEmpty() || records_->Source().IsEmpty() || sourcePath_ == QLatin1String("-"))
        return;
    const int chosen = records_->ChosenCount();
    QString records;
    if (chosen == 0)
        records = kNoRecordsChosen;
    else if (chosen < records_->Source().Count())
        records = RecordRangesText(records_->Chosen());
    WriteMergeChoice(documentPath_, {sourcePath_, records});
}

// The common way out for Close, Esc and the window's own button. A reading in progress is told to
// stop, and LoadSourceFile clears up when its loop ends.
void TMergeDialog::done(int result)
{
    if (reading_)
        reading_->cancel = true;
    // The design is back as the document has it before the window sees the dialog go.
    preview_.ShowDesign();
    RememberChoice();
    QDialog::done(result);
}

// Brings the envelope, the table and the controls in line with shownRecord_, first moving it if it
// no longer fits. A record the user clicked, marked by shownPicked_, may stay without a tick; one
// reached otherwise must be chosen.
void TMergeDialog::ShowCurrentRecord()
{
    const QList<int> chosen = records_->Chosen();
    // An index beyond the end of the list counts as no record, which the next step replaces with
    // the first chosen one.
    if (shownRecord_ >= records_->Source().Count())
        shownRecord_ = -1;
    if (shownRecord_ < 0 || (!shownPicked_ && !chosen.contains(shownRecord_))) {
        // The record shown was unticked: the next chosen one after it, else the last.
        const auto next = std::lower_bound(chosen.begin(), chosen.end(), shownRecord_);
        // The search relies on chosen being in ascending order. With 2, 5 and 9 ticked, unticking
        // 5 moves on to 9; unticking 9 instead finds nothing after it and falls back to 5. From -1
        // it finds the first.
        shownRecord_ = chosen.isEmpty() ? -1 : next != chosen.end() ? *next : chosen.last();
        shownPicked_ = false;
    }
    if (shownRecord_ < 0)
        preview_.ShowDesign();
    else
        preview_.ShowRecord(records_->Source().Record(shownRecord_));
    SelectShownRow();
    UpdateControls();
}

// Moves to the next chosen record for a positive step and to the one before for a negative step;
// at either end it does nothing.
void TMergeDialog::Step(int by)
{
    const QList<int> chosen = records_->Chosen();
    // From a record not chosen, the nearest chosen one on that side.
    const auto after = std::upper_bound(chosen.begin(), chosen.end(), shownRecord_);
    const auto before = std::lower_bound(chosen.begin(), chosen.end(), shownRecord_);
    // Also keeps the line below from reading past the end, as the next test keeps it from going
    // before the beginning.
    if (by > 0 && after == chosen.end())
        return;
    if (by < 0 && before == chosen.begin())
        return;
    // With 2, 5 and 9 chosen, record 5 leads to 9 or 2. From 6, clicked but not ticked, both
    // searches stop at 9, so forward gives 9 and back gives 5.
    shownRecord_ = by > 0 ? *after : *(before - 1);
    // A record reached by stepping follows the ticks again: unticking it moves the preview on.
    shownPicked_ = false;
    ShowCurrentRecord();
}

void TMergeDialog::RecordPicked(const QModelIndex &current)
{
    // Row changes made by SelectShownRow or by the search are not the user's choice and must not
    // change the record shown.
    if (selectingRow_ || !current.isValid())
        return;
    const int record = filter_->mapToSource(current).row();
    // A click on a new row arrives twice, as a row change and as a click; the second finds the
    // record already picked and stops.
    if (record < 0 || (record == shownRecord_ && shownPicked_))
        return;
    shownRecord_ = record;
    shownPicked_ = true;
    ShowCurrentRecord();
}

// Makes the table's current row follow the record shown, without RecordPicked taking that for a
// click.
void TMergeDialog::SelectShownRow()
{
    // The index is invalid when no record is shown, and also when the search hides the record's
    // row.
    const QModelIndex row = shownRecord_ < 0 ? QModelIndex() : filter_->mapFromSource(records_->index(shownRecord_, 0));
    QItemSelectionModel *selection = table_->selectionModel();
    // With no current row and no record both sides are -1, so the validity test is needed to get
    // on to clearing the selection.
    if (filter_->mapToSource(selection->currentIndex()).row() == shownRecord_ && row.isValid())
        return;
    // Restores the former value rather than false, so the guard also holds when one use lies
    // inside another.
    const QScopedValueRollback<bool> following(selectingRow_, true);
    if (!row.isValid()) {
        selection->clear();
        return;
    }
    // Keeps the column the user was in; without a current cell the column is -1 and the first one
    // is taken.
    selection->setCurrentIndex(row.siblingAtColumn(std::max(selection->currentIndex().column(), 0)),
                               QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    table_->scrollTo(row);
}

void TMergeDialog::Search(const QString &text)
{
    {
        // Rows hidden by the search move the table's current row; the record shown stays.
        const QScopedValueRollback<bool> following(selectingRow_, true);
        // Matched as plain text, so characters such as * or . have no special meaning.
        filter_->setFilterFixedString(text);
    }
    // Selects the record's row again if the new search shows it, or clears the selection if it
    // does not.
    SelectShownRow();
}

// Derives the labels and enabled states from the model, the shown record and the missing fields.
// It changes none of these, so it can be called after any change.
void TMergeDialog::UpdateControls()
{
    const int total = records_->Source().Count();
    const int chosenCount = records_->ChosenCount();
    countLabel_->setText(total == 0 ? tr("No address list")
                                    : tr("%1 of %2 records chosen").arg(chosenCount).arg(total));
    const QList<int> chosen = records_->Chosen();
    // Numbered as the table numbers the records.
    if (shownRecord_ < 0)
        recordLabel_->setText(tr("No record shown"));
    else if (chosen.contains(shownRecord_))
        recordLabel_->setText(tr("Record %1 of %2").arg(shownRecord_ + 1).arg(total));
    else
        recordLabel_->setText(tr("Record %1 of %2 (not chosen)").arg(shownRecord_ + 1).arg(total));
    // The list is in ascending order, so its ends are enough to tell: with 2, 5 and 9 chosen,
    // Previous is off at 2 and Next at 9, while at 6 both are on.
    previousButton_->setEnabled(shownRecord_ >= 0 && !chosen.isEmpty() && chosen.first() < shownRecord_);
    nextButton_->setEnabled(shownRecord_ >= 0 && !chosen.isEmpty() && chosen.last() > shownRecord_);
    insertButton_->setEnabled(fieldList_->currentItem() && TargetTextObject());
    targetList_->setEnabled(!targets_.isEmpty());
    addressButton_->setEnabled(panel_.MailingAddressObject() != nullptr);
    missingLabel_->setText(MissingFieldsMessage(missingFields_));
    missingLabel_->setVisible(!missingFields_.isEmpty());
    // A field the list does not have blocks all three outputs, however many records are ticked.
    const bool canMerge = chosenCount > 0 && missingFields_.isEmpty();
    for (QPushButton *button : {previewButton_, printButton_, pdfButton_})
        button->setEnabled(canMerge);
}
