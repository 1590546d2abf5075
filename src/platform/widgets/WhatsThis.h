#pragma once

#include <QFrame>
#include <QString>

class QLabel;
class QWidget;

// The small "What's this?" popup: pale yellow, at most 300 pixels wide, with a line that
// leads on to the help topic.
class WhatsThisPopup : public QFrame {
    Q_OBJECT
public:
    WhatsThisPopup(const QString &text, int helpTopic, QWidget *parent = nullptr);

    QString Text() const;
    static constexpr int kMaximumWidth = 300;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void OpenHelp();

    QLabel *text_;
    int helpTopic_;
};

// Gives a control the right-click menu with "What's this?" that shows its text next to it.
// helpTopic 0 opens the help contents from the popup.
void AttachWhatsThis(QWidget *control, const QString &text, int helpTopic = 0);
QString WhatsThisText(const QWidget *control);
WhatsThisPopup *ShowWhatsThis(QWidget *control);

// The dialogs' help-pointer button: the cursor becomes a question mark and the next control
// clicked shows its popup instead of acting.
void EnterHelpPointerMode();
bool InHelpPointerMode();
