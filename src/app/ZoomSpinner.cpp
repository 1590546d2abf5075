/*
 * Stacks two arrow buttons, forwards their clicks as the widget's own up and down signals, and
 * shares the height between them at each resize.
 */
#include "app/ZoomSpinner.h"

#include <QToolButton>

ZoomSpinner::ZoomSpinner(QWidget *parent) : QWidget(parent), up_(new QToolButton(this)), down_(new QToolButton(this))
{
    up_->setArrowType(Qt::UpArrow);
    down_->setArrowType(Qt::DownArrow);
    up_->setObjectName(QStringLiteral("ZoomUp"));
    down_->setObjectName(QStringLiteral("ZoomDown"));
    up_->setAccessibleName(tr("Zoom in"));
    down_->setAccessibleName(tr("Zoom out"));
    up_->setAutoRaise(false);
    down_->setAutoRaise(false);
    up_->setFocusPolicy(Qt::TabFocus);
    down_->setFocusPolicy(Qt::TabFocus);
    connect(up_, &QToolButton::clicked, this, &ZoomSpinner::up);
    connect(down_, &QToolButton::clicked, this, &ZoomSpinner::down);
}

void ZoomSpinner::resizeEvent(QResizeEvent *)
{
    const int half = height() / 2;
    up_->setGeometry(0, 0, width(), half);
    // The lower button takes the rest, so an odd height leaves no gap: 25 pixels give 12 above and
    // 13 below.
    down_->setGeometry(0, half, width(), height() - half);
}
