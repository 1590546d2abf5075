/*
 * Builds the About box at fixed pixel positions in a 434 by 236 window and paints the logo it
 * shows. StampwellLogo puts the program's picture in a square on the left and the name in the room
 * beside it; the constructor shows that pixmap in a label next to the version and the word size.
 * The labels, the rule and the button are children of the dialog, which deletes them.
 */
#include "app/TSplashform.h"

#include "app/ToolIcons.h"
#include "platform/widgets/WhatsThis.h"

#include <QFontMetrics>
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
    const int side = size.height();
    p.drawPixmap(0, 0, ProgramPicture(side));
    // The name takes the largest bold size that fits beside the picture, whatever font the
    // system gives for Arial.
    const QRect room(side + 4, 0, size.width() - side - 6, size.height());
    const QString name = QStringLiteral("Stampwell");
    QFont font(QStringLiteral("Arial"));
    font.setBold(true);
    // For a logo of 160 by 50 the room is 160 - 50 - 6 = 104 pixels wide, and sizes from 25 down
    // to 7 are tried. If even 7 is too wide, the loop ends with 7 still set. A height under 14
    // skips the loop and keeps the font's default size.
    for (int pixels = side / 2; pixels > 6; --pixels) {
        font.setPixelSize(pixels);
        if (QFontMetrics(font).horizontalAdvance(name) <= room.width())
            break;
    }
    p.setFont(font);
    p.setPen(QColor(40, 60, 110));
    p.drawText(room, Qt::AlignVCenter | Qt::AlignLeft, name);
    p.end();
    return logo;
}

QString TSplashform::WordSizeText()
{
    // Pointers of 8 bytes give 64 and of 4 bytes 32: the width the program was built for, which
    // may differ from the system's.
    return tr("%1-bit version").arg(int(sizeof(void *) * 8));
}

TSplashform::TSplashform(QWidget *parent) : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("Splashform"));
    setWindowTitle(tr("About Stampwell"));
    setFixedSize(434, 236);
    QFont dialogFont(QStringLiteral("Arial"));
    // A size in pixels keeps the text in proportion to the fixed geometry below, whatever the
    // screen's resolution.
    dialogFont.setPixelSize(11);
    setFont(dialogFont);

    auto *logo = new QLabel(this);
    logo->setObjectName(QStringLiteral("Logo"));
    logo->setGeometry(12, 16, 160, 50);
    logo->setPixmap(StampwellLogo(QSize(160, 50)));

    version_ = new QLabel(tr("Version %1").arg(QStringLiteral(STAMPWELL_VERSION)), this);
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
    // Keeps the button 12 pixels from the right and bottom edges: x is 434 - 12 - 75 = 347 and y
    // is 236 - 12 - 25 = 199.
    ok->setGeometry(434 - 12 - 75, 236 - 12 - 25, 75, 25);
    ok->setDefault(true);
    AttachWhatsThis(ok, tr("Click here to close this window."));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}
