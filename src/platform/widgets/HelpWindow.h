#pragma once

#include <QUrl>
#include <QWidget>

class QLineEdit;
class QTextBrowser;
class QToolButton;

// The program's own help pages, opened by topic number (page "topicN.html"); a topic
// without a page opens the contents. Back and Forward walk the pages seen, the search box
// lists every page holding all the words typed, and a page can be printed. Esc closes it.
// It never keeps the program running on its own. A dialog waiting for its answer never
// blocks it: the help stays scrollable, searchable and clickable beside that dialog.
class HelpWindow : public QWidget {
    Q_OBJECT
public:
    static HelpWindow *Instance();
    void ShowTopic(int topic);
    // A page by its file name ("keys.html"); an unknown name opens the contents.
    void ShowPage(const QString &fileName);
    void ShowContents();

    // The page shown and its title.
    QUrl Source() const;
    QString PageTitle() const;
    QTextBrowser *Browser() const { return browser_; }
    QLineEdit *SearchBox() const { return search_; }

    // Every page of the help, as resource paths (":/help/…", ":/help/de/…" for a page the
    // help's language has).
    static QStringList PagePaths();
    static QString TopicPage(int topic);

    // The pages whose text holds every word of the query, those that mention them most
    // first; a page of links to them is what the search shows. The contents and the index
    // are left out, as they name every page.
    static QStringList PagesMatching(const QString &query);

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    explicit HelpWindow(QWidget *parent = nullptr);
    void Open(const QUrl &page);
    void ShowSearchResults();
    void PrintPage();
    // Beside the dialog waiting for an answer, else beside the main window.
    void PlaceBesideItsWindow();
    void PlaceBeside(const QWidget &anchor);
    void FollowModalWindow();

    QTextBrowser *browser_;
    QLineEdit *search_;
    QToolButton *back_;
    QToolButton *forward_;
    bool placed_ = false;
};

// Pages come from help/LANGUAGE/ where that folder has them, page by page, else from the
// English help; empty for English alone.
void SetHelpLanguage(const QString &language);
void ShowHelpContext(int topic);
void ShowHelpPage(const QString &fileName);
void ShowHelpContents();
