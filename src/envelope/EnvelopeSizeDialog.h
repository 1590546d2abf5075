#pragma once

#include "surface/stream/EnvelopeSize.h"

#include <QDialog>
#include <QSizeF>
#include <optional>

class PrinterDevice;
class QLabel;
class QListWidget;
class QPushButton;

// What the two size dialogs share: the list of the sixteen sizes and "Custom size…", the
// printer-support line below it and the strip of Ok, Cancel, Help and help-pointer buttons
// along the bottom. The caller sets Envelope before showing the dialog and reads it back
// after OK: a catalogue size with the catalogue's sides, or a custom one with those the user
// typed. Choosing "Custom size…", or clicking it again, asks for the sides.
class EnvelopeSizeDialog : public QDialog {
    Q_OBJECT
public:
    EnvelopeSize Envelope;
    // Where the custom-size dialog remembers its unit and recent sizes; empty for nowhere.
    QString SettingsFileName;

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
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FormActivate();
    void ShowSupported();
    void OKButtonClick();
    // Asks for the custom sides; a cancel without any sides goes back to rowIfCancelled.
    void AskCustomSize(int rowIfCancelled);
    void ShowCustomRow();
    // The envelope of the selected row; Envelope when there is none to take.
    EnvelopeSize ChosenEnvelope() const;

    const PrinterDevice *printer_;
    bool printerAvailable_;
    bool firstActivation_ = true;
    // Width by height in inches, once the document or the user has given them.
    std::optional<QSizeF> customSize_;
    QListWidget *listOfSizes_;
    QLabel *supported_;
};
