#include "app/TSplashform.h"

#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

QPixmap StampwellLogo(QSize size)
{
    QPixmap logo(size);
    logo.fill(Qt::transparent);
    QPainter p(&logo);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF envelope(2.5, 6.5, size.height() * 1.5, size.height() - 12);
    p.setPen(QPen(QColor(40, 60, 110), 1.5));
    p.setBrush(QColor(250, 246, 232));
    p.drawRect(envelope);
    p.drawLine(envelope.topLeft(), QPointF(envelope.center().x(), envelope.center().y() + 2));
    p.drawLine(envelope.topRight(), QPointF(envelope.center().x(), envelope.center().y() + 2));
    p.setBrush(QColor(200, 40, 40));
    p.setPen(QPen(Qt::white, 1, Qt::DotLine));
    p.drawRect(QRectF(envelope.right() - 13, envelope.top() + 3, 10, 12));
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(size.height() / 2);
    font.setBold(true);
    p.setFont(font);
    p.setPen(QColor(40, 60, 110));
    p.drawText(QRectF(envelope.right() + 6, 0, size.width() - envelope.right() - 6, size.height()),
               Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("Stampwell"));
    p.end();
    return logo;
}

QString TSplashform::WordSizeText()
{
    return tr("%1-bit version").arg(int(sizeof(void *) * 8));
}

TSplashform::TSplashform(QWidget *parent) : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("Splashform"));
    setWindowTitle(tr("About Stampwell"));
    setFixedSize(434, 236);
    QFont dialogFont(QStringLiteral("Arial"));
    dialogFont.setPixelSize(11);
    setFont(dialogFont);

    auto *logo = new QLabel(this);
    logo->setObjectName(QStringLiteral("Logo"));
    logo->setGeometry(12, 16, 160, 50);
    logo->setPixmap(StampwellLogo(QSize(160, 50)));

    version_ = new QLabel(tr("Version 2.8"), this);
    version_->setObjectName(QStringLiteral("VersionLabel"));
    version_->setGeometry(196, 24, 220, 16);
    wordSize_ = new QLabel(WordSizeText(), this);
    wordSize_->setObjectName(QStringLiteral("WordSizeLabel"));
    wordSize_->setGeometry(196, 44, 220, 16);

    auto *description = new QLabel(tr("Design and print envelopes: addresses, text, symbols, clip art, "
                                      "shapes and lines, true to scale."), this);
    description->setWordWrap(true);
    description->setGeometry(12, 84, 410, 60);

    auto *rule = new QFrame(this);
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);
    rule->setGeometry(12, 160, 410, 4);

    auto *ok = new QPushButton(tr("Ok"), this);
    ok->setObjectName(QStringLiteral("OkButton"));
    ok->setGeometry(434 - 12 - 75, 236 - 12 - 25, 75, 25);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}
