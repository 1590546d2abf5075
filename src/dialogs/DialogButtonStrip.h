#pragma once

#include <QWidget>

class QDialog;
class QPushButton;

// The strip along the bottom of the object dialogs: "Ok" (the default button), "Cancel"
// (Esc), "Help" for the dialog's help topic and the help-pointer button.
class DialogButtonStrip : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHeight = 49;

    DialogButtonStrip(QDialog *dialog, int helpTopic);

    QPushButton *OKButton() const { return ok_; }
    QPushButton *Cancelbutton() const { return cancel_; }
    QPushButton *Helpbutton() const { return help_; }
    QPushButton *MouseHelpButton() const { return mouseHelp_; }

private:
    QPushButton *ok_;
    QPushButton *cancel_;
    QPushButton *help_;
    QPushButton *mouseHelp_;
};
