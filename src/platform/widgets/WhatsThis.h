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
    WhatsThisPopup(const QString &text, int helpTopic, QWidget *parent = nullptr);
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
    int helpTopic_;
};

// Gives a control the right-click menu with "What's this?" that shows its text next to it,
// and the same text as its accessible description unless it has one. helpTopic 0 opens the
// help contents from the popup.
void AttachWhatsThis(QWidget *control, const QString &text, int helpTopic = 0);
QString WhatsThisText(const QWidget *control);
WhatsThisPopup *ShowWhatsThis(QWidget *control);

// The help topic of the window a widget belongs to: the nearest topic given to it or its
// parents through AttachWhatsThis, else any topic given in its window; 0 for none.
int HelpTopicOf(QWidget *widget);

// F1 opens the help topic of the window it is pressed in (the contents for a window without
// one); installed once for the whole program.
void InstallHelpKey();

// The dialogs' help-pointer button: the cursor becomes a question mark and the next control
// clicked shows its popup instead of acting.
void EnterHelpPointerMode();
bool InHelpPointerMode();
