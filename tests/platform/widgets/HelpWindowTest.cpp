/*
 * Checks the help pages and the window that shows them: topic numbers lead to their pages, links
 * and pictures resolve, and history, search and closing work. The expected topics are partly read
 * from the program's source text and partly listed here. The tests share the window behind
 * HelpWindow::Instance(), so a test sets its own starting page and TearDown closes the window. Two
 * helpers walk a loaded QTextDocument to collect its links and pictures; they see just the page
 * the browser holds at that moment.
 */
#include "StampwellTest.h"

#include "platform/widgets/HelpWindow.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolButton>

namespace {

// Every topic number the program's code opens, found as the build's help check finds them.
QList<int> TopicsUsedInTheCode()
{
    // A set, because the same topic may be opened from several places.
    QSet<int> topics;
    // Group 2 holds the digits: "ShowHelpContext(1017" gives 1017. A call that passes a variable
    // does not match; its number is found where a kHelpTopic constant defines it.
    const QRegularExpression use(QStringLiteral("(ShowHelpContext\\(|kHelpTopic = )([0-9]+)"));
    QDirIterator files(QStringLiteral(STAMPWELL_SOURCE_DIR "/src"), {"*.cpp", "*.h"}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(file.readAll());
        for (const QRegularExpressionMatch &match : use.globalMatch(text))
            topics.insert(match.captured(2).toInt());
    }
    QList<int> sorted = topics.values();
    // A set has no fixed order; sorting makes the topics run, and fail, in the same order each
    // time.
    std::sort(sorted.begin(), sorted.end());
    return sorted;
}

QStringList LinksOf(const QTextDocument &document)
{
    QStringList links;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QString href = fragment.fragment().charFormat().anchorHref();
            // Formatting inside a link splits it into several fragments with the same address, so
            // an address is taken once, at its first appearance.
            if (!href.isEmpty() && !links.contains(href))
                links.append(href);
        }
    return links;
}

QStringList PicturesOf(const QTextDocument &document)
{
    QStringList pictures;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextCharFormat format = fragment.fragment().charFormat();
            // A picture in a QTextDocument is a character with an image format, whose name is the
            // address given in the page.
            if (format.isImageFormat())
                pictures.append(format.toImageFormat().name());
        }
    return pictures;
}

class HelpWindowTest : public StampwellTest {
protected:
    void TearDown() override
    {
        // Closed here so that a visible window does not carry over into the next test.
        if (HelpWindow::Instance()->isVisible())
            HelpWindow::Instance()->close();
        Settle();
        StampwellTest::TearDown();
    }

    static HelpWindow &Help() { return *HelpWindow::Instance(); }
    static QString Shown() { return Help().Source().fileName(); }
    static QString ShownText() { return Help().Browser()->document()->toPlainText(); }
};

}  // namespace

TEST_F(HelpWindowTest, EveryTopicTheProgramOpensHasAPageOfItsOwn)
{
    const QList<int> topics = TopicsUsedInTheCode();
    // Guards against a scan that finds nothing, for instance after a change of spelling in the
    // source; the loop below would then pass without checking anything.
    ASSERT_GE(topics.size(), 6);
    for (int topic : topics) {
        ShowHelpContext(topic);
        EXPECT_EQ(Shown(), QStringLiteral("topic%1.html").arg(topic));
        EXPECT_FALSE(Help().PageTitle().isEmpty()) << topic;
        // The page's length tells real text from a heading alone or an empty page.
        EXPECT_GT(ShownText().size(), 300) << topic;
    }
}

TEST_F(HelpWindowTest, TheDialogsOfDocumentsAndPrintingHaveTheirPagesToo)
{
    // Listed by number, so these pages stay covered whatever the source scan turns up.
    for (int topic : {2444, 1081, 1082, 1017, 1018, 1019, 1020, 1074, 40001, 40003, 40004, 40005, 40008}) {
        ShowHelpContext(topic);
        EXPECT_EQ(Shown(), QStringLiteral("topic%1.html").arg(topic));
    }
}

TEST_F(HelpWindowTest, AnUnknownTopicOpensTheContents)
{
    ShowHelpContext(424242);
    // A number without a page must not leave the window empty or on the page shown before.
    EXPECT_EQ(Shown(), "index.html");
    EXPECT_EQ(Help().PageTitle(), "Stampwell Help");
}

// Every link of every page leads to a page with a title and text, and every picture loads.
TEST_F(HelpWindowTest, EveryLinkAndPictureOfEveryPageResolves)
{
    const QStringList pages = HelpWindow::PagePaths();
    ASSERT_GE(pages.size(), 20);
    for (const QString &page : pages) {
        // PagePaths gives resource paths such as ":/help/feed.html"; "qrc" in front makes the
        // address "qrc:/help/feed.html".
        Help().Browser()->setSource(QUrl(QStringLiteral("qrc") + page));
        QTextDocument *document = Help().Browser()->document();
        for (const QString &picture : PicturesOf(*document)) {
            // Asked while the page is still loaded, before the links below lead the browser
            // elsewhere.
            const QVariant loaded = document->resource(QTextDocument::ImageResource, QUrl(picture));
            EXPECT_TRUE(loaded.isValid()) << page.toStdString() << " shows " << picture.toStdString();
        }
        // Collected in full beforehand, since following a link replaces the document's content.
        const QStringList links = LinksOf(*document);
        EXPECT_FALSE(links.isEmpty()) << page.toStdString();
        for (const QString &link : links) {
            // Web addresses are skipped, so the test needs no network.
            if (link.startsWith(QLatin1String("http")))
                continue;
            // The previous link has moved the browser away. The page is loaded again so that a
            // relative link resolves against the page that holds it.
            Help().Browser()->setSource(QUrl(QStringLiteral("qrc") + page));
            Help().Browser()->setSource(Help().Browser()->source().resolved(QUrl(link)));
            EXPECT_FALSE(Help().PageTitle().isEmpty()) << page.toStdString() << " -> " << link.toStdString();
            EXPECT_GT(ShownText().size(), 100) << page.toStdString() << " -> " << link.toStdString();
        }
    }
}

// A page no link leads to is found only by searching: every page can be reached from the
// contents, and the index leads to every page the contents lists.
TEST_F(HelpWindowTest, EveryPageCanBeReachedFromTheContentsAndTheIndex)
{
    const auto linksOf = [](const QString &page) {
        Help().Browser()->setSource(QUrl(QStringLiteral("qrc:/help/") + page));
        QStringList files;
        // Reduces a link to its file name, without folder or anchor, so that links to different
        // places in one page count as the same page.
        for (const QString &link : LinksOf(*Help().Browser()->document()))
            files.append(QUrl(link).fileName());
        return files;
    };
    QStringList reached{QStringLiteral("index.html")};
    // The list serves as the queue of a breadth-first walk: pages found are appended while it is
    // being read. A file is added once at most, so the walk ends even though pages link to each
    // other in circles.
    for (qsizetype next = 0; next < reached.size(); ++next)
        for (const QString &file : linksOf(reached.at(next)))
            if (file.endsWith(QLatin1String(".html")) && !reached.contains(file))
                reached.append(file);
    for (const QString &path : HelpWindow::PagePaths())
        EXPECT_TRUE(reached.contains(QFileInfo(path).fileName())) << path.toStdString();

    const QStringList indexed = linksOf(QStringLiteral("keywords.html"));
    for (const QString &file : linksOf(QStringLiteral("index.html"))) {
        // The contents links to the index itself, which need not list its own page.
        if (file != QLatin1String("keywords.html")) {
            EXPECT_TRUE(indexed.contains(file)) << file.toStdString();
        }
    }
}

TEST_F(HelpWindowTest, BackAndForwardWalkThePagesSeen)
{
    // Starts from the contents, so that the page before topic 1017 in the history is known to be
    // index.html.
    ShowHelpContents();
    auto *back = Help().findChild<QToolButton *>("BackButton");
    auto *forward = Help().findChild<QToolButton *>("ForwardButton");
    ASSERT_TRUE(back && forward);
    ShowHelpContext(1017);
    ASSERT_TRUE(back->isEnabled());
    QTest::mouseClick(back, Qt::LeftButton);
    EXPECT_EQ(Shown(), "index.html");
    ASSERT_TRUE(forward->isEnabled());
    QTest::mouseClick(forward, Qt::LeftButton);
    EXPECT_EQ(Shown(), "topic1017.html");
}

TEST_F(HelpWindowTest, SearchListsThePagesHoldingEveryWordAndLeadsToThem)
{
    ShowHelpContents();
    QLineEdit *search = Help().SearchBox();
    QTest::keyClicks(search, "clockwise rotation");
    QTest::keyClick(search, Qt::Key_Return);
    // The results are shown as a page of links in the same browser, so LinksOf reads them like
    // those of any page.
    const QStringList found = LinksOf(*Help().Browser()->document());
    EXPECT_TRUE(found.contains("qrc:/help/feed.html"));
    EXPECT_TRUE(found.contains("qrc:/help/topic1017.html"));
    EXPECT_FALSE(found.contains("qrc:/help/topic40004.html"));
    EXPECT_FALSE(found.contains("qrc:/help/index.html"));
    // The best match comes first. value(0) gives an empty string for an empty list, so a search
    // without results fails the comparison instead of ending the test program.
    EXPECT_EQ(HelpWindow::PagesMatching("clockwise rotation").value(0), ":/help/feed.html");
    // Leaves the results for a page and returns with Back, so the results must have a place in the
    // history although they are not a stored page.
    Help().Browser()->setSource(QUrl("qrc:/help/feed.html"));
    QTest::mouseClick(Help().findChild<QToolButton *>("BackButton"), Qt::LeftButton);
    EXPECT_TRUE(ShownText().contains("clockwise rotation", Qt::CaseInsensitive));

    // keyClicks adds to the text already in the box, so the first search has to be cleared.
    search->clear();
    QTest::keyClicks(search, "xylophone");
    QTest::keyClick(search, Qt::Key_Return);
    EXPECT_TRUE(ShownText().contains("No page holds all of these words"));
}

TEST_F(HelpWindowTest, EscClosesTheWindow)
{
    ShowHelpContext(1018);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Help()));
    QTest::keyClick(&Help(), Qt::Key_Escape);
    Settle();
    EXPECT_FALSE(HelpWindow::Instance()->isVisible());
}

TEST_F(HelpWindowTest, TheTitleNamesTheProgramOnceAndThePage)
{
    ShowHelpContents();
    // The contents page is itself called "Stampwell Help", so its title is not added after the
    // colon a second time.
    EXPECT_EQ(Help().windowTitle(), "Stampwell Help");
    ShowHelpContext(1017);
    EXPECT_EQ(Help().windowTitle(), "Stampwell Help: Paper Feed Method");
}
