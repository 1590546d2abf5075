/*
 * Lets the user edit several lines of text in a modal dialog whose edit box refuses input past a
 * fixed length. Typed keys, pasted or dropped content and input-method commits each arrive through
 * their own handler, which asks Room() before passing the input on to QPlainTextEdit. The dialog
 * joins the caller's lines into the box and splits the text again once accepted.
 */
#include "dialogs/TMultiLineTextEditor.h"

#include "dialogs/DialogButtonStrip.h"
#include "platform/widgets/DialogWindow.h"
#include "objects/ObjectDialogs.h"
#include "platform/widgets/Messages.h"
#include "platform/widgets/WhatsThis.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// CRLF goes first; the other way round its CR would become a break of its own, and "a\r\nb" would
// gain an empty line.
QString PlainLineBreaks(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

}  // namespace

LimitedMemo::LimitedMemo(int maxLength, QWidget *parent) : QPlainTextEdit(parent), maxLength_(maxLength)
{
    setTabChangesFocus(true);
}

// The selection counts as free because typing replaces it: with a limit of 254, 250 characters and
// 3 of them selected, the result is 7. It is negative while text set by the program exceeds the
// limit.
int LimitedMemo::Room() const
{
    // The document counts one separator more than its text has.
    const int length = document()->characterCount() - 1;
    return maxLength_ - length + int(textCursor().selectedText().size());
}

void LimitedMemo::keyPressEvent(QKeyEvent *event)
{
    // Return and Enter are recognised by key because their text is a control character, not a
    // printable one. Backspace, arrows and shortcuts pass on even when the memo is full.
    const bool lineBreak = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const QString typed = event->text();
    const bool inserts = lineBreak || (!typed.isEmpty() && typed.at(0).isPrint());
    const int length = lineBreak ? 1 : int(typed.size());
    if (inserts && Room() < length) {
        QApplication::beep();
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void LimitedMemo::insertFromMimeData(const QMimeData *source)
{
    // Breaks are unified before counting, so a pasted CRLF costs one character.
    QString text = PlainLineBreaks(source->text());
    const int room = std::max(0, Room());
    if (text.size() > room) {
        QApplication::beep();
        text.truncate(room);
    }
    if (text.isEmpty())
        return;
    QMimeData capped;
    capped.setText(text);
    QPlainTextEdit::insertFromMimeData(&capped);
}

void LimitedMemo::inputMethodEvent(QInputMethodEvent *event)
{
    const int room = std::max(0, Room());
    if (event->commitString().size() <= room) {
        QPlainTextEdit::inputMethodEvent(event);
        return;
    }
    QApplication::beep();
    // The commit string is cut to the room left, while the preedit text and the replacement range
    // go through unchanged.
    QInputMethodEvent capped(event->preeditString(), event->attributes());
    capped.setCommitString(event->commitString().left(room), event->replacementStart(), event->replacementLength());
    QPlainTextEdit::inputMethodEvent(&capped);
}

TMultiLineTextEditor::TMultiLineTextEditor(QWidget *parent)
    : QDialog(parent, kDialogWindowFlags)
{
    UseArialFont(*this);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    memo_ = new LimitedMemo(kMaxLength, this);
    memo_->setAccessibleName(tr("Lines of text"));
    memo_->setObjectName(QStringLiteral("Memo"));
    AttachWhatsThis(memo_,
                    tr("Type the lines of text this object shows. Press Enter to start a new line. "
                       "The text can be at most %1 characters long.")
                        .arg(kMaxLength),
                    kHelpTopic);
    layout->addWidget(memo_);
    buttons_ = new DialogButtonStrip(this, kHelpTopic);
    layout->addWidget(buttons_);

    resize(342, 243);
    memo_->setFocus();
    PlaceDialogWindow(*this, tr("Multi-line Text Editor"));
}

void TMultiLineTextEditor::SetMemoFont(const StoredFont &font)
{
    // Face, size and style only: a pale text colour would vanish on the white field.
    memo_->setFont(font.ToQFont());
}

QStringList TMultiLineTextEditor::Lines() const
{
    const QString text = memo_->toPlainText();
    if (text.isEmpty())
        return {};
    // "a\nb\n" splits into "a", "b" and an empty string, which is dropped; a lone "\n" gives one
    // empty line.
    QStringList lines = text.split(QLatin1Char('\n'));
    if (text.endsWith(QLatin1Char('\n')))
        lines.removeLast();
    return lines;
}

void TMultiLineTextEditor::SetLines(const QStringList &lines)
{
    // setPlainText bypasses the limiting handlers, so nothing is cut here.
    memo_->setPlainText(lines.join(QLatin1Char('\n')));
    memo_->moveCursor(QTextCursor::End);
}

bool ExecMultiLineTextDialog(QStringList &lines, const StoredFont &font)
{
    TMultiLineTextEditor dialog(MainForm());
    dialog.SetMemoFont(font);
    dialog.SetLines(lines);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    lines = dialog.Lines();
    return true;
}
