#pragma once

#include <QDialog>
#include <QMap>

class QAbstractButton;
class QScrollArea;
class TFilePreview;

// "Preview Envelope": the page a preview run recorded, on its sheet in the printer's paper
// and orientation, zoomed with the buttons, the mouse on the page and scrolled with Up and
// Down. Several pages are paged through with the page buttons, Page Up, Page Down, Home and
// End. The caller gives FilePreview1 its stream or page source and shows the window modally.
class TPreviewForm : public QDialog {
    Q_OBJECT
public:
    explicit TPreviewForm(QWidget *parent = nullptr);
    ~TPreviewForm() override;

    enum StartingZoom { WholePage = 1, PageWidth = 2 };
    // WholePage, PageWidth or any other value as a zoom in percent.
    int StartingZoomMode = WholePage;

    TFilePreview *FilePreview1;
    QScrollArea *ScrollBox() const { return ScrollBox1; }
    QAbstractButton *Button(const QString &name) const { return buttons_.value(name); }

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void done(int result) override;

private:
    // A fit chosen (at the start or with its button) holds while the window changes size,
    // until the user zooms otherwise.
    enum class Fit { None, WholePage, PageWidth };
    void FitPage(Fit fit);
    void ZoomTo(double percent);
    // One zoom step in (steps > 0) or out.
    void ZoomBy(int steps);

    void FormActivate();
    void FilePreview1ZoomChange();
    void FilePreview1PageChange();
    QAbstractButton *AddButton(const char *name, const QString &caption, const QString &whatsThis);

    QScrollArea *ScrollBox1;
    QMap<QString, QAbstractButton *> buttons_;
    bool firstActivation_ = true;
    Fit fit_ = Fit::None;
};
