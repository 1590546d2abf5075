/*
 * Lets the user describe how envelopes go into the printer and redraws a small picture after each
 * choice. The four public fields are the whole state: a click writes its field at once and calls
 * DrawNow, which paints from the fields alone. They have to be filled between construction and the
 * first show, because that show is what brings the rotation check box and the picture in line with
 * them. Cancel does not restore the fields, so they count only after the dialog was accepted.
 */
#include "envelope/TEnvelopeFeed.h"

#include "envelope/FeedDiagram.h"
#include "platform/widgets/DialogWindow.h"
#include "platform/widgets/HelpWindow.h"
#include "platform/widgets/WhatsThis.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

namespace {

constexpr int kHelpTopic = 1017;

}  // namespace

// Only builds and wires the controls. The check box state and the picture are left to
// FormActivate, since the caller can set the fields only once the constructor has returned.
TEnvelopeFeed::TEnvelopeFeed(QWidget *parent)
    : QDialog(parent, kDialogWindowFlags)
{
    setObjectName(QStringLiteral("EnvelopeFeed"));
    setWindowTitle(tr("Paper Feed Method"));
    QFont arial(QStringLiteral("Arial"));
    arial.setPixelSize(11);
    setFont(arial);
    setFixedSize(339, 317);

    auto *intro = new QLabel(tr("Please indicate how you normally feed envelopes into your printer:"), this);
    intro->setObjectName(QStringLiteral("FeedMethodLabel2"));
    intro->setWordWrap(true);
    intro->setGeometry(8, 8, 323, 28);

    AddHeading("PositionLabel", tr("Position"), 42);
    QPushButton *left = AddDialogButton(*this, "PosLeft", tr("&Left"), QRect(8, 60, 64, 24),
                                  tr("Click to set the feed position as left"), kHelpTopic);
    QPushButton *right = AddDialogButton(*this, "PosRight", tr("&Right"), QRect(76, 60, 64, 24),
                                   tr("Click to set the feed position as right"), kHelpTopic);
    QPushButton *center = AddDialogButton(*this, "PosCenter", tr("&Center"), QRect(144, 60, 64, 24),
                                    tr("Click to set the feed position as center"), kHelpTopic);
    bClockWiseRotate = new QCheckBox(tr("Clock&wise Rotation"), this);
    bClockWiseRotate->setObjectName(QStringLiteral("bClockWiseRotate"));
    bClockWiseRotate->setGeometry(8, 88, 200, 20);
    AttachWhatsThis(bClockWiseRotate,
                    tr("Click here to turn on Clockwise Rotation. \n\n* if your envelope seems to be printing the "
                       "opposite of what it should, try checking this box. It is needed for some Inkjet/Deskjet "
                       "printers"),
                    kHelpTopic);

    AddHeading("OrientationLabel", tr("Orientation"), 114);
    QPushButton *portrait = AddDialogButton(*this, "RotNone", tr("&Portrait"), QRect(8, 132, 98, 24),
                                      tr("Click here for Portrait orientation"), kHelpTopic);
    QPushButton *landscape = AddDialogButton(*this, "RotRight", tr("&Landscape"), QRect(110, 132, 98, 24),
                                       tr("Click here for Landscape orientation"), kHelpTopic);

    AddHeading("FacingLabel", tr("Facing"), 164);
    QPushButton *up = AddDialogButton(*this, "FaceUp", tr("&Up"), QRect(8, 182, 98, 24),
                                      tr("Click here for Facing Up"), kHelpTopic);
    QPushButton *down = AddDialogButton(*this, "FaceDown", tr("&Down"), QRect(110, 182, 98, 24),
                                        tr("Click here for Facing Down"), kHelpTopic);

    Page = new QLabel(this);
    Page->setObjectName(QStringLiteral("Page"));
    Page->setGeometry(224, 42, 100, 127);

    auto *note = new QLabel(tr("(note: there are many printers and many ways to feed envelopes - this may take some "
                               "experimenting)"),
                            this);
    note->setObjectName(QStringLiteral("Label2"));
    note->setWordWrap(true);
    note->setGeometry(8, 218, 323, 30);
    QPalette maroon = note->palette();
    // A QLabel draws its text in the WindowText colour, so this reddens the note and nothing else.
    maroon.setColor(QPalette::WindowText, QColor(128, 0, 0));
    note->setPalette(maroon);

    auto *rule = new QFrame(this);
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);
    rule->setGeometry(0, 262, 339, 2);

    QPushButton *ok = AddDialogButton(*this, "OKButton", tr("Ok"), QRect(8, 278, 75, 25),
                                      tr("Click to save changes and exit "), kHelpTopic);
    // Enter presses Ok unless another auto-default button has the focus.
    ok->setDefault(true);
    QPushButton *cancel = AddDialogButton(*this, "Cancelbutton", tr("Cancel"), QRect(89, 278, 75, 25),
                                    tr("Click to cancel changes and exit"), kHelpTopic);
    QPushButton *help = AddDialogButton(*this, "Helpbutton", tr("Help"), QRect(170, 278, 75, 25),
                                  tr("Click to bring up the help for the program"), kHelpTopic);
    auto *pointer = new QPushButton(this);
    pointer->setObjectName(QStringLiteral("MouseHelpButton"));
    pointer->setGeometry(306, 278, 25, 25);
    pointer->setIcon(style()->standardIcon(QStyle::SP_TitleBarContextHelpButton));
    pointer->setAutoDefault(false);
    // The button shows an icon and no text, so a screen reader would have nothing to read out
    // without this name.
    pointer->setAccessibleName(tr("Context help"));
    AttachWhatsThis(pointer, tr("Click here, then click any part of this window to find out what it does."), kHelpTopic);

    // The position, orientation and facing buttons are plain push buttons that keep no pressed
    // state; the picture is what shows the current choice.
    connect(left, &QPushButton::clicked, this, [this]() { Position = 0; DrawNow(); });
    connect(right, &QPushButton::clicked, this, [this]() { Position = 1; DrawNow(); });
    connect(center, &QPushButton::clicked, this, [this]() { Position = 2; DrawNow(); });
    connect(portrait, &QPushButton::clicked, this, [this]() {
        Orientation = 0;
        // Rotation is offered for landscape only. Hiding the box leaves its tick and
        // ClockWiseRotation as they were, so going back to landscape shows the same choice again.
        bClockWiseRotate->hide();
        DrawNow();
    });
    connect(landscape, &QPushButton::clicked, this, [this]() {
        Orientation = 1;
        bClockWiseRotate->show();
        DrawNow();
    });
    // The clicked signal comes from the user's click and not from setChecked, so filling the box
    // in FormActivate does not run this handler.
    connect(bClockWiseRotate, &QCheckBox::clicked, this, [this](bool checked) {
        ClockWiseRotation = checked;
        DrawNow();
    });
    connect(up, &QPushButton::clicked, this, [this]() { Facing = 0; DrawNow(); });
    connect(down, &QPushButton::clicked, this, [this]() { Facing = 1; DrawNow(); });
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(help, &QPushButton::clicked, this, []() { ShowHelpContext(kHelpTopic); });
    connect(pointer, &QPushButton::clicked, this, []() { EnterHelpPointerMode(); });
}

// The heading takes the dialog's font from its parent and only makes it bold. Its right edge is at
// 8 + 200 = 208, clear of the picture that starts at 224.
QLabel *TEnvelopeFeed::AddHeading(const char *name, const QString &caption, int top)
{
    auto *heading = new QLabel(caption, this);
    heading->setObjectName(QLatin1String(name));
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    heading->setGeometry(8, top, 200, 16);
    return heading;
}

// A window can get several show events, for example when it is restored after being minimised;
// FormActivate does its work on the first one only.
void TEnvelopeFeed::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    FormActivate();
}

// Carries the caller's fields into the controls once. A field set from outside after that needs a
// DrawNow call to reach the picture, and the check box does not follow it.
void TEnvelopeFeed::FormActivate()
{
    if (!firstActivation_)
        return;
    bClockWiseRotate->setChecked(ClockWiseRotation);
    // Follows the same rule as the orientation buttons: the box is visible for landscape, 1, and
    // hidden for any other value.
    bClockWiseRotate->setVisible(Orientation == 1);
    firstActivation_ = false;
    DrawNow();
}

// The picture is drawn afresh from the four fields, with nothing kept from the last one, so
// calling it again is harmless.
void TEnvelopeFeed::DrawNow()
{
    Page->setPixmap(QPixmap::fromImage(DrawFeedDiagram(Orientation, Facing, Position, ClockWiseRotation)));
}
