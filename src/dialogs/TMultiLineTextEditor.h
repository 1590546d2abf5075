#pragma once

#include "platform/gdi/StoredFont.h"

#include <QDialog>
#include <QPlainTextEdit>
#include <QStringList>

class DialogButtonStrip;

// A multi-line edit that holds at most a given number of characters, a line break counting
// as one, however the text arrives (typed, pasted, dropped, composed). Text given by the
// program may exceed it; then only deleting is possible until it fits.
class LimitedMemo : public QPlainTextEdit {
    Q_OBJECT
public:
    LimitedMemo(int maxLength, QWidget *parent = nullptr);

    int MaxLength() const { return maxLength_; }
    // Characters that can still be added when the selection is replaced.
    int Room() const;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void insertFromMimeData(const QMimeData *source) override;
    void inputMethodEvent(QInputMethodEvent *event) override;

private:
    int maxLength_;
};

// Edits the lines of a multi-line text object, shown in the object's font.
class TMultiLineTextEditor : public QDialog {
    Q_OBJECT
public:
    static constexpr int kHelpTopic = 40001;
    static constexpr int kMaxLength = 254;

    explicit TMultiLineTextEditor(QWidget *parent = nullptr);

    LimitedMemo *Memo() const { return memo_; }
    DialogButtonStrip *Buttons() const { return buttons_; }

    void SetMemoFont(const StoredFont &font);
    // One string per line; a line break at the very end starts no further line.
    QStringList Lines() const;
    void SetLines(const QStringList &lines);

private:
    LimitedMemo *memo_;
    DialogButtonStrip *buttons_;
};

// Runs the editor on lines, shown in font; true on OK with lines replaced.
bool ExecMultiLineTextDialog(QStringList &lines, const StoredFont &font);
