/*
 * Checks that the help shows a language's own pages where it has them and the English ones
 * otherwise. The parameterised tests run once for each folder in the source tree's help directory;
 * the folder's name is the language set, part of the expected page path and the suffix of the
 * test's name. The help window is a single shared instance and the language setting outlives a
 * test, so both have to be put back after each one.
 */
#include "StampwellTest.h"

#include "platform/widgets/HelpWindow.h"

#include <QDir>
#include <QFile>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>

namespace {

// The languages the help has pages in besides English: its folders.
QStringList HelpLanguages()
{
    // Read from the source tree rather than the built-in resources, so a new language folder is
    // tested without a change here. The pages themselves are read from the resources, so it must
    // be built in as well.
    return QDir(QStringLiteral(STAMPWELL_SOURCE_DIR "/help")).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
}

QString EnglishTitle(const QString &page)
{
    // A path with no language folder is the English page: "index.html" gives ":/help/index.html".
    QFile file(QStringLiteral(":/help/") + page);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << page.toStdString();
    QTextDocument document;
    document.setHtml(QString::fromUtf8(file.readAll()));
    return document.metaInformation(QTextDocument::DocumentTitle);
}

class HelpLanguageTest : public StampwellTest, public ::testing::WithParamInterface<QString> {
protected:
    void SetUp() override
    {
        StampwellTest::SetUp();
        SetHelpLanguage(GetParam());
    }

    void TearDown() override
    {
        // The window is closed before the language is reset, and the base class is torn down last,
        // the reverse of SetUp.
        if (HelpWindow::Instance()->isVisible())
            HelpWindow::Instance()->close();
        Settle();
        SetHelpLanguage(QString());
        StampwellTest::TearDown();
    }

    static HelpWindow &Help() { return *HelpWindow::Instance(); }
    static QString ShownPath() { return Help().Source().path(); }
};

}  // namespace

// The contents, every topic and every page a link leads to come in the help's language, where
// it has the page.
TEST_P(HelpLanguageTest, PagesComeInTheHelpsLanguage)
{
    ShowHelpContents();
    EXPECT_EQ(ShownPath(), QStringLiteral("/help/%1/index.html").arg(GetParam()));
    // The path alone would not show that the page is translated, so its title must differ too. A
    // translation that keeps the English title fails here.
    EXPECT_NE(Help().PageTitle(), EnglishTitle(QStringLiteral("index.html")));
    for (int topic : {2444, 1081, 1082, 1017, 1018, 1019, 1020, 1074, 40001, 40003, 40004, 40005, 40008}) {
        const QString page = QStringLiteral("topic%1.html").arg(topic);
        // A language need not have every topic; those without a translated page are skipped.
        if (!QFile::exists(QStringLiteral(":/help/%1/%2").arg(GetParam(), page)))
            continue;
        ShowHelpContext(topic);
        EXPECT_EQ(ShownPath(), QStringLiteral("/help/%1/%2").arg(GetParam(), page));
        EXPECT_NE(Help().PageTitle(), EnglishTitle(page)) << page.toStdString();
    }
}

// A translated page shows the English help's pictures, and its links lead to pages with a
// title, translated or English.
TEST_P(HelpLanguageTest, TranslatedPagesShowTheirPicturesAndLinks)
{
    for (const QString &path : HelpWindow::PagePaths()) {
        // The prefix makes a URL of a resource path: ":/help/index.html" becomes
        // "qrc:/help/index.html".
        Help().Browser()->setSource(QUrl(QStringLiteral("qrc") + path));
        QTextDocument *document = Help().Browser()->document();
        for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
            for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
                const QTextCharFormat format = fragment.fragment().charFormat();
                if (format.isImageFormat()) {
                    const QString picture = format.toImageFormat().name();
                    // The name is looked up as the page gives it, so a relative path that does not
                    // lead from the language's folder to the picture yields an invalid value.
                    EXPECT_TRUE(document->resource(QTextDocument::ImageResource, QUrl(picture)).isValid())
                        << path.toStdString() << " shows " << picture.toStdString();
                }
                const QString link = format.anchorHref();
                // Web links are left alone, so the test needs no network.
                if (link.isEmpty() || link.startsWith(QLatin1String("http")))
                    continue;
                const QUrl from = Help().Browser()->source();
                // Links are relative to the page they stand on, hence the resolving. A title that
                // is not empty stands for a page that was found and loaded.
                Help().Browser()->setSource(from.resolved(QUrl(link)));
                EXPECT_FALSE(Help().PageTitle().isEmpty()) << path.toStdString() << " -> " << link.toStdString();
                Help().Browser()->setSource(from);
                document = Help().Browser()->document();
                break;
            }
    }
}

// The search reads the pages the reader sees: the title of a translated page finds it.
TEST_P(HelpLanguageTest, SearchFindsTheLanguagesPages)
{
    // Nothing is skipped here: every language folder must have a translated page for topic 1017.
    ShowHelpContext(1017);
    const QString title = Help().PageTitle();
    EXPECT_TRUE(HelpWindow::PagesMatching(title).contains(QStringLiteral(":/help/%1/topic1017.html").arg(GetParam())))
        << title.toStdString();
}

// GoogleTest accepts only letters, digits and underscores in these names, so a folder called
// "pt-BR" would need its hyphen replaced here.
INSTANTIATE_TEST_SUITE_P(Languages, HelpLanguageTest, ::testing::ValuesIn(HelpLanguages()),
                         [](const ::testing::TestParamInfo<QString> &info) { return info.param.toStdString(); });

// A language the help has no pages in reads the English help.
TEST(HelpLanguageFallbackTest, ALanguageWithoutPagesReadsTheEnglishHelp)
{
    // Must be a name that no folder of the help has. With no fixture to clean up, the test closes
    // the window and resets the language itself.
    SetHelpLanguage(QStringLiteral("xx"));
    ShowHelpContext(1017);
    EXPECT_EQ(HelpWindow::Instance()->Source().path(), QStringLiteral("/help/topic1017.html"));
    ShowHelpContents();
    EXPECT_EQ(HelpWindow::Instance()->Source().path(), QStringLiteral("/help/index.html"));
    HelpWindow::Instance()->close();
    SetHelpLanguage(QString());
}
