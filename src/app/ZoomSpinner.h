#pragma once

#include <QWidget>

class QToolButton;

// The tool bar's up/down spin button: two stacked arrows.
class ZoomSpinner : public QWidget {
    Q_OBJECT
public:
    explicit ZoomSpinner(QWidget *parent = nullptr);
    QToolButton *UpButton() const { return up_; }
    QToolButton *DownButton() const { return down_; }

Q_SIGNALS:
    void up();
    void down();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QToolButton *up_;
    QToolButton *down_;
};
