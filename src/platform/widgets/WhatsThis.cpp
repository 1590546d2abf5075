/*
 * Stores help texts, topic numbers and page names as dynamic properties on the widgets, and turns
 * clicks and F1 into a small popup or a help page. The work is done by event filters on the
 * application object: one for F1, one that lives for a single press in help-pointer mode, the
 * popup's own, and one that eats the release after a closing click. HelpPageOf picks the page both
 * for F1 and for the popup's link. OpenPopup and HelpPointerFilter::Active hold the shared state:
 * the popup last shown and whether the pointer mode is on.
 */
#include "platform/widgets/WhatsThis.h"

#include "platform/widgets/Cursors.h"
#include "platform/widgets/HelpWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <QVBoxLayout>
#include <QWindow>

namespace {

// The data sits on the widget itself, so it goes when the widget goes and there is no table to
// keep in step.
const char *const kTextProperty = "stampwellWhatsThis";
const char *const kTopicProperty = "stampwellHelpTopic";
const char *const kPageProperty = "stampwellHelpPage";

// A page name wins over a topic number. Topic 1017 gives "topic1017.html"; 0, a negative number or
// a property never set gives an empty string, which callers read as "none here, look further".
QString PageGiven(const QWidget *widget)
{
    const QString page = widget->property(kPageProperty).toString();
    if (!page.isEmpty())
        return page;
    const int topic = widget->property(kTopicProperty).toInt();
    return topic > 0 ? QStringLiteral("topic%1.html").arg(topic) : QString();
}

// The page given to the widget or one of its parents up to its window.
QString OwnPage(const QWidget *widget)
{
    // The window is the last widget asked: a dialog must not pick up the page of the window it
    // belongs to.
    for (const QWidget *at = widget; at; at = at->isWindow() ? nullptr : at->parentWidget())
        if (const QString page = PageGiven(at); !page.isEmpty())
            return page;
    return QString();
}

// Handed out by reference so that ShowWhatsThis can assign to it. The QPointer turns null when the
// popup is deleted, so nobody has to reset it.
QPointer<WhatsThisPopup> &OpenPopup()
{
    static QPointer<WhatsThisPopup> popup;
    return popup;
}

// Lives from EnterHelpPointerMode to the first mouse or key press that reaches a widget, then
// removes and deletes itself. Active() is both the instance and the flag that the mode is on.
class HelpPointerFilter : public QObject {
public:
    static HelpPointerFilter *&Active()
    {
        static HelpPointerFilter *filter = nullptr;
        return filter;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The window sees the press first; act on it once, where it reaches a control.
        if ((event->type() != QEvent::MouseButtonPress && event->type() != QEvent::KeyPress)
            || !watched->isWidgetType())
            return false;
        Finish();
        // Any key ends the mode, but only Esc is used up by that; the others still reach their
        // widget.
        if (event->type() == QEvent::KeyPress)
            return static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape;
        // The nearest text wins: a click on a plain label inside a group that has a text shows the
        // group's.
        for (QWidget *widget = qobject_cast<QWidget *>(watched); widget; widget = widget->parentWidget()) {
            if (!WhatsThisText(widget).isEmpty()) {
                ShowWhatsThis(widget);
                break;
            }
        }
        // The press is swallowed even when no text was found, so that a click in this mode does
        // not operate the control.
        return true;
    }

private:
    void Finish()
    {
        qApp->removeEventFilter(this);
        SetScreenCursor(ScreenCursor::Default);
        Active() = nullptr;
        // Not a plain delete: eventFilter is still running on this object.
        deleteLater();
    }
};

class HelpKeyFilter : public QObject {
protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent *>(event)->key() != Qt::Key_F1
            || !watched->isWidgetType())
            return false;
        auto *widget = static_cast<QWidget *>(watched);
        // Each key reaches the filter once per widget on its way up; act where it starts.
        if (widget != QApplication::focusWidget() && !(QApplication::focusWidget() == nullptr && widget->isWindow()))
            return false;
        // The popup's own filter deals with its keys.
        if (qobject_cast<WhatsThisPopup *>(widget->window()))
            return false;
        // A tool button never takes the focus from a click: the mouse resting on it points at it.
        QWidget *hovered = QApplication::widgetAt(QCursor::pos());
        // Asks OwnPage, not HelpPageOf: the latter falls back to any topic in the window, so a
        // button without help would take F1 away from the focused control.
        if (hovered && hovered->window() == widget->window() && !(hovered->focusPolicy() & Qt::ClickFocus)
            && qobject_cast<QAbstractButton *>(hovered) && !OwnPage(hovered).isEmpty())
            widget = hovered;
        const QString page = HelpPageOf(widget);
        if (page.isEmpty())
            ShowHelpContents();
        else
            ShowHelpPage(page);
        return true;
    }
};

}  // namespace

void AttachHelpPage(QWidget *control, const QString &fileName)
{
    control->setProperty(kPageProperty, fileName);
}

QString HelpPageOf(QWidget *widget)
{
    if (const QString page = OwnPage(widget); !page.isEmpty())
        return page;
    // Nothing on the way up, so the first topic found among all the window's descendants stands
    // for the window. Only topic numbers count here; a page name given to a sibling control is not
    // used.
    for (const QWidget *control : widget->window()->findChildren<QWidget *>())
        if (const int topic = control->property(kTopicProperty).toInt(); topic > 0)
            return QStringLiteral("topic%1.html").arg(topic);
    return QString();
}

void InstallHelpKey()
{
    static HelpKeyFilter *filter = nullptr;
    if (filter)
        return;
    filter = new HelpKeyFilter;
    filter->setParent(qApp);
    qApp->installEventFilter(filter);
}

// The release of a click that closed a popup; the control under it never saw the press.
class ReleaseSwallower : public QObject {
public:
    // Installs itself and belongs to the application, so a bare new is enough; it goes after the
    // first release it sees.
    ReleaseSwallower() : QObject(qApp) { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::MouseButtonRelease)
            return false;
        qApp->removeEventFilter(this);
        deleteLater();
        return true;
    }
};

WhatsThisPopup::WhatsThisPopup(const QString &text, const QString &helpPage, QWidget *parent)
    : QFrame(parent, Qt::ToolTip | Qt::FramelessWindowHint), helpPage_(helpPage)
{
    setObjectName(QStringLiteral("WhatsThisPopup"));
    // close() then deletes through the event loop, not at once, so handlers here may still use
    // members after calling it.
    setAttribute(Qt::WA_DeleteOnClose);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(255, 255, 232));
    colours.setColor(QPalette::WindowText, Qt::black);
    setPalette(colours);
    setMaximumWidth(kMaximumWidth);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    text_ = new QLabel(text, this);
    // Keeps a text containing "<" or "&" from being read as markup.
    text_->setTextFormat(Qt::PlainText);
    text_->setWordWrap(true);
    layout->addWidget(text_);
    const QString more = tr("Click here or press F1 for more...").toHtmlEscaped();
    more_ = new QLabel(QStringLiteral("<a href=\"help\"><i>%1</i></a>").arg(more), this);
    more_->setObjectName(QStringLiteral("MoreLink"));
    more_->setTextFormat(Qt::RichText);
    more_->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    // Keeps the label no wider than its text. eventFilter takes the label's whole rectangle for
    // the link, so a stretched label would leave blank space where a click does not close the
    // popup.
    more_->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    layout->addWidget(more_, 0, Qt::AlignLeft);
    connect(more_, &QLabel::linkActivated, this, &WhatsThisPopup::OpenHelp);
    setFocusPolicy(Qt::NoFocus);

    // On the application, because the popup must also see presses and keys meant for other
    // widgets. Qt asks the filter installed last first, so a popup opened after InstallHelpKey
    // gets F1 before HelpKeyFilter does.
    qApp->installEventFilter(this);
    // Focus may move to the popup or its owner's window without closing it. A null focus window,
    // as when the user switches to another program, closes it.
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow *focus) {
        const QWidget *owner = parentWidget() ? parentWidget()->window() : nullptr;
        if (isVisible() && focus != windowHandle() && (!owner || !focus || focus != owner->windowHandle()))
            close();
    });
}

WhatsThisPopup::~WhatsThisPopup()
{
    qApp->removeEventFilter(this);
}

QString WhatsThisPopup::Text() const
{
    return text_->text();
}

bool WhatsThisPopup::Holds(const QObject *object) const
{
    const auto *widget = qobject_cast<const QWidget *>(object);
    return widget && (widget == this || isAncestorOf(widget));
}

bool WhatsThisPopup::eventFilter(QObject *watched, QEvent *event)
{
    // Between close() and its deletion the popup is hidden but still filtering; the visibility
    // test keeps it from acting twice.
    if (!isVisible() || !watched->isWidgetType())
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        // The link takes its own click (its label passes the press on to the popup, and
        // acts on the release); a click anywhere else only closes the popup.
        if (watched == more_
            || (watched == this && more_->geometry().contains(static_cast<QMouseEvent *>(event)->position().toPoint())))
            return false;
        close();
        new ReleaseSwallower;
        return true;
    case QEvent::ShortcutOverride: {
        // Esc and F1 are the popup's, before any shortcut of its window (Esc is Cancel
        // Changes there); any other key closes it and goes on to its shortcut.
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() != Qt::Key_Escape && key->key() != Qt::Key_F1) {
            close();
            return false;
        }
        // Once accepted, the key is not tried as a shortcut and comes back as the KeyPress handled
        // below.
        key->accept();
        return true;
    }
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_F1) {
            OpenHelp();
            return true;
        }
        close();
        return key == Qt::Key_Escape;
    }
    // Only a dialog or an ordinary window closes the popup; menus, tool tips and child widgets
    // being shown do not.
    case QEvent::Show: {
        auto *window = static_cast<QWidget *>(watched);
        if (window->isWindow() && !Holds(window)
            && (window->windowType() == Qt::Dialog || window->windowType() == Qt::Window))
            close();
        return false;
    }
    default: return false;
    }
}

void WhatsThisPopup::OpenHelp()
{
    close();
    if (helpPage_.isEmpty())
        ShowHelpContents();
    else
        ShowHelpPage(helpPage_);
}

// Call it once per control: each call connects another menu handler.
void AttachWhatsThis(QWidget *control, const QString &text, int helpTopic)
{
    control->setProperty(kTextProperty, text);
    control->setProperty(kTopicProperty, helpTopic);
    // A screen reader tells the same as the popup.
    if (control->accessibleDescription().isEmpty())
        control->setAccessibleDescription(text);
    control->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(control, &QWidget::customContextMenuRequested, control, [control](const QPoint &at) {
        QMenu menu;
        QAction *item = menu.addAction(QCoreApplication::translate("WhatsThis", "What's this?"));
        if (menu.exec(control->mapToGlobal(at)) == item)
            ShowWhatsThis(control);
    });
}

QString WhatsThisText(const QWidget *control)
{
    return control->property(kTextProperty).toString();
}

WhatsThisPopup *ShowWhatsThis(QWidget *control)
{
    if (OpenPopup())
        OpenPopup()->close();
    auto *popup = new WhatsThisPopup(WhatsThisText(control), HelpPageOf(control),
                                     control->window());
    // The size must be settled before the position, which is limited by the popup's width and
    // height.
    popup->adjustSize();
    QPoint at = control->mapToGlobal(QPoint(control->width() / 2, control->height()));
    if (const QScreen *screen = control->screen()) {
        const QRect area = screen->availableGeometry();
        // On a screen spanning 0 to 1919, a popup 300 wide wanted at x 1800 moves to 1619.
        at.setX(qBound(area.left(), at.x(), area.right() - popup->width()));
        at.setY(qBound(area.top(), at.y(), area.bottom() - popup->height()));
    }
    popup->move(at);
    popup->show();
    OpenPopup() = popup;
    return popup;
}

void EnterHelpPointerMode()
{
    // A second call must not replace the active filter, which would stay installed with nothing
    // pointing to it.
    if (HelpPointerFilter::Active())
        return;
    HelpPointerFilter::Active() = new HelpPointerFilter;
    qApp->installEventFilter(HelpPointerFilter::Active());
    SetScreenCursor(ScreenCursor::WhatsThis);
}

bool InHelpPointerMode()
{
    return HelpPointerFilter::Active() != nullptr;
}
