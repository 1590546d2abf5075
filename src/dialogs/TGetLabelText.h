#pragma once

#include <QDialog>

class QLabel;
class QString;
class QLineEdit;
class DialogButtonStrip;

// Edits the one line of a single-line text object.
class TGetLabelText : public QDialog {
    Q_OBJECT
public:
    static constexpr int kHelpTopic = 40004;

    explicit TGetLabelText(QWidget *parent = nullptr);

    QLineEdit *LabelText() const { return labelText_; }
    DialogButtonStrip *Buttons() const { return buttons_; }

private:
    QLabel *label1_;
    QLineEdit *labelText_;
    DialogButtonStrip *buttons_;
};

// Runs the dialog on caption; true on OK with caption replaced.
bool ExecLabelTextDialog(QString &caption);
