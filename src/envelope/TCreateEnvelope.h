#pragma once

#include "envelope/EnvelopeSizeDialog.h"
#include "platform/gdi/StoredFont.h"

#include <QStringList>

class QPlainTextEdit;

// "Create Envelope": the size of a new envelope, its mailing and return addresses and the
// fonts they are written in. The dialog changes nothing outside itself.
class TCreateEnvelope : public EnvelopeSizeDialog {
    Q_OBJECT
public:
    TCreateEnvelope(const PrinterDevice *printer, bool printerAvailable, QWidget *parent = nullptr);

    QPlainTextEdit *MailingAddress() const { return mailingAddress_; }
    QPlainTextEdit *ReturnAddress() const { return returnAddress_; }

    // A memo's lines as a list of lines holds them: none for an empty memo, and a last
    // line break starts no line of its own.
    static QStringList Lines(const QPlainTextEdit *memo);
    static QStringList Lines(const QString &text);
    static void SetLines(QPlainTextEdit *memo, const QStringList &lines);

    // The fonts the memos show, colour included.
    const StoredFont &MailingFont() const { return mailingFont_; }
    void SetMailingFont(const StoredFont &font);
    const StoredFont &ReturnFont() const { return returnFont_; }
    void SetReturnFont(const StoredFont &font);

private:
    void FromClipboardClick();
    static void ShowFont(QPlainTextEdit *memo, const StoredFont &font);

    QPlainTextEdit *mailingAddress_;
    QPlainTextEdit *returnAddress_;
    StoredFont mailingFont_;
    StoredFont returnFont_;
};
