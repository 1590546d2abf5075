#pragma once

#include <QFrame>
#include <QString>

class QLabel;
class QWidget;

// The small "What's this?" popup: pale yellow, at most 300 pixels wide, with a link that
// leads on to the help topic. It closes on a click anywhere (the click does nothing else),
// on any key, when its window loses the focus and when another window opens; F1 or the
// link open the topic.
class WhatsThisPopup : public QFrame {
    Q_OBJECT
public:
    // helpPage: the page's file name, empty for the contents.
    WhatsThisPopup(const QString &text, const QString &helpPage, QWidget *parent = nullptr);
    ~WhatsThisPopup() override;

    QString Text() const;
    QLabel *MoreLink() const { return more_; }
    static constexpr int kMaximumWidth = 300;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void OpenHelp();
    bool Holds(const QObject *object) const;

    QLabel *text_;
    QLabel *more_;
    QString helpPage_;
};

// Gives a control the right-click menu with "What's this?" that shows its text next to it,
// and the same text as its accessible description unless it has one. helpTopic 0 opens the
// help contents from the popup.
void AttachWhatsThis(QWidget *control, const QString &text, int helpTopic = 0);
QString WhatsThisText(const QWidget *control);
WhatsThisPopup *ShowWhatsThis(QWidget *control);

// Gives a control (or a window) a help page of its own by file name ("designing.html"),
// which F1 opens there instead of its window's topic.
void AttachHelpPage(QWidget *control, const QString &fileName);

// The help page F1 opens for a widget: the nearest page or topic given to it or its parents
// (AttachHelpPage, AttachWhatsThis), else any topic given in its window, as a file name
// ("topic1017.html"); empty for the contents.
QString HelpPageOf(QWidget *widget);

// F1 opens the help page of the control it is pressed on, else of the window it is pressed
// in (the contents for a window without one); installed once for the whole program. A
// control that never takes the focus from a click (a tool-bar button) is pressed on when the
// mouse rests on it.
void InstallHelpKey();

// The dialogs' help-pointer button: the cursor becomes a question mark and the next control
// clicked shows its popup instead of acting.
void EnterHelpPointerMode();
bool InHelpPointerMode();
