#pragma once

#include <QTextBrowser>

// The program's own help pages, opened by topic number. Topics without a page of their own
// open the contents.
class HelpWindow : public QTextBrowser {
    Q_OBJECT
public:
    static HelpWindow *Instance();
    void ShowTopic(int topic);
    void ShowContents();

private:
    explicit HelpWindow(QWidget *parent = nullptr);
};

void ShowHelpContext(int topic);
void ShowHelpContents();
