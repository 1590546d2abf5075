#pragma once

#include "app/FontPreference.h"
#include "envelope/PrinterCalibration.h"
#include "envelope/PrinterPreferences.h"
#include "surface/stream/EnvelopeSize.h"

#include <QMainWindow>
#include <QMap>
#include <optional>

class QAbstractButton;
class QAction;
class QButtonGroup;
class QDir;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QScrollArea;
class QToolButton;
class QWheelEvent;
class MergedEnvelopes;
class TMRUFileList;
class TReportPrinter;
class ZoomSpinner;
class TSEnvelopePanel;
enum class TLPanelState;

// The program's single window: menus, tool bar, zoom, the scroll box holding the envelope
// panel, the command availability rule and the keyboard handling.
class TMainForm : public QMainWindow {
    Q_OBJECT
public:
    explicit TMainForm(QWidget *parent = nullptr);
    ~TMainForm() override;

    TSEnvelopePanel *EnvelopePanel() const { return envelopePanel_; }
    QScrollArea *ScrollBox() const { return scrollBox_; }
    QWidget *Toolbar() const { return toolbar_; }
    QAction *Action(const QString &name) const;
    QAbstractButton *ToolButton(const QString &name) const;
    QLabel *ZoomCaption() const { return zoomCaption_; }

    void SetButtons();
    void ZoomIn();
    void ZoomOut();
    bool StartupDone() const { return startupDone_; }
    void FormActivate();
    // A document handed over by the desktop (the command line, a second start): opened as
    // File > Open opens a chosen file, once the start-up has run; the window comes forward.
    void OpenDocumentFromOutside(const QString &path);

    // The document's state, changed only by the commands below and by the panel's changes.
    // While Updating, changes on the panel do not mark the document modified.
    // The envelope, file name, "open" and "modified" are the panel's document's; the window
    // keeps no copy.
    bool Updating() const { return updating_; }
    bool DocumentOpen() const;
    // Empty for a new envelope that was never saved.
    const QString &CurrentFileName() const;
    bool Modified() const;

    bool IsPrinting = false;
    FontPreference ReturnFont;
    FontPreference AddressFont;
    bool PrinterAvailable = false;

    // The open document's envelope size; setting it neither resizes the panel nor marks
    // the document modified.
    const EnvelopeSize &Envelope() const;
    void SetEnvelope(const EnvelopeSize &size);

    // The printer choices as the settings file keeps them (loaded and saved below).
    const PrinterPreferences &Preferences() const { return preferences_; }
    void SetFeedMethod(const ::FeedMethod &method) { preferences_.FeedMethod = method; }
    void SetShowSetupBeforePrint(bool show) { preferences_.ShowSetupBeforePrint = show; }

    // Preferences and the printer (TMainForm_Preferences.cpp). PrintEngine exists, as a
    // child of the window, exactly while PrinterAvailable is set.
    TReportPrinter *PrintEngine = nullptr;
    void LoadFontPreferences();
    void SaveFontPreferences();
    void LoadPreferences();
    void SavePreferences();
    // Selects the envelope's paper size on the printer when the printer lists it.
    bool CheckSupportNewPaperSize();

    // File menu (TMainForm_File.cpp).
    void mnuNewClick();
    void mnuOpenClick();
    // False when the file is missing or unreadable; the user has been told, and no
    // envelope is open.
    bool OpenEnvelopeFile(QString path);
    // False when the file could not be written; the user has been told, the earlier file
    // is as it was, and the name and Modified stay.
    bool SaveEnvelopeFile(const QString &path);
    void mnuSaveClick();
    void mnuSaveAsClick();
    void mnuCancelClick();
    // Asks whether to save a modified envelope. False when the user cancelled, or asked for
    // the save and it failed: the command that asked must not go on.
    bool CheckSaveNeeded();
    void RecentFileClick(const QString &path);
    void LoadDefaultEnvelopeValues();
    void EnvelopeSize1Click();
    TMRUFileList *RecentFiles() const { return recentFiles_; }
    // Where the file dialogs start: the open document's folder, else the documents folder.
    QString DialogFolder() const;

    // The print commands (TMainForm_Print.cpp).
    void mnuPrintClick();
    void mnuPreviewClick();
    void mnuPrintSetupClick();
    // Prints the calibration page, then asks for its measurements and stores the result.
    void mnuCalibrateClick();
    // Prints or previews (by IsPrinting) the document's envelope or, given them, the merged
    // envelopes (not owned), through the same paper-size question, pre-print dialog, status
    // window and preview.
    void DoPrint(MergedEnvelopes *merge = nullptr);
    // File > Merge Print: the merge dialog on the open document; its Preview and Print go
    // to PrintMergedEnvelopes, which refuses as Print does without a printer.
    void mnuMergePrintClick();
    void PrintMergedEnvelopes(MergedEnvelopes &pages, bool printing);

    // Tool tips are shown only while this is set.
    static bool HintsOn;
    void SetHintsOn(bool on);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void FormCreate();
    void CreateActions();
    void CreateMenus();
    // The Edit menu (TMainForm_Edit.cpp): undo, redo and the panel's selection commands.
    void CreateEditMenu();
    void UpdateEditItems();
    // The View menu (TMainForm_View.cpp): the postal guides, on letter-size envelopes only.
    void CreateViewMenu();
    void UpdateViewItems();
    void InsertIntelligentMailBarcode();
    void CreateToolbar();
    QToolButton *AddToolButton(const QString &name, int left, const QString &hint, const QString &whatsThis,
                               bool checkable);
    void ToolButtonClicked(TLPanelState state);
    void EnvelopePanelChangeEvent();
    void EnvelopePanelDroppedObjectEvent();
    void ApplyZoom(bool zoomIn);
    void UpdateZoomCaption();
    bool HandlePreviewKeyDown(QKeyEvent *event);
    // Ctrl with the wheel zooms by steps wherever the mouse is in the window.
    bool HandleZoomWheel(QObject *watched, QWheelEvent *event);
    void ShowAbout();
    void VisitWebsite();
    void ToggleShowHints();
    void FitPanelContainer();
    void StartPrinter();
    bool RefuseWithoutPrinter();
    // One print or preview (by IsPrinting) of what a panel holds, or of the merged envelopes
    // when given, through the pre-print dialog when offerSetup and the preferences say so,
    // with a calibration given or the one stored. False when nothing was printed or
    // previewed: refused, cancelled or failed.
    bool RunPrintJob(TSEnvelopePanel &panel, bool offerSetup,
                     const std::optional<PrinterCalibration> &calibration = std::nullopt,
                     MergedEnvelopes *merge = nullptr);
    void FillPrinterMetrics();
    void ConnectFileCommands();
    enum class SaveOutcome { Saved, Cancelled, Failed };
    SaveOutcome SaveAs();
    // The name Save As proposes for a file in that folder.
    QString ProposedFileName(const QDir &folder) const;
    // True, after telling the user, when the path names no document to open (a wrong
    // extension, no such file): nothing has changed.
    bool RefuseToOpen(const QString &path);
    // Opens a file the user chose, after RefuseToOpen.
    void OpenChosenFile(const QString &path);
    void GetReturnAddress(QPlainTextEdit *memo);
    void SaveReturnAddress(const QStringList &lines);

    TSEnvelopePanel *envelopePanel_ = nullptr;
    QScrollArea *scrollBox_ = nullptr;
    QWidget *panelContainer_ = nullptr;
    QWidget *toolbar_ = nullptr;
    QButtonGroup *toolGroup_ = nullptr;
    ZoomSpinner *zoomSpinner_ = nullptr;
    QLabel *zoomCaption_ = nullptr;
    QMap<QString, QAction *> actions_;
    QMap<QString, QAbstractButton *> buttons_;
    QMenu *fileMenu_ = nullptr;
    QMenu *editMenu_ = nullptr;
    PrinterPreferences preferences_;
    bool startupDone_ = false;
    bool startupRunning_ = false;
    bool updating_ = true;
    // Wheel turns with Ctrl not yet a whole zoom step.
    int wheelZoom_ = 0;
    TMRUFileList *recentFiles_ = nullptr;
    // A document handed over before the start-up ran; the start-up opens it instead of the
    // most recent one.
    QString startupDocument_;
};
