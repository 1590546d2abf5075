/*
 * Shows the help pages held in the program's resources in one reusable window with history, search
 * and printing. ShowHelpContext, ShowHelpPage and ShowHelpContents fetch that window through
 * Instance and end in Open, which places it, loads the page and brings it to the front. Page names
 * pass through LocalizedPath, so the language set by SetHelpLanguage decides page by page between
 * a translation and the English text. A search becomes a URL with a scheme of its own, which
 * HelpBrowser answers with a page built on the spot. While a modal dialog is up, the window
 * attaches itself to that dialog and so stays usable.
 */
#include "platform/widgets/HelpWindow.h"

#include "platform/widgets/Messages.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QScreen>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>

namespace {

const QString kHelpFolder = QStringLiteral(":/help/");
const QString kContentsName = QStringLiteral("index.html");
const QString kSearchScheme = QStringLiteral("search");
constexpr int kWidth = 600;
constexpr int kNarrowestWidth = 380;

QString &HelpLanguage()
{
    static QString language;
    return language;
}

// A page or picture of the help in the help's language when it has one, else in English:
// a language's folder holds the pages translated so far, and the pictures are shared.
QString LocalizedPath(const QString &name)
{
    if (!HelpLanguage().isEmpty()) {
        const QString translated = kHelpFolder + HelpLanguage() + QLatin1Char('/') + name;
        if (QFile::exists(translated))
            return translated;
    }
    return kHelpFolder + name;
}

// The resource path gets the scheme in front: ":/help/index.html" becomes "qrc:/help/index.html".
QUrl PageUrl(const QString &name)
{
    return QUrl(QStringLiteral("qrc") + LocalizedPath(name));
}

// Links lead to a page's name whichever language the page holding them is in.
QUrl LocalizedUrl(const QUrl &url)
{
    // The language folder is optional and dropped: "/help/de/topic5.html" and "/help/topic5.html"
    // both give "topic5.html", which is then looked up anew in the current language. A path with
    // deeper folders does not match and stays as it is.
    static const QRegularExpression helpFile(QStringLiteral("^/help/(?:[a-z]{2,3}/)?([^/]+)$"));
    if (url.scheme() != QLatin1String("qrc"))
        return url;
    const QRegularExpressionMatch match = helpFile.match(url.path());
    if (!match.hasMatch())
        return url;
    QUrl localized = PageUrl(match.captured(1));
    localized.setFragment(url.fragment());
    return localized;
}

// Going through a document strips the tags, so a search counts the text of the page and not its
// markup. A file that cannot be opened gives empty text and leaves title untouched.
QString PageText(const QString &path, QString *title = nullptr)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QTextDocument document;
    document.setHtml(QString::fromUtf8(file.readAll()));
    if (title)
        *title = document.metaInformation(QTextDocument::DocumentTitle);
    return document.toPlainText();
}

QToolButton *NavigationButton(const QString &text, const QString &name, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setText(text);
    button->setObjectName(name);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setAccessibleName(text);
    return button;
}

QString SearchResultsPage(const QString &query)
{
    const QStringList pages = HelpWindow::PagesMatching(query);
    // Escaped because the query is typed text: a "<" in it must show as itself and not start a
    // tag.
    const QString heading = HelpWindow::tr("Search: %1").arg(query.toHtmlEscaped());
    QString html = QStringLiteral("<html><head><title>%1</title></head><body><h1>%1</h1>").arg(heading);
    if (pages.isEmpty()) {
        html += QStringLiteral("<p>%1</p>").arg(HelpWindow::tr("No page holds all of these words. Try fewer or "
                                                               "other words, or open the "
                                                               "<a href=\"%1\">contents</a>.")
                                                                .arg(PageUrl(kContentsName).toString()));
    } else {
        html += QStringLiteral("<ul>");
        for (const QString &path : pages) {
            QString title;
            PageText(path, &title);
            html += QStringLiteral("<li><a href=\"qrc%1\">%2</a></li>").arg(path, title.toHtmlEscaped());
        }
        html += QStringLiteral("</ul>");
    }
    return html + QStringLiteral("</body></html>");
}

// Search results are pages of their own, so Back and Forward treat them like any other.
class HelpBrowser : public QTextBrowser {
public:
    using QTextBrowser::QTextBrowser;

    // The results page is built each time it is loaded, and the query travels as the path of the
    // URL. Other names, those of pictures included, are sent to the translated file where there is
    // one.
    QVariant loadResource(int type, const QUrl &name) override
    {
        if (type == QTextDocument::HtmlResource && name.scheme() == kSearchScheme)
            return SearchResultsPage(name.path());
        return QTextBrowser::loadResource(type, LocalizedUrl(name));
    }

protected:
    // Translating here as well makes the browser's source the page really shown, not the name the
    // link held.
    void doSetSource(const QUrl &name, QTextDocument::ResourceType type) override
    {
        QTextBrowser::doSetSource(LocalizedUrl(name), type);
    }
};

}  // namespace

HelpWindow::HelpWindow(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(tr("Stampwell Help"));
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_QuitOnClose, false);

    back_ = NavigationButton(tr("Back"), QStringLiteral("BackButton"), this);
    forward_ = NavigationButton(tr("Forward"), QStringLiteral("ForwardButton"), this);
    QToolButton *contents = NavigationButton(tr("Contents"), QStringLiteral("ContentsButton"), this);
    QToolButton *print = NavigationButton(tr("Print"), QStringLiteral("PrintButton"), this);
    search_ = new QLineEdit(this);
    search_->setObjectName(QStringLiteral("SearchBox"));
    search_->setPlaceholderText(tr("Search the help"));
    search_->setAccessibleName(tr("Search the help"));
    search_->setClearButtonEnabled(true);

    browser_ = new HelpBrowser(this);
    browser_->setObjectName(QStringLiteral("HelpPage"));
    browser_->setOpenExternalLinks(true);
    browser_->setAccessibleName(tr("Help page"));
    browser_->setSearchPaths({kHelpFolder});

    auto *bar = new QHBoxLayout;
    bar->addWidget(back_);
    bar->addWidget(forward_);
    bar->addWidget(contents);
    bar->addWidget(search_, 1);
    bar->addWidget(print);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(4, 4, 4, 4);
    column->addLayout(bar);
    column->addWidget(browser_);

    back_->setEnabled(false);
    forward_->setEnabled(false);
    connect(back_, &QToolButton::clicked, browser_, &QTextBrowser::backward);
    connect(forward_, &QToolButton::clicked, browser_, &QTextBrowser::forward);
    connect(browser_, &QTextBrowser::backwardAvailable, back_, &QToolButton::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward_, &QToolButton::setEnabled);
    connect(contents, &QToolButton::clicked, this, &HelpWindow::ShowContents);
    connect(print, &QToolButton::clicked, this, &HelpWindow::PrintPage);
    connect(search_, &QLineEdit::returnPressed, this, &HelpWindow::ShowSearchResults);
    // The contents page may carry the window's plain title itself; the test keeps it from being
    // repeated after the colon.
    connect(browser_, &QTextBrowser::sourceChanged, this, [this]() {
        const QString title = PageTitle();
        setWindowTitle(title.isEmpty() || title == tr("Stampwell Help") ? tr("Stampwell Help")
                                                                         : tr("Stampwell Help: %1").arg(title));
    });
    resize(kWidth, 520);
}

HelpWindow *HelpWindow::Instance()
{
    // Closing destroys the window, as it has WA_DeleteOnClose; the guarded pointer then turns null
    // and the next request builds a new one.
    static QPointer<HelpWindow> window;
    if (!window)
        window = new HelpWindow;
    return window;
}

QString HelpWindow::TopicPage(int topic)
{
    return LocalizedPath(QStringLiteral("topic%1.html").arg(topic));
}

// The English folder decides which pages exist: a page found only in a language's folder is not
// listed.
QStringList HelpWindow::PagePaths()
{
    QStringList paths;
    for (const QString &name : QDir(kHelpFolder).entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name))
        paths.append(LocalizedPath(name));
    return paths;
}

// Words are also counted inside longer ones, and without regard to case. For "print page", a text
// with "print" three times and "page" twice scores 5, while one with ten "print" and no "page"
// scores 0 and is dropped. Equal scores are ordered by title. A blank query finds nothing.
QStringList HelpWindow::PagesMatching(const QString &query)
{
    const QStringList words = query.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    if (words.isEmpty())
        return {};
    // The contents and the index name every page; they would answer every search.
    const QStringList listings = {LocalizedPath(kContentsName), LocalizedPath(QStringLiteral("keywords.html"))};
    struct Found {
        qsizetype mentions;
        QString title;
        QString path;
    };
    QList<Found> found;
    for (const QString &path : PagePaths()) {
        if (listings.contains(path))
            continue;
        QString title;
        const QString text = PageText(path, &title);
        qsizetype mentions = 0;
        for (const QString &word : words) {
            const qsizetype count = text.count(word, Qt::CaseInsensitive);
            if (count == 0) {
                mentions = 0;
                break;
            }
            mentions += count;
        }
        if (mentions > 0)
            found.append({mentions, title, path});
    }
    // The pages that say most about the words come first.
    std::sort(found.begin(), found.end(), [](const Found &a, const Found &b) {
        return a.mentions != b.mentions ? a.mentions > b.mentions : a.title < b.title;
    });
    QStringList paths;
    for (const Found &page : found)
        paths.append(page.path);
    return paths;
}

void HelpWindow::Open(const QUrl &page)
{
    // Placing comes first because it depends on whether the window was visible before this call.
    PlaceBesideItsWindow();
    browser_->setSource(page);
    // Made the dialog's own before it shows, so the window manager keeps it above the dialog
    // and the dialog's modality leaves it free.
    if (QGuiApplication::modalWindow()) {
        // Creates the native window early; before that windowHandle gives null and
        // FollowModalWindow would do nothing.
        create();
        FollowModalWindow();
    }
    show();
    raise();
    activateWindow();
}

void HelpWindow::ShowTopic(int topic)
{
    ShowPage(QStringLiteral("topic%1.html").arg(topic));
}

void HelpWindow::ShowPage(const QString &fileName)
{
    // An empty name would lead to the folder itself, which exists but is no page, hence the
    // separate test below.
    const QString page = LocalizedPath(fileName);
    Open(!fileName.isEmpty() && QFile::exists(page) ? QUrl(QStringLiteral("qrc") + page) : PageUrl(kContentsName));
}

void HelpWindow::ShowContents()
{
    Open(PageUrl(kContentsName));
}

QUrl HelpWindow::Source() const
{
    return browser_->source();
}

QString HelpWindow::PageTitle() const
{
    return browser_->documentTitle();
}

// Sets the source directly rather than through Open: the search box is in this window, so the
// window is already placed and shown.
void HelpWindow::ShowSearchResults()
{
    const QString query = search_->text().trimmed();
    if (query.isEmpty())
        return;
    QUrl results;
    results.setScheme(kSearchScheme);
    results.setPath(query);
    browser_->setSource(results);
}

void HelpWindow::PrintPage()
{
    QPrinter printer;
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(tr("Print Help Page"));
    if (dialog.exec() == QDialog::Accepted)
        browser_->print(&printer);
}

// Without a dialog the window is placed once and then left alone. With one, it moves when it was
// never placed, is hidden or overlaps the dialog. Open calls this before show, so a new window
// still counts as hidden.
void HelpWindow::PlaceBesideItsWindow()
{
    QWidget *dialog = QApplication::activeModalWidget();
    if (dialog && dialog != this && dialog->isVisible()) {
        // A help window already open stays where the user put it unless it hides the dialog.
        if (!placed_ || !isVisible() || frameGeometry().intersects(dialog->frameGeometry()))
            PlaceBeside(*dialog);
        return;
    }
    QWidget *main = MainForm();
    if (placed_ || !main || !main->isVisible())
        return;
    PlaceBeside(*main);
}

void HelpWindow::PlaceBeside(const QWidget &anchor)
{
    placed_ = true;
    const QScreen *screen = anchor.screen() ? anchor.screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QRect frame = anchor.frameGeometry();
    const int gap = 8;
    // On an area 1920 pixels wide, a frame from 460 to 1459 leaves 1919 - 1459 - 8 = 452 on the
    // right and as much on the left; the tie goes right, the width becomes 452 and the left edge
    // 1468.
    const int roomRight = area.right() - frame.right() - gap;
    const int roomLeft = frame.left() - area.left() - gap;
    // The side with more room; the window narrows to fit it, down to a width that still
    // reads well, and only then overlaps the window it belongs to.
    const bool right = roomRight >= roomLeft;
    const int width = qBound(kNarrowestWidth, right ? roomRight : roomLeft, kWidth);
    int left = right ? frame.right() + 1 + gap : frame.left() - gap - width;
    // With a frame from 200 to 1719 both sides have 192, so the width is 380 and the left edge
    // 1728 is pulled back to 1540, over the frame.
    left = qBound(area.left(), left, area.right() + 1 - width);
    // The inner maximum covers a window taller than the area: its top then stays at the area's
    // top, and the range handed to qBound stays in order.
    const int top = qBound(area.top(), frame.top(), qMax(area.top(), area.bottom() + 1 - height()));
    setGeometry(left, top, width, height());
}

// Qt leaves a window free of a modal dialog's block when it belongs to that dialog; the help
// is made the newest dialog's each time one would block it.
void HelpWindow::FollowModalWindow()
{
    QWindow *own = windowHandle();
    QWindow *modal = QGuiApplication::modalWindow();
    if (!own || !modal || modal == own || own->transientParent() == modal)
        return;
    own->setTransientParent(modal);
}

bool HelpWindow::event(QEvent *event)
{
    // Queued, so the new parent is set after this event has been dealt with, not in the middle of
    // it.
    if (event->type() == QEvent::WindowBlocked)
        QMetaObject::invokeMethod(this, &HelpWindow::FollowModalWindow, Qt::QueuedConnection);
    return QWidget::event(event);
}

void HelpWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

// An open page is not reloaded; the language counts from the next page lookup on.
void SetHelpLanguage(const QString &language)
{
    HelpLanguage() = language;
}

void ShowHelpContext(int topic)
{
    HelpWindow::Instance()->ShowTopic(topic);
}

void ShowHelpPage(const QString &fileName)
{
    HelpWindow::Instance()->ShowPage(fileName);
}

void ShowHelpContents()
{
    HelpWindow::Instance()->ShowContents();
}
