#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;

// "Paper Feed Method": how the user feeds envelopes, shown as a small picture of the
// envelope on the sheet. The caller copies its FeedMethod into the four fields, shows the
// dialog modally and copies them back only when it was accepted.
class TEnvelopeFeed : public QDialog {
    Q_OBJECT
public:
    explicit TEnvelopeFeed(QWidget *parent = nullptr);

    int Orientation = 1;  // 0 portrait, 1 landscape
    int Facing = 1;       // 0 up, 1 down
    int Position = 2;     // 0 left, 1 right, 2 centre
    bool ClockWiseRotation = false;

    // Paints the diagram for the fields as they are now.
    void DrawNow();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormActivate();
    QLabel *AddHeading(const char *name, const QString &caption, int top);

    QLabel *Page;
    QCheckBox *bClockWiseRotate;
    bool firstActivation_ = true;
};
