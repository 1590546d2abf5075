/*
 * The preview window: a scroll box with the page above a strip of buttons, with clicks, keys and
 * buttons all driving one TFilePreview. The constructor builds the widgets, and the first show
 * starts the preview and applies the starting zoom. Fit buttons store their mode in fit_ so that a
 * resize fits the page again, while the other zooms clear it. A zoom change shows the current page
 * again, and the page change this fires rewrites the title. Closing the dialog ends the preview.
 */
#include "print/TPreviewForm.h"

#include "platform/system/RoundHalfEven.h"
#include "platform/widgets/HelpWindow.h"
#include "platform/widgets/WhatsThis.h"
#include "print/TFilePreview.h"

#include <QBoxLayout>
#include <QFrame>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>

namespace {

constexpr int kHelpTopic = 1074;
// Looked up in buttons_ when the page buttons are hidden, so the spelling must match the names
// given in the constructor, odd capitals included; an unknown name would give a null button.
const char *const kPageButtons[] = {"sbFirstPage", "sbPrevPage", "sbNextPage", "sbLastPAge"};

// A magnifying glass, the lens's centre the hot spot.
QCursor MagnifierCursor()
{
    QPixmap glass(32, 32);
    glass.fill(Qt::transparent);
    QPainter painter(&glass);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 3, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(17, 17), QPointF(28, 28));
    // A white ring under the thinner black one leaves a light edge, which keeps the lens visible
    // on the dark desk.
    painter.setPen(QPen(Qt::white, 4));
    painter.drawEllipse(QPointF(11, 11), 8, 8);
    painter.setPen(QPen(Qt::black, 2));
    painter.setBrush(QColor(255, 255, 255, 160));
    painter.drawEllipse(QPointF(11, 11), 8, 8);
    painter.end();
    return QCursor(glass, 11, 11);
}

// A page symbol for the fit buttons: the whole sheet, or a sheet with arrows across it.
QIcon PageIcon(bool acrossOnly)
{
    QPixmap icon(24, 24);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.setPen(Qt::black);
    painter.setBrush(Qt::white);
    // A wide sheet leaves room for the double arrow; the whole-page symbol is upright.
    painter.drawRect(acrossOnly ? QRect(2, 5, 19, 14) : QRect(6, 2, 12, 19));
    if (acrossOnly) {
        painter.drawLine(5, 12, 18, 12);
        painter.drawLine(5, 12, 8, 9);
        painter.drawLine(5, 12, 8, 15);
        painter.drawLine(18, 12, 15, 9);
        painter.drawLine(18, 12, 15, 15);
    }
    return QIcon(icon);
}

QIcon MagnifierIcon(bool plus)
{
    QPixmap icon(24, 24);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 3, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(14, 14), QPointF(21, 21));
    painter.setPen(QPen(Qt::black, 1.5));
    painter.setBrush(Qt::white);
    painter.drawEllipse(QPointF(9, 9), 7, 7);
    // The bar across belongs to both symbols; plus adds the upright one.
    painter.drawLine(QPointF(6, 9), QPointF(12, 9));
    if (plus)
        painter.drawLine(QPointF(9, 6), QPointF(9, 12));
    return QIcon(icon);
}

}  // namespace

// No page is read or drawn here. StartPreview waits for the first show, so the preview's pages and
// the starting zoom need to be set only before then.
TPreviewForm::TPreviewForm(QWidget *parent)
    : QDialog(parent, Qt::Window | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("PreviewForm"));
    setWindowTitle(tr("Label Preview"));
    setFont(QFont(QStringLiteral("Arial")));
    resize(608, 424);

    ScrollBox1 = new QScrollArea(this);
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    ScrollBox1->setBackgroundRole(QPalette::Dark);
    ScrollBox1->setAlignment(Qt::AlignCenter);
    // With focus, the scroll area would take the arrow and page keys itself instead of leaving
    // them to keyPressEvent.
    ScrollBox1->setFocusPolicy(Qt::NoFocus);
    ScrollBox1->setCursor(MagnifierCursor());
    // Mouse presses go to the viewport, not to the scroll area, so the filter that zooms on a
    // click has to sit there.
    ScrollBox1->viewport()->installEventFilter(this);

    FilePreview1 = new TFilePreview(ScrollBox1, this);
    FilePreview1->setObjectName(QStringLiteral("FilePreview1"));
    connect(FilePreview1, &TFilePreview::ZoomChange, this, &TPreviewForm::FilePreview1ZoomChange);
    connect(FilePreview1, &TFilePreview::PageChange, this, &TPreviewForm::FilePreview1PageChange);

    auto *Panel2 = new QFrame(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setFixedHeight(41);
    auto *strip = new QHBoxLayout(Panel2);
    strip->setContentsMargins(4, 3, 4, 3);
    strip->setSpacing(3);
    // Buttons stand in the strip in the order of these calls; the stretch added later pushes the
    // help buttons to the right end.
    auto add = [this, strip](const char *name, const QString &caption, const QString &whatsThis) {
        QAbstractButton *button = AddButton(name, caption, whatsThis);
        strip->addWidget(button);
        return button;
    };
    QAbstractButton *ok = add("ReturnButton", tr("Ok"), tr("Click to close the preview"));
    QAbstractButton *zoomIn = add("sbZoomIn", QString(), tr("Click to zoom in"));
    zoomIn->setIcon(MagnifierIcon(true));
    QAbstractButton *zoomOut = add("sbZoomOut", QString(), tr("Click to zoom out"));
    zoomOut->setIcon(MagnifierIcon(false));
    QAbstractButton *pageWidth = add("sbZoomPageWidth", QString(), tr("Click to fit the page width into the window"));
    pageWidth->setIcon(PageIcon(true));
    QAbstractButton *wholePage = add("sbZoomPage", QString(), tr("Click to fit the whole page into the window"));
    wholePage->setIcon(PageIcon(false));
    QAbstractButton *full = add("zbZoom100", tr("100%"), tr("Click to show the page at its true size"));
    QAbstractButton *first = add("sbFirstPage", QString(), tr("Click to show the first page"));
    first->setIcon(style()->standardIcon(QStyle::SP_MediaSkipBackward));
    QAbstractButton *previous = add("sbPrevPage", QString(), tr("Click to show the previous page"));
    previous->setIcon(style()->standardIcon(QStyle::SP_MediaSeekBackward));
    QAbstractButton *next = add("sbNextPage", QString(), tr("Click to show the next page"));
    next->setIcon(style()->standardIcon(QStyle::SP_MediaSeekForward));
    QAbstractButton *last = add("sbLastPAge", QString(), tr("Click to show the last page"));
    last->setIcon(style()->standardIcon(QStyle::SP_MediaSkipForward));
    strip->addStretch();
    QAbstractButton *help = add("Helpbutton", tr("Help"), tr("Click to bring up the help for the program"));
    // The empty help text makes AddButton attach none.
    QAbstractButton *pointer = add("MouseHelpButton", QString(), QString());
    pointer->setIcon(style()->standardIcon(QStyle::SP_TitleBarContextHelpButton));
    // The strip's 41 pixels less margins of 3 above and below leave 35. Buttons with a caption get
    // just the height, so their width can follow the text.
    for (QAbstractButton *button : {zoomIn, zoomOut, pageWidth, wholePage, first, previous, next, last, pointer})
        button->setFixedSize(35, 35);
    ok->setFixedHeight(35);
    full->setFixedHeight(35);
    help->setFixedHeight(35);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The stretch of 1 gives the page all the height the strip doesn't use.
    layout->addWidget(ScrollBox1, 1);
    layout->addWidget(Panel2);

    connect(ok, &QAbstractButton::clicked, this, &QDialog::accept);
    connect(zoomIn, &QAbstractButton::clicked, this, [this]() { ZoomBy(+1); });
    connect(zoomOut, &QAbstractButton::clicked, this, [this]() { ZoomBy(-1); });
    connect(pageWidth, &QAbstractButton::clicked, this, [this]() { FitPage(Fit::PageWidth); });
    connect(wholePage, &QAbstractButton::clicked, this, [this]() { FitPage(Fit::WholePage); });
    connect(full, &QAbstractButton::clicked, this, [this]() { ZoomTo(100); });
    connect(first, &QAbstractButton::clicked, this, [this]() { FilePreview1->ShowPage(FilePreview1->FirstPage); });
    connect(previous, &QAbstractButton::clicked, FilePreview1, &TFilePreview::PreviousPage);
    connect(next, &QAbstractButton::clicked, FilePreview1, &TFilePreview::NextPage);
    // LastPage may lie far beyond the real last page; ShowPage brings it back into range.
    connect(last, &QAbstractButton::clicked, this, [this]() { FilePreview1->ShowPage(FilePreview1->LastPage); });
    connect(help, &QAbstractButton::clicked, this, []() { ShowHelpContext(kHelpTopic); });
    connect(pointer, &QAbstractButton::clicked, this, []() { EnterHelpPointerMode(); });
}

TPreviewForm::~TPreviewForm() = default;

QAbstractButton *TPreviewForm::AddButton(const char *name, const QString &caption, const QString &whatsThis)
{
    auto *button = new QPushButton(caption, this);
    button->setObjectName(QLatin1String(name));
    // Tab reaches it; a click leaves the keys with the page, and the page's keys work on it.
    button->setFocusPolicy(Qt::TabFocus);
    // Lets eventFilter pass the page's keys on while a button has the focus.
    button->installEventFilter(this);
    button->setIconSize(QSize(24, 24));
    // Enter closes the preview. The others must give up autoDefault, or one reached by Tab would
    // become the default button in its place.
    if (qstrcmp(name, "ReturnButton") == 0)
        button->setDefault(true);
    else
        button->setAutoDefault(false);
    if (!whatsThis.isEmpty())
        AttachWhatsThis(button, whatsThis, kHelpTopic);
    buttons_.insert(QLatin1String(name), button);
    return button;
}

void TPreviewForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    FormActivate();
}

void TPreviewForm::FormActivate()
{
    // Later shows change nothing: the flag isn't set again, so a form starts its preview once.
    if (!firstActivation_)
        return;
    // From here on resizeEvent may fit the page again.
    firstActivation_ = false;
    // The fit zooms measure the scroll box, which has its size only once laid out.
    layout()->activate();
    // Comes before the zooms below, since both fits measure the page being shown and without one
    // would return the zoom unchanged.
    FilePreview1->StartPreview();
    // Holds one of two fit modes or else a percentage: 150 opens the page at 150 percent.
    switch (StartingZoomMode) {
    case WholePage: FitPage(Fit::WholePage); break;
    case PageWidth: FitPage(Fit::PageWidth); break;
    default: ZoomTo(StartingZoomMode); break;
    }
    // The view is created by StartPreview, so its filter can't be installed in the constructor.
    if (QWidget *page = FilePreview1->PageView())
        page->installEventFilter(this);
    // With one page or none there is nothing to turn to.
    if (FilePreview1->PreviewPageCount() < 2) {
        for (const char *name : kPageButtons)
            buttons_.value(QLatin1String(name))->hide();
    }
}

void TPreviewForm::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    // Without a fit mode the user's own zoom is kept at any window size.
    if (!firstActivation_ && fit_ != Fit::None)
        FitPage(fit_);
}

void TPreviewForm::FitPage(Fit fit)
{
    fit_ = fit;
    // SetZoomFactor holds the fit between 10 and 200 percent, so a very small window may still
    // need scroll bars.
    FilePreview1->SetZoomFactor(fit == Fit::WholePage ? FilePreview1->WholePageZoom() : FilePreview1->PageWidthZoom());
}

void TPreviewForm::ZoomTo(double percent)
{
    // Forgotten first, so a later resize leaves the chosen percentage alone.
    fit_ = Fit::None;
    FilePreview1->SetZoomFactor(percent);
}

void TPreviewForm::ZoomBy(int steps)
{
    fit_ = Fit::None;
    // The sign alone counts, and one call is one step of ZoomInc: from a fit at 71.3 percent,
    // zooming in gives 81.3.
    if (steps > 0)
        FilePreview1->ZoomIn();
    else
        FilePreview1->ZoomOut();
}

bool TPreviewForm::eventFilter(QObject *watched, QEvent *event)
{
    // These keys would otherwise move the focus between buttons or be lost. Other keys, such as
    // Tab and Space, still reach the button.
    if (event->type() == QEvent::KeyPress && qobject_cast<QAbstractButton *>(watched)) {
        switch (static_cast<QKeyEvent *>(event)->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_Home:
        case Qt::Key_End: keyPressEvent(static_cast<QKeyEvent *>(event)); return true;
        default: break;
        }
    }
    // The desk around the page passes its presses on to the viewport.
    const bool onPage = watched == ScrollBox1->viewport() || watched == FilePreview1->PageView();
    if (onPage && event->type() == QEvent::MouseButtonPress) {
        // The left button zooms in, the others out. Returning true ends the press here, so it
        // isn't passed from the page to the viewport for a second step.
        ZoomBy(static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton ? +1 : -1);
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TPreviewForm::keyPressEvent(QKeyEvent *event)
{
    QScrollBar *bar = ScrollBox1->verticalScrollBar();
    // Up and Down scroll within the page, while Page Up and Page Down turn pages instead of
    // scrolling.
    switch (event->key()) {
    case Qt::Key_Up: bar->setValue(std::max(0, bar->value() - bar->singleStep())); return;
    case Qt::Key_Down: bar->setValue(std::min(bar->maximum(), bar->value() + bar->singleStep())); return;
    case Qt::Key_PageUp: FilePreview1->PreviousPage(); return;
    case Qt::Key_PageDown: FilePreview1->NextPage(); return;
    case Qt::Key_Home: FilePreview1->ShowPage(FilePreview1->FirstPage); return;
    case Qt::Key_End: FilePreview1->ShowPage(FilePreview1->LastPage); return;
    // Leaves Escape and Enter to the dialog, which closes or presses the default button.
    default: QDialog::keyPressEvent(event);
    }
}

void TPreviewForm::FilePreview1ZoomChange()
{
    // The index is unchanged, so no page is fetched; the call is made for the PageChange it fires,
    // which puts the new percentage in the title.
    FilePreview1->ShowPage(FilePreview1->CurrentPageNumber());
}

void TPreviewForm::FilePreview1PageChange()
{
    // The title alone is rounded: a zoom of 70.96 reads 71 and keeps its fraction for the next
    // step.
    const int percent = RoundHalfEven(FilePreview1->ZoomFactor());
    setWindowTitle(tr("Preview Page %1 of %2 ( %3% )")
                       .arg(FilePreview1->CurrentPageNumber() - FilePreview1->FirstPage + 1)
                       .arg(FilePreview1->PreviewPageCount())
                       .arg(percent));
}

void TPreviewForm::done(int result)
{
    // OK, Escape and the window's close button all come through done(), so the preview ends here
    // whichever way the dialog closes, while the scroll box still exists.
    if (FilePreview1->PreviewActive())
        FilePreview1->EndPreview();
    QDialog::done(result);
}
