#pragma once

#include <QDialog>

struct ImageBrowserChoice;
class QCheckBox;
class QListWidget;
class QPushButton;
class QScrollArea;
class DialogButtonStrip;
class FolderTree;
class PicturePreview;

// Walks the folders, lists the picture files in one and previews the chosen file before a
// picture object takes it. The folder shown is the process's current directory: the
// browser starts there unless told another folder, and moves it; whoever opens the browser
// puts it back.
class TGImageBrowser : public QDialog {
    Q_OBJECT
public:
    static constexpr int kHelpTopic = 40003;

    // startFolder: the folder shown first; the current directory when empty or unreadable.
    explicit TGImageBrowser(QWidget *parent = nullptr, const QString &startFolder = QString());

    QPushButton *ClipArtButton() const { return clipArtButton_; }
    QPushButton *HomeButton() const { return homeButton_; }
    FolderTree *DirectoryListBox1() const { return directoryListBox1_; }
    QListWidget *FileListBox1() const { return fileListBox1_; }
    QScrollArea *ScrollBox1() const { return scrollBox1_; }
    PicturePreview *Image1() const { return image1_; }
    QCheckBox *CBStretch() const { return cbStretch_; }
    QCheckBox *CBAutoSize() const { return cbAutoSize_; }
    DialogButtonStrip *Buttons() const { return buttons_; }

    // The selected file's full path; empty when no file is selected.
    QString FileName() const;
    // The file kinds listed, as name patterns; matched without regard to case.
    static QStringList Mask();

    void FileListBox1Change();
    void CBStretchClick();
    void CBAutoSizeClick();

private:
    void ShowFolderFiles(const QString &path);
    void FitImage1();

    QPushButton *clipArtButton_;
    QPushButton *homeButton_;
    FolderTree *directoryListBox1_;
    QListWidget *fileListBox1_;
    QScrollArea *scrollBox1_;
    PicturePreview *image1_;
    QCheckBox *cbStretch_;
    QCheckBox *cbAutoSize_;
    DialogButtonStrip *buttons_;
};

// Runs the browser with choice's option boxes; true on OK with choice filled in.
bool ExecImageBrowser(ImageBrowserChoice &choice);
