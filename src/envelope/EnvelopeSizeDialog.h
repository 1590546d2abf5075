#pragma once

#include <QDialog>

class PrinterDevice;
class QLabel;
class QListWidget;
class QPushButton;

// What the two size dialogs share: the list of the sixteen sizes, the printer-support line
// below it and the strip of Ok, Cancel, Help and help-pointer buttons along the bottom. The
// caller sets PaperSizeCode before showing the dialog and reads it back after OK.
class EnvelopeSizeDialog : public QDialog {
    Q_OBJECT
public:
    int PaperSizeCode = 20;

    QListWidget *ListOfSizes() const { return listOfSizes_; }
    QLabel *Supported() const { return supported_; }

protected:
    // Where the controls go and what they say; the buttons sit in the bottom strip.
    struct Layout {
        QSize client;
        QRect list;
        QString listWhatsThis;
        QRect supported;
        int helpLeft;
        int mouseHelpLeft;
        QString okWhatsThis;
        QString cancelWhatsThis;
        int helpTopic;
    };

    // printer may be null; without printerAvailable the support line stays empty.
    EnvelopeSizeDialog(const PrinterDevice *printer, bool printerAvailable, const Layout &layout, QWidget *parent);

    void showEvent(QShowEvent *event) override;

private:
    void FormActivate();
    void ShowSupported();
    void OKButtonClick();

    const PrinterDevice *printer_;
    bool printerAvailable_;
    bool firstActivation_ = true;
    QListWidget *listOfSizes_;
    QLabel *supported_;
};
