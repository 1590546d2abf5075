#pragma once

#include "merge/MergeList.h"
#include "merge/RecordPreview.h"

#include <QDialog>
#include <QStringList>
#include <functional>

class MergedEnvelopes;
class QComboBox;
class MergeRecordsModel;
struct EnvelopeSize;
class QLabel;
class QLineEdit;
class QListWidget;
class QModelIndex;
class QPushButton;
class QSortFilterProxyModel;
class QTableView;
class TGGraphicControl;
class TMainForm;
class TSEnvelopePanel;

// File > Merge Print: an address list chosen from a file or pasted, its records in a table
// to tick, fields put into the design, each chosen record shown on the design in the
// window, then previewed, printed or saved as a PDF of one envelope a record. Showing
// records is no edit of the document; inserting a field and Use {Address} are, and can be
// undone. The list and the records chosen are kept per document in the settings.
class TMergeDialog : public QDialog {
    Q_OBJECT
public:
    explicit TMergeDialog(TMainForm &form);
    ~TMergeDialog() override;

    // False with the reader's message shown in the dialog when the list cannot be read or
    // its reading was cancelled. The list is read on a thread of its own while the window
    // shows how far it has come and offers Cancel; the call returns when it is done.
    bool LoadSourceFile(const QString &path);

    // Moves the window where it hides the least of the envelope on the main window's
    // screen, wholly on that screen, smaller when the screen is smaller than the window.
    void PlaceClearOfEnvelope();

    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void BuildLayout();
    void ChooseSourceFile();
    void PasteAddresses();
    void UseSource(const MergeList &source, const QString &path);
    void SetReading(bool reading);
    void ShowSourceError(const QString &message);
    void RestoreChoice();
    void RememberChoice();

    // Edits of the design from the dialog (TMergeDialog_Design.cpp). The window keeps the
    // envelope from being clicked, so it lists the text objects a field can go into.
    TGGraphicControl *SelectedTextObject() const;
    TGGraphicControl *TargetTextObject() const;
    void ListTextObjects();
    void TargetChosen();
    void InsertField();
    void UseAddressField();
    void EditDesign(const QString &name, const std::function<void()> &edit);
    void DesignChanged();

    // Stepping through the chosen records on the panel; a record clicked in the table is
    // shown whether it is chosen or not.
    void ShowCurrentRecord();
    void Step(int by);
    void RecordPicked(const QModelIndex &current);
    void SelectShownRow();
    void Search(const QString &text);
    void UpdateControls();

    // Preview, Print and Save as PDF, on a copy of the design (TMergeDialog_Output.cpp).
    enum class MergeOutput { Preview, Print, Pdf };
    void RunMerge(MergeOutput output);
    void SaveMergedPdf(MergedEnvelopes &pages, const EnvelopeSize &envelope);

    TMainForm &form_;
    TSEnvelopePanel &panel_;
    QString documentPath_;
    RecordPreview preview_;
    QString sourcePath_;
    QStringList missingFields_;
    int shownRecord_ = -1;  // the source's index of the record on the panel; -1 for none
    bool shownPicked_ = false;  // the user picked it in the table, so unticking keeps it shown
    bool selectingRow_ = false;  // the table's selection follows the record, not the reverse
    bool choiceRestored_ = false;
    MergeListReading *reading_ = nullptr;  // while a list is read

    MergeRecordsModel *records_ = nullptr;
    QSortFilterProxyModel *filter_ = nullptr;
    QLineEdit *sourceEdit_ = nullptr;
    QLabel *sourceError_ = nullptr;
    QLabel *readingLabel_ = nullptr;
    QPushButton *cancelReadingButton_ = nullptr;
    QLabel *skippedCaption_ = nullptr;
    QListWidget *skippedList_ = nullptr;
    QLineEdit *searchEdit_ = nullptr;
    QTableView *table_ = nullptr;
    QLabel *countLabel_ = nullptr;
    QListWidget *fieldList_ = nullptr;
    QComboBox *targetList_ = nullptr;
    QList<TGGraphicControl *> targets_;  // the objects targetList_ lists, in its order
    QPushButton *insertButton_ = nullptr;
    QPushButton *addressButton_ = nullptr;
    QPushButton *previousButton_ = nullptr;
    QPushButton *nextButton_ = nullptr;
    QLabel *recordLabel_ = nullptr;
    QLabel *missingLabel_ = nullptr;
    QPushButton *previewButton_ = nullptr;
    QPushButton *printButton_ = nullptr;
    QPushButton *pdfButton_ = nullptr;
    QLabel *statusLine_ = nullptr;
};
