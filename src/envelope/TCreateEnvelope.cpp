/*
 * Builds the dialog for a new envelope on top of the shared size dialog: two address memos, a font
 * button for each, and a button that puts the clipboard's text into the mailing address. The
 * chosen fonts are held in members and mirrored onto the memos, so a font change has to go through
 * the setters, which update both. Lines and SetLines convert between a memo's text and a list of
 * lines.
 */
#include "envelope/TCreateEnvelope.h"

#include "platform/widgets/DialogWindow.h"
#include "platform/widgets/FontDialog.h"
#include "platform/widgets/WhatsThis.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

constexpr int kHelpTopic = 2444;

// The dialog owns the label as its parent. The label is sized to its caption, so a longer
// translation grows to the right from the given point.
QLabel *AddLabel(QWidget *dialog, const char *name, const QString &caption, QPoint at)
{
    auto *label = new QLabel(caption, dialog);
    label->setObjectName(QLatin1String(name));
    label->move(at);
    label->adjustSize();
    return label;
}

QPushButton *AddButton(QWidget *dialog, const char *name, const QString &caption, const QRect &bounds,
                       const QString &whatsThis)
{
    auto *button = new QPushButton(caption, dialog);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(bounds);
    // A button in a QDialog is auto-default unless told otherwise, and Enter would then press it
    // while it has the focus.
    button->setAutoDefault(false);
    AttachWhatsThis(button, whatsThis, kHelpTopic);
    return button;
}

QPlainTextEdit *AddMemo(QWidget *dialog, const char *name, const QRect &bounds, const QString &whatsThis)
{
    auto *memo = new QPlainTextEdit(dialog);
    memo->setObjectName(QLatin1String(name));
    memo->setGeometry(bounds);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Wrapping would show one long address line as two, while Lines would still return it as one.
    memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Tab moves to the next control instead of typing a tab character into the address.
    memo->setTabChangesFocus(true);
    AttachWhatsThis(memo, whatsThis, kHelpTopic);
    return memo;
}

}  // namespace

TCreateEnvelope::TCreateEnvelope(const PrinterDevice *printer, bool printerAvailable, QWidget *parent)
    : EnvelopeSizeDialog(printer, printerAvailable,
                         {QSize(586, 368), QRect(12, 38, 228, 211), tr("Select one of these envelope sizes"),
                          QRect(13, 256, 228, 45), 446, 522, tr("Click to save changes and exit "),
                          tr("Click to cancel changes and exit"), kHelpTopic},
                         parent)
{
    setObjectName(QStringLiteral("CreateEnvelope"));

    AddLabel(this, "Label1", tr("Envelope Size"), QPoint(14, 14));
    AddLabel(this, "Label2", tr("The Mailing Address"), QPoint(254, 14));
    QPushButton *fromClipboard = AddButton(this, "FromClipboard", tr("From Clipboard"), QRect(379, 9, 107, 24),
                                           tr("Click here to copy the address from the clipboard"));
    QPushButton *addressFont =
        AddButton(this, "AddressFont", tr("Font"), QRect(507, 9, 65, 24),
                  tr("Click here to change the font for the Address field\n\n(note: this will be saved between sessions)"));
    mailingAddress_ = AddMemo(this, "MailingAddress", QRect(254, 38, 317, 109), tr("Enter the mailing address here"));
    AddLabel(this, "Label3", tr("Your Return Address"), QPoint(254, 169));
    QPushButton *returnFont = AddButton(
        this, "ReturnAddressFont", tr("Font"), QRect(507, 158, 65, 24),
        tr("Click here to change the font for the Return Address field\n\n(note: this will be saved between sessions)"));
    returnAddress_ = AddMemo(this, "ReturnAddress", QRect(254, 185, 317, 109),
                             tr("Enter the Return Address here\n\n(note: this will be saved between sessions)"));
    // Both memos must exist by now, since ShowFont writes to them. They show a default StoredFont
    // until a setter is called.
    ShowFont(mailingAddress_, mailingFont_);
    ShowFont(returnAddress_, returnFont_);

    connect(fromClipboard, &QPushButton::clicked, this, &TCreateEnvelope::FromClipboardClick);
    connect(addressFont, &QPushButton::clicked, this, [this]() {
        // The font dialog edits a copy, so the stored font and the memo change only when it
        // returns true.
        StoredFont font = mailingFont_;
        if (ExecFontDialog(font, this))
            SetMailingFont(font);
    });
    connect(returnFont, &QPushButton::clicked, this, [this]() {
        StoredFont font = returnFont_;
        if (ExecFontDialog(font, this))
            SetReturnFont(font);
    });
    setTabOrder(mailingAddress_, returnAddress_);
    mailingAddress_->setFocus();
    PlaceDialogWindow(*this, tr("Create Envelope"));
}

QStringList TCreateEnvelope::Lines(const QPlainTextEdit *memo)
{
    return Lines(memo->toPlainText());
}

QStringList TCreateEnvelope::Lines(const QString &lines)
{
    QString text = lines;
    // Pairs are replaced first: "A\r\nB" becomes "A\nB". With the single \r replaced first it
    // would become "A\n\nB" and gain an empty line.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // Splitting an empty string would give a list holding one empty line, not an empty list.
    if (text.isEmpty())
        return {};
    // Just one break is dropped: "A\nB\n" gives A and B, while "A\n\n" gives A and an empty line.
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text.split(QLatin1Char('\n'));
}

void TCreateEnvelope::SetLines(QPlainTextEdit *memo, const QStringList &lines)
{
    memo->setPlainText(lines.join(QLatin1Char('\n')));
}

void TCreateEnvelope::SetMailingFont(const StoredFont &font)
{
    mailingFont_ = font;
    ShowFont(mailingAddress_, font);
}

void TCreateEnvelope::SetReturnFont(const StoredFont &font)
{
    returnFont_ = font;
    ShowFont(returnAddress_, font);
}

// A QFont carries no colour, so the stored colour reaches the text through the memo's palette.
void TCreateEnvelope::ShowFont(QPlainTextEdit *memo, const StoredFont &font)
{
    memo->setFont(font.ToQFont());
    QPalette palette = memo->palette();
    palette.setColor(QPalette::Text, ToQColor(font.color));
    memo->setPalette(palette);
}

void TCreateEnvelope::FromClipboardClick()
{
    // Goes in at the cursor and replaces a selection; the rest of the typed address stays.
    mailingAddress_->insertPlainText(QGuiApplication::clipboard()->text());
    mailingAddress_->setFocus();
}
