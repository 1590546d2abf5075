/*
 * Runs the main window: a fixed tool bar and menus around a scroll area with the envelope panel,
 * through which the document, its file name and the zoom factor are reached. The constructor
 * builds the widgets, and FormActivate does the rest of the start-up once the window is shown.
 * Tool buttons and menu commands act on the panel, and SetButtons brings the title and the enabled
 * commands in line with the document. Keys, the zoom wheel and tool tips pass through an event
 * filter on the whole application. While updating_ is set, changes the panel reports do not mark
 * the document as changed.
 */
#include "app/TMainForm.h"

#include "app/Settings.h"
#include "app/TMRUFileList.h"
#include "app/TSplashform.h"
#include "app/ToolIcons.h"
#include "app/ZoomSpinner.h"
#include "platform/system/RoundHalfEven.h"
#include "platform/system/WebPage.h"
#include "platform/widgets/Cursors.h"
#include "platform/widgets/HelpWindow.h"
#include "platform/widgets/Messages.h"
#include "platform/widgets/ToolTips.h"
#include "platform/widgets/WhatsThis.h"
#include "surface/PanelHistory.h"
#include "surface/TGHandle.h"
#include "surface/TSEnvelopePanel.h"

#include <QApplication>
#include <QButtonGroup>
#include <QFileInfo>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <QWheelEvent>
#include <cmath>
#include <utility>

// Shared by the whole program and off at first: FormActivate copies it onto the menu item,
// replacing the tick set in CreateActions. While it is false, eventFilter swallows the tool tips.
bool TMainForm::HintsOn = false;

namespace {

// One drawing tool, from which CreateToolbar makes one button. The name is at once the object
// name, the key for the icon and the key ToolButton looks up, so renaming a row affects all three.
// The texts are only marked for translation here and are translated when the button is made.
struct ToolSpec {
    const char *name;
    int left;
    const char *hint;
    const char *whatsThis;
    TLPanelState state;
    // The help page F1 opens on the tool.
    const char *helpPage = "designing.html";
};

// Hints and texts as the tool bar shows them; \r in the originals is a line break.
const ToolSpec kTools[] = {
    {"Pointerbutton", 9, QT_TRANSLATE_NOOP("TMainForm", "Selection tool"),
     QT_TRANSLATE_NOOP("TMainForm", "Click here to use the pointer tool, for selecting and moving objects on the envelope"),
     TLPanelState::psPointing},
    {"DrawLabelButton", 40, QT_TRANSLATE_NOOP("TMainForm", "Single line text tool"),
     QT_TRANSLATE_NOOP("TMainForm", "Click here to draw a single-line text object on the envelope"), TLPanelState::psLabel},
    {"DrawMLTextButton", 66, QT_TRANSLATE_NOOP("TMainForm", "Multi-line text tool"),
     QT_TRANSLATE_NOOP("TMainForm", "Click here to draw a multi-line text object on the envelope"),
     TLPanelState::psMultiLineLabel},
    {"DrawSymbolButton", 92, QT_TRANSLATE_NOOP("TMainForm", "Symbol tool"),
     QT_TRANSLATE_NOOP("TMainForm", "Click here to draw a symbol (one character of a symbol font) on the envelope"),
     TLPanelState::psSymbol, "symbols.html"},
    {"DrawRectanglebutton", 123, QT_TRANSLATE_NOOP("TMainForm", "Rectangle tool"),
     QT_TRANSLATE_NOOP("TMainForm", "Click here to draw a rectangle object on the envelope"), TLPanelState::psRectangle},
    {"DrawEllipseButton", 149, QT_TRANSLATE_NOOP("TMainForm", "Ellipse tool"),
     QT_TRANSLATE_NOOP("TMainForm", "Click here to draw an ellipse (circular) object on the envelope"),
     TLPanelState::psEllipse},
    {"DrawRoundrectbutton", 175, QT_TRANSLATE_NOOP("TMainForm", "Round Rectangle tool"),
     QT_TRANSLATE_NOOP("TMainForm", "Click here to draw a rounded rectangle object on the envelope"),
     TLPanelState::psRoundRectangle},
    {"DrawVLinebutton", 205, QT_TRANSLATE_NOOP("TMainForm", "Vertical line tool"),
     QT_TRANSLATE_NOOP("TMainForm", "Click here to draw a vertical line"), TLPanelState::psLineV},
    {"DrawHLinebutton", 231, QT_TRANSLATE_NOOP("TMainForm", "Horizontal line tool"),
     QT_TRANSLATE_NOOP("TMainForm", "Click here to draw a horizontal line"), TLPanelState::psLineH},
    {"DrawSULinebutton", 257, QT_TRANSLATE_NOOP("TMainForm", "Up-sloping line tool"),
     QT_TRANSLATE_NOOP("TMainForm", "Click here to draw an up-sloping line"), TLPanelState::psLineSU},
    {"DrawSDLinebutton", 283, QT_TRANSLATE_NOOP("TMainForm", "Down-sloping line tool"),
     QT_TRANSLATE_NOOP("TMainForm", "Click here to draw a down-sloping line"), TLPanelState::psLineSD},
    {"DrawImageButton", 315, QT_TRANSLATE_NOOP("TMainForm", "Clip Art Tool"),
     QT_TRANSLATE_NOOP("TMainForm", "Click here to draw an image (clip art) object on the envelope"),
     TLPanelState::psImage, "symbols.html"},
};

const char *const kZoomHint =
    QT_TRANSLATE_NOOP("TMainForm", "Press plus (+) or minus (-) to \nincrease or decrease the zoom percentage");
const char *const kZoomWhatsThis = QT_TRANSLATE_NOOP(
    "TMainForm",
    "Press plus (+) or minus (-) to increase or decrease the zoom view percentage.\n\nNOTE: WYSIWYG Accuracy is best at 100%");
const char *const kMarginsHint =
    QT_TRANSLATE_NOOP("TMainForm", "Show current printer 's \"unprintable' \nareas (shown as red dotted line)");
const char *const kMarginsWhatsThis = QT_TRANSLATE_NOOP(
    "TMainForm",
    "Click here to toggle showing the current printer \"unprintable\" areas (shown as red dotted line).  Only the "
    "areas inside the red dotted line are printed by your printer.");

// The right edge of the last tool-bar button, and as much again as the first one's margin.
constexpr int kToolbarWidth = 504 + 27 + 9;

// The keypad's + only. The modifier test keeps the + above the letters out, which CtrlZoomStep
// takes together with Ctrl and which otherwise stays an ordinary character.
bool IsZoomInKey(const QKeyEvent *event)
{
    return event->key() == Qt::Key_Plus && (event->modifiers() & Qt::KeypadModifier);
}

bool IsZoomOutKey(const QKeyEvent *event)
{
    return event->key() == Qt::Key_Minus && (event->modifiers() & Qt::KeypadModifier);
}

// Ctrl with + (also = , the same key unshifted) or − above the letters: a zoom step at once,
// as browsers and viewers do; the keypad keys keep their step on release alone.
int CtrlZoomStep(const QKeyEvent *event)
{
    // Keypad keys are turned away even with Ctrl held, since eventFilter zooms when they are
    // released: otherwise Ctrl and the keypad's + would zoom once on the press and again on the
    // release.
    if (!(event->modifiers() & Qt::ControlModifier) || (event->modifiers() & Qt::KeypadModifier))
        return 0;
    switch (event->key()) {
    case Qt::Key_Plus:
    case Qt::Key_Equal: return 1;
    case Qt::Key_Minus:
    case Qt::Key_Underscore: return -1;
    default: return 0;
    }
}

// One wheel notch is 120; a touchpad's small turns add up to steps.
constexpr int kWheelNotch = 120;

}  // namespace

TMainForm::TMainForm(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("MainForm"));
    SetMainForm(this);
    setWindowTitle(tr("Stampwell"));
    QFont formFont(QStringLiteral("Arial"));
    formFont.setPixelSize(11);
    setFont(formFont);

    auto *central = new QWidget(this);
    // The window is never narrower than its tool bar, so every tool stays in reach.
    central->setMinimumWidth(kToolbarWidth);
    setCentralWidget(central);
    // CreateToolbar makes the bar a child of the window; it moves into the central widget here, so
    // that its position 0, 0 lies below the menu bar and not under it.
    CreateToolbar();
    toolbar_->setParent(central);
    toolbar_->setGeometry(0, 0, 612, 38);

    scrollBox_ = new QScrollArea(central);
    scrollBox_->setObjectName(QStringLiteral("ScrollBox1"));
    scrollBox_->setGeometry(0, 38, 612, 404 - 38);
    scrollBox_->setBackgroundRole(QPalette::Button);
    scrollBox_->setFocusPolicy(Qt::StrongFocus);
    // The container keeps the size FitPanelContainer gives it, and the scroll bars follow from
    // that size; a resizable widget would be stretched to the view instead.
    scrollBox_->setWidgetResizable(false);
    panelContainer_ = new QWidget;
    panelContainer_->setBackgroundRole(QPalette::Button);
    envelopePanel_ = new TSEnvelopePanel(panelContainer_);
    envelopePanel_->setGeometry(5, 6, 448, 264);
    StoredFont panelFont;
    panelFont.name = QStringLiteral("Arial");
    panelFont.height = -16;
    panelFont.style = StoredFont::fsBold;
    envelopePanel_->SetPanelFont(panelFont);
    envelopePanel_->SetPointing(true);
    envelopePanel_->SetDrawOutline(true);
    envelopePanel_->SetShape(TLabelShapeType::lsRectangle);
    envelopePanel_->SetGridSize(TGridSize::gs8x8);
    envelopePanel_->DroppedObjectEvent = [this](GdiRect &) { EnvelopePanelDroppedObjectEvent(); };
    envelopePanel_->installEventFilter(this);
    envelopePanel_->setAccessibleName(tr("Envelope"));
    envelopePanel_->setAccessibleDescription(
        tr("The envelope, true to scale. Click an object to select it; the arrow keys move the selection."));
    scrollBox_->setWidget(panelContainer_);
    // F1 on the envelope tells how to work on it; elsewhere in the window, the contents.
    AttachHelpPage(panelContainer_, QStringLiteral("designing.html"));
    AttachHelpPage(this, QStringLiteral("index.html"));
    FitPanelContainer();

    // The order matters: the menus look up the actions by name, so those must exist first, and
    // FormCreate hands the File menu made by CreateMenus to the list of recent files.
    CreateActions();
    CreateMenus();
    ConnectFileCommands();
    qApp->installEventFilter(this);
    InstallHelpKey();
    FormCreate();
    // The menu bar's height is added so that 404 pixels are left for the central widget: 38 for
    // the tool bar and 366 for the scroll box. The menus must be filled by now, as the height is
    // asked of the bar.
    resize(612, 404 + menuBar()->sizeHint().height());
}

TMainForm::~TMainForm()
{
    // Taken off before the base classes destroy the child widgets, so that no event sent on the
    // way out comes through this window's filter.
    qApp->removeEventFilter(this);
}

// Asked of the panel's document on each call, as are the file name, the modified flag and the
// envelope's size below; the window holds no copy that would have to be kept in step.
bool TMainForm::DocumentOpen() const
{
    return envelopePanel_->Document().IsOpen();
}

const QString &TMainForm::CurrentFileName() const
{
    return envelopePanel_->Document().FileName();
}

bool TMainForm::Modified() const
{
    return envelopePanel_->Document().Modified();
}

const EnvelopeSize &TMainForm::Envelope() const
{
    return envelopePanel_->Envelope();
}

void TMainForm::SetEnvelope(const EnvelopeSize &size)
{
    envelopePanel_->SetEnvelope(size);
}

void TMainForm::FormCreate()
{
    preferences_.ShowSetupBeforePrint = true;
    // The busy cursor stays until FormActivate has finished and calls ShowNormalCursor.
    ShowBusyCursor();
    envelopePanel_->hide();
    // Held through the whole start-up, so that nothing done while the first document is loaded
    // counts as the user's change.
    updating_ = true;
    PrinterAvailable = false;
    recentFiles_ = new TMRUFileList(fileMenu_, QStringLiteral("MRU"), this);
    recentFiles_->OnMRUItemClick = [this](const QString &path) { RecentFileClick(path); };
    recentFiles_->ReadFromSettings();
}

void TMainForm::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    QWidget *central = centralWidget();
    // The two areas stand in no layout and must be placed by hand at every resize: a strip of 38
    // pixels across the top, then the scroll box over all that remains.
    toolbar_->setGeometry(0, 0, central->width(), 38);
    scrollBox_->setGeometry(0, 38, central->width(), central->height() - 38);
}

// An unknown name gives a null pointer, here and in ToolButton. The callers use the result without
// testing it, so a name changed where the action or button is made must be changed at every lookup
// too.
QAction *TMainForm::Action(const QString &name) const
{
    return actions_.value(name);
}

QAbstractButton *TMainForm::ToolButton(const QString &name) const
{
    return buttons_.value(name);
}

void TMainForm::CreateActions()
{
    auto make = [this](const char *name, const QString &caption) {
        auto *action = new QAction(caption, this);
        action->setObjectName(QLatin1String(name));
        actions_.insert(QLatin1String(name), action);
        return action;
    };
    make("mnuNew", tr("&New"))->setShortcut(QKeySequence::New);
    make("mnuOpen", tr("&Open"))->setShortcut(QKeySequence::Open);
    make("EnvelopeSize1", tr("&Change Envelope Size"));
    QAction *warn = make("mnuWarnifEnvelopeSizeNotSupported", tr("&Warn if Envelope Size Not Supported"));
    warn->setCheckable(true);
    warn->setChecked(true);
    // Connected to triggered, which setChecked does not emit, so setting the tick from code writes
    // no preferences. The hints item below relies on the same: SetHintsOn can set its tick without
    // running ToggleShowHints.
    connect(warn, &QAction::triggered, this, &TMainForm::SavePreferences);
    make("mnuSave", tr("&Save"))->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    make("mnuSaveAs", tr("Save &As.."));
    make("mnuCancel", tr("C&ancel Changes"))->setShortcut(QKeySequence(Qt::Key_Escape));
    QAction *print = make("mnuPrint", tr("&Print"));
    print->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    connect(print, &QAction::triggered, this, &TMainForm::mnuPrintClick);
    connect(make("mnuPreview", tr("Pre&view")), &QAction::triggered, this, &TMainForm::mnuPreviewClick);
    connect(make("mnuMergePrint", tr("&Merge Print\u2026")), &QAction::triggered, this, &TMainForm::mnuMergePrintClick);
    connect(make("mnuPrintSetup", tr("Print Se&tup")), &QAction::triggered, this, &TMainForm::mnuPrintSetupClick);
    connect(make("mnuCalibrate", tr("Ca&librate Printer…")), &QAction::triggered, this, &TMainForm::mnuCalibrateClick);
    connect(make("Exit1", tr("E&xit")), &QAction::triggered, this, &QWidget::close);
    connect(make("mnuVisit", tr("Visit Our Internet Website")), &QAction::triggered, this, &TMainForm::VisitWebsite);
    connect(make("Contents1", tr("&Contents")), &QAction::triggered, this, []() { ShowHelpContents(); });
    connect(make("About1", tr("&About")), &QAction::triggered, this, &TMainForm::ShowAbout);
    QAction *hints = make("mnuShowHint", tr("Show Hints"));
    hints->setCheckable(true);
    hints->setChecked(true);
    connect(hints, &QAction::triggered, this, &TMainForm::ToggleShowHints);
    actions_.value(QStringLiteral("mnuSave"))->setEnabled(false);
}

void TMainForm::CreateMenus()
{
    fileMenu_ = menuBar()->addMenu(tr("&File"));
    fileMenu_->setObjectName(QStringLiteral("FileMenu"));
    fileMenu_->addAction(Action(QStringLiteral("mnuNew")));
    fileMenu_->addAction(Action(QStringLiteral("mnuOpen")));
    fileMenu_->addSeparator();
    fileMenu_->addAction(Action(QStringLiteral("EnvelopeSize1")));
    fileMenu_->addAction(Action(QStringLiteral("mnuWarnifEnvelopeSizeNotSupported")));
    fileMenu_->addSeparator();
    fileMenu_->addAction(Action(QStringLiteral("mnuSave")));
    fileMenu_->addAction(Action(QStringLiteral("mnuSaveAs")));
    fileMenu_->addAction(Action(QStringLiteral("mnuCancel")));
    fileMenu_->addSeparator();
    fileMenu_->addAction(Action(QStringLiteral("mnuPrint")));
    fileMenu_->addAction(Action(QStringLiteral("mnuPreview")));
    fileMenu_->addAction(Action(QStringLiteral("mnuMergePrint")));
    fileMenu_->addAction(Action(QStringLiteral("mnuPrintSetup")));
    fileMenu_->addAction(Action(QStringLiteral("mnuCalibrate")));
    fileMenu_->addSeparator();
    // The recent files come after this entry, because TMRUFileList appends its separator and
    // entries to the end of the menu each time it rebuilds them.
    fileMenu_->addAction(Action(QStringLiteral("Exit1")));

    CreateEditMenu();
    CreateViewMenu();

    QMenu *online = menuBar()->addMenu(tr("&Online"));
    online->setObjectName(QStringLiteral("mnuOnLine"));
    online->addAction(Action(QStringLiteral("mnuVisit")));

    QMenu *help = menuBar()->addMenu(tr("&Help"));
    help->setObjectName(QStringLiteral("Help1"));
    help->addAction(Action(QStringLiteral("Contents1")));
    help->addAction(Action(QStringLiteral("About1")));
    help->addSeparator();
    help->addAction(Action(QStringLiteral("mnuShowHint")));
}

QToolButton *TMainForm::AddToolButton(const QString &name, int left, const QString &hint, const QString &whatsThis,
                                      bool checkable)
{
    auto *button = new QToolButton(toolbar_);
    button->setObjectName(name);
    // Neighbouring buttons in a group stand 26 pixels apart and are 27 wide, so they share a
    // border: the one at 40 ends at 67 and the next starts at 66. The rounded rectangle's button
    // may be a pixel wider, as it ends at 203 and the next starts at 205.
    button->setGeometry(left, 5, name == QLatin1String("DrawRoundrectbutton") ? 28 : 27, 27);
    button->setIcon(ToolIcon(name));
    button->setIconSize(QSize(22, 22));
    button->setCheckable(checkable);
    button->setAutoRaise(false);
    // Tab reaches it; a click leaves the focus where it was, with the selection.
    button->setFocusPolicy(Qt::TabFocus);
    button->setToolTip(hint);
    // Some hints are broken over two lines for the tool tip; the name read out by assistive
    // software is the same text on one line. The copy is needed because replace changes the string
    // it is called on.
    button->setAccessibleName(QString(hint).replace(QLatin1Char('\n'), QLatin1Char(' ')));
    AttachWhatsThis(button, whatsThis);
    buttons_.insert(name, button);
    return button;
}

void TMainForm::CreateToolbar()
{
    toolbar_ = new QWidget(this);
    toolbar_->setObjectName(QStringLiteral("Toolbar"));
    // Disabling the bar disables every control on it, so no tool can be used until SetButtons
    // finds an open document.
    toolbar_->setEnabled(false);
    toolGroup_ = new QButtonGroup(this);
    // One drawing tool is down at a time. The margin, grid and snap buttons made further below are
    // not put in this group, so they switch on and off independently of the tool and of each
    // other.
    toolGroup_->setExclusive(true);
    for (const ToolSpec &tool : kTools) {
        QToolButton *button =
            AddToolButton(QLatin1String(tool.name), tool.left, tr(tool.hint), tr(tool.whatsThis), true);
        toolGroup_->addButton(button);
        AttachHelpPage(button, QLatin1String(tool.helpPage));
        const TLPanelState state = tool.state;
        // The clicked signal comes from the user and not from setChecked, so putting the pointer
        // button down from code does not come back here to set the panel's state.
        connect(button, &QToolButton::clicked, this, [this, state]() { ToolButtonClicked(state); });
    }

    zoomSpinner_ = new ZoomSpinner(toolbar_);
    zoomSpinner_->setObjectName(QStringLiteral("ZoomSpinner"));
    zoomSpinner_->setGeometry(349, 5, 20, 27);
    zoomSpinner_->setToolTip(tr(kZoomHint));
    zoomSpinner_->setAccessibleName(tr("Zoom"));
    // The arrow buttons are widgets of their own under the pointer, so the help is attached to
    // them as well as to the spinner around them.
    for (QWidget *control : {static_cast<QWidget *>(zoomSpinner_), static_cast<QWidget *>(zoomSpinner_->UpButton()),
                             static_cast<QWidget *>(zoomSpinner_->DownButton())}) {
        AttachWhatsThis(control, tr(kZoomWhatsThis));
        AttachHelpPage(control, QStringLiteral("keys.html"));
    }
    connect(zoomSpinner_, &ZoomSpinner::up, this, &TMainForm::ZoomIn);
    connect(zoomSpinner_, &ZoomSpinner::down, this, &TMainForm::ZoomOut);

    auto *captionPanel = new QFrame(toolbar_);
    captionPanel->setObjectName(QStringLiteral("Panel1"));
    captionPanel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    captionPanel->setGeometry(369, 5, 44, 27);
    zoomCaption_ = new QLabel(captionPanel);
    zoomCaption_->setObjectName(QStringLiteral("ZoomCaption"));
    zoomCaption_->setAlignment(Qt::AlignCenter);
    // Leaves 2 pixels of the frame on every side: 44 - 4 = 40 wide and 27 - 4 = 23 high.
    zoomCaption_->setGeometry(2, 2, 40, 23);
    QFont captionFont(QStringLiteral("Arial"));
    captionFont.setPixelSize(13);
    zoomCaption_->setFont(captionFont);
    AttachWhatsThis(captionPanel, tr(kZoomWhatsThis));

    QToolButton *margins =
        AddToolButton(QStringLiteral("ShowPrinterMarginsButton"), 417, tr(kMarginsHint), tr(kMarginsWhatsThis), true);
    AttachHelpPage(margins, QStringLiteral("printing.html"));
    connect(margins, &QToolButton::toggled, this, [this](bool down) {
        // This is a plain field, and setting it repaints nothing, so the panel has to be asked to
        // draw itself again.
        envelopePanel_->ShowPrinterMargins = down;
        envelopePanel_->update();
    });
    QToolButton *grid = AddToolButton(QStringLiteral("ShowGrid"), 447, tr("Show grid"), tr("Check here to show the grid"), true);
    AttachHelpPage(grid, QStringLiteral("designing.html"));
    connect(grid, &QToolButton::toggled, this, [this](bool down) { envelopePanel_->SetShowGrid(down); });
    QToolButton *snap = AddToolButton(QStringLiteral("SnapToGrid"), 473, tr("Snap to Grid"),
                                      tr("Click here to have objects snap to the grid when moved with the mouse"), true);
    AttachHelpPage(snap, QStringLiteral("designing.html"));
    connect(snap, &QToolButton::toggled, this, [this](bool down) { envelopePanel_->SetSnapToGrid(down); });
    QToolButton *print = AddToolButton(QStringLiteral("Printerbutton"), 504, tr("Print the envelope"),
                                       tr("Click here to print the envelope"), false);
    AttachHelpPage(print, QStringLiteral("printing.html"));
    // Goes through the menu's action, so the button and the menu run the same command, and a
    // disabled action ignores the click.
    connect(print, &QToolButton::clicked, this, [this]() { Action(QStringLiteral("mnuPrint"))->trigger(); });
}

void TMainForm::ToolButtonClicked(TLPanelState state)
{
    envelopePanel_->SetPanelState(state);
}

// After an object is drawn, the pointer tool returns. The state and the button are set separately,
// since checking a button from code does not run ToolButtonClicked; the exclusive group then
// raises the button of the tool just used.
void TMainForm::EnvelopePanelDroppedObjectEvent()
{
    envelopePanel_->SetPanelState(TLPanelState::psPointing);
    ToolButton(QStringLiteral("Pointerbutton"))->setChecked(true);
}

void TMainForm::EnvelopePanelChangeEvent()
{
    // Once the document counts as modified there is nothing more to mark, so only the first change
    // after a load or a save gets through.
    if (!updating_ && !Modified())
        envelopePanel_->History()->MarkChanged();
}

void TMainForm::SetButtons()
{
    if (DocumentOpen() && !CurrentFileName().isEmpty())
        setWindowTitle(tr("Stampwell - ") + QFileInfo(CurrentFileName()).fileName());
    else
        setWindowTitle(tr("Stampwell"));
    // Shown or hidden before the container is fitted, because FitPanelContainer looks at whether
    // the panel is hidden to choose its size.
    envelopePanel_->setVisible(DocumentOpen());
    FitPanelContainer();
    toolbar_->setEnabled(DocumentOpen());
    for (const char *name :
         {"mnuPrint", "mnuPreview", "mnuMergePrint", "mnuPrintSetup", "mnuCalibrate", "mnuSaveAs", "mnuSelectAll"})
        Action(QLatin1String(name))->setEnabled(DocumentOpen());
    // A new document without a file name has no file to write to or to go back to, so both
    // commands stay off however much it was changed; Save As remains available to it.
    const bool canSave = !CurrentFileName().isEmpty() && Modified();
    Action(QStringLiteral("mnuSave"))->setEnabled(canSave);
    Action(QStringLiteral("mnuCancel"))->setEnabled(canSave);
    UpdateViewItems();
}

void TMainForm::ApplyZoom(bool zoomIn)
{
    updating_ = true;
    envelopePanel_->ClearSelection();
    // Steps are taken in extended precision and stored as singles, so 100 % is slightly
    // above 1.0 and 140 % is the last step up.
    const long double zoom = envelopePanel_->ZoomFactor();
    // The limits are compared with the factor before the step. The 0.6 set at start-up is, as a
    // single, slightly above 0.6, so one step down to 0.5 is still taken; the next finds 0.5 below
    // the limit and sets the same factor again. Thus the steps run from 50 to 140 percent.
    long double next = zoom;
    if (zoomIn && zoom <= 1.4L)
        next = zoom + 0.1L;
    else if (!zoomIn && zoom >= 0.6L)
        next = zoom - 0.1L;
    envelopePanel_->SetZoomFactor(float(next));
    FitPanelContainer();
    UpdateZoomCaption();
    // Pending events are handled while updating_ is still set, so a change the panel reports
    // because of the new scale is not taken for an edit.
    ProcessMessages();
    updating_ = false;
}

void TMainForm::ZoomIn()
{
    ApplyZoom(true);
}

void TMainForm::ZoomOut()
{
    ApplyZoom(false);
}

void TMainForm::UpdateZoomCaption()
{
    // Rounding hides the small surplus that the stored singles carry: a factor of 1.1000001 gives
    // 110.00001 and is shown as 110%.
    const long double percent = static_cast<long double>(envelopePanel_->ZoomFactor()) * 100;
    zoomCaption_->setText(tr("%1%", "zoom percentage").arg(QString::number(RoundHalfEven(percent))));
}

void TMainForm::FitPanelContainer()
{
    // Without an envelope there is nothing to scroll to, so no scroll bar shows.
    if (envelopePanel_->isHidden()) {
        panelContainer_->resize(0, 0);
        return;
    }
    // Repeats the panel's left and top margins on the other side. At its first size that is 5 +
    // 448 + 5 = 458 by 6 + 264 + 6 = 276.
    panelContainer_->resize(envelopePanel_->x() + envelopePanel_->width() + 5,
                            envelopePanel_->y() + envelopePanel_->height() + 6);
}

void TMainForm::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // Activation may not come at all on some platforms; the start-up must still run once.
    QTimer::singleShot(0, this, &TMainForm::FormActivate);
}

void TMainForm::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    // The same event comes when the window loses activation, hence the second test.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate();
}

void TMainForm::FormActivate()
{
    // Both showEvent's timer and changeEvent lead here, and ProcessMessages below can deliver
    // either while the start-up is still running. The first flag stops later calls, the second
    // nested ones.
    if (startupDone_ || startupRunning_)
        return;
    startupRunning_ = true;
    RestoreFormPlacement(this);
    StartPrinter();
    envelopePanel_->SetZoomFactor(0.6f);
    FitPanelContainer();
    // A document handed over from outside comes before the most recent one, and is cleared from
    // the field as it is passed on. The most recent file is tried only if it still exists; with
    // neither, the window starts without a document.
    if (!startupDocument_.isEmpty())
        OpenChosenFile(std::exchange(startupDocument_, QString()));
    else if (!recentFiles_->Items().isEmpty() && QFileInfo::exists(recentFiles_->Items().first()))
        OpenEnvelopeFile(recentFiles_->Items().first());
    if (DocumentOpen())
        CheckSupportNewPaperSize();
    UpdateZoomCaption();
    // Connected only after the first document is loaded, so loading it reports no changes.
    envelopePanel_->LabelChangedEvent = [this]() { EnvelopePanelChangeEvent(); };
    ProcessMessages();
    Action(QStringLiteral("mnuShowHint"))->setChecked(HintsOn);
    SetHintPause(1200);
    ShowNormalCursor();
    setVisible(true);
    // Must follow the opening of the document, since the title and the enabled commands are read
    // from it.
    SetButtons();
    updating_ = false;
    startupDone_ = true;
    startupRunning_ = false;
}

void TMainForm::OpenDocumentFromOutside(const QString &path)
{
    // Until the start-up is over, the path is only kept for FormActivate, and a later one replaces
    // it. An empty path does not wipe out one kept before.
    if (!startupDone_) {
        if (!path.isEmpty())
            startupDocument_ = path;
        return;
    }
    // Showing a minimised window again does not by itself bring it back from the task bar. With an
    // empty path, coming to the front is all that happens.
    if (isMinimized())
        showNormal();
    show();
    raise();
    activateWindow();
    // A dialog of the running window is waiting for an answer; the design under it must
    // not be replaced meanwhile.
    if (path.isEmpty() || QApplication::activeModalWidget())
        return;
    // A path that opens nothing leaves the envelope alone, and so needs no save prompt.
    if (!RefuseToOpen(path) && CheckSaveNeeded())
        OpenEnvelopeFile(path);
}

void TMainForm::SetHintsOn(bool on)
{
    // For callers in code: the flag and the tick are set together and nothing is saved. The user's
    // own click goes through ToggleShowHints, where the tick has already changed, so the flag is
    // read from it and then stored.
    HintsOn = on;
    Action(QStringLiteral("mnuShowHint"))->setChecked(on);
}

void TMainForm::ToggleShowHints()
{
    HintsOn = Action(QStringLiteral("mnuShowHint"))->isChecked();
    SavePreferences();
}

bool TMainForm::eventFilter(QObject *watched, QEvent *event)
{
    // There is no return here: the resize only refits the container and then goes on to the panel
    // as usual.
    if (watched == envelopePanel_ && event->type() == QEvent::Resize)
        FitPanelContainer();
    // Since the filter sits on the application, this silences the tool tips of every window,
    // dialogs included.
    if (event->type() == QEvent::ToolTip && !HintsOn)
        return true;
    if (event->type() == QEvent::Wheel)
        return HandleZoomWheel(watched, static_cast<QWheelEvent *>(event));
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return false;
    auto *widget = qobject_cast<QWidget *>(watched);
    // Keys for dialogs and other windows are left alone, as are those first delivered to an object
    // that is not a widget, such as the native window.
    if (!widget || widget->window() != this || !widget->isWidgetType())
        return false;
    // Each key reaches the window once, at the widget that has the window's focus (also
    // while the window is not the active one, as just after a dialog closed).
    QWidget *focus = focusWidget();
    // A key the focused widget ignores is offered to its parents in turn, passing this filter each
    // time; without this test one press would be handled several times. When nothing has the
    // focus, the window itself stands in for it.
    if (widget != focus && !(focus == nullptr && widget == this))
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    // Presses are handled at once. The keypad's zoom keys act on release, and the releases that
    // auto-repeat produces are skipped, so holding the key down gives one step and not a run of
    // them.
    if (event->type() == QEvent::KeyPress)
        return HandlePreviewKeyDown(key);
    else if (!key->isAutoRepeat() && IsZoomInKey(key))
        ZoomIn();
    else if (!key->isAutoRepeat() && IsZoomOutKey(key))
        ZoomOut();
    return false;
}

bool TMainForm::HandlePreviewKeyDown(QKeyEvent *event)
{
    // The scroll keys scroll by a line and stop there, so the focused scroll box does not
    // scroll a page as well; every other key goes on to the focused control too.
    if (const int step = CtrlZoomStep(event)) {
        ApplyZoom(step > 0);
        return true;
    }
    // Tab goes to the panel's key handling as every key does, and then on to the next
    // control, even from the selection frame, which keeps every other key.
    const bool plainTab = !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (plainTab && (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab)) {
        envelopePanel_->KeyDownHandling(event);
        // Shift+Tab usually arrives as Backtab, but may come as Tab with Shift held; both go
        // backwards, and only a bare Tab goes forwards. Returning true keeps the focused control
        // from moving the focus a second time.
        focusNextPrevChild(event->key() == Qt::Key_Tab && !(event->modifiers() & Qt::ShiftModifier));
        return true;
    }
    QScrollBar *bar = scrollBox_->verticalScrollBar();
    switch (event->key()) {
    case Qt::Key_PageUp: bar->triggerAction(QAbstractSlider::SliderSingleStepSub); return true;
    case Qt::Key_PageDown: bar->triggerAction(QAbstractSlider::SliderSingleStepAdd); return true;
    case Qt::Key_Home: bar->triggerAction(QAbstractSlider::SliderToMinimum); return true;
    case Qt::Key_End: bar->triggerAction(QAbstractSlider::SliderToMaximum); return true;
    // The panel sees the key first, and false then lets it go on to the focused control.
    default: envelopePanel_->KeyDownHandling(event); return false;
    }
}

bool TMainForm::HandleZoomWheel(QObject *watched, QWheelEvent *event)
{
    auto *widget = qobject_cast<QWidget *>(watched);
    // Without Ctrl the wheel is left to the scroll box, and over another window it is never a
    // zoom.
    if (!widget || widget->window() != this || !(event->modifiers() & Qt::ControlModifier))
        return false;
    // What does not fill a notch is kept for the next event: turns of 50, 50 and 50 add up to 150,
    // which gives one step in and leaves 30. Turning back reduces the remainder first.
    wheelZoom_ += event->angleDelta().y();
    while (wheelZoom_ >= kWheelNotch || wheelZoom_ <= -kWheelNotch) {
        const bool in = wheelZoom_ > 0;
        // The notch is taken off before the zoom, because ApplyZoom handles pending events and
        // another wheel event may come in here meanwhile; it must not find the same notch still
        // counted.
        wheelZoom_ += in ? -kWheelNotch : kWheelNotch;
        ApplyZoom(in);
    }
    return true;
}

void TMainForm::ShowAbout()
{
    TSplashform about(this);
    CentreOnMainForm(&about);
    about.exec();
}

void TMainForm::VisitWebsite()
{
    const QString address = WebsiteAddress();
    // The address is copied into the function, and the function into the callback below, because
    // the launcher may answer after VisitWebsite has returned and its local variables are gone.
    const auto tell = [address]() {
        ShowInformation(tr("No web browser could be started to show our website.\n\n"
                           "Its address is %1 - you can copy it from here into a browser.")
                            .arg(address));
    };
    // The launcher's own answer is told only while no dialog or menu has opened since.
    if (!OpenWebPage(address, this, [tell]() {
            if (!QApplication::activeModalWidget() && !QApplication::activePopupWidget())
                tell();
        }))
        tell();
}

void TMainForm::closeEvent(QCloseEvent *event)
{
    // Cancel, or a save the user asked for that failed, keeps the window and the design
    // open; a program that is ending ends all the same.
    if (!CheckSaveNeeded() && !AnsweringMessagesByDefault()) {
        event->ignore();
        return;
    }
    // Reached only when the close goes ahead, so a cancelled one stores nothing. If the settings
    // cannot be written, the user is told and the window closes all the same.
    SaveFormPlacement(this);
    QMainWindow::closeEvent(event);
    // The help window, popups and any other window of the program end with it.
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window != this && window->isVisible())
            window->close();
}
